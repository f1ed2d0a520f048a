// A saved custom pattern chosen from the chooser's list: the caller's caption, cards, columns, pool and
// banners; a kept board; an empty row; and the chooser's button that opens the editor.

#include <functional>

#include "bingo/game_list.h"
#include "custom_fixture.h"
#include "support/pattern_files.h"

namespace {

using orvik_test::Shown;
using orvik_test::Lit;
using orvik_test::Click;
using orvik_test::ClickRow;
using orvik_test::CustomTest;
using Cells = std::set<int>;

Cells CellsOf(const bingo::CellSet& cells) {
  Cells s;
  for (int k = 1; k <= bingo::kCells; ++k)
    if (cells.Has(k)) s.insert(k);
  return s;
}

class CustomChooserTest : public CustomTest {
 protected:
  void SetUp() override {
    CustomTest::SetUp();
    // "A": column B not called, cells 7, 13 and 19 in the pattern. "A3": the same with "blue" on line 3.
    Put("CustomGames/GameList.txt", "A\r\n\r\nA3\r\n");
    Put("CustomGames/A.txt", PatternBytes(Words({7, 13, 19}, {1, 2, 3, 4, 5})));
    Put("CustomGames/A3.txt", PatternBytes(Words({7, 13, 19}, {1, 2, 4, 5})));
    C().SetupTheAlreadySavedGames();
  }
};

TEST_F(CustomChooserTest, AListedPatternBecomesTheCallersGame) {
  ASSERT_EQ(C().CustomGameList.Items(), (std::vector<std::string>{"A", "", "A3"}));
  ClickName(C().CustomGameList, "A");
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
  EXPECT_EQ(Lit(W()), (Cells{7, 13, 19}));
  EXPECT_EQ(Lit(C()), (Cells{7, 13, 19}));
  EXPECT_TRUE(C().NoB.Visible);
  for (int c = 1; c < 5; ++c) EXPECT_FALSE(C().ColumnBar(c).Visible);
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{20});
  EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{20});
  EXPECT_EQ(C().LoadGameNameTXT.Text, "A");
  EXPECT_EQ(C().GameTypeLBL.Caption, "CUSTOM");
  EXPECT_EQ(C().CustomBlock(0).Caption, "grey");
  EXPECT_EQ(C().CustomBlock(6).Caption, "red");
  EXPECT_EQ(C().PatternList.ListCount(), 25);
  // Column B leaves play on every holder, its names leave the pool.
  ExpectColumns("B");
  ExpectPool("B");

  // One "blue" in column B keeps the column called.
  ClickName(C().CustomGameList, "A3");
  EXPECT_EQ(Lit(W()), (Cells{7, 13, 19}));
  EXPECT_FALSE(C().NoB.Visible);
  ExpectColumns("");
}

TEST_F(CustomChooserTest, TheCallerPlaysThePatternEveryWayOfChoosingOneLastChose) {
  using bingo::PatternInPlay;
  const bingo::CustomPattern a{bingo::CellSet::Parse("7, 13, 19"), bingo::ColumnSet::Parse("B")};
  struct Case {
    const char* what;
    std::function<void()> choose;
    PatternInPlay pattern;
    const char* caption;
  };
  const Case cases[] = {
      {"the caller's load", [] {}, PatternInPlay(), "Orvik Bingo Caller 5.0 - NO PATTERN"},
      {"Arrow from the chooser", [this] { Choose(16); }, PatternInPlay::Premade(16), "Orvik Bingo Caller 5.0 - Arrow"},
      {"a saved pattern from the list", [this] { ClickName(C().CustomGameList, "A"); },
       PatternInPlay::Custom({a, "A"}), "Orvik Bingo Caller 5.0 - CUSTOM PATTERN"},
      {"Reset Game on the saved pattern", [this] { Click(W().ResetGame); }, PatternInPlay::Custom({a, "A"}),
       "Orvik Bingo Caller 5.0 - CUSTOM PATTERN"},
      {"No Pattern from the chooser", [this] { Choose(0); }, PatternInPlay(), "Orvik Bingo Caller 5.0 - NO PATTERN"},
      {"a pattern made in the editor, column O left out there",
       [this] {
         OpenEditor();
         Click(E().donotcallobutton);
         ClickCells({1, 13});
         Click(E().closebutton);
       },
       PatternInPlay::Custom(bingo::CustomPattern{bingo::CellSet::Parse("1, 13"), bingo::ColumnSet::Parse("O")}),
       "Orvik Bingo Caller 5.0 - CUSTOM PATTERN"},
      {"BIG X from the chooser", [this] { Choose(1); }, PatternInPlay::Premade(1), "Orvik Bingo Caller 5.0 - BIG X"},
      {"the editor's Reset Pattern",
       [this] {
         OpenEditor();
         Click(E().Image8);
       },
       PatternInPlay(), "Orvik Bingo Caller 5.0 - NO PATTERN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.choose();
    EXPECT_EQ(W().Pattern(), c.pattern);
    EXPECT_EQ(W().Caption, c.caption);
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{c.pattern.Id()}) << "the banner shows the pattern in play";
  }
}

