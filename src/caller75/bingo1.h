#pragma once
// The 75-ball caller window. It plays one bingo::Game75 and shows it on its controls: the pool and the
// called list in hidden lists, the count, each column's state in a hidden text box and on its buttons, lamps
// and bar, the wild arming as a badge. It plays one bingo::GameQueue, the game list, and shows it: the queue
// in a hidden list, the next game under the game-list banner. The views are held in which of two overlapping
// pictures is visible.
//
// The controls that show the game and the game list are this window's alone to write: other windows see them
// through read-only views of the same names and change the game through the window's operations.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/caller_parts/pattern_card.h"
#include "app/resizer/resizer.h"
#include "bingo/custom_patterns.h"
#include "bingo/game75.h"
#include "bingo/game_list.h"
#include "bingo/numbers.h"
#include "bingo/pattern_in_play.h"
#include "forms/forms.h"

namespace caller75 {

class bingo1 : public forms::Form, public app::PatternCard {
 public:
  bingo1();

  // ---- Backdrops ----
  forms::Image Image1, BackbarLeft, V42SpeedBar;

  // ---- Left column: current and previous number, call and game buttons ----
  forms::Image Image2;
  forms::Image b1a, b2a, b3a, b4a, b5a, b6a, b7a, b8a, b9a, b10a, b11a, b12a, b13a, b14a, b15a;
  forms::Image i16a, i17a, i18a, i19a, i20a, i21a, i22a, i23a, i24a, i25a, i26a, i27a, i28a, i29a, i30a;
  forms::Image n31a, n32a, n33a, n34a, n35a, n36a, n37a, n38a, n39a, n40a, n41a, n42a, n43a, n44a, n45a;
  forms::Image g46a, g47a, g48a, g49a, g50a, g51a, g52a, g53a, g54a, g55a, g56a, g57a, g58a, g59a, g60a;
  forms::Image o61a, o62a, o63a, o64a, o65a, o66a, o67a, o68a, o69a, o70a, o71a, o72a, o73a, o74a, o75a;
  forms::Label Label1;
  forms::Image Image3;
  forms::ControlArray<forms::Image> lastnum75{"lastnum75"};
  forms::Label Label3;
  const forms::Image& WildNumberIcon = WildNumberIcon_;
  forms::Image CallANumberButton, Image16, TurnAutoCallerONButton, TurnAutoCallerOFFButton;
  forms::Image ResetGame, StartNextGameButton, Image8;

  // ---- Top strip ----
  forms::PictureBox Picture1;  // the language panel
  forms::Image Image14;
  forms::Label Label2;
  forms::Image PickLanguage;
  forms::Label Label5;
  forms::Image NumberCalledBack;
  forms::ControlArray<forms::Image> CallCount{"CallCount"};
  const forms::Label& numcount = numcount_;
  forms::Label Label4;
  forms::Image AutoCallTimerBack;
  forms::Label countdowninterval;
  forms::ControlArray<forms::Image> countdownnumber{"countdownnumber"};
  forms::Label Label6, Label7;
  forms::Image GameListBanner;
  const forms::Label& NextGameLBL = NextGameLBL_;
  forms::Image HelpButton, Image15;

  // ---- Board and the side pairs beside its rows ----
  forms::ControlArray<forms::Image> boardnum{"boardnum"};
  forms::Image donotcallBbutton2, donotcallibutton2, donotcallnbutton2, donotcallgbutton2, donotcallobutton2;
  forms::Image YesCallBButton2, YesCalliButton2, YesCallnButton2, YesCallgButton2, YesCalloButton2;

  // ---- Column panel: the first button pair and the lamps of each column ----
  forms::Image donotcallBbutton, donotcallibutton, donotcallnbutton, donotcallgbutton, donotcallobutton;
  forms::Image YesCallBButton, YesCallIButton, YesCallNButton, YesCallGButton, YesCallOButton;
  forms::Image dontcallbOFF, dontcalliOFF, dontcallnOFF, dontcallgOFF, dontcalloOFF;
  forms::Image dontcallbON, dontcallION, dontcallNON, dontcallGON, dontcallOON;

