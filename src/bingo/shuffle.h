#pragma once
// The two-pass shuffle that every pool of the program is put through before a draw.

#include <utility>
#include <vector>

#include "bingo/random_source.h"

namespace bingo {

// Reseeds the generator from the clock once, then runs two identical passes over the list: for each index
// i in ascending order, swaps item i with item floor(n x r), r the generator's next value and n the count
// taken once before the passes. Draws exactly 2n values; an empty list draws none. Any list with
// ListCount() and Swap(i, j) will do (a list box, a pool of the card sheets).
template <class List>
void TwoPassShuffle(List& list, RandomSource& random = TheProgramRandom()) {
  random.Reseed();
  const int n = list.ListCount();
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) list.Swap(i, random.Pick(n));
  }
}

// The same shuffle of a game's pool of numbers, in place.
inline void TwoPassShuffle(std::vector<int>& numbers, RandomSource& random) {
  struct Numbers {
    std::vector<int>& items;
    int ListCount() const { return static_cast<int>(items.size()); }
    void Swap(int i, int j) { std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]); }
  } list{numbers};
  TwoPassShuffle(list, random);
}

}  // namespace bingo
