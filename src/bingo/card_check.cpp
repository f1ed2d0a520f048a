// The judging of each pattern, and the twelve lines of a card.

#include "bingo/card_check.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bingo/catalogue.h"
#include "bingo/numbers.h"

namespace bingo {

namespace {

CardJudging Judge(Judging how) {
  CardJudging j;
  j.how = how;
  return j;
}

CardJudging Shapes(std::initializer_list<std::string_view> forms, bool centreMarkedAhead = false) {
  CardJudging j = Judge(Judging::Shape);
  for (std::string_view f : forms) j.shapes.push_back(CellSet::Parse(f));
  j.centreMarkedAhead = centreMarkedAhead;
  return j;
}

CardJudging Lines(int needed) {
  CardJudging j = Judge(Judging::Lines);
  j.linesNeeded = needed;
  return j;
}

// By PatternId. Every shape holds the free centre, so a shape needs one called number fewer than its cells.
const std::array<CardJudging, kPremadePatterns>& Table() {
  const CardJudging kCount = Judge(Judging::Count), kNone = Judge(Judging::None);
  static const std::array<CardJudging, kPremadePatterns> table = {
      kNone,     // 0 No Pattern
      kCount,    // 1 Big X
      kCount,    // 2 Four Corners
      Lines(1),  // 3 One Line Any Way
      Lines(2),  // 4 Two Lines Any Way
      kCount,    // 5 Full Card: the 24 numbers and the free centre
      // 6 Big T: a full edge row or column with the middle column or row.
      Shapes({"1, 6, 11, 12, 13, 14, 15, 16, 21", "1, 2, 3, 4, 5, 8, 13, 18, 23", "5, 10, 11, 12, 13, 14, 15, 20, 25",
              "3, 8, 13, 18, 21, 22, 23, 24, 25"}),
      kCount,  // 7 Small T
      // 8 Big Z: the top and bottom rows, or the B and O columns, with either diagonal between them.
      Shapes({"1, 5, 6, 9, 10, 11, 13, 15, 16, 17, 20, 21, 25", "1, 5, 6, 7, 10, 11, 13, 15, 16, 19, 20, 21, 25",
              "1, 2, 3, 4, 5, 7, 13, 19, 21, 22, 23, 24, 25", "1, 2, 3, 4, 5, 9, 13, 17, 21, 22, 23, 24, 25"}),
      // 9 Big I: upright (top and bottom rows with column N) or lying (columns B and O with row 3).
      Shapes({"1, 5, 6, 10, 11, 12, 13, 14, 15, 16, 20, 21, 25", "1, 2, 3, 4, 5, 8, 13, 18, 21, 22, 23, 24, 25"}),
      // 10 Boat Anchor: its one form.
      Shapes({"1, 4, 6, 10, 11, 12, 13, 14, 15, 16, 20, 21, 24"}),
      kCount,  // 11 Small Diamond
      kCount,  // 12 Big Diamond
      // 13 Flying Kite: a 2 x 2 block in a corner and the diagonal from it through the centre.
      Shapes({"1, 2, 6, 7, 13, 19, 25", "4, 5, 9, 10, 13, 17, 21", "5, 9, 13, 16, 17, 21, 22", "1, 7, 13, 19, 20, 24, 25"},
             /*centreMarkedAhead=*/true),
      kCount,  // 14 Three Candles / Pitch Fork
      kCount,  // 15 Palm Tree
      kCount,  // 16 Arrow
      kCount,  // 17 Checkered Board
      kCount,  // 18 All Around The Free: the eight cells round the centre, which is not part of it
      kCount,  // 19 Picture Frame
  };
  return table;
}

}  // namespace

const CardJudging& JudgingOf(int patternId) {
  if (patternId < 0 || patternId >= kPremadePatterns) throw std::out_of_range("no premade pattern " + std::to_string(patternId));
  return Table()[static_cast<size_t>(patternId)];
}

const CardJudging& CustomJudging() {
  static const CardJudging count = Judge(Judging::Count);
  return count;
}

const std::array<CellSet, kWinLines>& WinLines() {
  static const std::array<CellSet, kWinLines> lines = [] {
    std::array<CellSet, kWinLines> l{};
    for (int row = 1; row <= 5; ++row)
      for (int c = 0; c < 5; ++c) l[static_cast<size_t>(row - 1)] = l[static_cast<size_t>(row - 1)].With(CellAt(c, row));
    for (int c = 0; c < 5; ++c) l[static_cast<size_t>(5 + c)] = CellSet::Column(c);
    for (int c = 0; c < 5; ++c) {
      l[10] = l[10].With(CellAt(c, c + 1));
      l[11] = l[11].With(CellAt(c, 5 - c));
    }
    return l;
  }();
  return lines;
}

CellSet CalledCells(const std::vector<std::string>& cardValues, const std::vector<int>& called) {
  CellSet cells;
  const size_t values = std::min(cardValues.size(), static_cast<size_t>(kCells));
  for (size_t i = 0; i < values; ++i) {
    const int n = ExactNumber(cardValues[i], 1, kNumbers75);
    if (n > 0 && std::find(called.begin(), called.end(), n) != called.end()) cells = cells.With(static_cast<int>(i) + 1);
  }
  return cells;
}

CellSet MarkedCells(const CellSet& called, const CellSet& pattern, const CardJudging& judging) {
  CellSet marked = called.Intersection(pattern);
  if (pattern.Has(kFreeCell) || judging.centreMarkedAhead) marked = marked.With(kFreeCell);
  return marked;
}

std::vector<int> CompleteLines(const CellSet& marked) {
  std::vector<int> complete;
  for (int i = 0; i < kWinLines; ++i)
    if (WinLines()[static_cast<size_t>(i)].SubsetOf(marked)) complete.push_back(i);
  return complete;
}

Verdict Judge(const CardJudging& judging, const CellSet& marked, int needed) {
  switch (judging.how) {
    case Judging::None:
      return Verdict::None;
    case Judging::Count:
      return marked.Count() == needed ? Verdict::Winner : Verdict::NotAGoodBingo;
    case Judging::Lines: {
      const int lines = static_cast<int>(CompleteLines(marked).size());
      if (lines >= judging.linesNeeded) return Verdict::Winner;
      return lines == 0 ? Verdict::NotAGoodBingo : Verdict::OnlyOneLineSoFar;
    }
    case Judging::Shape:
      for (const CellSet& shape : judging.shapes)
        if (shape.SubsetOf(marked)) return Verdict::Winner;
      return Verdict::NotAGoodBingo;
  }
  return Verdict::None;
}

}  // namespace bingo