  // ---- Views and the speed ladder ----
  forms::Image RemoveOtherStuffButton, BoardOpt, ShowNumCall, ShowNumunCall;
  forms::Image SpeedUpButton, SpeedDownButton;
  forms::ControlArray<forms::Image> speedsetting{"speedsetting"};
  forms::Image SpeedSelectedSlider;
  forms::ControlArray<forms::Image> AutoCallCountInterval{"AutoCallCountInterval"};
  forms::Label CountdownTimelbl;

  // ---- Pattern card ----
  forms::Image PatternBoardBack;
  forms::ControlArray<forms::Image> patternbanner{"patternbanner"};
  // The cells Red1 .. Red25, the bars NoB .. NoO and blankbingocard come with app::PatternCard.

  // ---- Right column ----
  forms::Image Image17, NormalBoardViewButton, BoardOpt2, ShowBigPattern;
  forms::Image turnmuteon, turnmuteoff, ExitButton;

  // ---- Bottom bar ----
  forms::Image shortcuts, OptionsBar, OptionsButton, ShortcutsButton;
  forms::Image WildNumberButton, CheckCardNumberButton, RestoreAllNumbersButton, CallEvenOnlyButton, CallODDOnlyButton;

  // ---- Language menu ----
  forms::PictureBox LangaugeMenu;
  forms::Image LangaugeMenu1;
  forms::Image ENChoose, ENChooseCHECK, FRChoose, FRChooseCHECK, SPChoose, SPChooseCHECK, CloseMenuButton;

  // ---- State holders, out of sight ----
  const forms::ListBox& List1 = List1_;  // the pool of numbers still to call
  const forms::ListBox& List2 = List2_;  // the numbers called, in call order
  // Each column's state: "OFF" in play, "ON" out of play, "ONCustom" out of play by the pattern editor.
  const forms::TextBox& DonotcallBtxt = DonotcallBtxt_;
  const forms::TextBox& DonotcallItxt = DonotcallItxt_;
  const forms::TextBox& DonotcallNtxt = DonotcallNtxt_;
  const forms::TextBox& DonotcallGtxt = DonotcallGtxt_;
  const forms::TextBox& DonotcallOtxt = DonotcallOtxt_;
  forms::TextBox GameChosenTXT, NumbersUncalledTXT, lastnumtext, AutoCallSpeedChosen;
  // The window view: "normal" or "simple", as SimpleView says.
  const forms::TextBox& NormalORSimpleTXT = NormalORSimpleTXT_;
  forms::TextBox ColorSettingTXT;
  forms::Label AutoTimerInterval, AutoCallStatus, PatternBlinkInterval;
  const forms::ListBox& GameList = GameList_;  // the game list's entries not yet started, the next game first
  forms::ListBox WildList;
  forms::TextBox WildNumTXT, LoadGameNameTXT;
  forms::ListBox PatternList;
  forms::ControlArray<forms::Label> CustomBlock{"CustomBlock"};
  forms::CommandButton Command2, MuteSoundOption;

  // ---- Timers and the resizer ----
  forms::Timer AutoCall, PatternBlinker;
  app::Resizer Resizer1;

  // ---- Lookups over the families above ----
  // The big current-number picture of number k (1 to 75).
  forms::Image& BigNumber(int k) { return *big_[static_cast<size_t>(k - 1)]; }
  // Where the design places the pattern card.
  static const Layout& CardLayout();

