// The board-options window as designed (11055 x 3495 twips). It is never shown, so its pictures are the
// caller's own.

#include "caller75/options.h"

// The global handle is named options like the class, which is why the class is spelled
// caller75::options wherever the type is meant.
forms::FormRef<caller75::options> options{"options"};

namespace caller75 {

options::options() : forms::Form("options") { Design(); }

void options::Design() {
  Caption = "Orvik Bingo Caller - Board Options";
  SetDesign(11055, 3495, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false);
  Picture = "bingo1.Image1";
  auto img = [this](forms::Image& c, const std::string& name, const std::string& picture, float l, float t, float w,
                    float h) { Add(c, name, l, t, w, h).Pic(picture).Stretch = true; };

  // All 21 banner pictures share one rectangle, so at most one is meant to be seen at a time; the
  // id picks the caller's picture of the same number.
  for (int id = 0; id <= 20; ++id)
    Add(patternbanner, id, 4440, 120, 2235, 750).Pic("bingo1.patternbanner/" + std::to_string(id)).Stretch = true;
  PlaceCard(*this, {4695, 1365, 4695, 900, "bingo1.", Stacking::CellsInFront});
  img(PatternBoardBack, "PatternBoardBack", "bingo1.PatternBoardBack", 3000, 120, 3690, 3165);

  // Controls and names are parallel arrays in column order B to O. Each name also serves as the
  // picture key after "bingo1.", so moving or renaming an entry in one array alone gives a control
  // the wrong name or picture.
  forms::Image* allow[] = {&YesCallBButton, &YesCallIButton, &YesCallNButton, &YesCallGButton, &YesCallOButton};
  const char* allowNames[] = {"YesCallBButton", "YesCallIButton", "YesCallNButton", "YesCallGButton", "YesCallOButton"};
  forms::Image* exclude[] = {&donotcallBbutton, &donotcallibutton, &donotcallnbutton, &donotcallgbutton,
                             &donotcallobutton};
  const char* excludeNames[] = {"donotcallBbutton", "donotcallibutton", "donotcallnbutton", "donotcallgbutton",
                                "donotcallobutton"};
  for (int c = 0; c < 5; ++c) {
    // Rows are 600 apart and 525 high: column B (0) starts at 240 and column O (4) at 2640. The
    // allow and exclude pictures of a column overlap, so ShowColumn shows one and hides the other.
    const float top = 240 + 600.0f * c;
    img(*allow[c], allowNames[c], std::string("bingo1.") + allowNames[c], c == 0 ? 120 : 135, top, 2250, 525);
    img(*exclude[c], excludeNames[c], std::string("bingo1.") + excludeNames[c], 120, top, 2250, 525);
  }
  img(ShowNormalBoard, "ShowNormalBoard", "bingo1.NormalBoardViewButton", 6480, 120, 3930, 735);
  img(ShowSimpleBoard, "ShowSimpleBoard", "bingo1.RemoveOtherStuffButton", 6960, 120, 3930, 735);
  img(ChooseGameButton, "ChooseGameButton", "bingo1.Image17", 6960, 960, 1920, 1470);
  img(GoBackButton, "GoBackButton", "bingo1.ExitButton", 9000, 2280, 1920, 1125);
  for (int i = 0; i <= 4; ++i) {
    Add(speedsetting, i, 3890, 1035 + 450.0f * i, 525, 390).Pic("bingo1.speedsetting/" + std::to_string(i)).Stretch =
        true;
    Add(speedselected, i, 3890, 1035 + 450.0f * i, 525, 390).Pic("bingo1.SpeedSelectedSlider").Stretch = true;
  }
}

// Expects c from 0 to 4, since it indexes the arrays unchecked. Putting a column back in play
// lifts its bar and swaps its buttons but does not relight the cells darkened earlier.
void options::ShowColumn(int c, bool inPlay) {
  forms::Image* exclude[] = {&donotcallBbutton, &donotcallibutton, &donotcallnbutton, &donotcallgbutton,
                             &donotcallobutton};
  forms::Image* allow[] = {&YesCallBButton, &YesCallIButton, &YesCallNButton, &YesCallGButton, &YesCallOButton};
  ColumnBar(c).Visible = !inPlay;
  if (!inPlay) {
    // Cells are numbered from 1, and the whole card is scanned for those of column c.
    for (int k = 1; k <= bingo::kCells; ++k)
      if (bingo::ColumnOfCell(k) == c) RedCell(k).Visible = false;
  }
  exclude[c]->Visible = inPlay;
  allow[c]->Visible = !inPlay;
}

}  // namespace caller75
