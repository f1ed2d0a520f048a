// The 75-ball caller window: its load, which shows the design with a fresh game, and the procedures that put
// the controls in their fixed places.

#include "caller75/bingo1.h"

#include "app/welcome.h"
#include "assets/board_places.h"

// The global handle has the same name as the class, so inside the class's own methods it must be
// written ::bingo1; plain bingo1 there means the type.
forms::FormRef<caller75::bingo1> bingo1{"bingo1"};

namespace caller75 {

bingo1::bingo1() : forms::Form("bingo1") {
  Design();
  BindEvents();
}

// The lambdas hold a bare this, so they are valid only while this window object lives. For the
// control arrays, boardnum and patternbanner, one handler serves all members and gets the index of
// the one clicked.
void bingo1::BindEvents() {
  Resizer1.Resised = [this] { Resizer1_Resised(); };
  AutoCall.OnTimer = [this] { AutoCall_Timer(); };
  PatternBlinker.OnTimer = [this] { PatternBlinker_Timer(); };
  boardnum.OnClick([this](int index) { boardnum_Click(index); });
  donotcallBbutton.OnClick([this] { donotcallBbutton_Click(); });
  donotcallibutton.OnClick([this] { donotcallibutton_Click(); });
  donotcallnbutton.OnClick([this] { donotcallnbutton_Click(); });
  donotcallgbutton.OnClick([this] { donotcallgbutton_Click(); });
  donotcallobutton.OnClick([this] { donotcallobutton_Click(); });
  donotcallBbutton2.OnClick([this] { donotcallBbutton2_Click(); });
  donotcallibutton2.OnClick([this] { donotcallibutton2_Click(); });
  donotcallnbutton2.OnClick([this] { donotcallnbutton2_Click(); });
  donotcallgbutton2.OnClick([this] { donotcallgbutton2_Click(); });
  donotcallobutton2.OnClick([this] { donotcallobutton2_Click(); });
  YesCallBButton.OnClick([this] { YesCallBButton_Click(); });
  YesCallIButton.OnClick([this] { YesCallIButton_Click(); });
  YesCallNButton.OnClick([this] { YesCallNButton_Click(); });
  YesCallGButton.OnClick([this] { YesCallGButton_Click(); });
  YesCallOButton.OnClick([this] { YesCallOButton_Click(); });
  YesCallBButton2.OnClick([this] { YesCallBButton2_Click(); });
  YesCalliButton2.OnClick([this] { YesCalliButton2_Click(); });
  YesCallnButton2.OnClick([this] { YesCallnButton2_Click(); });
  YesCallgButton2.OnClick([this] { YesCallgButton2_Click(); });
  YesCalloButton2.OnClick([this] { YesCalloButton2_Click(); });
  CallEvenOnlyButton.OnClick([this] { CallEvenOnlyButton_Click(); });
  CallODDOnlyButton.OnClick([this] { CallODDOnlyButton_Click(); });
  RestoreAllNumbersButton.OnClick([this] { RestoreAllNumbersButton_Click(); });
  CallANumberButton.OnClick([this] { CallANumberButton_Click(); });
  Image16.OnClick([this] { Image16_Click(); });
  TurnAutoCallerONButton.OnClick([this] { TurnAutoCallerONButton_Click(); });
  TurnAutoCallerOFFButton.OnClick([this] { TurnAutoCallerOFFButton_Click(); });
  SpeedUpButton.OnClick([this] { SpeedUpButton_Click(); });
  SpeedDownButton.OnClick([this] { SpeedDownButton_Click(); });
  ShowNumCall.OnClick([this] { ShowNumCall_Click(); });
  ShowNumunCall.OnClick([this] { ShowNumUnCall_Click(); });
  PickLanguage.OnClick([this] { PickLanguage_Click(); });
  CloseMenuButton.OnClick([this] { CloseMenuButton_Click(); });
  ENChoose.OnClick([this] { ENChoose_Click(); });
  FRChoose.OnClick([this] { FRChoose_Click(); });
  SPChoose.OnClick([this] { SPChoose_Click(); });
  turnmuteon.OnClick([this] { turnmuteon_Click(); });
  turnmuteoff.OnClick([this] { turnmuteoff_Click(); });
  RemoveOtherStuffButton.OnClick([this] { RemoveOtherStuffButton_Click(); });
  NormalBoardViewButton.OnClick([this] { NormalBoardViewButton_Click(); });
  OptionsButton.OnClick([this] { OptionsButton_Click(); });
  ShortcutsButton.OnClick([this] { ShortcutsButton_Click(); });
  CheckCardNumberButton.OnClick([this] { CheckCardNumberButton_Click(); });
  Image8.OnClick([this] { Image8_Click(); });
  ResetGame.OnClick([this] { ResetGame_Click(); });
  Image17.OnClick([this] { Image17_Click(); });
  ShowBigPattern.OnClick([this] { ShowBigPattern_Click(); });
  patternbanner.OnClick([this](int index) { patternbanner_Click(index); });
  HelpButton.OnClick([this] { HelpButton_Click(); });
  Image15.OnClick([this] { Image15_Click(); });
  shortcuts.OnClick([this] { shortcuts_Click(); });
  ExitButton.OnClick([this] { ExitButton_Click(); });
  StartNextGameButton.OnClick([this] { StartNextGameButton_Click(); });
  WildNumberButton.OnClick([this] { WildNumberButton_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
}

// Each letter calls the same handler as a button's click, whatever that button's Visible state is
// at the time. The shift state is not looked at.
void bingo1::Form_KeyDown(int& KeyCode, int& /*Shift*/) {
  switch (KeyCode) {
    case 'C': CallANumberButton_Click(); break;
    case 'G': Image17_Click(); break;
    case 'R': Image16_Click(); break;
    case 'A': TurnAutoCallerONButton_Click(); break;
    case 'O': TurnAutoCallerOFFButton_Click(); break;
    case 'M': ResetGame_Click(); break;
    case 'S': RemoveOtherStuffButton_Click(); break;
    case 'V': NormalBoardViewButton_Click(); break;
    default: return;
  }
  // Reached only after a key that ran a command: the zero goes back to the caller through the
  // reference, marking the key as used. Other keys return above with KeyCode unchanged.
  KeyCode = 0;
}

// Sets the window up in stages: control states, then the game and its pool, then the pattern, then
// the final places. Some controls are set more than once and the last setting counts, so moving a
// step can change what is visible when the load ends.
void bingo1::Form_Load() {
  // Every picture follows its control's size, so that the resizer can scale the window.
  for (forms::Control* c : Controls()) {
    // The cast gives null for a control that is not an Image, which is then left as it is.
    if (auto* image = dynamic_cast<forms::Image*>(c)) image->Stretch = true;
  }

  // Game-list and view controls.
  GameListBanner.Move(12075, 0);
  GameListBanner.Visible = false;
  NextGameLBL_.Visible = false;
  StartNextGameButton.Visible = false;
  NormalBoardViewButton.Visible = false;
  NormalBoardViewButton.Move(12480, 4965);

  // The speed ladder, fastest at the top, set from the slowest mark up.
  static const float kMarkTops[19] = {5260, 5400, 5540, 5670, 5800, 5940, 6080, 6210, 6350, 6480,
                                      6610, 6750, 6880, 7020, 7160, 7290, 7420, 7560, 7690};
  // The marks lie 130 or 140 units apart, so their places come from a table, not a fixed step:
  // mark 18 goes to 7690 and mark 0 to 5260.
  for (int i = 18; i >= 0; --i) speedsetting(i).Top = kMarkTops[i];

  PatternBlinker.Enabled = false;

  // Bottom bar: the shortcuts strip with its options button.
  shortcuts.Visible = true;
  // The strip and OptionsBar share this place, so only one of the two should be visible at a time.
  shortcuts.Move(0, 8140);
  OptionsBar.Visible = false;
  OptionsBar.Move(0, 8140);
  ShortcutsButton.Visible = false;
  ShortcutsButton.Move(0, 8160);
  OptionsButton.Visible = true;
  struct OptionPlace {
    forms::Image* button;
    float left;
  };
  // The tools start hidden but already in their final places, so showing one later takes no more
  // than its Visible flag. They differ only in their left edge; the top is 8230 for all five.
  for (auto [button, left] : {OptionPlace{&CallODDOnlyButton, 12360}, OptionPlace{&CallEvenOnlyButton, 9960},
                              OptionPlace{&RestoreAllNumbersButton, 7560}, OptionPlace{&CheckCardNumberButton, 4320},
                              OptionPlace{&WildNumberButton, 2280}}) {
    button->Visible = false;
    button->Move(left, 8230);
  }

  // The uncalled view.
  Label3.Visible = false;
  NumbersUncalledTXT.Text = "Called";
  numcount_.Visible = true;
  // NormalPlacement puts both view buttons at the same point, so exactly one of them is left
  // visible.
  ShowNumunCall.Visible = false;
  ShowNumCall.Visible = true;

  // Keys reach the window first.
  KeyPreview = true;

  Label2.Caption = "English";
  PickLanguage.Visible = true;

  // The countdown pictures, stacked on the countdown panel.
  CountdownTimelbl.Caption = "10";
  countdownnumber.ForEach([](forms::Image& p) {
    p.Visible = false;
    p.Move(11175, 525);
  });
  // Visible only for a while: all the countdown pictures are hidden again further down, before the
  // load ends.
  countdownnumber(21).Visible = true;

  // Auto-caller off, sound on.
  countdowninterval.Caption = "Autocaller is OFF";
  // The on and off buttons of the auto-caller share one place, and so do the two mute buttons.
  // Whatever shows one of a pair must hide the other, or they overlap.
  TurnAutoCallerONButton.Visible = true;
  TurnAutoCallerOFFButton.Visible = false;
  turnmuteon.Visible = true;
  turnmuteoff.Visible = false;

  // Only the marks 0 to 4 are touched; 5 to 18 keep the visibility they already had.
  for (int i = 0; i <= 4; ++i) speedsetting(i).Visible = true;

  // No pattern: every banner at the card's place, only No Pattern shown.
  patternbanner.ForEach([](forms::Image& b) {
    b.Visible = false;
    b.Move(9960, 4965);
  });
  patternbanner(0).Visible = true;

  // Every column called, the pattern card blank.
  for (forms::Image* b : {&YesCallBButton, &YesCallNButton, &YesCallIButton, &YesCallGButton, &YesCallOButton})
    b->Visible = false;
  GameChosenTXT.Text = "None";
  LoadGameNameTXT.Text = "";  // no custom pattern is in play, so none has a name
  blankbingocard.Visible = true;
  ShowPattern(bingo::CellSet(), bingo::ColumnSet());

  // No previous number.
  Label6.Visible = false;
  Label7.Visible = false;
  LastNumberPlacement();
  Label6.Caption = "";
  lastnum75.ForEach([](forms::Image& p) { p.Visible = false; });
  lastnumtext.Visible = false;
  List2_.Visible = false;
  lastnumtext.Text = "";

  // A new game: every column in play, the pool the 75 numbers in board order, nothing called, no wild number.
  ShowGame();

  // Reseeded from the clock, then shuffled (which reseeds once more).
  forms::Randomize();
  // Has to follow ShowGame(), which puts the pool in board order and would undo a shuffle made
  // before it.
  RandomItUp();

  Label3.Caption = "X";

  // Auto-caller off.
  AutoCall.Enabled = false;
  AutoCallStatus.Caption = "OFF";
  Label5.Caption = "Autocaller is OFF";

  NumberBoardShow();
  ShowWideScreen();
  ColorSettingTXT.Text = "color";

  // The empty pattern drawn earlier is only a starting state. The pattern shown from here on is
  // the one PatternInPlay() reports, which is asked for outside this window's members.
  SetPattern(bingo::PatternInPlay());
  CheckCallCount();

  AutoCallTimerBack.Visible = false;
  countdowninterval.Visible = false;
  countdownnumber.ForEach([](forms::Image& p) { p.Visible = false; });

  // GameChosenTXT is among the controls hidden here and is made visible again as the last step of
  // the load, so that step has to stay after this call.
  HideTools();

  NormalPlacement();

  AutoCallSpeedChosen.Text = "9";
  BoardOpt.Visible = false;

  // Must come after NormalPlacement(), which ends by opening the language menu.
  CloseLanguageMenu();

  HelpButton.Visible = true;
  Image15.Visible = true;

  // Out of sight, as designed.
  GameChosenTXT.Visible = true;
}

// ---- Layout ------------------------------------------------------------------------------------------

void bingo1::NormalPlacement() {
  // Board lamps.
  for (int k = 0; k <= 74; ++k) boardnum(k).Move(assets::Lamp75(k).left, assets::Lamp75(k).top);
  // The pattern card: cells, bars and the blank card.
  MoveCardTo(CardLayout());
  turnmuteoff.Move(12360, 7200);
  turnmuteon.Move(12360, 7200);
  ExitButton.Move(13560, 7200);
  Image17.Move(12500, 4965);
  BoardOpt.Move(6240, 4965);
  ShowNumunCall.Move(6240, 6600);
  ShowNumCall.Move(6240, 6600);
  PatternBoardBack.Move(9960, 4965);
  AdjustAutoCallerSpeedSlider();
  CallANumberButton.Move(210, 4830);
  BackbarLeft.Move(0, 0);
  Image14.Top = 0;
  NumberCalledBack.Move(6200, 0);
  AutoCallTimerBack.Move(8760, 0);
  shortcuts.Move(0, 8140);
  PickLanguage.Top = 495;
  // Only Left changes; each counter keeps its own Top. These indices run from 0 to 74 like the
  // lamps, while BigNumber is indexed by the number itself, 1 to 75.
  for (int k = 0; k <= 74; ++k) CallCount(k).Left = 7200;
  Image15.Move(12480, 700);
  HelpButton.Move(12480, 120);
  Image16.Move(120, 5880);
  ResetGame.Move(120, 6990);
  TurnAutoCallerOFFButton.Move(1800, 5880);
  TurnAutoCallerONButton.Move(1800, 5880);
  Image8.Move(1800, 6990);
  // The column panel, column by column: re-allow button, then exclude button; then the lamps.
  struct ColumnPanel {
    // The two buttons of a column share one place, and so do its two lamps, so which of each pair
    // is seen depends on Visible alone. This table sets positions only.
    forms::Image *allow, *exclude, *calledLamp, *excludedLamp;
    float buttonsTop, lampsTop;
  };
  // Rows run from B to O with the buttons 600 units apart. The lamps sit 120 below the button's
  // top for B and I, and 105 below it for N, G and O.
  const ColumnPanel panel[] = {
      {&YesCallBButton, &donotcallBbutton, &dontcallbOFF, &dontcallbON, 5040, 5160},
      {&YesCallIButton, &donotcallibutton, &dontcalliOFF, &dontcallION, 5640, 5760},
      {&YesCallNButton, &donotcallnbutton, &dontcallnOFF, &dontcallNON, 6240, 6345},
      {&YesCallGButton, &donotcallgbutton, &dontcallgOFF, &dontcallGON, 6840, 6945},
      {&YesCallOButton, &donotcallobutton, &dontcalloOFF, &dontcallOON, 7440, 7545},
  };
  for (const auto& c : panel) {
    c.allow->Move(3600, c.buttonsTop);
    c.exclude->Move(3600, c.buttonsTop);
  }
  for (const auto& c : panel) {
    c.calledLamp->Move(5880, c.lampsTop);
    c.excludedLamp->Move(5880, c.lampsTop);
  }
  // The side pairs: every column reads as called on the side bar.
  forms::Image* sideExclude[] = {&donotcallBbutton2, &donotcallibutton2, &donotcallnbutton2, &donotcallgbutton2,
                                 &donotcallobutton2};
  // Index c means the same column in both button arrays and in sideTops, so the three must keep
  // the order B, I, N, G, O.
  forms::Image* sideAllow[] = {&YesCallBButton2, &YesCalliButton2, &YesCallnButton2, &YesCallgButton2,
                               &YesCalloButton2};
  const float sideTops[] = {1305, 2020, 2740, 3460, 4180};
  // These two loops set Visible as well as the place, so each call of NormalPlacement() puts the
  // side bar back to all columns called, whatever was excluded before.
  for (int c = 0; c < 5; ++c) {
    sideExclude[c]->Move(2640, sideTops[c]);
    sideExclude[c]->Visible = true;
  }
  for (int c = 0; c < 5; ++c) {
    sideAllow[c]->Move(2640, sideTops[c]);
    sideAllow[c]->Visible = false;
  }
  // Leaves the menu open; a caller that wants it closed, as Form_Load does, closes it afterwards.
  OpenLanguageMenu();
}

void bingo1::LastNumberPlacement() {
  for (int i = 76; i >= 0; --i) {
    // The pictures lie on top of one another at one point, so only one should be visible at a
    // time. Index 68 is skipped and is not moved here.
    if (i != 68) lastnum75(i).Move(120, 2520);
  }
}

// Hidden does not mean unused: Form_Load still writes text to several of these controls, such as
// NumbersUncalledTXT and AutoCallStatus.
void bingo1::HideTools() {
  // The list type is spelled out because the pointers are to different control classes, from which
  // no common element type could be deduced.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &AutoCallSpeedChosen, &BoardOpt2,     &AutoCallStatus, &AutoTimerInterval,  &CountdownTimelbl,
           &ColorSettingTXT,     &NormalORSimpleTXT_, &GameChosenTXT, &List2_,          &MuteSoundOption,
           &lastnumtext,         &DonotcallBtxt_, &DonotcallItxt_, &DonotcallNtxt_,    &DonotcallGtxt_,
           &DonotcallOtxt_,      &NumbersUncalledTXT, &PatternList, &LoadGameNameTXT,  &WildNumTXT,
           &Command2,            &List1_}) {
    c->Visible = false;
  }
  List1_.Move(15000, 0);
  HideCurrentNumbers();
  HideLastNumbers();
}

void bingo1::HideCurrentNumbers() {
  for (int k = 1; k <= 75; ++k) BigNumber(k).Visible = false;
}

// ForEach visits the pictures without naming an index, so the index skipped in
// LastNumberPlacement() needs no special case here.
void bingo1::HideLastNumbers() {
  lastnum75.ForEach([](forms::Image& p) { p.Visible = false; });
}

void bingo1::ShowWideScreen() { ExitButton.Visible = true; }

// ---- Resets and leaving ------------------------------------------------------------------------------

void bingo1::ResetTheEntireProgram() {
  // The window reloads itself: everything after this goes through the handle to the new window.
  ::bingo1.Unload();
  ::bingo1->Show();
}

// The current game is dropped with no question asked here. The window whose handler is running is
// itself unloaded inside this call, so add nothing after it that uses this object's members.
void bingo1::Image8_Click() { ResetTheEntireProgram(); }

// Leaves the caller for the welcome window rather than ending the program.
void bingo1::ExitButton_Click() {
  ::bingo1.Unload();
  // Runs after this window is unloaded, so it goes through the other window's handle and touches
  // no member of this one.
  Welcome->Show();
}

}  // namespace caller75
