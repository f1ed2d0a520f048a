#include "forms/modules_p.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "forms/runtime_p.h"
#include "orvik_module_mark.h"

// The ELF header of the program itself, which the linker provides: a module must be made for the same kind of
// computer.
extern "C" [[gnu::visibility("hidden")]] const ElfW(Ehdr) __ehdr_start;

namespace forms::modules {

namespace {

std::mutex& LoadMutex() {
  static std::mutex m;
  return m;
}

// ---- Judging a module from its file's bytes -----------------------------------------------------------------

// The most of one note segment read; a module's notes take a few hundred bytes.
constexpr std::size_t kMostNoteBytes = 64 * 1024;
// The most program headers a module may have; a module has about ten.
constexpr std::size_t kMostProgramHeaders = 1024;

// Reads exactly `size` bytes at `offset` of the file; false where the file has fewer or the read fails.
bool ReadAt(int fd, std::uint64_t offset, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = pread(fd, at, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    offset += static_cast<std::uint64_t>(got);
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// Whether `count` items of `each` bytes from `offset` lie within a file of `size` bytes.
bool Within(std::uint64_t offset, std::uint64_t count, std::uint64_t each, std::uint64_t size) {
  return offset <= size && (each == 0 || count <= (size - offset) / each);
}

std::uint64_t Align(std::uint64_t n, std::uint64_t to) { return (n + to - 1) / to * to; }

// Whether the notes in `notes` hold this build's mark. Each note is three 4-byte words (the sizes of its owner's
// name and of its descriptor, and its type) and the name, padded together to `align` bytes, then the
// descriptor, padded to `align` bytes.
bool HoldsMark(const std::vector<char>& notes, std::uint64_t align) {
  std::uint64_t at = 0;
  while (notes.size() - at >= 12) {
    std::uint32_t word[3];
    std::memcpy(word, notes.data() + at, sizeof word);
    const std::uint64_t nameAt = at + 12;
    const std::uint64_t descAt = at + Align(12 + std::uint64_t{word[0]}, align);
    const std::uint64_t next = at + Align(descAt - at + word[1], align);
    if (next > notes.size()) return false;
    if (word[0] == sizeof kMarkOwner && std::memcmp(notes.data() + nameAt, kMarkOwner, sizeof kMarkOwner) == 0 &&
        word[2] == kMarkType) {
      return word[1] == sizeof kBuildMark && std::memcmp(notes.data() + descAt, kBuildMark, sizeof kBuildMark) == 0;
    }
    at = next;
  }
  return false;
}

// What a module's file is found to be.
enum class Verdict { kOfThisBuild, kOfAnotherBuild, kEmpty, kNoLibrary, kCutShort, kOtherComputer, kDamaged };

// Judges the open module file `fd` of `size` bytes from its ELF headers and the mark in its notes. Every offset
// and size the file gives is checked against the file before it is used: a file cut short anywhere (its
// headers, any of its segments, its table of sections, which comes last) is found so.
Verdict Judge(int fd, std::uint64_t size) {
  if (size == 0) return Verdict::kEmpty;
  ElfW(Ehdr) header;
  const std::size_t start = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof header));
  if (!ReadAt(fd, 0, &header, start)) return Verdict::kCutShort;
  if (std::memcmp(header.e_ident, ELFMAG, std::min<std::size_t>(start, SELFMAG)) != 0) return Verdict::kNoLibrary;
  if (start < sizeof header) return Verdict::kCutShort;
  const ElfW(Ehdr)& own = __ehdr_start;
  if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != own.e_ident[EI_DATA] ||
      header.e_machine != own.e_machine) {
    return Verdict::kOtherComputer;
  }
  if (header.e_type != ET_DYN) return Verdict::kNoLibrary;
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum > kMostProgramHeaders ||
      (header.e_shnum != 0 && header.e_shentsize != sizeof(ElfW(Shdr)))) {
    return Verdict::kDamaged;
  }
  if (!Within(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), size) ||
      !Within(header.e_shoff, header.e_shnum, sizeof(ElfW(Shdr)), size)) {
    return Verdict::kCutShort;
  }
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!ReadAt(fd, header.e_phoff, segments.data(), segments.size() * sizeof(ElfW(Phdr)))) return Verdict::kCutShort;
  for (const ElfW(Phdr)& s : segments) {
    if (!Within(s.p_offset, s.p_filesz, 1, size)) return Verdict::kCutShort;
  }
  for (const ElfW(Phdr)& s : segments) {
    if (s.p_type != PT_NOTE) continue;
    std::vector<char> notes(static_cast<std::size_t>(std::min<std::uint64_t>(s.p_filesz, kMostNoteBytes)));
    if (!ReadAt(fd, s.p_offset, notes.data(), notes.size())) return Verdict::kCutShort;
    if (HoldsMark(notes, s.p_align == 8 ? 8 : 4)) return Verdict::kOfThisBuild;
  }
  return Verdict::kOfAnotherBuild;
}

// ---- Opening and loading one module file --------------------------------------------------------------------

// What came of one module file: its exported function, or why it cannot be used.
struct Outcome {
  void* get = nullptr;
  std::string problem;
};

// What stands at a module's name where no plain file does, in words for the host.
std::string NotAFile(mode_t mode) {
  if (S_ISLNK(mode)) {
    return "is a symbolic link: a module is used only from a file of its own in the program's folder, never "
           "through a link.";
  }
  if (S_ISDIR(mode)) return "is a folder, not a module.";
  if (S_ISFIFO(mode)) return "is a FIFO (a named pipe), not a module.";
  if (S_ISSOCK(mode)) return "is a socket, not a module.";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a module.";
  return "is not a plain file, so not a module.";
}

