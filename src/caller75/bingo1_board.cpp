// The board of the 75-ball caller: the lamps and their two views, the count picture and the previous-number
// picture.

#include "assets/board_places.h"
#include "caller75/columns.h"

namespace caller75 {

namespace {

// The previous-number picture of number k: the pictures run from O75 at 0 down to B1 at 76, with spares at
// 54 and 68 that no number uses.
int LastNumberPicture(int k) {
  if (k <= 8) return 77 - k;
  if (k <= 21) return 76 - k;
  return 75 - k;
}

}  // namespace

void bingo1::NumberBoardShow() {
  for (int i = 0; i <= 74; ++i) boardnum(i).Move(assets::Lamp75(i).left, assets::Lamp75(i).top);
  if (!ShowNumunCall.Visible) boardnum.ForEach([](forms::Image& lamp) { lamp.Visible = true; });
  if (!ShowNumCall.Visible) boardnum.ForEach([](forms::Image& lamp) { lamp.Visible = false; });
  // The lamps follow the columns' states: only a column the caller itself left out shows as out.
  for (int c = 0; c < bingo::kColumns; ++c) ShowColumn(c, ColumnStateOf(c) != ColumnState::Out, kLamps);
}

namespace {

// Lights the lamp of every number of the list; darkens none.
void LightListed(bingo1& w, const std::vector<int>& numbers) {
  for (int k : numbers) w.boardnum(k - 1).Visible = true;
}

}  // namespace

void bingo1::SearchForUnCalledNumbers() {
  if (ShowNumCall.Visible) LightListed(*this, game_.Pool());
}

void bingo1::SearchForCalledNumbers() {
  if (ShowNumunCall.Visible) LightListed(*this, game_.Called());
}

void bingo1::CheckCallCount() {
  CallCount.ForEach([](forms::Image& p) { p.Visible = false; });
  const int k = game_.Count();
  CallCount(k).Visible = true;
  Label4.Caption = k == 1 ? "Number Have Been Called." : "Numbers Have Been Called.";
}

void bingo1::GetMeLASTNumber() {
  Label7.Caption = Label6.Caption.get();
  int k = NumberOf(Label7.Caption);
  if (k == 0) return;
  lastnum75.ForEach([](forms::Image& p) { p.Visible = false; });
  lastnum75(LastNumberPicture(k)).Visible = true;
}

// ---- Language panel ------------------------------------------------------------------------------------

void bingo1::OpenLanguageMenu() {
  LangaugeMenu.Top = 0;
  LangaugeMenu.Visible = true;
  ENChoose.Visible = true;
  FRChoose.Visible = true;
  SPChoose.Visible = true;
  ENChooseCHECK.Visible = false;
  FRChooseCHECK.Visible = false;
  SPChooseCHECK.Visible = false;
  CloseMenuButton.Visible = true;
  struct Row {
    const char* language;
    forms::Image *plain, *ticked;
  };
  for (const Row& r : {Row{"English", &ENChoose, &ENChooseCHECK}, Row{"French", &FRChoose, &FRChooseCHECK},
                       Row{"Spanish", &SPChoose, &SPChooseCHECK}}) {
    if (Label2.Caption == r.language) {
      r.ticked->Visible = true;
      r.plain->Visible = false;
    }
  }
}

void bingo1::CloseLanguageMenu() {
  LangaugeMenu.Visible = false;
  LangaugeMenu.Top = 0;
  // Pick Language is enabled again whenever the menu closes, so that the language can always be changed.
  PickLanguage.Enabled = true;
}

// ---- Auto-caller speed ---------------------------------------------------------------------------------

void bingo1::AdjustAutoCallerSpeedSlider() {
  AutoCall.Enabled = false;
  speedsetting.ForEach([](forms::Image& m) { m.Visible = true; });
  AutoCallCountInterval.ForEach([](forms::Image& p) { p.Visible = false; });
  CountdownTimelbl.Caption = AutoTimerInterval.Caption.get();
  int n = std::atoi(CountdownTimelbl.Caption->c_str());
  if (speedsetting.Exists(n - 2)) SpeedSelectedSlider.Top = speedsetting(n - 2).Top;
  for (int period = 20; period >= 2; --period) {
    if (CountdownTimelbl.Caption == std::to_string(period)) {
      AutoCall.Enabled = false;
      AutoCallCountInterval(period - 2).Visible = true;
      countdowninterval.Caption = "Numbers will be called every " + std::to_string(period) + " seconds.";
      if (!TurnAutoCallerONButton.Visible) AutoCall.Enabled = true;
    }
  }
}

void bingo1::Resizer1_Resised() { AdjustAutoCallerSpeedSlider(); }

}  // namespace caller75
