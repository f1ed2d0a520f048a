// The custom pattern editor as the host uses it: opened in step with the caller's columns, cells selected and
// unselected with the chooser's preview following, columns taken out of play and put back on the caller at
// once, Randomize!, Done, Reset Pattern and Cancel, and Reset Game on the caller afterwards.

#include "bingo/catalogue.h"
#include "custom_fixture.h"

#include <functional>

namespace {

using orvik_test::Shown;
using orvik_test::Lit;
using orvik_test::Click;
using orvik_test::CustomTest;
using Cells = std::set<int>;

Cells ColumnCells(int c) { return {5 * c + 1, 5 * c + 2, 5 * c + 3, 5 * c + 4, 5 * c + 5}; }
Cells Union(Cells a, const Cells& b) {
  a.insert(b.begin(), b.end());
  return a;
}
Cells AllCells() { return Union(Union(Union(ColumnCells(0), ColumnCells(1)), Union(ColumnCells(2), ColumnCells(3))), ColumnCells(4)); }
Cells Minus(Cells a, const Cells& b) {
  for (int k : b) a.erase(k);
  return a;
}
Cells CellsOf(const bingo::CellSet& s) {
  Cells cells;
  for (int k = 1; k <= 25; ++k)
    if (s.Has(k)) cells.insert(k);
  return cells;
}

class CustomEditorTest : public CustomTest {
 protected:
  // Whether the editor's own pair and lamps show column c as called.
  bool EditorShowsCalled(int c) {
    const patterns::EditorColumn& col = patterns::EditorColumns()[static_cast<size_t>(c)];
    patterns::CustomGame& e = E();
    EXPECT_EQ((e.*col.exclude).Visible, !(e.*col.allow).Visible);
    EXPECT_EQ((e.*col.calledLamp).Visible, !(e.*col.excludedLamp).Visible);
    EXPECT_EQ((e.*col.exclude).Visible, (e.*col.calledLamp).Visible);
    return (e.*col.exclude).Visible;
  }
  std::vector<std::string> Bag() { return E().List1.Items(); }
  // A fresh caller with the chooser opened from it, in the board view asked for; no editor yet.
  void FreshCaller(bool calledView) {
    bingo1.Unload();
    CustomGame.Unload();
    bingo1->Show();
    patterns::OpenChooserFromCaller();
    if (calledView) Click(W().ShowNumCall);
  }
  // The chooser beside the editor names no pattern, as the caller does: its banner, its game and its code.
  void ExpectChooserOnNoPattern() {
    EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{0});
    EXPECT_EQ(C().patternbanner(0).Left, patterns::ChooseGame::kBannerLeft);
    EXPECT_EQ(C().patternbanner(0).Top, patterns::ChooseGame::kBannerTop);
    EXPECT_EQ(C().GameTypeLBL.Caption, bingo::PatternById(0).codeLabel);
    EXPECT_EQ(C().GameChosen.Text, "None");
  }
};

// ---- Opening ----------------------------------------------------------------------------------------------

