// Number names, their index and the exact decimal texts the windows compare.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bingo/numbers.h"

namespace {

TEST(NumberNames, EveryNumberHasItsColumnLetterAndComesBackFromItsName) {
  std::set<std::string> seen;
  for (int k = 1; k <= 75; ++k) {
    const std::string& name = bingo::NumberName(k);
    EXPECT_EQ(name.substr(1), std::to_string(k));
    // Integer division gives each letter fifteen numbers: 15 yields 14 / 15 = 0, still B, while 16
    // yields 15 / 15 = 1 and starts I.
    EXPECT_EQ(name[0], "BINGO"[(k - 1) / 15]) << name;
    EXPECT_EQ(bingo::NumberOf(name), k);
    EXPECT_EQ(bingo::ColumnOfName(name), (k - 1) / 15);
    seen.insert(name);
  }
  // Equal names would collapse in the set, so 75 entries mean that no two numbers share one.
  EXPECT_EQ(seen.size(), 75u);
}

TEST(NumberNames, TextsThatAreNoNumberNameGiveNothing) {
  for (const char* text : {"", "B", "B0", "B16", "I15", "b1", "B01", " B1", "B1 ", "O76", "X", "N 31", "G46x"}) {
    EXPECT_EQ(bingo::NumberOf(text), 0) << '"' << text << '"';
    // The refusal here is -1, not 0, because 0 is a real column, B.
    EXPECT_EQ(bingo::ColumnOfName(text), -1) << '"' << text << '"';
  }
}

TEST(ExactNumber, OnlyPlainDecimalTextsWithinTheRangeCount) {
  struct Case {
    const char* text;
    int lo, hi, expected;
  };
  // "-7" is refused although -7 lies within -9 to 90, so the sign itself disqualifies it; "0"
  // passes where lo is 0.
  const Case cases[] = {{"7", 1, 90, 7},   {"90", 1, 90, 90}, {"0", 0, 5, 0},     {"91", 1, 90, -1},
                        {"07", 1, 90, -1}, {" 7", 1, 90, -1}, {"7 ", 1, 90, -1},  {"-7", -9, 90, -1},
                        {"", 0, 9, -1},    {"X", 0, 9, -1},   {"1e3", 0, 9999, -1}, {"9999999999", 0, 9, -1}};
  for (const Case& c : cases) EXPECT_EQ(bingo::ExactNumber(c.text, c.lo, c.hi), c.expected) << '"' << c.text << '"';
}

}  // namespace
