// Texts quoted in a message: cut short and kept on one line.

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

}  // namespace
