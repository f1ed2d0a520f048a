// The sheet loaded by the first pattern choice of a run: what its load lays out, how later choices follow,
// and that the first choice of Small Diamond or All Around The Free, whose greying also sets the caller up,
// leaves the caller as the chooser's handler alone leaves it.

#include <map>

#include "bingo/catalogue.h"
#include "bingo/game_list.h"
#include "forms/testing.h"
#include "sheet_fixture.h"

namespace {

using orvik_test::Shown;
using bingo::CellSet;
using orvik_test::CellsWhere;
using orvik_test::Click;
using orvik_test::SheetTest;

TEST_F(SheetTest, TheFirstChoiceLoadsOneCardGreyedForThatPattern) {
  ASSERT_FALSE(PrintPattern.Loaded());
  Choose(1);  // Big X
  ASSERT_TRUE(PrintPattern.Loaded());
  patternsheet::PrintPattern& s = S();

  // One card: the sheet picked, in slot 1 only, greyed outside Big X.
  EXPECT_EQ(s.CardNumTXT.Text, "1");
  EXPECT_EQ(ShownPictures(1), std::vector<int>{Pick()});
  for (int slot = 2; slot <= 6; ++slot) EXPECT_TRUE(ShownPictures(slot).empty()) << slot;
  EXPECT_EQ(s.GreyCells(1), CellsWhere([](int c, int r) { return r != c && r != 4 - c; }));
  for (int slot = 2; slot <= 6; ++slot) EXPECT_TRUE(s.GreyCells(slot).Empty()) << slot;
  EXPECT_TRUE(s.OneCardCHECK.Visible);
  EXPECT_FALSE(s.OneCard.Visible);
  for (int n = 2; n <= 6; ++n) {
    EXPECT_FALSE(s.LayoutMark(n).Visible) << n;
    EXPECT_TRUE(s.LayoutButton(n).Visible) << n;
  }

  // Its lists.
  ASSERT_EQ(s.CardList.ListCount(), 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(s.CardList.List(i), "CardRow1Card" + std::to_string(i));
  ASSERT_EQ(s.GameList.ListCount(), 20);
  EXPECT_EQ(s.GameList.List(0), "No Pattern Game");
  EXPECT_EQ(s.GameList.List(18), "All Around The Free");
  EXPECT_EQ(s.GameList.List(19), "Picture Frame Game");

  // What stays out of sight.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&s.Label6, &s.GameList, &s.GameNameLBL, &s.CardNumTXT,
                                                                   &s.ShowB, &s.hideB, &s.ShowO, &s.HideO})
    EXPECT_FALSE(c->Visible) << c->Name;
  EXPECT_EQ(s.GameNameLBL.Caption, "GameNameLBL");
  EXPECT_EQ(s.GameNameLBL.Left, 0);
  int shownTwinsOrGrey = 0;
  s.ForEachTwin([&](forms::Image& twin) { shownTwinsOrGrey += twin.Visible; });
  s.greyout.ForEach([&](forms::Image& g) { shownTwinsOrGrey += g.Visible; });
  EXPECT_EQ(shownTwinsOrGrey, 0);

  // The chooser's handler went on after the load: the banner at the top left corner, the pattern's cells.
  EXPECT_EQ(Shown(s.patternbanner), std::vector<int>{1});
  EXPECT_EQ(s.patternbanner(1).Top, 120);
  EXPECT_EQ(s.patternbanner(1).Left, 120);
  EXPECT_EQ(s.patternbanner(5).Top, 120);
  EXPECT_EQ(s.LitCells(), CellSet::Parse("1, 5, 7, 9, 13, 17, 19, 21, 25"));
}

TEST_F(SheetTest, TheLoadPicksWithTheSharedGeneratorAndNoPatternGreysNothing) {
  forms::testing::ScriptRandom({0.5f});
  Choose(0);
  EXPECT_EQ(S().Label6.Caption, "CardRow1Card15");
  EXPECT_EQ(ShownPictures(1), std::vector<int>{15});
  EXPECT_TRUE(NoGrey());
  EXPECT_EQ(S().LitCells(), CellSet::All());
}

TEST_F(SheetTest, LaterChoicesChangeTheBannerAndCellsButNotTheCards) {
  Choose(19);  // Picture Frame
  const std::string pick = S().Label6.Caption;
  const CellSet grey = S().GreyCells(1);
  ASSERT_EQ(grey.Count(), 9);
  Choose(7);  // Small t
  EXPECT_EQ(Shown(S().patternbanner), std::vector<int>{7});
  EXPECT_EQ(S().LitCells(), CellSet::Parse("3, 8, 11-15, 18, 23"));
  EXPECT_EQ(S().Label6.Caption, pick);
  EXPECT_EQ(S().GreyCells(1), grey);
  EXPECT_EQ(ShownPictures(1), std::vector<int>{Pick()});
}

