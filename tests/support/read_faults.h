#pragma once
// Real read errors for tests. A folder is served by a small file system of this test's own, run through the
// kernel (FUSE) in a mount namespace of the calling process's own: every file in it is read, written, renamed
// and removed as in the folder itself (whose files the test sees as they are), except the one file named,
// whose reads fail part-way with an input/output error, as on a damaged disk. Nothing here is seen by another
// process: the mount lives and ends with the calling process.

#include <cstdint>
#include <functional>
#include <string>

namespace orvik_test {

struct ReadFault {
  std::string file;             // the name of the file in the folder whose reads fail
  std::uint64_t goodBytes = 0;  // the bytes before this offset are read; a read that reaches past it fails
  std::string switchPath;       // when set, reads fail only while something stands at this path (outside the folder)
  // When set, the file shows this size, whatever it holds (a file that grew once its size was looked up).
  std::int64_t sizeShown = -1;
  // When set, the file's attributes (its kind, its size) cannot be read while it is open: looking them up on an
  // open descriptor fails with an input/output error, while the fault is on.
  bool attributesFailWhileOpen = false;
};

// What the file system saw, as it saw it (in memory shared with the calling process).
struct ReadFaultLog {
  std::uint64_t furthestByteAsked = 0;  // the end of the furthest read asked of the file, whether or not it failed
  std::uint64_t failedReads = 0;
  std::uint64_t failedAttributeReads = 0;  // attribute look-ups of the open file that failed
};

// Serves the folder (which must hold no folders) through the file system, the calling process in a mount
// namespace of its own; its server is a child process that ends with the caller. Empty when done, else why this
// machine refuses (no /dev/fuse, no right to mount). `log`, when given, is pointed at what the server saw.
std::string ServeWithReadFault(const std::string& folder, const ReadFault& fault, const ReadFaultLog** log);

// Runs `body` in a child process that serves the folder with the fault (as ServeWithReadFault does), and returns
// what it gave, the fault's file system ending with the child: nothing where the child ended before it gave
// anything. Where the machine refuses, nothing, with `refused` set to why.
std::string InChildWithReadFault(const std::string& folder, const ReadFault& fault,
                                 const std::function<std::string(const ReadFaultLog& log)>& body,
                                 std::string* refused);

}  // namespace orvik_test
