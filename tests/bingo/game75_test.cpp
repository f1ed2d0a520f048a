// The 75-ball game on its own: the draw, the shuffle, columns in and out of play, even-only and odd-only
// calling, fresh pools and new games, and the wild number, driven by a scripted random source.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <numeric>
#include <random>

#include "bingo/game75.h"
#include "support/game_check.h"
#include "support/scripted_random.h"

namespace {

using bingo::ColumnSet;
using bingo::ColumnState;
using bingo::Game75;
using bingo::Parity;
using bingo::TakenOutBy;

using orvik_test::ScriptedRandom;

// Both ends count, so Range(1, 75) has 75 entries and Range(31, 45) is exactly one column. last
// must not lie below first - 1: the length is cast to an unsigned size, and a negative one would
// become huge.
std::vector<int> Range(int first, int last) {
  std::vector<int> v(static_cast<size_t>(last - first + 1));
  std::iota(v.begin(), v.end(), first);
  return v;
}

// Neither sorts nor drops duplicates. The expected pools depend on that: a column put back stands
// behind the numbers that stayed, so Join(Range(16, 60), Range(1, 15)) must not end up in board
// order.
std::vector<int> Join(std::vector<int> v, const std::vector<int>& more) {
  v.insert(v.end(), more.begin(), more.end());
  return v;
}

// Keeps the order of what is left and ignores entries of gone that v does not hold, so an expected
// pool can be written as the board less some columns less the called numbers, even where these
// overlap.
std::vector<int> Without(std::vector<int> v, const std::vector<int>& gone) {
  std::erase_if(v, [&](int k) { return std::find(gone.begin(), gone.end(), k) != gone.end(); });
  return v;
}

// Draws number k, which must be in the pool: the scripted value picks its place.
std::optional<bingo::DrawResult> DrawNumber(Game75& g, int k) {
  // The place is found by subtracting iterators from separate Pool() calls, which works only while
  // Pool() hands out the same vector each time.
  const auto at = std::find(g.Pool().begin(), g.Pool().end(), k);
  // A number that is called, out of play or filtered away yields nothing, and the game is left as
  // it was. Tests that read ->number straight away must therefore draw before they take the
  // number's column out.
  if (at == g.Pool().end()) return std::nullopt;
  // A draw picks place floor(size x r), so aiming at the middle of a place keeps float rounding
  // from slipping to a neighbour. Number 44 in a full pool is place 43: r = 43.5 / 75 = 0.58, and
  // 75 x 0.58 = 43.5 gives place 43 again.
  ScriptedRandom pick({(static_cast<float>(at - g.Pool().begin()) + 0.5f) / static_cast<float>(g.Pool().size())});
  return g.Draw(pick);
}

// What every game keeps whatever was done to it (the check every test of a game shares).
void ExpectSound(const Game75& g) {
  // ADD_FAILURE does not end the test, so all problems of a broken game are reported together and
  // the caller runs on. A loop that wants to stop at the first one has to ask HasFailure itself.
  for (const std::string& problem : orvik_test::GameProblems(g)) ADD_FAILURE() << problem;
}

TEST(Game75, ANewGameHoldsEveryNumberInBoardOrderAndNothingCalled) {
  Game75 g;
  EXPECT_EQ(g.Pool(), Range(1, 75));
  EXPECT_TRUE(g.Called().empty());
  EXPECT_EQ(g.Count(), 0);
  EXPECT_EQ(g.ColumnsInPlay(), ColumnSet::All());
  EXPECT_EQ(g.OnlyParity(), Parity::Both);
  EXPECT_FALSE(g.WildArmed());
  // Order 0 stands for a number that has not been called.
  EXPECT_EQ(g.CallOrder(1), 0);
  ExpectSound(g);
}

// Checks how much randomness a shuffle uses as well as its result. Two values go to each number in
// the pool: 75 numbers take 150, the 15 left with four columns out take 30, and an empty pool
// takes none but still reseeds once.
TEST(Game75, TheShuffleReseedsOnceAndDrawsTwoValuesANumberKeepingThePool) {
  struct Case {
    const char* what;
    std::vector<int> out;
    int expectedPicks;
  };
  const Case cases[] = {{"full pool", {}, 150}, {"four columns out", {0, 1, 2, 3}, 30}, {"every column out", {0, 1, 2, 3, 4}, 0}};
  for (const Case& c : cases) {
    Game75 g;
    for (int col : c.out) g.ExcludeColumn(col);
    const std::vector<int> before = g.Pool();
    // A fixed seed makes each run see the same values, so the check that the order changed cannot
    // fail by chance on one run and pass on the next.
    std::mt19937 gen(7);
    std::deque<float> values;
    // The largest case uses 150 values, so 200 are enough for every one.
    for (int i = 0; i < 200; ++i) values.push_back(std::uniform_real_distribution<float>(0, 1)(gen));
    ScriptedRandom random(values);
    g.Shuffle(random);
    EXPECT_EQ(random.reseeds, 1) << c.what;
    EXPECT_EQ(random.picks, c.expectedPicks) << c.what;
    std::vector<int> sorted = g.Pool();
    std::sort(sorted.begin(), sorted.end());
    // The pool was in ascending board order before the shuffle, so sorting the shuffled one must
    // give it back exactly. A lost or doubled number would show here.
    EXPECT_EQ(sorted, before) << c.what;
    // An empty pool has no other order to take, so the case with every column out is left out of
    // this check.
    if (before.size() > 2) { EXPECT_NE(g.Pool(), before) << c.what; }
  }
}

TEST(Game75, TheShuffleSwapsEachPlaceWithThePlaceItsValuePicks) {
  // Three numbers left; r = 0 swaps place i with place 0 in both passes.
  Game75 g;
  for (int col = 1; col < 5; ++col) g.ExcludeColumn(col);
  // Columns 1 to 4 are out and the even numbers of the first column go too, which leaves eight
  // places, 0 to 7, for the swaps to be followed by hand.
  g.KeepOnly(Parity::Odd);  // 1 3 5 7 9 11 13 15
  // With two values a number the shuffle asks for sixteen, and only the first eight are scripted.
  // The expected order below counts on the later ones picking place 0 as well.
  ScriptedRandom random({0.99999994f, 0, 0, 0, 0, 0, 0, 0});
  g.Shuffle(random);
  // First pass, i = 0: swap with place 7 (the largest r below 1 picks the last place).
  // Then every other swap is with place 0.
  std::vector<int> expected = {1, 3, 5, 7, 9, 11, 13, 15};
  // 8 x 0.99999994 lies just under 8, so its floor is place 7. After this swap the order is 15 3 5
  // 7 9 11 13 1.
  std::swap(expected[0], expected[7]);
  // Each swap leaves the front number at place i and brings the one from place i to the front. The
  // first pass ends as 1 15 3 5 7 9 11 13.
  for (int i = 1; i < 8; ++i) std::swap(expected[static_cast<size_t>(i)], expected[0]);
  // The second pass starts again at i = 0, where the swap changes nothing, and ends as 13 1 15 3 5
  // 7 9 11. The order of the swaps matters: running i downwards would give another result.
  for (int i = 0; i < 8; ++i) std::swap(expected[static_cast<size_t>(i)], expected[0]);
  EXPECT_EQ(g.Pool(), expected);
}

// The cases take both ends of the range, the middle (75 x 0.5 = 37.5, place 37, number 38) and
// 14/75, which sits right on the border between two places and must land on place 14, number 15,
// not on the one before.
TEST(Game75, ADrawMovesThePickedNumberFromThePoolToTheEndOfTheCalledList) {
  struct Case {
    float r;
    int expected;
  };
  // On the board-order pool r picks place floor(75 r).
  const Case cases[] = {{0.0f, 1}, {0.5f, 38}, {0.99999994f, 75}, {14.0f / 75.0f, 15}};
  for (const Case& c : cases) {
    Game75 g;
    ScriptedRandom random({c.r});
    auto drawn = g.Draw(random);
    ASSERT_TRUE(drawn) << c.r;
    EXPECT_EQ(drawn->number, c.expected) << c.r;
    EXPECT_FALSE(drawn->wild);
    EXPECT_EQ(random.reseeds, 0) << "the draw itself does not reseed";
    EXPECT_EQ(g.Called(), std::vector<int>{c.expected});
    // Comparing whole vectors also proves that the numbers behind the drawn one keep their order,
    // which a draw that moved the last number into the gap would break.
    EXPECT_EQ(g.Pool(), Without(Range(1, 75), {c.expected}));
    ExpectSound(g);
  }
}

TEST(Game75, AGameDrawnToItsEndHasCalledEveryNumberOnceAndThenDrawsNothing) {
  Game75 g;
  std::mt19937 gen(3);
  std::deque<float> values;
  // One value for each of the 75 draws; the draw after them finds an empty pool and has to give
  // nothing.
  for (int i = 0; i < 75; ++i) values.push_back(std::uniform_real_distribution<float>(0, 1)(gen));
  ScriptedRandom random(values);
  std::vector<int> order;
  // The result is read without a check because a fresh pool of 75 lasts exactly this many draws.
  for (int i = 0; i < 75; ++i) order.push_back(g.Draw(random)->number);
  EXPECT_EQ(g.Called(), order);
  EXPECT_EQ(g.Count(), 75);
  EXPECT_TRUE(g.Pool().empty());
  EXPECT_FALSE(g.Draw(random));
  // The refused draw must not add an entry to the called list.
  EXPECT_EQ(g.Count(), 75);
  ExpectSound(g);
}

TEST(Game75, ExcludingAColumnTakesOnlyItsNumbersOutOfThePool) {
  for (int col = 0; col < 5; ++col) {
    Game75 g;
    ScriptedRandom random({0.0f, 0.5f});
    g.Draw(random);  // 1
    // The pool now starts at 2, so place 37 of its 74 numbers holds 39. In the rounds for columns
    // 0 and 2 the column taken out therefore has a called number in it, which must stay called and
    // out of the pool.
    g.Draw(random);  // 38 of what is left
    const std::vector<int> called = g.Called();
    g.ExcludeColumn(col);
    EXPECT_FALSE(g.InPlay(col));
    EXPECT_EQ(g.Called(), called) << "called numbers stay called";
    EXPECT_EQ(g.Pool(), Without(Without(Range(1, 75), called), Range(15 * col + 1, 15 * col + 15))) << col;
    // Taking the column out a second time must leave the set and the pool as they are.
    g.ExcludeColumn(col);
    EXPECT_EQ(g.OutOfPlay(), ColumnSet().With(col));
    ExpectSound(g);
  }
}

TEST(Game75, AllowingAColumnAppendsItsUncalledNumbersOnceInBoardOrder) {
  Game75 g;
  g.ExcludeColumn(1);
  // A wild number while I is out of play: it calls B10, N40, G50 and O70 and takes every number ending in 0
  // out of the pool; I20 and I30, never called, come back with their column.
  ASSERT_EQ(DrawNumber(g, 10)->number, 10);
  // CallWild accepts 10 only because it has just been drawn; an undrawn number is refused.
  ASSERT_TRUE(g.CallWild(10));
  g.AllowColumn(1);
  EXPECT_TRUE(g.InPlay(1));
  // The fifteen numbers of the column must stand at the very end of the pool, since allowing a
  // column appends and does not sort them back into place.
  const std::vector<int> tail(g.Pool().end() - 15, g.Pool().end());
  EXPECT_EQ(tail, Range(16, 30));
  g.AllowColumn(1);
  EXPECT_EQ(std::count(g.Pool().begin(), g.Pool().end(), 16), 1) << "allowing twice adds nothing";
  ExpectSound(g);
}

TEST(Game75, AllowingAColumnNeverBringsBackACalledNumber) {
  Game75 g;
  ScriptedRandom random({0.25f});  // place 18: I19
  ASSERT_EQ(g.Draw(random)->number, 19);
  g.ExcludeColumn(1);
  g.AllowColumn(1);
  EXPECT_FALSE(g.InPool(19));
  EXPECT_TRUE(g.IsCalled(19));
  // 75 less the one called: the exclusion removes the other 14 numbers of the column and allowing
  // it returns those 14.
  EXPECT_EQ(g.Pool().size(), 74u);
  ExpectSound(g);
}

// The sizes can be counted by hand. 1 to 75 holds 37 even and 38 odd numbers. Column 2 (31 to 45)
// has 7 even ones, leaving 30; columns 0 and 4 have 8 odd ones each, leaving 22.
TEST(Game75, EvenOrOddOnlyKeepsThatParityInItsOrder) {
  struct Case {
    Parity parity;
    std::vector<int> out;
    size_t left;
  };
  const Case cases[] = {{Parity::Even, {}, 37}, {Parity::Odd, {}, 38}, {Parity::Even, {2}, 30}, {Parity::Odd, {0, 4}, 22}};
  for (const Case& c : cases) {
    Game75 g;
    for (int col : c.out) g.ExcludeColumn(col);
    // Taken after the exclusions, so the expected pool below differs from it by parity alone.
    const std::vector<int> before = g.Pool();
    g.KeepOnly(c.parity);
    EXPECT_EQ(g.OnlyParity(), c.parity);
    EXPECT_EQ(g.Pool().size(), c.left);
    std::vector<int> expected = before;
    std::erase_if(expected, [&](int k) { return (k % 2 == 0) != (c.parity == Parity::Even); });
    EXPECT_EQ(g.Pool(), expected);
    ExpectSound(g);
  }
}

TEST(Game75, BothParitiesOneAfterTheOtherEmptyThePoolAndCallsStop) {
  Game75 g;
  g.KeepOnly(Parity::Even);
  // KeepOnly filters what the pool still holds and does not refill it. The first call left only
  // even numbers, so the second removes every one of them.
  g.KeepOnly(Parity::Odd);
  EXPECT_TRUE(g.Pool().empty());
  // No value is scripted because a draw from an empty pool has nothing to pick.
  ScriptedRandom random;
  EXPECT_FALSE(g.Draw(random));
  EXPECT_EQ(g.Count(), 0);
}

TEST(Game75, AFreshPoolKeepsCalledNumbersAndColumnsOutOfPlayOut) {
  Game75 g;
  ScriptedRandom random({0.0f, 0.0f});
  g.Draw(random);  // B1
  g.Draw(random);  // B2
  g.ExcludeColumn(4);
  // Applied so that the fresh pool has something to undo: the odd numbers from 3 to 59 must be
  // back, and the parity must read Both again.
  g.KeepOnly(Parity::Even);
  // Rebuilds the pool in board order from the numbers that are neither called nor in a column out
  // of play. Here that is 3 to 60, since 1 and 2 are called and 61 to 75 belong to the excluded
  // column.
  g.FreshPool();
  EXPECT_EQ(g.Pool(), Without(Range(3, 60), {}));
  EXPECT_EQ(g.Called(), (std::vector<int>{1, 2}));
  EXPECT_EQ(g.OnlyParity(), Parity::Both);
  EXPECT_FALSE(g.InPlay(4));
  ExpectSound(g);
}

// Taking numbers out of the pool is weaker than excluding a column: they cannot be drawn for now,
// but the column still counts as in play.
TEST(Game75, TakingColumnsOrADigitOutOfThePoolKeepsTheRestInOrderAndEveryColumnInPlay) {
  struct Case {
    const char* what;
    std::vector<int> called;  // by earlier draws, picked by number
    ColumnSet columns;        // taken out of the pool, or
    int digit;                // the digit taken out of the pool (-1: none)
    std::vector<int> pool;
  };
  const Case cases[] = {
      {"columns B and O", {}, ColumnSet::Parse("B, O"), -1, Range(16, 60)},
      {"no column", {}, ColumnSet(), -1, Range(1, 75)},
      {"every column", {}, ColumnSet::All(), -1, {}},
      {"column I after calls in it", {17, 40}, ColumnSet::Parse("I"), -1, Without(Without(Range(1, 75), Range(16, 30)), {40})},
      {"digit 7", {}, ColumnSet(), 7, Without(Range(1, 75), {7, 17, 27, 37, 47, 57, 67})},
      {"digit 0", {10}, ColumnSet(), 0, Without(Range(1, 75), {10, 20, 30, 40, 50, 60, 70})},
  };
  for (const Case& c : cases) {
    Game75 g;
    for (int k : c.called) ASSERT_EQ(DrawNumber(g, k)->number, k) << c.what;
    if (c.digit >= 0) {
      // A digit cuts across the columns: digit 7 removes one or two numbers from each of the five,
      // and 10, already called in the digit 0 case, is simply not there to remove.
      g.TakeDigitOutOfPool(c.digit);
    } else {
      g.TakeOutOfPool(c.columns);
    }
    EXPECT_EQ(g.Pool(), c.pool) << c.what;
    EXPECT_EQ(g.Called(), c.called) << c.what;
    EXPECT_EQ(g.OutOfPlay(), ColumnSet()) << c.what << ": the columns stay in play";
    EXPECT_FALSE(g.NoColumnInPlay()) << c.what;
    ExpectSound(g);
    // Their numbers not called come back with the column allowed again, or with a fresh pool.
    for (int col = 0; col < 5; ++col) g.AllowColumn(col);
    // Sorted before comparing because the returned numbers are appended. With B and O taken out,
    // the pool now reads 16 to 60, then 1 to 15, then 61 to 75.
    std::vector<int> back = g.Pool();
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, Without(Range(1, 75), c.called)) << c.what;
  }
}

