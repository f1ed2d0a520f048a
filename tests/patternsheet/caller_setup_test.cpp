// What greying the sheet for Small Diamond and for All Around The Free does to the caller: columns B and O
// out of play, the game code, and for All Around The Free the two small cards and the simple view's panel.

#include <functional>

#include "caller75/columns.h"
#include "sheet_fixture.h"
#include "support/draws.h"

namespace {

using bingo::CellSet;
using orvik_test::Click;
using orvik_test::SheetTest;

using Pool = std::vector<std::string>;
using Greying = void (patternsheet::PrintPattern::*)();
constexpr Greying kSmallDiamond = &patternsheet::PrintPattern::SMALLDIAMONDPatternGame;
constexpr Greying kAllAroundTheFree = &patternsheet::PrintPattern::ALLAROUNDFREEPatternGame;

class CallerSetUpTest : public SheetTest {
 protected:
  // The sheet loaded (by a choice that leaves every column in play) with one card.
  void SetUp() override {
    SheetTest::SetUp();
    Choose(0);
  }
  // The pool without the names of columns B and O, the rest in their order.
  Pool WithoutBAndO(const Pool& pool) {
    Pool rest;
    for (const std::string& n : pool)
      if (n[0] != 'B' && n[0] != 'O') rest.push_back(n);
    return rest;
  }
};

TEST_F(CallerSetUpTest, ThePoolLosesEveryNameOfColumnsBAndOAndKeepsTheOrderOfTheRest) {
  struct Case {
    const char* name;
    std::function<void(caller75::bingo1&)> setUp;
  };
  const Case cases[] = {
      {"the whole board in board order", [](caller75::bingo1& w) { w.NewGame(); }},
      {"a shuffled pool", [](caller75::bingo1& w) { w.RandomItUp(); }},
      {"a pool after calls", [](caller75::bingo1& w) { orvik_test::CallInOrder(w, {"B3", "O61", "N40", "O75"}); }},
      {"only B and O to call", [](caller75::bingo1& w) {
         for (int c : {1, 2, 3}) w.ExcludeColumn(c);
       }},
      {"nothing to take", [](caller75::bingo1& w) {
         w.ExcludeColumn(0);
         w.ExcludeColumn(4);
       }},
      {"an empty pool", [](caller75::bingo1& w) {
         for (int c = 0; c < 5; ++c) w.ExcludeColumn(c);
       }},
  };
  for (Greying greying : {kSmallDiamond, kAllAroundTheFree}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(k.name);
      Choose(0);
      k.setUp(W());
      const Pool before = W().List1.Items();
      const std::vector<std::string> called = W().List2.Items();
      (S().*greying)();
      EXPECT_EQ(W().List1.Items(), WithoutBAndO(before));
      EXPECT_EQ(W().List2.Items(), called);
    }
  }
}

