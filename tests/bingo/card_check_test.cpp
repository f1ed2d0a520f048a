// The card tracker's rules checked against the cards themselves: the twelve lines are the rows, the columns
// and the two diagonals; the allowed forms of each shape pattern together cover exactly the pattern's cells,
// each the size of the letter it draws and each through the free centre.

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
