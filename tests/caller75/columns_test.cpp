// Columns and parity: sequences of exclusions, re-allowing, even-only and odd-only calling and restoring,
// in both board views, checked against what must always hold.

#include <functional>
#include <set>

#include "caller75/columns.h"
#include "caller75/options.h"
#include "caller_fixture.h"
#include "support/game_check.h"

namespace {

using caller75::Columns;
using bingo::NumberNames;
using orvik_test::CallerTest;

struct Step {
  std::string what;
  std::function<void(caller75::bingo1&)> run;
};

// What the host does, as clicks on the window.
Step Exclude(int c, bool side = false) {
  return {std::string(side ? "exclude (side) " : "exclude ") + Columns()[c].letter, [c, side](caller75::bingo1& w) {
            const auto& col = Columns()[c];
            orvik_test::Click(w.*(side ? col.sideExclude : col.exclude));
          }};
}
Step Allow(int c, bool side = false) {
  return {std::string(side ? "allow (side) " : "allow ") + Columns()[c].letter, [c, side](caller75::bingo1& w) {
            const auto& col = Columns()[c];
            orvik_test::Click(w.*(side ? col.sideAllow : col.allow));
          }};
}
Step CallSome(int n) {
  return {"call " + std::to_string(n), [n](caller75::bingo1& w) {
            for (int i = 0; i < n; ++i) w.CallANumberButton_Click();
          }};
}
Step Options() { return {"options bar", [](caller75::bingo1& w) { orvik_test::Click(w.OptionsButton); }}; }
Step EvenOnly() {
  return {"even only", [](caller75::bingo1& w) { orvik_test::Click(w.CallEvenOnlyButton); }};
}
Step OddOnly() { return {"odd only", [](caller75::bingo1& w) { orvik_test::Click(w.CallODDOnlyButton); }}; }
Step Restore() {
  return {"restore", [](caller75::bingo1& w) { orvik_test::Click(w.RestoreAllNumbersButton); }};
}
Step CalledView() { return {"called view", [](caller75::bingo1& w) { orvik_test::Click(w.ShowNumCall); }}; }

class ColumnsTest : public CallerTest {
 protected:
  // What must hold after every step.
  void CheckInvariants(const std::string& where) {
    SCOPED_TRACE(where);
    orvik_test::ExpectSoundCaller(W());
  }

