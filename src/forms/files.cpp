/*
 * Reads whole text files and writes or removes files so that a failure leaves the old contents in
 * place; on disk a character is one byte, in memory the text is UTF-8. Each write is a
 * PendingWrite: its constructor puts the bytes in a temporary file beside the target and flushes
 * them, Commit renames that file over the target, and the destructor removes one that was not
 * committed. Failures come back as a result with the system's reason. The shared runtime state can
 * set the program folder, refuse a write and run a hook just before a file changes. Leftover
 * temporary files are known by their names alone.
 */
#include "forms/files.h"
#include "forms/files_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "forms/picture.h"
#include "forms/runtime_p.h"

namespace forms {

namespace {

// Text files are ANSI: one byte a character (Latin-1 here).
QString FromFileBytes(const QByteArray& b) { return QString::fromLatin1(b); }
// A character outside Latin-1 has no byte of its own and is lost here, so text that holds one does
// not read back the same.
QByteArray ToFileBytes(const std::string& s) { return QString::fromStdString(s).toLatin1(); }

std::string NotAPlainFile(const std::string& path) {
  return "Something other than a plain file stands at " + path + ".";
}

}  // namespace

// An empty answer lets the write go on. The path is made absolute and cleaned first, so
// "a/../b.txt" and "b.txt" reach the test as the same name.
std::string runtime::WriteRefusedByTest(const std::string& path) {
  const auto& full = runtime::S().failWrites;
  if (!full) return {};
  const QString target = QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
  return full(target.toStdString()) ? "No space left on device" : "";
}

std::string ProgramFolder() {
  const std::string& set = runtime::S().programFolder;
  if (!set.empty()) return set;
  return QCoreApplication::applicationDirPath().toStdString();
}

// Leading slashes of either kind are dropped, so "/a.txt" and "a.txt" both give "<folder>/a.txt".
std::string ProgramPath(const std::string& relative) {
  std::string rel = relative;
  while (!rel.empty() && (rel.front() == '/' || rel.front() == '\\')) rel.erase(rel.begin());
  return ProgramFolder() + "/" + rel;
}

// Qt follows links here, so a link whose target is gone counts as neither file nor folder;
// SomethingStandsAt does see it, since lstat looks at the link itself.
bool FileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }
bool DirExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }
bool SomethingStandsAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}
// Makes missing parent folders too, and succeeds when the folder is there already.
bool MakeDir(const std::string& path) { return QDir().mkpath(QString::fromStdString(path)); }

// The text is set only by the last step; after a failure it stays unset and the error says why,
// with a flag for something that is no file or is too large.
FileRead ReadFileText(const std::string& path, size_t maxBytes) {
  FileRead read;
  // Opened without waiting, should a pipe stand at the name: only a plain file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A loop of links, or a socket: no file that can be read stands there.
    read.notAFile = errno == ELOOP || errno == ENXIO;
    read.error = std::strerror(errno);
    return read;
  }
  // The open descriptor is examined, not the path, so the file checked is the one read even if the
  // name changes hands meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    read.error = std::strerror(errno);
    ::close(fd);
    return read;
  }
  if (!S_ISREG(st.st_mode)) {
    read.notAFile = true;
    read.error = NotAPlainFile(path);
    ::close(fd);
    return read;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Read to the end, whatever size the file showed: it may have grown since, and some file systems show none.
  const size_t taken = maxBytes == static_cast<size_t>(-1) ? maxBytes : maxBytes + 1;
  std::string bytes;
  char chunk[64 * 1024];
  // Reads at most one byte past the limit, enough to tell a file that fits from one that does not:
  // with a limit of 10, a 10-byte file ends by itself and a huge one stops at 11. The largest
  // size_t means no limit and gets no extra byte, as adding one would wrap to 0 and nothing would
  // be read.
  while (bytes.size() < taken) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, taken - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read.error = std::strerror(errno);
      ::close(fd);
      return read;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  if (bytes.size() > maxBytes) {
    read.tooLarge = true;
    read.error = "The file " + path + " is larger than any file of its kind.";
    return read;
  }
  read.text = FromFileBytes(QByteArray::fromStdString(bytes)).toStdString();
  return read;
}

// The argument finishes the sentence, so it brings its own full stop.
std::string RemoveOrRename(const std::string& then) {
  return "Remove or rename what stands there (the program leaves it as it is), then " + then;
}

std::optional<std::string> ReadAllText(const std::string& path) { return ReadFileText(path).text; }

