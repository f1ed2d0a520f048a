// Choosing the game pattern from the caller, and Reset Game, which starts the same game afresh.

#include "caller75/bingo1.h"
#include "patterns/choosegame.h"

namespace caller75 {

void bingo1::Image17_Click() { patterns::OpenChooserFromCaller(); }

namespace {

// What a custom pattern is made of on the caller: its caption, its saved name, its cells and the columns it
// leaves out.
struct CustomPattern {
  std::string caption;
  std::string name;
  std::string gameCode;
  bingo::CellSet cells;
  bingo::ColumnSet excluded;
};

}  // namespace

void bingo1::ResetGame_Click() {
  int shown = -1;
  for (int b = 0; b <= 20 && shown < 0; ++b)
    if (patternbanner(b).Visible) shown = b;
  if (shown < 0) return;

  // A custom pattern has no procedure of its own to run again: keep what it is made of and lay it over the
  // fresh game, so Reset Game keeps the custom pattern as it keeps a premade one.
  CustomPattern custom;
  if (shown == 20) {
    custom.caption = Caption;
    custom.name = LoadGameNameTXT.Text;
    custom.gameCode = GameChosenTXT.Text;
    custom.cells = LitCells();
    custom.excluded = game_.OutOfPlay();
  }

  // The reload ends a game list being played, as every reload of the caller does.
  ResetTheEntireProgram();

  // From here on the caller is the new window.
  if (shown < 20) {
    ChooseGame->ChoosePattern(shown);
    return;
  }
  caller75::bingo1& w = *::bingo1;
  w.Caption = custom.caption;
  w.LoadGameNameTXT.Text = custom.name;
  w.GameChosenTXT.Text = custom.gameCode;
  w.patternbanner.ForEach([](forms::Image& b) { b.Visible = false; });
  w.patternbanner(20).Move(9960, 4965);
  w.patternbanner(20).Visible = true;
  for (int c = 0; c < bingo::kColumns; ++c)
    if (custom.excluded.Has(c)) w.ExcludeColumn(c);
  w.ShowCells(custom.cells);
  w.RandomItUp();
}

}  // namespace caller75
