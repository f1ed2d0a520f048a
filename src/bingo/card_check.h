#pragma once
// How the card tracker judges a card for a pattern: by the count of its marked pattern cells, by complete
// lines, by one complete shape of a few allowed forms, or not at all. The cells of the pattern itself are the
// catalogue's mask (every cell of the pattern in any allowed form). A card's marked cells come from its values
// and the numbers called, never from what a window shows.

#include <array>
#include <string>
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

// The cells of a card whose value is a number called. The values are the card file's, cell by cell (fewer than
// 25 leave the last cells empty); a value marks its cell when it is exactly the decimal text of a called
// number, so the centre's "Free", an empty cell or any other text marks nothing.
CellSet CalledCells(const std::vector<std::string>& cardValues, const std::vector<int>& called);

// The cells that count for a pattern: the called cells inside the pattern, and the free centre where the
// pattern holds it or the judging marks it ahead.
CellSet MarkedCells(const CellSet& called, const CellSet& pattern, const CardJudging& judging);

// The indices into WinLines() of the lines whose cells are all marked, in ascending order.
std::vector<int> CompleteLines(const CellSet& marked);

enum class Verdict {
  None,              // no verdict: the pattern is not judged
  Winner,            // "A Winner!"
  NotAGoodBingo,     // "Not A Good Bingo"
  OnlyOneLineSoFar,  // "Only One Line So Far": a pattern of two lines with one complete
};

// The verdict on a card with these cells marked: a count pattern needs exactly `needed` marked cells, a line
// pattern its lines, a shape one complete form.
Verdict Judge(const CardJudging& judging, const CellSet& marked, int needed);

}  // namespace bingo
