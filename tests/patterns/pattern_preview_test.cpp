// The pattern shown to the players: the caller's card animated tick by tick for the ten animated patterns and
// dark for the others, and the large pattern window opened from the Show Big Pattern button and the banners.

#include "bingo/blink_frames.h"
#include "bingo/catalogue.h"
#include "custom_fixture.h"
#include "patterns/showpatternlarge.h"

namespace {

using orvik_test::Lit;
using orvik_test::Click;
using orvik_test::CustomTest;
using Cells = std::set<int>;

// Cells are numbered 1 to 25. A std::set makes the expected cells comparable with what Lit and
// BigCells return, and the order in which a list names them stops mattering.
Cells CellsOf(const bingo::CellSet& s) {
  Cells cells;
  for (int k = 1; k <= 25; ++k)
    if (s.Has(k)) cells.insert(k);
  return cells;
}
// Parse takes single cells and ranges in any order, so "3, 8, 11-15" gives seven cells.
Cells CellsOf(const std::string& list) { return CellsOf(bingo::CellSet::Parse(list)); }

class PatternPreviewTest : public CustomTest {
 protected:
  // Drives the timer by hand, so no test waits on real time and each one knows exactly which frame
  // is showing. A tick has an effect only while the timer is enabled.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) W().PatternBlinker.Tick();
  }
  patterns::ShowPatternLarge& Big() { return *::ShowPatternLarge; }
  Cells BigCells() { return orvik_test::CellsShown([this](int k) { return Big().Cell(k).Visible.get(); }); }
  // Collects the letters of the columns whose bar is visible, from left to right: "N" when only
  // the middle column is barred, an empty string when none is.
  std::string BigBars() {
    std::string bars;
    for (int c = 0; c < 5; ++c)
      if (Big().Bar(c).Visible) bars += "BINGO"[c];
    return bars;
  }
};

// ---- The animation ----------------------------------------------------------------------------------------

TEST_F(PatternPreviewTest, BigXRunsItsFramesTickByTick) {
  Choose(1);
  const Cells x = CellsOf("1, 5, 7, 9, 13, 17, 19, 21, 25");
  EXPECT_EQ(Lit(W()), x) << "until the first tick the chooser's cells show";
  // One entry per tick. Ticks 1 and 2 show the whole X, 3 to 10 build it up a cell at a time, 11
  // to 14 hold it, 15 is dark, and 16 is frame 1 again.
  const std::vector<Cells> ticks = {x,          x,          {1},        {1, 5},     {1, 5, 7},  {1, 5, 7, 9},
                                    CellsOf("1, 5, 7, 9, 13"), CellsOf("1, 5, 7, 9, 13, 17"),
                                    CellsOf("1, 5, 7, 9, 13, 17, 19"), CellsOf("1, 5, 7, 9, 13, 17, 19, 21"),
                                    x,          x,          x,          x,          {},         x};
  for (size_t t = 0; t < ticks.size(); ++t) {
    Tick();
    EXPECT_EQ(Lit(W()), ticks[t]) << "tick " << t + 1;
    // The counter holds the number of the frame just shown, except that the last one leaves 0:
    // tick 14 gives "14", tick 15 gives "0", tick 16 gives "1".
    EXPECT_EQ(W().PatternBlinkInterval.Caption, t + 1 == 15 ? "0" : std::to_string((t + 1) % 15)) << "tick " << t + 1;
  }
}

TEST_F(PatternPreviewTest, EveryAnimatedPatternRepeatsFramesOneToItsLast) {
  for (const bingo::BlinkAnimation& a : bingo::BlinkAnimations()) {
    SCOPED_TRACE(a.Title());
    Choose(a.PatternId());
    ASSERT_EQ(W().Caption, bingo::CallerCaption(a.Title()));
    const int last = a.LastFrame();
    // Two full rounds and one tick more, so the wrap is crossed twice. With 15 frames, ticks 15,
    // 16 and 31 expect frames 15, 1 and 1.
    for (int tick = 1; tick <= 2 * last + 1; ++tick) {
      Tick();
      const int frame = (tick - 1) % last + 1;
      ASSERT_EQ(Lit(W()), CellsOf(a.Frame(frame))) << "tick " << tick;
    }
    // The column bars are the pattern's, whatever the frame.
    EXPECT_EQ(W().BarredColumns(), bingo::PatternById(a.PatternId()).doNotCall);
  }
}

