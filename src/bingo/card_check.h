#pragma once
// How the card tracker judges a card for a pattern: by the count of its marked pattern cells, by complete
// lines, by one complete shape of a few allowed forms, or not at all. The cells of the pattern itself are the
// catalogue's mask (every cell of the pattern in any allowed form).

#include <array>
#include <vector>

#include "bingo/cells.h"

namespace bingo {

enum class Judging {
  None,   // no verdict (No Pattern)
  Count,  // every cell of the pattern marked: as many marked cells as the pattern has
  Lines,  // at least `linesNeeded` complete lines among the twelve
  Shape,  // every cell of at least one of the shapes marked
};

struct CardJudging {
  Judging how = Judging::None;
  int linesNeeded = 0;          // Lines: 1 or 2
  std::vector<CellSet> shapes;  // Shape: the allowed forms, in the order they are tested
  bool centreMarkedAhead = false;  // the free centre counts as marked whatever it shows (Flying Kite)
};

// The judging of a premade pattern by PatternId (0 to 19); a custom pattern is judged by count.
const CardJudging& JudgingOf(int patternId);
const CardJudging& CustomJudging();

// The twelve lines of a card, in the order the tracker draws them over the card: rows 1 to 5 (top first),
// columns B to O, the diagonal from column B row 1 to column O row 5, the diagonal from column B row 5 to
// column O row 1.
inline constexpr int kWinLines = 12;
const std::array<CellSet, kWinLines>& WinLines();

}  // namespace bingo
