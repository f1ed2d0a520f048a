// Choosing a premade pattern with a click on its picture: what the caller and the chooser show afterwards, a
// fresh game or a kept board, and the banner, code and columns kept in step on both windows.

#include <functional>
#include <set>

#include "bingo/game_list.h"
#include "chooser_fixture.h"

namespace {

using orvik_test::Shown;
using orvik_test::Lit;
using orvik_test::ChooserTest;
using orvik_test::Click;

// A shape on the card, told by column c (0 B .. 4 O) and row r (0 top .. 4 bottom).
using Shape = std::function<bool(int c, int r)>;

std::set<int> CellsOf(const Shape& shape) {
  std::set<int> cells;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r)
      if (shape(c, r)) cells.insert(5 * c + r + 1);
  return cells;
}

// The shape and its three quarter turns together.
std::set<int> AllTurnsOf(const Shape& shape) {
  std::set<int> cells;
  Shape turned = shape;
  for (int t = 0; t < 4; ++t) {
    for (int k : CellsOf(turned)) cells.insert(k);
    turned = [turned](int c, int r) { return turned(r, 4 - c); };
  }
  return cells;
}

bool In(int c, int r, std::initializer_list<int> cells) {
  for (int k : cells)
    if (k == 5 * c + r + 1) return true;
  return false;
}

// What the chooser's preview card shows of a pattern.
enum class Preview { Empty, TheCard, AllTurns, CardAndCentre };

struct Expected {
  int id;
  const char* picture;    // the chooser's picture of the pattern
  const char* caption;    // the caller's whole caption
  const char* code;       // GameCode
  const char* codeLabel;  // the chooser's code label where it differs from the code
  Shape card;             // what the caller's small card shows, as the pattern's description draws it
  Preview preview;
  const char* out;        // columns not called
  size_t pool;            // names to call in a fresh game
  bool animated;
};

