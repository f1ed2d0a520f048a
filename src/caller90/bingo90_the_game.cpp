// The caller's one game: the operations that change it and the one routine that shows it on the window's
// controls after each of them.

#include <algorithm>

#include "bingo/random_source.h"
#include "caller90/bingo90.h"
#include "caller90/value_text.h"

namespace caller90 {

namespace {

// Brings a list that shows the numbers `shown` (as their decimal texts) in line with `numbers`, writing only
// the items whose number differs; `shown` follows.
void ShowNumbers(forms::ListBox& list, std::vector<int>& shown, const std::vector<int>& numbers) {
  const size_t kept = std::min(shown.size(), numbers.size());
  for (size_t i = 0; i < kept; ++i) {
    if (shown[i] != numbers[i]) list.SetList(static_cast<int>(i), DecimalText(numbers[i]));
  }
  while (static_cast<size_t>(list.ListCount()) > numbers.size()) list.RemoveItem(list.ListCount() - 1);
  for (size_t i = kept; i < numbers.size(); ++i) list.AddItem(DecimalText(numbers[i]));
  shown.assign(numbers.begin(), numbers.end());
}

}  // namespace

void Bingo90::ShowGame() {
  ShowNumbers(poolList_, shownPool_, game_.Pool());
  ShowNumbers(calledList_, shownCalled_, game_.Called());
  countLabel_.Caption = DecimalText(game_.Count());
}

void Bingo90::NewGame() {
  game_.NewGame();
  ShowGame();
}

void Bingo90::RandomItUp() {
  game_.Shuffle(bingo::TheProgramRandom());
  ShowGame();
}

std::optional<int> Bingo90::DrawNumber() {
  const std::optional<int> drawn = game_.Draw(bingo::TheProgramRandom());
  if (drawn) ShowGame();
  return drawn;
}

}  // namespace caller90
