// The game-type chooser as designed: places and sizes in twips (Left, Top, Width, Height), the first
// control added lying in front. The four banners lie inside the Game Pattern Chosen frame, over it.

#include "caller90/choosegame90.h"

namespace caller90 {

void ChooseGame90::Design() {
  Caption = "Choose A Game From The Options Below - Click On It To Set The Game  Up.";
  SetDesign(13155, 8895, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  Picture = "choosegame90.background";

  Add(OneLineAnywayPatternBanner, "OneLineAnywayPatternBanner", 4320, 7800, 4395, 780).Pic("choosegame90.banner.oneline");
  Add(TwoLinesAnywayPatternBanner, "TwoLinesAnywayPatternBanner", 4320, 7800, 4395, 780)
      .Pic("choosegame90.banner.twolines");
  Add(NoPatternBanner, "NoPatternBanner", 4320, 7800, 4395, 780).Pic("choosegame90.banner.none");
  Add(FullHousePatternBanner, "FullHousePatternBanner", 4320, 7800, 4395, 780).Pic("choosegame90.banner.fullhouse");
  Add(Image4, "Image4", 4080, 7200, 4815, 1650).Pic("choosegame90.chosenframe");

  Add(OneLine, "OneLine", 720, 120, 11640, 2250)
      .Pic("choosegame90.oneline")
      .OnClick([this] { OneLine_Click(); });
  Add(TwoLines, "TwoLines", 720, 2520, 11640, 2250)
      .Pic("choosegame90.twolines")
      .OnClick([this] { TwoLines_Click(); });
  Add(FullHouse, "FullHouse", 720, 4920, 11640, 2250)
      .Pic("choosegame90.fullhouse")
      .OnClick([this] { FullHouse_Click(); });

  Add(PrintBingoCardsButton, "PrintBingoCardsButton", 240, 7680, 3330, 1140)
      .Pic("choosegame90.print")
      .OnClick([this] { PrintBingoCardsButton_Click(); });
  Add(ResetPatternButton, "ResetPatternButton", 9000, 7680, 1920, 1125)
      .Pic("choosegame90.reset")
      .OnClick([this] { ResetPatternButton_Click(); });
  Add(GoBackButton, "GoBackButton", 11040, 7680, 1920, 1125)
      .Pic("choosegame90.goback")
      .OnClick([this] { GoBackButton_Click(); });
}

}  // namespace caller90
