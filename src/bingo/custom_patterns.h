#pragma once
// The custom pattern store, in the folder "CustomGames" of the program's folder:
//   - one pattern file "<name>.txt" a saved pattern: 25 lines, the CellWord of cells 1 to 25 in CellNumber
//     order, each "red" (in the pattern), "blue" (not in the pattern) or "grey" (its column is not called);
//   - the list file "GameList.txt": the saved names, one a line, in the order they were saved.
// Every line ends with CR LF; both files are written whole.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bingo/cells.h"
#include "bingo/quoted.h"
#include "forms/files.h"

namespace bingo {

inline constexpr const char* kCustomFolder = "CustomGames";
inline constexpr const char* kGameListFile = "CustomGames/GameList.txt";

enum class CellWord { Red, Blue, Grey };

// "red", "blue", "grey".
const char* CellWordText(CellWord w);
// The word of an exact, case-sensitive text; nothing for any other.
std::optional<CellWord> ParseCellWord(const std::string& text);

// The 25 words of a custom pattern.
struct CustomPatternWords {
  std::array<CellWord, kCells> words;

  CustomPatternWords() { words.fill(CellWord::Blue); }
  CellWord At(int cell) const { return words[static_cast<size_t>(cell - 1)]; }
  void Set(int cell, CellWord w) { words[static_cast<size_t>(cell - 1)] = w; }

  // The cells in the pattern ("red").
  CellSet RedCells() const;
  // The columns not called: those whose five words are all "grey".
  ColumnSet NotCalledColumns() const;
  // The 25 lines of the pattern file.
  std::vector<std::string> Lines() const;

  bool operator==(const CustomPatternWords&) const = default;
};

// The ten canned patterns the editor's Randomize button puts on its grid, numbered 1 to 10; the empty set for
// any other number.
inline constexpr int kCannedPatterns = 10;
CellSet CannedRandomPattern(int number);

// A saved pattern's file as the windows read it: the words of its first 25 lines in CellNumber order, each
// exactly as it stands. A file the editor saved holds the 25 CellWords; one edited by hand may hold fewer
// lines, more (a line after the 25th belongs to no cell) or other words ("Red", "red ", a blank line), which
// are no CellWord: such a cell is not in the pattern and keeps its column called.
struct PatternFileWords {
  std::vector<std::string> words;  // at most 25; the word of cell k at k-1

