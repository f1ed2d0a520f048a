#pragma once
// The animation of the caller's small pattern card for the ten animated premade patterns. Each pattern has a
// fixed run of frames, 0 to its last frame L, and each frame is the set of cells lit. The frames are made of a
// few cell groups (rows, columns, diagonals, corners, the ring round the centre, the edge): a group lit whole,
// or a group lighting up one cell per frame in CellNumber order.

#include <string>
#include <vector>

#include "bingo/cells.h"

namespace bingo {

// The first m cells of a set, those with the lowest CellNumbers (the whole set when m is at least its count).
CellSet FirstCellsOf(const CellSet& cells, int m);

class BlinkAnimation {
 public:
  // A run of frames `from` to `to`: `whole` lit throughout, and `growing` lighting one cell more each frame,
  // its first cell at frame `from`.
  struct Run {
    int from, to;
    CellSet whole;
    CellSet growing;
  };

  BlinkAnimation(int patternId, std::vector<Run> runs);

  // The premade pattern animated (its PatternId) and the caption text it runs under.
  int PatternId() const { return patternId_; }
  const char* Title() const;
  // L: the frame after which the run starts again from frame 1.
  int LastFrame() const { return runs_.back().to; }
  // The cells lit at frame f (0 to L); nothing for a frame outside the run.
  CellSet Frame(int f) const;

 private:
  int patternId_;
  std::vector<Run> runs_;
};

// The ten animations, in the order the caller tests the titles.
const std::vector<BlinkAnimation>& BlinkAnimations();
// The animation of the pattern whose PatternTitle is exactly `title`; null when the title has none.
const BlinkAnimation* BlinkAnimationOf(const std::string& title);

}  // namespace bingo