// Takes CR LF, LF and CR alone as line ends: "a\r\nb\n\nc" gives "a", "b", "" and "c". A break at
// the very end starts no further line, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& t) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
      lines.push_back(cur);
      cur.clear();
      ++i;
    } else if (c == '\n' || c == '\r') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// No value means the file could not be read; an empty file gives an empty list.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  auto text = ReadAllText(path);
  if (!text) return std::nullopt;
  return SplitLines(*text);
}

namespace {

WriteResult Failed(int error) { return {false, std::strerror(error)}; }

// What stands at a file's name, when it is anything but a plain file (or nothing) that a write may replace.
WriteResult CheckWritable(const std::string& path) {
  struct stat st {};
  // A missing folder also gives ENOENT and passes here; opening the temporary file then reports
  // it.
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? WriteResult{true, {}} : Failed(errno);
  // A rename would replace the link itself and leave the file it points to unchanged.
  if (S_ISLNK(st.st_mode))
    return {false, "The program writes no file through a symbolic link, and one stands at " + path + "."};
  if (!S_ISREG(st.st_mode)) return {false, NotAPlainFile(path)};
  return {true, {}};
}

// The folder of a path, flushed so that a rename in it outlasts a power cut; where a folder cannot be flushed
// (some file systems refuse), the rename stands all the same.
void FlushFolderOf(const std::string& path) {
  const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Commit checks the target after this hook, so whatever the hook puts at the name is still
// noticed.
void BeforeCommit(const std::string& path) {
  if (const auto& hook = runtime::S().beforeCommit) hook(path);
}

// A temporary name is hidden and carries the program's mark before its random letters, so that no name a host
// gives a file of their own ("GameList.txt.backup", "GameList.txt~") is ever taken for one.
constexpr std::string_view kTemporaryMark = ".orvik-write-";
// These letters and the suffix length both make temporary names and recognise them; after a change
// to either, files left under the former scheme may no longer be recognised.
constexpr char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kTemporarySuffix = 6;

// The temporary name of a file's path without its random letters: "<folder>/.<name>.orvik-write-".
std::string TemporaryPrefix(const std::string& path) {
  // "/data/list.txt" becomes "/data/.list.txt" plus the mark. The folder stays the same because a
  // rename cannot cross file systems.
  const size_t slash = path.rfind('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name) + "." + path.substr(name) + std::string(kTemporaryMark);
}

}  // namespace

// The system may take fewer bytes than offered, so the rest is offered again until none is left.
// On failure errno holds the reason, which callers read at once.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A write of nothing sets no errno, so one is supplied for the caller's message.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

PendingWrite PendingWrite::OfBytes(const std::string& path, const std::string& bytes) {
  return PendingWrite(path, bytes);
}

PendingWrite PendingWrite::OfText(const std::string& path, const std::string& text) {
  return PendingWrite(path, ToFileBytes(text).toStdString());
}

// Every line gets a CR LF, the last one too, so SplitLines gives the same list back: "a" and ""
// are written as "a\r\n\r\n". An empty list makes an empty file.
PendingWrite PendingWrite::OfLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  return OfText(path, text);
}

// Afterwards either the write succeeded and temporary_ names a complete, flushed file, or written_
// holds the reason and temporary_ is empty. The target itself is not touched.
PendingWrite::PendingWrite(std::string path, const std::string& bytes) : path_(std::move(path)) {
  written_ = CheckWritable(path_);
  if (!written_) return;
  // A new file gets the permissions a new file gets; a file written again keeps its own.
  struct stat old {};
  const bool replaces = ::stat(path_.c_str(), &old) == 0;
  int fd = -1;
  const std::string prefix = TemporaryPrefix(path_);
  // O_EXCL refuses a name already in use, and only then are new letters drawn; any other error
  // ends the write at once.
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    std::string name = prefix;
    for (size_t i = 0; i < kTemporarySuffix; ++i)
      name += kNameLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kNameLetters - 1))];
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      temporary_ = name;
    } else if (errno != EEXIST) {
      written_ = Failed(errno);
      return;
    }
  }
  if (fd < 0) {
    written_ = Failed(EEXIST);
    return;
  }
  // Keeps the first failure, since the close below may change errno. The chain stops at the first
  // step that fails, and the flush comes before any rename so that the final name does not get
  // contents still missing from the disk.
  int error = 0;
  if (std::string refused = runtime::WriteRefusedByTest(path_); !refused.empty()) {
    written_ = {false, refused};
  } else if (replaces && ::fchmod(fd, old.st_mode & 07777) != 0) {
    error = errno;
  } else if (!WriteAll(fd, bytes.data(), bytes.size())) {
    error = errno;
  } else if (::fsync(fd) != 0) {
    error = errno;
  }
  // Some file systems report a failed write only when the file is closed.
  if (::close(fd) != 0 && errno != EINTR && error == 0) error = errno;
  if (error != 0) written_ = Failed(error);
  if (!written_) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