  // How many cells the file has a line for.
  int Count() const { return static_cast<int>(words.size()); }
  // The word of cell k (1 to 25); empty past the end of the file.
  std::string Word(int cell) const;
  // The cells whose word is exactly "red".
  CellSet RedCells() const;
  // The columns whose five words are all exactly "grey".
  ColumnSet NotCalledColumns() const;
};

// The words held in the captions of a window's 25 cell-word labels (member k-1 for cell k).
template <class Labels>
PatternFileWords WordsOfCaptions(Labels& labels) {
  PatternFileWords w;
  for (int k = 1; k <= kCells; ++k) w.words.push_back(labels(k - 1).Caption);
  return w;
}

// Whether lines are a pattern file as the editor saves it, exactly 25 CellWords; if not, what is wrong.
struct PatternWordsRead {
  std::optional<CustomPatternWords> words;
  std::string problem;
};
PatternWordsRead ParsePatternLines(const std::vector<std::string>& lines);

// A name a host typed for a new pattern, composed to the one-character forms of what it shows (an "e" typed
// with a separate accent is the one letter "é"), trimmed of blanks of any kind at both ends, and what is wrong
// with it (empty when it can be used). A name must serve as a plain file name inside the store: not empty, at
// most 100 characters, no "/", "\", ":", control character, "(" or ")", no character beyond Latin-1 (the list
// file's one byte a character), none that does not show on its own (a soft hyphen, a no-break space: the list
// would show the name as another), not starting with a dot, not "GameList" (the list file, in any letter case)
// nor "None" (the code of no pattern), and no premade game's name (a game list and the card sheet would play that
// game instead). A message that names a refused character it cannot show gives its code (U+00AD).
struct PatternName {
  std::string name;
  std::string problem;
  bool Ok() const { return problem.empty(); }
};
PatternName CheckPatternName(const std::string& typed);
inline constexpr size_t kMaxPatternNameLength = 100;

// The longest name a pattern file can have: "<name>.txt" within the 255 bytes of a file name.
inline constexpr size_t kMaxStoredNameBytes = 255 - 4;

// Whether a name already in the list of saved patterns names a pattern file inside the store as it stands: not
// too long for a file name, no path separator, not "." or "..", no control character, no character the list
// file cannot hold (it holds one byte a character), and not the list file's own name. A pattern saved before the
// rules for new names (with a blank at its end, a bracket, a dot in front, a long name) has one.
bool IsStoredPatternName(const std::string& name);
// What a message says of a name that is no stored pattern's: "\"<name>\" is not the name of a saved pattern."
std::string NotAPatternName(const std::string& name);

// A line of the list file as the windows list it. A line too long to be a file name names no pattern: it is
// listed cut to its first characters and the mark "…", a character no line of the list file holds, so that the
// entry is never taken for a name either (IsStoredPatternName refuses it). Every other line is listed as it is.
// The list file keeps the line as it stands.
inline constexpr size_t kListedCharacters = kQuotedCharacters;  // the mark included: a message quotes it whole
inline constexpr char32_t kCutShortMark = U'\u2026';
std::string ListedEntry(const std::string& line);

// The pattern file of a name, relative to the program's folder.
std::string CustomPatternFile(const std::string& name);

// Reads a saved pattern's file. A name that names no file inside the store, or a file that is missing or
// cannot be read, gives a message and no words; a file that can be read gives its words, whatever they are.
struct PatternFileRead {
  std::optional<PatternFileWords> words;
  std::string problem;
};
PatternFileRead ReadCustomPattern(const std::string& name);

// Deletes the one pattern file of a name, taken literally (never as a wildcard). Succeeds when no such file is
// left; a name that names no pattern file inside the store deletes nothing and fails.
forms::WriteResult DeleteCustomPattern(const std::string& name);

// A list file of more lines than this is larger than any list the program writes (each of its names has a
// pattern file beside it), and is taken as damaged, as one over 4 MB is.
inline constexpr size_t kMaxGameListLines = 32767;

// The list file as read: its lines in file order (none for a missing store or list file), or, when it is there
// but cannot be read or is taken as damaged, why, as a message gives it.
struct GameListRead {
  std::vector<std::string> names;
  std::string problem;
  bool Ok() const { return problem.empty(); }
};
GameListRead ReadGameListFile();

// Whether a file name is one the store writes: the list file's, or a pattern file's.
bool IsStoreFileName(const std::string& fileName);

// A change of the store made as one: under the store's lock (beside the list file) the list is read again from
// disk, so that the names another copy of the program saved or deleted meanwhile are neither lost nor brought
// back, and written again with the change. A kill at any point leaves no pattern file unlisted: at worst a
// listed name whose file is missing, which every reader reports. These two changes are the only writes of the
// store: none writes a pattern file or the list without the lock.
struct StoreChange {
  forms::WriteResult result;
  // A deletion whose list could not be written: the pattern file is gone all the same.
  bool patternDeleted = false;
  // The names the list holds once the change is made, in order, without empty ones.
  std::vector<std::string> listed;
};
// Saves the words under the name (a plain name, checked) and lists the name once, at the end, unless it is
// listed already. On failure nothing has changed.
StoreChange SaveListedPattern(const std::string& name, const CustomPatternWords& words);
// Deletes the pattern file of the name and then every entry of the name from the list.
StoreChange DeleteListedPattern(const std::string& name);

}  // namespace bingo