// A fresh pool keeps the calls and the columns out of play; a new game drops both and leaves out
// only the columns it is given. Either one rebuilds the pool in board order and ends even-only or
// odd-only calling.
TEST(Game75, AFreshPoolOrANewGameFollowTheColumnsOutOfPlayAndTheCalls) {
  struct Case {
    const char* what;
    ColumnSet out;            // excluded before
    std::vector<int> called;  // drawn before, by number
    bool newGame;             // a new game leaving out `newOut`, or a fresh pool
    // Read only when newGame is set. In the first new game case B was out before and newOut is
    // empty, so B has to come back.
    ColumnSet newOut;
    std::vector<int> pool;
    std::vector<int> calledAfter;
    ColumnSet outAfter;
  };
  const Case cases[] = {
      {"fresh pool, nothing changed", {}, {}, false, {}, Range(1, 75), {}, {}},
      {"fresh pool after calls", {}, {5, 70}, false, {}, Without(Range(1, 75), {5, 70}), {5, 70}, {}},
      {"fresh pool, G out", ColumnSet::Parse("G"), {20}, false, {}, Without(Without(Range(1, 75), Range(46, 60)), {20}),
       {20}, ColumnSet::Parse("G")},
      {"fresh pool, every column out", ColumnSet::All(), {}, false, {}, {}, {}, ColumnSet::All()},
      {"new game", ColumnSet::Parse("B"), {20, 33}, true, {}, Range(1, 75), {}, {}},
      {"new game without I, N and G", {}, {1}, true, ColumnSet::Parse("I, N, G"),
       Without(Range(1, 75), Range(16, 60)), {}, ColumnSet::Parse("I, N, G")},
      {"new game without any column", {}, {}, true, ColumnSet::All(), {}, {}, ColumnSet::All()},
  };
  for (const Case& c : cases) {
    Game75 g;
    // Drawn before the columns go out, since a number whose column is out is no longer in the pool
    // to be picked.
    for (int k : c.called) ASSERT_EQ(DrawNumber(g, k)->number, k) << c.what;
    for (int col = 0; col < 5; ++col)
      if (c.out.Has(col)) g.ExcludeColumn(col);
    // Thins the pool first, so that a rebuild which forgot to restore the other parity would be
    // seen in the pool and in OnlyParity.
    g.KeepOnly(Parity::Odd);
    if (c.newGame) {
      g.NewGame(c.newOut);
    } else {
      g.FreshPool();
    }
    EXPECT_EQ(g.Pool(), c.pool) << c.what << ": board order";
    EXPECT_EQ(g.Called(), c.calledAfter) << c.what;
    EXPECT_EQ(g.OutOfPlay(), c.outAfter) << c.what;
    EXPECT_EQ(g.NoColumnInPlay(), c.outAfter == ColumnSet::All()) << c.what;
    EXPECT_EQ(g.OnlyParity(), Parity::Both) << c.what;
    ExpectSound(g);
  }
}