const std::vector<Expected>& Patterns() {
  static const std::vector<Expected> table = {
      {0, "NoPattern", "Orvik Bingo Caller 5.0 - NO PATTERN", "None", "NoPattern", [](int, int) { return false; }, Preview::Empty,
       "", 75, false},
      {1, "BIGX", "Orvik Bingo Caller 5.0 - BIG X", "BigX", "BIGX", [](int c, int r) { return r == c || r == 4 - c; },
       Preview::TheCard, "N", 60, true},
      {2, "Image5", "Orvik Bingo Caller 5.0 - Four Corners", "4Corners", nullptr,
       [](int c, int r) { return (c == 0 || c == 4) && (r == 0 || r == 4); }, Preview::TheCard, "ING", 30, true},
      {3, "Image6", "Orvik Bingo Caller 5.0 - One Line Any Way", "OneLine", nullptr, [](int, int r) { return r == 2; },
       Preview::Empty, "", 75, true},
      {4, "Image7", "Orvik Bingo Caller 5.0 - Two Lines Any Way", "TwoLines", nullptr,
       [](int c, int r) { return r == 2 || r == 4 - c; }, Preview::Empty, "", 75, true},
      {5, "Image17", "Orvik Bingo Caller 5.0 - Full Card", "FullCard", nullptr, [](int, int) { return true; }, Preview::Empty, "",
       75, false},
      {6, "Image14", "Orvik Bingo Caller 5.0 - BIG T", "BigT", nullptr, [](int c, int r) { return r == 0 || c == 2; },
       Preview::AllTurns, "", 75, true},
      {7, "Image20", "Orvik Bingo Caller 5.0 - Small T", "SmallT", nullptr, [](int c, int r) { return c == 2 || r == 2; },
       Preview::TheCard, "", 75, true},
      {8, "Image19", "Orvik Bingo Caller 5.0 - BIG Z", "BigZ", nullptr, [](int c, int r) { return r == 0 || r == 4 || r == 4 - c; },
       Preview::AllTurns, "", 75, true},
      {9, "Image13", "Orvik Bingo Caller 5.0 - BIG I", "BigI", nullptr, [](int c, int r) { return r == 0 || r == 4 || c == 2; },
       Preview::AllTurns, "", 75, true},
      {10, "Image15", "Orvik Bingo Caller 5.0 - Boat Anchor", "BoatAnchor", nullptr,
       [](int c, int r) { return r == 0 || c == 2 || In(c, r, {4, 24, 10, 20}); }, Preview::TheCard, "", 75, false},
      {11, "Image22", "Orvik Bingo Caller 5.0 - Small Diamond", "SmallDiamond", nullptr,
       [](int c, int r) { return (c == 2 && (r == 1 || r == 3)) || (r == 2 && (c == 1 || c == 3)); },
       Preview::CardAndCentre, "BO", 45, false},
      {12, "Image12", "Orvik Bingo Caller 5.0 - BIG DIAMOND", "BigDiamond", nullptr,
       [](int c, int r) { return r == 2 || c == 2 || In(c, r, {7, 9, 17, 19}); }, Preview::TheCard, "", 75, false},
      {13, "Image18", "Orvik Bingo Caller 5.0 - Flying Kite", "FlyingKite", nullptr,
       [](int c, int r) { return (c <= 1 && r <= 1) || (c == r && c >= 2); }, Preview::AllTurns, "N", 60, false},
      {14, "Image10", "Orvik Bingo Caller 5.0 - 3 Candles / Pitch Fork", "Candles/PitchFork", nullptr,
       [](int c, int r) { return (r <= 2 && c % 2 == 0) || r == 2 || c == 2; }, Preview::TheCard, "", 75, false},
      {15, "Image21", "Orvik Bingo Caller 5.0 - Palm Tree", "Palm Tree", nullptr,
       [](int c, int r) { return (r <= 2 && (c == 0 || c == 4)) || r == 0 || c == 2; }, Preview::TheCard, "", 75,
       false},
      {16, "Image11", "Orvik Bingo Caller 5.0 - Arrow", "Arrow", nullptr,
       [](int c, int r) { return r == 2 || c == 2 || In(c, r, {7, 17}); }, Preview::TheCard, "", 75, false},
      {17, "Image16", "Orvik Bingo Caller 5.0 - Checkered Board", "Checkered", nullptr,
       [](int c, int r) { return (c + r) % 2 == 0; }, Preview::TheCard, "", 75, false},
      {18, "Image8", "Orvik Bingo Caller 5.0 - All Around The Free", "AllAroundTheFree", nullptr,
       [](int c, int r) { return std::abs(c - 2) <= 1 && std::abs(r - 2) <= 1 && !(c == 2 && r == 2); },
       Preview::TheCard, "BO", 45, true},
      {19, "Image9", "Orvik Bingo Caller 5.0 - Picture Frame", "PictureFrame", nullptr,
       [](int c, int r) { return c == 0 || c == 4 || r == 0 || r == 4; }, Preview::TheCard, "", 75, true},
  };
  return table;
}

std::set<int> ExpectedPreview(const Expected& e) {
  switch (e.preview) {
    case Preview::Empty: return {};
    case Preview::TheCard: return CellsOf(e.card);
    case Preview::AllTurns: return AllTurnsOf(e.card);
    case Preview::CardAndCentre: {
      std::set<int> cells = CellsOf(e.card);
      cells.insert(13);
      return cells;
    }
  }
  return {};
}