TEST_F(PatternPreviewTest, FourCornersStartsAgainFromFrameOneAfterItsLast) {
  Choose(2);
  // Seven ticks end on the last frame, which lights the same four corners as frame 1. Only the
  // counter, "0" and then "1", tells the two apart; two ticks later frame 3 shows cell 1 alone.
  Tick(7);
  EXPECT_EQ(Lit(W()), (Cells{1, 5, 21, 25}));
  EXPECT_EQ(W().PatternBlinkInterval.Caption, "0");
  Tick();
  EXPECT_EQ(Lit(W()), (Cells{1, 5, 21, 25}));
  EXPECT_EQ(W().PatternBlinkInterval.Caption, "1");
  Tick(2);
  EXPECT_EQ(Lit(W()), (Cells{1}));
}

TEST_F(PatternPreviewTest, ACaptionWithoutAnimationGivesADarkCardWhileTheCounterCounts) {
  Put("CustomGames/GameList.txt", "A\r\n");
  Put("CustomGames/A.txt", PatternBytes(Words({1, 2})));
  // The list and the pattern file must be written before this call, which reads them into the
  // chooser's list; otherwise there is no "A" to click.
  C().SetupTheAlreadySavedGames();
  struct Case {
    const char* what;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"Arrow", [this] { Choose(16); }},
      {"No Pattern", [this] { Choose(0); }},
      {"a custom pattern", [this] { ClickName(C().CustomGameList, "A"); }},
      {"BIG X's set-up, the caller back at no pattern", [this] {
         Choose(1);
         W().SetPattern(bingo::PatternInPlay());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    // Choosing a pattern without animation stops the timer, so it is switched on again here;
    // otherwise the ticks would do nothing and the counter would stay at 0.
    W().PatternBlinker.Enabled = true;
    W().PatternBlinkInterval.Caption = "0";
    Tick(3);
    EXPECT_TRUE(Lit(W()).empty());
    EXPECT_EQ(W().PatternBlinkInterval.Caption, "3");
  }
  // A counter past the last frame lights nothing and never comes back to 0 by itself.
  Choose(1);
  // The counter goes back to 0 on reaching the last frame exactly, which is 15 here. Starting from
  // 30 it moves to 31, past that point, and finds no frame to light.
  W().PatternBlinkInterval.Caption = "30";
  Tick();
  EXPECT_TRUE(Lit(W()).empty());
  EXPECT_EQ(W().PatternBlinkInterval.Caption, "31");
  // Text that is no number counts as 0.
  W().PatternBlinkInterval.Caption = "x";
  Tick();
  EXPECT_EQ(W().PatternBlinkInterval.Caption, "1");
  EXPECT_EQ(Lit(W()), CellsOf("1, 5, 7, 9, 13, 17, 19, 21, 25"));
}

TEST_F(PatternPreviewTest, ThePatternsThatDoNotAnimateStopTheTimer) {
  Choose(1);
  ASSERT_TRUE(W().PatternBlinker.Enabled);
  Choose(16);
  EXPECT_FALSE(W().PatternBlinker.Enabled);
  // With the timer stopped this tick must change nothing. Were it still running, the card would go
  // dark, as it does for Arrow in the test above.
  Tick();
  EXPECT_EQ(Lit(W()), CellsOf("3, 8, 11-15, 18, 23, 7, 17")) << "Arrow's cells stay";
}

// ---- The large pattern window -----------------------------------------------------------------------------

TEST_F(PatternPreviewTest, TheLargeWindowShowsTheCardAndNamesThePatternByItsBanner) {
  // Indexed by pattern id: 0 to 19 are the built-in patterns and 20 is the custom one.
  const char* captions[21] = {
      "BIG PATTERN - No Pattern Game",        "BIG PATTERN - Big X Game",
      "BIG PATTERN - 4 Corners Game",         "BIG PATTERN - One Line Anyway Game",
      "BIG PATTERN - Two Lines Anyway Game",  "BIG PATTERN - Full Card Game",
      "BIG PATTERN - Big T Game",             "BIG PATTERN - Small t Game",
      "BIG PATTERN - Big Z Game",             "BIG PATTERN - Big I Game",
      "BIG PATTERN - Boat Anchor Game",       "BIG PATTERN - Small Diamond Game",
      "BIG PATTERN - Big Diamond Game",       "BIG PATTERN - Flying Kite Game",
      "BIG PATTERN - Three Candles / Pitch Fork Game", "BIG PATTERN - Palm Tree Game",
      "BIG PATTERN - Arrow Game",             "BIG PATTERN - Checkered Board Game",
      "BIG PATTERN - All Around The Free",    "BIG PATTERN - Picture Frame Game",
      "BIG PATTERN - Custom"};
  // Right after the caller opens: the bare card.
  Click(W().ShowBigPattern);
  ASSERT_TRUE(ShowPatternLarge.Loaded());
  EXPECT_TRUE(Big().Visible());
  EXPECT_EQ(Big().Caption, captions[0]);
  EXPECT_TRUE(BigCells().empty());
  EXPECT_EQ(BigBars(), "");
  Click(Big().GoBack);
  EXPECT_FALSE(ShowPatternLarge.Loaded());

  // The window is not closed between rounds, so from the second id on each click must also replace
  // the cells, bars and caption of the pattern before.
  for (int id = 0; id < 20; ++id) {
    SCOPED_TRACE(id);
    Choose(id);
    // Opened from the button or from the banner, the same.
    if (id % 2 == 0) Click(W().ShowBigPattern);
    else Click(W().patternbanner(id));
    EXPECT_EQ(Big().Caption, captions[id]);
    EXPECT_EQ(BigCells(), Lit(W()));
    std::string bars;
    for (int c = 0; c < 5; ++c)
      if (bingo::PatternById(id).doNotCall.Has(c)) bars += "BINGO"[c];
    EXPECT_EQ(BigBars(), bars);
    for (int c = 0; c < 5; ++c) EXPECT_FALSE(Big().LetterMark(c).Visible);
  }
  OpenEditor();
  ClickCells({3});
  Click(E().donotcallobutton);
  Click(E().closebutton);
  Click(W().patternbanner(20));
  EXPECT_EQ(Big().Caption, captions[20]);
  // Cell 3 alone also proves that nothing of pattern 19, shown last in the loop, is left lit.
  EXPECT_EQ(BigCells(), (Cells{3}));
  EXPECT_EQ(BigBars(), "O");
}

TEST_F(PatternPreviewTest, TheLargeWindowIsASnapshotOfTheFrameOnShow) {
  Choose(1);
  Tick(3);  // cell 1 alone
  Click(W().ShowBigPattern);
  EXPECT_EQ(BigCells(), (Cells{1}));
  // The bar belongs to the pattern and not to the frame, so it shows even with a single cell lit.
  EXPECT_EQ(BigBars(), "N");
  // The card moves on from frame 3 to frame 5, which lights 1, 5 and 7, while the window keeps the
  // cells it took when it was opened.
  Tick(2);
  EXPECT_EQ(BigCells(), (Cells{1})) << "it does not follow the card";
  // Asked again while open, it shows exactly the card now.
  Click(W().ShowBigPattern);
  EXPECT_EQ(BigCells(), (Cells{1, 5, 7}));
  Choose(0);
  Click(W().ShowBigPattern);
  EXPECT_TRUE(BigCells().empty());
  EXPECT_EQ(BigBars(), "");
  EXPECT_EQ(Big().Caption, "BIG PATTERN - No Pattern Game");
  // The close box acts as Go Back.
  Big().Window()->close();
  EXPECT_FALSE(ShowPatternLarge.Loaded());
  EXPECT_TRUE(W().Visible());
}

}  // namespace