  void Run(const std::vector<Step>& steps) {
    std::string path;
    for (const Step& s : steps) {
      s.run(W());
      path += (path.empty() ? "" : ", ") + s.what;
      CheckInvariants(path);
    }
  }
};

TEST_F(ColumnsTest, SequencesKeepEveryHolderThePoolAndTheBoardInStep) {
  const std::vector<std::vector<Step>> sequences = {
      {Exclude(0)},
      {CallSome(5), Exclude(2), Allow(2)},
      {CallSome(5), Exclude(2, true), Allow(2, true)},
      {Exclude(1), Exclude(4), CallSome(10), Allow(4), Allow(1)},
      {CallSome(6), Options(), OddOnly(), CallSome(3)},
      {CallSome(6), Options(), EvenOnly(), Exclude(3), Allow(3)},
      {Exclude(0), CallSome(8), Options(), Restore(), CallSome(2)},
      {CalledView(), CallSome(7), Exclude(0), Allow(0)},
      {CalledView(), CallSome(7), Options(), EvenOnly()},
      {CalledView(), CallSome(7), Options(), Restore()},
      {CallSome(20), CalledView(), Exclude(1), Options(), OddOnly(), Allow(1), Restore()},
  };
  for (const auto& seq : sequences) {
    bingo1.Unload();
    bingo1->Show();
    Run(seq);
  }
}

TEST_F(ColumnsTest, AnExcludedColumnsCalledNumbersStayCalledAndComeBackOnlyUncalled) {
  Call("B7");
  Call("B12");
  orvik_test::Click(W().donotcallBbutton);
  EXPECT_EQ(W().List2.Items(), (std::vector<std::string>{"B7", "B12"}));
  EXPECT_EQ(W().List1.ListCount(), 60);
  EXPECT_EQ(W().numcount.Caption, "2");
  for (int k = 0; k < 15; ++k) EXPECT_FALSE(W().boardnum(k).Visible);
  // The pattern card's cells of the column go and are not brought back by the re-allow.
  W().Red1.Visible = true;
  W().donotcallBbutton_Click();  // excluding an excluded column again writes the same values again
  EXPECT_FALSE(W().Red1.Visible);
  EXPECT_EQ(W().List1.ListCount(), 60);
  orvik_test::Click(W().YesCallBButton);
  EXPECT_EQ(W().List1.ListCount(), 73);
  EXPECT_FALSE(W().boardnum(6).Visible);
  EXPECT_FALSE(W().boardnum(11).Visible);
  EXPECT_TRUE(W().boardnum(0).Visible);
  EXPECT_FALSE(W().Red1.Visible);
}

TEST_F(ColumnsTest, AllowingAColumnTwiceOrOneStillInThePoolPutsNoNameBackTwice) {
  // A column shown as excluded while its names are still in the pool (as other windows can leave it).
  W().YesCallNButton.Visible = true;
  orvik_test::Click(W().YesCallNButton);
  EXPECT_EQ(W().List1.ListCount(), 75);
  W().YesCallNButton_Click();
  EXPECT_EQ(W().List1.ListCount(), 75);
  std::set<std::string> pool(W().List1.Items().begin(), W().List1.Items().end());
  EXPECT_EQ(pool.size(), 75u);
}

TEST_F(ColumnsTest, TheMirrorIsWrittenAndNeverShown) {
  EXPECT_FALSE(options.Loaded());
  orvik_test::Click(W().donotcallgbutton);
  ASSERT_TRUE(options.Loaded());
  EXPECT_FALSE(options->Visible());
  EXPECT_TRUE(options->NoG.Visible);
  EXPECT_TRUE(options->YesCallGButton.Visible);
  EXPECT_FALSE(options->donotcallgbutton.Visible);
  for (int n = 16; n <= 20; ++n) EXPECT_FALSE(options->RedCell(n).Visible);
  orvik_test::Click(W().YesCallGButton);
  EXPECT_FALSE(options->NoG.Visible);
  EXPECT_FALSE(options->YesCallGButton.Visible);
  EXPECT_TRUE(options->donotcallgbutton.Visible);
  EXPECT_FALSE(options->Visible());
}

TEST_F(ColumnsTest, EvenAndOddOnlyLeaveTheirParityInOrder) {
  std::vector<std::string> before = W().List1.Items();
  orvik_test::Click(W().OptionsButton);
  orvik_test::Click(W().CallEvenOnlyButton);
  EXPECT_FALSE(W().CallODDOnlyButton.Visible);
  std::vector<std::string> evens;
  for (const auto& n : before)
    if (std::stoi(n.substr(1)) % 2 == 0) evens.push_back(n);
  EXPECT_EQ(W().List1.Items(), evens);
  EXPECT_EQ(evens.size(), 37u);
  // The options bar brings the odd-only button back; pressing it empties the pool.
  orvik_test::Click(W().ShortcutsButton);
  orvik_test::Click(W().OptionsButton);
  EXPECT_TRUE(W().CallODDOnlyButton.Visible);
  orvik_test::Click(W().CallODDOnlyButton);
  EXPECT_EQ(W().List1.ListCount(), 0);
  for (int k = 0; k < 75; ++k) EXPECT_FALSE(W().boardnum(k).Visible);
}

TEST_F(ColumnsTest, RestoreAfterTheEndLetsTheHostCallAgainAndShowsTheCountAfresh) {
  for (int i = 0; i < 75; ++i) W().CallANumberButton_Click();
  EXPECT_FALSE(W().CallANumberButton.Enabled);
  orvik_test::Click(W().OptionsButton);
  orvik_test::Click(W().RestoreAllNumbersButton);
  EXPECT_TRUE(W().CallANumberButton.Enabled);
  EXPECT_EQ(W().numcount.Caption, "0");
  EXPECT_TRUE(W().CallCount(0).Visible);
  EXPECT_FALSE(W().CallCount(75).Visible);
  EXPECT_EQ(W().List1.ListCount(), 75);
  EXPECT_EQ(W().List2.ListCount(), 0);
  orvik_test::Click(W().CallANumberButton);
  EXPECT_EQ(W().numcount.Caption, "1");
}

TEST_F(ColumnsTest, RestoreAfterARefilledPoolLeavesTheCallButtonWorking) {
  // Four columns out, the last one called dry: the button goes off.
  for (forms::Image* b : {&W().donotcallibutton, &W().donotcallnbutton, &W().donotcallgbutton, &W().donotcallobutton})
    orvik_test::Click(*b);
  for (int i = 0; i < 15; ++i) orvik_test::Click(W().CallANumberButton);
  ASSERT_EQ(W().List1.ListCount(), 0);
  EXPECT_FALSE(W().CallANumberButton.Enabled);
  // Re-allowing a column refills the pool; a restore then brings every number back, the button working.
  orvik_test::Click(W().YesCallIButton);
  EXPECT_EQ(W().List1.ListCount(), 15);
  orvik_test::Click(W().OptionsButton);
  orvik_test::Click(W().RestoreAllNumbersButton);
  EXPECT_EQ(W().List1.ListCount(), 75);
  EXPECT_TRUE(W().CallANumberButton.Enabled);
  orvik_test::Click(W().CallANumberButton);
  EXPECT_EQ(W().List2.ListCount(), 1);
}

// Allowing a column again turns the call button back on exactly when the game has a number to draw again: after
// every column was out, or the pool ran dry with one parity left out, but not while every number of the columns
// in play is called.
TEST_F(ColumnsTest, AllowingAColumnLetsTheHostCallAgainOnlyWhenTheGameHasANumberToDraw) {
  struct Case {
    const char* what;
    std::vector<Step> toTheEnd;  // after these calling has stopped
    std::vector<Step> back;      // the column allowed again, taken out first when it is in play
    int column;
    bool callsAgain;
  };
  const std::vector<Step> onlyB = {Exclude(1), Exclude(2), Exclude(3), Exclude(4)};
  const auto then = [](std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
  };
  const Case cases[] = {
      {"every column out", then(onlyB, {Exclude(0), CallSome(1)}), {Allow(2)}, 2, true},
      {"every column out, one allowed by its side button", then(onlyB, {Exclude(0), CallSome(1)}), {Allow(0, true)}, 0,
       true},
      {"only B in play, its even numbers called", then(onlyB, {Options(), EvenOnly(), CallSome(7)}), {Allow(3)}, 3,
       true},
      {"every column in play, the even numbers called", {Options(), EvenOnly(), CallSome(37)}, {Exclude(0), Allow(0)},
       0, true},
      {"only B in play and all of it called", then(onlyB, {CallSome(15)}), {Exclude(0), Allow(0)}, 0, false},
      {"every number called", {CallSome(75)}, {Exclude(4), Allow(4)}, 4, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    bingo1.Unload();
    bingo1->Show();
    Run(k.toTheEnd);
    ASSERT_FALSE(W().CallANumberButton.Enabled);
    Run(k.back);
    EXPECT_EQ(W().CallANumberButton.Enabled, k.callsAgain);
    const std::vector<std::string> called = W().List2.Items();
    orvik_test::Click(W().CallANumberButton);
    if (!k.callsAgain) {
      EXPECT_EQ(W().List2.Items(), called) << "a button that is off calls nothing";
      continue;
    }
    ASSERT_EQ(W().List2.ListCount(), static_cast<int>(called.size()) + 1);
    EXPECT_EQ(W().List2.Items().back()[0], Columns()[k.column].letter) << "drawn from the column allowed again";
    EXPECT_NE(W().Label4.Caption, "No Numbers To Call!");
  }
}

TEST_F(ColumnsTest, TheNormalViewRestoresTheColumnPanelFromTheStateTexts) {
  orvik_test::Click(W().donotcallnbutton);
  orvik_test::Click(W().donotcallgbutton);
  // A column held by the custom pattern editor, taken out as the editor's own exclude button does it.
  W().ExcludeColumn(4, bingo::TakenOutBy::Editor);
  orvik_test::PressKey(W(), Qt::Key_S);
  EXPECT_EQ(W().NormalORSimpleTXT.Text, "simple");
  for (const auto& col : Columns()) {
    EXPECT_FALSE((W().*col.allow).Visible);
    EXPECT_FALSE((W().*col.exclude).Visible);
    EXPECT_FALSE((W().*col.calledLamp).Visible);
    EXPECT_FALSE((W().*col.excludedLamp).Visible);
  }
  EXPECT_FALSE(W().Image17.Visible);
  EXPECT_FALSE(W().PatternBoardBack.Visible);
  EXPECT_TRUE(W().NormalBoardViewButton.Visible);
  EXPECT_TRUE(W().NoN.Visible) << "the card's bars stay";
  EXPECT_TRUE(W().YesCallnButton2.Visible) << "the side pairs stay";
  // The column held by the custom pattern editor is out of play as much as the others: its panel says so.
  ASSERT_EQ(W().DonotcallOtxt.Text, "ONCustom");
  orvik_test::PressKey(W(), Qt::Key_V);
  EXPECT_EQ(W().NormalORSimpleTXT.Text, "normal");
  EXPECT_TRUE(W().YesCallNButton.Visible);
  EXPECT_TRUE(W().dontcallGON.Visible);
  EXPECT_TRUE(W().donotcallBbutton.Visible);
  EXPECT_TRUE(W().dontcalliOFF.Visible);
  EXPECT_FALSE(W().donotcallobutton.Visible);
  EXPECT_TRUE(W().YesCallOButton.Visible);
  EXPECT_TRUE(W().dontcallOON.Visible);
  EXPECT_FALSE(W().dontcalloOFF.Visible);
  EXPECT_TRUE(W().Image17.Visible);
  orvik_test::ExpectSoundCaller(W());
}

TEST_F(ColumnsTest, AColumnStandsAsItsLastWayOutOfPlayAndItsStateTextSaysSo) {
  using State = caller75::bingo1::ColumnState;
  const auto byEditor = [](caller75::bingo1& w) { w.ExcludeColumn(2, bingo::TakenOutBy::Editor); };
  const auto byButton = [](caller75::bingo1& w) { orvik_test::Click(w.donotcallnbutton); };
  // As the editor leaves a column it took out: the caller's own exclusion.
  const auto settled = [](caller75::bingo1& w) { w.SettleEditorColumns(); };
  const auto byPattern = [](caller75::bingo1& w) { w.TakeColumnsOutOfPlay(bingo::ColumnSet().With(2)); };
  const auto allow = [](caller75::bingo1& w) { orvik_test::Click(w.YesCallNButton); };
  const auto newGame = [](caller75::bingo1& w) { w.NewGame(); };
  struct Case {
    const char* what;
    std::vector<std::function<void(caller75::bingo1&)>> steps;
    State state;
    const char* text;
  };
  const Case cases[] = {
      {"never out", {}, State::InPlay, "OFF"},
      {"its exclude button", {byButton}, State::Out, "ON"},
      {"the pattern editor", {byEditor}, State::OutForEditor, "ONCustom"},
      {"a pattern over the editor's", {byEditor, byPattern}, State::Out, "ON"},
      {"the editor's, settled when the editor closes", {byEditor, settled}, State::Out, "ON"},
      {"the editor's, allowed again", {byEditor, allow}, State::InPlay, "OFF"},
      {"the editor's, then a new game", {byEditor, newGame}, State::InPlay, "OFF"},
      {"the editor's, allowed, then its button", {byEditor, allow, byButton}, State::Out, "ON"},
      {"the editor's, a new game, then a pattern", {byEditor, newGame, byPattern}, State::Out, "ON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bingo1.Unload();
    bingo1->Show();
    for (const auto& step : c.steps) step(W());
    EXPECT_EQ(W().ColumnStateOf(2), c.state);
    EXPECT_EQ(W().DonotcallNtxt.Text, c.text);
    EXPECT_EQ(Columns()[2].StateOf(W()), c.text);
    EXPECT_EQ(W().Game().InPlay(2), c.state == State::InPlay);
    // The lamps show out of play only a column the caller itself left out.
    W().NumberBoardShow();
    EXPECT_EQ(W().dontcallNON.Visible, c.state == State::Out);
    for (int other : {0, 1, 3, 4}) EXPECT_EQ(W().ColumnStateOf(other), State::InPlay) << other;
  }
}

TEST_F(ColumnsTest, ACustomPatternBringsBackAColumnItCallsAsTheGameHoldsItWhateverItsBarShows) {
  // Column N's numbers out of the pool while N stays in play, as the pattern sheet's set-ups leave it, with its
  // bar shown or hidden; the editor's Randomize! hides every bar.
  struct Case {
    const char* what;
    bool barShown;
    const char* grey;
    const char* out;
  };
  const Case cases[] = {
      {"its bar shown", true, "B", "B"},
      {"its bar hidden", false, "B", "B"},
      {"its bar hidden, the pattern greying it", false, "B, N", "BN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bingo1.Unload();
    bingo1->Show();
    W().TakeColumnsOutOfPool(bingo::ColumnSet::Parse("N"));
    W().ShowColumn(2, /*inPlay=*/!c.barShown, caller75::bingo1::kBar);
    W().PlayCustomPattern({{bingo::CellSet::Parse("11-15"), bingo::ColumnSet::Parse(c.grey)}, "", "None"});
    EXPECT_EQ(W().Game().HeldOutOfPool(), bingo::ColumnSet());
    orvik_test::ExpectSoundCaller(W(), {.out = c.out, .outText = "ON", .complete = true});
  }
}

}  // namespace