class ChoosePatternTest : public ChooserTest {
 protected:
  // Everything a fresh choice of the pattern shows on the two windows.
  void ExpectChosen(const Expected& e) {
    SCOPED_TRACE(e.caption);
    caller75::bingo1& w = W();
    patterns::ChooseGame& c = C();
    EXPECT_EQ(c.ChoicePicture(e.id).Name, e.picture);
    EXPECT_EQ(w.Caption, e.caption);
    EXPECT_EQ(Shown(w.patternbanner), std::vector<int>{e.id});
    EXPECT_EQ(Shown(c.patternbanner), std::vector<int>{e.id});
    EXPECT_EQ(c.patternbanner(e.id).Left, 5280.0f);
    EXPECT_EQ(c.patternbanner(e.id).Top, 6840.0f);
    EXPECT_EQ(Lit(W()), CellsOf(e.card));
    EXPECT_EQ(Lit(C()), ExpectedPreview(e));
    for (int col = 0; col < 5; ++col) EXPECT_FALSE(c.ColumnBar(col).Visible);
    EXPECT_EQ(w.GameChosenTXT.Text, e.code);
    EXPECT_EQ(c.GameChosen.Text, e.code);
    EXPECT_EQ(c.GameTypeLBL.Caption, e.codeLabel != nullptr ? e.codeLabel : e.code);
    EXPECT_EQ(w.List1.Items().size(), e.pool);
    EXPECT_EQ(w.List2.ListCount(), 0);
    EXPECT_EQ(w.numcount.Caption, "0");
    ExpectColumns(e.out);
    EXPECT_EQ(w.PatternBlinker.Enabled, e.animated);
    EXPECT_EQ(w.PatternBlinkInterval.Caption, "0");
  }
};

TEST_F(ChoosePatternTest, EachPictureSetsUpItsPatternWhicheverPatternCameBefore) {
  // Through the twenty in order, then back again, so that every pattern follows two others.
  for (const Expected& e : Patterns()) {
    CallSome(3);
    Choose(e.id);
    ExpectChosen(e);
  }
  for (auto it = Patterns().rbegin(); it != Patterns().rend(); ++it) {
    Choose(it->id);
    ExpectChosen(*it);
  }
  EXPECT_TRUE(C().Visible());
}

TEST_F(ChoosePatternTest, TheCodesOfThePatternsAllDiffer) {
  std::set<std::string> codes;
  for (const Expected& e : Patterns()) {
    Choose(e.id);
    codes.insert(W().GameChosenTXT.Text);
  }
  EXPECT_EQ(codes.size(), Patterns().size());
}

// ---- A fresh game ---------------------------------------------------------------------------------------

TEST_F(ChoosePatternTest, AChoiceAfterCallsStartsAFreshGameInEitherBoardView) {
  for (bool calledView : {false, true}) {
    SCOPED_TRACE(calledView ? "called view" : "uncalled view");
    bingo1.Unload();
    bingo1->Show();
    if (calledView) Click(W().ShowNumCall);
    CallSome(12);
    Click(W().donotcallobutton);  // the host left out a column by hand
    Click(W().OptionsButton);
    Click(W().CallEvenOnlyButton);
    ASSERT_EQ(W().numcount.Caption, "12");

    Choose(1);
    EXPECT_EQ(W().List2.ListCount(), 0);
    EXPECT_EQ(W().numcount.Caption, "0");
    EXPECT_TRUE(W().CallCount(0).Visible);
    EXPECT_FALSE(W().CallCount(12).Visible);
    EXPECT_EQ(W().List1.ListCount(), 60);
    EXPECT_EQ(W().ShowNumunCall.Visible, calledView);  // the board view is kept
    ExpectColumns("N");
  }
}

TEST_F(ChoosePatternTest, AFreshGameAfterAPoolRanDryCanBeCalled) {
  Choose(2);
  CallSome(30);
  ASSERT_EQ(W().List1.ListCount(), 0);
  ASSERT_FALSE(W().CallANumberButton.Enabled);
  Choose(3);
  EXPECT_TRUE(W().CallANumberButton.Enabled);
  Click(W().CallANumberButton);
  EXPECT_EQ(W().numcount.Caption, "1");
  EXPECT_EQ(W().List1.ListCount(), 74);
}

TEST_F(ChoosePatternTest, ChoosingAgainShufflesAFullPoolAnew) {
  Choose(17);
  const std::vector<std::string> first = W().List1.Items();
  Choose(17);
  const std::vector<std::string> second = W().List1.Items();
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), std::set<std::string>(second.begin(), second.end()));
  EXPECT_NE(first, second);
  EXPECT_NE(second, std::vector<std::string>(bingo::NumberNames().begin(), bingo::NumberNames().end()));
}

// ---- A kept board ---------------------------------------------------------------------------------------

