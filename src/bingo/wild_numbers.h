#pragma once
// Wild-number bingo: the number drawn as the wild number calls with it every number of the columns in play
// that ends in the same digit. Those numbers are its digit set.

#include <vector>

#include "bingo/cells.h"

namespace bingo {

// The numbers 1 to 75 of the columns `inPlay` whose last digit is that of number k (1 to 75), column by
// column from B to O and ascending within a column; k itself among them when its column is in play.
std::vector<int> WildDigitSet(int k, const ColumnSet& inPlay);

}  // namespace bingo
