// The caller's one game: the operations that change it, which the caller's own buttons and the other windows
// call, and the one routine that shows it on the window's controls after each of them.

#include "bingo/random_source.h"
#include "caller75/columns.h"

namespace caller75 {

namespace {

// Brings a list's items in line with the names of the numbers, writing only the items that differ.
void ShowNames(forms::ListBox& list, const std::vector<int>& numbers) {
  const size_t shown = list.Items().size();
  const size_t common = std::min(shown, numbers.size());
  for (size_t i = 0; i < common; ++i) {
    const std::string& name = bingo::NumberName(numbers[i]);
    if (list.Items()[i] != name) list.SetList(static_cast<int>(i), name);
  }
  for (size_t i = shown; i > numbers.size(); --i) list.RemoveItem(static_cast<int>(i - 1));
  for (size_t i = common; i < numbers.size(); ++i) list.AddItem(bingo::NumberName(numbers[i]));
}

}  // namespace

void bingo1::ShowGame() {
  ShowNames(List1, game_.Pool());
  ShowNames(List2, game_.Called());
  numcount.Caption = std::to_string(game_.Count());
  for (const Column& c : Columns())
    (this->*c.state).Text = game_.InPlay(c.index) ? std::string("OFF") : outText_[static_cast<size_t>(c.index)];
  WildNumberIcon.Visible = game_.WildArmed();
  RefreshBoard();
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
  for (int c = 0; c < bingo::kColumns; ++c) {
    if (!columns.Has(c)) continue;
    game_.ExcludeColumn(c);
    outText_[static_cast<size_t>(c)] = "ON";
  }
  ShowGame();
}

void bingo1::TakeColumnsOutOfPool(const bingo::ColumnSet& columns) {
  game_.TakeOutOfPool(columns);
  ShowGame();
}

void bingo1::ArmWild(bool armed) {
  game_.ArmWild(armed);
  ShowGame();
}

}  // namespace caller75
