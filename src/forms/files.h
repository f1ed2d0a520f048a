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
// Whether anything at all stands at the name: a file, a folder, a link (even one that leads nowhere), a pipe.
bool SomethingStandsAt(const std::string& path);
// Makes a folder (and its parents); true when it exists afterwards.
bool MakeDir(const std::string& path);

// A whole plain file as read, one byte a character (Latin-1).
struct FileRead {
  std::optional<std::string> text;  // nothing when the file could not be read whole
  bool tooLarge = false;            // it holds more bytes than the reader would take
  bool notAFile = false;            // a folder, a pipe or anything else but a plain file stands at its name
  std::string error;                // why it could not be read whole
};
// Reads a whole plain file of at most `maxBytes` bytes. No more than `maxBytes` and one byte are read, whatever
// size the file shows; a longer file gives nothing. A read that fails part-way gives nothing, never the part
// read before the failure.
FileRead ReadFileText(const std::string& path, size_t maxBytes = static_cast<size_t>(-1));
// Reads a whole text file; nothing when it cannot be read whole.
std::optional<std::string> ReadAllText(const std::string& path);
// What a message tells the host to do where something the program did not make stands at a name it needs (the
// program itself never removes or renames it), then what follows: "Remove or rename what stands there (the
// program leaves it as it is), then " and `then` ("try again.").
std::string RemoveOrRename(const std::string& then);
// Splits text into lines on CR LF (a lone LF or a lone CR, as other systems write, also ends a line); the text
// after the last line end, if any, is the last line.
std::vector<std::string> SplitLines(const std::string& text);
// Reads a text file and splits it into lines. Nothing when the file cannot be read whole.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

// The outcome of a write: ok, or the reason it failed.
struct WriteResult {
  bool ok = false;
  std::string error;
  explicit operator bool() const { return ok; }
};

// A file written beside its place under a temporary name, hidden and marked as the program's own
// (".<name>.orvik-write-" and six letters or digits: ".GameList.txt.orvik-write-k3Xq9Z"), every byte
// checked and flushed to the disk, then put in its place by Commit, which renames it over the old file. Until
// then the old file is untouched; a pending write dropped without Commit removes its temporary file. Nothing is
// written through a symbolic link: a link, a folder or anything else but a plain file at the file's name is
// refused (a folder on the way that is a link is followed, as its owner set it up).
class PendingWrite {
 public:
  // Text is written one byte a character (Latin-1).
  static PendingWrite OfText(const std::string& path, const std::string& text);
  // Each line followed by CR LF.
  static PendingWrite OfLines(const std::string& path, const std::vector<std::string>& lines);
  static PendingWrite OfBytes(const std::string& path, const std::string& bytes);

  PendingWrite(PendingWrite&& other) noexcept;
  PendingWrite& operator=(PendingWrite&&) = delete;
  PendingWrite(const PendingWrite&) = delete;
  ~PendingWrite();

  // Whether the file was written whole beside its place, or why not.
  const WriteResult& Written() const { return written_; }
  // Puts the file written in its place. Fails, leaving the old file, when it was not written whole.
  WriteResult Commit();

 private:
  PendingWrite(std::string path, const std::string& bytes);
  std::string path_;
  std::string temporary_;  // empty once committed or removed
  WriteResult written_;
};

// A file written whole, or not at all: the old file stays as it was when any write, the flush or the rename
// fails. Each line is followed by CR LF.
WriteResult WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines);
WriteResult WriteTextAtomic(const std::string& path, const std::string& text);

// Removes one file: a symbolic link is removed itself, never the file it points to. A missing file is no failure.
WriteResult RemoveFile(const std::string& path);

// The name of the file a temporary file of a PendingWrite was written for ("GameList.txt" for
// ".GameList.txt.orvik-write-k3Xq9Z"); empty when the name is no such temporary name.
std::string FileOfTemporaryName(const std::string& fileName);
// Removes the temporary files a write left behind in a folder (one ended before its commit): plain files with a
// temporary name, for the files that `ours` names. No other file is touched. The caller holds the lock under
// which that folder's files are written, so no write of another copy of the program is under way there. Returns
// how many were removed.
int RemoveLeftTemporaryFiles(const std::string& folder, bool (*ours)(const std::string& fileName));

// A lock beside a file ("<file>.lock"), taken while a copy of the program reads the file, changes it and writes
// it back (with the files it names), so that two copies in one folder take turns and neither writes from an old
// reading. Taking it waits a few seconds for another copy to finish. The lock is the system's, which ends with
// the process that held it: a copy that ended without giving it back, killed at any moment, holds up no other.
// The thread that holds a lock may take it again. Given back when dropped, its file removed.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  // Waits no longer than `waitMs` milliseconds (0: takes the lock only when it is free).
  FileLock(const std::string& path, int waitMs);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return held_; }
  // Why the lock could not be taken, as a message can give it.
  const std::string& Problem() const { return problem_; }

 private:
  std::string lockPath_;
  bool held_ = false;
  std::string problem_;
};

// Deletes the files of a folder whose names match a wildcard ("*.txt"); returns how many were deleted.
int DeleteFiles(const std::string& folder, const std::string& wildcard);
// The names of the files of a folder that match a wildcard, sorted.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& wildcard);

}  // namespace forms
