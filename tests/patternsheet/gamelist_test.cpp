// The sheet's own list of the twenty games: a click starts the caller from No Pattern, marks the game on the
// sheet and shows its cells and banner on the caller, setting up only Big X and Flying Kite there as the chooser
// does; and the restore of the sheet's working controls after its print layout, which lights the pattern card
// for the game named on the sheet.

#include "bingo/catalogue.h"
#include "sheet_fixture.h"
#include "tracker/cardtracking.h"

namespace {

using bingo::CellSet;
using bingo::ColumnSet;
using orvik_test::Click;
using orvik_test::ClickRow;
using orvik_test::SheetTest;
using orvik_test::Shown;

TEST_F(SheetTest, AGameClickedInTheListIsMarkedOnTheSheetAndShownOnTheCallerOverNoPattern) {
  Choose(0);
  patternsheet::PrintPattern& s = ShownSheet(3);
  Click(s.ChooseGamePatternButton);
  // The columns that hold none of a game's cells, barred on the sheet's card.
  const std::map<int, ColumnSet> bars = {{2, ColumnSet::Parse("I, N, G")}, {11, ColumnSet::Parse("B, O")},
                                         {18, ColumnSet::Parse("B, O")}};
  // What stands on the caller: No Pattern but for Big X and Flying Kite, which the chooser sets up; the sheet's
  // greying sets Small Diamond and All Around The Free up with columns B and O out of play.
  struct OnCaller {
    const char* title;
    const char* code;
    ColumnSet out;
    const char* needed;  // the tracker's cells needed, "" as it was
    bool animated;
  };
  const OnCaller noPattern{"NO PATTERN", "None", ColumnSet(), "", false};
  const std::map<int, OnCaller> setUp = {
      {1, {"BIG X", "BigX", ColumnSet::Parse("N"), "9", true}},
      {11, {"NO PATTERN", "SmallDiamond", ColumnSet::Parse("B, O"), "", false}},
      {13, {"Flying Kite", "FlyingKite", ColumnSet::Parse("N"), "7", false}},
      {18, {"NO PATTERN", "AllAroundTheFree", ColumnSet::Parse("B, O"), "", false}},
  };
  for (int i = 0; i < 20; ++i) {
    const bingo::PatternRow& row = bingo::PatternById(i);
    SCOPED_TRACE(row.gameName);
    const OnCaller& on = setUp.count(i) ? setUp.at(i) : noPattern;
    CallSome(1);
    ::CardTracking->NumCountTXT.Text = "99";
    ClickRow(s.GameList, i);
    EXPECT_EQ(s.GameNameLBL.Caption, row.gameName);
    // The caller.
    EXPECT_EQ(W().Caption.get(), bingo::CallerCaption(on.title));
    EXPECT_EQ(::CardTracking->Caption.get(), bingo::TrackerCaption(on.title));
    EXPECT_EQ(::CardTracking->NumCountTXT.Text, *on.needed ? on.needed : "99");
    EXPECT_EQ(W().GameChosenTXT.Text, on.code);
    EXPECT_EQ(W().PatternBlinker.Enabled, on.animated);
    EXPECT_EQ(W().List2.ListCount(), 0) << "a fresh game";
    EXPECT_EQ(W().List1.ListCount(), 75 - 15 * on.out.Count());
    for (const auto& name : W().List1.Items()) EXPECT_FALSE(on.out.HoldsName(name)) << name;
    EXPECT_EQ(W().PatternCard::LitCells(), i == 0 || i == 3 || i == 4 ? CellSet()
                              : i == 13                  ? CellSet::Parse("1, 2, 6, 7, 13, 19, 25")
                                                         : row.mask);
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{i});
    EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{i});
    EXPECT_EQ(C().patternbanner(i).Left, 5280);
    EXPECT_EQ(C().patternbanner(i).Top, i == 0 || i == 1 || i == 13 ? 6840 : 6600);
    // The sheet: its banner below the card-count buttons' row, the game's cells, its bars, its cards greyed.
    EXPECT_EQ(Shown(s.patternbanner), std::vector<int>{i});
    EXPECT_EQ(s.patternbanner(i).Top, i == 13 ? 1440 : 1380) << "Flying Kite's set-up lays the shown sheet out again";
    EXPECT_EQ(s.patternbanner(i).Left, 120);
    EXPECT_EQ(s.LitCells(), row.mask);
    EXPECT_EQ(s.BarredColumns(), bars.count(i) ? bars.at(i) : ColumnSet());
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.GreyCells(slot), slot <= 3 ? row.mask.Complement() : CellSet());
    EXPECT_EQ(s.CardNumTXT.Text, "3");
  }
}

