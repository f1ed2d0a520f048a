#pragma once
// Text a person typed or a file held, quoted in a message: a message box grows with its text, so a long text
// (a page pasted into a box, a damaged line of a list) is cut short and its end marked; and a character that
// would not show as itself on screen, or would act on the message around it (a direction mark turns the end of
// the message around), is shown by its code, as "U+200F".

#include <string>

namespace bingo {

// At most this many characters of a text are quoted.
inline constexpr size_t kQuotedCharacters = 60;

// The first `count` characters of UTF-8 text, only their bytes decoded however long the text is; `more`, when
// given, tells whether the text goes on after them.
std::u32string LeadingCharacters(const std::string& text, size_t count, bool* more = nullptr);

// The text cut to kQuotedCharacters characters and ended by "..." when it is longer, on one line: line breaks,
// tabs and other control characters show as blanks; a format character (a direction mark, a zero-width space,
// a soft hyphen) shows by its code, and so does a combining mark with no character shown before it to sit on.
std::string CutShort(const std::string& text);
// The text between double quotes, shown as CutShort shows it.
std::string Quoted(const std::string& text);

// Whether a character does not show on its own, so that a message names it by its code: a combining mark, a
// format character (a soft hyphen, a direction mark), a control character, a blank other than the space (a
// no-break space), a character no font draws (unassigned or private).
bool ShowsByCode(char32_t ch);
// One character named in a message (a character a rule refuses): between double quotes, as "\"€\"", or by its
// code, as "U+0301", when it does not show on its own.
std::string QuotedCharacter(char32_t ch);

}  // namespace bingo
