/*
 * Scans upward and keeps each number equal to k modulo 10: k = 7 gives 7, 17, 27 onward.
 */
#include "bingo/wild_numbers.h"

#include "bingo/numbers.h"

namespace bingo {

std::vector<int> WildDigitSet(int k, const ColumnSet& inPlay) {
  std::vector<int> set;
  if (k < 1 || k > kNumbers75) return set;
  for (int n = 1; n <= kNumbers75; ++n)
    if (n % 10 == k % 10 && inPlay.Has(ColumnOfNumber(n))) set.push_back(n);
  return set;
}

}  // namespace bingo