TEST(Game75, AWildNumberCalledAgainChangesNothing) {
  Game75 g;
  ASSERT_EQ(DrawNumber(g, 44)->number, 44);
  const std::optional<bingo::WildCall> first = g.CallWild(44);
  ASSERT_TRUE(first);
  // Digit 4 has eight numbers, 4 to 74. The drawn 44 was called by its draw, so seven are new.
  EXPECT_EQ(first->newlyCalled, (std::vector<int>{4, 14, 24, 34, 54, 64, 74}));
  const std::vector<int> pool = g.Pool(), called = g.Called();
  const std::optional<bingo::WildCall> again = g.CallWild(44);
  // A repeated call still returns a result, with the same digit set and nothing new. An empty
  // optional is kept for a number that is refused.
  ASSERT_TRUE(again);
  EXPECT_EQ(again->digitSet, first->digitSet);
  EXPECT_TRUE(again->newlyCalled.empty());
  EXPECT_EQ(g.Pool(), pool);
  EXPECT_EQ(g.Called(), called);
  ExpectSound(g);
}

TEST(Game75, CallsThatWouldBreakTheGameAreRefusedAndChangeNothing) {
  // On a fresh game, on one with calls and a column out, and on one with every column out.
  const std::function<void(Game75&)> setups[] = {
      [](Game75&) {},
      [](Game75& g) {
        // An ASSERT inside a lambda returns from the lambda only. The test would go on with a
        // half-made setup, though it would be marked as failed.
        ASSERT_TRUE(DrawNumber(g, 44));
        ASSERT_TRUE(g.ExcludeColumn(1));
      },
      [](Game75& g) {
        for (int col = 0; col < 5; ++col) ASSERT_TRUE(g.ExcludeColumn(col));
      },
  };
  for (size_t s = 0; s < std::size(setups); ++s) {
    Game75 g;
    setups[s](g);
    // The refused calls below run one after another on the same game, and these copies show that
    // none of them left a trace.
    const std::vector<int> pool = g.Pool(), called = g.Called();
    const ColumnSet out = g.OutOfPlay();
    // A wild number that was not drawn, or that is no number: it would leave its digit neither called nor to
    // call.
    for (int k : {7, 70, 0, 76, -4}) EXPECT_FALSE(g.CallWild(k)) << "setup " << s << ", number " << k;
    // A column that is none.
    for (int col : {-1, 5, 99}) {
      // Both the plain form and the one that names who took the column out must check the range.
      EXPECT_FALSE(g.ExcludeColumn(col)) << col;
      EXPECT_FALSE(g.ExcludeColumn(col, TakenOutBy::Editor)) << col;
      EXPECT_FALSE(g.AllowColumn(col)) << col;
    }
    EXPECT_EQ(g.Pool(), pool) << "setup " << s;
    EXPECT_EQ(g.Called(), called) << "setup " << s;
    EXPECT_EQ(g.OutOfPlay(), out) << "setup " << s;
    ExpectSound(g);
  }
}

