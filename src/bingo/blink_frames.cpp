// The frames of the ten animated patterns, written as runs over the card's cell groups.

#include "bingo/blink_frames.h"

#include "bingo/catalogue.h"

namespace bingo {

CellSet FirstCellsOf(const CellSet& cells, int m) {
  CellSet first;
  for (int k = 1; k <= kCells && first.Count() < m; ++k)
    if (cells.Has(k)) first = first.With(k);
  return first;
}

BlinkAnimation::BlinkAnimation(int patternId, std::vector<Run> runs) : patternId_(patternId), runs_(std::move(runs)) {}

const char* BlinkAnimation::Title() const { return PatternById(patternId_).title; }

CellSet BlinkAnimation::Frame(int f) const {
  for (const Run& run : runs_)
    if (f >= run.from && f <= run.to) return run.whole.Union(FirstCellsOf(run.growing, f - run.from + 1));
  return CellSet();
}

namespace {

// The cell groups of the card.
constexpr CellSet Row(int r) { return CellSet().With(r).With(r + 5).With(r + 10).With(r + 15).With(r + 20); }
constexpr CellSet Col(int c) { return CellSet::Column(c); }
constexpr CellSet kFalling = CellSet::Parse("1, 7, 13, 19, 25");
constexpr CellSet kRising = CellSet::Parse("5, 9, 13, 17, 21");
constexpr CellSet kX = kFalling.Union(kRising);
constexpr CellSet kCorners = CellSet::Parse("1, 5, 21, 25");
constexpr CellSet kRing = CellSet::Parse("7, 8, 9, 12, 14, 17, 18, 19");
constexpr CellSet kEdge = CellSet::Parse("1-6, 10, 11, 15, 16, 20-25");
constexpr CellSet kNone;
constexpr int B = 0, I = 1, N = 2, G = 3, O = 4;

using Run = BlinkAnimation::Run;

// A run with a group lit whole, and one with a group lighting up cell by cell over another lit whole.
Run Whole(int from, int to, CellSet cells) { return {from, to, cells, kNone}; }
Run Growing(int from, int to, CellSet cells, CellSet over = kNone) { return {from, to, over, cells}; }

}  // namespace

const std::vector<BlinkAnimation>& BlinkAnimations() {
  static const std::vector<BlinkAnimation> animations = {
      {1, {Whole(0, 2, kX), Growing(3, 11, kX), Whole(12, 14, kX), Whole(15, 15, kNone)}},  // BIG X
      {2, {Whole(0, 2, kCorners), Growing(3, 6, kCorners), Whole(7, 7, kCorners)}},         // Four Corners
      {3,
       {Whole(0, 1, Row(3)), Growing(2, 6, Row(3)), Whole(7, 7, Row(3)),  // One Line Any Way
        Whole(8, 9, Col(G)), Growing(10, 14, Col(G)), Whole(15, 15, Col(G)),
        Whole(16, 17, kRising), Growing(18, 22, kRising), Whole(23, 23, kRising), Whole(24, 24, kNone)}},
      {4,
       {Whole(0, 4, kRising.Union(Col(N))), Whole(5, 9, Row(1).Union(kFalling)),  // Two Lines Any Way
        Whole(10, 14, Row(2).Union(Col(I))), Whole(15, 19, Row(5).Union(Col(O))), Whole(20, 25, Row(4).Union(Col(G)))}},
      {18, {Whole(0, 1, kRing), Growing(2, 9, kRing), Whole(10, 11, kRing)}},  // All Around The Free
      {19, {Growing(0, 15, kEdge), Whole(16, 16, kEdge)}},                      // Picture Frame
      {6,
       {Whole(0, 4, Row(1).Union(Col(N))), Whole(5, 9, Row(5).Union(Col(N))),  // BIG T
        Whole(10, 14, Col(B).Union(Row(3))), Whole(15, 19, Col(O).Union(Row(3)))}},
      {7,
       {Whole(0, 4, Col(N).Union(Row(3))), Growing(5, 9, Col(N)),  // Small T
        Growing(10, 13, CellSet::Parse("3, 8, 18, 23"), Col(N)), Whole(14, 14, Col(N).Union(Row(3)))}},
      {8,
       {Whole(0, 4, Row(1).Union(Row(5)).Union(kRising)), Whole(5, 9, Col(B).Union(Col(O)).Union(kFalling)),  // BIG Z
        Whole(10, 15, Row(1).Union(Row(5)).Union(kFalling)), Whole(16, 20, Col(B).Union(Col(O)).Union(kRising))}},
      {9, {Whole(0, 4, Row(1).Union(Row(5)).Union(Col(N))), Whole(5, 10, Col(B).Union(Col(O)).Union(Row(3)))}},  // BIG I
  };
  return animations;
}

const BlinkAnimation* BlinkAnimationOf(const std::string& title) {
  for (const BlinkAnimation& a : BlinkAnimations())
    if (title == a.Title()) return &a;
  return nullptr;
}

}  // namespace bingo
