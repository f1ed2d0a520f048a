/*
 * Matches a name to the columns by its first letter alone.
 */
#include "bingo/cells.h"

#include "bingo/numbers.h"

namespace bingo {

bool ColumnSet::HoldsName(const std::string& name) const {
  return !name.empty() && Has(ColumnOfLetter(name[0]));
}

}  // namespace bingo
