// Playing a game list: Start Next Game sets up each queued game in turn, premade or custom, with its tags,
// until the list is used up and the caller is back on no pattern.

#include <cstdio>

#include "app/dialogs/startover.h"
#include "bingo/line_file.h"
#include "gamelist_fixture.h"
#include "support/shown.h"
#include "support/pattern_files.h"
#include "support/text_fit.h"

namespace {

using orvik_test::Click;
using orvik_test::GameListTest;
using orvik_test::Lit;
using orvik_test::Shown;
using orvik_test::PressKey;

class PlaybackTest : public GameListTest {
 protected:
  bool ModeOn() {
    const bool on = W().StartNextGameButton.Visible;
    EXPECT_EQ(W().GameListBanner.Visible, on);
    EXPECT_EQ(W().NextGameLBL.Visible, on);
    EXPECT_EQ(W().ResetGame.Visible, !on) << "Reset Game is hidden under Start Next Game while a list runs";
    EXPECT_EQ(W().HelpButton.Visible, !on);
    EXPECT_EQ(W().Image15.Visible, !on);
    return on;
  }
  size_t PoolSize() { return W().List1.Items().size(); }
};

TEST_F(PlaybackTest, AMixedListIsPlayedEntryByEntryToItsEnd) {
  SaveCustom("Pillars", "rrrrr" "ggggg" "bbbbb" "bbbbb" "rrrrr");
  SaveCustom("Corners Only", "rbbbr" "ggggg" "ggggg" "ggggg" "rbbbr");
  PlayList({"4 Corners Game", "(NR)Big X Game", "(W)Pillars", "(NR)Corners Only", "(W)(NR)Big X Game",
            "(NR)(W)Small Diamond Game"});

  // Handed over: nothing starts yet.
  EXPECT_TRUE(ModeOn());
  EXPECT_EQ(W().GameList.ListCount(), 6);
  EXPECT_EQ(W().NextGameLBL.Caption, "4 Corners Game");
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  EXPECT_EQ(PoolSize(), 75u);
  EXPECT_FALSE(W().WildNumberIcon.Visible);

  // A premade game with its reset.
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - Four Corners");
  EXPECT_EQ(OutColumns(), "ING");
  EXPECT_EQ(PoolSize(), 30u);
  EXPECT_EQ(W().NextGameLBL.Caption, "(NR)Big X Game");
  EXPECT_FALSE(W().WildNumberIcon.Visible);
  ExpectPoolInvariants();
  for (const char* n : {"B1", "O75", "B5", "O61"}) Call(n);

  // "(NR)" keeps the board: the called numbers stay, and the columns Four Corners left out come back.
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - BIG X");
  EXPECT_EQ(OutColumns(), "N");
  EXPECT_EQ(Called(), (std::vector<std::string>{"B1", "O75", "B5", "O61"}));
  EXPECT_EQ(PoolSize(), 56u);
  EXPECT_EQ(W().NextGameLBL.Caption, "(W)Pillars");
  ExpectPoolInvariants();
  Call("I20");
  Call("G50");
  PressKey(W(), Qt::Key_A);

  // A custom game: a fresh board, the auto-caller off, its grey column out of play everywhere, wild armed.
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{20});
  EXPECT_EQ(Lit(W()), (std::set<int>{1, 2, 3, 4, 5, 21, 22, 23, 24, 25}));
  EXPECT_EQ(OutColumns(), "I");
  EXPECT_TRUE(Called().empty());
  EXPECT_EQ(PoolSize(), 60u);
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_TRUE(W().TurnAutoCallerONButton.Visible);
  EXPECT_TRUE(W().WildNumberIcon.Visible);
  EXPECT_EQ(W().NextGameLBL.Caption, "(NR)Corners Only");
  ExpectPoolInvariants();
  Call("B2");
  EXPECT_EQ(W().WildList.Items(), (std::vector<std::string>{"B2", "B12", "N32", "N42", "G52", "O62", "O72"}));
  Call("N33");
  EXPECT_EQ(W().numcount.Caption, "8");
  ExpectPoolInvariants(/*pruned=*/true);

