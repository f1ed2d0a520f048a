// What greying the sheet for Small Diamond or All Around The Free repeats of the chooser's set-up of the
// caller: both patterns leave columns B and O out of play. When the sheet is loaded by the first choice of
// one of them, this runs inside the chooser's handler, before the handler's own set-up writes the same again.

#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "caller75/columns.h"
#include "patterns/choosegame.h"
#include "patternsheet/printpattern.h"

namespace patternsheet {

namespace {

constexpr int kSmallDiamond = 11, kAllAroundTheFree = 18;

// The pattern's columns out of play on the caller's holders that show it (the button that calls a column
// again, the lamps, the bar) and out of the pool, the bars of the others off, and its code on the chooser and
// the caller. The game keeps the columns in play, so that their state texts stay the chooser's to write; the
// buttons that stop calling a column and the side pairs stay as they are too. The called list keeps every
// number called, and the board lights its lamps by the view in force.
void TakeColumnsOutOfPlay(const bingo::PatternRow& row) {
  using Caller = caller75::bingo1;
  Caller& caller = *::bingo1;
  for (const caller75::Column& col : caller75::Columns()) {
    const int c = col.index;
    if (row.doNotCall.Has(c)) {
      (caller.*col.allow).Visible = true;
      caller.ShowColumn(c, /*inPlay=*/false, Caller::kLamps | Caller::kBar);
    } else {
      caller.ShowColumn(c, /*inPlay=*/true, Caller::kBar);
    }
  }
  caller.TakeColumnsOutOfPool(row.doNotCall);
  ::ChooseGame->GameChosen.Text = row.code;
  caller.GameChosenTXT.Text = row.code;
}

}  // namespace

void PrintPattern::SetUpSmallDiamondCaller() { TakeColumnsOutOfPlay(bingo::PatternById(kSmallDiamond)); }

void PrintPattern::SetUpAllAroundTheFreeCaller() {
  const bingo::PatternRow& row = bingo::PatternById(kAllAroundTheFree);
  caller75::bingo1& caller = *::bingo1;
  TakeColumnsOutOfPlay(row);
  // The caller's card: the ring lit and the two columns out of play dark; the other cells stay as they are.
  caller.LightCells(row.mask);
  caller.DarkenCells(row.doNotCall.Cells());
  // The sheet's card: exactly the ring.
  ShowCells(row.mask);
  // In the simple view the column panel stays out of sight, and the game takes the columns out of play, so
  // that their state texts say so when the normal view sets the panel again.
  if (caller.SimpleView()) {
    caller.SimpleViewHideStuff();
    caller.TakeColumnsOutOfPlay(row.doNotCall);
  }
}

}  // namespace patternsheet