TEST_F(CustomChooserTest, ResetGamePlaysThePatternAgainAsItWasChosen) {
  // "BO": columns B and O not called, cells 7, 8 and 13 to 19 in the pattern.
  Put("CustomGames/GameList.txt", "A\r\nBO\r\n");
  Put("CustomGames/BO.txt", PatternBytes(Words({7, 8, 13, 14, 15, 16, 17, 18, 19}, {1, 2, 3, 4, 5, 21, 22, 23, 24, 25})));
  C().SetupTheAlreadySavedGames();
  const bingo::CellSet bo = bingo::CellSet::Parse("7, 8, 13-19");
  struct Case {
    const char* what;
    std::function<void()> choose;
    // What the host does to the game before Reset Game.
    std::function<void()> play;
    const char* out;     // the columns out of play after Reset Game
    bingo::CellSet lit;  // the caller's card after Reset Game
    const char* name;    // the saved name, as the card sheet names the pattern
    const char* caption;
  };
  const auto restoreAll = [this] {
    Click(W().OptionsButton);
    Click(W().RestoreAllNumbersButton);
  };
  const auto excludeGAndCall = [this] {
    Click(W().donotcallgbutton);
    orvik_test::PressKey(W(), Qt::Key_C);
  };
  const Case cases[] = {
      {"a saved pattern with grey columns, all numbers restored", [this] { ClickName(C().CustomGameList, "BO"); },
       restoreAll, "BO", bo, "BO", "Orvik Bingo Caller 5.0 - CUSTOM PATTERN"},
      {"a saved pattern, a column of its cells left out by the host", [this] { ClickName(C().CustomGameList, "BO"); },
       excludeGAndCall, "BO", bo, "BO", "Orvik Bingo Caller 5.0 - CUSTOM PATTERN"},
      {"a pattern made in the editor, column O left out there, all numbers restored",
       [this] {
         OpenEditor();
         Click(E().donotcallobutton);
         ClickCells({1, 13});
         Click(E().closebutton);
       },
       restoreAll, "O", bingo::CellSet::Parse("1, 13"), "", "Orvik Bingo Caller 5.0 - CUSTOM PATTERN"},
      {"BIG X, all numbers restored", [this] { Choose(1); }, restoreAll, "N", bingo::PatternById(1).callerCard, "",
       "Orvik Bingo Caller 5.0 - BIG X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(0);  // a fresh game, every column in play
    c.choose();
    const bingo::PatternInPlay chosen = W().Pattern();
    c.play();
    orvik_test::PressKey(W(), Qt::Key_M);
    EXPECT_EQ(W().Caption, c.caption);
    EXPECT_EQ(W().Pattern(), chosen);
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{chosen.Id()});
    EXPECT_EQ(Lit(W()), CellsOf(c.lit)) << "the card lights whole again";
    EXPECT_EQ(W().Pattern().Card(), c.lit);
    EXPECT_EQ(W().List2.ListCount(), 0);
    ExpectColumns(c.out);
    ExpectPool(c.out);
    if (chosen.IsCustom()) {
      EXPECT_EQ(W().LoadGameNameTXT.Text, c.name);
      EXPECT_EQ(W().GameChosenTXT.Text, "None");
    }
    // Once more: Reset Game is the same game again.
    orvik_test::PressKey(W(), Qt::Key_M);
    EXPECT_EQ(W().Pattern(), chosen);
    EXPECT_EQ(Lit(W()), CellsOf(c.lit));
    ExpectPool(c.out);
  }
}

TEST_F(CustomChooserTest, AnEditedPatternFileIsPlayedAsItComesWithoutAMessage) {
  // Each file chosen after "A": a cell the file has a line for takes its word, a cell past its end keeps A's;
  // the cells whose word is exactly "red" light, a column of five exact "grey"s leaves play.
  const std::vector<std::string> a = Words({7, 13, 19}, {1, 2, 3, 4, 5});
  Put("CustomGames/GameList.txt", "A\r\nEdited\r\n");
  C().SetupTheAlreadySavedGames();
  for (const orvik_test::PatternFileCase& c : orvik_test::PatternFileCases()) {
    SCOPED_TRACE(c.what);
    Put("CustomGames/Edited.txt", c.Bytes());
    ClickName(C().CustomGameList, "A");
    const size_t shown = forms::testing::MessageBoxes().size();
    ClickName(C().CustomGameList, "Edited");
    EXPECT_EQ(forms::testing::MessageBoxes().size(), shown);
    EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
    Cells red;
    std::string out;
    for (int k = 1; k <= 25; ++k) {
      const std::string& word = k <= c.cells ? c.lines[static_cast<size_t>(k - 1)] : a[static_cast<size_t>(k - 1)];
      EXPECT_EQ(C().CustomBlock(k - 1).Caption, word) << k;
      if (word == "red") red.insert(k);
    }
    for (int col = 0; col < 5; ++col) {
      bool allGrey = true;
      for (int row = 1; row <= 5; ++row) {
        const int k = bingo::CellAt(col, row);
        allGrey = allGrey && (k <= c.cells ? c.lines[static_cast<size_t>(k - 1)] : a[static_cast<size_t>(k - 1)]) == "grey";
      }
      if (allGrey) out += bingo::ColumnLetter(col);
    }
    EXPECT_EQ(Lit(W()), red);
    EXPECT_EQ(Lit(C()), red);
    ExpectColumns(out);
    ExpectPool(out);
  }
}

