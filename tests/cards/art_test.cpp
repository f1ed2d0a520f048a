// The pictures of the card sheet and its warnings.

#include "assets/artwork.h"
#include "card_sheet_fixture.h"

namespace cards_test {
namespace {

TEST_F(CardSheetTest, EveryPictureOfTheSheetAndItsWarningsIsDrawnForItsControl) {
  Open();
  // The element type is spelled out because the three pointers have different types, from which a
  // braced list could not deduce one.
  for (forms::Form* f : std::initializer_list<forms::Form*>{&*::PrintPatternV5, &*::DeleteGenCardWarning,
                                                           &*::MaxNumExceedWarn}) {
    SCOPED_TRACE(f->Name());
    EXPECT_TRUE(assets::Has(f->Picture)) << f->Picture.get();
    int named = 0;
    for (forms::Control* c : f->Controls()) {
      auto* image = dynamic_cast<forms::Image*>(c);
      if (image == nullptr) continue;
      ++named;
      // Stops the test here, so that the size below is never asked of a picture that is missing.
      ASSERT_TRUE(assets::Has(image->Picture)) << c->Name << "(" << c->Index << "): " << image->Picture.get();
      EXPECT_EQ(assets::NaturalSize(image->Picture), QSizeF(image->Width, image->Height)) << image->Picture.get();
    }
    // Without this, a form with no Image control would pass with nothing checked.
    EXPECT_GT(named, 0);
  }
}

TEST_F(CardSheetTest, TheTwentyBannersAreTwentyPicturesAndTheCustomGroundHasNoWords) {
  PrintPatternV5& w = Open();
  const QSize size(191, 52);
  std::vector<QImage> banners;
  for (int i = 0; i <= 19; ++i) banners.push_back(assets::RenderImage(w.PatternLabel(i).Picture, size));
  // Starting j at i + 1 compares each of the 190 pairs once and never a banner with itself.
  for (int i = 0; i <= 19; ++i)
    for (int j = i + 1; j <= 19; ++j) EXPECT_NE(banners[i], banners[j]) << i << " and " << j;
  // The ground is one colour across its middle row, where a banner's words stand.
  auto coloursAcrossTheMiddle = [size](const QImage& image) {
    std::set<QRgb> colours;
    // For a width of 191 this reads x from 31 to 158 at y = 26, leaving out the border at both
    // ends.
    for (int x = size.width() / 6; x < size.width() * 5 / 6; ++x) colours.insert(image.pixel(x, size.height() / 2));
    return colours.size();
  };
  EXPECT_EQ(coloursAcrossTheMiddle(assets::RenderImage(w.CustomLBLBack.Picture, size)), 1u);
  // Shows that the measure does see words: were it blind to them, the check on the ground above
  // would prove nothing.
  EXPECT_GT(coloursAcrossTheMiddle(banners[0]), 3u);
}

}  // namespace
}  // namespace cards_test