TEST(Game75, ANewGameForgetsTheCallsAndPlaysOnlyItsColumnsButKeepsTheWildArming) {
  Game75 g;
  ScriptedRandom random({0.3f, 0.6f});
  g.Draw(random);
  // 75 x 0.3 = 22.5 picks place 22, number 23; then 74 x 0.6 = 44.4 picks place 44 of the rest,
  // number 46.
  g.Draw(random);
  g.ExcludeColumn(0);
  g.KeepOnly(Parity::Odd);
  g.ArmWild(true);
  // The column given replaces what was out before: the first column returns and N leaves. The
  // arming is the one thing set above that outlives the new game.
  g.NewGame(ColumnSet::Parse("N"));
  EXPECT_EQ(g.Count(), 0);
  EXPECT_EQ(g.OutOfPlay(), ColumnSet::Parse("N"));
  EXPECT_EQ(g.Pool(), Without(Range(1, 75), Range(31, 45)));
  EXPECT_EQ(g.OnlyParity(), Parity::Both);
  EXPECT_TRUE(g.WildArmed());
  ExpectSound(g);
}

// The digit set and the newly called numbers differ on purpose. The set holds each number with the
// wild number's last digit in a column in play, called or not; the new ones leave out the wild
// number itself and those called earlier. With 27 and 57 called before, wild 7 adds 17, 37, 47 and
// 67.
TEST(Game75, TheArmedDrawCallsTheWildNumbersDigitSetInTheColumnsInPlay) {
  struct Case {
    const char* what;
    std::vector<int> out;
    std::vector<int> calledBefore;  // by earlier draws, picked by number
    int wild;
    std::vector<int> digitSet;
    std::vector<int> newlyCalled;
  };
  const Case cases[] = {
      {"every column in play", {}, {}, 7, {7, 17, 27, 37, 47, 57, 67}, {17, 27, 37, 47, 57, 67}},
      {"N out of play", {2}, {}, 7, {7, 17, 27, 47, 57, 67}, {17, 27, 47, 57, 67}},
      {"some already called", {}, {27, 57}, 7, {7, 17, 27, 37, 47, 57, 67}, {17, 37, 47, 67}},
      {"digit 0", {}, {}, 30, {10, 20, 30, 40, 50, 60, 70}, {10, 20, 40, 50, 60, 70}},
  };
  for (const Case& c : cases) {
    Game75 g;
    for (int col : c.out) g.ExcludeColumn(col);
    for (int k : c.calledBefore) ASSERT_EQ(DrawNumber(g, k)->number, k) << c.what;
    // Armed only after the earlier numbers are drawn, because the next draw uses the arming up and
    // 27 would otherwise become the wild number.
    g.ArmWild(true);
    auto drawn = DrawNumber(g, c.wild);
    ASSERT_TRUE(drawn && drawn->wild) << c.what;
    EXPECT_EQ(drawn->number, c.wild) << c.what;
    EXPECT_EQ(drawn->wild->digitSet, c.digitSet) << c.what;
    EXPECT_EQ(drawn->wild->newlyCalled, c.newlyCalled) << c.what;
    EXPECT_FALSE(g.WildArmed()) << "one armed draw gives one wild number";
    // The rest of the digit has to leave the pool with the wild number, or a later draw could call
    // one of them twice.
    for (int k : g.Pool()) EXPECT_NE(k % 10, c.wild % 10) << c.what << ": " << k << " of the digit left in the pool";
    std::vector<int> expectedCalled = c.calledBefore;
    expectedCalled.push_back(c.wild);
    // The order is part of the check: earlier calls, the wild number, then the rest of its digit
    // from low to high.
    expectedCalled.insert(expectedCalled.end(), c.newlyCalled.begin(), c.newlyCalled.end());
    EXPECT_EQ(g.Called(), expectedCalled) << c.what;
    ExpectSound(g);
    // The next draw is an ordinary one.
    ScriptedRandom next({0.0f});
    auto plain = g.Draw(next);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->wild);
  }
}

