#include "forms/modules_p.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <type_traits>

#include "forms/runtime_p.h"
#include "orvik_module_digests.h"

namespace forms::modules {

namespace {

std::mutex& LoadMutex() {
  static std::mutex m;
  return m;
}

// ---- Reading a module's bytes ------------------------------------------------------------------------------

// What this build linked at a module's name: its size and SHA-256 digest, in hexadecimal.
struct Built {
  std::uint64_t size;
  std::string sha256;
};

// What tests take as the modules this build linked, by file name. Under LoadMutex.
std::map<std::string, Built>& TakenAsBuilt() {
  static std::map<std::string, Built> taken;
  return taken;
}

// Reads what `fd` holds into a new memory file, up to one byte more than `most` (so that a file longer than
// that is found so without reading it all): the copy no other file's change can reach once it is sealed.
// Returns the memory file, or -1 with `failed` saying why, in words for the host after the module's name.
int CopyToMemory(int fd, const char* name, std::uint64_t most, std::uint64_t* copied, std::string* failed) {
  const auto noCopy = [failed](int error) {
    *failed = "cannot be loaded: no copy of it can be made in memory: " + std::string(std::strerror(error)) + ".";
  };
  const int memory = memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (memory < 0) {
    noCopy(errno);
    return -1;
  }
  char buffer[64 * 1024];
  *copied = 0;
  while (*copied <= most) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, most + 1 - *copied));
    const ssize_t got = read(fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *failed = "cannot be read: " + std::string(std::strerror(errno)) + ".";
      close(memory);
      return -1;
    }
    if (got == 0) break;
    for (ssize_t put = 0; put < got;) {
      const ssize_t wrote = write(memory, buffer + put, static_cast<std::size_t>(got - put));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        noCopy(wrote < 0 ? errno : ENOSPC);
        close(memory);
        return -1;
      }
      put += wrote;
    }
    *copied += static_cast<std::uint64_t>(got);
  }
  return memory;
}

// The SHA-256 digest, in hexadecimal, of the `size` bytes the memory file `memory` holds; empty where they
// cannot be read.
QByteArray DigestOf(int memory, std::uint64_t size) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  char buffer[64 * 1024];
  for (std::uint64_t at = 0; at < size;) {
    const ssize_t got = pread(memory, buffer, sizeof buffer, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return {};
    hash.addData(QByteArrayView(buffer, got));
    at += static_cast<std::uint64_t>(got);
  }
  return hash.result().toHex();
}

// ---- Opening and loading one module file --------------------------------------------------------------------

