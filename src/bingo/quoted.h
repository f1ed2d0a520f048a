#pragma once
// Text a person typed or a file held, quoted in a message: a message box grows with its text, so a long text
// (a page pasted into a box, a damaged line of a list) is cut short and its end marked.

#include <string>

namespace bingo {

// At most this many characters of a text are quoted.
inline constexpr size_t kQuotedCharacters = 60;

// The text cut to kQuotedCharacters characters and ended by "..." when it is longer, on one line (as below).
std::string CutShort(const std::string& text);
// The text between double quotes, cut to kQuotedCharacters characters and ended by "..." when it is longer.
// Line breaks and other control characters show as blanks, so the quote stays on one line.
std::string Quoted(const std::string& text);

}  // namespace bingo
