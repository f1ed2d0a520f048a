/*
 * Turns one reading of the list file into names for a window, showing any problem before returning
 * them.
 */
#include "patterns/saved_patterns.h"

#include "bingo/custom_patterns.h"
#include "forms/forms.h"

namespace patterns {

std::vector<std::string> ReadSavedPatterns() {
  bingo::GameListRead read = bingo::ReadGameListFile();
  if (!read.Ok()) forms::MsgBox(read.problem, forms::kOkOnly | forms::kWarningSign);
  return std::move(read.names);
}

}  // namespace patterns
