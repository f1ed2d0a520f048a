/*
 * Builds a five by five card out of pictures whose Visible flags are the card's only record of the
 * pattern: the Show methods write the flags, and LitCells and BarredColumns read them back. Two
 * pointer tables filled by the constructor let loops reach the separately named pictures by
 * number.
 */
#include "app/caller_parts/pattern_card.h"

#include "bingo/numbers.h"

namespace app {

// The order here is the numbering: Red7 must sit at index 6, where RedCell(7) looks. The pointers
// aim at this object's own members, so a copied table would still drive the original's pictures.
PatternCard::PatternCard()
    : cells_{&Red1,  &Red2,  &Red3,  &Red4,  &Red5,  &Red6,  &Red7,  &Red8,  &Red9,  &Red10, &Red11, &Red12, &Red13,
             &Red14, &Red15, &Red16, &Red17, &Red18, &Red19, &Red20, &Red21, &Red22, &Red23, &Red24, &Red25},
      bars_{&NoB, &NoI, &NoN, &NoG, &NoO} {}

void PatternCard::PlaceCard(forms::Container& into, const Layout& layout) {
  auto place = [&](forms::Image& c, const std::string& name, float l, float t, float w, float h) {
    into.Add(c, name, l, t, w, h).Pic(layout.picturePrefix + name).Stretch = true;
  };
  auto cell = [&](int k) {
    // Columns count from 0 but rows from 1, hence the - 1: at the default pitch, column 2, row 3
    // lies 720 twips right of and below cell 1.
    place(RedCell(k), "Red" + std::to_string(k), layout.cellsLeft + layout.pitch * bingo::ColumnOfCell(k),
          layout.cellsTop + layout.pitch * (bingo::RowOfCell(k) - 1), layout.cellSize, layout.cellSize);
  };
  auto barsAll = [&] {
    for (int c = 0; c < 5; ++c)
      place(ColumnBar(c), std::string("No") + bingo::ColumnLetter(c),
            layout.cellsLeft + layout.pitch * c, layout.cellsTop, layout.cellSize, layout.barHeight);
  };
  auto cellsWhere = [&](auto keep) {
    for (int k = 1; k <= bingo::kCells; ++k)
      if (keep(k)) cell(k);
  };
  auto any = [](int) { return true; };
  auto middle = [](int k) { return bingo::ColumnOfCell(k) == 2; };
  auto notMiddle = [](int k) { return bingo::ColumnOfCell(k) != 2; };
  // What is added first lies in front, so the cases differ only in the order of adding; the blank
  // card goes last to stay behind.
  switch (layout.stacking) {
    case Stacking::BarsInFront:
      barsAll();
      cellsWhere(any);
      break;
    case Stacking::CellsInFront:
      cellsWhere(any);
      barsAll();
      break;
    case Stacking::MiddleColumnInFront:
      cellsWhere(middle);
      barsAll();
      cellsWhere(notMiddle);
      break;
  }
  place(blankbingocard, "blankbingocard", layout.blankLeft, layout.blankTop, layout.blankWidth, layout.blankHeight);
}

void PatternCard::MoveCardTo(const Layout& layout) {
  for (int k = 1; k <= bingo::kCells; ++k)
    RedCell(k).Move(layout.cellsLeft + layout.pitch * bingo::ColumnOfCell(k),
                    layout.cellsTop + layout.pitch * (bingo::RowOfCell(k) - 1));
  for (int c = 0; c < 5; ++c) ColumnBar(c).Move(layout.cellsLeft + layout.pitch * c, layout.cellsTop);
  blankbingocard.Move(layout.blankLeft, layout.blankTop);
}

void PatternCard::ShowPattern(const bingo::CellSet& cells, const bingo::ColumnSet& barred) {
  ShowCells(cells);
  for (int c = 0; c < 5; ++c) ColumnBar(c).Visible = barred.Has(c);
}

void PatternCard::ShowCells(const bingo::CellSet& cells) {
  for (int k = 1; k <= bingo::kCells; ++k) RedCell(k).Visible = cells.Has(k);
}

bingo::CellSet PatternCard::LitCells() const {
  bingo::CellSet s;
  // Set returns the changed set, so the result has to be assigned back.
  for (int k = 1; k <= bingo::kCells; ++k) s = s.Set(k, cells_[static_cast<size_t>(k - 1)]->Visible);
  return s;
}

bingo::ColumnSet PatternCard::BarredColumns() const {
  bingo::ColumnSet s;
  for (int c = 0; c < 5; ++c) s = s.Set(c, bars_[static_cast<size_t>(c)]->Visible);
  return s;
}

}  // namespace app