  // A custom game that keeps the board: the called numbers stay, its grey columns leave play.
  StartNext();
  EXPECT_EQ(Lit(W()), (std::set<int>{1, 5, 21, 25}));
  EXPECT_EQ(OutColumns(), "ING");
  EXPECT_EQ(W().numcount.Caption, "8");
  EXPECT_EQ(PoolSize(), 26u);
  EXPECT_FALSE(W().WildNumberIcon.Visible);
  ExpectPoolInvariants(/*pruned=*/true);
  Call("O70");

  // "(W)(NR)": kept board, wild armed; I and G come back with every number not called, I22 among them.
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - BIG X");
  EXPECT_EQ(OutColumns(), "N");
  EXPECT_EQ(W().numcount.Caption, "9");
  EXPECT_EQ(PoolSize(), 54u);
  EXPECT_TRUE(Pool().count("I22"));
  EXPECT_TRUE(W().WildNumberIcon.Visible);
  ExpectPoolInvariants();

  // "(NR)(W)" on the last entry: N comes back, B and O leave; the list is used up but still on show.
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - Small Diamond");
  EXPECT_EQ(OutColumns(), "BO");
  EXPECT_EQ(PoolSize(), 41u);
  EXPECT_TRUE(W().WildNumberIcon.Visible);
  EXPECT_EQ(W().NextGameLBL.Caption, "None");
  EXPECT_EQ(W().GameList.ListCount(), 0);
  EXPECT_TRUE(ModeOn());
  ExpectPoolInvariants();

  // The press on "None": no pattern, a fresh board, wild disarmed, and the mode ends.
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{0});
  EXPECT_TRUE(Lit(W()).empty());
  EXPECT_EQ(PoolSize(), 75u);
  EXPECT_TRUE(Called().empty());
  EXPECT_FALSE(W().WildNumberIcon.Visible);
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_FALSE(ModeOn());
  ExpectPoolInvariants();
}

TEST_F(PlaybackTest, EachPressHandsTheCallerItsPatternAndTheListEndsOnNoPattern) {
  SaveCustom("Goalposts", "rrrrr" "bbbbb" "ggggg" "bbbbb" "rrrrr");
  const bingo::CustomPattern cells{bingo::CellSet::Parse("1-5, 21-25"), bingo::ColumnSet::Parse("N")};
  // On a fresh board it has no game code; on the board Big X left, it keeps Big X's, as the caller shows it.
  const bingo::PatternInPlay goalposts = bingo::PatternInPlay::Custom({cells, "Goalposts", "None"});
  const bingo::PatternInPlay goalpostsKept =
      bingo::PatternInPlay::Custom({cells, "Goalposts", bingo::PatternById(1).code});
  PlayList({"Goalposts", "Big X Game", "(NR)Goalposts"});
  struct Press {
    bingo::PatternInPlay pattern;
    bool modeOn;
  };
  const Press presses[] = {
      {goalposts, true},
      {bingo::PatternInPlay::Premade(1), true},
      {goalpostsKept, true},  // the list is used up, but its last game is a custom one
      {bingo::PatternInPlay(), false},
  };
  int n = 0;
  for (const Press& p : presses) {
    SCOPED_TRACE("press " + std::to_string(++n));
    StartNext();
    EXPECT_EQ(W().Pattern(), p.pattern);
    EXPECT_EQ(W().GameChosenTXT.Text, p.pattern.Code());
    EXPECT_EQ(ModeOn(), p.modeOn);
    ExpectPoolInvariants();
  }
}

TEST_F(PlaybackTest, TheNextGameShowsWholeUnderTheBanner) {
  // Every premade game, bare and tagged, is laid out whole; the longest is drawn whole on the caller.
  PlayList({"Big X Game", "(NR)(W)Three Candles / Pitch Fork Game"});
  StartNext();
  ASSERT_TRUE(ModeOn());
  ASSERT_EQ(W().NextGameLBL.Caption, "(NR)(W)Three Candles / Pitch Fork Game");
  orvik_test::ExpectWholeTextShown(W(), W().NextGameLBL, [this](const std::string& entry) { HandOver(entry); });
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) {
    for (const char* tags : {"", "(W)", "(NR)", "(W)(NR)", "(NR)(W)"}) {
      HandOver(tags + std::string(row.gameName));
      orvik_test::ExpectLaidOutWhole(W().NextGameLBL);
    }
  }
  // A custom name too long for any readable size shows as much as fits, ending in "…".
  HandOver("(W)(NR)" + orvik_test::kLongestName);
  const std::string drawn = W().NextGameLBL.Drawn().text;
  EXPECT_TRUE(drawn.ends_with("\u2026")) << drawn;
  EXPECT_TRUE(W().NextGameLBL.Caption->starts_with(drawn.substr(0, drawn.size() - 3)));
}

