// Greying the sheet for a custom pattern: the cells lit on the chooser's small card join those lit on the
// sheet's own card, every card of the layout greys the cells that stay dark, and a pattern with no cell at
// all greys nothing.

#include "forms/testing.h"
#include "sheet_fixture.h"

namespace {

using bingo::CellSet;
using bingo::ColumnSet;
using orvik_test::SheetTest;

struct Case {
  const char* name;
  CellSet gridBefore;  // lit on the sheet's card before
  CellSet chooser;     // lit on the chooser's card: the custom pattern
  int cards;
  CellSet gridAfter;
  CellSet grey;        // on each card of the layout
  bool barsHidden;
};

class CustomTest : public SheetTest {
 protected:
  // The sheet laid out for `cards` with its custom banner the one shown, as the build would find it.
  patternsheet::PrintPattern& CustomSheet(int cards, const CellSet& grid, const CellSet& chooser) {
    Choose(0);
    patternsheet::PrintPattern& s = ShownSheet(cards);
    for (int i = 0; i <= 20; ++i) s.patternbanner(i).Visible = i == 20;
    s.ShowPattern(grid, ColumnSet::All());
    C().ShowCells(chooser);
    return s;
  }
};

TEST_F(CustomTest, TheCardsGreyWhatIsDarkOnTheSheetsCardOnceTheChoosersCellsAreLit) {
  const CellSet none;
  const Case cases[] = {
      {"empty pattern, dark card", none, none, 2, none, none, true},
      {"full pattern", none, CellSet::All(), 4, CellSet::All(), none, false},
      {"all but one cell", none, CellSet::All().Without(7), 1, CellSet::All().Without(7), CellSet::Parse("7"), false},
      {"corners of a diagonal", none, CellSet::Parse("1, 13, 25"), 3, CellSet::Parse("1, 13, 25"),
       CellSet::Parse("1, 13, 25").Complement(), false},
      {"earlier cells stay lit", CellSet::Parse("11-15"), CellSet::Parse("1"), 6, CellSet::Parse("1, 11-15"),
       CellSet::Parse("1, 11-15").Complement(), false},
      {"empty pattern, lit card", CellSet::Parse("3, 4"), none, 5, CellSet::Parse("3, 4"),
       CellSet::Parse("3, 4").Complement(), false},
      {"whole card lit before", CellSet::All(), CellSet::Parse("1"), 6, CellSet::All(), none, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    patternsheet::PrintPattern& s = CustomSheet(k.cards, k.gridBefore, k.chooser);
    s.GenerateBingoCards_Click();
    EXPECT_EQ(s.LitCells(), k.gridAfter);
    for (int slot = 1; slot <= 6; ++slot)
      EXPECT_EQ(s.GreyCells(slot), slot <= k.cards ? k.grey : CellSet()) << "slot " << slot;
    EXPECT_EQ(s.BarredColumns(), k.barsHidden ? ColumnSet() : ColumnSet::All());
    EXPECT_EQ(C().LitCells(), k.chooser) << "the chooser's card is only read";
    // Again: the same.
    s.CUSTOMEPatternGame();
    EXPECT_EQ(s.GreyCells(1), k.grey);
  }
}

TEST_F(CustomTest, AChooserNotLoadedIsLoadedWithAnEmptyCard) {
  patternsheet::PrintPattern& s = CustomSheet(3, CellSet(), CellSet::Parse("1-5"));
  ChooseGame.Unload();
  forms::testing::FlushUnloaded();
  s.CUSTOMEPatternGame();
  EXPECT_TRUE(ChooseGame.Loaded());
  EXPECT_TRUE(s.LitCells().Empty());
  EXPECT_TRUE(NoGrey());
  EXPECT_EQ(s.BarredColumns(), ColumnSet());
}

}  // namespace
