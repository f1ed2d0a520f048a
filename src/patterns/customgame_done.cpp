// Done, which makes the pattern on the grid the caller's game, and Reset Pattern, which empties the grid and
// takes the caller back to no pattern.

#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"

namespace patterns {

void CustomGame::closebutton_Click() {
  caller75::bingo1& caller = *::bingo1;
  ChooseGame& chooser = *::ChooseGame;
  const bingo::CellSet cells = SelectedCells();

  // The animation stops, so that it cannot draw over the custom cells.
  caller.PatternBlinker.Enabled = false;
  caller.PatternBlinkInterval.Caption = "0";

  // The custom banner alone, on both windows.
  for (int i = 0; i <= 20; ++i) {
    chooser.patternbanner(i).Visible = false;
    chooser.patternbanner(i).Move(ChooseGame::kBannerLeft, ChooseGame::kBannerTop);
    caller.patternbanner(i).Visible = false;
  }
  chooser.patternbanner(bingo::kCustomPatternId).Visible = true;
  caller.patternbanner(bingo::kCustomPatternId).Visible = true;

  // The columns stay as they are: the editor's column buttons acted on the caller when they were pressed, and
  // whatever changed them since (a pattern chosen, all numbers restored) holds. The chooser's card shows them.
  const bingo::ColumnSet out = caller.Game().OutOfPlay();

  // The caller plays the custom pattern, as one chosen from the list, and names it on its caption; a custom
  // pattern has no game code of its own.
  caller.SetPattern(bingo::PatternInPlay::Custom(bingo::CustomPattern{cells, out}));
  caller.LoadGameNameTXT.Text = "";  // a pattern made here has no saved name
  caller.GameChosenTXT.Text = "None";
  chooser.GameChosen.Text = "None";

  // Both cards show exactly the cells selected on the grid.
  caller.ShowCells(cells);
  chooser.ShowPattern(cells, out);

  chooser.GameTypeLBL.Caption = bingo::kCustomCodeLabel;

  SettleAndClose();
}

void CustomGame::Image8_Click() {
  caller75::bingo1& caller = *::bingo1;

  // An empty grid.
  for (int k = 1; k <= bingo::kCells; ++k) {
    GreyFace(k).Visible = false;
    RedFace(k).Visible = false;
    BlueFace(k).Visible = true;
  }

  // The No Pattern banner alone, at the place of the caller's banners.
  caller.patternbanner.ForEach([](forms::Image& b) { b.Visible = false; });
  caller.patternbanner(0).Move(9960, 4965);
  caller.patternbanner(0).Visible = true;
  // The caller is at no pattern: its caption and code say so, and no animation runs over its card.
  caller.SetPattern(bingo::PatternInPlay());
  caller.GameChosenTXT.Text = "None";
  caller.PatternBlinker.Enabled = false;
  caller.PatternBlinkInterval.Caption = "0";
  // So does the chooser open beside the editor: its banner, its game and its code name no pattern too.
  if (ChooseGame* chooser = ::ChooseGame.IfLoadedAs()) {
    const bingo::PatternRow& none = bingo::PatternById(0);
    for (int i = 0; i <= 20; ++i) chooser->patternbanner(i).Visible = false;
    chooser->patternbanner(none.id).Move(ChooseGame::kBannerLeft, ChooseGame::kBannerTop);
    chooser->patternbanner(none.id).Visible = true;
    chooser->GameTypeLBL.Caption = none.codeLabel;
    chooser->GameChosen.Text = none.code;
  }

  // Every column in play on every holder of both windows; the pool holds every number not called yet,
  // reshuffled after a reseed; the lamps show the view in force. The game goes on: a number called stays
  // called.
  caller.FreshPool();
  for (int c = 0; c < bingo::kColumns; ++c) caller.AllowColumn(c);

  // A dark card.
  caller.ShowCells(bingo::CellSet());
}

}  // namespace patterns
