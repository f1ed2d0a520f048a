// The caller's one game and the game list it plays: the operations that change them, which the caller's own
// buttons and the other windows call, and the routines that show them on the window's controls after each of
// them. What the holders of the game and of the game list read is written here and nowhere else.

#include <algorithm>

#include "bingo/random_source.h"
#include "caller75/columns.h"

namespace caller75 {

namespace {

const std::string& NameOf(int k) { return bingo::NumberName(k); }
const std::string& TextOf(const bingo::GameListEntry& entry) { return entry.text; }

const char* StateWords(bingo1::ColumnState state) {
  switch (state) {
    case bingo1::ColumnState::Out: return "ON";
    case bingo1::ColumnState::OutForEditor: return "ONCustom";
    case bingo1::ColumnState::InPlay: break;
  }
  return "OFF";
}

}  // namespace

void bingo1::ShowGame() {
  forms::ShowItems(List1_, game_.Pool(), NameOf);
  forms::ShowItems(List2_, game_.Called(), NameOf);
  numcount_.Caption = std::to_string(game_.Count());
  for (int c = 0; c < bingo::kColumns; ++c) (this->*StateTextOf(c)).Text = StateWords(ColumnStateOf(c));
  WildNumberIcon_.Visible = game_.WildArmed();
  RefreshBoard();
}

void bingo1::ShowGameList() {
  forms::ShowItems(GameList_, queue_.Entries(), TextOf);
  NextGameLBL_.Caption = queue_.NextText();
  const bool on = queue_.On();
  GameListBanner.Visible = on;
  NextGameLBL_.Visible = on;
  StartNextGameButton.Visible = on;
  Image15.Visible = !on;
  HelpButton.Visible = !on;
  // Reset Game lies under Start Next Game: hidden while the list runs, so that a click near their common
  // edge cannot reach the one the host did not see.
  ResetGame.Visible = !on;
}

// ---- What the game's holders say ------------------------------------------------------------------------

const forms::TextBox& bingo1::ColumnStateText(int c) const { return this->*StateTextOf(c); }

forms::TextBox bingo1::*bingo1::StateTextOf(int c) {
  static constexpr forms::TextBox bingo1::*kTexts[] = {&bingo1::DonotcallBtxt_, &bingo1::DonotcallItxt_,
                                                       &bingo1::DonotcallNtxt_, &bingo1::DonotcallGtxt_,
                                                       &bingo1::DonotcallOtxt_};
  return kTexts[std::clamp(c, 0, bingo::kColumns - 1)];
}

// ---- The operations ---------------------------------------------------------------------------------------

void bingo1::RandomItUp() {
  game_.Shuffle(bingo::TheProgramRandom());
  ShowGame();
}

void bingo1::NewGame() {
  game_.NewGame();
  ShowGame();
  CheckCallCount();
  // A call button that the last game's end disabled calls the new game.
  CallANumberButton.Enabled = true;
}

void bingo1::FreshPool() {
  game_.FreshPool();
  ShowGame();
}

void bingo1::TakeColumnsOutOfPlay(const bingo::ColumnSet& columns) {
  for (int c = 0; c < bingo::kColumns; ++c)
    if (columns.Has(c)) game_.ExcludeColumn(c);
  ShowGame();
}

void bingo1::TakeColumnsOutOfPool(const bingo::ColumnSet& columns) {
  game_.TakeOutOfPool(columns);
  ShowGame();
}

bingo::PatternColumns bingo1::ChoosePatternColumns(const bingo::ColumnSet& patternOut, bool keepLastGameOut) {
  const bingo::PatternColumns columns = game_.ChoosePatternColumns(patternOut, keepLastGameOut);
  ShowGame();
  for (int c = 0; c < bingo::kColumns; ++c)
    if (columns.back.Has(c)) ShowColumnBack(c);
  return columns;
}

void bingo1::ArmWild(bool armed) {
  game_.ArmWild(armed);
  ShowGame();
}

// ---- The game list ----------------------------------------------------------------------------------------

void bingo1::TakeGameList(std::vector<bingo::GameListEntry> entries) {
  queue_.HandOver(std::move(entries));
  ShowGameList();
}

void bingo1::StartGameListGame() {
  queue_.ShowFirst();
  ShowGameList();
}

void bingo1::MoveOnInGameList() {
  queue_.MoveOn();
  ShowGameList();
}

void bingo1::EndGameListMode() {
  queue_.End();
  ShowGameList();
}

}  // namespace caller75
