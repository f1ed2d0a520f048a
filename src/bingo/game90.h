#pragma once
// One game of 90-ball bingo: the pool of numbers still to call and the numbers called, in call order. The
// 90-ball caller window owns one and shows it; every change to the game goes through the operations here.
//
// Numbers are 1 to 90. The pool's order is the order the draw picks from: a game is dealt in ascending order
// and every draw shuffles the pool first.
//
// What every game keeps: each number is in at most one of the pool and the called list, and in either at most
// once; a dealt game holds every number in one of them; the count is the length of the called list. A draw
// from an empty pool draws nothing.

#include <optional>
#include <vector>

#include "bingo/random_source.h"

namespace bingo {

inline constexpr int kNumbers90 = 90;

class Game90 {
 public:
  // No game dealt yet: nothing to call and nothing called (what the caller holds until its load deals the
  // first game). NewGame deals one.
  Game90() = default;

  // ---- What the window asks ----
  const std::vector<int>& Pool() const { return pool_; }
  const std::vector<int>& Called() const { return called_; }
  // How many numbers have been called: the length of the called list.
  int Count() const { return static_cast<int>(called_.size()); }
  // Whether every number has been called: the game is over and nothing more is drawn.
  bool Complete() const { return Count() == kNumbers90; }

  // ---- Operations ----
  // A new game: every number in the pool in ascending order, nothing called.
  void NewGame();
  // Reorders the pool by the two-pass shuffle: one reseed and two values a number in the pool.
  void Shuffle(RandomSource& random);
  // Draws the number at a random place of the pool (one value of the random source) and moves it to the end
  // of the called list. Nothing is drawn, and no value taken, when the pool is empty.
  std::optional<int> Draw(RandomSource& random);

 private:
  std::vector<int> pool_;
  std::vector<int> called_;
};

}  // namespace bingo
