// Built into test modules of another build, and alone into a library of other code: a constructor that leaves a
// file beside the module as soon as the module is loaded (its own path with ".constructor-ran" added), to show
// that a file the program refuses is never loaded and none of its code runs. Loaded from a copy in memory, which
// has no path of its own in a folder, it ends the process instead.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

[[gnu::constructor]] void LeaveAMark() {
  Dl_info self{};
  char path[PATH_MAX];
  if (dladdr(reinterpret_cast<void*>(&LeaveAMark), &self) == 0 || self.dli_fname == nullptr ||
      realpath(self.dli_fname, path) == nullptr) {
    std::abort();  // a constructor that cannot leave its file ends the process instead: it ran all the same
  }
  const int fd = open((std::string(path) + ".constructor-ran").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  close(fd);
}

}  // namespace
