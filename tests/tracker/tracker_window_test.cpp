// The card tracker as a window: loaded hidden behind the 75-ball caller, kept up to date by the calls and the
// pattern choices while hidden, and set up by the caller's Check Card button for every pattern, a custom
// pattern included; its Exit and the load that follows.

#include <set>

#include "app/welcome.h"
#include "assets/artwork.h"
#include "bingo/catalogue.h"
#include "support/pictures.h"
#include "tracker_fixture.h"

namespace {

using orvik_test::Click;
using orvik_test::TrackerTest;

// ---- The 75-ball choice ---------------------------------------------------------------------------------

class StartTest : public orvik_test::World {};

TEST_F(StartTest, TheSeventyFiveBallChoiceLoadsTheTrackerHiddenAndGrey) {
  Welcome->Show();
  Click(Welcome->Choose75NumberBingo);
  ASSERT_TRUE(CardTracking.Loaded());
  tracker::CardTracking& t = *CardTracking;
  EXPECT_FALSE(t.Visible());
  EXPECT_EQ(t.Caption, "Orvik Bingo Caller - Card Tracker");
  for (int k = 1; k <= 25; ++k) {
    EXPECT_EQ(t.Cell(k).BackColor, tracker::kGreyCell) << k;
    EXPECT_EQ(t.Cell(k).ForeColor, tracker::kGreyCell) << k;
    EXPECT_EQ(t.Cell(k).Caption, k == 13 ? "Free" : "?") << k;
  }
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(t.WinLine(i).Visible) << i;
  EXPECT_FALSE(t.WinOrNotLBL.Visible);
  EXPECT_FALSE(t.Command1.Visible);
  EXPECT_EQ(t.CalledNumList.ListCount(), 0);
}

TEST_F(StartTest, ASecondSeventyFiveBallGameFindsTheTrackerAsItWasLeft) {
  Welcome->Show();
  Click(Welcome->Choose75NumberBingo);
  CardTracking->NumCountTXT.Text = "13";
  CardTracking->CalledNumList.AddItem("B7");
  Click(bingo1->ExitButton);
  Click(Welcome->Choose75NumberBingo);
  EXPECT_EQ(CardTracking->NumCountTXT.Text, "13") << "not loaded again";
  EXPECT_EQ(CardTracking->CalledNumList.Items(), std::vector<std::string>{"B7"});
  EXPECT_FALSE(CardTracking->Visible());
}

// ---- Kept up to date while hidden --------------------------------------------------------------------------

TEST_F(TrackerTest, EachCallAppendsItsNameToTheTrackersCalledList) {
  Call("B7");
  Call("O70");
  orvik_test::PressKey(W(), Qt::Key_C);
  EXPECT_EQ(T().CalledNumList.Items(), W().List2.Items());
  EXPECT_EQ(T().CalledNumList.ListCount(), 3);
  EXPECT_FALSE(T().Visible());
}

TEST_F(TrackerTest, EveryPremadeChoiceWritesTheTrackersCaptionAndTheCellsItNeeds) {
  struct Case {
    int id;
    const char* title;
    const char* needed;  // nullptr: the count is left as it was
  };
  const Case cases[] = {
      {1, "BIG X", "9"},          {0, "NO PATTERN", nullptr},     {2, "Four Corners", "4"},
      {3, "One Line Any Way", nullptr}, {5, "Full Card", "25"},   {4, "Two Lines Any Way", nullptr},
      {18, "All Around The Free", "8"}, {11, "Small Diamond", "5"}, {16, "Arrow", "11"},
      {13, "Flying Kite", "7"},   {19, "Picture Frame", "16"},
  };
  std::string before = T().NumCountTXT.Text;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Choose(c.id);
    EXPECT_EQ(T().Caption, std::string("Orvik Bingo Caller - Card Tracker - ") + c.title);
    EXPECT_EQ(T().NumCountTXT.Text, c.needed != nullptr ? c.needed : before);
    before = T().NumCountTXT.Text;
    EXPECT_FALSE(T().Visible());
  }
}

// ---- The caller's Check Card button ----------------------------------------------------------------------

struct EntrySetup {
  int id;
  const char* white;   // the tracker's white cells: every cell that can belong to a winning card
  const char* lit;     // the still picture left on the caller's small card: the animation's first frame, with
                       // what the pattern's own set-up adds to it
  const char* needed;  // the cells needed afterwards; nullptr: as the choice left it
};