TEST(Game75, TheDrawOfTheLastNumberCompletesTheGame) {
  const std::vector<int> sevens = {7, 17, 27, 37, 47, 57, 67};
  struct Case {
    const char* what;
    std::vector<int> left;  // the numbers not called before the draw
    bool armed;
    int drawn;
    // True when the drawn number itself was the last one uncalled. Drawing 7 while the other
    // sevens are open gives false, even though its digit set then completes the game; that is why
    // last and complete are separate answers.
    bool last;
    bool complete;
  };
  const Case cases[] = {
      {"the first draw", Range(1, 75), false, 1, false, false},
      {"the number before the last", {41, 42}, false, 41, false, false},
      {"the last number", {42}, false, 42, true, true},
      {"the last number, armed as the wild number", {42}, true, 42, true, true},
      {"a wild number whose digit set completes the game", sevens, true, 7, false, true},
      {"a wild number whose digit set does not complete it", Join(sevens, {75}), true, 7, false, false},
  };
  for (const Case& c : cases) {
    Game75 g;
    // Plays the game down to the numbers in left by drawing the others in ascending order, not yet
    // armed so that each draw calls a single number.
    for (int k : Without(Range(1, 75), c.left)) ASSERT_EQ(DrawNumber(g, k)->number, k) << c.what;
    EXPECT_FALSE(g.Complete()) << c.what;
    g.ArmWild(c.armed);
    const auto drawn = DrawNumber(g, c.drawn);
    ASSERT_TRUE(drawn) << c.what;
    // With 42 alone left and the draw armed, the digit set finds 2, 12 and the others already
    // called, so the answer is the same as for a plain draw.
    EXPECT_EQ(drawn->last, c.last) << c.what;
    EXPECT_EQ(g.Complete(), c.complete) << c.what;
    ExpectSound(g);
    if (c.complete) {
      ScriptedRandom random;
      EXPECT_FALSE(g.Draw(random)) << c.what << ": a complete game draws nothing";
    }
  }
}

