// Game-list entries and their tags, the queue a caller plays, and the digit set of a wild number.

#include <gtest/gtest.h>

#include <functional>

#include "bingo/game_list.h"
#include "bingo/wild_numbers.h"

namespace {

TEST(GameListEntry, TagsAreReadInFrontAndTheNameIsTakenWhole) {
  struct Case {
    const char* text;
    bool wild, keepBoard;
    const char* name;
    int premade;  // -1: none
    // True wherever (NR) stands in the text, so it can differ from keepBoard: My (NR)Game sets
    // this one only. The default lets the other rows leave it out.
    bool mentionsKeepBoard = false;
  };
  // Tags come off the front in either order, repeats included, until the text no longer starts
  // with one. They are case-sensitive, and the rest must equal a premade name exactly: (W)Big X
  // Game Deluxe is wild but finds no premade pattern. A missing pattern is -1 because 0 is a real
  // id.
  const Case cases[] = {
      {"Big X Game", false, false, "Big X Game", 1},
      {"(W)Big X Game", true, false, "Big X Game", 1},
      {"(NR)(W)All Around The Free", true, true, "All Around The Free", 18, true},
      {"(W)(NR)No Pattern Game", true, true, "No Pattern Game", 0, true},
      {"(W)(W)Arrow Game", true, false, "Arrow Game", 16},
      {"big x game", false, false, "big x game", -1},
      {"(W)Big X Game Deluxe", true, false, "Big X Game Deluxe", -1},
      {"(NR)Goal)posts", false, true, "Goal)posts", -1, true},
      {"My (W)Game", false, false, "My (W)Game", -1},
      {"My (NR)Game", false, false, "My (NR)Game", -1, true},
      {"(w)Big X Game", false, false, "(w)Big X Game", -1},
      {"(nr)Big X Game", false, false, "(nr)Big X Game", -1},
      {"None", false, false, "None", -1},
      {"(W)", true, false, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const bingo::GameListEntry e = bingo::ReadGameListEntry(c.text);
    EXPECT_EQ(e.text, c.text) << "the entry keeps its text as queued";
    EXPECT_EQ(e.wild, c.wild);
    EXPECT_EQ(e.keepBoard, c.keepBoard);
    EXPECT_EQ(e.mentionsKeepBoard, c.mentionsKeepBoard);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.premade == nullptr ? -1 : e.premade->id, c.premade);
  }
  // None has no premade pattern, yet it does not count as custom, so a null premade alone does not
  // settle IsCustom.
  EXPECT_FALSE(bingo::ReadGameListEntry("None").IsCustom());
  EXPECT_TRUE(bingo::ReadGameListEntry("(W)Goalposts").IsCustom());
}

TEST(GameListEntry, ATagIsPutInFrontOfTheWholeEntryAlsoWhenItStandsThereAlready) {
  EXPECT_EQ(bingo::WithTag("Big X Game", bingo::kWildTag), "(W)Big X Game");
  EXPECT_EQ(bingo::WithTag("(W)Big X Game", bingo::kKeepBoardTag), "(NR)(W)Big X Game");
  // A tag further in does not stop a second one from being added; ReadGameListEntry accepts such
  // repeats.
  EXPECT_EQ(bingo::WithTag("(NR)(W)Big X Game", bingo::kWildTag), "(W)(NR)(W)Big X Game");
  // An entry that starts with an asterisk, like an empty one, comes back without a tag.
  EXPECT_EQ(bingo::WithTag("*Star", bingo::kWildTag), "*Star");
  EXPECT_EQ(bingo::WithTag("", bingo::kWildTag), "");
}

TEST(GameQueue, TheNextGameIsTheFirstEntryUntilTheListIsUsedUp) {
  using Step = std::function<void(bingo::GameQueue&)>;
  // Each step keeps its own copy of the texts, since it runs only after the whole table has been
  // built.
  const auto handOver = [](std::vector<std::string> texts) {
    return Step([texts](bingo::GameQueue& q) {
      std::vector<bingo::GameListEntry> entries;
      for (const std::string& t : texts) entries.push_back(bingo::ReadGameListEntry(t));
      q.HandOver(std::move(entries));
    });
  };
  const Step moveOn = [](bingo::GameQueue& q) { q.MoveOn(); };
  const Step showFirst = [](bingo::GameQueue& q) { q.ShowFirst(); };
  const Step end = [](bingo::GameQueue& q) { q.End(); };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> entries;
    const char* next;  // the next game's text; null when there is none
    // Empty before any list and after an empty handover, None once the list is used up. A saved
    // pattern may be named None too, so the label alone does not tell the two apart; next does.
    const char* shown;  // what the next-game label reads
    // The mode stays on through a used-up list until End or an empty handover. End leaves usedUp
    // set, and a later handover clears it. choiceKeepsBoard is true when the next entry has (NR)
    // anywhere, even inside a name, and false when there is no next game.
    bool on, usedUp, choiceKeepsBoard;
  };
  const Case cases[] = {
      {"no list yet", {showFirst}, {}, nullptr, "", false, false, false},
      {"moving on with no list", {moveOn}, {}, nullptr, "None", false, true, false},
      {"a list handed over", {handOver({"(W)Big X Game", "Arrow Game"})}, {"(W)Big X Game", "Arrow Game"},
       "(W)Big X Game", "(W)Big X Game", true, false, false},
      {"a started game leaves it", {handOver({"Big X Game", "(NR)(W)Pillars", "Arrow Game"}), moveOn},
       {"(NR)(W)Pillars", "Arrow Game"}, "(NR)(W)Pillars", "(NR)(W)Pillars", true, false, true},
      {"showing the first again changes nothing", {handOver({"A", "B"}), moveOn, showFirst}, {"B"}, "B", "B", true,
       false, false},
      {"the last game started", {handOver({"(NR)Big X Game"}), moveOn}, {}, nullptr, "None", true, true, false},
      {"a press on the used-up list", {handOver({"A"}), moveOn, moveOn}, {}, nullptr, "None", true, true, false},
      {"the mode ended", {handOver({"A"}), moveOn, end}, {}, nullptr, "None", false, true, false},
      {"an empty list handed over", {handOver({"(W)A", "B"}), handOver({})}, {}, nullptr, "", false, false, false},
      {"an empty list after a used-up one", {handOver({"A"}), moveOn, handOver({})}, {}, nullptr, "", false, false,
       false},
      {"a new list after a used-up one", {handOver({"A"}), moveOn, end, handOver({"(NR)C"})}, {"(NR)C"}, "(NR)C",
       "(NR)C", true, false, true},
      {"a saved pattern named None is an entry", {handOver({"None", "B"})}, {"None", "B"}, "None", "None", true, false,
       false},
      {"(NR) inside a saved pattern's name", {handOver({"Odd(NR)Name"})}, {"Odd(NR)Name"}, "Odd(NR)Name",
       "Odd(NR)Name", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bingo::GameQueue q;
    for (const Step& step : c.steps) step(q);
    std::vector<std::string> entries;
    for (const bingo::GameListEntry& e : q.Entries()) entries.push_back(e.text);
    EXPECT_EQ(entries, c.entries);
    if (c.next == nullptr) {
      EXPECT_EQ(q.Next(), nullptr);
    } else {
      // Ends the test on null, because the next line dereferences the pointer.
      ASSERT_NE(q.Next(), nullptr);
      EXPECT_EQ(q.Next()->text, c.next);
      EXPECT_EQ(q.Next(), &q.Entries().front()) << "the next game is the first entry";
    }
    EXPECT_EQ(q.NextText(), c.shown);
    EXPECT_EQ(q.On(), c.on);
    EXPECT_EQ(q.UsedUp(), c.usedUp);
    EXPECT_EQ(q.ChoiceKeepsBoard(), c.choiceKeepsBoard);
  }
}

TEST(WildDigitSet, EachDigitGivesItsNumbersColumnByColumn) {
  const bingo::ColumnSet all = bingo::ColumnSet::All();
  EXPECT_EQ(bingo::WildDigitSet(41, all), (std::vector<int>{1, 11, 21, 31, 41, 51, 61, 71}));
  EXPECT_EQ(bingo::WildDigitSet(70, all), (std::vector<int>{10, 20, 30, 40, 50, 60, 70}));
  EXPECT_EQ(bingo::WildDigitSet(26, bingo::ColumnSet::Parse("I, G")), (std::vector<int>{16, 26, 46, 56}));
  EXPECT_TRUE(bingo::WildDigitSet(5, bingo::ColumnSet()).empty());
  // The number 0 gives nothing, unlike 70, whose digit 0 starts at 10.
  EXPECT_TRUE(bingo::WildDigitSet(0, all).empty());
  for (int k = 1; k <= 75; ++k) {
    const auto set = bingo::WildDigitSet(k, all);
    // Digits 1 to 5 occur once more in 71 to 75, which makes eight numbers. Digits 6 to 9 end at
    // 66 to 69, and 0 runs from 10 to 70, so these have seven.
    EXPECT_EQ(set.size(), k % 10 >= 1 && k % 10 <= 5 ? 8u : 7u) << k;
    // The front is the smallest member, so the set of 41 is asked for again with 1, and that of 70
    // with 10.
    EXPECT_EQ(set, bingo::WildDigitSet(set.front(), all)) << "every number of a digit gives the same set";
  }
}

}  // namespace