const EntrySetup kSetups[] = {
    {0, "1-25", "none", nullptr},
    {1, "1, 5, 7, 9, 13, 17, 19, 21, 25", "1, 5, 7, 9, 13, 17, 19, 21, 25", "9"},
    {2, "1, 5, 21, 25", "1, 5, 21, 25", "4"},
    {3, "1-25", "3, 8, 13, 18, 23", nullptr},
    {4, "1-25", "5, 9, 11-15, 17, 21", nullptr},
    {5, "1-25", "1-25", "25"},
    {6, "1-6, 8, 10-16, 18, 20-25", "1, 6, 11-16, 21", "9"},
    {7, "3, 8, 11-15, 18, 23", "3, 8, 11-15, 18, 23", "9"},
    {8, "1-7, 9-11, 13, 15-17, 19-25", "1, 5, 6, 9, 10, 11, 13, 15, 16, 17, 20, 21, 25", "13"},
    {9, "1-6, 8, 10-16, 18, 20-25", "1, 5, 6, 10-16, 20, 21, 25", "13"},
    {10, "1, 4, 6, 10-16, 20, 21, 24", "1, 4, 6, 10-16, 20, 21, 24", "13"},
    {11, "8, 12, 13, 14, 18", "8, 12, 13, 14, 18", "5"},
    {12, "3, 7-9, 11-15, 17-19, 23", "3, 7-9, 11-15, 17-19, 23", "13"},
    {13, "1, 2, 4-7, 9, 10, 13, 16, 17, 19-22, 24, 25", "1, 2, 6, 7, 13, 19, 25", "7"},
    {14, "1-3, 8, 11-15, 18, 21-23", "1-3, 8, 11-15, 18, 21-23", "13"},
    {15, "1-3, 6, 11-16, 21-23", "1-3, 6, 11-16, 21-23", "13"},
    {16, "3, 7, 8, 11-15, 17, 18, 23", "3, 7, 8, 11-15, 17, 18, 23", "11"},
    {17, "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25", "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25", "13"},
    {18, "7-9, 12, 14, 17-19", "7-9, 12, 14, 17-19", "8"},
    {19, "1-6, 10, 11, 15, 16, 20-25", "1-6, 10, 11, 15, 16, 20-25", "16"},
};

TEST_F(TrackerTest, CheckCardSetsTheTrackerUpForEveryPatternAndStopsTheAnimation) {
  for (const EntrySetup& s : kSetups) {
    const bingo::PatternRow& row = bingo::PatternById(s.id);
    SCOPED_TRACE(row.title);
    Choose(s.id);
    T().NumCountTXT.Text = "99";  // what the tracker held before: kept where the pattern sets no count
    // An animation a few frames on, and the marks of an earlier check on the tracker's card.
    W().PatternBlinkInterval.Caption = "3";
    T().Cell(2).BackColor = tracker::kCalledCell;
    OpenTracker();
    EXPECT_TRUE(T().Visible());
    EXPECT_EQ(T().Caption, bingo::TrackerCaption(row.title));
    EXPECT_EQ(White(), CellsIn(s.white));
    EXPECT_EQ(Grey(), AllBut(s.white));
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(T().Cell(k).ForeColor, White().count(k) ? forms::kBlack : tracker::kGreyCell) << "cell " << k;
    EXPECT_EQ(T().NumCountTXT.Text, s.needed != nullptr ? s.needed : "99");
    EXPECT_FALSE(W().PatternBlinker.Enabled);
    EXPECT_EQ(W().PatternBlinkInterval.Caption, "0");
    EXPECT_EQ(orvik_test::Lit(W()), CellsIn(s.lit));
    // A second press changes nothing.
    OpenTracker();
    EXPECT_EQ(White(), CellsIn(s.white));
    EXPECT_EQ(T().NumCountTXT.Text, s.needed != nullptr ? s.needed : "99");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&T().NumberList, &T().CalledNumList,
                                                                     &T().NumCountTXT, &T().LineNumTXT})
      EXPECT_FALSE(c->Visible) << c->Name;
  }
}

// The custom pattern as the caller shows it once it is chosen: its caption, its cells lit, no animation.
void PutCustomPatternOnCaller(caller75::bingo1& w, const bingo::CellSet& cells) {
  w.SetPattern(bingo::PatternInPlay::Custom(bingo::CustomPattern{cells, {}}));
  w.ShowCells(cells);
  w.PatternBlinker.Enabled = false;
}

TEST_F(TrackerTest, CheckCardHandsTheCustomPatternsOwnCellsToTheTracker) {
  // An earlier game leaves every tracker cell white and 13 cells needed.
  Choose(0);
  OpenTracker();
  Choose(12);
  ASSERT_EQ(T().NumCountTXT.Text, "13");
  for (const char* cells : {"1, 5, 21", "2, 7, 13, 19, 24", "none"}) {
    SCOPED_TRACE(cells);
    PutCustomPatternOnCaller(W(), bingo::CellSet::Parse(cells));
    OpenTracker();
    EXPECT_EQ(T().Caption, "Orvik Bingo Caller - Card Tracker - CUSTOM PATTERN");
    EXPECT_EQ(White(), CellsIn(cells)) << "not the cells an earlier set-up left white";
    EXPECT_EQ(Grey(), AllBut(cells));
    EXPECT_EQ(T().NumCountTXT.Text, std::to_string(CellsIn(cells).size()));
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(W().RedCell(k).Visible, CellsIn(cells).count(k) == 1) << k;
  }
}

