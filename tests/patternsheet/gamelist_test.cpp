// The sheet's own list of the twenty games: a click sets the game up on the caller as the chooser does and
// marks it on the sheet; and the restore of the sheet's working controls after its print layout, which lights
// the pattern card for the game named on the sheet.

#include "bingo/catalogue.h"
#include "sheet_fixture.h"

namespace {

using bingo::CellSet;
using bingo::ColumnSet;
using orvik_test::Click;
using orvik_test::ClickRow;
using orvik_test::SheetTest;

std::vector<int> Shown(forms::ControlArray<forms::Image>& banners) {
  std::vector<int> shown;
  for (int i = 0; i <= 20; ++i)
    if (banners(i).Visible) shown.push_back(i);
  return shown;
}

TEST_F(SheetTest, AGameClickedInTheListIsSetUpOnTheCallerAndMarkedOnTheSheet) {
  Choose(0);
  patternsheet::PrintPattern& s = ShownSheet(3);
  Click(s.ChooseGamePatternButton);
  // The columns that hold none of a game's cells, barred on the sheet's card.
  const std::map<int, ColumnSet> bars = {{2, ColumnSet::Parse("I, N, G")}, {11, ColumnSet::Parse("B, O")},
                                         {18, ColumnSet::Parse("B, O")}};
  for (int i = 0; i < 20; ++i) {
    const bingo::PatternRow& row = bingo::PatternById(i);
    SCOPED_TRACE(row.gameName);
    ClickRow(s.GameList, i);
    EXPECT_EQ(s.GameNameLBL.Caption, row.gameName);
    // The caller plays the game its banner shows.
    EXPECT_EQ(W().Caption.get(), bingo::CallerCaption(row.title));
    EXPECT_EQ(W().GameChosenTXT.Text, row.code);
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{i});
    EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{i});
    for (const auto& name : W().List1.Items()) EXPECT_FALSE(row.doNotCall.HoldsName(name)) << name;
    // The sheet: its banner below the card-count buttons' row, the game's cells, its bars, its cards greyed.
    EXPECT_EQ(Shown(s.patternbanner), std::vector<int>{i});
    EXPECT_EQ(s.patternbanner(i).Top, 1380);
    EXPECT_EQ(s.patternbanner(i).Left, 120);
    EXPECT_EQ(s.LitCells(), row.mask);
    EXPECT_EQ(s.BarredColumns(), bars.count(i) ? bars.at(i) : ColumnSet());
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.GreyCells(slot), slot <= 3 ? row.mask.Complement() : CellSet());
    EXPECT_EQ(s.CardNumTXT.Text, "3");
  }
}

TEST_F(SheetTest, NoPatternChosenInTheListStaysOnTheSheetAndClearsEachBuildFirst) {
  Choose(0);
  patternsheet::PrintPattern& s = ShownSheet(2);
  Click(s.ChooseGamePatternButton);
  ClickRow(s.GameList, 0);
  EXPECT_EQ(s.LitCells(), CellSet::All());
  EXPECT_TRUE(NoGrey());
  // Big T chosen in the chooser afterwards: the name stays, and the next build greys for Big T.
  Choose(6);
  EXPECT_EQ(s.GameNameLBL.Caption, "No Pattern Game");
  Click(s.GenerateBingoCards);
  EXPECT_EQ(s.GreyCells(2).Count(), 4);
}

// ---- Putting the working controls back ------------------------------------------------------------------

TEST_F(SheetTest, PutStuffBackLightsTheCardOfTheGameNamedAndShowsTheButtonsAgain) {
  Choose(12);
  patternsheet::PrintPattern& s = S();
  const std::string background = s.Picture;
  struct Case {
    const char* name;
    CellSet lit;
  };
  const Case cases[] = {
      {"Big Diamond Game", CellSet::Parse("3, 7, 8, 9, 11-15, 17, 18, 19, 23")},
      {"No Pattern Game", CellSet::All()},
      {"One Line Anyway Game", CellSet::All()},
      {"Two Lines Anyway Game", CellSet::All()},
      {"Full Card Game", CellSet::All()},
      {"All Around The Free", CellSet::Parse("7, 8, 9, 12, 14, 17, 18, 19")},
      {"All Around The Free Game", CellSet()},
      {"big diamond game", CellSet()},
      {"Big Diamond Game ", CellSet()},
      {"GameNameLBL", CellSet()},
      {"Custom Game", CellSet::Parse("2, 24")},
  };
  C().ShowCells(CellSet::Parse("2, 24"));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    s.GameNameLBL.Caption = k.name;
    s.PrintOutTheCards();
    s.PutStuffBack();
    EXPECT_EQ(s.LitCells(), k.lit);
    EXPECT_EQ(s.Picture.get(), background);
  }
  for (forms::Image* b : {&s.CustomPatternButton, &s.PrintCardsOut, &s.GenerateBingoCards, &s.blankbingocard,
                          &s.ExitButton})
    EXPECT_TRUE(b->Visible) << b->Name;
  EXPECT_TRUE(Shown(s.patternbanner).empty());
  EXPECT_EQ(s.BarredColumns(), ColumnSet());
  EXPECT_FALSE(s.GameNameLBL.Visible);
  EXPECT_EQ(s.GameNameLBL.Left, 0);
  EXPECT_EQ(s.Width(), 12930);
  EXPECT_EQ(s.Height(), 7650);
  EXPECT_EQ(s.A[0].Left, 2640);
  EXPECT_EQ(s.A[14].Top, 1080);
  EXPECT_EQ(s.B[14].Left, 7920);
  EXPECT_EQ(s.A[15].Left, 0);
  EXPECT_EQ(s.B[15].Top, 0);
}

}  // namespace
