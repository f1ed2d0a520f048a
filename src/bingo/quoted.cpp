#include "bingo/quoted.h"

namespace bingo {

std::string CutShort(const std::string& text) {
  std::string shown;
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    // A character of UTF-8 text starts at every byte that does not continue one.
    if ((byte & 0xC0) != 0x80 && characters++ == kQuotedCharacters) return shown + "...";
    shown += byte < 0x20 || byte == 0x7F ? ' ' : static_cast<char>(byte);
  }
  return shown;
}

std::string Quoted(const std::string& text) { return "\"" + CutShort(text) + "\""; }

}  // namespace bingo
