#pragma once
// A shown caller with the pattern chooser opened from it, and what the host would see of the pattern sheet:
// which card each slot shows and which of its cells are grey.

#include <set>
#include <string>
#include <vector>

#include "bingo/cells.h"
#include "caller75/bingo1.h"
#include "patterns/chooser_fixture.h"
#include "patternsheet/printpattern.h"

namespace orvik_test {

class SheetTest : public ChooserTest {
 protected:
  patternsheet::PrintPattern& S() { return *PrintPattern; }

  // The sheet on screen, so that its own buttons can be clicked as a host would (nothing in the program shows
  // it), laid out for `cards` cards by its button.
  patternsheet::PrintPattern& ShownSheet(int cards = 0) {
    patternsheet::PrintPattern& s = S();
    s.Show();
    if (cards > 0) Build(cards);
    return s;
  }
  // Builds the shown sheet afresh for `cards` cards: by the button of that count, or by the build button
  // when the sheet has that count already (its button is then hidden).
  void Build(int cards) {
    patternsheet::PrintPattern& s = S();
    Click(s.LayoutButton(cards).Visible ? s.LayoutButton(cards) : s.GenerateBingoCards);
  }

  // The prepared pictures a slot shows.
  std::vector<int> ShownPictures(int slot) {
    return ShownOf(0, patternsheet::PrintPattern::kCardsPerSlot - 1,
                   [&](int i) { return S().SlotPicture(slot, i).Visible.get(); });
  }

  // The sheet picked last, by the number at the end of Label6.
  int Pick() {
    const std::string caption = S().Label6.Caption;
    return std::stoi(caption.substr(std::string("CardRow1Card").size()));
  }

  // Every overlay of every slot hidden.
  bool NoGrey() {
    for (int slot = 1; slot <= 6; ++slot)
      if (!S().GreyCells(slot).Empty()) return false;
    return true;
  }
};

// A set of cells by a rule on the column c (0 B .. 4 O) and the row r (0 top .. 4 bottom).
template <class Rule>
bingo::CellSet CellsWhere(Rule rule) {
  bingo::CellSet s;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r)
      if (rule(c, r)) s = s.With(5 * c + r + 1);
  return s;
}

}  // namespace orvik_test