TEST(Game75, ChoosingAPatternTakesItsColumnsOutAndBringsBackTheKeptBoardsColumnsItCalls) {
  struct Case {
    const char* what;
    std::vector<int> called;  // drawn before any column left play, by number
    ColumnSet lastGameOut;    // the columns the last game left out
    // Must be a subset of lastGameOut: the setup looks at it only for columns that are out.
    ColumnSet forEditor;      // of those, the ones the pattern editor took out
    ColumnSet patternOut;
    bool keepLastGameOut;
    ColumnSet out;
    ColumnSet back;
    std::vector<int> pool;
  };
  const Case cases[] = {
      {"a fresh game: the pattern's columns go out", {}, {}, {}, ColumnSet::Parse("B, O"), false,
       ColumnSet::Parse("B, O"), {}, Range(16, 60)},
      {"No Pattern on a fresh game", {}, {}, {}, {}, true, {}, {}, Range(1, 75)},
      {"the kept board's columns the pattern calls come back, appended in board order", {20},
       ColumnSet::Parse("B, O"), {}, {}, false, {}, ColumnSet::Parse("B, O"),
       Join(Without(Range(16, 60), {20}), Join(Range(1, 15), Range(61, 75)))},
      {"a column both leave out stays out, the other comes back", {}, ColumnSet::Parse("I, O"), {},
       ColumnSet::Parse("O"), false, ColumnSet::Parse("O"), ColumnSet::Parse("I"), Join(Join(Range(1, 15), Range(31, 60)), Range(16, 30))},
      {"a number called before its column left comes back called", {50, 3}, ColumnSet::Parse("G"), {}, {}, false, {},
       ColumnSet::Parse("G"), Join(Without(Join(Range(1, 45), Range(61, 75)), {3}), Without(Range(46, 60), {50}))},
      {"No Pattern keeps the kept board's columns out", {}, ColumnSet::Parse("N"), {}, {}, true, ColumnSet::Parse("N"),
       {}, Without(Range(1, 75), Range(31, 45))},
      {"No Pattern merges its columns with the kept board's", {}, ColumnSet::Parse("G"), {}, ColumnSet::Parse("B"), true,
       ColumnSet::Parse("B, G"), {}, Join(Range(16, 45), Range(61, 75))},
      {"a column the editor took out and the pattern leaves out becomes the caller's", {}, ColumnSet::Parse("N, O"),
       ColumnSet::Parse("N, O"), ColumnSet::Parse("N"), false, ColumnSet::Parse("N"), ColumnSet::Parse("O"),
       Join(Join(Range(1, 30), Range(46, 60)), Range(61, 75))},
      {"every column out, kept by No Pattern", {}, ColumnSet::All(), {}, {}, true, ColumnSet::All(), {}, {}},
  };
  for (const Case& c : cases) {
    Game75 g;
    // The calls come first so that a called number can belong to a column that leaves afterwards.
    // When G returns, 50 must stay called and only its other 14 numbers come back.
    for (int k : c.called) ASSERT_EQ(DrawNumber(g, k)->number, k) << c.what;
    for (int col = 0; col < 5; ++col)
      if (c.lastGameOut.Has(col))
        g.ExcludeColumn(col, c.forEditor.Has(col) ? TakenOutBy::Editor : TakenOutBy::Caller);
    const bingo::PatternColumns done = g.ChoosePatternColumns(c.patternOut, c.keepLastGameOut);
    EXPECT_EQ(done.out, c.out) << c.what;
    EXPECT_EQ(done.back, c.back) << c.what;
    EXPECT_EQ(g.OutOfPlay(), c.out) << c.what;
    // Compared with its order: numbers that stayed come first, returned columns follow from B
    // towards O.
    EXPECT_EQ(g.Pool(), c.pool) << c.what;
    EXPECT_EQ(g.Called(), c.called) << c.what;
    // A column that remains out must read Out even if the editor had taken it out, since from here
    // on it belongs to the chosen pattern.
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(g.StateOf(col), c.out.Has(col) ? ColumnState::Out : ColumnState::InPlay) << c.what << ", column " << col;
    ExpectSound(g);
  }
}

