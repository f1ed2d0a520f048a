// Greying the sheet's cards: every premade pattern on every card count, checked against the shapes the
// patterns draw (told here from their descriptions, not from the program's tables), and what a greying
// leaves of an earlier one.

#include <cstdlib>

#include "sheet_fixture.h"

namespace {

using bingo::CellSet;
using orvik_test::CellsWhere;
using orvik_test::Click;
using orvik_test::SheetTest;

int Ring(int c, int r) { return std::max(std::abs(c - 2), std::abs(r - 2)); }  // 0 the centre, 2 the edge
int Steps(int c, int r) { return std::abs(c - 2) + std::abs(r - 2); }           // from the centre

struct Case {
  int id;
  const char* name;
  CellSet grey;  // the cells greyed on every card in use
  int count;     // how many that is
};

std::vector<Case> Cases() {
  return {
      {0, "No Pattern", CellSet(), 0},
      {1, "Big X", CellsWhere([](int c, int r) { return r != c && r != 4 - c; }), 16},
      {2, "Four Corners", CellsWhere([](int c, int r) { return !((c == 0 || c == 4) && (r == 0 || r == 4)); }), 21},
      {3, "One Line", CellSet(), 0},
      {4, "Two Lines", CellSet(), 0},
      {5, "Full Card", CellSet(), 0},
      {6, "Big T", CellsWhere([](int c, int r) { return (c == 1 || c == 3) && (r == 1 || r == 3); }), 4},
      {7, "Small t", CellsWhere([](int c, int r) { return c != 2 && r != 2; }), 16},
      {8, "Big Z", CellsWhere([](int c, int r) { return Steps(c, r) == 1; }), 4},
      {9, "Big I", CellsWhere([](int c, int r) { return (c == 1 || c == 3) && (r == 1 || r == 3); }), 4},
      // Boat Anchor: the top row, the shank down N, the flukes at the foot of I and G and their tips in B and O
      // stay white.
      {10, "Boat Anchor",
       CellsWhere([](int c, int r) {
         return !(r == 0 || c == 2 || ((c == 1 || c == 3) && r == 4) || ((c == 0 || c == 4) && r == 3));
       }),
       12},
      {11, "Small Diamond", CellsWhere([](int c, int r) { return Steps(c, r) > 1; }), 20},
      {12, "Big Diamond", CellsWhere([](int c, int r) { return Steps(c, r) > 2; }), 12},
      {13, "Flying Kite", CellsWhere([](int c, int r) { return (c == 2 || r == 2) && !(c == 2 && r == 2); }), 8},
      // Three Candles: the tops of columns B, N, O, the middle row and the foot of N stay white.
      {14, "Three Candles", CellsWhere([](int c, int r) { return !(r == 2 || c == 2 || ((c == 0 || c == 4) && r < 2)); }),
       12},
      // Palm Tree: the top row, the trunk down N, and B and O down to the middle row stay white.
      {15, "Palm Tree", CellsWhere([](int c, int r) { return !(r == 0 || c == 2 || ((c == 0 || c == 4) && r <= 2)); }),
       12},
      // Arrow, pointing up: its head in the I, N, G columns, the middle row and the shaft down N stay white.
      {16, "Arrow", CellsWhere([](int c, int r) { return !(r == 2 || c == 2 || ((c == 1 || c == 3) && r == 1)); }), 14},
      {17, "Checkered Board", CellsWhere([](int c, int r) { return (c + r) % 2 == 1; }), 12},
      {18, "All Around The Free", CellsWhere([](int c, int r) { return Ring(c, r) != 1; }), 17},
      {19, "Picture Frame", CellsWhere([](int c, int r) { return Ring(c, r) <= 1; }), 9},
  };
}

TEST_F(SheetTest, EveryPatternOnEveryCardCountGreysTheCellsOutsideItOnTheCardsInUseAndNowhereElse) {
  for (const Case& k : Cases()) {
    ASSERT_EQ(k.grey.Count(), k.count) << k.name << ": the table itself";
    Choose(k.id);
    patternsheet::PrintPattern& s = ShownSheet();
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE(std::string(k.name) + ", " + std::to_string(n) + " cards");
      Build(n);
      for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(s.GreyCells(slot), slot <= n ? k.grey : CellSet()) << "slot " << slot;
        EXPECT_EQ(ShownPictures(slot).size(), slot <= n ? 1u : 0u) << "slot " << slot;
      }
    }
  }
}

