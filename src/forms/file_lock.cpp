// The lock beside a list: a file whose system lock (flock) a copy of the program holds while it changes the list.
// The system gives a lock back when the process that held it ends, however it ends, so a copy killed at any
// moment leaves no lock held: at worst a lock file that nobody holds, which the next copy takes at once. What
// the file holds is never read; only the system's lock on it counts.
//
// The holder removes the lock file while it still holds it, so that no lock file stays in the host's folder.
// A copy waiting for it may have opened the file before it was removed: once it holds its lock, it checks that
// the file it holds is still the one at the lock's name, and opens again where it is not. So at any moment only
// one copy holds the lock on the file that stands at the name. Where the system will not lock the file at all
// (a file system that keeps no locks), a lock file this copy made for the try is removed again; one that stood
// there before stays.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#include "forms/files.h"
#include "forms/files_p.h"
#include "forms/runtime_p.h"
#include "forms/services.h"

namespace forms {

namespace {

// The locks this thread holds, by the path of their lock file: its descriptor, and how often the lock was
// taken. A second take by the holder only counts (two opens of one file are two holders to the system, and
// would shut each other out); another thread opens the file for itself and waits as another copy would.
struct Taken {
  int fd = -1;
  int depth = 0;
};
std::map<std::string, Taken>& TakenLocks() {
  thread_local std::map<std::string, Taken> held;
  return held;
}

// How often a lock that waits for another copy tries again.
constexpr int kRetryMs = 100;
// How often one try opens the lock file again when the file it locked was removed or replaced meanwhile.
constexpr int kReopens = 50;

void AtStep(const char* step) {
  if (const auto& hook = runtime::S().atLockStep) hook(step);
}

// The folder a lock file stands in.
std::string FolderOf(const std::string& lockPath) {
  const size_t slash = lockPath.rfind('/');
  return slash == std::string::npos ? std::string(".") : lockPath.substr(0, slash);
}

// What the host can do about the lock's folder when the system refused to make the lock file there, by its
// reason.
std::string FolderAdvice(const std::string& lockPath, int error) {
  const std::string folder = FolderOf(lockPath);
  switch (error) {
    case ENOTDIR:
      return "Something other than a folder stands at " + folder + " or on the way to it. " +
             RemoveOrRename("try again.");
    case ENAMETOOLONG:
      return "Its path is longer than the system takes: run the program from a folder with a shorter path.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Make room on the disk that holds " + folder +
             " (or lift the limit on file sizes the program runs under), then try again.";
    default: return "Check that " + folder + " is a folder the program can write to, then try again.";
  }
}

std::string CannotBeMade(const std::string& lockPath, int error) {
  return "The lock file " + lockPath + " cannot be made: " + std::strerror(error) + ". " +
         FolderAdvice(lockPath, error);
}
std::string NotALockFile(const std::string& lockPath) {
  return "Something other than a lock file of this program stands at " + lockPath + ". " +
         RemoveOrRename("try again.");
}
// The lock file stands, but the system would not lock it: its file system keeps no locks, or failed.
std::string NotTaken(const std::string& lockPath, int error) {
  return "The lock " + lockPath + " could not be taken: " + std::strerror(error) +
         ". Try again in a moment; should it fail again, run the program from a folder on another disk, such as "
         "this computer's own.";
}

// Whether the file open at `fd` is the one that stands at `path` now.
bool StandsAt(int fd, const std::string& path) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

struct Try {
  enum Outcome { kTaken, kBusy, kRefused } outcome = kBusy;
  int fd = -1;
  std::string problem;  // why not, when refused
};
Try Refused(std::string problem) { return {Try::kRefused, -1, std::move(problem)}; }

// One try at the lock, without waiting.
Try TryOnce(const std::string& lockPath) {
  for (int reopen = 0; reopen < kReopens; ++reopen) {
    AtStep("taking");
    // Only a plain file may stand at the lock's name: a link would be followed and a device opened. The open
    // follows no link and does not wait for the other end of a pipe planted there meanwhile.
    struct stat st {};
    if (::lstat(lockPath.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) return Refused(NotALockFile(lockPath));
    } else if (errno != ENOENT) {
      return Refused(CannotBeMade(lockPath, errno));
    }
    // The file is opened where it stands, or made where nothing does: whether this try made it decides whether
    // a lock that cannot be taken takes the file away again.
    constexpr int kOpen = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    bool made = false;
    int fd = ::open(lockPath.c_str(), kOpen);
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(lockPath.c_str(), kOpen | O_CREAT | O_EXCL, 0644);
      made = fd >= 0;
      if (fd < 0 && errno == EEXIST) continue;  // another copy made it meanwhile
    }
    if (fd < 0) {
      const int error = errno;
      if (error == ELOOP || error == EISDIR || error == ENXIO) return Refused(NotALockFile(lockPath));
      return Refused(CannotBeMade(lockPath, error));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return Refused(NotALockFile(lockPath));
    }
    AtStep("made");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK || error == EINTR) {
        ::close(fd);
        return {};
      }
      // A file this try made goes again, while it is still the one at the name; one that stood there before,
      // whoever put it there, stays.
      if (made && StandsAt(fd, lockPath)) ::unlink(lockPath.c_str());
      ::close(fd);
      return Refused(NotTaken(lockPath, error));
    }
    // The copy that held it may have removed the file meanwhile (and another made a new one): a lock on a file
    // no longer at the name guards nothing.
    if (!StandsAt(fd, lockPath)) {
      ::close(fd);
      continue;
    }
    AtStep("locked");
    // The holder's process number, for a host who looks; nothing reads it. Writing it shows the lock file can
    // be written where the list is (a full disk or a limit on file sizes is told here, before anything changes).
    // (Freshly opened, the file's offset is its start.)
    const std::string holder = std::to_string(::getpid()) + "\n";
    errno = 0;
    if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, holder.data(), holder.size())) {
      const int error = errno != 0 ? errno : EIO;
      ::unlink(lockPath.c_str());
      ::close(fd);
      return Refused(CannotBeMade(lockPath, error));
    }
    AtStep("written");
    return {Try::kTaken, fd, {}};
  }
  return {};
}