TEST_F(PlaybackTest, NoPatternGameAsTheLastEntryEndsTheListOnItsOwnPress) {
  PlayList({"Big X Game", "(NR)No Pattern Game"});
  StartNext();
  Call("B1");
  StartNext();
  EXPECT_FALSE(ModeOn());
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  EXPECT_EQ(Called(), std::vector<std::string>{"B1"}) << "the board is kept";
  EXPECT_EQ(OutColumns(), "N") << "no pattern on a kept board keeps the columns left out";
  ExpectPoolInvariants();
}

TEST_F(PlaybackTest, EachStartAppliesTheWildMarkOfItsEntry) {
  PlayList({"(W)Big T Game", "Big Z Game", "(W)(W)Arrow Game"});
  EXPECT_TRUE(W().WildNumberIcon.Visible) << "the first entry's mark applies at the hand-over";
  StartNext();
  EXPECT_TRUE(W().WildNumberIcon.Visible);
  ArmWild();
  StartNext();
  EXPECT_FALSE(W().WildNumberIcon.Visible) << "an entry without the mark disarms a mode armed by hand";
  // A tag put on twice (the entry chosen again in between) still reads as the tag, and the game is set up.
  ASSERT_EQ(W().NextGameLBL.Caption, "(W)(W)Arrow Game");
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - Arrow");
  EXPECT_TRUE(W().WildNumberIcon.Visible);
}

TEST_F(PlaybackTest, ACustomGameWhoseFileIsMissingIsReportedAndTheListMovesOn) {
  SaveCustom("Ghost", std::string(25, 'r'));
  PlayList({"Big X Game", "(W)Ghost", "4 Corners Game"});
  std::remove(PathIn("CustomGames/Ghost.txt").c_str());
  StartNext();
  Call("B1");
  Call("O75");
  const std::set<std::string> pool = Pool();

  const size_t shown = forms::testing::MessageBoxes().size();
  StartNext();
  ASSERT_EQ(forms::testing::MessageBoxes().size(), shown + 1);
  EXPECT_NE(forms::testing::MessageBoxes().back().prompt.find("\"Ghost\""), std::string::npos)
      << forms::testing::MessageBoxes().back().prompt;
  // The game before goes on untouched.
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - BIG X");
  EXPECT_EQ(Called(), (std::vector<std::string>{"B1", "O75"}));
  EXPECT_EQ(Pool(), pool);
  EXPECT_FALSE(W().WildNumberIcon.Visible);
  ExpectPoolInvariants();
  EXPECT_EQ(W().NextGameLBL.Caption, "4 Corners Game");
  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - Four Corners");
}

TEST_F(PlaybackTest, ACustomGamesFileIsPlayedAsItComesWithoutAMessage) {
  // Each file after a game that left column O out: the game's cells are the file's exact "red" words, and a
  // column is out only where all five words are exactly "grey".
  SaveCustom("Edited", std::string(25, 'b'));
  for (const orvik_test::PatternFileCase& c : orvik_test::PatternFileCases()) {
    SCOPED_TRACE(c.what);
    Put("CustomGames/Edited.txt", c.Bytes());
    PlayList({"Edited"});
    W().ExcludeColumn(4);
    const size_t shown = forms::testing::MessageBoxes().size();
    StartNext();
    EXPECT_EQ(forms::testing::MessageBoxes().size(), shown);
    EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{20});
    EXPECT_EQ(W().Pattern().Card(), c.red);
    EXPECT_EQ(W().PatternCard::LitCells(), c.red);
    EXPECT_EQ(W().BarredColumns(), c.notCalled);
    ExpectPoolInvariants();
    StartNext();  // the used-up list ends
    EXPECT_FALSE(ModeOn());
  }
}