  // ---- The game ----
  // The game this caller plays. Every change to it goes through the operations below (and the caller's own
  // buttons), each of which shows the game afterwards: the pool in List1 and the called list in List2 as
  // number names, the count in numcount, each column's state text (as ColumnStateOf says), the wild badge,
  // and the lamps of the board view in force.
  const bingo::Game75& Game() const { return game_; }
  // How a column (B 0 .. O 4) stands in the game: in play, out of play, or out of play by the pattern editor.
  // Its state text reads "OFF", "ON" and "ONCustom".
  using ColumnState = bingo::ColumnState;
  ColumnState ColumnStateOf(int c) const { return game_.StateOf(c); }
  // The state text of column c.
  const forms::TextBox& ColumnStateText(int c) const;
  // A new game: nothing called, every column in play, the pool full in board order (not shuffled yet), the
  // count picture at 0 and the call button working. The wild arming is kept.
  void NewGame();
  // The pool filled afresh, in board order, from every number neither called nor of a column out of play.
  void FreshPool();
  // The columns leave play in the game, their numbers leave the pool and their state texts read "ON". The
  // other holders of a column (buttons, lamps, bar) are left to the caller of this to show.
  void TakeColumnsOutOfPlay(const bingo::ColumnSet& columns);
  // The numbers of the columns leave the pool; the columns stay in play.
  void TakeColumnsOutOfPool(const bingo::ColumnSet& columns);
  // A pattern chosen: the game takes its columns out of play, and brings back those of the last game's board
  // that the pattern calls (as bingo::Game75::ChoosePatternColumns says). A column that comes back shows so on
  // every holder, as its re-allow buttons show it; the other holders of the columns out are left to the
  // caller of this to show.
  bingo::PatternColumns ChoosePatternColumns(const bingo::ColumnSet& patternOut, bool keepLastGameOut);
  // Arms wild-number mode for the next draw, or disarms it.
  void ArmWild(bool armed);

  // ---- Layout ----
  void NormalPlacement();
  void LastNumberPlacement();
  void HideTools();
  void HideCurrentNumbers();
  void HideLastNumbers();
  void ShowWideScreen();

  // ---- Pool and board ----
  // Shuffles the pool by the two-pass shuffle.
  void RandomItUp();
  void NumberBoardShow();
  void SearchForUnCalledNumbers();
  void SearchForCalledNumbers();
  void CheckCallCount();
  void GetMeLASTNumber();

  // ---- Calling a number ----
  void CallANumberButton_Click();
  void CallASpanishNumberNOMUTE();
  void CallANYNumberYESMUTE();
  void MuteSoundOption_Click();
  void AddtoCalledNum();
  // Shows the tile of number k (1 to 75) as the only big number, when Label1 holds that number's name.
  void ShowCurrentNumberBig(int k);
  void PlayVoiceFile(const std::string& name, const std::string& language);
  // Moves every big tile to the parking place in the lower right corner and hides it. Nothing calls it.
  void ResetNumberCalledPosition();

  // ---- Repeat ----
  void Image16_Click();
  void RepeatCallSpanishNumbers();

  // ---- Board view switch ----
  void ShowNumCall_Click();
  void ShowNumUnCall_Click();

  // ---- Language panel and sound ----
  void OpenLanguageMenu();
  void CloseLanguageMenu();
  void PickLanguage_Click();
  void CloseMenuButton_Click();
  void ENChoose_Click();
  void FRChoose_Click();
  void SPChoose_Click();
  void turnmuteon_Click();
  void turnmuteoff_Click();

  // ---- Auto-caller ----
  void AutoCall_Timer();
  void TurnAutoCallerONButton_Click();
  void TurnAutoCallerOFFButton_Click();
  void SpeedUpButton_Click();
  void SpeedDownButton_Click();
  void AdjustAutoCallerSpeedSlider();
  void Resizer1_Resised();