// The last step that takes the column out or returns it decides its state. A fresh pool and taking
// only the numbers out do neither, so a column out for the editor is still that after a fresh
// pool.
TEST(Game75, AColumnStandsAsTheLastThatTookItOutOrPutItBackLeftIt) {
  // Column N under a run of steps; the other columns stay in play throughout.
  using Step = std::function<void(Game75&)>;
  const Step byCaller = [](Game75& g) { g.ExcludeColumn(2); };
  const Step forEditor = [](Game75& g) { g.ExcludeColumn(2, TakenOutBy::Editor); };
  const Step allowed = [](Game75& g) { g.AllowColumn(2); };
  const Step freshPool = [](Game75& g) { g.FreshPool(); };
  const Step newGameWithoutN = [](Game75& g) { g.NewGame(ColumnSet::Parse("N")); };
  // The pattern leaves out no column of its own and the flag keeps N out, yet the state turns from
  // OutForEditor to Out.
  const Step noPatternKeptBoard = [](Game75& g) { g.ChoosePatternColumns({}, true); };
  const Step patternCallingN = [](Game75& g) { g.ChoosePatternColumns({}, false); };
  const Step poolOnly = [](Game75& g) { g.TakeOutOfPool(ColumnSet::Parse("N")); };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    ColumnState state;
  };
  const Case cases[] = {
      {"never out", {}, ColumnState::InPlay},
      {"out by the caller", {byCaller}, ColumnState::Out},
      {"out for the editor", {forEditor}, ColumnState::OutForEditor},
      {"for the editor, then by the caller", {forEditor, byCaller}, ColumnState::Out},
      {"by the caller, then for the editor", {byCaller, forEditor}, ColumnState::OutForEditor},
      {"for the editor, then back in play", {forEditor, allowed}, ColumnState::InPlay},
      {"for the editor, back, then out by the caller", {forEditor, allowed, byCaller}, ColumnState::Out},
      {"for the editor, then a fresh pool", {forEditor, freshPool}, ColumnState::OutForEditor},
      {"for the editor, then a new game without it", {forEditor, newGameWithoutN}, ColumnState::Out},
      {"for the editor, then No Pattern on the kept board", {forEditor, noPatternKeptBoard}, ColumnState::Out},
      {"for the editor, then a pattern that calls it", {forEditor, patternCallingN}, ColumnState::InPlay},
      {"only its numbers out of the pool", {poolOnly}, ColumnState::InPlay},
  };
  for (const Case& c : cases) {
    Game75 g;
    for (const Step& step : c.steps) step(g);
    EXPECT_EQ(g.StateOf(2), c.state) << c.what;
    // Both kinds of out count as not in play; the difference between them shows in StateOf alone.
    EXPECT_EQ(g.InPlay(2), c.state == ColumnState::InPlay) << c.what;
    for (int col : {0, 1, 3, 4}) EXPECT_EQ(g.StateOf(col), ColumnState::InPlay) << c.what << ", column " << col;
    ExpectSound(g);
  }
}

// The reasons overlap, so their order is tested too. Every column out also empties the pool, and a
// finished game has an empty pool as well: no column in play is reported before all called, and
// both before an empty pool.
TEST(Game75, WhetherTheGameDrawsOnIsOneAnswer) {
  using bingo::GameEnd;
  using Step = std::function<void(Game75&)>;
  // One script serves all the cases. They make fewer than 200 draws together, so 1000 values do
  // not run out.
  ScriptedRandom random(std::deque<float>(1000, 0.0f));
  const Step drawAll = [&](Game75& g) {
    // Ends when a draw gives nothing. The value 0 picks the front of the pool each time, so the
    // numbers go in ascending order.
    while (g.Draw(random)) {
    }
  };
  const Step allOut = [](Game75& g) {
    for (int col = 0; col < 5; ++col) g.ExcludeColumn(col);
  };
  const Step poolOut = [](Game75& g) { g.TakeOutOfPool(ColumnSet::All()); };
  const Step oneLeftThenOdd = [](Game75& g) {
    for (int col = 1; col < 5; ++col) g.ExcludeColumn(col);
    // Calls the eight odd numbers of the first column and leaves its seven even ones, which the
    // odd-only filter then removes. The column is in play and has uncalled numbers, so the reason
    // is the empty pool and not that all are called.
    for (int k = 1; k <= 15; k += 2) ASSERT_TRUE(DrawNumber(g, k));
    g.KeepOnly(Parity::Odd);
  };
  const Step fresh = [](Game75& g) { g.FreshPool(); };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    GameEnd end;
  };
  const Case cases[] = {
      {"a new game", {}, GameEnd::NotOver},
      {"every column out", {allOut}, GameEnd::NoColumnInPlay},
      {"every number called", {drawAll}, GameEnd::AllCalled},
      {"every number called, then every column out", {drawAll, allOut}, GameEnd::NoColumnInPlay},
      {"every column's numbers out of the pool", {poolOut}, GameEnd::PoolEmpty},
      {"the pool refilled", {poolOut, fresh}, GameEnd::NotOver},
      {"odd-only calling with every odd number of the last column called", {oneLeftThenOdd}, GameEnd::PoolEmpty},
  };
  for (const Case& c : cases) {
    Game75 g;
    for (const Step& step : c.steps) step(g);
    // Asked before the draw below, which in a running game would itself change the state.
    EXPECT_EQ(g.End(), c.end) << c.what;
    // Nothing is drawn exactly when the game draws no more.
    const std::vector<int> called = g.Called();
    EXPECT_EQ(g.Draw(random).has_value(), c.end == GameEnd::NotOver) << c.what;
    if (c.end != GameEnd::NotOver) { EXPECT_EQ(g.Called(), called) << c.what; }
    ExpectSound(g);
  }
}

