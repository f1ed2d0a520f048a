// The game manager: its catalogue, queueing and tagging games, emptying the queue, and handing it to the
// caller with Go Back.

#include <fstream>
#include <functional>
#include <optional>

#include "assets/artwork.h"
#include "gamelist_fixture.h"
#include "support/text_fit.h"

namespace {

using orvik_test::Click;
using orvik_test::ClickRow;
using orvik_test::GameListTest;
using orvik_test::PressKey;

// Drives the manager window by clicks and keys and compares its queue, read back as text, with the
// expected entries. A test opens the window through the fixture, clicks a catalogue row to queue a
// game, then clicks a queue row before pressing a tag button, since tags go to the chosen entry.
// Tests that need saved patterns write the files before the window opens. Go Back hands the queue
// to the caller; opening the manager again fills it from the caller's list.
class ManagerTest : public GameListTest {
 protected:
  std::vector<std::string> Queued() { return M().YourGameList.Items(); }
  // Gives the row of the first match. An absent name yields the list's size, one past the last
  // row, so the name must be listed before the window opens.
  int CatalogueIndex(const std::string& name) {
    const auto& c = M().GameList.Items();
    return static_cast<int>(std::find(c.begin(), c.end(), name) - c.begin());
  }
};

TEST_F(ManagerTest, TheHintShowsWholeOnItsStrip) {
  gamelist::GameManager& m = OpenManager();
  orvik_test::ExpectWholeTextShown(m, m.Label1);
  // 11.25 points are 15 pixels at 96 dpi, so a drawn size below 15 shows that the text was shrunk
  // while the font setting stayed as it was.
  EXPECT_EQ(m.Label1.Font.Size, 11.25f) << "the design's size, drawn smaller";
  EXPECT_LT(m.Label1.Drawn().pixelSize, 15);
}

TEST_F(ManagerTest, TheCatalogueHoldsThePremadeGamesThenTheSavedPatterns) {
  struct Case {
    std::optional<std::string> listFile;  // none: no folder at all
    std::vector<std::string> custom;
  };
  // A line too long to name a file ("<name>.txt" holds at most 255 bytes) is listed cut short, as it names no
  // pattern.
  const std::string tooLong = std::string(252, 'q');
  // The case without a folder has to come first, because the later ones create the folder and
  // leave it there. An empty list file and a blank line between names both add no row. The 252
  // letters plus ".txt" make 256 bytes, one over the limit, and that line is listed as 59 letters
  // and an ellipsis.
  const Case cases[] = {
      {std::nullopt, {}},
      {"", {}},
      {"Goalposts\r\nLucky Seven\r\n", {"Goalposts", "Lucky Seven"}},
      {"Goalposts\r\n\r\nLucky Seven\r\n", {"Goalposts", "Lucky Seven"}},
      {"Goalposts\r\n" + tooLong + "\r\nLucky Seven\r\n",
       {"Goalposts", std::string(59, 'q') + "\u2026", "Lucky Seven"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listFile ? c.listFile->substr(0, 40) : "no folder");
    if (c.listFile) {
      forms::MakeDir(PathIn("CustomGames"));
      // The unnamed stream is destroyed at the end of this statement, which closes the file before
      // the manager reads it.
      std::ofstream(PathIn("CustomGames/GameList.txt"), std::ios::binary) << *c.listFile;
    }
    OpenManager();
    const auto& catalogue = M().GameList.Items();
    // Stops the test on a wrong size, as the checks below index the first 20 rows and slice off
    // the rest.
    ASSERT_EQ(catalogue.size(), 20 + c.custom.size());
    for (int id = 0; id < 20; ++id) EXPECT_EQ(catalogue[id], bingo::PatternById(id).gameName);
    // A literal name at a fixed row catches a reordered pattern table, which the loop above would
    // follow without failing.
    EXPECT_EQ(catalogue[18], "All Around The Free");
    EXPECT_EQ(std::vector<std::string>(catalogue.begin() + 20, catalogue.end()), c.custom);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(M().Caption, "Bingo Game Manager");
    M().HandleCloseBox();
    forms::testing::FlushUnloaded();
  }
}

TEST_F(ManagerTest, AClickQueuesTheGameAsOftenAsItIsClicked) {
  OpenManager();
  ClickRow(M().GameList, 1);
  // The row is already highlighted here, so queueing has to follow from the click and not from a
  // change of row.
  ClickRow(M().GameList, 1);
  ClickRow(M().GameList, 18);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"Big X Game", "Big X Game", "All Around The Free"}));
  EXPECT_EQ(M().GameNameChosenLNL.Caption, "") << "queueing chooses no entry";
}