TEST_F(CustomEditorTest, OpensBlankWithEveryColumnCalledAndAFullBag) {
  OpenEditor();
  ASSERT_TRUE(E().Visible());
  EXPECT_TRUE(C().Visible()) << "the chooser stays open behind it";
  EXPECT_EQ(Blue(), AllCells());
  EXPECT_TRUE(Red().empty());
  EXPECT_TRUE(Grey().empty());
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(EditorShowsCalled(c));
  EXPECT_EQ(Bag(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(E().Text1.Text, "");
  EXPECT_FALSE(E().DeletePatternButton.Visible);
  EXPECT_EQ(E().CustomGameNameTXT.Text, "");
  EXPECT_EQ(E().Width(), 13440.0f);
  EXPECT_EQ(E().Height(), 8535.0f);
  ExpectPool("");
}

TEST_F(CustomEditorTest, OpensWithTheColumnsTheCallerLeftOutGreyedAndStillOutOfPlay) {
  Choose(11);  // Small Diamond: B and O are not called
  CallSome(6);
  const std::vector<std::string> pool = W().List1.Items();
  OpenEditor();
  EXPECT_EQ(Grey(), Union(ColumnCells(0), ColumnCells(4)));
  EXPECT_EQ(Blue(), Union(Union(ColumnCells(1), ColumnCells(2)), ColumnCells(3)));
  EXPECT_TRUE(Red().empty());
  for (int c = 0; c < 5; ++c) EXPECT_EQ(EditorShowsCalled(c), c != 0 && c != 4) << c;
  EXPECT_EQ(W().List1.Items(), pool) << "an already pruned pool is left as it is";
  ExpectPool("BO");
  // The bag is full all the same, so that the first Randomize! draws a pattern.
  EXPECT_EQ(Bag().size(), 10u);
  // A column the caller leaves out by its own button shows so on the editor's next opening, and the cells of
  // a column the caller leaves out or calls again follow while it is open.
  Click(W().donotcallnbutton);
  EXPECT_EQ(Grey(), Union(Union(ColumnCells(0), ColumnCells(4)), ColumnCells(2)));
  EXPECT_FALSE(EditorShowsCalled(2));
  Click(W().YesCallBButton);
  EXPECT_EQ(Grey(), Union(ColumnCells(4), ColumnCells(2)));
  EXPECT_TRUE(EditorShowsCalled(0));
  ExpectPool("NO");
}

// ---- Cells ------------------------------------------------------------------------------------------------

TEST_F(CustomEditorTest, SelectingAndUnselectingACellShowsOnTheChoosersPreviewAtOnce) {
  OpenEditor();
  ClickCells({7, 13, 21});
  EXPECT_EQ(Red(), (Cells{7, 13, 21}));
  EXPECT_EQ(Blue(), Minus(AllCells(), {7, 13, 21}));
  EXPECT_EQ(Lit(C()), (Cells{7, 13, 21}));
  EXPECT_TRUE(Lit(W()).empty()) << "the caller's card waits for Done";
  ClickCells({13, 21});
  EXPECT_EQ(Red(), (Cells{7}));
  EXPECT_EQ(Lit(C()), (Cells{7}));
  // A grey cell takes no click.
  Click(E().donotcallobutton);
  ClickCell(22);
  EXPECT_EQ(Red(), (Cells{7}));
  EXPECT_EQ(Grey(), ColumnCells(4));
}

TEST_F(CustomEditorTest, SelectingACellWhileTheChooserIsClosedOpensItHidden) {
  OpenEditor();
  Click(C().GoBackButton);
  ASSERT_FALSE(ChooseGame.Loaded());
  ClickCell(3);
  ASSERT_TRUE(ChooseGame.Loaded());
  EXPECT_FALSE(C().Visible());
  EXPECT_EQ(Lit(C()), (Cells{3}));
}

// ---- Columns ----------------------------------------------------------------------------------------------

TEST_F(CustomEditorTest, ColumnsLeaveAndRejoinPlayOnTheCallerAtOnceInEitherBoardView) {
  for (bool calledView : {false, true}) {
    SCOPED_TRACE(calledView ? "called view" : "uncalled view");
    FreshCaller(calledView);
    CallSome(20);
    const std::vector<std::string> called = W().List2.Items();
    OpenEditor();
    ClickCells({2, 7});
    Click(E().donotcallBbutton);
    EXPECT_EQ(Grey(), ColumnCells(0));
    EXPECT_EQ(Red(), (Cells{7})) << "the column's selection goes";
    EXPECT_FALSE(EditorShowsCalled(0));
    EXPECT_TRUE(W().YesCallBButton2.Visible);
    EXPECT_TRUE(W().dontcallbON.Visible);
    ExpectPool("B", "ONCustom");
    EXPECT_EQ(W().List2.Items(), called) << "numbers called stay called";

    Click(E().YesCallBButton);
    EXPECT_TRUE(Grey().empty());
    EXPECT_EQ(Blue(), Minus(AllCells(), {7}));
    EXPECT_TRUE(EditorShowsCalled(0));
    ExpectPool("");
    // Again and again: each exclusion takes the names out, each re-allow puts the uncalled ones back once.
    Click(E().donotcallBbutton);
    Click(E().YesCallBButton);
    Click(E().donotcallBbutton);
    ExpectPool("B", "ONCustom");
    Click(E().YesCallBButton);
    ExpectPool("");
  }
}

TEST_F(CustomEditorTest, AllFiveColumnsOutLeaveNothingToCall) {
  OpenEditor();
  for (forms::Image* b : {&E().donotcallBbutton, &E().donotcallibutton, &E().donotcallnbutton, &E().donotcallgbutton,
                          &E().donotcallobutton})
    Click(*b);
  EXPECT_EQ(W().List1.ListCount(), 0);
  Click(W().CallANumberButton);
  EXPECT_EQ(W().Label4.Caption, "No Numbers To Call!");
  EXPECT_EQ(W().numcount.Caption, "0");
  Click(E().YesCallGButton);
  Click(W().CallANumberButton);
  ASSERT_EQ(W().List2.ListCount(), 1);
  EXPECT_EQ(W().List2.List(0)[0], 'G');
}

TEST_F(CustomEditorTest, CancelKeepsTheEditorsExclusionsAsTheCallersOwn) {
  Click(W().donotcallobutton);  // O left out on the caller before the editor opens
  OpenEditor();
  Click(E().donotcallnbutton);
  Click(E().Image9);
  EXPECT_FALSE(CustomGame.Loaded());
  ExpectPool("NO");
  // The next opening greys both.
  OpenEditor();
  EXPECT_EQ(Grey(), Union(ColumnCells(2), ColumnCells(4)));
  // A column put back in the editor stays in play after Cancel; so does one put back and taken out again.
  Click(E().YesCallNButton);
  Click(E().YesCallOButton);
  Click(E().donotcallobutton);
  E().Window()->close();  // the close box leaves as Cancel does
  EXPECT_FALSE(CustomGame.Loaded());
  ExpectPool("O");
}

// ---- Randomize! -------------------------------------------------------------------------------------------

TEST_F(CustomEditorTest, RandomizeDrawsEachCannedPatternOnceBeforeAnyAgain) {
  Choose(1);  // BIG X: N is out of play
  OpenEditor();
  ClickCells({1, 6});
  std::set<std::string> drawn;
  for (int press = 1; press <= 10; ++press) {
    SCOPED_TRACE(press);
    forms::testing::ScriptRandom({0.97f});  // the last entry of the bag
    Click(E().Image7);
    const std::string number = E().Text1.Text;
    drawn.insert(number);
    const Cells canned = CellsOf(bingo::CannedRandomPattern(std::stoi(number)));
    // The pattern replaces the selection on the columns in play; column N keeps its grey cells only.
    EXPECT_EQ(Red(), Minus(canned, ColumnCells(2)));
    EXPECT_EQ(Blue(), Minus(Minus(AllCells(), canned), ColumnCells(2)));
    EXPECT_EQ(Grey(), ColumnCells(2));
    EXPECT_TRUE(Lit(W()).empty());
    EXPECT_TRUE(W().NoN.Visible) << "the bar of a column out of play stays";
    EXPECT_EQ(Bag().size(), press < 10 ? 10u - press : 10u);
  }
  EXPECT_EQ(drawn.size(), 10u);
  ExpectPool("N");
}

// ---- Done -------------------------------------------------------------------------------------------------

TEST_F(CustomEditorTest, DonePutsExactlyTheGridOnBothCardsAndStopsTheAnimation) {
  Choose(6);  // BIG T animates
  ASSERT_TRUE(W().PatternBlinker.Enabled);
  W().PatternBlinker.Tick();
  OpenEditor();
  ClickCells({2, 4, 22, 24});
  Click(E().closebutton);
  EXPECT_FALSE(CustomGame.Loaded());
  EXPECT_EQ(Lit(W()), (Cells{2, 4, 22, 24}));
  EXPECT_EQ(Lit(C()), (Cells{2, 4, 22, 24}));
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{20});
  EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{20});
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
  EXPECT_EQ(C().GameTypeLBL.Caption, "CUSTOM");
  EXPECT_FALSE(W().PatternBlinker.Enabled);
  EXPECT_EQ(W().PatternBlinkInterval.Caption, "0");
  W().PatternBlinker.Tick();
  EXPECT_EQ(Lit(W()), (Cells{2, 4, 22, 24}));
  ExpectPool("");
}

