// The caller's one game: the operations that change it and the one routine that shows it on the window's
// controls after each of them.

#include "bingo/random_source.h"
#include "caller90/bingo90.h"
#include "caller90/value_text.h"

namespace caller90 {

void Bingo90::ShowGame() {
  forms::ShowItems(poolList_, game_.Pool(), DecimalText);
  forms::ShowItems(calledList_, game_.Called(), DecimalText);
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
