// Texts and characters quoted in a message: cut short, kept on one line, and shown by code where they would
// not show as themselves.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bingo/quoted.h"

namespace {

TEST(QuotedText, AQuoteIsCutAtSixtyCharactersOnOneLine) {
  const std::string sixty(60, 'x');
  const std::string accented = "\xC3\xA9";  // one character, two bytes
  std::string accents;
  for (int i = 0; i < 61; ++i) accents += accented;
  const std::pair<std::string, std::string> cases[] = {
      {"", "\"\""},
      {"Lucky 7", "\"Lucky 7\""},
      {sixty, "\"" + sixty + "\""},
      {sixty + "y", "\"" + sixty + "...\""},
      {std::string(1024 * 1024, '7'), "\"" + std::string(60, '7') + "...\""},
      {accents, "\"" + accents.substr(0, 120) + "...\""},  // cut between characters, never inside one
      {"two\r\nlines\tand a tab", "\"two  lines and a tab\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(bingo::Quoted(text), quoted) << text.substr(0, 80);
}

TEST(QuotedText, WhatWouldNotShowAsItselfIsShownByItsCode) {
  const std::pair<std::string, std::string> cases[] = {
      // A direction mark would turn the end of the message around; a zero-width space and a soft hyphen show
      // as nothing.
      {"Lucky\u200F", "\"LuckyU+200F\""},
      {"\u202Eevil", "\"U+202Eevil\""},
      {"a\u200Bb", "\"aU+200Bb\""},
      {"Soft\u00ADhyphen", "\"SoftU+00ADhyphen\""},
      // A combining mark sits on the letter before it, as typed; with nothing before it, it is shown by code.
      {"e\u0301cole", "\"e\u0301cole\""},
      {"\u0301cole", "\"U+0301cole\""},
      {"\u200F\u0301", "\"U+200FU+0301\""},
      {"\t\u0301", "\" U+0301\""},
      // Control characters of every range are blanks, as line breaks are.
      {"C1\u0085here\x7F", "\"C1 here \""},
      // Letters of any script and a no-break space inside a name show as themselves.
      {"\u65E5\u672C \u20AC", "\"\u65E5\u672C \u20AC\""},
      // A code counts as the one character it stands for.
      {std::string(59, 'x') + "\u200F" + "y", "\"" + std::string(59, 'x') + "U+200F...\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(bingo::Quoted(text), quoted) << text;
}

TEST(QuotedText, ACharacterNamedAloneIsQuotedOrGivenByItsCode) {
  const std::pair<char32_t, std::string> cases[] = {
      {U'\u20AC', "\"\u20AC\""}, {U'\u65E5', "\"\u65E5\""}, {U'x', "\"x\""},
      {U'\U0001F600', "\"\U0001F600\""},                                // beyond the first 65,536, one character
      {U'\u0301', "U+0301"},     {U'\u20DD', "U+20DD"},                  // combining marks, enclosing too
      {U'\u200F', "U+200F"},     {U'\u202E', "U+202E"}, {U'\uFEFF', "U+FEFF"},  // format characters
      {U'\t', "U+0009"},         {U'\u0085', "U+0085"},                  // control characters
      {U'\u3000', "U+3000"},     {U'\u2028', "U+2028"},                  // blanks and breaks of other kinds
      {U'\uE000', "U+E000"},     {U'\U0010FFFF', "U+10FFFF"},            // no font has a picture for these
  };
  for (const auto& [ch, quoted] : cases) EXPECT_EQ(bingo::QuotedCharacter(ch), quoted) << static_cast<unsigned>(ch);
}

}  // namespace
