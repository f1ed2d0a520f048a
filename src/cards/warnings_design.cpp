// The two warnings as designed: places and sizes in twips (Left, Top, Width, Height).

#include "cards/warnings.h"

namespace cards {

void DeleteGenCardWarning::Design() {
  Frame("Deleting Generated Cards - Do You Wish To Continue", assets::kDeleteGenCardWarningSize);

  AddYesNo({2400, 6480, 2325, 900}, {7200, 6480, 2325, 900});
}

void MaxNumExceedWarn::Design() {
  Frame("Max Number Of Cards Almost Exceeded", assets::kMaxNumExceedWarnSize);

  AddButton(OKButton, "OKButton", 1800, 3720, 2325, 900, [this] { OKButton_Click(); });
  AddButton(CancelButton, "CancelButton", 4980, 3720, 2325, 900, [this] { CancelButton_Click(); });
}

}  // namespace cards