// Held means in play but with its numbers taken out of the pool. A column out of play is not held,
// whichever of the two happened first, and anything that refills its numbers ends the holding.
// Odd-only calling or a pattern that concerns another column leaves it.
TEST(Game75, AColumnIsHeldOutOfThePoolUntilItsNumbersComeBack) {
  using Step = std::function<void(Game75&)>;
  const Step heldN = [](Game75& g) { g.TakeOutOfPool(ColumnSet::Parse("N")); };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    ColumnSet held;
  };
  const Case cases[] = {
      {"nothing done", {}, {}},
      {"its numbers out of the pool", {heldN}, ColumnSet::Parse("N")},
      {"allowed again", {heldN, [](Game75& g) { g.AllowColumn(2); }}, {}},
      {"a fresh pool", {heldN, [](Game75& g) { g.FreshPool(); }}, {}},
      {"a new game", {heldN, [](Game75& g) { g.NewGame(); }}, {}},
      {"then out of play", {heldN, [](Game75& g) { g.ExcludeColumn(2); }}, {}},
      {"out of play first", {[](Game75& g) { g.ExcludeColumn(2); }, heldN}, {}},
      {"another column's pattern", {heldN, [](Game75& g) { g.ChoosePatternColumns(ColumnSet::Parse("B"), false); }},
       ColumnSet::Parse("N")},
      {"odd-only calling", {heldN, [](Game75& g) { g.KeepOnly(Parity::Odd); }}, ColumnSet::Parse("N")},
  };
  for (const Case& c : cases) {
    Game75 g;
    for (const Step& step : c.steps) step(g);
    EXPECT_EQ(g.HeldOutOfPool(), c.held) << c.what;
    // 31 to 45 are the numbers of column N, the only one these cases hold.
    for (int k = 31; k <= 45; ++k)
      if (c.held.Has(2)) { EXPECT_FALSE(g.InPool(k)) << c.what << ", " << k; }
    ExpectSound(g);
  }
}

// Settling changes who a column is out for and nothing else, so the pool and the called list are
// compared with copies taken just before.
TEST(Game75, SettlingTheEditorsColumnsLeavesThemOutAsTheCallersOwn) {
  Game75 g;
  ASSERT_TRUE(DrawNumber(g, 2));
  g.ExcludeColumn(0, TakenOutBy::Editor);
  g.ExcludeColumn(4, TakenOutBy::Caller);
  g.ExcludeColumn(2, TakenOutBy::Editor);
  // Taken out for the editor and already back, so it must be neither reported nor taken out again.
  g.AllowColumn(2);
  const std::vector<int> pool = g.Pool(), called = g.Called();
  // Returns just the columns it changed: B was out for the editor, while O was the caller's
  // already.
  EXPECT_EQ(g.SettleEditorColumns(), ColumnSet::Parse("B"));
  EXPECT_EQ(g.StateOf(0), ColumnState::Out);
  EXPECT_EQ(g.StateOf(4), ColumnState::Out);
  EXPECT_EQ(g.StateOf(2), ColumnState::InPlay);
  EXPECT_EQ(g.OutOfPlay(), ColumnSet::Parse("B, O"));
  EXPECT_EQ(g.Pool(), pool);
  EXPECT_EQ(g.Called(), called);
  EXPECT_EQ(g.SettleEditorColumns(), ColumnSet()) << "nothing left to settle";
  ExpectSound(g);
}

// Looks for combinations the single tests do not try. Nothing is expected of any one result; the
// shared rules of a game are checked after every step.
TEST(Game75, RandomRunsOfEveryOperationKeepTheGameSound) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 gen(seed);
    // Gives 0 to n - 1, both included, so below(5) is always a valid column.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    std::deque<float> values;
    // About 23 of the 300 steps are shuffles of at most 150 values and about 69 are draws of one,
    // so 20000 leaves ample room.
    for (int i = 0; i < 20000; ++i) values.push_back(std::uniform_real_distribution<float>(0, 1)(gen));
    ScriptedRandom random(values);
    Game75 g;
    for (int step = 0; step < 300; ++step) {
      switch (below(13)) {
        // Three of the thirteen numbers go to the draw, so that games move on between the changes
        // to columns and pool.
        case 0: case 1: case 2: g.Draw(random); break;
        case 3: g.ExcludeColumn(below(5)); break;
        case 4: g.AllowColumn(below(5)); break;
        case 5: g.KeepOnly(below(2) ? Parity::Even : Parity::Odd); break;
        case 6: g.FreshPool(); break;
        // The arming waits for the next draw that succeeds, which is how wild numbers and their
        // digit sets enter these runs.
        case 7: g.ArmWild(true); break;
        case 8: g.Shuffle(random); break;
        case 9: g.ExcludeColumn(below(5), TakenOutBy::Editor); break;
        case 11: g.TakeOutOfPool(ColumnSet().With(below(5))); break;
        case 12: g.SettleEditorColumns(); break;
        case 10: {
          ColumnSet pattern;
          // Each column is left out by the pattern with a chance of one in three, and the keep
          // flag below is set half the time.
          for (int col = 0; col < 5; ++col) pattern = pattern.Set(col, below(3) == 0);
          g.ChoosePatternColumns(pattern, below(2) == 0);
          break;
        }
      }
      ExpectSound(g);
      // ExpectSound does not stop the test, so this ends it at the first broken step. The seed and
      // step named here are enough to repeat the run with the same standard library; later steps
      // would only repeat the same damage.
      if (::testing::Test::HasFailure()) FAIL() << "seed " << seed << " step " << step;
    }
  }
}

}  // namespace
