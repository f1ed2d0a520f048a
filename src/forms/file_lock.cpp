#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QLockFile>
#include <algorithm>
#include <map>
#include <memory>

#include "forms/files.h"
#include "forms/runtime_p.h"
#include "forms/services.h"

namespace forms {

namespace {

// The locks this copy holds, by the path of their lock file, with how often each was taken.
struct Taken {
  std::unique_ptr<QLockFile> file;
  int depth = 0;
};
std::map<std::string, Taken>& TakenLocks() {
  static std::map<std::string, Taken> held;
  return held;
}

// Why no lock file can be made at a path, in the system's words, as a data file's write gives them: a file is
// written beside it and dropped unused. Empty when that goes through (what stopped the lock is gone).
std::string WhyNoFileCanBeMade(const std::string& path) {
  const PendingWrite probe = PendingWrite::OfText(path, "lock\r\n");
  return probe.Written() ? std::string() : probe.Written().error;
}

// How often a lock that waits for another copy tries again.
constexpr int kRetryMs = 100;

// Takes the lock, waiting no longer than `waitMs` for another copy that holds it. While it waits, the host sees the
// wait cursor.
bool TakeWaiting(QLockFile& file, int waitMs) {
  if (file.tryLock(0)) return true;
  if (file.error() != QLockFile::LockFailedError || waitMs <= 0) return false;
  const WaitCursor waiting;
  const QDeadlineTimer deadline(waitMs);
  do {
    if (const auto& hook = runtime::S().whileWaitingForLock) hook();
    if (file.tryLock(static_cast<int>(std::min<qint64>(kRetryMs, deadline.remainingTime())))) return true;
  } while (file.error() == QLockFile::LockFailedError && !deadline.hasExpired());
  return false;
}

}  // namespace

FileLock::FileLock(const std::string& path) : FileLock(path, runtime::S().lockWaitMs) {}

FileLock::FileLock(const std::string& path, int waitMs) : lockPath_(path + ".lock") {
  Taken& taken = TakenLocks()[lockPath_];
  if (taken.depth > 0) {
    ++taken.depth;
    held_ = true;
    return;
  }
  // Only a plain file may stand at the lock's name: a link or a pipe planted there would be followed, or would
  // hold up the reading of whose lock it is.
  struct stat st {};
  if (::lstat(lockPath_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    problem_ = "Something other than a lock file of this program stands at " + lockPath_ + ".";
    TakenLocks().erase(lockPath_);
    return;
  }
  auto file = std::make_unique<QLockFile>(QString::fromStdString(lockPath_));
  if (TakeWaiting(*file, waitMs)) {
    taken.file = std::move(file);
    taken.depth = 1;
    held_ = true;
    return;
  }
  switch (file->error()) {
    case QLockFile::LockFailedError:
      problem_ = "Another copy of the program is saving in the same folder and has not finished. Please try again "
                 "in a moment.";
      break;
    default: {
      std::string why = WhyNoFileCanBeMade(lockPath_);
      if (why.empty() && file->error() == QLockFile::PermissionError) why = "the folder cannot be written to";
      problem_ = "The lock file " + lockPath_ + " cannot be made" +
                 (why.empty() ? ". Please try again in a moment." : ": " + why + ".");
      break;
    }
  }
  TakenLocks().erase(lockPath_);
}

FileLock::~FileLock() {
  if (!held_) return;
  auto it = TakenLocks().find(lockPath_);
  if (it == TakenLocks().end() || --it->second.depth > 0) return;
  it->second.file->unlock();
  TakenLocks().erase(it);
}

}  // namespace forms
