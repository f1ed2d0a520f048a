// Calling a number on the 75-ball caller: the draw, the announcement in English, French or Spanish or the
// silent display when muted, the repeat of the current number, the lamp of the called number, the board
// view switch, the auto-caller and its speed, and the voice settings.

#include <cmath>

#include "app/caller_parts/auto_caller.h"
#include "bingo/random_source.h"
#include "bingo/voices.h"
#include "caller75/bingo1.h"
#include "tracker/cardtracking.h"

namespace caller75 {

namespace {

// A place in whole twips: the nearest whole number, halves to the even neighbour.
int WholeTwips(float v) { return static_cast<int>(std::nearbyint(v)); }

bool IsVoiceLanguage(const std::string& l) { return l == "English" || l == "French" || l == "Spanish"; }

}  // namespace

// ---- Big number and voice ------------------------------------------------------------------------------

void bingo1::ShowCurrentNumberBig(int k) {
  // Only the number in Label1 may be shown: its tile becomes the one tile visible.
  if (Label1.Caption != NumberNames()[static_cast<size_t>(k - 1)]) return;
  for (int n = 1; n <= 75; ++n) BigNumber(n).Visible = n == k;
}

void bingo1::PlayVoiceFile(const std::string& name, const std::string& language) {
  forms::PlayWave(forms::ProgramPath(bingo::VoiceFile75(name, language)));
}

void bingo1::ResetNumberCalledPosition() {
  for (int k = 1; k <= 75; ++k) {
    BigNumber(k).Top = 5760;
    BigNumber(k).Left = 12360;
  }
  for (int k = 1; k <= 75; ++k) BigNumber(k).Visible = false;
}

// ---- The call -----------------------------------------------------------------------------------------

void bingo1::CallANumberButton_Click() {
  // The current number's label is never seen; the big-number place is taken afresh.
  Label1.Visible = false;
  const int placeTop = WholeTwips(Image2.Top);
  const int placeLeft = WholeTwips(Image3.Left);

  RandomItUp();

  // A game that draws no more (every column excluded, every number called, the pool empty) draws nothing:
  // the count, the previous number and the voice stay as they are, and the host is told why nothing
  // happened. A finished game still offers a new one.
  bool drew = false;
  const bingo::GameEnd end = game_.End();
  if (end != bingo::GameEnd::NotOver) {
    Label4.Caption = "No Numbers To Call!";
    if (end == bingo::GameEnd::AllCalled) ShowFinishedGameDialog();
  } else {
    // The previous number.
    Label4.Caption = "Number Have Been Called.";
    GetMeLASTNumber();

    // The card tracker keeps its own copy of the called list. Reached now, before the draw shows, a tracker
    // that is not loaded yet loads with the called list as it stood before this call.
    tracker::CardTracking& tracker = *::CardTracking;

    // The draw, and the count it brings.
    const bingo::DrawResult drawn = *game_.Draw(bingo::TheProgramRandom());
    ShowGame();
    CheckCallCount();
    // The game is over with the last number: offer a new one, and go on with this call. A wild number whose
    // digit set completes the game offers none itself; the next call, which finds it complete, does.
    if (drawn.last) ShowFinishedGameDialog();

    const std::string& name = bingo::NumberName(drawn.number);
    Label1.Caption = name;
    Label6.Caption = name;
    tracker.CalledNumList.AddItem(name);
    drew = true;
    if (drawn.wild) CallWithWildNumber(*drawn.wild);

    // The announcement: Spanish, the silent display when muted, English or French.
    CallASpanishNumberNOMUTE();
    CallANYNumberYESMUTE();
    AnnounceEnglishOrFrench(placeTop, placeLeft);
  }

  // The stop test: a game that draws no more stops the call button and the auto-caller.
  if (game_.End() != bingo::GameEnd::NotOver) {
    CallANumberButton.Enabled = false;
    TurnAutoCallerOFFButton_Click();
    CountdownTimelbl.Caption = "";
  }

  // In the called view the called number's lamp ends lit. A call that drew nothing lights nothing: the
  // current number may be the last game's, which a new game set-up leaves on show but no longer called.
  if (drew && !ShowNumCall.Visible) AddtoCalledNum();
}

void bingo1::AnnounceEnglishOrFrench(int placeTop, int placeLeft) {
  const int k = NumberOf(Label1.Caption);
  if (k == 0) return;
  const std::string& language = Label2.Caption;
  if (language != "English" && language != "French") return;
  if (turnmuteon.Visible) {
    PlayVoiceFile(Label1.Caption, language);
    ShowCurrentNumberBig(k);
    BigNumber(k).Top = static_cast<float>(placeTop);
    BigNumber(k).Left = static_cast<float>(placeLeft);
    boardnum(k - 1).Visible = false;
  } else {
    MuteSoundOption_Click();
  }
}

void bingo1::CallASpanishNumberNOMUTE() {
  // The head: the labels hidden, the big-number place settled, the pool shuffled again.
  Label3.Visible = false;
  Label1.Visible = false;
  const int placeTop = WholeTwips(Image2.Top);
  const int placeLeft = WholeTwips(Image3.Left);
  Image2.Top = static_cast<float>(placeTop);
  Image2.Left = static_cast<float>(placeLeft);
  RandomItUp();

  const int k = NumberOf(Label1.Caption);
  if (k == 0 || Label2.Caption != "Spanish" || !turnmuteon.Visible) return;
  PlayVoiceFile(Label1.Caption, "Spanish");
  BigNumber(k).Top = static_cast<float>(placeTop);
  BigNumber(k).Left = static_cast<float>(placeLeft);
  boardnum(k - 1).Visible = false;
  ShowCurrentNumberBig(k);
}

void bingo1::CallANYNumberYESMUTE() {
  if (NumberOf(Label1.Caption) != 0 && IsVoiceLanguage(Label2.Caption) && !turnmuteon.Visible)
    MuteSoundOption_Click();
}

void bingo1::MuteSoundOption_Click() {
  const int k = NumberOf(Label1.Caption);
  if (k == 0 || !IsVoiceLanguage(Label2.Caption) || turnmuteon.Visible) return;
  ShowCurrentNumberBig(k);
  BigNumber(k).Top = 240;
  BigNumber(k).Left = 120;
  boardnum(k - 1).Visible = false;
}

void bingo1::AddtoCalledNum() {
  const int k = NumberOf(Label1.Caption);
  if (k != 0) boardnum(k - 1).Visible = true;
}

// ---- Repeat -------------------------------------------------------------------------------------------

void bingo1::Image16_Click() {
  Label1.Visible = false;
  RepeatCallSpanishNumbers();
  const int k = NumberOf(Label1.Caption);
  const std::string& language = Label2.Caption;
  if (k == 0 || (language != "English" && language != "French")) return;
  RepeatShown(k, language);
}

void bingo1::RepeatCallSpanishNumbers() {
  const int k = NumberOf(Label1.Caption);
  if (k == 0 || Label2.Caption != "Spanish") return;
  RepeatShown(k, "Spanish");
}

void bingo1::RepeatShown(int k, const std::string& language) {
  // A repeat speaks whatever the sound switch says, shows the number at the design place and leaves its
  // lamp as the board's list says: the current number may be back in the pool once the numbers were restored
  // or a new game set up, and then it is lit in the uncalled view and dark in the called one.
  PlayVoiceFile(Label1.Caption, language);
  ShowCurrentNumberBig(k);
  BigNumber(k).Top = 240;
  BigNumber(k).Left = 120;
  boardnum(k - 1).Visible = ShowNumunCall.Visible ? game_.IsCalled(k) : game_.InPool(k);
}

// ---- Board view switch --------------------------------------------------------------------------------

void bingo1::ShowNumCall_Click() {
  Label3.Visible = false;
  ShowNumCall.Visible = false;
  ShowNumunCall.Visible = true;
  boardnum.ForEach([](forms::Image& lamp) { lamp.Visible = false; });
  NumbersUncalledTXT.Text = "Called";
  SearchForCalledNumbers();
}

void bingo1::ShowNumUnCall_Click() {
  Label3.Visible = false;
  ShowNumCall.Visible = true;
  ShowNumunCall.Visible = false;
  boardnum.ForEach([](forms::Image& lamp) { lamp.Visible = false; });
  NumbersUncalledTXT.Text = "Uncalled";
  SearchForUnCalledNumbers();
}

// ---- Auto-caller --------------------------------------------------------------------------------------

void bingo1::AutoCall_Timer() {
  if (game_.End() == bingo::GameEnd::AllCalled) {
    TurnAutoCallerOFFButton_Click();
    AutoCall.Enabled = false;
  } else {
    CountdownTimelbl.Caption = std::to_string(std::atoi(CountdownTimelbl.Caption->c_str()) - 1);
    countdownnumber.ForEach([](forms::Image& p) { p.Visible = false; });
  }
  for (int v = 20; v >= 1; --v) {
    if (CountdownTimelbl.Caption == std::to_string(v)) countdownnumber(20 - v).Visible = true;
  }
  if (CountdownTimelbl.Caption == "0") {
    AutoCall.Enabled = false;
    countdownnumber(20).Visible = true;
    CallANumberButton_Click();
    CountdownTimelbl.Caption = AutoTimerInterval.Caption.get();
    if (!TurnAutoCallerONButton.Visible) AutoCall.Enabled = true;
  }
}

void bingo1::TurnAutoCallerONButton_Click() { app::SwitchAutoCallerOn(*this); }

void bingo1::TurnAutoCallerOFFButton_Click() {
  app::SwitchAutoCallerOff(*this);
  countdowninterval.Caption = "Autocaller is OFF";
}

void bingo1::SpeedUpButton_Click() { app::StepAutoCallerSpeed(*this, -1); }
void bingo1::SpeedDownButton_Click() { app::StepAutoCallerSpeed(*this, +1); }

// ---- Voice settings -----------------------------------------------------------------------------------

void bingo1::PickLanguage_Click() {
  PickLanguage.Enabled = false;
  OpenLanguageMenu();
}

void bingo1::CloseMenuButton_Click() {
  CloseLanguageMenu();
  PickLanguage.Enabled = true;
}

void bingo1::ChooseLanguage(const std::string& language) {
  Label2.Caption = language;
  ENChooseCHECK.Visible = language == "English";
  ENChoose.Visible = language != "English";
  FRChooseCHECK.Visible = language == "French";
  FRChoose.Visible = language != "French";
  SPChooseCHECK.Visible = language == "Spanish";
  SPChoose.Visible = language != "Spanish";
}

void bingo1::ENChoose_Click() { ChooseLanguage("English"); }
void bingo1::FRChoose_Click() { ChooseLanguage("French"); }
void bingo1::SPChoose_Click() { ChooseLanguage("Spanish"); }

void bingo1::turnmuteon_Click() { app::SwitchSound(*this, /*on=*/false); }
void bingo1::turnmuteoff_Click() { app::SwitchSound(*this, /*on=*/true); }

}  // namespace caller75