TEST_F(CustomEditorTest, DoneWithACannedPatternShowsWhatTheHostLeftOfIt) {
  OpenEditor();
  forms::testing::ScriptRandom({0.75f});  // "8" of the ten
  Click(E().Image7);
  ASSERT_EQ(E().Text1.Text, "8");
  ClickCell(5);  // unselected again
  Click(E().closebutton);
  const Cells expected = {9, 10, 11, 12, 13, 19, 20, 25};
  EXPECT_EQ(Lit(C()), expected);
  EXPECT_EQ(Lit(W()), expected);
}

TEST_F(CustomEditorTest, DoneMakesTheEditorsColumnsTheCallersAndResetGameKeepsThem) {
  CallSome(5);
  OpenEditor();
  Click(E().donotcallgbutton);
  ClickCells({1, 13, 25});
  Click(E().closebutton);
  ExpectPool("G");
  EXPECT_TRUE(C().NoG.Visible);
  EXPECT_EQ(Lit(W()), (Cells{1, 13, 25}));

  // Reset Game starts the same custom game afresh.
  Click(W().ResetGame);
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{20});
  EXPECT_EQ(Lit(W()), (Cells{1, 13, 25}));
  EXPECT_EQ(W().List2.ListCount(), 0);
  ExpectPool("G");
  // The editor opened now shows the column out.
  OpenEditor();
  EXPECT_EQ(Grey(), ColumnCells(3));
}