TEST_F(CustomChooserTest, TheKeysThatMoveTheHighlightInEitherListChooseThePatternTheyReach) {
  // The chooser's list: "A", "", "A3". The highlighted pattern is the caller's game.
  ClickName(C().CustomGameList, "A");
  orvik_test::PressKey(C().CustomGameList, Qt::Key_End);
  EXPECT_EQ(C().LoadGameNameTXT.Text, "A3");
  EXPECT_FALSE(C().NoB.Visible) << "A3 calls column B";
  orvik_test::PressKey(C().CustomGameList, Qt::Key_Home);
  EXPECT_EQ(C().LoadGameNameTXT.Text, "A");
  EXPECT_TRUE(C().NoB.Visible);
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
  // The editor's list ("A", "A3" once its blank rows are gone): the highlighted pattern is on the grid.
  OpenEditor();
  ClickName(E().CustomGameList, "A");
  EXPECT_EQ(Grey(), (Cells{1, 2, 3, 4, 5}));
  orvik_test::PressKey(E().CustomGameList, Qt::Key_Down);
  EXPECT_EQ(E().CustomGameNameTXT.Text, "A3");
  EXPECT_EQ(Grey(), (Cells{1, 2, 4, 5}));
  orvik_test::PressKey(E().CustomGameList, Qt::Key_Up);
  EXPECT_EQ(E().CustomGameNameTXT.Text, "A");
  EXPECT_EQ(Red(), (Cells{7, 13, 19}));
}

TEST_F(CustomChooserTest, AnEmptyRowChangesNothing) {
  Choose(1);
  CallSome(3);
  const std::vector<std::string> pool = W().List1.Items();
  ClickRow(C().CustomGameList, 1);
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - BIG X");
  EXPECT_EQ(W().List1.Items(), pool);
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{1});
  EXPECT_TRUE(W().PatternBlinker.Enabled);
}

TEST_F(CustomChooserTest, TheAnimationOfAnEarlierPatternStops) {
  Choose(1);
  W().PatternBlinker.Tick();
  ClickName(C().CustomGameList, "A");
  EXPECT_FALSE(W().PatternBlinker.Enabled);
  EXPECT_EQ(W().PatternBlinkInterval.Caption, "0");
  W().PatternBlinker.Tick();
  EXPECT_EQ(Lit(W()), (Cells{7, 13, 19}));
}

TEST_F(CustomChooserTest, MidGameAChoiceStartsAFreshGameUnlessTheNextEntryKeepsTheBoard) {
  // "": no game list handed to the caller.
  for (const char* next : {"", "(W)A", "(NR)A", "(W)(NR)A", "(NR)(W)A"}) {
    SCOPED_TRACE(next);
    bingo1.Unload();
    bingo1->Show();
    patterns::OpenChooserFromCaller();
    Choose(2);  // Four Corners: I, N and G out
    CallSome(7);
    if (*next != '\0') W().TakeGameList({bingo::ReadGameListEntry(next)});
    ClickName(C().CustomGameList, "A");
    const bool keeps = std::string(next).find("(NR)") != std::string::npos;
    EXPECT_EQ(W().List2.ListCount(), keeps ? 7 : 0);
    // Column B out; I, N and G back in play with their numbers not yet called.
    ExpectPool("B");
  }
}

TEST_F(CustomChooserTest, TheEditorButtonShowsTheColumnsTheCallerLeftOut) {
  Click(W().donotcallnbutton);
  OpenEditor();
  EXPECT_TRUE(E().Visible());
  EXPECT_TRUE(E().YesCallNButton.Visible);
  EXPECT_FALSE(E().donotcallnbutton.Visible);
  EXPECT_TRUE(E().dontcallNON.Visible);
  EXPECT_FALSE(E().dontcallnOFF.Visible);
  EXPECT_EQ(Grey(), (Cells{11, 12, 13, 14, 15}));
  // The preview shows the grid's selection, nothing on a fresh editor.
  EXPECT_TRUE(Lit(C()).empty());
  EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{"A", "A3"}));
  ExpectPool("N");
}

}  // namespace
