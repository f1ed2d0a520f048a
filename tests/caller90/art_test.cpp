// Every picture the three 90-ball windows name is drawn by the artwork, at the size of its control.

#include "assets/artwork.h"
#include "caller90_fixture.h"
#include "support/pictures.h"

namespace {

using caller90_test::Caller90Test;

using orvik_test::CheckPictures;

TEST_F(Caller90Test, EveryPictureOfTheThreeWindowsIsDrawnForItsControl) {
  CheckPictures(*::Bingo90);
  CheckPictures(*::ChooseGame90);
  CheckPictures(*::PrintPattern90);
  // Families take exactly their members.
  for (const char* absent : {"caller90.lamp.0", "caller90.lamp.91", "caller90.bignew.91", "caller90.count.07",
                             "caller90.countdown.21", "caller90.interval.1", "caller90.interval.21",
                             "printpattern90.sheet.30"}) {
    EXPECT_FALSE(assets::Has(absent)) << absent;
  }
}

TEST_F(Caller90Test, EachNumberHasItsOwnPictureInEverySet) {
  // Neighbouring numbers, and the same number in the two big sets, are drawn differently.
  auto image = [](const std::string& name, QSize px) { return assets::RenderImage(name, px); };
  for (int n = 1; n < 90; ++n) {
    const std::string a = std::to_string(n), b = std::to_string(n + 1);
    ASSERT_NE(image("caller90.lamp." + a, {43, 47}), image("caller90.lamp." + b, {43, 47})) << n;
    ASSERT_NE(image("caller90.bignew." + a, {191, 168}), image("caller90.bignew." + b, {191, 168})) << n;
    ASSERT_NE(image("caller90.bigprev." + a, {186, 164}), image("caller90.bigprev." + b, {186, 164})) << n;
    ASSERT_NE(image("caller90.count." + a, {83, 48}), image("caller90.count." + b, {83, 48})) << n;
  }
  EXPECT_NE(image("caller90.bignew.0", {191, 168}), image("caller90.bignew.1", {191, 168}));
  EXPECT_NE(image("caller90.count.0", {83, 48}), image("caller90.count.1", {83, 48}));
}

}  // namespace