TEST_F(CustomEditorTest, DoneKeepsTheColumnsAsTheGameLeftThemWhileTheEditorWasOpen) {
  // What changes the caller's columns while the editor is open, and the columns out of play afterwards.
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    std::string out;
  };
  // Restore All Numbers, on the options bar.
  const auto restore = [&] {
    Click(W().OptionsButton);
    Click(W().RestoreAllNumbersButton);
  };
  const std::vector<Case> cases = {
      // Four Corners calls only B and O: I, N and G stay out although the editor still shows them in play.
      {"Four Corners chosen", [&] { Choose(2); }, "ING"},
      // BIG X left N out when the editor opened, so the editor shows N out; Restore brings it back for good.
      {"all numbers restored", restore, ""},
      // The editor's own exclusion undone by Restore stays undone.
      {"editor's exclusion restored",
       [&] {
         Click(E().donotcallBbutton);
         restore();
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCaller(false);
    Choose(1);  // BIG X
    CallSome(3);
    OpenEditor();
    c.meanwhile();
    ClickCells({7, 25});
    Click(E().closebutton);
    ExpectPool(c.out);
    EXPECT_EQ(Lit(W()), (Cells{7, 25}));
    // Every number drawn from now on belongs to a column in play.
    for (int i = 0; i < 10; ++i) {
      Click(W().CallANumberButton);
      const int drawn = W().Game().Called().back();
      EXPECT_EQ(c.out.find("BINGO"[(drawn - 1) / 15]), std::string::npos) << drawn;
    }
    ExpectPool(c.out);
  }
}

// ---- Reset Pattern ----------------------------------------------------------------------------------------

TEST_F(CustomEditorTest, ResetPatternClearsTheGridAndTheCallersPatternButNotItsCalls) {
  for (bool calledView : {false, true}) {
    SCOPED_TRACE(calledView ? "called view" : "uncalled view");
    FreshCaller(calledView);
    Choose(1);  // BIG X: N out, the animation on
    CallSome(10);
    Click(W().donotcallobutton2);  // O left out by the caller's side button
    OpenEditor();
    Click(E().donotcallibutton);
    ClickCells({1, 5});
    W().PatternBlinker.Tick();
    Click(E().Image8);
    EXPECT_TRUE(E().Visible()) << "the editor stays open";
    EXPECT_EQ(Blue(), AllCells());
    EXPECT_TRUE(Red().empty());
    EXPECT_TRUE(Grey().empty());
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(EditorShowsCalled(c)) << c;
    // Every column in play; the ten numbers called stay called and out of the pool.
    ExpectPool("");
    EXPECT_EQ(W().List2.ListCount(), 10);
    EXPECT_EQ(W().List1.ListCount(), 65);
    EXPECT_EQ(W().numcount.Caption, "10");
    // No pattern: the banner at the banners' place, a dark card that stays dark, the caption.
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{0});
    EXPECT_EQ(W().patternbanner(0).Left, 9960.0f);
    EXPECT_EQ(W().patternbanner(0).Top, 4965.0f);
    EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
    EXPECT_EQ(W().GameChosenTXT.Text, "None");
    EXPECT_FALSE(W().PatternBlinker.Enabled);
    W().PatternBlinker.Tick();
    EXPECT_TRUE(Lit(W()).empty());
    ExpectChooserOnNoPattern();
    // Once more changes nothing but the pool's order.
    Click(E().Image8);
    ExpectPool("");
    EXPECT_EQ(W().List1.ListCount(), 65);
  }
}

TEST_F(CustomEditorTest, AfterSaveTheChooserBesideTheEditorIsOnNoPatternAsTheCallerIs) {
  // The pattern played before: BIG X on the chooser and the caller. Save ends with Reset Pattern.
  Choose(1);
  OpenEditor();
  ClickCells({1, 7, 13});
  Save("Diagonal");
  ASSERT_TRUE(Exists("CustomGames/Diagonal.txt"));
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{0});
  ExpectChooserOnNoPattern();
}

}  // namespace
