// The card tracker's rules checked against the cards themselves: the twelve lines are the rows, the columns
// and the two diagonals; the allowed forms of each shape pattern together cover exactly the pattern's cells,
// each the size of the letter it draws and each through the free centre. A card's marks come from its values
// and the numbers called, and the verdict from its marks.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bingo/card_check.h"
#include "bingo/catalogue.h"

namespace {

using bingo::CellSet;

std::set<int> CellsOf(const CellSet& s) {
  std::set<int> cells;
  for (int k = 1; k <= 25; ++k)
    if (s.Has(k)) cells.insert(k);
  return cells;
}

TEST(CardCheckTest, TheTwelveLinesAreTheRowsTheColumnsAndTheDiagonals) {
  const auto& lines = bingo::WinLines();
  const std::set<int> expected[12] = {
      {1, 6, 11, 16, 21},  {2, 7, 12, 17, 22},  {3, 8, 13, 18, 23},  {4, 9, 14, 19, 24},  {5, 10, 15, 20, 25},
      {1, 2, 3, 4, 5},     {6, 7, 8, 9, 10},    {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25},
      {1, 7, 13, 19, 25},  {5, 9, 13, 17, 21},
  };
  for (int i = 0; i < 12; ++i) EXPECT_EQ(CellsOf(lines[static_cast<size_t>(i)]), expected[i]) << "line " << i;
}

TEST(CardCheckTest, TheFormsOfEachShapeCoverThePatternAndEachHoldsTheCentre) {
  struct Case {
    int id;
    size_t forms;
    int cellsEach;
  };
  // Big T, Big Z, Big I, Boat Anchor, Flying Kite.
  const Case cases[] = {{6, 4, 9}, {8, 4, 13}, {9, 2, 13}, {10, 1, 13}, {13, 4, 7}};
  for (const Case& c : cases) {
    const bingo::PatternRow& row = bingo::PatternById(c.id);
    SCOPED_TRACE(row.title);
    const bingo::CardJudging& j = bingo::JudgingOf(c.id);
    ASSERT_EQ(j.how, bingo::Judging::Shape);
    ASSERT_EQ(j.shapes.size(), c.forms);
    CellSet all;
    std::set<std::set<int>> distinct;
    for (const CellSet& shape : j.shapes) {
      EXPECT_EQ(shape.Count(), c.cellsEach);
      EXPECT_TRUE(shape.Has(13));
      all = all.Union(shape);
      distinct.insert(CellsOf(shape));
    }
    EXPECT_EQ(distinct.size(), c.forms) << "every form differs";
    EXPECT_EQ(all, row.mask) << "the tracker shows every cell of every form, and only those";
    // The caller's small card shows one of the forms.
    bool shown = false;
    for (const CellSet& shape : j.shapes) shown = shown || shape == row.callerCard;
    EXPECT_TRUE(shown);
  }
}

TEST(CardCheckTest, OnlyFlyingKiteMarksTheCentreAheadAndOnlyNoPatternHasNoVerdict) {
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) {
    SCOPED_TRACE(row.title);
    const bingo::CardJudging& j = bingo::JudgingOf(row.id);
    EXPECT_EQ(j.centreMarkedAhead, row.id == 13);
    EXPECT_EQ(j.how == bingo::Judging::None, row.id == 0);
    if (j.how == bingo::Judging::Lines) { EXPECT_EQ(j.linesNeeded, row.id == 3 ? 1 : 2); }
  }
  EXPECT_EQ(bingo::JudgingOf(5).how, bingo::Judging::Count) << "Full Card is judged by its 25 cells";
  EXPECT_EQ(bingo::CustomJudging().how, bingo::Judging::Count);
}

