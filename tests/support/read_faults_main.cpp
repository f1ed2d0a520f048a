// Runs a program with one file of a folder whose reads fail part-way, in a mount namespace of its own
// (support/read_faults.h); the program sees its standard input and output as given.
//
//   orvik_read_faults <folder> <file> <good bytes> <switch path> <program> [arguments...]
//       reads of <file> fail from byte <good bytes> on, while something stands at <switch path> ("-": always)
//   orvik_read_faults --probe <folder>
//       exits 0 where this machine lets a test mount its file system over the folder, else 77 with the reason

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "support/read_faults.h"

int main(int argc, char** argv) {
  constexpr int kRefused = 77;
  if (argc == 3 && std::string(argv[1]) == "--probe") {
    const std::string refused = orvik_test::ServeWithReadFault(argv[2], {"probe", 0, "", -1}, nullptr);
    if (!refused.empty()) std::cerr << refused << "\n";
    return refused.empty() ? 0 : kRefused;
  }
  if (argc < 6) {
    std::cerr << "usage: orvik_read_faults <folder> <file> <good bytes> <switch path> <program> [arguments...]\n";
    return 2;
  }
  orvik_test::ReadFault fault;
  fault.file = argv[2];
  fault.goodBytes = std::stoull(argv[3]);
  if (std::string(argv[4]) != "-") fault.switchPath = argv[4];
  if (const std::string refused = orvik_test::ServeWithReadFault(argv[1], fault, nullptr); !refused.empty()) {
    std::cerr << refused << "\n";
    return kRefused;
  }
  ::execv(argv[5], argv + 5);
  std::cerr << "the program " << argv[5] << " could not be started\n";
  return 2;
}
