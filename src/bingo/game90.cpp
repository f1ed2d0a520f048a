/*
 * Deals, shuffles and draws by moving numbers between two vectors; before the first deal both are
 * empty, so a draw gives nothing.
 */
#include "bingo/game90.h"

#include <numeric>

#include "bingo/shuffle.h"

namespace bingo {

void Game90::NewGame() {
  called_.clear();
  pool_.resize(kNumbers90);
  std::iota(pool_.begin(), pool_.end(), 1);
}

void Game90::Shuffle(RandomSource& random) { TwoPassShuffle(pool_, random); }

std::optional<int> Game90::Draw(RandomSource& random) {
  if (pool_.empty()) return std::nullopt;
  // Pick has to give 0 to size - 1, as its result indexes the pool directly.
  const size_t at = static_cast<size_t>(random.Pick(static_cast<int>(pool_.size())));
  const int drawn = pool_[at];
  pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(at));
  called_.push_back(drawn);
  return drawn;
}

}  // namespace bingo
