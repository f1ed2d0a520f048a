// Runs a program on whose files the system takes no lock, as on a file system that keeps none: before it starts
// the program, this process asks the kernel (a seccomp filter, which the program inherits and cannot drop) to fail
// every flock call with the error given. Nothing else of the program is touched; the filter lives and ends with
// its process.
//
//   orvik_lock_faults <ENOLCK|EIO> <program> [arguments...]
//   orvik_lock_faults --probe
//       exits 0 where this machine lets a process filter its own system calls so, else 77 with the reason

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture known for this machine"
#endif

// Every later flock of this process and of the programs it starts fails with `error`; empty when set, else why not.
std::string FailEveryFlock(int error) {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return std::string("no_new_privs refused: ") + std::strerror(errno);
  if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    return std::string("no seccomp filter: ") + std::strerror(errno);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kRefused = 77;
  if (argc == 2 && std::string(argv[1]) == "--probe") {
    std::string refused = FailEveryFlock(ENOLCK);
    if (refused.empty()) {
      // The filter holds: a lock on a file of this process's own fails as it says.
      FILE* file = std::tmpfile();
      errno = 0;
      if (file == nullptr || ::flock(::fileno(file), LOCK_EX | LOCK_NB) == 0 || errno != ENOLCK)
        refused = "flock was not failed by the filter";
    }
    if (!refused.empty()) std::cerr << refused << "\n";
    return refused.empty() ? 0 : kRefused;
  }
  if (argc < 3) {
    std::cerr << "usage: orvik_lock_faults <ENOLCK|EIO> <program> [arguments...]\n";
    return 2;
  }
  const std::string name = argv[1];
  const int error = name == "ENOLCK" ? ENOLCK : name == "EIO" ? EIO : 0;
  if (error == 0) {
    std::cerr << "unknown error " << name << "\n";
    return 2;
  }
  if (const std::string refused = FailEveryFlock(error); !refused.empty()) {
    std::cerr << refused << "\n";
    return kRefused;
  }
  ::execv(argv[2], argv + 2);
  std::cerr << "the program " << argv[2] << " could not be started\n";
  return 2;
}