TEST_F(SheetTest, TheFreeCentreIsGreyOnlyForPictureFrameAndAllAroundTheFree) {
  for (const Case& k : Cases())
    if (k.id >= 12) { EXPECT_EQ(k.grey.Has(13), k.id == 18 || k.id == 19) << k.name; }
  // And the sheet agrees, for the two and for one that keeps it.
  for (int id : {18, 19, 12}) {
    Choose(id);
    ShownSheet(6);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(S().SlotOverlay(slot, 13).Visible, id != 12) << id;
  }
}

TEST_F(SheetTest, BigTAndBigIGiveTheSameSheet) {
  std::vector<CellSet> sheets;
  for (int id : {6, 9}) {
    Choose(id);
    ShownSheet(4);
    std::vector<CellSet> grey;
    for (int slot = 1; slot <= 6; ++slot) grey.push_back(S().GreyCells(slot));
    sheets.push_back(grey[0]);
    EXPECT_EQ(grey[0], grey[3]);
    EXPECT_TRUE(grey[4].Empty());
  }
  EXPECT_EQ(sheets[0], sheets[1]);
  EXPECT_EQ(sheets[0].Count(), 4);
}

TEST_F(SheetTest, AGreyingLeavesNoTraceOfAnEarlierPatternOrLayout) {
  // Small t on six cards, then Four Corners run on two: only the Four Corners grey on slots 1 and 2.
  Choose(7);
  ShownSheet(6);
  ASSERT_EQ(S().GreyCells(6).Count(), 16);
  S().TwoCardCHECK.Visible = true;
  S().SixCardCHECK.Visible = false;
  S().FourCornersPatternBlock();
  const CellSet corners = CellSet::Parse("1, 5, 21, 25").Complement();
  EXPECT_EQ(S().GreyCells(1), corners);
  EXPECT_EQ(S().GreyCells(2), corners);
  for (int slot = 3; slot <= 6; ++slot) EXPECT_TRUE(S().GreyCells(slot).Empty()) << slot;

  // The four patterns that may use any cell clear all six slots, whatever the layout, even with none marked.
  for (auto clear : {&patternsheet::PrintPattern::NOPatternBlockCard1, &patternsheet::PrintPattern::OneLineBlockCard,
                     &patternsheet::PrintPattern::TwoLineBlockCard, &patternsheet::PrintPattern::FullCardBlock}) {
    S().PICTUREFRAMEPatternGame();
    ASSERT_FALSE(NoGrey());
    for (int n = 1; n <= 6; ++n) S().LayoutMark(n).Visible = false;
    (S().*clear)();
    EXPECT_TRUE(NoGrey());
    S().TwoCardCHECK.Visible = true;
  }
}

TEST_F(SheetTest, WithSeveralLayoutsMarkedTheLargestDecidesAndWithNoneNothingChanges) {
  Choose(16);
  patternsheet::PrintPattern& s = ShownSheet(2);
  s.FiveCardCHECK.Visible = true;
  s.ARROWPatternGame();
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.GreyCells(slot).Count(), slot <= 5 ? 14 : 0) << slot;

  for (int n = 1; n <= 6; ++n) s.LayoutMark(n).Visible = false;
  s.SMALLTPatternGame();
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.GreyCells(slot).Count(), slot <= 5 ? 14 : 0) << slot;
}

TEST_F(SheetTest, FromBigDiamondOnAOneCardSheetIsGreyedOnlyWhileItsOwnBannerIsShown) {
  Choose(19);
  patternsheet::PrintPattern& s = ShownSheet(1);
  ASSERT_EQ(s.GreyCells(1).Count(), 9);
  s.patternbanner(19).Visible = false;
  s.PICTUREFRAMEPatternGame();
  EXPECT_TRUE(NoGrey()) << "slot 1 left white";
  // On two cards the banner is not asked.
  Click(s.TwoCard);
  s.PICTUREFRAMEPatternGame();
  EXPECT_EQ(s.GreyCells(2).Count(), 9);
  // The patterns before Big Diamond grey a one-card sheet whatever the banners.
  Click(s.OneCard);
  s.BIGXPatternBlock();
  EXPECT_EQ(s.GreyCells(1).Count(), 16);
}

}  // namespace
