#pragma once
// The list of saved patterns as a window reads it when it opens: the chooser, the editor, the game manager and
// the card sheet each list the saved patterns from their own reading of the list file.

#include <string>
#include <vector>

namespace patterns {

// The lines of the list file, in file order (none without the store or the list file). A list file that is there
// but cannot be used (a read that fails, a file too large to be a list the program wrote) lists none, and the
// host is told why, once for this reading.
std::vector<std::string> ReadSavedPatterns();

}  // namespace patterns