TEST_F(PlaybackTest, AnEntryNamesItsGameWhole) {
  // A custom pattern whose name holds a premade name, or spells one in other letters, is a custom game.
  SaveCustom("Big X Game Deluxe", "ggggg" "rbbbr" "brbrb" "rbbbr" "ggggg");
  SaveCustom("big x game", "rbbbr" "brbrb" "bbrbb" "brbrb" "rbbbr");
  // A name written into the list by hand with a ")" in it is looked for whole, never cut at the ")".
  WriteFile("CustomGames/GameList.txt", {"Big X Game Deluxe", "big x game", "Goal)posts"});
  PlayList({"(W)Big X Game Deluxe", "(NR)big x game", "(W)(NR)Goal)posts", "Big X Game"});

  StartNext();
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
  EXPECT_EQ(OutColumns(), "BO");
  EXPECT_EQ(Lit(W()), (std::set<int>{6, 10, 12, 14, 16, 20}));
  EXPECT_EQ(W().LoadGameNameTXT.Text, "Big X Game Deluxe");
  StartNext();
  EXPECT_EQ(OutColumns(), "") << "the kept board's columns come back for a pattern that calls them";
  EXPECT_EQ(Lit(W()).size(), 9u);
  ExpectPoolInvariants();
  StartNext();
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(forms::testing::MessageBoxes().back().prompt.find("\"Goal)posts\""), std::string::npos);
  EXPECT_EQ(W().NextGameLBL.Caption, "Big X Game");
}

TEST_F(PlaybackTest, ALineOfTheListTooLongToNameAFileHandedOverCutShortPlaysAsNoPattern) {
  // A list file of the largest size the program reads, almost all of it one line.
  const std::string longLine = "Long " + std::string(static_cast<size_t>(bingo::kLineFileMaxBytes) - 64, 'z');
  SaveCustom("Goalposts", "rrrrr" "bbbbb" "bbbbb" "bbbbb" "rrrrr");
  WriteFile("CustomGames/GameList.txt", {"Goalposts", longLine});
  const std::string shown = "Long " + std::string(54, 'z') + "\u2026";
  // The manager queues no such entry; a queue that holds one all the same is played as handed over.
  W().TakeGameList({bingo::ReadGameListEntry(shown), bingo::ReadGameListEntry("Goalposts")});
  EXPECT_EQ(W().NextGameLBL.Caption, shown);
  StartNext();
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  const std::string& told = forms::testing::MessageBoxes().back().prompt;
  EXPECT_TRUE(told.ends_with("\"" + shown + "\" is not the name of a saved pattern.")) << told;
  EXPECT_EQ(W().NextGameLBL.Caption, "Goalposts");
  StartNext();
  EXPECT_EQ(W().LoadGameNameTXT.Text, "Goalposts");
  EXPECT_EQ(OutColumns(), "");
}

TEST_F(PlaybackTest, ACustomPatternTakesItsGreyColumnsFullyOutOfPlay) {
  // All grey: every column out, nothing to call.
  SaveCustom("Nothing", std::string(25, 'g'));
  // Four grey words and one blue keep a column in play.
  SaveCustom("Almost", "ggggb" "rrrrr" "ggggg" "bbbbb" "bbbbb");
  PlayList({"Nothing", "Almost"});
  StartNext();
  EXPECT_EQ(OutColumns(), "BINGO");
  EXPECT_TRUE(W().List1.Items().empty());
  ExpectPoolInvariants();
  PressKey(W(), Qt::Key_C);
  EXPECT_EQ(W().Label4.Caption, "No Numbers To Call!");
  EXPECT_TRUE(Called().empty());
  StartNext();
  EXPECT_EQ(OutColumns(), "N");
  EXPECT_EQ(PoolSize(), 60u);
  EXPECT_EQ(Lit(W()), (std::set<int>{6, 7, 8, 9, 10}));
  ExpectPoolInvariants();
}

