// Calling a number on the 75-ball caller: the draw, the announcement in English, French or Spanish or the
// silent display when muted, the repeat of the current number, the lamp of the called number, the board
// view switch, the auto-caller and its speed, and the voice settings.

#include <algorithm>
#include <cmath>

#include "app/auto_caller.h"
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

  // Every column excluded: nothing to call.
  bool drew = false;
  const bool allExcluded = NoB.Visible && NoI.Visible && NoN.Visible && NoG.Visible && NoO.Visible;
  if (allExcluded) {
    Label4.Caption = "No Numbers To Call!";
  } else if (List1.ListCount() == 0) {
    // An empty pool draws nothing: the count, the previous number and the voice stay as they are, and
    // the host is told why nothing happened. A finished game still offers a new one.
    Label4.Caption = "No Numbers To Call!";
    if (numcount.Caption == "75") ShowFinishedGameDialog();
  } else {
    // The previous number.
    Label4.Caption = "Number Have Been Called.";
    GetMeLASTNumber();

    // The count.
    int count = std::atoi(numcount.Caption->c_str());
    if (count < 75) {
      numcount.Caption = std::to_string(count + 1);
      CheckCallCount();
    }

    // The game is over at 75: offer a new one, and go on with this call.
    if (numcount.Caption == "75") ShowFinishedGameDialog();

    // The draw.
    const int i = forms::RandomPick(List1.ListCount());
    const std::string drawn = List1.List(i);
    Label1.Caption = drawn;
    Label6.Caption = drawn;
    ::CardTracking->CalledNumList.AddItem(drawn);
    List2.AddItem(drawn);
    List1.RemoveItem(i);
    drew = true;
    if (WildNumberIcon.Visible) CallWithWildNumber();

    // The announcement: Spanish, the silent display when muted, English or French.
    CallASpanishNumberNOMUTE();
    CallANYNumberYESMUTE();
    AnnounceEnglishOrFrench(placeTop, placeLeft);
  }

  // The stop tests.
  if (List2.ListCount() == 75) {
    CallANumberButton.Enabled = false;
    TurnAutoCallerOFFButton_Click();
  }
  if (List1.ListCount() == 0) {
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
  const auto& shown = ShowNumunCall.Visible ? List2.Items() : List1.Items();
  boardnum(k - 1).Visible = std::find(shown.begin(), shown.end(), Label1.Caption.get()) != shown.end();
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
  if (numcount.Caption == "75") {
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
