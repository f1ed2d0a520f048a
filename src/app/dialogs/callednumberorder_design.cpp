// The called numbers in call order as designed: places and sizes in twips (Left, Top, Width, Height).
// The copy of the called list and the count lie right of the client area, out of sight.

#include "app/dialogs/callednumberorder.h"

namespace app {

void CalledNumberORDER::Design() {
  Frame("Orvik Bingo Caller  - All Called Numbers In Order", kCalledNumberORDERSize);

  AddButton(GoBackButton, "GoBackButton", 5640, 6600, 1920, 1125, [this] { GoBackButton_Click(); });

  // Five rows of fifteen, filled row by row from the top left.
  for (int i = 0; i < kPlaces; ++i) {
    Add(CallNum, i, 360 + 840.0f * (i % 15), 1080 + 1200.0f * (i / 15), 735, 735)
        .Text("1")
        .Face("Arial", 18, /*bold=*/true)
        .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true)
        .Align(forms::kAlignCentre);
  }

  Add(List2, "List2", 13440, 120, 975, 6300);
  Add(TotalCallsLBL, "TotalCallsLBL", 13320, 6480, 975, 255).Text("0");
}

}  // namespace app
