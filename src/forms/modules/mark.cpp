// The mark of the build a module comes from, in a note of the module's file: the program reads it from the
// file's bytes and loads the module only when the mark is its own. Built into every module.

#include <algorithm>
#include <cstdint>

#include "forms/modules_p.h"
#include "orvik_module_mark.h"

namespace {

using forms::modules::kBuildMark;
using forms::modules::kMarkOwner;

constexpr std::size_t Padded(std::size_t size) { return (size + 3) / 4 * 4; }

// One ELF note: the sizes of its owner's name and of its descriptor (each with its ending zero), its type, then
// the name and the descriptor, each padded to four bytes.
struct MarkNote {
  std::uint32_t ownerSize = sizeof kMarkOwner;
  std::uint32_t markSize = sizeof kBuildMark;
  std::uint32_t type = forms::modules::kMarkType;
  char owner[Padded(sizeof kMarkOwner)] = {};
  char mark[Padded(sizeof kBuildMark)] = {};

  constexpr MarkNote() {
    std::copy(std::begin(kMarkOwner), std::end(kMarkOwner), owner);
    std::copy(std::begin(kBuildMark), std::end(kBuildMark), mark);
  }
};

// A section whose name begins with ".note" is a note section, and the linker lists the module's notes in its
// program headers, which is where the program looks.
[[gnu::section(".note.orvik.mark"), gnu::used]] alignas(4) constexpr MarkNote kMarkNote;

}  // namespace