TEST_F(TrackerTest, ACaptionNamingNoPatternLeavesTheTrackerAsItIs) {
  Choose(1);
  OpenTracker();
  const std::set<int> white = White();
  W().Caption = "Orvik Bingo Caller 5.0";
  OpenTracker();
  EXPECT_EQ(T().Caption, "Orvik Bingo Caller - Card Tracker - BIG X");
  EXPECT_EQ(White(), white);
}

// ---- The backdrop ------------------------------------------------------------------------------------------

TEST_F(TrackerTest, TheBackdropSpeaksOfNoPatternOnlyWhileNoPatternIsInPlay) {
  for (int id = 0; id < bingo::kPremadePatterns; ++id) {
    SCOPED_TRACE(id);
    Choose(id);
    OpenTracker();
    EXPECT_EQ(T().Picture.get(), id == 0 ? "CardTracking.backgroundNoPattern" : "CardTracking.background");
  }
  PutCustomPatternOnCaller(W(), bingo::CellSet::Parse("1, 2"));
  OpenTracker();
  EXPECT_EQ(T().Picture.get(), "CardTracking.background");

  // The two differ only at the place of the verdict, under the card.
  const QSize size(834, 563);
  const QImage plain = assets::RenderImage("CardTracking.background", size);
  const QImage noPattern = assets::RenderImage("CardTracking.backgroundNoPattern", size);
  const QRect verdict(4080 / 15, 6960 / 15, 6855 / 15, 1335 / 15);
  // Glyph edges drawn twice may differ by a shade; a difference that shows is larger.
  auto differs = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
  };
  int inside = 0, outside = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (differs(plain.pixel(x, y), noPattern.pixel(x, y))) ++(verdict.contains(x, y) ? inside : outside);
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

// ---- Exit --------------------------------------------------------------------------------------------------

TEST_F(TrackerTest, ExitDiscardsTheTrackerAndTheNextCallLoadsItHiddenFromTheCallersCard) {
  Choose(1);
  OpenTracker();
  Call("B1");
  WriteCard("123456", Card());
  Check("123456");
  Click(T().ExitButton);
  forms::testing::FlushUnloaded();
  EXPECT_FALSE(CardTracking.Loaded());
  Call("O65");
  ASSERT_TRUE(CardTracking.Loaded());
  EXPECT_FALSE(T().Visible());
  EXPECT_EQ(T().Caption, "Orvik Bingo Caller - Card Tracker") << "the design caption until a pattern writes it";
  EXPECT_EQ(White(), CellsIn("1, 5, 7, 9, 13, 17, 19, 21, 25")) << "the cells lit on the caller's card";
  EXPECT_EQ(Grey(), AllBut("1, 5, 7, 9, 13, 17, 19, 21, 25"));
  EXPECT_EQ(Captions()[0], "?");
  EXPECT_EQ(T().CalledNumList.Items(), W().List2.Items()) << "each call once";
}

TEST_F(TrackerTest, ACheckAfterTheCallerIsClosedCreatesNoCallerAndCountsNothingCalled) {
  Choose(1);
  CallCells(CellsIn("1, 5, 7, 9, 17, 19, 21, 25"));
  OpenTracker();
  Click(W().ExitButton);
  forms::testing::FlushUnloaded();
  ASSERT_FALSE(bingo1.Loaded());
  WriteCard("123456", Card());
  Check("123456");
  EXPECT_FALSE(bingo1.Loaded()) << "no hidden caller left behind";
  EXPECT_EQ(Red(), std::set<int>{13});
  EXPECT_EQ(Verdict(), "Not A Good Bingo");
}

// ---- Pictures ----------------------------------------------------------------------------------------------

TEST_F(TrackerTest, EveryPictureIsDrawnAtItsControlsSize) {
  const auto pictures = orvik_test::PicturesOf(T());
  EXPECT_EQ(pictures.size(), 5u) << "the backdrop, Check Card, Exit and the two verdict pictures";
  std::set<std::vector<QRgb>> distinct;
  for (const auto& [name, size] : pictures) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(assets::Has(name));
    EXPECT_EQ(assets::NaturalSize(name), size);
    const QImage img = assets::RenderImage(name, (size / 15).toSize());
    orvik_test::ExpectDrawnWithoutPlaceholder(img);
    std::vector<QRgb> px;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) px.push_back(img.pixel(x, y));
    distinct.insert(px);
  }
  EXPECT_EQ(distinct.size(), pictures.size()) << "each picture its own";
}

}  // namespace