// What came of one module file: its exported function, or why it cannot be used; and how the host is told of
// it: its name and folder.
struct Outcome {
  void* get = nullptr;
  std::string problem;
  std::string named;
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

// A descriptor of this process, by its name in this process alone.
std::string FdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The same descriptor under the process's own number in /proc, a name that means it from any process that may
// look into this one (a debugger opens each loaded library by its listed name in its own process, where
// /proc/self is itself). The number is the one /proc knows this process by, which inside a namespace of
// processes of its own may differ from getpid()'s. Where /proc does not say, the name is this process's alone.
std::string LoadName(int fd) {
  char number[32];
  const ssize_t got = readlink("/proc/self", number, sizeof number - 1);
  if (got <= 0) return FdPath(fd);
  return "/proc/" + std::string(number, static_cast<std::size_t>(got)) + "/fd/" + std::to_string(fd);
}

// Loads the module file `fileName` of `folder`, the one path `path`, only when its bytes are those this build
// linked (`built`): anything but a plain file there (a link too, which is not followed) is refused, and so is a
// file of another size, unread. The file is copied into a memory file, which is sealed against any change, and
// the copy's digest compared with the build's: the bytes loaded are then the very bytes found to be the
// module, and none of a file that is not is ever loaded. `missing` is set where nothing is there.
Outcome LoadFile(const std::string& path, const char* fileName, const char* entry, const Built& built,
                 const std::string& folder, bool* missing) {
  const std::string named = std::string(fileName) + " in the program's folder (" + folder + ") ";
  const auto refused = [&named](const std::string& why) { return Outcome{nullptr, named + why, named}; };
  const auto cannotRead = [&refused](int error) {
    return refused("cannot be read: " + std::string(std::strerror(error)) + ".");
  };
  const Outcome notTheModule = refused(
      "is not the module built with this copy of the program: it is damaged, comes from another build, or is "
      "another library.");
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
    return refused(NotAFile(info.st_mode));
  }
  // A file of another size is not the module, and is not read at all, however large.
  if (static_cast<std::uint64_t>(info.st_size) != built.size) {
    close(at);
    return notTheModule;
  }
  // The plain file found there, opened for reading through that handle, copied into memory and sealed: no
  // change to the file, nor to the copy, reaches the bytes judged once they are.
  const int fd = open(FdPath(at).c_str(), O_RDONLY | O_CLOEXEC);
  const int openError = errno;
  close(at);
  if (fd < 0) return cannotRead(openError);
  std::uint64_t copied = 0;
  std::string failed;
  const int memory = CopyToMemory(fd, fileName, built.size, &copied, &failed);
  close(fd);
  if (memory < 0) return refused(failed);
  if (fcntl(memory, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
    const int error = errno;
    close(memory);
    return refused("cannot be loaded: its copy in memory cannot be sealed: " + std::string(std::strerror(error)) + ".");
  }
  if (copied != built.size || DigestOf(memory, copied) != QByteArrayView(built.sha256)) {
    close(memory);
    return notTheModule;
  }
  // Loaded from the sealed copy: a path with a slash is loaded as it is named, with no folder searched.
  const std::string loadedAs = LoadName(memory);
  void* library = dlopen(loadedAs.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* said = dlerror();
    std::string why = said != nullptr ? said : "the system gave no reason";
    // Said of the file by its name in the folder, not by the name it was loaded under.
    for (std::size_t i = why.find(loadedAs); i != std::string::npos; i = why.find(loadedAs, i + path.size())) {
      why.replace(i, loadedAs.size(), path);
    }
    if (why.empty() || why.back() != '.') why += '.';
    close(memory);
    return refused("cannot be loaded: " + why);
  }
  void* get = dlsym(library, entry);
  if (get == nullptr) {
    dlclose(library);
    close(memory);
    return refused("lacks its entry point " + std::string(entry) + ".");
  }
  // The module stays loaded for the rest of the run, and so does its memory file: the C library knows a loaded
  // module by the name it was loaded under, which no later module may then be given.
  return {get, {}, named};
}

// Loads the module `fileName`, as this build linked it (`linked`, or what a test takes as that), from the first
// folder that holds something of its name. What came of each path is kept for the rest of the run: a module used
// is never unloaded, as its objects live as long as the process, and one refused is not tried again.
Outcome Load(const char* fileName, const char* entry, const Built& linked, const std::vector<std::string>& folders) {
  std::lock_guard lock(LoadMutex());
  const auto taken = TakenAsBuilt().find(fileName);
  const Built& built = taken == TakenAsBuilt().end() ? linked : taken->second;
  static std::map<std::string, Outcome> tried;
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + fileName;
    auto it = tried.find(path);
    if (it == tried.end()) {
      bool missing = false;
      Outcome outcome = LoadFile(path, fileName, entry, built, folder, &missing);
      if (missing) continue;
      it = tried.emplace(path, std::move(outcome)).first;
    }
    return it->second;
  }
  Outcome none;
  none.problem = std::string(fileName) + " is missing from the program's folder" +
                 (folders.empty() ? std::string() : " (" + folders.front() + ")") + ".";
  return none;
}

// The object the entry point of the module `fileName` gives, or null with `problem` saying why: the module is
// not used, or its entry point gave nothing (`gives` names what it should have given).
template <class Object>
Object* Obtain(const char* fileName, const char* entry, const Built& linked, const char* gives,
               const std::vector<std::string>& folders, std::string* problem) {
  const Outcome outcome = Load(fileName, entry, linked, folders);
  if (outcome.get == nullptr) {
    *problem = outcome.problem;
    return nullptr;
  }
  Object* object = reinterpret_cast<Object* (*)()>(outcome.get)();
  if (object == nullptr) {
    *problem = outcome.named + "gave no " + gives + ": its entry point " + entry + " returned nothing.";
  }
  return object;
}

}  // namespace

std::vector<std::string> Folders() {
  const std::vector<std::string>& set = runtime::S().moduleFolders;
  if (!set.empty()) return set;
  if (QCoreApplication::instance() == nullptr) return {};
  return {QCoreApplication::applicationDirPath().toStdString()};
}

void TakeAsBuilt(const std::string& fileName, std::uint64_t size, const std::string& sha256) {
  std::lock_guard lock(LoadMutex());
  TakenAsBuilt()[fileName] = {size, sha256};
}

void ForgetTakenAsBuilt() {
  std::lock_guard lock(LoadMutex());
  TakenAsBuilt().clear();
}

std::string Message(const std::string& happened, const std::string& problem) {
  return happened + "\r\n\r\n" + problem +
         "\r\n\r\nCopy the two modules built with this program, orvik-sound.so and orvik-print.so, beside it.";
}

SoundModule* Sound(const std::vector<std::string>& folders, std::string* problem) {
  static_assert(std::is_same_v<decltype(&OrvikSoundModule), SoundModule* (*)()>);
  return Obtain<SoundModule>("orvik-sound.so", "OrvikSoundModule", {built::kSoundSize, built::kSoundSha256},
                             "sound player", folders, problem);
}

PrintModule* Print(const std::vector<std::string>& folders, std::string* problem) {
  static_assert(std::is_same_v<decltype(&OrvikPrintModule), PrintModule* (*)()>);
  return Obtain<PrintModule>("orvik-print.so", "OrvikPrintModule", {built::kPrintSize, built::kPrintSha256},
                             "way to print", folders, problem);
}

}  // namespace forms::modules
