// Game-list entries and their tags, and the digit set of a wild number.

#include <gtest/gtest.h>

#include "bingo/game_list.h"
#include "bingo/wild_numbers.h"

namespace {

TEST(GameListEntry, TagsAreReadInFrontAndTheNameIsTakenWhole) {
  struct Case {
    const char* text;
    bool wild, keepBoard;
    const char* name;
    int premade;  // -1: none
  };
  const Case cases[] = {
      {"Big X Game", false, false, "Big X Game", 1},
      {"(W)Big X Game", true, false, "Big X Game", 1},
      {"(NR)(W)All Around The Free", true, true, "All Around The Free", 18},
      {"(W)(NR)No Pattern Game", true, true, "No Pattern Game", 0},
      {"(W)(W)Arrow Game", true, false, "Arrow Game", 16},
      {"big x game", false, false, "big x game", -1},
      {"(W)Big X Game Deluxe", true, false, "Big X Game Deluxe", -1},
      {"(NR)Goal)posts", false, true, "Goal)posts", -1},
      {"My (W)Game", false, false, "My (W)Game", -1},
      {"(w)Big X Game", false, false, "(w)Big X Game", -1},
      {"None", false, false, "None", -1},
      {"(W)", true, false, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const bingo::GameListEntry e = bingo::ReadGameListEntry(c.text);
    EXPECT_EQ(e.wild, c.wild);
    EXPECT_EQ(e.keepBoard, c.keepBoard);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.premade == nullptr ? -1 : e.premade->id, c.premade);
  }
  EXPECT_FALSE(bingo::ReadGameListEntry("None").IsCustom());
  EXPECT_TRUE(bingo::ReadGameListEntry("(W)Goalposts").IsCustom());
}

TEST(GameListEntry, ATagIsPutInFrontOfTheWholeEntryAlsoWhenItStandsThereAlready) {
  EXPECT_EQ(bingo::WithTag("Big X Game", bingo::kWildTag), "(W)Big X Game");
  EXPECT_EQ(bingo::WithTag("(W)Big X Game", bingo::kKeepBoardTag), "(NR)(W)Big X Game");
  EXPECT_EQ(bingo::WithTag("(NR)(W)Big X Game", bingo::kWildTag), "(W)(NR)(W)Big X Game");
  EXPECT_EQ(bingo::WithTag("*Star", bingo::kWildTag), "*Star");
  EXPECT_EQ(bingo::WithTag("", bingo::kWildTag), "");
}

TEST(WildDigitSet, EachDigitGivesItsNumbersColumnByColumn) {
  const bingo::ColumnSet all = bingo::ColumnSet::All();
  EXPECT_EQ(bingo::WildDigitSet(41, all), (std::vector<int>{1, 11, 21, 31, 41, 51, 61, 71}));
  EXPECT_EQ(bingo::WildDigitSet(70, all), (std::vector<int>{10, 20, 30, 40, 50, 60, 70}));
  EXPECT_EQ(bingo::WildDigitSet(26, bingo::ColumnSet::Parse("I, G")), (std::vector<int>{16, 26, 46, 56}));
  EXPECT_TRUE(bingo::WildDigitSet(5, bingo::ColumnSet()).empty());
  EXPECT_TRUE(bingo::WildDigitSet(0, all).empty());
  for (int k = 1; k <= 75; ++k) {
    const auto set = bingo::WildDigitSet(k, all);
    EXPECT_EQ(set.size(), k % 10 >= 1 && k % 10 <= 5 ? 8u : 7u) << k;
    EXPECT_EQ(set, bingo::WildDigitSet(set.front(), all)) << "every number of a digit gives the same set";
  }
}

}  // namespace
