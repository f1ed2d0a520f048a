// The start window as designed: places and sizes in twips (Left, Top, Width, Height).

#include "app/welcome.h"

namespace app {

void Welcome::Design() {
  Caption = "Welcome To Orvik Bingo Caller";
  // The controls are laid out to fit this area: Image1 ends at 9600 + 1755 = 11355 across and 7560
  // + 855 = 8415 down.
  SetDesign(11400, 8430, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false, /*centred=*/true);
  Picture = "welcome.background";

  // Form_Load hides this button and the next one.
  Add(CardTracker, "CardTracker", 4320, 360, 975, 495).Text("Card Tracking");
  Add(CardButton, "CardButton", 5400, 360, 975, 495).Text("New Print Pattern");

  Add(Choose75NumberBingo, "Choose75NumberBingo", 600, 1320, 10215, 2640)
      .Pic("welcome.choose75")
      .OnClick([this] { Choose75NumberBingo_Click(); });
  // Starts 480 twips below the 75-number button, which ends at 1320 + 2640 = 3960.
  Add(Choose90NumberBingoButton, "Choose90NumberBingoButton", 600, 4440, 10215, 2640)
      .Pic("welcome.choose90")
      .OnClick([this] { Choose90NumberBingoButton_Click(); });
  Add(Exit, "Exit", 3240, 7440, 4890, 900).Pic("welcome.exit").OnClick([this] { Exit_Click(); });
  Add(Image1, "Image1", 9600, 7560, 1755, 855).Pic("welcome.image1");

  // Covers the four images; the two command buttons are given no picture here.
  for (forms::Image* img : {&Choose75NumberBingo, &Choose90NumberBingoButton, &Exit, &Image1}) img->Stretch = true;
}

}  // namespace app