TEST_F(ChoosePatternTest, OnlyAnEntryMarkedNRKeepsTheBoard) {
  // The next game of a list handed to the caller: the tag counts wherever it stands, also in a saved pattern's
  // name ("Odd(NR)Name"); "None" is a used-up list whose last entry kept the board.
  struct Case {
    const char* nextGame;
    bool keeps;
  };
  const Case cases[] = {{"(NR)Big X Game", true},  {"(W)(NR)Big X Game", true}, {"(NR)(W)Big X Game", true},
                        {"(W)Big X Game", false},  {"Big X Game", false},       {"None", false},
                        {"(nr)Big X Game", false}, {"Odd(NR)Name", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nextGame);
    bingo1.Unload();
    bingo1->Show();
    CallSome(8);
    const std::vector<std::string> called = W().List2.Items();
    std::set<std::string> leftWithoutN;
    for (const auto& n : W().List1.Items())
      if (n[0] != 'N') leftWithoutN.insert(n);
    if (std::string(k.nextGame) == bingo::kNoNextGame) {
      W().TakeGameList({bingo::ReadGameListEntry("(NR)Big X Game")});
      W().MoveOnInGameList();
    } else {
      W().TakeGameList({bingo::ReadGameListEntry(k.nextGame)});
    }
    ASSERT_EQ(W().NextGameLBL.Caption, k.nextGame);

    Choose(1);
    EXPECT_EQ(Lit(W()), CellsOf(Patterns()[1].card));
    ExpectColumns("N");
    if (k.keeps) {
      EXPECT_EQ(W().List2.Items(), called);
      EXPECT_EQ(W().numcount.Caption, "8");
      EXPECT_EQ(std::set<std::string>(W().List1.Items().begin(), W().List1.Items().end()), leftWithoutN);
    } else {
      EXPECT_EQ(W().List2.ListCount(), 0);
      EXPECT_EQ(W().numcount.Caption, "0");
      EXPECT_EQ(W().List1.ListCount(), 60);
    }
  }
}

TEST_F(ChoosePatternTest, AKeptBoardBringsBackTheColumnsTheNewPatternCalls) {
  for (bool calledView : {false, true}) {
    SCOPED_TRACE(calledView ? "called view" : "uncalled view");
    bingo1.Unload();
    bingo1->Show();
    if (calledView) Click(W().ShowNumCall);
    Choose(2);  // Four Corners: only B and O are called
    CallSome(10);
    const std::vector<std::string> called = W().List2.Items();
    W().TakeGameList({bingo::ReadGameListEntry("(NR)Big X Game")});

    Choose(1);  // Big X calls I and G as well
    EXPECT_EQ(W().List2.Items(), called);
    EXPECT_EQ(W().List1.ListCount(), 50);  // 60 to call in Big X, 10 of them called
    ExpectColumns("N");
  }
}

TEST_F(ChoosePatternTest, NoPatternOnAKeptBoardKeepsTheColumnsTheLastGameLeftOut) {
  Choose(2);
  CallSome(5);
  const std::vector<std::string> called = W().List2.Items();
  W().TakeGameList({bingo::ReadGameListEntry("(NR)No Pattern Game")});

  Choose(0);
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  EXPECT_TRUE(Lit(W()).empty());
  EXPECT_EQ(W().GameChosenTXT.Text, "None");
  EXPECT_FALSE(W().PatternBlinker.Enabled);
  EXPECT_EQ(W().List2.Items(), called);
  EXPECT_EQ(W().List1.ListCount(), 25);
  ExpectColumns("ING");
}

// ---- Both window views ----------------------------------------------------------------------------------

TEST_F(ChoosePatternTest, TheCallersBannerFollowsInEitherView) {
  Click(W().RemoveOtherStuffButton);  // the simple view
  ASSERT_EQ(W().NormalORSimpleTXT.Text, "simple");
  Choose(6);
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{6});
  // The simple view hides the column panel; a fresh game shows the first pairs and lamps all the same.
  ExpectColumns("");
  // Back in the normal view, the banner follows there too.
  Click(W().NormalBoardViewButton);
  Choose(7);
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{7});
  EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{7});
}

}  // namespace