// Takes the lock, waiting no longer than `waitMs` for another copy that holds it, trying again every tenth of a
// second. While it waits, the host sees the wait cursor.
Try TakeWaiting(const std::string& lockPath, int waitMs) {
  Try taken = TryOnce(lockPath);
  if (taken.outcome != Try::kBusy || waitMs <= 0) return taken;
  const WaitCursor waiting;
  const QDeadlineTimer deadline(waitMs);
  while (!deadline.hasExpired()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(kRetryMs, deadline.remainingTime())));
    if (const auto& hook = runtime::S().whileWaitingForLock) hook();
    taken = TryOnce(lockPath);
    if (taken.outcome != Try::kBusy) return taken;
  }
  return taken;
}

// Gives the lock back, removing its file first while it still holds it (where the file at the name is its own).
void GiveBack(int fd, const std::string& lockPath) {
  if (StandsAt(fd, lockPath)) ::unlink(lockPath.c_str());
  AtStep("removed");
  ::close(fd);
}

}  // namespace

FileLock::FileLock(const std::string& path) : FileLock(path, runtime::S().lockWaitMs) {}

FileLock::FileLock(const std::string& path, int waitMs) : lockPath_(path + ".lock") {
  auto& locks = TakenLocks();
  if (const auto again = locks.find(lockPath_); again != locks.end()) {
    ++again->second.depth;
    held_ = true;
    return;
  }
  const Try taken = TakeWaiting(lockPath_, waitMs);
  switch (taken.outcome) {
    case Try::kTaken:
      locks[lockPath_] = {taken.fd, 1};
      held_ = true;
      break;
    case Try::kBusy:
      problem_ = "Another copy of the program is saving in the same folder and has not finished. Please try again "
                 "in a moment.";
      break;
    case Try::kRefused:
      problem_ = taken.problem;
      break;
  }
}

FileLock::~FileLock() {
  if (!held_) return;
  auto& locks = TakenLocks();
  const auto it = locks.find(lockPath_);
  if (it == locks.end() || --it->second.depth > 0) return;
  GiveBack(it->second.fd, lockPath_);
  locks.erase(it);
}

}  // namespace forms
