#pragma once
// A check every window's picture tests share: each picture the window's design names has artwork, made for
// the size of its control, and the window's backdrop has artwork too.

#include <gtest/gtest.h>

#include <QImage>
#include <QSizeF>
#include <string>
#include <utility>
#include <vector>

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

// The pictures a window shows, each with the size it is shown at: the backdrop at the client area's size, then
// every picture box at its own.
inline std::vector<std::pair<std::string, QSizeF>> PicturesOf(forms::Form& w) {
  std::vector<std::pair<std::string, QSizeF>> pictures = {{w.Picture, {w.ScaleWidth(), w.ScaleHeight()}}};
  for (forms::Control* c : w.Controls())
    if (auto* image = dynamic_cast<forms::Image*>(c)) pictures.push_back({image->Picture, {image->Width, image->Height}});
  return pictures;
}

// What the placeholder for a missing picture is filled with.
inline bool IsPlaceholderPink(QRgb px) {
  return qAlpha(px) == 255 && qRed(px) == 255 && qGreen(px) == 0 && qBlue(px) == 255;
}

// A picture really drawn: none of the placeholder's pink, and at least half of it covered.
inline void ExpectDrawnWithoutPlaceholder(const QImage& img) {
  int pink = 0, drawn = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      pink += IsPlaceholderPink(p);
      drawn += qAlpha(p) > 0;
    }
  EXPECT_EQ(pink, 0) << "no placeholder";
  EXPECT_GT(drawn, img.width() * img.height() / 2);
}

}  // namespace orvik_test
