/*
 * Serves a folder through a FUSE mount of the calling process's own, so that reading one chosen
 * file can fail after a set number of bytes, show a false size or refuse its attributes. A forked
 * process runs the request loop: each request read from the device is dispatched by its opcode,
 * carried out on the real folder under the mount and answered with the request's own id. The
 * folder must be opened before the mount covers it. What the server notes about reads goes into
 * memory shared across the fork, where the caller can look at it while the server runs.
 */
#include "support/read_faults.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fuse.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <vector>

namespace orvik_test {

namespace {

// The file system: one folder of plain files, each node holding its file by a path-only descriptor, so that a
// file renamed or removed while open is still the same file.
class Server {
 public:
  // The folder descriptor must have been opened before the mount, or the server's own calls would
  // come back to it as requests. The log is written from the forked process, so it has to lie in
  // shared memory for the caller to see the counts.
  Server(int device, int folder, ReadFault fault, ReadFaultLog* log)
      : device_(device), folder_(folder), fault_(std::move(fault)), log_(log) {}

  void Run() {
    // The buffer has to hold a whole write request, its headers as well as kMaxWrite bytes of
    // data, because the kernel hands over one complete request per read.
    std::vector<char> buffer(FUSE_MIN_READ_BUFFER + kMaxWrite);
    for (;;) {
      const ssize_t n = ::read(device_, buffer.data(), buffer.size());
      // ENOENT here means that a request was withdrawn before it could be read, not that the
      // device is gone, so the loop goes on.
      if (n < 0 && (errno == EINTR || errno == ENOENT || errno == EAGAIN)) continue;
      if (n <= 0) return;  // unmounted
      if (static_cast<size_t>(n) < sizeof(fuse_in_header)) continue;
      const auto* in = reinterpret_cast<const fuse_in_header*>(buffer.data());
      Handle(*in, buffer.data() + sizeof(fuse_in_header), static_cast<size_t>(n) - sizeof(fuse_in_header));
    }
  }

 private:
  // Announced to the kernel in the FUSE_INIT answer and used to size the buffer in Run; the two
  // must agree.
  static constexpr uint32_t kMaxWrite = 128 * 1024;
  static constexpr uint64_t kRoot = FUSE_ROOT_ID;

  struct Node {
    int path = -1;  // O_PATH descriptor of the file
    // How many times the kernel has been given this node. The descriptor stays open until Forget
    // has counted them all back.
    uint64_t lookups = 0;
  };

  // Takes a positive errno and sends it negated, as the protocol wants. An error goes out without
  // a body: EIO (5) becomes a header alone, with error -5 and a length of 16 bytes.
  void Reply(uint64_t unique, int error, const void* body = nullptr, size_t size = 0) {
    fuse_out_header out{};
    out.len = static_cast<uint32_t>(sizeof out + (error == 0 ? size : 0));
    out.error = -error;
    out.unique = unique;
    iovec parts[2] = {{&out, sizeof out}, {const_cast<void*>(body), error == 0 ? size : 0}};
    (void)::writev(device_, parts, body != nullptr && error == 0 ? 2 : 1);
  }
  // Sends the bytes of the struct as they lie in memory, so T must be exactly the plain struct the
  // kernel expects for the request.
  template <class T>
  void ReplyWith(uint64_t unique, const T& body) {
    Reply(unique, 0, &body, sizeof body);
  }