TEST(CardCheckTest, ACellIsCalledWhenItsValueIsExactlyANumberCalled) {
  // A card as the card sheet writes it: B 1-5, I 16-20, N 31 32 Free 34 35, G 46-50, O 61-65.
  std::vector<std::string> card;
  for (int k = 1; k <= 25; ++k) card.push_back(k == 13 ? "Free" : std::to_string(15 * ((k - 1) / 5) + (k - 1) % 5 + 1));
  struct Case {
    const char* what;
    std::vector<std::string> values;
    std::vector<int> called;
    const char* cells;
  };
  const Case cases[] = {
      {"nothing called", card, {}, "none"},
      {"numbers of the card and others", card, {1, 20, 46, 75, 33}, "1, 10, 16"},
      {"every number of the card", card, {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 31, 32, 34, 35, 46, 47, 48, 49, 50, 61, 62, 63, 64, 65},
       "1-12, 14-25"},
      {"a value with a leading zero or a blank", {"01", " 2", "3 ", "4", "x5"}, {1, 2, 3, 4, 5}, "4"},
      {"a short card leaves its last cells unmarked", {"7", "8"}, {7, 8, 9}, "1, 2"},
      {"values past the 25th mark nothing", [] {
         std::vector<std::string> v(30, "9");
         return v;
       }(), {9}, "1-25"},
      {"a number outside the game", {"0", "76", "-3"}, {0, 76, -3}, "none"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellsOf(bingo::CalledCells(c.values, c.called)), CellsOf(CellSet::Parse(c.cells))) << c.what;
  }
}

TEST(CardCheckTest, TheMarksOfAPatternAreItsCalledCellsAndTheCentreWhereItCounts) {
  struct Case {
    int id;
    const char* called;
    const char* marked;
  };
  const Case cases[] = {
      {1, "1, 2, 5, 7", "1, 5, 7, 13"},             // Big X holds the centre
      {18, "7, 8, 13", "7, 8"},                     // All Around The Free does not, even when its value is called
      {2, "none", "none"},                          // Four Corners
      {13, "1, 2, 3", "1, 2, 13"},                  // Flying Kite marks the centre ahead
      {0, "3, 4", "3, 4, 13"},                      // No Pattern: every cell
  };
  for (const Case& c : cases) {
    const bingo::PatternRow& row = bingo::PatternById(c.id);
    EXPECT_EQ(CellsOf(bingo::MarkedCells(CellSet::Parse(c.called), row.mask, bingo::JudgingOf(c.id))),
              CellsOf(CellSet::Parse(c.marked)))
        << row.title;
  }
  // The centre marked ahead counts even where a pattern would leave it out.
  bingo::CardJudging ahead;
  ahead.centreMarkedAhead = true;
  EXPECT_EQ(CellsOf(bingo::MarkedCells(CellSet(), CellSet::Parse("1"), ahead)), std::set<int>{13});
}

TEST(CardCheckTest, TheVerdictFollowsTheMarks) {
  using bingo::Verdict;
  bingo::CardJudging shapes;
  shapes.how = bingo::Judging::Shape;
  shapes.shapes = {CellSet::Parse("1, 2, 13"), CellSet::Parse("5, 13")};
  struct Case {
    const char* what;
    const bingo::CardJudging& judging;
    const char* marked;
    int needed;
    Verdict verdict;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"no pattern", bingo::JudgingOf(0), "1-25", 0, Verdict::None, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"count reached", bingo::CustomJudging(), "1, 13, 25", 3, Verdict::Winner, {}},
      {"count short", bingo::CustomJudging(), "1, 13", 3, Verdict::NotAGoodBingo, {}},
      {"count passed", bingo::CustomJudging(), "1, 2, 13", 2, Verdict::NotAGoodBingo, {}},
      {"one line of one", bingo::JudgingOf(3), "3, 8, 13, 18, 23", 0, Verdict::Winner, {2}},
      {"no line of one", bingo::JudgingOf(3), "1, 2, 3, 4, 7, 13", 0, Verdict::NotAGoodBingo, {}},
      {"one line of two", bingo::JudgingOf(4), "11-15", 0, Verdict::OnlyOneLineSoFar, {7}},
      {"two lines of two", bingo::JudgingOf(4), "1, 7, 13, 19, 25, 5, 9, 17, 21", 0, Verdict::Winner, {10, 11}},
      {"no line of two", bingo::JudgingOf(4), "13", 0, Verdict::NotAGoodBingo, {}},
      {"the second shape", shapes, "5, 13", 0, Verdict::Winner, {}},
      {"no shape whole", shapes, "1, 13, 4", 0, Verdict::NotAGoodBingo, {}},
  };
  for (const Case& c : cases) {
    const CellSet marked = CellSet::Parse(c.marked);
    EXPECT_EQ(bingo::Judge(c.judging, marked, c.needed), c.verdict) << c.what;
    EXPECT_EQ(bingo::CompleteLines(marked), c.lines) << c.what;
  }
}

}  // namespace
