// The 90-ball game on its own: dealing a game, the shuffle, the draw and the end of the game, driven by a
// scripted random source.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "bingo/game90.h"
#include "support/one_to_ninety.h"
#include "support/scripted_random.h"

namespace {

using orvik_test::OneToNinety;
using bingo::Game90;
using orvik_test::ScriptedRandom;

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// A dealt game after `draws` draws, each taking the first place of the ascending pool: 1, 2, 3 ...
Game90 AfterDraws(int draws) {
  // No shuffle runs here, so the pool stays ascending: after 87 draws 88, 89 and 90 are left, and
  // after 90 none. Tests that compare places or a sorted pool rely on that order.
  Game90 g;
  g.NewGame();
  ScriptedRandom first;
  for (int i = 0; i < draws; ++i) g.Draw(first);
  return g;
}

// The seed is fixed, so the same values come back on every run and a failure can be repeated.
std::deque<float> RandomValues(unsigned seed, int count) {
  std::mt19937 gen(seed);
  std::deque<float> values;
  for (int i = 0; i < count; ++i) values.push_back(std::uniform_real_distribution<float>(0, 1)(gen));
  return values;
}

TEST(Game90, AGameNotYetDealtHoldsNothingAndDrawsNothing) {
  Game90 g;
  EXPECT_TRUE(g.Pool().empty());
  EXPECT_TRUE(g.Called().empty());
  EXPECT_EQ(g.Count(), 0);
  EXPECT_FALSE(g.Complete());
  // One value stands ready, so the 0 picks below show that the draw declined to take it, not that
  // the script had run out.
  ScriptedRandom random({0.5f});
  g.Shuffle(random);
  EXPECT_EQ(random.reseeds, 1) << "an empty pool is only reseeded";
  EXPECT_FALSE(g.Draw(random));
  EXPECT_EQ(random.picks, 0);
  EXPECT_EQ(g.Count(), 0);
}

TEST(Game90, ANewGameHoldsOneToNinetyInAscendingOrderAndNothingCalledWhateverCameBefore) {
  for (int draws : {0, 1, 45, 90}) {
    Game90 g = AfterDraws(draws);
    ScriptedRandom random(RandomValues(5, 200));
    // Puts the remaining numbers out of order first, so an ascending pool afterwards must come
    // from NewGame.
    g.Shuffle(random);
    g.NewGame();
    EXPECT_EQ(g.Pool(), OneToNinety()) << draws;
    EXPECT_TRUE(g.Called().empty()) << draws;
    EXPECT_EQ(g.Count(), 0) << draws;
    EXPECT_FALSE(g.Complete()) << draws;
  }
}

TEST(Game90, TheShuffleReseedsOnceTakesTwoValuesANumberAndKeepsTheNumbers) {
  struct Case {
    int draws;
    int picks;
  };
  // Each of the two passes takes one value a number, so picks is 2 * (90 - draws): 88 draws leave
  // two numbers and take 4 values.
  for (Case c : {Case{0, 180}, Case{1, 178}, Case{88, 4}, Case{89, 2}, Case{90, 0}}) {
    Game90 g = AfterDraws(c.draws);
    const std::vector<int> before = g.Pool();
    const std::vector<int> called = g.Called();
    ScriptedRandom random(RandomValues(7, 200));
    g.Shuffle(random);
    EXPECT_EQ(random.reseeds, 1) << c.draws;
    EXPECT_EQ(random.picks, c.picks) << c.draws;
    EXPECT_EQ(Sorted(g.Pool()), before) << c.draws;
    EXPECT_EQ(g.Called(), called) << c.draws << ": the shuffle leaves the calls alone";
    // One number or none has a single order, and two can easily land back where they were, so only
    // larger pools must change.
    if (before.size() > 2) {
      EXPECT_NE(g.Pool(), before) << c.draws;
    }
  }
}

TEST(Game90, TheShuffleSwapsEachPlaceWithThePlaceItsValuePicksInTwoPasses) {
  {
    // Every value 0: each place is swapped with place 0, which turns the pool one place to the right a pass.
    Game90 g = AfterDraws(0);
    ScriptedRandom zeros;
    g.Shuffle(zeros);
    std::vector<int> expected = OneToNinety();
    // The last two numbers come to the front: 89 90 1 2 ... 88.
    std::rotate(expected.begin(), expected.end() - 2, expected.end());
    EXPECT_EQ(g.Pool(), expected);
  }
  {
    // 88 89 90 left; the values pick places 1 0 2, then 1 2 0 (the largest value below 1 picks the last).
    Game90 g = AfterDraws(87);
    ASSERT_EQ(g.Pool(), (std::vector<int>{88, 89, 90}));
    // A value r picks place floor(3 r), counted from 0: 0.4 gives 1.2 and place 1, 0.7 gives 2.1
    // and place 2, 0.1 gives 0.3 and place 0.
    ScriptedRandom random({0.5f, 0.0f, 0.99999994f, 0.4f, 0.7f, 0.1f});
    g.Shuffle(random);
    // 89 88 90, 88 89 90, 88 89 90; then 89 88 90, 89 90 88, 88 90 89.
    EXPECT_EQ(g.Pool(), (std::vector<int>{88, 90, 89}));
  }
}

TEST(Game90, ADrawMovesTheNumberAtTheValuesPlaceToTheEndOfTheCalledList) {
  struct Case {
    int draws;  // before, each of the lowest number left
    // Places count from 0, so 0.5 of 90 picks place 45, which holds 46. The value 44.5f / 90 aims
    // at the middle of place 44, where rounding cannot tip it into a neighbour.
    float r;
    int expected;
  };
  // On an ascending pool of n numbers, r picks place floor(n r).
  for (Case c : {Case{0, 0.0f, 1}, Case{0, 0.5f, 46}, Case{0, 0.99999994f, 90}, Case{0, 44.5f / 90, 45},
                 Case{3, 0.0f, 4}, Case{3, 0.99999994f, 90}, Case{89, 0.99999994f, 90}}) {
    Game90 g = AfterDraws(c.draws);
    std::vector<int> pool = g.Pool();
    std::vector<int> called = g.Called();
    ScriptedRandom random({c.r});
    const std::optional<int> drawn = g.Draw(random);
    ASSERT_TRUE(drawn) << c.r;
    EXPECT_EQ(*drawn, c.expected) << c.r;
    EXPECT_EQ(random.picks, 1);
    EXPECT_EQ(random.reseeds, 0) << "the draw itself does not reseed";
    pool.erase(std::find(pool.begin(), pool.end(), c.expected));
    called.push_back(c.expected);
    EXPECT_EQ(g.Pool(), pool) << c.r << ": the others keep their order";
    EXPECT_EQ(g.Called(), called) << c.r;
    EXPECT_EQ(g.Count(), c.draws + 1);
  }
}

TEST(Game90, AGameDrawnToItsEndHasCalledEveryNumberOnceAndThenDrawsNothing) {
  Game90 g;
  g.NewGame();
  // The shuffles take 2 * (90 + 89 + ... + 1) = 8190 values and the draws 90 more, so 10000 leave
  // some over for the check that a finished game takes none.
  ScriptedRandom random(RandomValues(3, 10000));
  std::vector<int> order;
  for (int i = 1; i <= 90; ++i) {
    ASSERT_FALSE(g.Complete()) << "before draw " << i;
    g.Shuffle(random);
    order.push_back(*g.Draw(random));
    ASSERT_EQ(g.Count(), i);
    ASSERT_EQ(g.Pool().size() + g.Called().size(), 90u);
  }
  EXPECT_TRUE(g.Complete());
  EXPECT_EQ(g.Called(), order);
  EXPECT_EQ(Sorted(order), OneToNinety());
  EXPECT_NE(order, OneToNinety()) << "drawn in random order";
  EXPECT_TRUE(g.Pool().empty());
  const int picks = random.picks;
  EXPECT_FALSE(g.Draw(random));
  EXPECT_EQ(random.picks, picks) << "a finished game takes no value";
  EXPECT_EQ(g.Count(), 90);
  EXPECT_TRUE(g.Complete());
}

}  // namespace