// A moved-from string may keep its contents, so the name is cleared here; otherwise the destructor
// of the old object could delete the file the new one now owns.
PendingWrite::PendingWrite(PendingWrite&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::move(other.temporary_)), written_(std::move(other.written_)) {
  other.temporary_.clear();
}

PendingWrite::~PendingWrite() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

// A failure from the constructor is handed on here, so callers may commit without checking first.
// The temporary name is given up whatever the outcome, so one object commits at most once.
WriteResult PendingWrite::Commit() {
  if (!written_) return written_;
  if (temporary_.empty()) return {false, "The file " + path_ + " was written once already."};
  BeforeCommit(path_);
  // A link put at the name since the file was written is refused too, not replaced.
  WriteResult result = CheckWritable(path_);
  if (result && ::rename(temporary_.c_str(), path_.c_str()) != 0) result = Failed(errno);
  if (!result) {
    ::unlink(temporary_.c_str());
  } else {
    FlushFolderOf(path_);
  }
  temporary_.clear();
  return result;
}

WriteResult WriteTextAtomic(const std::string& path, const std::string& text) {
  PendingWrite file = PendingWrite::OfText(path, text);
  return file.Commit();
}

WriteResult WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
  PendingWrite file = PendingWrite::OfLines(path, lines);
  return file.Commit();
}

// A file already gone, even one that vanishes between the check and the unlink, counts as removed.
// A link is removed itself, not what it points to.
WriteResult RemoveFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? WriteResult{true, {}} : Failed(errno);
  if (S_ISDIR(st.st_mode)) return {false, "A folder stands at " + path + "."};
  BeforeCommit(path);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failed(errno);
  return {true, {}};
}

// Undoes the temporary naming: ".list.txt", the mark and six letters give "list.txt". Any other
// name gives empty text, as does one with nothing between the leading dot and the mark.
std::string FileOfTemporaryName(const std::string& fileName) {
  const size_t tail = kTemporaryMark.size() + kTemporarySuffix;
  if (fileName.size() <= tail + 1 || fileName.front() != '.') return {};
  const size_t mark = fileName.size() - tail;
  if (fileName.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0) return {};
  // strchr also finds the terminating null of the letters, so a null character is ruled out
  // separately.
  for (size_t i = mark + kTemporaryMark.size(); i < fileName.size(); ++i)
    if (fileName[i] == '\0' || std::strchr(kNameLetters, fileName[i]) == nullptr) return {};
  return fileName.substr(1, mark - 1);
}

// `ours` is asked about the target's name, not the temporary one. A pending write has a name of
// the same form and would lose its file, so call this while none is under way for those targets.
int RemoveLeftTemporaryFiles(const std::string& folder, bool (*ours)(const std::string& fileName)) {
  const QDir dir(QString::fromStdString(folder));
  int removed = 0;
  // Temporary names begin with a dot and are listed only because hidden files are asked for.
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const std::string name = entry.toStdString();
    const std::string file = FileOfTemporaryName(name);
    if (file.empty() || !ours(file)) continue;
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

// Hidden files are not listed, so temporary files are left alone; the count covers only files
// really removed.
int DeleteFiles(const std::string& folder, const std::string& wildcard) {
  QDir dir(QString::fromStdString(folder));
  int n = 0;
  for (const QString& name : dir.entryList({QString::fromStdString(wildcard)}, QDir::Files)) {
    if (dir.remove(name)) ++n;
  }
  return n;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& wildcard) {
  QDir dir(QString::fromStdString(folder));
  std::vector<std::string> out;
  for (const QString& name : dir.entryList({QString::fromStdString(wildcard)}, QDir::Files, QDir::Name))
    out.push_back(name.toStdString());
  return out;
}

// The image is encoded in memory first, so a failed encoding leaves the file at the path as it
// was.
bool Picture::Save(const std::string& path) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image_.save(&buffer, "BMP")) return false;
  PendingWrite file = PendingWrite::OfBytes(path, bytes.toStdString());
  return static_cast<bool>(file.Commit());
}

// A file that cannot be read as an image gives a default Picture, with no reason.
Picture Picture::Load(const std::string& path) {
  QImage img;
  if (!img.load(QString::fromStdString(path))) return Picture();
  return Picture(img);
}

}  // namespace forms