  // ---- Columns and parity ----
  void donotcallBbutton_Click();
  void donotcallibutton_Click();
  void donotcallnbutton_Click();
  void donotcallgbutton_Click();
  void donotcallobutton_Click();
  void donotcallBbutton2_Click();
  void donotcallibutton2_Click();
  void donotcallnbutton2_Click();
  void donotcallgbutton2_Click();
  void donotcallobutton2_Click();
  void YesCallBButton_Click();
  void YesCallIButton_Click();
  void YesCallNButton_Click();
  void YesCallGButton_Click();
  void YesCallOButton_Click();
  void YesCallBButton2_Click();
  void YesCalliButton2_Click();
  void YesCallnButton2_Click();
  void YesCallgButton2_Click();
  void YesCalloButton2_Click();
  void CheckForCalledB();
  void CheckForCalledI();
  void CheckForCalledN();
  void CheckForCalledG();
  void CheckForCalledO();
  void CallEvenOnlyButton_Click();
  void CallODDOnlyButton_Click();
  void RestoreAllNumbersButton_Click();
  // Takes column c (B 0 .. O 4) out of the game on every holder, as its exclude buttons do, taken out by the
  // caller or by the pattern editor; or puts it back into play, its numbers not called back in the pool, as
  // its re-allow buttons do. A column that is none changes nothing.
  void ExcludeColumn(int c, bingo::TakenOutBy by = bingo::TakenOutBy::Caller);
  void AllowColumn(int c);
  // The pattern editor closes: every column it took out of play stays out as the caller's own exclusion, on
  // every holder.
  void SettleEditorColumns();
  // Lights exactly the lamps of the view in force: the pool in the uncalled view, the called list in the
  // called view.
  void RefreshBoard();

  // ---- A column's state on this window ----
  // The controls besides its state text (which shows the game) that hold whether a column (B 0 .. O 4) is
  // called.
  enum ColumnHolders : unsigned {
    kFirstPair = 2,  // donotcallBbutton (in play) and YesCallBButton, below the board
    kSidePair = 4,   // donotcallBbutton2 (in play) and YesCallBButton2, beside the board row
    kLamps = 8,      // dontcallbOFF (in play) and dontcallbON
    kBar = 16,       // NoB over the pattern card, shown while out
    kAllHolders = 30,
  };
  // Shows column c in play or out of play on the chosen holders.
  void ShowColumn(int c, bool inPlay, unsigned holders = kAllHolders);
  // Shows column c out of play, as its exclude buttons do once the game has it out: every holder, its cells of
  // the pattern card dark, the board-options mirror and the editor, the lists and the board.
  void ShowColumnOut(int c);
  // Shows column c back in play, as its re-allow buttons do once the game has it back: every holder, the
  // board-options mirror and the editor, the pool shuffled and the call button working when there is a number
  // to call.
  void ShowColumnBack(int c);
  // Lays a custom pattern over the game and plays it: a grey column leaves play on every holder and from the
  // pool; a column it calls that is out of play, or held out of the pool, comes back, its uncalled names back
  // in the pool; its cells light the pattern card.
  void PlayCustomPattern(const bingo::CustomChoice& choice);

  // ---- Views and the bottom bar ----
  // Whether the window is in the simple view (the board alone) rather than the normal one.
  bool SimpleView() const { return simpleView_; }
  void RemoveOtherStuffButton_Click();
  void SimpleViewHideStuff();
  void NormalBoardViewButton_Click();
  void OptionsButton_Click();
  void ShortcutsButton_Click();
  void CheckCardNumberButton_Click();

  // ---- Small windows ----
  void boardnum_Click(int Index);
  void HelpButton_Click();
  void Image15_Click();
  void shortcuts_Click();

  // ---- The game pattern ----
  // The pattern this caller plays, which its caption names. Whatever needs to know the game being played
  // asks here.
  const bingo::PatternInPlay& Pattern() const { return pattern_; }
  // The pattern in play from now on, named on the caption. The card keeps what it shows until it is drawn
  // again; the banners and the columns are left to the caller of this to show.
  void SetPattern(const bingo::PatternInPlay& pattern);
  // The premade game `id` stands on the caller's banner without being set up there: Reset Game plays it.
  void ShowUnplayedGame(int id) { pattern_.ShowUnplayed(id); }
  // The small pattern card, drawn from the pattern in play: it shows exactly `cells` (and the bars over
  // `barred`), lights `cells` besides those it shows, or darkens them. What the card shows is
  // Pattern().Card(); it is never read back from the card's pictures.
  void ShowCells(const bingo::CellSet& cells);
  void ShowPattern(const bingo::CellSet& cells, const bingo::ColumnSet& barred);
  void LightCells(const bingo::CellSet& cells);
  void DarkenCells(const bingo::CellSet& cells);
  // The card is not read back from its pictures: Pattern().Card() says what it shows.
  bingo::CellSet LitCells() const = delete;
  void Image17_Click();
  void ResetGame_Click();

