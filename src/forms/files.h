#pragma once
// Files of the program. Every data path is the program's folder (the executable's) joined with a
// relative path written with '/'. Text files hold one value a line, every line ended by CR LF; a file the
// program writes is written whole or not at all.

#include <optional>
#include <string>
#include <vector>

namespace forms {

// The program's folder, without a trailing '/'.
std::string ProgramFolder();
// The program's folder joined with a relative path ("CustomGames/GameList.txt").
std::string ProgramPath(const std::string& relative);

bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
// Makes a folder (and its parents); true when it exists afterwards.
bool MakeDir(const std::string& path);

// Reads a whole text file; nothing when it cannot be read.
std::optional<std::string> ReadAllText(const std::string& path);
// Reads a text file and splits it into lines on CR LF (a lone LF or a lone CR, as other systems write, also
// ends a line); the text after the last line end, if any, is the last line. Nothing when the file cannot be
// read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

// The outcome of a write: ok, or the reason it failed.
struct WriteResult {
  bool ok = false;
  std::string error;
  explicit operator bool() const { return ok; }
};
// Writes each line followed by CR LF. The file is written beside its place and then renamed over it, so a
// failed write leaves the old file whole.
WriteResult WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines);
WriteResult WriteTextAtomic(const std::string& path, const std::string& text);

// Deletes the files of a folder whose names match a wildcard ("*.txt"); returns how many were deleted.
int DeleteFiles(const std::string& folder, const std::string& wildcard);
// The names of the files of a folder that match a wildcard, sorted.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& wildcard);

}  // namespace forms