TEST_F(ManagerTest, TagsStandInFrontTheLastAddedFirst) {
  struct Case {
    // Pointers to members let the table be built before the window is open; each is applied to the
    // live manager when pressed.
    std::vector<forms::Image gamelist::GameManager::*> presses;
    const char* entry;
  };
  using G = gamelist::GameManager;
  // In the last case the second (NR) press changes nothing although (W) stands in front by then,
  // so a repeat is refused wherever the tag stands in the entry.
  const Case cases[] = {
      {{&G::StartwithWildNumberButton}, "(W)Big X Game"},
      {{&G::ResetBoardButton}, "(NR)Big X Game"},
      {{&G::StartwithWildNumberButton, &G::ResetBoardButton}, "(NR)(W)Big X Game"},
      {{&G::ResetBoardButton, &G::StartwithWildNumberButton}, "(W)(NR)Big X Game"},
      {{&G::StartwithWildNumberButton, &G::StartwithWildNumberButton, &G::StartwithWildNumberButton}, "(W)Big X Game"},
      {{&G::ResetBoardButton, &G::StartwithWildNumberButton, &G::ResetBoardButton}, "(W)(NR)Big X Game"},
  };
  OpenManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Click(M().RemoveFromListButton);
    ClickRow(M().GameList, 0);
    ClickRow(M().GameList, 1);
    // Queues the same game twice, so the tag has to find its entry by row; a search by name could
    // change the wrong one or both.
    ClickRow(M().GameList, 1);
    ClickRow(M().YourGameList, 1);
    for (auto button : c.presses) Click(M().*button);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"No Pattern Game", c.entry, "Big X Game"}))
        << "only the chosen entry changes";
  }
}

TEST_F(ManagerTest, ATagNeedsAChosenEntryAndStandsOnceForEachTimeItIsChosen) {
  OpenManager();
  ClickRow(M().GameList, 2);
  Click(M().StartwithWildNumberButton);
  EXPECT_EQ(Queued(), std::vector<std::string>{"4 Corners Game"}) << "no entry chosen yet";
  ClickRow(M().YourGameList, 0);
  Click(M().StartwithWildNumberButton);
  Click(M().ResetBoardButton);
  // Choosing the entry again lifts the bar on repeats: "(NR)(W)4 Corners Game" takes one more (W),
  // and the press after that adds nothing.
  ClickRow(M().YourGameList, 0);
  Click(M().StartwithWildNumberButton);
  Click(M().StartwithWildNumberButton);
  EXPECT_EQ(Queued(), std::vector<std::string>{"(W)(NR)(W)4 Corners Game"})
      << "choosing the entry again allows the same tag once more";
  // After Reset Game List nothing is chosen until an entry is clicked again.
  Click(M().RemoveFromListButton);
  EXPECT_TRUE(Queued().empty());
  ClickRow(M().GameList, 2);
  Click(M().ResetBoardButton);
  EXPECT_EQ(Queued(), std::vector<std::string>{"4 Corners Game"});
}

TEST_F(ManagerTest, TheKeysThatMoveTheHighlightQueueTheGameOrChooseTheEntryTheyReach) {
  OpenManager();
  ClickRow(M().GameList, 0);
  PressKey(M().GameList, Qt::Key_Down);
  PressKey(M().GameList, Qt::Key_Down);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"No Pattern Game", "Big X Game", "4 Corners Game"}));
  // In the queue the entry the highlight reaches is the one the tag buttons act on.
  ClickRow(M().YourGameList, 0);
  // End jumps from row 0 to row 2, and Up then reaches row 1, where (W) is accepted because that
  // entry is newly chosen.
  PressKey(M().YourGameList, Qt::Key_End);
  EXPECT_EQ(M().GameNameChosenLNL.Caption, "4 Corners Game");
  Click(M().StartwithWildNumberButton);
  PressKey(M().YourGameList, Qt::Key_Up);
  Click(M().StartwithWildNumberButton);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"No Pattern Game", "(W)Big X Game", "(W)4 Corners Game"}));
}