  // ---- The game list ----
  // The game list this caller plays. Every change to it goes through the operations below, each of which
  // shows it afterwards: the entries not yet started in GameList, the next game in NextGameLBL, and in
  // game-list mode the banner, the label and Start Next Game in the places of the about, help and Reset Game
  // buttons.
  const bingo::GameQueue& Queue() const { return queue_; }
  // Takes the game manager's queue: game-list mode on with the first entry next, or off for an empty queue,
  // which leaves no next game.
  void TakeGameList(std::vector<bingo::GameListEntry> entries);
  // The entry started (or dropped) leaves the queue: the one after it is next, or the list is used up.
  void MoveOnInGameList();
  // Game-list mode ends.
  void EndGameListMode();

  // ---- Game list (src/gamelist/playback.cpp does the work) ----
  void StartNextGameButton_Click();
  void FindNextGame();
  // `custom`: the pattern read for a custom next entry.
  void CheckToSeeIfNextGameIsPremadeorCUSTOM(const std::optional<bingo::CustomChoice>& custom);
  // The first entry of the queue becomes the next game, when there is one.
  void StartGameListGame();
  void CheckNextGameForAddOns();
  void ReloadJustTheNumberBoard();
  void SetupNextGameAsCustom(const bingo::CustomChoice& pattern);
  void TranslateBlocks2(const bingo::CustomChoice& pattern);

  // ---- Wild numbers ----
  void WildNumberButton_Click();
  void CallWildNumber();
  void Command2_Click();
  void SearchForUnCalledNumbersForWILD();
  void CopyWildNumbersToBigWindows();

  // ---- The pattern's animation and the large pattern window ----
  void PatternBlinker_Timer();
  void BlinkThePattern();
  void ShowtheBIGPattern();
  void patternbanner_Click(int Index);
  void ShowBigPattern_Click();

  // ---- Resets and leaving ----
  void ResetTheEntireProgram();
  void Image8_Click();
  void ExitButton_Click();

 protected:
  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int& Shift) override;
  // Closing the caller acts as its Exit: back to the start window.
  void Form_CloseBox() override { ExitButton_Click(); }

 private:
  void Design();
  void BindEvents();
  void AnnounceEnglishOrFrench(int placeTop, int placeLeft);
  void RepeatShown(int k, const std::string& language);
  void ChooseLanguage(const std::string& language);
  void ShowFinishedGameDialog();
  // Draws the card as the pattern in play says.
  void DrawCard();
  // The wild steps of a call that drew the wild number.
  void CallWithWildNumber(const bingo::WildCall& call);
  // Shows the game on the window's controls.
  void ShowGame();
  // Shows the game list on the window's controls.
  void ShowGameList();
  void SetBarFace(bool options);

  void CheckForCalled(int c);
  void KeepParity(bingo::Parity keep);
  std::array<forms::Image*, 75> big_{};

  // The member that holds column c's state text.
  static forms::TextBox bingo1::*StateTextOf(int c);

  // The controls that show the game and the game list, which only this window writes.
  forms::ListBox List1_, List2_, GameList_;
  forms::Label numcount_, NextGameLBL_;
  forms::TextBox DonotcallBtxt_, DonotcallItxt_, DonotcallNtxt_, DonotcallGtxt_, DonotcallOtxt_;
  forms::TextBox NormalORSimpleTXT_;
  bool simpleView_ = false;
  forms::Image WildNumberIcon_;

  bingo::Game75 game_;
  bingo::PatternInPlay pattern_;
  bingo::GameQueue queue_;
  // What the last wild number called.
  bingo::WildCall wildCall_;
};

using bingo::NumberNames;
using bingo::NumberOf;

}  // namespace caller75

extern forms::FormRef<caller75::bingo1> bingo1;
