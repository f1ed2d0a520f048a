#pragma once
// A check every window's picture tests share: each picture the window's design names has artwork, made for
// the size of its control, and the window's backdrop has artwork too.

#include <gtest/gtest.h>

#include "assets/artwork.h"
#include "forms/forms.h"

namespace orvik_test {

inline void CheckPictures(forms::Form& w) {
  SCOPED_TRACE(w.Name());
  int named = 0;
  for (forms::Control* c : w.Controls()) {
    auto* img = dynamic_cast<forms::Image*>(c);
    if (img == nullptr || img->Picture->empty()) continue;
    ++named;
    const std::string& name = img->Picture;
    ASSERT_TRUE(assets::Has(name)) << c->Name << "(" << c->Index << "): " << name;
    const QSizeF natural = assets::NaturalSize(name);
    EXPECT_EQ(natural.width(), img->Width.get()) << name;
    EXPECT_EQ(natural.height(), img->Height.get()) << name;
  }
  EXPECT_GT(named, 0);
  EXPECT_TRUE(assets::Has(w.Picture)) << "the window's backdrop " << w.Picture.get();
}

}  // namespace orvik_test
