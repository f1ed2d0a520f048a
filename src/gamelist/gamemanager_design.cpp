// The game manager as designed: places and sizes in twips (Left, Top, Width, Height) of a client area of
// 11640 x 7560. The background picture carries the title, the instruction and the three headings.

#include "gamelist/gamemanager.h"

namespace gamelist {

void GameManager::Design() {
  Frame("Bingo Game Manager", assets::kGameManagerSize);

  Add(GameList, "GameList", 120, 600, 2655, 5460).Face("Times New Roman", 15.75f, /*bold=*/true);
  Add(YourGameList, "YourGameList", 3720, 4320, 3375, 2580).Face("Arial", 15.75f, /*bold=*/true);
  // The hint in dark blue on its light strip, shrunk so that the whole line fits.
  Add(Label1, "Label1", 3360, 3240, 8175, 255)
      .Text("Once you add a game, select the game you want to add options to or remove.")
      .Face("Arial", 11.25f, /*bold=*/true)
      .Colors(forms::RGB(0, 0, 192), forms::kPaletteButtonFace, /*transparent=*/true)
      .Align(forms::kAlignCentre)
      .ShrinkToFit();
  AddPicture(ResetBoardButton, "ResetBoardButton", 8040, 4320, 2580, 960);
  AddPicture(StartwithWildNumberButton, "StartwithWildNumberButton", 8040, 5340, 2580, 960);
  AddPicture(RemoveFromListButton, "RemoveFromListButton", 8040, 6350, 2580, 960);
  AddPicture(GoBackButton, "GoBackButton", 480, 6360, 1920, 1125);

  Add(GameNameChosenLNL, "GameNameChosenLNL", 8640, 1560, 1575, 255).Text("").Align(forms::kAlignCentre);
  Add(AddOnLBLRESET, "AddOnLBLRESET", 8880, 1920, 855, 255).Text("0");
  Add(AddOnLBLWILD, "AddOnLBLWILD", 8880, 2280, 855, 255).Text("0");
}

}  // namespace gamelist
