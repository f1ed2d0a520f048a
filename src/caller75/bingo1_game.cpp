// Choosing the game pattern from the caller, the small card the pattern in play is drawn on, and Reset Game,
// which starts the same game afresh.

#include "caller75/bingo1.h"
#include "patterns/choosegame.h"

namespace caller75 {

void bingo1::Image17_Click() { patterns::OpenChooserFromCaller(); }

void bingo1::SetPattern(const bingo::PatternInPlay& pattern) {
  const bingo::CellSet card = pattern_.Card();
  pattern_ = pattern;
  pattern_.ShowOnCard(card);
  Caption = bingo::CallerCaption(pattern_.Title());
}

// ---- The card ----------------------------------------------------------------------------------------------

void bingo1::DrawCard() { app::PatternCard::ShowCells(pattern_.Card()); }

void bingo1::ShowCells(const bingo::CellSet& cells) {
  pattern_.ShowOnCard(cells);
  DrawCard();
}

void bingo1::ShowPattern(const bingo::CellSet& cells, const bingo::ColumnSet& barred) {
  pattern_.ShowOnCard(cells);
  app::PatternCard::ShowPattern(pattern_.Card(), barred);
}

void bingo1::LightCells(const bingo::CellSet& cells) {
  pattern_.LightOnCard(cells);
  DrawCard();
}

void bingo1::DarkenCells(const bingo::CellSet& cells) {
  pattern_.DarkenOnCard(cells);
  DrawCard();
}

// ---- Reset Game --------------------------------------------------------------------------------------------

void bingo1::ResetGame_Click() {
  // The pattern as it was chosen (or the premade game on show in its place), whatever the card and the columns
  // show of it now.
  const bingo::PatternInPlay chosen = pattern_.ToPlayAgain();

  // The reload ends a game list being played, as every reload of the caller does.
  ResetTheEntireProgram();

  // From here on the caller is the new window.
  const bingo::CustomChoice* custom = chosen.Chosen();
  if (custom == nullptr) {
    ChooseGame->ChoosePattern(chosen.Id());
    return;
  }
  // A custom pattern is played again as a saved one chosen from the list is: its name and code, its banner
  // alone, its grey columns out of play and the others in, its cells on the card, the pool shuffled.
  caller75::bingo1& w = *::bingo1;
  w.LoadGameNameTXT.Text = custom->name;
  w.GameChosenTXT.Text = custom->code;
  w.patternbanner.ForEach([](forms::Image& b) { b.Visible = false; });
  w.patternbanner(bingo::kCustomPatternId).Move(9960, 4965);
  w.patternbanner(bingo::kCustomPatternId).Visible = true;
  w.PlayCustomPattern(*custom);
  w.RandomItUp();
}

}  // namespace caller75