  // Compares inode and device with whatever file bears the faulty name now. After a rename over
  // that name the new file is the faulty one, and while the name is missing no file is.
  bool IsFaulty(const struct stat& st) const {
    struct stat named {};
    return ::fstatat(folder_, fault_.file.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == st.st_ino &&
           named.st_dev == st.st_dev;
  }
  // Without a switch path the fault is on at all times; with one it is on while that path exists,
  // so a test can turn it on and off from another process. The path must lie outside the served
  // folder: this single-threaded server would otherwise wait for an answer from itself.
  bool FaultOn() const { return fault_.switchPath.empty() || ::access(fault_.switchPath.c_str(), F_OK) == 0; }

  void Fill(fuse_attr& attr, const struct stat& st, uint64_t ino) const {
    attr.ino = ino;
    attr.size = static_cast<uint64_t>(st.st_size);
    // A negative sizeShown leaves the real size. The false size does not depend on the switch
    // path, and reads still go by the real file.
    if (fault_.sizeShown >= 0 && S_ISREG(st.st_mode) && IsFaulty(st))
      attr.size = static_cast<uint64_t>(fault_.sizeShown);
    attr.blocks = static_cast<uint64_t>(st.st_blocks);
    attr.atime = static_cast<uint64_t>(st.st_atim.tv_sec);
    attr.mtime = static_cast<uint64_t>(st.st_mtim.tv_sec);
    attr.ctime = static_cast<uint64_t>(st.st_ctim.tv_sec);
    attr.atimensec = static_cast<uint32_t>(st.st_atim.tv_nsec);
    attr.mtimensec = static_cast<uint32_t>(st.st_mtim.tv_nsec);
    attr.ctimensec = static_cast<uint32_t>(st.st_ctim.tv_nsec);
    attr.mode = st.st_mode;
    attr.nlink = static_cast<uint32_t>(st.st_nlink);
    attr.uid = st.st_uid;
    attr.gid = st.st_gid;
    attr.blksize = 4096;
  }

  // The stat of a node, or an error.
  int StatOf(uint64_t nodeid, struct stat& st) {
    if (nodeid == kRoot) return ::fstat(folder_, &st) == 0 ? 0 : errno;
    const auto it = nodes_.find(nodeid);
    if (it == nodes_.end()) return ENOENT;
    return ::fstat(it->second.path, &st) == 0 ? 0 : errno;
  }
  // An O_PATH descriptor cannot be read, truncated or given a mode directly. Going through its
  // /proc link reaches the same file even after a rename. The node must be known, since at()
  // throws otherwise.
  std::string ProcPath(uint64_t nodeid) const { return "/proc/self/fd/" + std::to_string(nodes_.at(nodeid).path); }

  // The entry the kernel keeps for a name of the folder, its node counted once more; false (errno set) when no
  // such file is there.
  bool Enter(const char* name, fuse_entry_out& entry) {
    const int path = ::openat(folder_, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (path < 0) return false;
    struct stat st {};
    ::fstat(path, &st);
    // The root has id 1 and an inode number plus 2 is at least 2. The open descriptor keeps the
    // inode in use, so its number cannot pass to another file while the node is remembered.
    const uint64_t nodeid = st.st_ino + 2;  // never the root's
    Node& node = nodes_[nodeid];
    // A node already known keeps its first descriptor and the new one is closed, so there is one
    // descriptor per node however often its name is looked up.
    if (node.path < 0) {
      node.path = path;
    } else {
      ::close(path);
    }
    ++node.lookups;
    // The validity times stay zero, so the kernel is not told to keep the name or the attributes
    // for any length of time.
    entry = {};
    entry.nodeid = nodeid;
    Fill(entry.attr, st, nodeid);
    return true;
  }

  void Lookup(uint64_t unique, const char* name) {
    fuse_entry_out entry{};
    if (!Enter(name, entry)) return Reply(unique, errno);
    ReplyWith(unique, entry);
  }

  void Forget(uint64_t nodeid, uint64_t count) {
    const auto it = nodes_.find(nodeid);
    if (it == nodes_.end()) return;
    // A node entered three times and forgotten twice stays with a count of 1; one more Forget
    // closes it. The min keeps the unsigned count from wrapping below zero.
    it->second.lookups -= std::min(count, it->second.lookups);
    if (it->second.lookups == 0) {
      ::close(it->second.path);
      nodes_.erase(it);
    }
  }

  void GetAttr(uint64_t unique, uint64_t nodeid) {
    struct stat st {};
    if (const int error = StatOf(nodeid, st); error != 0) return Reply(unique, error);
    // Lookup does not come this way, so the file can still be found and opened by name; it is
    // asking for its attributes while it is open that fails.
    if (fault_.attributesFailWhileOpen && FaultOn() && nodeid != kRoot && OpenNow(st)) {
      ++log_->failedAttributeReads;
      return Reply(unique, EIO);
    }
    fuse_attr_out out{};
    Fill(out.attr, st, nodeid);
    ReplyWith(unique, out);
  }

  void SetAttr(uint64_t unique, uint64_t nodeid, const fuse_setattr_in& in) {
    if (nodeid == kRoot) return GetAttr(unique, nodeid);
    if (!nodes_.count(nodeid)) return Reply(unique, ENOENT);
    const std::string path = ProcPath(nodeid);
    if ((in.valid & FATTR_MODE) && ::chmod(path.c_str(), in.mode & 07777) != 0) return Reply(unique, errno);
    if (in.valid & FATTR_SIZE) {
      // With a file handle the cut goes through the descriptor opened earlier, which works even if
      // the file's mode would no longer let it be opened for writing.
      const int r = (in.valid & FATTR_FH) ? ::ftruncate(static_cast<int>(in.fh), static_cast<off_t>(in.size))
                                          : ::truncate(path.c_str(), static_cast<off_t>(in.size));
      if (r != 0) return Reply(unique, errno);
    }
    // Answers with the attributes read afresh, after the changes.
    GetAttr(unique, nodeid);
  }

  // Whether the faulty file is open, and `st` is its.
  bool OpenNow(const struct stat& st) const {
    if (!IsFaulty(st)) return false;
    for (const auto& entry : faulty_) {
      struct stat open {};
      if (::fstat(entry.first, &open) == 0 && open.st_ino == st.st_ino && open.st_dev == st.st_dev) return true;
    }
    return false;
  }

  // Tells the kernel that what it keeps of a node's attributes is out of date, so that it asks again when they
  // are next looked up.
  void ForgetAttributes(uint64_t nodeid) {
    // A message the kernel did not ask for: the request id stays 0 and the error field carries the
    // kind of notice as a positive number.
    fuse_out_header out{};
    fuse_notify_inval_inode_out body{};
    out.len = sizeof out + sizeof body;
    out.error = FUSE_NOTIFY_INVAL_INODE;
    body.ino = nodeid;
    body.off = -1;  // the attributes only: the file's data is never cached
    iovec parts[2] = {{&out, sizeof out}, {&body, sizeof body}};
    (void)::writev(device_, parts, 2);
  }

  // A file opened, as the kernel is told of it.
  fuse_open_out Opened(int fd, uint64_t nodeid) {
    struct stat st {};
    ::fstat(fd, &st);
    // Faultiness is settled when the file is opened and kept by descriptor, so later reads through
    // it stay faulty even if the file is renamed meanwhile.
    if (IsFaulty(st)) {
      faulty_.insert_or_assign(fd, true);
      if (fault_.attributesFailWhileOpen) ForgetAttributes(nodeid);
    }
    fuse_open_out out{};
    // The handle given to the kernel is the descriptor number itself; reads, writes, syncs and the
    // release cast it back.
    out.fh = static_cast<uint64_t>(fd);
    out.open_flags = FOPEN_DIRECT_IO;  // every read reaches the file system, none is served from a cache
    return out;
  }

  // Lets through the access mode, append and truncate alone; the callers add the creating and
  // close-on-exec flags they need.
  static int OpenFlags(uint32_t flags) { return static_cast<int>(flags) & (O_ACCMODE | O_APPEND | O_TRUNC); }

  void Open(uint64_t unique, uint64_t nodeid, const fuse_open_in& in) {
    if (!nodes_.count(nodeid)) return Reply(unique, ENOENT);
    const int fd = ::open(ProcPath(nodeid).c_str(), OpenFlags(in.flags) | O_CLOEXEC);
    if (fd < 0) return Reply(unique, errno);
    ReplyWith(unique, Opened(fd, nodeid));
  }

  void Create(uint64_t unique, const fuse_create_in& in, const char* name) {
    const int fd = ::openat(folder_, name, OpenFlags(in.flags) | O_CREAT | O_EXCL | O_CLOEXEC, in.mode & 07777);
    if (fd < 0) return Reply(unique, errno);
    // The protocol wants both parts in one answer, the entry first. Enter counts the node here as
    // a lookup does, so a Forget will follow for it.
    struct {
      fuse_entry_out entry;
      fuse_open_out open;
    } out{};
    if (!Enter(name, out.entry)) {
      // Saved before close, which may change errno.
      const int error = errno;
      ::close(fd);
      return Reply(unique, error);
    }
    out.open = Opened(fd, out.entry.nodeid);
    ReplyWith(unique, out);
  }

  void Read(uint64_t unique, const fuse_read_in& in) {
    const int fd = static_cast<int>(in.fh);
    uint64_t size = in.size;
    if (faulty_.count(fd)) {
      // Noted before the request is cut short and whether or not the fault is on, so it shows how
      // far the reader meant to go.
      log_->furthestByteAsked = std::max(log_->furthestByteAsked, in.offset + size);
      if (FaultOn()) {
        // With goodBytes 100, a read of 4096 at offset 60 is cut to 40 bytes and the next one, at
        // 100, fails with EIO. Testing the offset first also keeps the unsigned subtraction below
        // from wrapping.
        if (in.offset >= fault_.goodBytes) {
          ++log_->failedReads;
          return Reply(unique, EIO);
        }
        size = std::min(size, fault_.goodBytes - in.offset);
      }
    }
    std::vector<char> data(size);
    const ssize_t n = ::pread(fd, data.data(), size, static_cast<off_t>(in.offset));
    if (n < 0) return Reply(unique, errno);
    Reply(unique, 0, data.data(), static_cast<size_t>(n));
  }

  void Write(uint64_t unique, const fuse_write_in& in, const char* data) {
    const ssize_t n = ::pwrite(static_cast<int>(in.fh), data, in.size, static_cast<off_t>(in.offset));
    if (n < 0) return Reply(unique, errno);
    fuse_write_out out{};
    out.size = static_cast<uint32_t>(n);
    ReplyWith(unique, out);
  }

  void ReadDir(uint64_t unique, const fuse_read_in& in) {
    std::vector<std::pair<std::string, unsigned char>> entries = {{".", DT_DIR}, {"..", DT_DIR}};
    // Opened anew rather than duplicated, because a duplicate would share its reading position
    // with folder_. closedir closes it.
    const int again = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (DIR* dir = again >= 0 ? ::fdopendir(again) : nullptr) {
      while (const dirent* e = ::readdir(dir))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
          entries.emplace_back(e->d_name, e->d_type);
      ::closedir(dir);
    }
    std::vector<char> out;
    // The offset is an index into the entries: each record carries the index after its own, which
    // the kernel sends back to continue. Past the last entry the answer is empty, which ends the
    // listing.
    for (size_t i = in.offset; i < entries.size(); ++i) {
      const std::string& name = entries[i].first;
      // Records are padded to 8 bytes: a name of 5 characters after the 24-byte head takes 32, not
      // 29. A record that does not fit whole is left for the next call.
      const size_t size = FUSE_DIRENT_ALIGN(FUSE_NAME_OFFSET + name.size());
      if (out.size() + size > in.size) break;
      std::vector<char> record(size, 0);
      auto* d = reinterpret_cast<fuse_dirent*>(record.data());
      d->ino = 0xffffffff;  // unknown: the kernel looks the name up
      d->off = i + 1;
      d->namelen = static_cast<uint32_t>(name.size());
      d->type = entries[i].second;
      std::memcpy(record.data() + FUSE_NAME_OFFSET, name.data(), name.size());
      out.insert(out.end(), record.begin(), record.end());
    }
    Reply(unique, 0, out.data(), out.size());
  }

  void Rename(uint64_t unique, const char* names, unsigned int flags) {
    // The two names follow each other in the request, each ended by a zero byte. No node needs
    // changing, since nodes hold files and not names.
    const char* from = names;
    const char* to = names + std::strlen(names) + 1;
    Reply(unique, ::renameat2(folder_, from, folder_, to, flags) == 0 ? 0 : errno);
  }

  void Handle(const fuse_in_header& in, const char* body, size_t size) {
    (void)size;
    switch (in.opcode) {
      case FUSE_INIT: {
        const auto& init = *reinterpret_cast<const fuse_init_in*>(body);
        // The flags stay zero, so no optional feature is agreed on; the kernel lists folders by
        // plain FUSE_READDIR, for instance.
        fuse_init_out out{};
        out.major = FUSE_KERNEL_VERSION;
        out.minor = std::min<uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
        out.max_readahead = init.max_readahead;
        out.max_background = 1;
        out.congestion_threshold = 1;
        out.max_write = kMaxWrite;
        out.time_gran = 1;
        return ReplyWith(in.unique, out);
      }
      case FUSE_LOOKUP: return Lookup(in.unique, body);
      // Neither kind of forget is answered: the kernel expects no reply to them.
      case FUSE_FORGET: return Forget(in.nodeid, reinterpret_cast<const fuse_forget_in*>(body)->nlookup);
      case FUSE_BATCH_FORGET: {
        const auto& batch = *reinterpret_cast<const fuse_batch_forget_in*>(body);
        const auto* one = reinterpret_cast<const fuse_forget_one*>(body + sizeof batch);
        for (uint32_t i = 0; i < batch.count; ++i) Forget(one[i].nodeid, one[i].nlookup);
        return;
      }
      case FUSE_GETATTR: return GetAttr(in.unique, in.nodeid);
      case FUSE_SETATTR: return SetAttr(in.unique, in.nodeid, *reinterpret_cast<const fuse_setattr_in*>(body));
      case FUSE_OPEN: return Open(in.unique, in.nodeid, *reinterpret_cast<const fuse_open_in*>(body));
      case FUSE_CREATE:
        return Create(in.unique, *reinterpret_cast<const fuse_create_in*>(body), body + sizeof(fuse_create_in));
      case FUSE_READ: return Read(in.unique, *reinterpret_cast<const fuse_read_in*>(body));
      case FUSE_WRITE:
        return Write(in.unique, *reinterpret_cast<const fuse_write_in*>(body), body + sizeof(fuse_write_in));
      case FUSE_RELEASE: {
        const int fd = static_cast<int>(reinterpret_cast<const fuse_release_in*>(body)->fh);
        // Erased before the close, because the number may be given to the next file opened, which
        // would then be taken for the faulty one.
        faulty_.erase(fd);
        ::close(fd);
        return Reply(in.unique, 0);
      }
      case FUSE_FSYNC: {
        const int fd = static_cast<int>(reinterpret_cast<const fuse_fsync_in*>(body)->fh);
        return Reply(in.unique, ::fsync(fd) == 0 ? 0 : errno);
      }
      case FUSE_FLUSH:
      case FUSE_FSYNCDIR:
      case FUSE_RELEASEDIR: return Reply(in.unique, 0);
      case FUSE_OPENDIR: {
        fuse_open_out out{};
        return ReplyWith(in.unique, out);
      }
      case FUSE_READDIR: return ReadDir(in.unique, *reinterpret_cast<const fuse_read_in*>(body));
      case FUSE_UNLINK: return Reply(in.unique, ::unlinkat(folder_, body, 0) == 0 ? 0 : errno);
      case FUSE_RENAME: return Rename(in.unique, body + sizeof(fuse_rename_in), 0);
      case FUSE_RENAME2: {
        const auto& rename = *reinterpret_cast<const fuse_rename2_in*>(body);
        return Rename(in.unique, body + sizeof rename, rename.flags);
      }
      case FUSE_STATFS: {
        struct statvfs st {};
        ::fstatvfs(folder_, &st);
        fuse_statfs_out out{};
        out.st.blocks = st.f_blocks;
        out.st.bfree = st.f_bfree;
        out.st.bavail = st.f_bavail;
        out.st.files = st.f_files;
        out.st.ffree = st.f_ffree;
        out.st.bsize = static_cast<uint32_t>(st.f_bsize);
        out.st.namelen = static_cast<uint32_t>(st.f_namemax);
        out.st.frsize = static_cast<uint32_t>(st.f_frsize);
        return ReplyWith(in.unique, out);
      }
      case FUSE_INTERRUPT: return;  // every request is answered at once anyway
      // Tells the kernel that the operation is not supported.
      default: return Reply(in.unique, ENOSYS);
    }
  }

  int device_;
  int folder_;
  ReadFault fault_;
  ReadFaultLog* log_;
  std::map<uint64_t, Node> nodes_;
  std::map<int, bool> faulty_;  // open files of the faulty file, by descriptor
};

}  // namespace

// Returns an empty string once the folder is served, else the reason it is not. The calling
// process stays in its new mount namespace afterwards, which is why InChildWithReadFault calls
// this in a child.
std::string ServeWithReadFault(const std::string& folder, const ReadFault& fault, const ReadFaultLog** log) {
  // The folder as it is, reached by the server under the mount.
  const int under = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (under < 0) return "the folder " + folder + " cannot be opened: " + std::strerror(errno);
  // Making every mount private keeps the one made below from spreading to the rest of the system.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("no mount namespace of the test's own: ") + std::strerror(errno);
  const int device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
  if (device < 0) return std::string("/dev/fuse cannot be opened: ") + std::strerror(errno);
  const std::string options = "fd=" + std::to_string(device) + ",rootmode=40000,user_id=" +
                              std::to_string(::getuid()) + ",group_id=" + std::to_string(::getgid()) +
                              ",default_permissions";
  if (::mount("orvik-read-faults", folder.c_str(), "fuse.orvik-read-faults", MS_NOSUID | MS_NODEV,
              options.c_str()) != 0)
    return std::string("no file system of the test's own can be mounted: ") + std::strerror(errno);
  // Mapped before the fork and shared, so that both processes see the same log.
  void* shared = ::mmap(nullptr, sizeof(ReadFaultLog), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return std::string("no shared memory: ") + std::strerror(errno);
  auto* shown = new (shared) ReadFaultLog();
  const pid_t caller = ::getpid();
  // The caller need not wait for the server to start: requests made on the mount queue until it
  // answers. Once the caller closes its copy of the device, the server's end also ends the
  // connection, and calls on the mount fail instead of hanging.
  const pid_t server = ::fork();
  if (server < 0) return std::string("no server process: ") + std::strerror(errno);
  if (server == 0) {
    // Ends with the process it serves.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The caller may have ended before the death signal was asked for, in which case it would not
    // come; a changed parent shows that.
    if (::getppid() != caller) ::_exit(0);
    // It holds none of the caller's other files open (the pipes a test reads the caller's output from).
    const int null = ::open("/dev/null", O_RDWR);
    for (int std = 0; std <= 2; ++std) ::dup2(null, std);
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != device && fd != under) ::close(fd);
    Server(device, under, fault, shown).Run();
    ::_exit(0);
  }
  ::close(device);
  ::close(under);
  if (log != nullptr) *log = shown;
  return {};
}

// Runs the body in a child that sees the faulty folder and returns its text. `refused` must not be
// null and is written only when the set-up failed. A child that dies before reporting gives an
// empty string with `refused` untouched.
std::string InChildWithReadFault(const std::string& folder, const ReadFault& fault,
                                 const std::function<std::string(const ReadFaultLog& log)>& body,
                                 std::string* refused) {
  int pipe[2];
  if (::pipe(pipe) != 0) {
    *refused = std::string("no pipe: ") + std::strerror(errno);
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const ReadFaultLog* log = nullptr;
    const std::string why = ServeWithReadFault(folder, fault, &log);
    // The leading word tells a body that returned nothing ("done ") from a child that wrote
    // nothing at all.
    const std::string report = why.empty() ? "done " + body(*log) : "refused " + why;
    // A pipe may take less than it is offered, so the rest is sent again from where the last write
    // stopped.
    for (size_t at = 0; at < report.size();) {
      const ssize_t n = ::write(pipe[1], report.data() + at, report.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string report;
  char chunk[256];
  // Read to the end before waiting for the child: a report larger than the pipe holds would
  // otherwise leave each waiting for the other.
  for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;) report.append(chunk, static_cast<size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  // After a failed fork the id is -1, which waitpid would take as any child of the caller.
  if (child > 0) ::waitpid(child, &status, 0);
  if (report.rfind("refused ", 0) == 0) {
    *refused = report.substr(8);
    if (refused->empty()) *refused = "no reason given";
    return {};
  }
  return report.rfind("done ", 0) == 0 ? report.substr(5) : std::string();
}

}  // namespace orvik_test
