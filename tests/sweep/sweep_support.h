#pragma once
// What the reliability sweep shares: the files of a folder as they lie on disk, the check that every file the
// program writes in its folder is whole and reads by its format, the table of hostile names, seeded random
// damage to a file, and the host's hands on lists and text boxes.

#include <QByteArray>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace sweep {

// What is wrong with the games of the callers that are loaded: for the 75-ball caller what the one check of
// support/game_check.h finds; for the 90-ball caller, the pool and the called list must be disjoint and hold
// each name once, the count must be the called list's length, and every lamp must show the list of the view in
// force. Empty when all is sound.
std::vector<std::string> GameProblems();

// Every file below a folder, by its path relative to the folder, with its bytes.
std::map<std::string, QByteArray> FilesBelow(const std::string& root);
// Every folder below a folder, by its relative path.
std::set<std::string> FoldersBelow(const std::string& root);

// The lines of a text file's bytes (Latin-1). With `crLfOnly`, as the program writes them: every line ended by
// CR LF, and nothing when any line is not; otherwise as the program reads them: CR LF, a lone LF or a lone CR
// ending a line, and text after the last line end a last line.
std::optional<std::vector<std::string>> LinesOf(const QByteArray& bytes, bool crLfOnly);

// What is wrong with the files in a program folder that the program writes: a pattern file that is not 25
// cell words, a card file that is not a card or whose number is not registered, a registry line that is no
// card number or stands twice, a list file with an empty name or a name without its pattern file, a line not
// ended by CR LF, and any file the program does not write (a temporary file left behind, a file outside its
// folders). Empty when all is sound.
std::vector<std::string> UnsoundProgramFiles(const std::string& programFolder);

// The names a host might type, or find in a list file, that must never escape the program's folders.
struct HostileName {
  std::string label;  // what the name is, for the test's messages
  std::string text;
};
const std::vector<HostileName>& HostileNames();

// A good file damaged at random: bytes flipped, cut, doubled, dropped or put in, and line ends changed.
QByteArray Mutate(const QByteArray& good, std::mt19937& rng);

// Text typed into a text box by the keyboard, after what it held was selected and deleted.
void TypeInto(forms::TextBox& box, const std::string& text);

}  // namespace sweep
