// Reset Game (and the key M) starts the same game afresh: the caller is loaded anew and the pattern whose
// banner was showing is chosen again. The key G opens the pattern chooser.

#include "caller75/columns.h"
#include "caller_fixture.h"
#include "support/shown.h"
#include "bingo/catalogue.h"
#include "patterns/choosegame.h"

namespace {

using caller75::Columns;
using orvik_test::CallerTest;

using ResetGameTest = CallerTest;
using orvik_test::Lit;
using orvik_test::Shown;

TEST_F(ResetGameTest, EachPremadePatternIsKeptAndTheGameStartsAfresh) {
  for (int id = 0; id <= 19; ++id) {
    SCOPED_TRACE("pattern " + std::to_string(id));
    ChooseGame->ChoosePattern(id);
    const std::string caption = W().Caption;
    const std::set<int> cells = Lit(W());
    const int pool = W().List1.ListCount();
    std::array<std::string, 5> states;
    for (const auto& c : Columns()) states[c.index] = c.StateOf(W());
    for (int i = 0; i < 5; ++i) W().CallANumberButton_Click();
    W().FRChoose_Click();
    orvik_test::Click(W().turnmuteon);

    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
    orvik_test::PressKey(W(), Qt::Key_M, mods[id % 3]);
    EXPECT_EQ(W().Caption, caption);
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{id});
    EXPECT_EQ(W().List2.ListCount(), 0);
    EXPECT_EQ(W().numcount.Caption, "0");
    EXPECT_EQ(W().List1.ListCount(), pool) << "the pattern's pool, whole again";
    for (const auto& c : Columns()) EXPECT_EQ(c.StateOf(W()), states[c.index]) << c.letter;
    EXPECT_EQ(W().Label2.Caption, "English");
    EXPECT_TRUE(W().turnmuteon.Visible);
    EXPECT_TRUE(W().Visible());
    // The card is the pattern's again (animated patterns show their first frame as the chooser set it).
    if (!bingo::PatternCatalogue()[id].animated) { EXPECT_EQ(Lit(W()), cells); }
  }
}

TEST_F(ResetGameTest, TheButtonAndTheKeyDoTheSame) {
  ChooseGame->BIGX_Click();
  W().CallANumberButton_Click();
  orvik_test::Click(W().ResetGame);
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - BIG X");
  EXPECT_EQ(W().List1.ListCount(), 60);
  EXPECT_EQ(W().List2.ListCount(), 0);
  EXPECT_TRUE(W().NoN.Visible);
}

TEST_F(ResetGameTest, ACustomPatternIsKeptToo) {
  // A custom pattern as a saved one is laid over the caller: its cells, the columns it does not call, its name.
  W().patternbanner.ForEach([](forms::Image& b) { b.Visible = false; });
  W().patternbanner(20).Visible = true;
  W().PlayCustomPattern({{bingo::CellSet::Parse("7, 9, 13, 17, 19"), bingo::ColumnSet::Parse("B")}, "Kept"});
  W().CallANumberButton_Click();
  orvik_test::Click(W().ResetGame);
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{20});
  EXPECT_EQ(W().LoadGameNameTXT.Text, "Kept");
  EXPECT_EQ(Lit(W()), (std::set<int>{7, 9, 13, 17, 19}));
  EXPECT_EQ(W().DonotcallBtxt.Text, "ON");
  EXPECT_TRUE(W().NoB.Visible);
  EXPECT_EQ(W().List1.ListCount(), 60);
  EXPECT_EQ(W().List2.ListCount(), 0);
}

TEST_F(ResetGameTest, TheKeyGOpensTheChooserWithTheCallersPattern) {
  ChooseGame->Image5_Click();  // Four Corners
  ChooseGame.Unload();
  orvik_test::PressKey(W(), Qt::Key_G);
  ASSERT_TRUE(ChooseGame.Loaded());
  EXPECT_TRUE(ChooseGame->Visible());
  for (int b = 0; b <= 20; ++b) EXPECT_EQ(ChooseGame->patternbanner(b).Visible, b == 2) << b;
  EXPECT_EQ(ChooseGame->GameChosen.Text, W().GameChosenTXT.Text);
  // In the simple view too, where the choose-game button is hidden.
  ChooseGame.Unload();
  orvik_test::PressKey(W(), Qt::Key_S);
  orvik_test::PressKey(W(), Qt::Key_G);
  EXPECT_TRUE(ChooseGame->Visible());
}

}  // namespace
