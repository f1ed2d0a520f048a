// The animation of the caller's pattern card: which patterns animate, how long each run is, and the cells of
// its frames as the host sees them tick by tick.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bingo/blink_frames.h"
#include "bingo/catalogue.h"

namespace {

using bingo::BlinkAnimationOf;
using bingo::CellSet;

// Holds the pattern card's animations to a written table: an animation is looked up by its
// pattern's exact title, and then asked by number for the set of cells a frame lights. The first
// test walks the catalogue to settle which patterns animate and how long they run, the second
// compares chosen frames cell by cell. Frames count from 0 to LastFrame(), and a number outside
// that range gives an empty set.
TEST(BlinkFrames, ExactlyTheTenAnimatedPatternsHaveRunsOfTheirOwnLength) {
  const std::map<std::string, int> lastFrames = {
      {"BIG X", 15},  {"Four Corners", 7}, {"One Line Any Way", 24}, {"Two Lines Any Way", 25},
      {"All Around The Free", 11}, {"Picture Frame", 16}, {"BIG T", 19}, {"Small T", 14},
      {"BIG Z", 20},  {"BIG I", 10}};
  int frames = 0;
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) {
    SCOPED_TRACE(row.title);
    const bingo::BlinkAnimation* a = BlinkAnimationOf(row.title);
    // The two checks together tie three things to each other: a row has an animation exactly when
    // the catalogue marks it animated and when its title is in the table above.
    ASSERT_EQ(a != nullptr, row.animated);
    ASSERT_EQ(a != nullptr, lastFrames.count(row.title) == 1);
    if (a == nullptr) continue;
    EXPECT_EQ(a->LastFrame(), lastFrames.at(row.title));
    EXPECT_EQ(a->PatternId(), row.id);
    // LastFrame() is an index, so a run has one frame more: BIG X ends at 15 and has 16 frames.
    frames += a->LastFrame() + 1;
    EXPECT_EQ(a->Frame(a->LastFrame() + 1), CellSet()) << "no frame past the last";
    EXPECT_EQ(a->Frame(-1), CellSet());
  }
  // The last frames add up to 161, and ten runs add one each, making 171. The loop never visits a
  // title of the table that the catalogue lacks, so this total is what would show it.
  EXPECT_EQ(frames, 171);
  // Titles are matched exactly.
  for (const char* other : {"Big X", "BIG X ", "CUSTOM PATTERN", "NO PATTERN", "Arrow", ""})
    EXPECT_EQ(BlinkAnimationOf(other), nullptr) << other;
}

// Cells are numbered down the columns, five to a column: 16-20 is the fourth column, and 3, 8, 13,
// 18, 23 the third row. Cell 17 is thus the second cell of the fourth column, and 13 the centre.
TEST(BlinkFrames, EachFrameLightsItsCells) {
  struct Frame {
    const char* title;
    int f;
    const char* cells;
  };
  // A sample of each run, picked where it changes. In the build-up of BIG X, frame f lights f - 2
  // cells: one at frame 3, eight at 10, all nine at 11. Other patterns turn instead: BIG T has its
  // bar along the top row at frame 0, the bottom row at 5, the first column at 10 and the last
  // column at 19. Where two lines cross, the shared cell is written once, as with 25 in frame 15
  // of Two Lines.
  const Frame frames[] = {
      // BIG X: the X, then built up cell by cell, then the X again and a dark frame.
      {"BIG X", 0, "1, 5, 7, 9, 13, 17, 19, 21, 25"},
      {"BIG X", 3, "1"},
      {"BIG X", 4, "1, 5"},
      {"BIG X", 10, "1, 5, 7, 9, 13, 17, 19, 21"},
      {"BIG X", 11, "1, 5, 7, 9, 13, 17, 19, 21, 25"},
      {"BIG X", 14, "1, 5, 7, 9, 13, 17, 19, 21, 25"},
      {"BIG X", 15, "none"},
      {"Four Corners", 2, "1, 5, 21, 25"},
      {"Four Corners", 3, "1"},
      {"Four Corners", 6, "1, 5, 21, 25"},
      {"Four Corners", 7, "1, 5, 21, 25"},
      // One Line: row 3, column G, the rising diagonal, each built up.
      {"One Line Any Way", 1, "3, 8, 13, 18, 23"},
      {"One Line Any Way", 2, "3"},
      {"One Line Any Way", 6, "3, 8, 13, 18, 23"},
      {"One Line Any Way", 9, "16-20"},
      {"One Line Any Way", 11, "16, 17"},
      {"One Line Any Way", 17, "5, 9, 13, 17, 21"},
      {"One Line Any Way", 20, "5, 9, 13"},
      {"One Line Any Way", 23, "5, 9, 13, 17, 21"},
      {"One Line Any Way", 24, "none"},
      {"Two Lines Any Way", 0, "5, 9, 11-15, 17, 21"},
      {"Two Lines Any Way", 5, "1, 6, 11, 16, 21, 7, 13, 19, 25"},
      {"Two Lines Any Way", 14, "2, 7, 12, 17, 22, 6-10"},
      {"Two Lines Any Way", 15, "5, 10, 15, 20, 25, 21-24"},
      {"Two Lines Any Way", 25, "4, 9, 14, 19, 24, 16-18, 20"},
      {"All Around The Free", 0, "7, 8, 9, 12, 14, 17, 18, 19"},
      {"All Around The Free", 2, "7"},
      {"All Around The Free", 5, "7, 8, 9, 12"},
      {"All Around The Free", 11, "7, 8, 9, 12, 14, 17, 18, 19"},
      {"Picture Frame", 0, "1"},
      {"Picture Frame", 6, "1-6, 10"},
      {"Picture Frame", 15, "1-6, 10, 11, 15, 16, 20-25"},
      {"Picture Frame", 16, "1-6, 10, 11, 15, 16, 20-25"},
      {"BIG T", 0, "1, 6, 11-15, 16, 21"},
      {"BIG T", 5, "5, 10, 11-15, 20, 25"},
      {"BIG T", 10, "1-5, 8, 13, 18, 23"},
      {"BIG T", 19, "21-25, 3, 8, 13, 18"},
      {"Small T", 0, "11-15, 3, 8, 18, 23"},
      {"Small T", 5, "11"},
      {"Small T", 9, "11-15"},
      {"Small T", 10, "11-15, 3"},
      {"Small T", 13, "11-15, 3, 8, 18, 23"},
      {"Small T", 14, "11-15, 3, 8, 18, 23"},
      {"BIG Z", 0, "1, 6, 11, 16, 21, 5, 10, 15, 20, 25, 9, 13, 17"},
      {"BIG Z", 9, "1-5, 21-25, 7, 13, 19"},
      {"BIG Z", 15, "1, 6, 11, 16, 21, 5, 10, 15, 20, 25, 7, 13, 19"},
      {"BIG Z", 16, "1-5, 21-25, 9, 13, 17"},
      {"BIG I", 4, "1, 6, 11, 16, 21, 5, 10, 15, 20, 25, 12, 13, 14"},
      {"BIG I", 5, "1-5, 21-25, 8, 13, 18"},
  };
  for (const Frame& fr : frames) {
    const bingo::BlinkAnimation* a = BlinkAnimationOf(fr.title);
    // Stops at a title without an animation, since the next line goes through the pointer.
    ASSERT_NE(a, nullptr) << fr.title;
    // Both sides are sets, so the cells may be listed line by line instead of in rising order.
    EXPECT_EQ(a->Frame(fr.f), CellSet::Parse(fr.cells)) << fr.title << " frame " << fr.f;
  }
}

}  // namespace
