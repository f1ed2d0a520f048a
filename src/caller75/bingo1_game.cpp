// Choosing the game pattern from the caller, and Reset Game, which starts the same game afresh.

#include "caller75/bingo1.h"
#include "patterns/choosegame.h"

namespace caller75 {

void bingo1::Image17_Click() { patterns::OpenChooserFromCaller(); }

void bingo1::SetPattern(const bingo::PatternInPlay& pattern) {
  pattern_ = pattern;
  Caption = bingo::CallerCaption(pattern_.Title());
}

namespace {

// What a custom pattern is made of on the caller: its saved name, its code, and its cells and the columns it
// leaves out as the card and the game show them.
struct KeptCustom {
  std::string name;
  std::string gameCode;
  bingo::CustomPattern pattern;
};

}  // namespace

void bingo1::ResetGame_Click() {
  int shown = -1;
  for (int b = 0; b <= 20 && shown < 0; ++b)
    if (patternbanner(b).Visible) shown = b;
  if (shown < 0) return;

  // A custom pattern has no procedure of its own to run again: keep what it is made of and lay it over the
  // fresh game, so Reset Game keeps the custom pattern as it keeps a premade one.
  KeptCustom custom;
  if (shown == 20) {
    custom.name = LoadGameNameTXT.Text;
    custom.gameCode = GameChosenTXT.Text;
    custom.pattern = {LitCells(), game_.OutOfPlay()};
  }

  // The reload ends a game list being played, as every reload of the caller does.
  ResetTheEntireProgram();

  // From here on the caller is the new window.
  if (shown < 20) {
    ChooseGame->ChoosePattern(shown);
    return;
  }
  caller75::bingo1& w = *::bingo1;
  w.LoadGameNameTXT.Text = custom.name;
  w.GameChosenTXT.Text = custom.gameCode;
  w.patternbanner.ForEach([](forms::Image& b) { b.Visible = false; });
  w.patternbanner(20).Move(9960, 4965);
  w.patternbanner(20).Visible = true;
  for (int c = 0; c < bingo::kColumns; ++c)
    if (custom.pattern.grey.Has(c)) w.ExcludeColumn(c);
  w.ShowCells(custom.pattern.cells);
  w.SetPattern(bingo::PatternInPlay::Custom(custom.pattern));
  w.RandomItUp();
}

}  // namespace caller75
