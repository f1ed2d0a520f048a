// The finished-game dialog as designed: places and sizes in twips (Left, Top, Width, Height).

#include "app/dialogs/startover.h"

namespace app {

void StartOver::Design() {
  Frame("All Numbers Called - Would You Like To Start A New Game", kStartOverSize);

  AddYesNo({960, 2400, 1845, 720}, {3360, 2400, 1845, 720});
  AddButton(Exit, "Exit", 1200, 3240, 3690, 720, [this] { Exit_Click(); });
}

}  // namespace app