TEST_F(ManagerTest, ChoosingALineThatNamesNoPatternSaysSoAtOnceAndQueuesNothing) {
  // Lines of the list that name no pattern file: one too long for a file name (listed cut short), a path, the list
  // file's own name; each between names of a saved pattern.
  const std::string cut = std::string(59, 'q') + "\u2026";
  SaveCustom("Goalposts", std::string(25, 'r'));
  // Overwrites the list that SaveCustom wrote, so Goalposts is listed twice, at rows 20 and 24,
  // with the three unusable lines between.
  WriteFile("CustomGames/GameList.txt", {"Goalposts", std::string(252, 'q'), "Sub/Pattern", "GameList", "Goalposts"});
  OpenManager();
  ASSERT_EQ(M().GameList.ListCount(), 25);
  ASSERT_EQ(M().GameList.List(21), cut);
  // The steps build on each other: an arrow key starts from the row the step before reached, and
  // the expected queue is cumulative. The highlight also moves onto refused lines, or the next
  // Down would not get past them.
  struct Step {
    const char* what;
    std::function<void()> choose;
    std::string told;  // empty: nothing
    std::vector<std::string> queued;
  };
  const std::string notAPattern = "\" is not the name of a saved pattern.";
  const Step steps[] = {
      {"a click on the line cut short", [this] { ClickRow(M().GameList, 21); }, "\"" + cut + notAPattern, {}},
      {"a click on a saved pattern", [this] { ClickRow(M().GameList, 20); }, "", {"Goalposts"}},
      {"the arrow key onto the line cut short", [this] { PressKey(M().GameList, Qt::Key_Down); },
       "\"" + cut + notAPattern, {"Goalposts"}},
      {"the arrow key onto a path", [this] { PressKey(M().GameList, Qt::Key_Down); }, "\"Sub/Pattern" + notAPattern,
       {"Goalposts"}},
      {"the arrow key onto the list file's name", [this] { PressKey(M().GameList, Qt::Key_Down); },
       "\"GameList" + notAPattern, {"Goalposts"}},
      {"the arrow key onto a saved pattern", [this] { PressKey(M().GameList, Qt::Key_Down); }, "",
       {"Goalposts", "Goalposts"}},
      {"Home, onto a premade game", [this] { PressKey(M().GameList, Qt::Key_Home); }, "",
       {"Goalposts", "Goalposts", "No Pattern Game"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Message boxes add up over the steps, so each step is measured against the count before it.
    const size_t shown = forms::testing::MessageBoxes().size();
    step.choose();
    const auto& boxes = forms::testing::MessageBoxes();
    ASSERT_EQ(boxes.size(), shown + (step.told.empty() ? 0 : 1));
    // With no new box, the last one would belong to an earlier step.
    if (!step.told.empty()) {
      EXPECT_EQ(boxes.back().prompt, step.told);
    }
    EXPECT_EQ(Queued(), step.queued);
  }
}

TEST_F(ManagerTest, AnEntryMarkedWithAStarTakesNoTag) {
  SaveCustom("*Lucky", std::string(25, 'r'));
  OpenManager();
  // The row is looked up only now because the catalogue is filled when the window opens.
  ClickRow(M().GameList, CatalogueIndex("*Lucky"));
  ClickRow(M().YourGameList, 0);
  Click(M().StartwithWildNumberButton);
  Click(M().ResetBoardButton);
  EXPECT_EQ(Queued(), std::vector<std::string>{"*Lucky"});
}

TEST_F(ManagerTest, GoBackHandsTheQueueOverWithoutStartingAGame) {
  OpenManager();
  Queue("(W)Big X Game");
  Queue("Arrow Game");
  Queue("(NR)Palm Tree Game");
  Click(M().GoBackButton);
  // Lets the closed window finish unloading, which the check on the next line relies on.
  forms::testing::FlushUnloaded();
  EXPECT_FALSE(::GameManager.Loaded());
  EXPECT_EQ(W().GameList.Items(), (std::vector<std::string>{"(W)Big X Game", "Arrow Game", "(NR)Palm Tree Game"}));
  EXPECT_EQ(W().NextGameLBL.Caption, "(W)Big X Game");
  EXPECT_TRUE(W().GameListBanner.Visible);
  EXPECT_TRUE(W().NextGameLBL.Visible);
  EXPECT_TRUE(W().StartNextGameButton.Visible);
  EXPECT_FALSE(W().ResetGame.Visible);
  EXPECT_FALSE(W().HelpButton.Visible);
  EXPECT_FALSE(W().Image15.Visible);
  EXPECT_TRUE(W().WildNumberIcon.Visible) << "the first entry's wild mark applies at once";
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  // Big X leaves column N out, so a full pool of 75 shows that its game has not been set up.
  EXPECT_EQ(W().List1.ListCount(), 75);
}

TEST_F(ManagerTest, ReopeningReplacesTheEditsWithTheCallersQueue) {
  PlayList({"Big I Game"});
  OpenManager();
  Queue("Arrow Game");
  // Opened again without Go Back, so Arrow Game was only ever in the manager's own queue and is
  // dropped.
  OpenManager();
  EXPECT_EQ(Queued(), std::vector<std::string>{"Big I Game"});
  Click(M().StartwithWildNumberButton);
  EXPECT_EQ(Queued(), std::vector<std::string>{"Big I Game"}) << "no entry is chosen in the fresh copy";
}

TEST_F(ManagerTest, EveryPictureOfTheWindowsIsDrawnForItsControl) {
  OpenManager();
  ::ShowWildNumbers->Show();
  ::WildNumberBingoInfo->Show();
  for (forms::Form* w : std::vector<forms::Form*>{&M(), &*::ShowWildNumbers, &*::WildNumberBingoInfo}) {
    SCOPED_TRACE(w->Name());
    int named = 0;
    for (forms::Control* c : w->Controls()) {
      auto* img = dynamic_cast<forms::Image*>(c);
      // Controls that are not images are passed over; the count of images below keeps a window
      // without any from passing unchecked.
      if (img == nullptr) continue;
      ++named;
      ASSERT_TRUE(assets::Has(img->Picture)) << c->Name;
      // Equal sizes mean the picture fills its control without being stretched.
      EXPECT_EQ(assets::NaturalSize(img->Picture), QSizeF(img->Width, img->Height)) << c->Name;
    }
    EXPECT_GT(named, 0);
    EXPECT_TRUE(assets::Has(w->Picture)) << "the backdrop";
  }
}

}  // namespace