TEST_F(SheetTest, TheListPlacesTheCallersBannerForItsView) {
  Choose(0);
  patternsheet::PrintPattern& s = ShownSheet(5);
  Click(s.ChooseGamePatternButton);
  const float normalLeft = W().patternbanner(16).Left;
  ClickRow(s.GameList, 16);
  EXPECT_EQ(W().patternbanner(16).Left, normalLeft);
  Click(W().RemoveOtherStuffButton);  // the simple view
  ClickRow(s.GameList, 16);
  EXPECT_EQ(W().patternbanner(16).Left, 7560);
  EXPECT_TRUE(W().patternbanner(16).Visible);
  // A five-card sheet is not laid out again by Flying Kite's set-up: its banner stays where that set-up puts it.
  ClickRow(s.GameList, 13);
  EXPECT_EQ(s.patternbanner(13).Top, 120);
}

TEST_F(SheetTest, AListEntryNamingNoGameLeavesNoBannerAndACardOfEveryCell) {
  Choose(6);
  patternsheet::PrintPattern& s = ShownSheet(2);
  Click(s.ChooseGamePatternButton);
  ClickRow(s.GameList, 2);
  s.GameList.AddItem("4 corners game");
  ClickRow(s.GameList, 20);
  EXPECT_EQ(s.GameNameLBL.Caption, "4 corners game");
  EXPECT_TRUE(Shown(s.patternbanner).empty());
  EXPECT_TRUE(Shown(C().patternbanner).empty());
  EXPECT_TRUE(Shown(W().patternbanner).empty());
  EXPECT_EQ(s.LitCells(), CellSet::All());
  EXPECT_EQ(W().PatternCard::LitCells(), CellSet());
  EXPECT_EQ(s.BarredColumns(), ColumnSet::Parse("I, N, G")) << "the bars as the last game left them";
  EXPECT_TRUE(NoGrey()) << "laid out again by No Pattern, and greyed for no game";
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

// Reset Game on the caller plays the game the sheet's list put on its banner, as if the game had been chosen
// in the chooser: its caption, its banner, its columns and its pool.
TEST_F(SheetTest, ResetGameAfterAGameClickedInTheListPlaysThatGame) {
  struct Game {
    std::string caption;
    std::vector<int> banners;
    std::array<std::string, 5> states;
    std::set<std::string> pool;
  };
  const auto afterReset = [this] {
    orvik_test::PressKey(W(), Qt::Key_M);
    Game g{W().Caption.get(), Shown(W().patternbanner), {}, {}};
    for (int c = 0; c < 5; ++c) g.states[static_cast<size_t>(c)] = W().ColumnStateText(c).Text;
    for (const auto& name : W().List1.Items()) g.pool.insert(name);
    return g;
  };
  for (int i = 0; i < 20; ++i) {
    const bingo::PatternRow& row = bingo::PatternById(i);
    SCOPED_TRACE(row.gameName);
    Choose(i == 5 ? 6 : 5);  // some other game first
    patternsheet::PrintPattern& s = ShownSheet(3);
    Click(s.ChooseGamePatternButton);
    CallSome(2);
    ClickRow(s.GameList, i);
    const Game fromSheet = afterReset();
    Choose(i);
    CallSome(2);
    const Game chosen = afterReset();
    EXPECT_EQ(fromSheet.caption, bingo::CallerCaption(row.title));
    EXPECT_EQ(fromSheet.caption, chosen.caption);
    EXPECT_EQ(fromSheet.banners, std::vector<int>{i});
    EXPECT_EQ(fromSheet.banners, chosen.banners);
    EXPECT_EQ(fromSheet.states, chosen.states);
    EXPECT_EQ(fromSheet.pool, chosen.pool);
    EXPECT_EQ(fromSheet.pool.size(), 75u - 15u * static_cast<unsigned>(row.doNotCall.Count()));
    forms::Unload(::PrintPattern);
  }
  // A game chosen in the chooser after the list's is the one played again.
  patternsheet::PrintPattern& s = ShownSheet(3);
  Click(s.ChooseGamePatternButton);
  ClickRow(s.GameList, 16);
  Choose(6);
  EXPECT_EQ(afterReset().caption, bingo::CallerCaption(bingo::PatternById(6).title));
}

}  // namespace
