// Judging a card: by count (with the free centre where the pattern holds it), by complete lines, by one
// complete form of a shape; No Pattern not at all. Every check starts from the pattern's own cells, so a card
// checked after another is judged on its own.

#include "support/text_fit.h"
#include "tracker_fixture.h"

namespace {

using orvik_test::Click;
using orvik_test::TrackerTest;

class VerdictTest : public TrackerTest {
 protected:
  // The pattern chosen (a fresh game), the cells of the card called, the tracker opened and the card checked.
  void Judge(int id, const std::set<int>& called, const std::string& number = "123456") {
    Choose(id);
    CallCells(called);
    OpenTracker();
    WriteCard(number, Card());
    Check(number);
  }
};

// ---- By count --------------------------------------------------------------------------------------------

TEST_F(VerdictTest, CountPatternsWinWithEveryCellOfThePatternAndNotWithOneShort) {
  struct Case {
    int id;
    const char* called;  // cells whose numbers are called (the centre is never called)
    const char* verdict;
    const char* red;     // the red cells counted
  };
  const Case cases[] = {
      // Big X: its eight numbers and the free centre make nine.
      {1, "1, 5, 7, 9, 17, 19, 21, 25", "A Winner!", "1, 5, 7, 9, 13, 17, 19, 21, 25"},
      {1, "1, 5, 7, 9, 17, 19, 21", "Not A Good Bingo", "1, 5, 7, 9, 13, 17, 19, 21"},
      // All Around The Free: its centre is not part of it and never counts.
      {18, "7, 8, 9, 12, 14, 17, 18, 19", "A Winner!", "7, 8, 9, 12, 14, 17, 18, 19"},
      {18, "7, 8, 9, 12, 14, 17, 18", "Not A Good Bingo", "7, 8, 9, 12, 14, 17, 18"},
      // Four Corners: called numbers elsewhere do not count.
      {2, "1, 5, 21, 25", "A Winner!", "1, 5, 21, 25"},
      {2, "1, 2, 3, 4, 5, 21, 22, 23, 24", "Not A Good Bingo", "1, 5, 21"},
      // Full Card: its 24 numbers and the free centre.
      {5, "1-12, 14-25", "A Winner!", "1-25"},
      {5, "1-12, 14-24", "Not A Good Bingo", "1-24"},
      // Small Diamond holds the centre; Picture Frame does not.
      {11, "8, 12, 14, 18", "A Winner!", "8, 12, 13, 14, 18"},
      {19, "1-6, 10, 11, 15, 16, 20-24", "Not A Good Bingo", "1-6, 10, 11, 15, 16, 20-24"},
      {19, "1-6, 10, 11, 15, 16, 20-25", "A Winner!", "1-6, 10, 11, 15, 16, 20-25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(bingo::PatternById(c.id).title) + " calling " + c.called);
    Judge(c.id, CellsIn(c.called));
    EXPECT_EQ(Verdict(), c.verdict);
    EXPECT_EQ(Red(), CellsIn(c.red));
    EXPECT_EQ(T().NumOfCurrentCorrectTXT.Text, std::to_string(CellsIn(c.red).size()));
    // Outside the pattern every cell is grey, whatever was called there.
    for (int k = 1; k <= 25; ++k)
      if (!bingo::PatternById(c.id).mask.Has(k)) { EXPECT_EQ(T().Cell(k).BackColor, tracker::kGreyCell) << k; }
  }
}

// ---- By lines -----------------------------------------------------------------------------------------------

TEST_F(VerdictTest, LinePatternsCountTheCompleteLinesAndDrawThem) {
  // Lines by index: rows 0-4, columns B-O 5-9, the diagonals 10 and 11.
  struct Case {
    int id;
    const char* called;
    std::set<int> lines;
    const char* verdict;
  };
  const Case cases[] = {
      {3, "none", {}, "Not A Good Bingo"},
      {4, "none", {}, "Not A Good Bingo"},
      // Row 3 needs only its four numbers: the centre is free.
      {3, "3, 8, 18, 23", {2}, "A Winner!"},
      {4, "3, 8, 18, 23", {2}, "Only One Line So Far"},
      // Column N: cells 11 to 15, marks in column O play no part.
      {4, "11, 12, 14, 15, 21, 22", {7}, "Only One Line So Far"},
      // A row and a column crossing at cell 1 are two lines.
      {4, "1, 6, 11, 16, 21, 2, 3, 4, 5", {0, 5}, "A Winner!"},
      {3, "1, 6, 11, 16, 21, 2, 3, 4, 5", {0, 5}, "A Winner!"},
      // Both diagonals.
      {4, "1, 7, 19, 25, 5, 9, 17, 21", {10, 11}, "A Winner!"},
      // Every number called: all twelve lines.
      {4, "1-12, 14-25", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "A Winner!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(bingo::PatternById(c.id).title) + " calling " + c.called);
    Judge(c.id, CellsIn(c.called));
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(T().LineNumTXT.Text, std::to_string(c.lines.size()));
    EXPECT_EQ(Verdict(), c.verdict);
  }
}

TEST_F(VerdictTest, EveryVerdictShowsWholeInItsLabel) {
  // The longest first, as a check writes it; the window drawn off-screen shows all of it.
  Judge(4, CellsIn("3, 8, 18, 23"));
  ASSERT_EQ(Verdict(), "Only One Line So Far");
  orvik_test::ExpectWholeTextShown(T(), T().WinOrNotLBL);
  EXPECT_LT(T().WinOrNotLBL.Drawn().pixelSize, 48) << "smaller than the design's 36 points";
  for (const char* verdict : {"A Winner!", "Not A Good Bingo"}) {
    T().WinOrNotLBL.Caption = verdict;
    orvik_test::ExpectLaidOutWhole(T().WinOrNotLBL);
  }
}

TEST_F(VerdictTest, ASecondCheckFirstTakesTheLastChecksLinesAway) {
  Judge(4, CellsIn("1, 6, 11, 16, 21, 2, 3, 4, 5"));
  ASSERT_EQ(Lines(), (std::set<int>{0, 5}));
  WriteCard("222222", Card(5));
  Check("222222");
  EXPECT_EQ(Lines(), std::set<int>{});
  EXPECT_EQ(Verdict(), "Not A Good Bingo");
}

// ---- By shape -----------------------------------------------------------------------------------------------

struct ShapeCase {
  int id;
  std::vector<const char*> forms;
};

// The forms each shape pattern allows, as the host reads them off the pattern's description.
const ShapeCase kShapes[] = {
    {6, {"1, 6, 11-16, 21", "1-5, 8, 13, 18, 23", "5, 10, 11-15, 20, 25", "3, 8, 13, 18, 21-25"}},
    {9, {"1, 5, 6, 10, 11-16, 20, 21, 25", "1-5, 8, 13, 18, 21-25"}},
    {8, {"1, 5, 6, 9, 10, 11, 13, 15, 16, 17, 20, 21, 25", "1, 5, 6, 7, 10, 11, 13, 15, 16, 19, 20, 21, 25",
         "1-5, 7, 13, 19, 21-25", "1-5, 9, 13, 17, 21-25"}},
    {10, {"1, 4, 6, 10-16, 20, 21, 24"}},
    {13, {"1, 2, 6, 7, 13, 19, 25", "4, 5, 9, 10, 13, 17, 21", "5, 9, 13, 16, 17, 21, 22", "1, 7, 13, 19, 20, 24, 25"}},
};

TEST_F(VerdictTest, EachFormOfAShapeWinsAndOneCellShortLoses) {
  for (const ShapeCase& s : kShapes) {
    for (const char* form : s.forms) {
      SCOPED_TRACE(std::string(bingo::PatternById(s.id).title) + " form " + form);
      const std::set<int> cells = CellsIn(form);
      Judge(s.id, cells);
      EXPECT_EQ(Verdict(), "A Winner!");
      // Each cell of the form but the centre left uncalled in turn.
      for (int missing : cells) {
        if (missing == 13) continue;
        std::set<int> fewer = cells;
        fewer.erase(missing);
        Judge(s.id, fewer);
        EXPECT_EQ(Verdict(), "Not A Good Bingo") << "without cell " << missing;
      }
    }
  }
}

TEST_F(VerdictTest, ShapeEdgeCases) {
  // Big T: the top row with row 3 is no T (every T needs a whole column).
  Judge(6, CellsIn("1, 6, 11, 16, 21, 3, 8, 18, 23"));
  EXPECT_EQ(Verdict(), "Not A Good Bingo");
  // Big I upright needs the O cell of the top row as well.
  Judge(9, CellsIn("1, 6, 11, 12, 14, 15, 16, 5, 10, 20, 25"));
  EXPECT_EQ(Verdict(), "Not A Good Bingo");
  // Flying Kite: the centre is marked ahead, red with the system's button-text colour.
  Judge(13, CellsIn("1, 2, 7, 19, 25"));
  EXPECT_EQ(Verdict(), "Not A Good Bingo") << "the block lacks cell 6";
  EXPECT_EQ(T().Card1Free.BackColor, tracker::kCalledCell);
  EXPECT_EQ(T().Card1Free.ForeColor, forms::kPaletteButtonText);
}

// ---- Every check on its own ---------------------------------------------------------------------------------

TEST_F(VerdictTest, ALosingCardRightAfterAWinningOneLoses) {
  // Card 222222 holds none of the numbers called.
  WriteCard("222222", Card(5));
  for (int id : {1, 6, 5, 19}) {
    SCOPED_TRACE(bingo::PatternById(id).title);
    std::set<int> all;  // every number of the pattern's cells (the others may not be called at all)
    for (int k = 1; k <= 25; ++k)
      if (bingo::PatternById(id).mask.Has(k)) all.insert(k);
    Judge(id, all);
    ASSERT_EQ(Verdict(), "A Winner!");
    Check("222222");
    EXPECT_EQ(Verdict(), "Not A Good Bingo");
    EXPECT_EQ(Red(), bingo::PatternById(id).mask.Has(13) ? std::set<int>{13} : std::set<int>{})
        << "no mark of the card before";
    std::set<int> white;
    for (int k = 1; k <= 25; ++k)
      if (k != 13 && bingo::PatternById(id).mask.Has(k)) white.insert(k);
    EXPECT_EQ(White(), white);
  }
}

TEST_F(VerdictTest, APatternChosenWhileTheTrackerIsOpenJudgesByItsOwnCells) {
  // Big X greys most of the card; Full Card, chosen next without pressing Check Card again, needs all of it.
  Choose(1);
  OpenTracker();
  Choose(5);
  CallCells(CellsIn("1-12, 14-25"));
  WriteCard("123456", Card());
  Check("123456");
  EXPECT_EQ(Verdict(), "A Winner!");
  EXPECT_EQ(Red(), CellsIn("1-25"));
  // And Four Corners after Full Card: only the corners stay in play.
  Choose(2);
  CallCells(CellsIn("1, 2, 5, 21, 25"));
  Check("123456");
  EXPECT_EQ(Verdict(), "A Winner!");
  EXPECT_EQ(Red(), CellsIn("1, 5, 21, 25"));
  EXPECT_EQ(Grey(), AllBut("1, 5, 21, 25"));
}

// ---- No verdict -------------------------------------------------------------------------------------------

TEST_F(VerdictTest, NoPatternMarksTheCardButGivesNoVerdict) {
  Judge(1, CellsIn("1, 5, 7, 9, 17, 19, 21, 25"));
  ASSERT_EQ(Verdict(), "A Winner!");
  Judge(0, CellsIn("1, 2, 20"));
  EXPECT_EQ(Verdict(), "") << "the verdict label is not shown";
  EXPECT_EQ(Red(), CellsIn("1, 2, 13, 20"));
  EXPECT_EQ(White(), AllBut("1, 2, 13, 20"));
}

// ---- The custom pattern ---------------------------------------------------------------------------------

class CustomVerdictTest : public VerdictTest {
 protected:
  void PlayCustom(const char* cells) {
    Choose(0);
    W().SetPattern(bingo::PatternInPlay::Custom(bingo::CustomPattern{bingo::CellSet::Parse(cells), {}}));
    W().ShowCells(bingo::CellSet::Parse(cells));
    OpenTracker();
  }
};

TEST_F(CustomVerdictTest, ACustomPatternIsJudgedByTheCountOfItsCells) {
  WriteCard("123456", Card());
  // With the centre, two numbers make three cells.
  PlayCustom("1, 13, 25");
  CallCells(CellsIn("1"));
  Check("123456");
  EXPECT_EQ(Verdict(), "Not A Good Bingo");
  CallCells(CellsIn("25, 24"));
  Check("123456");
  EXPECT_EQ(Verdict(), "A Winner!");
  EXPECT_EQ(Red(), CellsIn("1, 13, 25"));
  EXPECT_EQ(T().NumCountTXT.Text, "3");
  // Another custom pattern put on the caller while the tracker is open is the one judged.
  W().ShowCells(bingo::CellSet::Parse("2, 3"));
  Check("123456");
  EXPECT_EQ(Verdict(), "Not A Good Bingo");
  EXPECT_EQ(White(), CellsIn("2, 3"));
  EXPECT_EQ(T().NumCountTXT.Text, "2");
}

TEST_F(CustomVerdictTest, OnceTheCallerPlaysItNoMoreTheCustomPatternsCellsAreAllGreyAndNoCardWins) {
  WriteCard("123456", Card());
  for (const char* how : {"Reset Everything", "the caller closed"}) {
    SCOPED_TRACE(how);
    PlayCustom("1, 13, 25");
    ASSERT_EQ(T().NumCountTXT.Text, "3");
    if (std::string(how) == "Reset Everything") {
      Click(W().Image8);
      CallCells(CellsIn("1, 25"));
    } else {
      Click(W().ExitButton);
      forms::testing::FlushUnloaded();
    }
    const size_t before = Messages().size();
    Check("123456");
    EXPECT_EQ(Messages().size(), before) << "the pattern has its three cells";
    EXPECT_EQ(T().Caption, "Orvik Bingo Caller - Card Tracker - CUSTOM PATTERN");
    EXPECT_EQ(Grey(), CellsIn("1-25"));
    EXPECT_EQ(Verdict(), "Not A Good Bingo");
    EXPECT_EQ(T().NumCountTXT.Text, "3");
    W().Show();
  }
}

TEST_F(CustomVerdictTest, ACustomPatternWithNoCellsGetsNoVerdict) {
  WriteCard("123456", Card());
  PlayCustom("none");
  Check("123456");
  EXPECT_EQ(Verdict(), "");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("no cells"), std::string::npos) << Messages()[0];
  EXPECT_EQ(Captions()[0], "1") << "the card is shown all the same";
}

}  // namespace