TEST_F(PlaybackTest, ResetGameCannotBeReachedUnderStartNextGame) {
  PlayList({"Big X Game", "(W)4 Corners Game"});
  StartNext();
  Call("B1");
  Call("G60");
  // A click on the strip of Reset Game that Start Next Game does not cover reaches neither.
  orvik_test::ClickAt(W(), 120 + 700, 7980);
  EXPECT_EQ(Called().size(), 2u);
  EXPECT_EQ(W().NextGameLBL.Caption, "(W)4 Corners Game");
  EXPECT_TRUE(ModeOn());
}

TEST_F(PlaybackTest, EveryReloadOfTheCallerEndsARunningList) {
  enum class How { ResetGameKey, ResetEverything, FinishedGameYes };
  struct Reload {
    const char* what;
    How how;
    const char* caption;  // the caller's after the reload
  };
  const Reload reloads[] = {
      {"Reset Game by its key", How::ResetGameKey, "Orvik Bingo Caller 5.0 - Full Card"},
      {"Reset Everything", How::ResetEverything, "Orvik Bingo Caller 5.0 - NO PATTERN"},
      {"a new game from the finished-game dialog", How::FinishedGameYes, "Orvik Bingo Caller 5.0 - NO PATTERN"},
  };
  for (const Reload& r : reloads) {
    SCOPED_TRACE(r.what);
    PlayList({"Full Card Game", "(W)Arrow Game", "Palm Tree Game"});
    StartNext();
    Call("B1");
    ArmWild();
    ASSERT_TRUE(ModeOn());
    switch (r.how) {
      case How::ResetGameKey:
        PressKey(W(), Qt::Key_M);  // its button lies hidden under Start Next Game
        break;
      case How::ResetEverything:
        Click(W().Image8);
        break;
      case How::FinishedGameYes:
        W().ArmWild(false);
        for (const std::string& name : bingo::NumberNames())
          if (Pool().count(name)) Call(name);
        ASSERT_TRUE(::StartOver.Loaded() && ::StartOver->Visible());
        Click(::StartOver->YesButton);
        break;
    }
    forms::testing::FlushUnloaded();
    EXPECT_FALSE(ModeOn());
    EXPECT_TRUE(W().GameList.Items().empty());
    EXPECT_FALSE(W().WildNumberIcon.Visible);
    EXPECT_EQ(W().Caption, r.caption);
    EXPECT_TRUE(Called().empty());
    ExpectPoolInvariants();
    // The manager has no games left to show.
    OpenManager();
    EXPECT_TRUE(M().YourGameList.Items().empty());
    M().HandleCloseBox();
    forms::testing::FlushUnloaded();
  }
}

TEST_F(PlaybackTest, ReopeningTheManagerShowsTheGamesNotYetStarted) {
  PlayList({"Big X Game", "(W)Arrow Game", "Palm Tree Game"});
  StartNext();
  OpenManager();
  EXPECT_EQ(M().YourGameList.Items(), (std::vector<std::string>{"(W)Arrow Game", "Palm Tree Game"}));
  // Edits not handed over are lost when the window is closed from its title bar.
  Click(M().RemoveFromListButton);
  M().HandleCloseBox();
  forms::testing::FlushUnloaded();
  EXPECT_EQ(W().GameList.ListCount(), 2);
  EXPECT_TRUE(ModeOn());
}

TEST_F(PlaybackTest, AnEmptyQueueHandedBackLeavesNoListBehind) {
  PlayList({"(W)Big X Game", "Arrow Game"});
  ASSERT_TRUE(W().WildNumberIcon.Visible);
  OpenManager();
  Click(M().RemoveFromListButton);
  Click(M().GoBackButton);
  forms::testing::FlushUnloaded();
  EXPECT_FALSE(ModeOn());
  EXPECT_EQ(W().GameList.ListCount(), 0);
  EXPECT_EQ(W().NextGameLBL.Caption, "");
  EXPECT_FALSE(W().WildNumberIcon.Visible);
  // No "(W)" of the old list can arm the mode again, and the next opening shows an empty queue.
  W().CheckNextGameForAddOns();
  EXPECT_FALSE(W().WildNumberIcon.Visible);
  OpenManager();
  EXPECT_EQ(M().YourGameList.ListCount(), 0);
}

}  // namespace