TEST_F(CallerSetUpTest, BothTakeColumnsBAndOOutOfPlayAndWriteTheirCode) {
  for (auto [greying, code] : {std::pair{kSmallDiamond, "SmallDiamond"}, std::pair{kAllAroundTheFree, "AllAroundTheFree"}}) {
    SCOPED_TRACE(code);
    Choose(0);
    // Column I was taken out by the host beforehand: it stays out, though its bar goes. A B and an O number
    // were called.
    Click(W().donotcallibutton);
    orvik_test::CallInOrder(W(), {"B3", "O70"});
    (S().*greying)();
    caller75::bingo1& w = W();
    for (const caller75::Column& col : caller75::Columns()) {
      SCOPED_TRACE(std::string("column ") + col.letter);
      const bool out = col.letter == 'B' || col.letter == 'O';
      EXPECT_EQ((w.*col.bar).Visible, out);
      if (!out) continue;
      EXPECT_TRUE((w.*col.allow).Visible);
      EXPECT_TRUE((w.*col.exclude).Visible) << "the button that stops calling it keeps what it held";
      EXPECT_TRUE((w.*col.excludedLamp).Visible);
      EXPECT_FALSE((w.*col.calledLamp).Visible);
      EXPECT_EQ(col.StateOf(w), "OFF") << "the state texts are the chooser's to write";
    }
    EXPECT_EQ(w.DonotcallItxt.Text, "ON") << "column I stays out";
    for (int k = 1; k <= 75; ++k) {
      const char column = bingo::NumberName(k)[0];
      const bool inPool = column == 'N' || column == 'G';
      EXPECT_EQ(w.boardnum(k - 1).Visible, inPool) << k;
    }
    EXPECT_EQ(w.List1.ListCount(), 30);
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"B3", "O70"})) << "what was called stays called";
    EXPECT_EQ(w.GameChosenTXT.Text, code);
    EXPECT_EQ(C().GameChosen.Text, code);
    // In the called view the lamps of the numbers called are lit, those of B and O too.
    Click(w.ShowNumCall.Visible ? w.ShowNumCall : w.ShowNumunCall);
    for (int k = 1; k <= 75; ++k) EXPECT_EQ(w.boardnum(k - 1).Visible, k == 3 || k == 70) << k;
    Click(w.ShowNumCall.Visible ? w.ShowNumCall : w.ShowNumunCall);
  }
}

TEST_F(CallerSetUpTest, AllAroundTheFreeLightsItsRingOnBothCardsAndInTheSimpleViewKeepsThePanelHidden) {
  caller75::bingo1& w = W();
  w.ShowCells(CellSet::Parse("1, 6, 10, 13, 21"));
  S().ShowCells(CellSet::All());
  S().ALLAROUNDFREEPatternGame();
  const CellSet ring = CellSet::Parse("7, 8, 9, 12, 14, 17, 18, 19");
  // The caller: the ring lit, columns B and O dark, the other cells as they were.
  EXPECT_EQ(w.PatternCard::LitCells(), ring.Union(CellSet::Parse("6, 10, 13")));
  EXPECT_EQ(w.Pattern().Card(), ring.Union(CellSet::Parse("6, 10, 13")));
  EXPECT_EQ(S().LitCells(), ring);
  EXPECT_EQ(w.DonotcallBtxt.Text, "OFF") << "the normal view keeps the state texts";

  Click(w.RemoveOtherStuffButton);  // the simple view
  S().ALLAROUNDFREEPatternGame();
  for (const caller75::Column& col : caller75::Columns()) {
    SCOPED_TRACE(std::string("column ") + col.letter);
    EXPECT_FALSE((w.*col.allow).Visible);
    EXPECT_FALSE((w.*col.exclude).Visible);
    EXPECT_FALSE((w.*col.excludedLamp).Visible);
    EXPECT_FALSE((w.*col.calledLamp).Visible);
    EXPECT_EQ(col.StateOf(w), col.letter == 'B' || col.letter == 'O' ? "ON" : "OFF");
  }
}

TEST_F(CallerSetUpTest, WithNoLayoutMarkedTheCallerIsLeftAlone) {
  // Only columns B, N and O to call.
  Click(W().donotcallibutton);
  Click(W().donotcallgbutton);
  const Pool before = W().List1.Items();
  for (int n = 1; n <= 6; ++n) S().LayoutMark(n).Visible = false;
  S().SMALLDIAMONDPatternGame();
  S().ALLAROUNDFREEPatternGame();
  EXPECT_EQ(W().List1.Items(), before);
  EXPECT_EQ(W().GameChosenTXT.Text, "None");
  // With two marks it runs twice, to the same end as once.
  S().TwoCardCHECK.Visible = true;
  S().FiveCardCHECK.Visible = true;
  S().SMALLDIAMONDPatternGame();
  EXPECT_EQ(W().List1.Items(), WithoutBAndO(before));
  EXPECT_EQ(W().List1.ListCount(), 15);
  EXPECT_EQ(W().GameChosenTXT.Text, "SmallDiamond");
}

}  // namespace
