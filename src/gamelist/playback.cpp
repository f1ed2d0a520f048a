// Playing a game list on the 75-ball caller: Start Next Game, the premade and custom roads, the board-only
// reload before a custom game, the custom pattern from its file, and the end of the list.

#include "gamelist/playback.h"

#include "bingo/custom_patterns.h"
#include "bingo/game_list.h"
#include "bingo/quoted.h"
#include "caller75/columns.h"
#include "patterns/choosegame.h"

namespace gamelist {

using bingo::GameListEntry;
using caller75::bingo1;

namespace {

// The entry a press sets up: the next game, or none once the list is used up.
const GameListEntry* NextEntry(const bingo1& w) { return w.Queue().Next(); }

// Reads a queued custom pattern: its name and its lines go into the caller's working controls, and the
// pattern its words make is returned. A pattern whose file is missing or cannot be read is reported, nothing
// of the caller changes, and none is returned.
std::optional<bingo::CustomChoice> ReadQueuedPattern(bingo1& w, const GameListEntry& entry) {
  const bingo::PatternFileRead read = bingo::ReadCustomPattern(entry.name);
  if (!read.words) {
    forms::MsgBox("The game " + bingo::Quoted(entry.name) + " of the game list cannot be played, so it has been taken "
                  "off the list.\n\n" + read.problem,
                  forms::kOkOnly | forms::kWarningSign, "Game List");
    return std::nullopt;
  }
  w.LoadGameNameTXT.Text = entry.name;
  w.PatternList.Clear();
  for (const std::string& line : read.words->words) w.PatternList.AddItem(line);
  return bingo::CustomChoice{bingo::CustomPattern::OfWords(*read.words), entry.name, "None"};
}

// Once the queue is used up and the caller plays no pattern, the mode ends.
void EndIfUsedUp(bingo1& w) {
  if (w.Queue().UsedUp() && w.Pattern().IsNone()) w.EndGameListMode();
}

}  // namespace

// ---- One press of Start Next Game -----------------------------------------------------------------------

void StartNextGame(bingo1& w) {
  const GameListEntry* entry = NextEntry(w);
  // A custom pattern is read before anything changes: one that cannot be played is taken off the list and
  // the game before goes on as it was.
  std::optional<bingo::CustomChoice> custom;
  if (entry != nullptr && entry->IsCustom()) custom = ReadQueuedPattern(w, *entry);
  if (entry != nullptr && entry->IsCustom() && !custom) {
    w.MoveOnInGameList();
  } else {
    w.FindNextGame();
    w.CheckToSeeIfNextGameIsPremadeorCUSTOM(custom);
  }
  EndIfUsedUp(w);
}

void SetUpPremadeEntry(bingo1& w) {
  // The chooser's procedure asks the caller's list for "(NR)" itself, so the entry is still the next game here.
  const GameListEntry* entry = NextEntry(w);
  if (entry != nullptr && entry->premade != nullptr) ::ChooseGame->ChoosePattern(entry->premade->id);
  w.CheckNextGameForAddOns();
}

void SetUpCustomEntryAndMoveOn(bingo1& w, const std::optional<bingo::CustomChoice>& custom) {
  const GameListEntry* entry = NextEntry(w);
  if (entry != nullptr && entry->IsCustom() && custom) {
    w.PatternBlinker.Enabled = false;
    w.PatternBlinkInterval.Caption = "0";
    if (!entry->keepBoard) {
      ::ChooseGame->NoPattern_Click();
      w.ReloadJustTheNumberBoard();
    }
    // The game code stays the one the board was left with: the last game's on a kept board, none otherwise.
    bingo::CustomChoice choice = *custom;
    choice.code = w.Pattern().Code();
    w.SetupNextGameAsCustom(choice);
  } else if (entry == nullptr || entry->premade == nullptr) {
    // The list is used up, or the entry is a saved pattern named "None", which reads as the end of a list. The
    // caller goes back to no pattern with a fresh board.
    ::ChooseGame->NoPattern_Click();
    w.ReloadJustTheNumberBoard();
  }
  w.MoveOnInGameList();
}

void ApplyWildMark(bingo1& w) {
  const GameListEntry* entry = NextEntry(w);
  w.ArmWild(entry != nullptr && entry->wild);
}

// ---- The board-only reload ------------------------------------------------------------------------------

void ReloadJustTheNumberBoard(bingo1& w) {
  // A new game: nothing called, every column in play, the whole pool; the count picture at 0 and a call
  // button that the last game's end disabled calls it.
  w.NewGame();
  // Every column shown in play below the board (in the normal view, which shows those buttons), no pattern
  // code.
  const bool normalView = !w.SimpleView();
  for (const caller75::Column& c : caller75::Columns()) {
    (w.*c.allow).Visible = false;
    if (normalView) (w.*c.exclude).Visible = true;
  }
  w.GameChosenTXT.Text = "None";
  // A blank pattern card without bars.
  w.blankbingocard.Visible = true;
  w.ShowPattern(bingo::CellSet(), bingo::ColumnSet());
  // No previous number; and no current number, so that Repeat does not bring back the last game's.
  w.LastNumberPlacement();
  w.Label6.Caption = "";
  w.Label1.Caption = "";
  w.HideLastNumbers();
  // The whole pool shuffled.
  w.RandomItUp();
  // The auto-caller stops.
  w.AutoCall.Enabled = false;
  w.Label5.Caption = "Autocaller is OFF";
  w.TurnAutoCallerONButton.Visible = true;
  w.TurnAutoCallerOFFButton.Visible = false;
  w.NumberBoardShow();
  w.ShowWideScreen();
  w.CheckCallCount();
  // The countdown display.
  w.AutoCallTimerBack.Visible = false;
  w.countdowninterval.Visible = false;
  w.countdownnumber.ForEach([](forms::Image& p) { p.Visible = false; });
  w.HideTools();
  w.NormalPlacement();
  w.CloseLanguageMenu();
}

// ---- The custom pattern of a queued game ----------------------------------------------------------------

void SetupNextGameAsCustom(bingo1& w, const bingo::CustomChoice& pattern) {
  w.TranslateBlocks2(pattern);
  w.patternbanner.ForEach([](forms::Image& b) { b.Visible = false; });
  w.patternbanner(bingo::kCustomPatternId).Visible = true;
}

void TranslateBlocks2(bingo1& w, const bingo::CustomChoice& pattern) { w.PlayCustomPattern(pattern); }

}  // namespace gamelist
