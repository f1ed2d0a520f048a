/*
 * Builds the chosen pattern as a value and answers for its title, code and card. A custom pattern
 * answers from its stored choice, any other from the catalogue row of its id, so the custom test
 * comes before the lookup.
 */
#include "bingo/pattern_in_play.h"

#include "bingo/numbers.h"

namespace bingo {

PatternInPlay PatternInPlay::Premade(int id) {
  PatternInPlay p;
  p.id_ = PatternById(id).id;
  p.kind_ = p.id_ == 0 ? Kind::None : Kind::Premade;
  return p;
}

PatternInPlay PatternInPlay::Custom(const CustomChoice& choice) {
  PatternInPlay p;
  p.kind_ = Kind::Custom;
  p.id_ = kCustomPatternId;
  p.custom_ = choice;
  return p;
}

const PatternRow* PatternInPlay::Row() const { return IsCustom() ? nullptr : &PatternById(id_); }

std::string PatternInPlay::Title() const { return IsCustom() ? kCustomTitle : PatternById(id_).title; }

std::string PatternInPlay::Code() const { return IsCustom() ? custom_.code : PatternById(id_).code; }

void PatternInPlay::ShowUnplayed(int id) { unplayed_ = PatternById(id).id; }

PatternInPlay PatternInPlay::ToPlayAgain() const {
  // Below 0 nothing is on show; 0 counts as a shown id and gives No Pattern.
  if (unplayed_ < 0) return *this;
  PatternInPlay again = Premade(unplayed_);
  // Premade starts with a dark card, so the present one is carried over.
  again.card_ = card_;
  return again;
}

void PatternInPlay::DarkenOnCard(CellSet cells) {
  for (int k = 1; k <= kCells; ++k)
    if (cells.Has(k)) card_ = card_.Without(k);
}

void PatternInPlay::DarkenColumn(int column) {
  if (column < 0 || column >= kColumns) return;
  DarkenOnCard(ColumnSet().With(column).Cells());
}

}  // namespace bingo
