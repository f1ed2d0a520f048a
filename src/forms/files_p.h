#pragma once
// What the file code of the layer shares inside it.

#include <cstddef>

namespace forms {

// Writes every byte at the descriptor's offset, going on after an interruption or a short write; the first
// failure ends it, with its reason in errno.
bool WriteAll(int fd, const char* data, size_t size);

}  // namespace forms