TEST_F(SheetTest, ASheetOnScreenIsLaidOutAgainForItsCountOfOneToFourCards) {
  Choose(2);
  patternsheet::PrintPattern& s = ShownSheet(3);
  Choose(16);  // Arrow: three cards again, greyed for Arrow; the banners below the card-count buttons
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.GreyCells(slot).Count(), slot <= 3 ? 14 : 0) << slot;
  EXPECT_EQ(Shown(s.patternbanner), std::vector<int>{16});
  EXPECT_EQ(s.patternbanner(16).Top, 1440);
  // With five cards it is not.
  Build(5);
  Choose(12);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(s.GreyCells(slot).Count(), 14) << slot;
  EXPECT_EQ(s.patternbanner(12).Top, 120);
}

TEST_F(SheetTest, AfterItsExitTheNextTouchLoadsTheSheetAfresh) {
  Choose(19);
  patternsheet::PrintPattern& s = ShownSheet(6);
  Click(s.ExitButton);
  forms::testing::FlushUnloaded();
  EXPECT_FALSE(PrintPattern.Loaded());
  // The next choice loads it again: one card, greyed for the pattern the chooser shows.
  Choose(17);
  EXPECT_EQ(S().CardNumTXT.Text, "1");
  EXPECT_EQ(S().GreyCells(1).Count(), 12);
  EXPECT_TRUE(S().GreyCells(6).Empty());
  EXPECT_EQ(S().GameList.ListCount(), 20);
  EXPECT_FALSE(S().Visible());
}

// ---- Small Diamond and All Around The Free as the first choice ------------------------------------------

// Everything the host can see or the game depends on, of the caller and the chooser's code: every control's
// visibility, texts and captions; the pool as a set (the handler shuffles it) and the called list in order.
std::map<std::string, std::string> CallerState() {
  std::map<std::string, std::string> state;
  caller75::bingo1& w = *bingo1;
  for (forms::Control* c : w.Controls()) {
    std::string value = c->Visible ? "shown" : "hidden";
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) value += " text=" + t->Text.get();
    if (auto* l = dynamic_cast<forms::Label*>(c)) value += " caption=" + l->Caption.get();
    if (auto* t = dynamic_cast<forms::Timer*>(c)) value += t->Enabled ? " running" : " stopped";
    state[c->Name + "/" + std::to_string(c->Index)] = value;
  }
  std::vector<std::string> pool = w.List1.Items();
  std::sort(pool.begin(), pool.end());
  for (const auto& name : pool) state["pool"] += name + " ";
  for (const auto& name : w.List2.Items()) state["called"] += name + " ";
  state["caption"] = w.Caption;
  state["chooser code"] = ChooseGame->GameChosen.Text;
  return state;
}

class FirstChoiceTest : public SheetTest {
 protected:
  // A fresh run up to the chooser: in the simple view, or with the next game keeping the board, when asked;
  // with the sheet loaded beforehand (by a touch, with no pattern shown) when asked.
  void FreshRun(bool simple, bool keepBoard, bool sheetLoaded) {
    forms::testing::ResetWorld(Folder());
    // Both runs call the same numbers.
    forms::testing::SeedRandom(17);
    forms::testing::SetClock([] { return std::uint64_t{1234567}; });
    bingo1->Show();
    if (simple) Click(W().RemoveOtherStuffButton);
    if (keepBoard) {
      Click(W().CallANumberButton);
      Click(W().CallANumberButton);
      W().TakeGameList({bingo::ReadGameListEntry("(NR)Next Game")});
    }
    patterns::OpenChooserFromCaller();
    if (sheetLoaded) { ASSERT_TRUE(PrintPattern->GreyCells(1).Empty()); }
  }
};

TEST_F(FirstChoiceTest, SmallDiamondOrAllAroundTheFreeLoadsTheSheetOnceAndLeavesTheCallerAsTheHandlerAlone) {
  struct Run {
    bool simple, keepBoard;
  };
  for (int id : {11, 18}) {
    for (Run run : {Run{false, false}, Run{true, false}, Run{false, true}}) {
      SCOPED_TRACE("pattern " + std::to_string(id) + (run.simple ? ", simple view" : "") +
                   (run.keepBoard ? ", board kept" : ""));
      FreshRun(run.simple, run.keepBoard, /*sheetLoaded=*/true);
      Choose(id);
      const auto alone = CallerState();

      FreshRun(run.simple, run.keepBoard, /*sheetLoaded=*/false);
      ASSERT_FALSE(PrintPattern.Loaded());
      Choose(id);
      // Loaded once, inside the handler: its load greyed slot 1, and the handler's writes reached the same
      // window.
      int sheets = 0;
      for (forms::Form* f : forms::LoadedForms()) sheets += f->Name() == "PrintPattern";
      EXPECT_EQ(sheets, 1);
      EXPECT_EQ(S().GameList.ListCount(), 20);
      EXPECT_EQ(S().GreyCells(1), bingo::PatternById(id).mask.Complement());
      EXPECT_EQ(Shown(S().patternbanner), std::vector<int>{id});
      EXPECT_EQ(S().LitCells(), bingo::PatternById(id).mask);

      const auto withLoad = CallerState();
      for (const auto& [control, value] : alone) EXPECT_EQ(withLoad.at(control), value) << control;
      size_t calledInPlay = 0;
      for (const auto& name : W().List2.Items()) calledInPlay += name[0] != 'B' && name[0] != 'O';
      EXPECT_EQ(W().List1.Items().size(), 45 - calledInPlay);
    }
  }
}

}  // namespace
