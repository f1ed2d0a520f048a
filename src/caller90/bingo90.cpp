/*
 * Runs the 90-ball caller window. A button press, or a countdown reaching zero, moves the current
 * number to the previous label, draws the next one, and refreshes the count, the large pictures,
 * the voice and finally the board lamp. The game object holds the pool and the called numbers,
 * while labels and the visibility of paired pictures hold the rest, so hiding or showing such a
 * picture changes state and not just looks. Later steps read the captions that earlier ones write,
 * which fixes their order.
 */
#include "caller90/bingo90.h"

#include <cstdlib>

#include "app/caller_parts/auto_caller.h"
#include "app/dialogs/notices.h"
#include "app/welcome.h"
#include "assets/board_places.h"
#include "bingo/voices.h"
#include "caller90/choosegame90.h"
#include "caller90/value_text.h"

forms::FormRef<caller90::Bingo90> Bingo90{"Bingo90"};

namespace caller90 {

namespace {

// Text that does not begin with a number gives 0, so an empty caption counts as zero.
int Val(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

Bingo90::Bingo90() : forms::Form("Bingo90") { Design(); }

// ---- The window: load, exit ---------------------------------------------------------------------------

void Bingo90::Form_Load() {
  // Every picture scales to its control, so that it follows the resizer.
  for (forms::Control* c : Controls()) {
    if (auto* img = dynamic_cast<forms::Image*>(c)) img->Stretch = true;
  }
  AutoTimerInterval.Visible = false;
  CountdownTimelbl.Visible = false;
  countLabel_.Visible = false;
  PositionTheBoardNumbers();
  // The hidden state controls lie beyond the right edge.
  SetWidth(14775);
  turnmuteoff.Visible = false;
  turnmuteon.Visible = true;
  AutoCall.Enabled = false;
  NewGame();  // not shuffled: the first call shuffles it
  PositionandHideTheBigNEWNumbers();
  PositionandHideTheBigPREVNumbers();
  ShowNumunCall.Move(3480, 5760);
  ShowNumunCall.Visible = false;
  ShowNumCall.Move(3480, 5760);
  ShowNumCall.Visible = true;
  AboutButton.Move(12600, 50);
  HelpButton.Move(12600, 600);
  // The load starts in the ShowNumCall view, which lights the numbers still to call; with a full
  // pool that is the whole board.
  SetBoard(true);
  countdownnumber.ForEach([](forms::Image& pic) {
    pic.Visible = false;
    pic.Move(11400, 480);
  });
  countdownnumber(0).Visible = true;
  for (int i = 18; i >= 0; --i) speedsetting(i).Top = kSpeedTickTops[i];
  SpeedUpButton.Top = 5640;
  SpeedDownButton.Top = 8520;
  SpeedSelectedSlider.Top = 7080;
  AdjustAutoCallerSpeedSlider();  // reads the ticks' Tops, so it comes after them
  PickLanguageFR.Visible = true;
  PickLanguageEN.Visible = false;
  CallCount.ForEach([](forms::Image& pic) {
    pic.Visible = false;
    pic.Move(7200, 400);
  });
  CallCount(0).Visible = true;
  ShowGameType(GameType::None);
  ShowTheRightREDBAR();  // reads the banner just shown
  HelpButton.Visible = true;
  AboutButton.Visible = true;
}

void Bingo90::ExitButton_Click() {
  Unload();
  ::Welcome->Show();
}

// The about and help windows are single windows: a second click shows the same one again.
void Bingo90::AboutButton_Click() { ::about->Show(); }

void Bingo90::HelpButton_Click() { ::HelpStuff->Show(); }

// ---- Draw and call ------------------------------------------------------------------------------------

void Bingo90::CallANumberButton_Click() {
  // The draw happens inside this call, after the old number is saved. CheckNumberBoard comes last
  // because it reads the caption the draw has written.
  GETPreviousNumber();
  RandomItUp();
  CheckNumberBoard();
}

void Bingo90::GETPreviousNumber() {
  PREVNUMBERLBL.Caption = CurrentNumberLBL.Caption;
  ShowPREVBigNumber();
  PickALetter();
}

// Draws and announces one number. A complete game stops the timer and returns before any caption
// or picture of the current number changes; a draw that yields nothing also leaves them alone.
void Bingo90::PickALetter() {
  if (game_.Complete()) {
    AutoCall.Enabled = false;
    return;
  }
  RandomItUp();
  const std::optional<int> drawn = DrawNumber();
  if (!drawn) return;
  // The caption has to be written first: the large picture and the voice below both read the
  // number from it.
  CurrentNumberLBL.Caption = DecimalText(*drawn);
  CallCallCountIMG();
  ShowNewBigNumber();
  SpeakCurrentNumber();
}

// The picture's index is the count itself, so picture 0 stands for a game with no calls.
void Bingo90::CallCallCountIMG() { ShowOnly(CallCount, game_.Count()); }

// ---- Number board -------------------------------------------------------------------------------------

void Bingo90::PositionTheBoardNumbers() {
  // Lamp i belongs to number i + 1, so number 90 is lamp 89; the other board routines use the same
  // shift.
  for (int i = 0; i < 90; ++i) {
    BoardNumber(i).Top = assets::Lamp90(i).top;
    BoardNumber(i).Left = assets::Lamp90(i).left;
  }
  RandomItUp();
}

void Bingo90::SetBoard(bool lit) { ShowAll(BoardNumber, lit); }

void Bingo90::LightNumbers(const std::vector<int>& numbers) {
  SetBoard(false);
  for (int n : numbers) BoardNumber(n - 1).Visible = true;
}

void Bingo90::SearchForUnCalledNumbers() { LightNumbers(game_.Called()); }

void Bingo90::SearchForCalledNumbers() { LightNumbers(game_.Pool()); }

// Switches to the view of called numbers. Which of the two overlapping pictures is visible records
// the view, and CheckNumberBoard and StartNewGame read it from there, so the pair must change
// together.
void Bingo90::ShowNumCall_Click() {
  SetBoard(false);
  ShowNumCall.Visible = false;
  ShowNumunCall.Visible = true;
  SearchForUnCalledNumbers();
}

void Bingo90::ShowNumUnCall_Click() {
  ShowNumCall.Visible = true;
  ShowNumunCall.Visible = false;
  SearchForCalledNumbers();
  // With nothing left to call this view would be wholly dark, so the full board is lit instead.
  if (game_.Pool().empty()) SetBoard(true);
}

// Updates just the lamp of the latest number: the called view lights it, the other view darkens
// it. A caption that gives no number from 1 to 90 touches no lamp.
void Bingo90::CheckNumberBoard() {
  const int n = ExactNumber(CurrentNumberLBL.Caption, 1, 90);
  if (ShowNumunCall.Visible && n > 0) BoardNumber(n - 1).Visible = true;
  if (ShowNumCall.Visible) RemoveCalledNumbersWhenCalled();
}

void Bingo90::RemoveCalledNumbersWhenCalled() {
  const int n = ExactNumber(CurrentNumberLBL.Caption, 1, 90);
  if (n > 0) BoardNumber(n - 1).Visible = false;
}

// ---- Big current and previous numbers -----------------------------------------------------------------

void Bingo90::PositionandHideTheBigNEWNumbers() {
  BigNumNEW.ForEach([](forms::Image& pic) {
    pic.Visible = false;
    pic.Move(200, 240);
  });
  BigNumNEW(0).Visible = true;
}

void Bingo90::PositionandHideTheBigPREVNumbers() {
  BigPREVNum.ForEach([](forms::Image& pic) {
    pic.Visible = false;
    pic.Move(200, 3120);
  });
  BigPREVNum(0).Visible = true;
}

void Bingo90::ShowNewBigNumber() {
  // Asked only right after a draw; a caption that names no number leaves every picture of the set hidden.
  ShowOnly(BigNumNEW, ExactNumber(CurrentNumberLBL.Caption, 1, 90));
}

// "X" stands for no previous number and selects picture 0, as on the first press after a reset;
// "45" selects picture 45.
void Bingo90::ShowPREVBigNumber() {
  const std::string& prev = PREVNUMBERLBL.Caption;
  ShowOnly(BigPREVNum, prev == "X" ? 0 : ExactNumber(prev, 1, 90));
}

// ---- Voices, language and mute ------------------------------------------------------------------------

std::string Bingo90::VoiceFile(const std::string& language, const std::string& number) {
  return bingo::VoiceFile90(ExactNumber(number, 1, 90), language);
}

// A visible turnmuteoff means the sound is muted. An empty file name, for a language or number
// without a voice, plays nothing.
void Bingo90::Speak(const std::string& language) {
  if (turnmuteoff.Visible) return;
  const std::string file = VoiceFile(language, CurrentNumberLBL.Caption);
  if (!file.empty()) forms::PlayWave(forms::ProgramPath(file));
}

void Bingo90::ENGLISHNUMBERSFORBINGO() { Speak("English"); }

void Bingo90::FrenchNumbersFORBINGO() { Speak("French"); }

void Bingo90::SpeakCurrentNumber() {
  if (Label2.Caption == "English") ENGLISHNUMBERSFORBINGO();
  if (Label2.Caption == "French") FrenchNumbersFORBINGO();
}

void Bingo90::RepeatNumberButton_Click() { SpeakCurrentNumber(); }

// The picture left visible is the language that can be switched to, so French is offered while
// English is spoken. The voice itself follows Label2.
void Bingo90::PickLanguageEN_Click() {
  PickLanguageFR.Visible = true;
  PickLanguageEN.Visible = false;
  Label2.Caption = "English";
}

void Bingo90::PickLanguageFR_Click() {
  PickLanguageFR.Visible = false;
  PickLanguageEN.Visible = true;
  Label2.Caption = "French";
}

void Bingo90::turnmuteon_Click() { app::SwitchSound(*this, /*on=*/false); }
void Bingo90::turnmuteoff_Click() { app::SwitchSound(*this, /*on=*/true); }

// ---- Auto-caller --------------------------------------------------------------------------------------

void Bingo90::AutoCall_Timer() {
  // Each tick takes one second off the label. With an interval of 5 it shows 4, 3, 2, 1, 0, and
  // the call is made at 0.
  if (game_.Complete()) {
    TurnAutoCallerOFFButton_Click();
    return;
  }
  const int left = Val(CountdownTimelbl.Caption) - 1;
  CountdownTimelbl.Caption = std::to_string(left);
  ShowOnly(countdownnumber, left);
  if (CountdownTimelbl.Caption == "0") {
    // The call runs while the timer is stopped; the next second counts from its restart.
    AutoCall.Enabled = false;
    CallANumberButton_Click();
    CountdownTimelbl.Caption = AutoTimerInterval.Caption;
    // This also runs after the call that completes the game; the next tick then finds it complete
    // and turns the auto-caller off.
    AutoCall.Enabled = true;
  }
}

// Seats the slider and restarts the countdown from the full interval. For "7" the tick is 20 - 7 =
// 13, the slider takes that tick's Top, and interval picture 7 - 2 = 5 is shown. An interval
// outside 2 to 20 leaves the timer stopped.
void Bingo90::AdjustAutoCallerSpeedSlider() {
  AutoCall.Enabled = false;
  ShowAll(speedsetting, true);
  ShowAll(AutoCallCountInterval, false);
  CountdownTimelbl.Caption = AutoTimerInterval.Caption;
  const int tick = 20 - Val(AutoTimerInterval.Caption);
  if (speedsetting.Exists(tick)) SpeedSelectedSlider.Top = speedsetting(tick).Top;
  const int n = ExactNumber(CountdownTimelbl.Caption, 2, 20);
  if (n > 0) {
    AutoCallCountInterval(n - 2).Visible = true;
    countdowninterval.Caption = "Numbers will be called every " + std::to_string(n) + " seconds.";
    // A hidden ON button means the auto-caller is running, so only then is the timer started
    // again.
    if (!TurnAutoCallerONButton.Visible) AutoCall.Enabled = true;
  }
}

void Bingo90::SpeedUpButton_Click() { app::StepAutoCallerSpeed(*this, -1); }
void Bingo90::SpeedDownButton_Click() { app::StepAutoCallerSpeed(*this, +1); }

void Bingo90::TurnAutoCallerONButton_Click() { app::SwitchAutoCallerOn(*this); }
void Bingo90::TurnAutoCallerOFFButton_Click() { app::SwitchAutoCallerOff(*this); }

// Since seating the slider also resets the countdown, a resize while the auto-caller runs begins
// the interval afresh.
void Bingo90::Resizer1_Resised() {
  // The resizer has put the slider back at its recorded place; seat it on the current interval's tick.
  AdjustAutoCallerSpeedSlider();
}

// ---- Game type ----------------------------------------------------------------------------------------

void Bingo90::ShowGameType(GameType type) {
  for (GameType t : kGameTypes) Banner(t).Visible = t == type;
}

// Takes the game type from the visible banner, so it must run after ShowGameType. Two lines, for
// example, shows bars 1 and 2 and hides bar 3.
void Bingo90::ShowTheRightREDBAR() {
  struct Bars {
    GameType type;
    bool row1, row2, row3;
  };
  static constexpr Bars kBars[] = {{GameType::FullHouse, true, true, true},
                                   {GameType::OneLine, true, false, false},
                                   {GameType::TwoLines, true, true, false},
                                   {GameType::None, false, false, false}};
  for (const Bars& b : kBars) {
    if (!Banner(b.type).Visible) continue;
    RedRow1.Visible = b.row1;
    RedRow2.Visible = b.row2;
    RedRow3.Visible = b.row3;
  }
}

void Bingo90::ChooseGameButton_Click() {
  ::ChooseGame90->Show();
  ChooseGame90& chooser = *::ChooseGame90;
  // Hiding all four first keeps a banner left from an earlier opening from showing beside the
  // current one.
  for (GameType t : kGameTypes) chooser.Banner(t).Visible = false;
  for (GameType t : kGameTypes) {
    if (Banner(t).Visible) chooser.Banner(t).Visible = true;
  }
}

// ---- Resets -------------------------------------------------------------------------------------------

void Bingo90::StartNewGame() {
  // The game is renewed first, because the board views and the count picture below are rebuilt
  // from it.
  NewGame();
  SetBoard(false);
  ShowOnly(BigNumNEW, 0);
  ShowOnly(BigPREVNum, 0);
  PREVNUMBERLBL.Caption = "X";
  CurrentNumberLBL.Caption = "X";
  // The board comes back in the view shown: the first test leaves ShowNumunCall hidden, so one runs.
  if (ShowNumCall.Visible) ShowNumUnCall_Click();
  if (ShowNumunCall.Visible) ShowNumCall_Click();
  PickLanguageEN_Click();
  CallCallCountIMG();
}

void Bingo90::ResetGame_Click() {
  // Game type, mute and the whole auto-caller carry on into the new game.
  StartNewGame();
}

// Unlike ResetGame_Click, this also clears the game type, stops the auto-caller and returns the
// board to the view of numbers still to call. The interval caption is not rewritten here; the
// slider is seated on it again once the auto-caller is off.
void Bingo90::RESETEVERYTHINGBUTTON_Click() {
  StartNewGame();
  ShowGameType(GameType::None);
  ShowTheRightREDBAR();
  TurnAutoCallerOFFButton_Click();
  AdjustAutoCallerSpeedSlider();
  ShowNumUnCall_Click();
}

}  // namespace caller90
