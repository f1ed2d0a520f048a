#pragma once
// The card-number registry, "GeneratedCards/CardNumbersAlreadyGenerated.txt": every card number the card
// sheets have given out, one a line in the order they were given, so that no number is given twice. Beside it
// lie the card files those numbers name (card_files.h).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bingo/line_file.h"
#include "forms/files.h"

namespace bingo {

// A registry list counts as full at this many entries: no number is added to it any more.
inline constexpr int kRegistryFull = 32767;
// Above this many entries no sheet is generated.
inline constexpr int kRegistryGenerateLimit = 32000;
// Whether a registry list of this many entries is past the limit: no sheet is generated until the generated cards
// are deleted.
constexpr bool RegistryRefusesSheets(int entries) { return entries > kRegistryGenerateLimit; }

// The card number a random value r (0 <= r < 1) draws: floor(900000 r + 100000), formed exactly, so it always
// has six digits.
int CardNumberOf(float r);

// The registry's entries in file order; a blank line is an empty entry. A missing file is an empty registry;
// no lines, and why, when the file is there but cannot be read.
LineFileRead ReadCardRegistry();
// Rewrites the registry whole from the entries (one a line, each ended by CR LF), or leaves it as it was.
forms::WriteResult WriteCardRegistry(const std::vector<std::string>& entries);
// The same, written beside its place and put there by its Commit.
forms::PendingWrite PrepareCardRegistry(const std::vector<std::string>& entries);

// The lock beside the registry, held while the registry is read again, new numbers are drawn against it, and the
// registry and the card files they name are written: two copies of the program in one folder take turns, so
// neither loses the other's numbers nor gives one of them again.
forms::FileLock LockCardRegistry();
// What a copy writes back to the registry: the entries of the file as it is now, in file order, then the numbers
// the copy registered since it last read or wrote the file, those the file holds already left out.
std::vector<std::string> MergeRegistry(const std::vector<std::string>& file, const std::vector<std::string>& added);

// Exact look-ups in a registry list: whole entries, letter case ignored, by hash rather than by going down
// the list. The index follows one list that only grows at its end or is emptied: entries appended since the
// last look-up are taken in first, and a shorter list, or another one, is taken in afresh.
class RegistryIndex {
 public:
  bool Contains(const std::vector<std::string>& entries, std::string_view text);

 private:
  static std::string Key(std::string_view text);
  std::unordered_set<std::string> keys_;
  const std::vector<std::string>* followed_ = nullptr;
  size_t taken_ = 0;
};

// Whether a file name is a card file's: a card number followed by ".txt".
bool IsCardFileName(std::string_view fileName);
// Whether a file name is one the cards folder's writes make: the registry's or a card file's.
bool IsCardsFolderFileName(const std::string& fileName);
// Deletes the card files of the cards folder and no other file. Returns the names of those that could not be
// deleted.
std::vector<std::string> DeleteCardFiles();

}  // namespace bingo
