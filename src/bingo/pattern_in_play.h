#pragma once
// The pattern the 75-ball caller plays: no pattern, a premade pattern of the catalogue by its PatternId, or a
// custom pattern with its cells and the columns it greys. The caller owns one and names it on its caption;
// every window that needs to know the game being played asks the caller for it.

#include <string>

#include "bingo/catalogue.h"
#include "bingo/cells.h"
#include "bingo/custom_patterns.h"

namespace bingo {

// A custom pattern as the caller plays it: the cells a card needs, and the grey columns, left out of play.
struct CustomPattern {
  CellSet cells;
  ColumnSet grey;

  // The pattern a saved file's words make: its "red" cells, and its columns whose five words are all "grey".
  static CustomPattern OfWords(const PatternFileWords& words) { return {words.RedCells(), words.NotCalledColumns()}; }
  bool operator==(const CustomPattern&) const = default;
};

class PatternInPlay {
 public:
  enum class Kind { None, Premade, Custom };

  // No pattern: what the catalogue's No Pattern (PatternId 0) stands for.
  PatternInPlay() = default;
  // The premade pattern of PatternId `id` (0 to 19); No Pattern is no pattern.
  static PatternInPlay Premade(int id);
  static PatternInPlay Custom(const CustomPattern& pattern);

  Kind What() const { return kind_; }
  bool IsNone() const { return kind_ == Kind::None; }
  bool IsCustom() const { return kind_ == Kind::Custom; }
  // The PatternId: 0 for no pattern, 1 to 19 for a premade pattern, kCustomPatternId for a custom one.
  int Id() const;
  // The catalogue's row of a premade pattern, or No Pattern's for no pattern; null for a custom pattern.
  const PatternRow* Row() const;
  // The custom pattern; null for a premade pattern or none.
  const CustomPattern* CustomCells() const { return IsCustom() ? &custom_ : nullptr; }
  // The PatternTitle the caller's caption ends with.
  std::string Title() const;

  bool operator==(const PatternInPlay&) const = default;

 private:
  Kind kind_ = Kind::None;
  int id_ = 0;
  CustomPattern custom_;
};

}  // namespace bingo
