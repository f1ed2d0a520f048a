#pragma once
// The pattern the 75-ball caller plays, as one value: what was chosen (no pattern, a premade pattern of the
// catalogue by its PatternId, or a custom pattern with its cells, the columns it greys, its saved name and its
// game code) and what the caller's small card shows of it now. The caller owns one, names it on its caption and
// draws its card from it; every window that needs to know the game being played, or the card the players see,
// asks the caller for it.
//
// What every value keeps:
// - no pattern has PatternId 0, a premade pattern 1 to 19, a custom pattern kCustomPatternId;
// - only a custom pattern has cells, grey columns and a saved name of its own; a premade pattern's code is its
//   catalogue row's;
// - the card is a set of the 25 cells; it starts dark and changes only through the card's operations, which a
//   new choice keeps: the card shows what was last drawn on it until it is drawn again;
// - a premade game on show without being played is one of the catalogue's, and a new choice forgets it.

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

// A custom pattern as it was chosen: the pattern, its saved name (empty for one made in the editor and not
// chosen from the list) and the game code the caller shows while it plays it.
struct CustomChoice {
  CustomPattern pattern;
  std::string name;
  std::string code = "None";
  bool operator==(const CustomChoice&) const = default;
};

class PatternInPlay {
 public:
  enum class Kind { None, Premade, Custom };

  // No pattern: what the catalogue's No Pattern (PatternId 0) stands for.
  PatternInPlay() = default;
  // The premade pattern of PatternId `id` (0 to 19; another id is refused with std::out_of_range); No Pattern is
  // no pattern.
  static PatternInPlay Premade(int id);
  static PatternInPlay Custom(const CustomChoice& choice);
  // A custom pattern without a saved name, under the code "None".
  static PatternInPlay Custom(const CustomPattern& pattern) { return Custom(CustomChoice{pattern, "", "None"}); }

  // ---- What was chosen ----
  Kind What() const { return kind_; }
  bool IsNone() const { return kind_ == Kind::None; }
  bool IsCustom() const { return kind_ == Kind::Custom; }
  // The PatternId: 0 for no pattern, 1 to 19 for a premade pattern, kCustomPatternId for a custom one.
  int Id() const { return id_; }
  // The catalogue's row of a premade pattern, or No Pattern's for no pattern; null for a custom pattern.
  const PatternRow* Row() const;
  // The custom pattern as chosen; null for a premade pattern or none.
  const CustomChoice* Chosen() const { return IsCustom() ? &custom_ : nullptr; }
  const CustomPattern* CustomCells() const { return IsCustom() ? &custom_.pattern : nullptr; }
  // The PatternTitle the caller's caption ends with.
  std::string Title() const;
  // The game code: the catalogue row's, or the one the custom pattern was chosen with.
  std::string Code() const;

  // ---- A premade game on show while no such game is set up ----
  // The pattern sheet's own list shows a premade game's banner and cells on the caller without setting the game
  // up there; Reset Game then plays that game. A new choice forgets it.
  void ShowUnplayed(int id);
  // What Reset Game plays again: the game on show so, or else this pattern as it was chosen.
  PatternInPlay ToPlayAgain() const;

  // ---- What the caller's card shows of it now ----
  CellSet Card() const { return card_; }
  // The card shows exactly `cells`.
  void ShowOnCard(CellSet cells) { card_ = cells; }
  // The card lights `cells` besides those it shows.
  void LightOnCard(CellSet cells) { card_ = card_.Union(cells); }
  // The card darkens `cells`; the others stay as they are.
  void DarkenOnCard(CellSet cells);
  // A column left out of play darkens its cells on the card; bringing it back lights none of them.
  void DarkenColumn(int column);

  // The same pattern chosen, whatever the two cards and the banner show now.
  bool operator==(const PatternInPlay& other) const {
    return kind_ == other.kind_ && id_ == other.id_ && custom_ == other.custom_;
  }

 private:
  Kind kind_ = Kind::None;
  int id_ = 0;
  CustomChoice custom_;
  CellSet card_;
  int unplayed_ = -1;  // the PatternId of a premade game on show while this pattern is played, or -1
};

}  // namespace bingo
