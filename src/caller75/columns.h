#pragma once
// The five columns of the 75-ball caller and every control that holds a column's state on the caller
// window: the state text ("OFF" in play, "ON" or "ONCustom" out of play), which shows the game and only the
// caller writes, and the first button pair below the board, the side pair beside the board row, the two
// indicator lamps and the bar over the small pattern card, which bingo1::ShowColumn writes.

#include <array>

#include "caller75/bingo1.h"

namespace caller75 {

struct Column {
  char letter;
  int index;  // B 0, I 1, N 2, G 3, O 4
  forms::Image bingo1::*exclude;       // first pair: shown while the column is in play
  forms::Image bingo1::*allow;         // first pair: shown while it is excluded
  forms::Image bingo1::*sideExclude;   // side pair
  forms::Image bingo1::*sideAllow;
  forms::Image bingo1::*calledLamp;    // red, shown while in play
  forms::Image bingo1::*excludedLamp;  // green, shown while excluded
  forms::Image bingo1::*bar;

  // The state text as the caller shows it.
  const std::string& StateOf(const bingo1& w) const { return w.ColumnStateText(index).Text; }
  int FirstNumber() const { return bingo::FirstNumberOf(index); }
  int LastNumber() const { return bingo::LastNumberOf(index); }
};

const std::array<Column, 5>& Columns();

}  // namespace caller75
