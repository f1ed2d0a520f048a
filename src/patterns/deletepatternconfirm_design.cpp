// The delete confirmation as designed: places and sizes in twips (Left, Top, Width, Height) of a client area
// of 9285 x 4245. Its question is written on its background.

#include "patterns/deletepatternconfirm.h"

namespace patterns {

void DeletePatternConfirm::Design() {
  Frame("Are You Sure You Want To Delete?", assets::kDeletePatternConfirmSize);
  Add(GamePatternLBL, "GamePatternLBL", 1080, 2040, 7335, 615)
      .Text("Game Pattern")
      .Face("Arial", 21.75f, /*bold=*/true)
      .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true)
      .Align(forms::kAlignCentre)
      .ShrinkToFit();
  AddYesNo({1080, 3000, 2325, 900}, {5880, 3000, 2325, 900});
}

}  // namespace patterns
