// Randomize!: one of the ten canned patterns on the grid, each drawn once before any is drawn again.

#include "bingo/numbers.h"
#include "patterns/customgame.h"

namespace patterns {

void CustomGame::FillBag() {
  List1.Clear();
  for (int n = 1; n <= bingo::kCannedPatterns; ++n) List1.AddItem(std::to_string(n));
}

void CustomGame::DrawFromBag() {
  // One number out of the bag, at random (the generator is not reseeded here); an empty bag gives none.
  if (List1.ListCount() == 0) return;
  const int i = forms::RandomPick(List1.ListCount());
  Text1.Text = List1.List(i);
  List1.RemoveItem(i);
}

void CustomGame::PickNumber() {
  DrawFromBag();
  // The last number drawn refills the bag.
  if (List1.ListCount() == 0) FillBag();
}

void CustomGame::Image7_Click() {
  PickNumber();
  ResetBingoRedand();
  // The drawn pattern replaces the selection on every cell of a column in play; a column out of play
  // keeps its grey cells, so the grid shows what a save writes.
  const int number = bingo::ExactNumber(Text1.Text, 1, bingo::kCannedPatterns);
  if (number < 0) return;
  const bingo::CellSet canned = bingo::CannedRandomPattern(number);
  for (int k = 1; k <= bingo::kCells; ++k) {
    if (GreyFace(k).Visible) continue;
    RedFace(k).Visible = canned.Has(k);
    BlueFace(k).Visible = !canned.Has(k);
  }
}

}  // namespace patterns