std::string Why(Verdict verdict) {
  switch (verdict) {
    case Verdict::kOfThisBuild: break;
    case Verdict::kOfAnotherBuild: return "comes from another build of the program.";
    case Verdict::kEmpty: return "is not a module: the file is empty.";
    case Verdict::kNoLibrary: return "is not a module: the file is not a library.";
    case Verdict::kCutShort: return "is not a module the program can use: the file is cut short.";
    case Verdict::kOtherComputer:
      return "is not a module the program can use: it is made for another kind of computer.";
    case Verdict::kDamaged: return "is not a module the program can use: its headers are damaged.";
  }
  return {};
}

std::string FdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Loads the module file `fileName` of `folder`, the one path `path`, judged from its bytes first: anything but a
// plain file there (a link too, which is not followed), and a file without this build's mark, is refused
// before any of it is loaded. `missing` is set where nothing is there.
Outcome LoadFile(const std::string& path, const char* fileName, const char* entry, const std::string& folder,
                 bool* missing) {
  const std::string named = std::string(fileName) + " in the program's folder (" + folder + ") ";
  const auto cannotRead = [&named](int error) {
    return Outcome{nullptr, named + "cannot be read: " + std::strerror(error) + "."};
  };
  // A handle on the name itself, which neither follows a link nor opens what is there: a FIFO cannot block,
  // nor a device be woken.
  const int at = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (at < 0) {
    *missing = errno == ENOENT || errno == ENOTDIR;
    return cannotRead(errno);
  }
  struct stat info;
  if (fstat(at, &info) != 0) {
    const int error = errno;
    close(at);
    return cannotRead(error);
  }
  if (!S_ISREG(info.st_mode)) {
    close(at);
    return {nullptr, named + NotAFile(info.st_mode)};
  }
  // The plain file found there, opened for reading through that handle: the very file judged.
  const int fd = open(FdPath(at).c_str(), O_RDONLY | O_CLOEXEC);
  const int openError = errno;
  close(at);
  if (fd < 0) return cannotRead(openError);
  const Verdict verdict = Judge(fd, static_cast<std::uint64_t>(info.st_size));
  if (verdict != Verdict::kOfThisBuild) {
    close(fd);
    return {nullptr, named + Why(verdict)};
  }
  // Loaded from the descriptor judged, so from exactly the file judged: a path with a slash is loaded as it is
  // named, with no folder searched.
  void* library = dlopen(FdPath(fd).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* said = dlerror();
    std::string why = said != nullptr ? said : "the system gave no reason";
    // Said of the file by its name in the folder, not by the name it was loaded under.
    const std::string loadedAs = FdPath(fd);
    for (std::size_t i = why.find(loadedAs); i != std::string::npos; i = why.find(loadedAs, i + path.size())) {
      why.replace(i, loadedAs.size(), path);
    }
    if (why.empty() || why.back() != '.') why += '.';
    close(fd);
    return {nullptr, named + "cannot be loaded: " + why};
  }
  void* get = dlsym(library, entry);
  if (get == nullptr) {
    dlclose(library);
    close(fd);
    return {nullptr, named + "lacks its entry point " + entry + "."};
  }
  // The module stays loaded for the rest of the run, and so does its descriptor: the C library knows a loaded
  // module by the name it was loaded under, which no later module may then be given.
  return {get, {}};
}

// Loads the module `fileName` from the first folder that holds something of its name and returns its exported
// function. What came of each path is kept for the rest of the run: a module used is never unloaded, as its
// objects live as long as the process, and one refused is not tried again.
void* Load(const char* fileName, const char* entry, const std::vector<std::string>& folders, std::string* problem) {
  std::lock_guard lock(LoadMutex());
  static std::map<std::string, Outcome> tried;
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + fileName;
    auto it = tried.find(path);
    if (it == tried.end()) {
      bool missing = false;
      Outcome outcome = LoadFile(path, fileName, entry, folder, &missing);
      if (missing) continue;
      it = tried.emplace(path, std::move(outcome)).first;
    }
    if (it->second.get == nullptr) *problem = it->second.problem;
    return it->second.get;
  }
  *problem = std::string(fileName) + " is missing from the program's folder" +
             (folders.empty() ? std::string() : " (" + folders.front() + ")") + ".";
  return nullptr;
}

}  // namespace

std::vector<std::string> Folders() {
  const std::vector<std::string>& set = runtime::S().moduleFolders;
  if (!set.empty()) return set;
  if (QCoreApplication::instance() == nullptr) return {};
  return {QCoreApplication::applicationDirPath().toStdString()};
}

SoundModule* Sound(const std::vector<std::string>& folders, std::string* problem) {
  void* get = Load("orvik-sound.so", "OrvikSoundModule", folders, problem);
  return get != nullptr ? reinterpret_cast<decltype(&OrvikSoundModule)>(get)() : nullptr;
}

PrintModule* Print(const std::vector<std::string>& folders, std::string* problem) {
  void* get = Load("orvik-print.so", "OrvikPrintModule", folders, problem);
  return get != nullptr ? reinterpret_cast<decltype(&OrvikPrintModule)>(get)() : nullptr;
}

}  // namespace forms::modules
