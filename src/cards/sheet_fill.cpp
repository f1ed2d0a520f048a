// The numbers of the six cards. Five hidden lists hold the fifteen numbers of their column; they are
// refilled, shuffled, and each card's columns are copied from fixed positions of the freshly shuffled lists.
// Only the number cells' captions are written: headers, centres and colours stay as they are.

#include "bingo/numbers.h"
#include "bingo/shuffle.h"
#include "cards/printpatternv5.h"

namespace cards {

namespace {

// Which list positions fill a card's columns. The B, I, G and O cells of a card take their positions in
// ascending index order from `firstCell`; the four N cells likewise from `firstNCell`.
struct CardFill {
  int firstCell;
  int positions[5];
  int firstNCell;
  int nPositions[4];
};
constexpr CardFill kCardFills[PrintPatternV5::kCards] = {
    {1, {0, 1, 2, 3, 4}, 1, {0, 1, 2, 3}},        {6, {5, 6, 7, 8, 9}, 5, {4, 5, 6, 7}},
    {13, {12, 13, 14, 4, 5}, 11, {10, 11, 12, 13}}, {18, {0, 1, 2, 3, 4}, 15, {0, 1, 2, 3}},
    {25, {0, 1, 2, 3, 4}, 21, {0, 1, 2, 3}},      {30, {0, 1, 2, 3, 4}, 25, {0, 1, 2, 3}},
};

// The order the cards are filled in.
constexpr int kFillOrder[PrintPatternV5::kCards] = {3, 2, 1, 4, 5, 6};

}  // namespace

void PrintPatternV5::SetupList(int column) {
  forms::ListBox& list = NumberList(column);
  list.Clear();
  for (int n = bingo::FirstNumberOf(column); n <= bingo::LastNumberOf(column); ++n) list.AddItem(std::to_string(n));
}

void PrintPatternV5::RandomItUp(int column) { bingo::TwoPassShuffle(NumberList(column)); }

void PrintPatternV5::RandomizeAllNumberLists() {
  for (int c = 0; c < 5; ++c) RandomItUp(c);
}

void PrintPatternV5::FillColumn(int card, int column) {
  const CardFill& fill = kCardFills[card - 1];
  const forms::ListBox& list = NumberList(column);
  if (list.ListCount() == 0) return;
  forms::ControlArray<forms::Label>& cells = *columns_[static_cast<size_t>(column)];
  if (column == 2) {
    for (int i = 0; i < 4; ++i) cells(fill.firstNCell + i).Caption = list.List(fill.nPositions[i]);
  } else {
    for (int i = 0; i < 5; ++i) cells(fill.firstCell + i).Caption = list.List(fill.positions[i]);
  }
}

void PrintPatternV5::GENCard(int card) {
  for (int c = 0; c < 5; ++c) FillColumn(card, c);
  RandomizeAllNumberLists();
  RandomizeAllNumberLists();
}

void PrintPatternV5::SheetFill() {
  for (int c = 0; c < 5; ++c) SetupList(c);
  RandomizeAllNumberLists();
  for (int card : kFillOrder) GENCard(card);
}

}  // namespace cards
