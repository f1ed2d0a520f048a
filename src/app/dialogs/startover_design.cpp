// The finished-game dialog as designed: places and sizes in twips (Left, Top, Width, Height).

#include "app/dialogs/startover.h"

namespace app {

void StartOver::Design() {
  Frame("All Numbers Called - Would You Like To Start A New Game", kStartOverSize);

  AddButton(YesButton, "YesButton", 960, 2400, 1845, 720, [this] { YesButton_Click(); });
  AddButton(NoButton, "NoButton", 3360, 2400, 1845, 720, [this] { NoButton_Click(); });
  AddButton(Exit, "Exit", 1200, 3240, 3690, 720, [this] { Exit_Click(); });
}

}  // namespace app
