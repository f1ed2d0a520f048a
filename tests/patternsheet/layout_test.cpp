// The sheet's card-count layouts and the picking of a prepared sheet for them, the build's three stages, the
// resets of its pattern card and print side, and its own small buttons.

#include "patterns/customgame.h"
#include "forms/testing.h"
#include "sheet_fixture.h"

namespace {

using bingo::CellSet;
using orvik_test::Click;
using orvik_test::SheetTest;

// A scripted value that picks prepared sheet i of thirty.
float PickOf(int i) { return (static_cast<float>(i) + 0.5f) / 30.0f; }

TEST_F(SheetTest, EachCardCountShowsThePickInItsSlotsAndNothingElse) {
  Choose(19);
  patternsheet::PrintPattern& s = ShownSheet();
  for (int n : {6, 2, 5, 3, 4, 1, 6}) {
    SCOPED_TRACE(std::to_string(n) + " cards");
    forms::testing::ScriptRandom({PickOf(n + 10)});
    Build(n);
    const int i = Pick();
    EXPECT_EQ(i, n + 10);
    EXPECT_EQ(s.CardNumTXT.Text, std::to_string(n));
    for (int m = 1; m <= 6; ++m) {
      EXPECT_EQ(s.LayoutMark(m).Visible, m == n) << m;
      EXPECT_EQ(s.LayoutButton(m).Visible, m != n) << m;
    }
    // Slots 1 to 4 show picture i, slots 5 and 6 picture 29 - i, up to the count.
    for (int slot = 1; slot <= 6; ++slot) {
      const std::vector<int> expected = slot > n ? std::vector<int>{} : std::vector<int>{slot <= 4 ? i : 29 - i};
      EXPECT_EQ(ShownPictures(slot), expected) << "slot " << slot;
      for (int p = 0; p < 30; ++p) {
        EXPECT_EQ(s.SlotPicture(slot, p).Left, patternsheet::PrintPattern::SlotLeft(slot));
        EXPECT_EQ(s.SlotPicture(slot, p).Top, patternsheet::PrintPattern::SlotTop(slot));
      }
    }
    // Every overlay shown was shown by this greying; the list holds the thirty, once each.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.GreyCells(slot).Count(), slot <= n ? 9 : 0);
    EXPECT_EQ(s.CardList.ListCount(), 30);
  }
}

TEST_F(SheetTest, APickMatchesWholeNamesOnlyAndTheListIsNeverShortened) {
  Choose(0);
  patternsheet::PrintPattern& s = ShownSheet();
  // The first sheet and the last, and 1 which begins 10 to 19.
  for (int i : {0, 29, 1, 14}) {
    forms::testing::ScriptRandom({PickOf(i)});
    Build(6);
    EXPECT_EQ(ShownPictures(1), std::vector<int>{i});
    EXPECT_EQ(ShownPictures(5), std::vector<int>{29 - i});
    EXPECT_EQ(ShownPictures(6), std::vector<int>{29 - i});
  }
  // The same sheet may come up twice in a row.
  forms::testing::ScriptRandom({PickOf(14)});
  Click(s.GenerateBingoCards);
  EXPECT_EQ(Pick(), 14);
  EXPECT_EQ(s.CardList.ListCount(), 30);

  // With the list empty the pick stays and its pictures show again; a caption that names no sheet shows none.
  s.CardList.Clear();
  s.Label6.Caption = "CardRow1Card7";
  s.GenerateSIXcard();
  EXPECT_EQ(ShownPictures(2), std::vector<int>{7});
  EXPECT_EQ(ShownPictures(6), std::vector<int>{22});
  s.Label6.Caption = "1";
  s.GenerateFOURcard();
  for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(ShownPictures(slot).empty()) << slot;
  EXPECT_EQ(ShownPictures(5), std::vector<int>{22}) << "slot 5 is not the four-card picker's";
}

TEST_F(SheetTest, TheBuildPicksForEveryLayoutMarkedThenNoPatternByItsNameThenTheBannersGreying) {
  Choose(6);  // Big T
  patternsheet::PrintPattern& s = ShownSheet(2);
  // No layout marked: nothing picked, nothing greyed, even for No Pattern by name.
  const std::string pick = s.Label6.Caption;
  const CellSet grey = s.GreyCells(1);
  for (int n = 1; n <= 6; ++n) s.LayoutMark(n).Visible = false;
  s.GameNameLBL.Caption = "No Pattern Game";
  s.GenerateBingoCards_Click();
  EXPECT_EQ(s.Label6.Caption, pick);
  EXPECT_EQ(s.GreyCells(1), grey);

  // "No Pattern Game" with Big T's banner shown: the sheet is cleared, then greyed for Big T.
  s.ThreeCardCHECK.Visible = true;
  s.GenerateBingoCards_Click();
  EXPECT_EQ(s.GreyCells(3).Count(), 4);
  // Two banners shown: the later one's greying is what stays.
  s.patternbanner(19).Visible = true;
  s.GenerateBingoCards_Click();
  EXPECT_EQ(s.GreyCells(3).Count(), 9);
  // Two layouts marked, 1 and 3: both pick, the three-card greying stays.
  s.OneCardCHECK.Visible = true;
  s.GenerateBingoCards_Click();
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(ShownPictures(slot).size(), 1u) << slot;
  EXPECT_EQ(s.GreyCells(3).Count(), 9);
  // No banner at all and no name: the pictures change, the overlays stay.
  for (int i = 0; i <= 20; ++i) s.patternbanner(i).Visible = false;
  s.GameNameLBL.Caption = "GameNameLBL";
  s.GenerateBingoCards_Click();
  EXPECT_EQ(s.GreyCells(3).Count(), 9);
}

TEST_F(SheetTest, TheResetsClearThePrintSideAndThePatternCardAndCopyTheChoosersCardOver) {
  Choose(16);
  patternsheet::PrintPattern& s = S();
  s.greyout(0).Visible = true;
  s.greyout(149).Visible = true;
  s.A[3].Visible = true;
  s.EBIGCard(29).Visible = true;
  s.NoB.Visible = true;
  s.ResetCards();
  s.ResetCards();
  int shown = 0;
  s.ForEachTwin([&](forms::Image& twin) { shown += twin.Visible; });
  s.greyout.ForEach([&](forms::Image& g) { shown += g.Visible; });
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(ShownPictures(1).size(), 1u) << "the prepared pictures are not the print side";
  EXPECT_EQ(s.GreyCells(1).Count(), 14);

  s.ResetBingoCardPattern();
  EXPECT_TRUE(s.LitCells().Empty());
  EXPECT_TRUE(s.NoB.Visible);

  // The union of the two cards.
  C().ShowCells(CellSet::Parse("1, 13"));
  s.Red5.Visible = true;
  s.CopyRedOver();
  EXPECT_EQ(s.LitCells(), CellSet::Parse("1, 5, 13"));
  // A chooser not loaded is loaded with an empty card, which adds nothing.
  ChooseGame.Unload();
  forms::testing::FlushUnloaded();
  s.CopyRedOver();
  EXPECT_EQ(s.LitCells(), CellSet::Parse("1, 5, 13"));
  EXPECT_TRUE(ChooseGame.Loaded());
}

TEST_F(SheetTest, TheColumnButtonsSwapWithinTheirPairAndChangeNothingElse) {
  Choose(12);
  patternsheet::PrintPattern& s = ShownSheet(4);
  const std::string pick = s.Label6.Caption;
  const CellSet grey = s.GreyCells(4);
  struct Pair {
    forms::Image& show;
    forms::Image& hide;
  };
  for (Pair p : {Pair{s.ShowB, s.hideB}, Pair{s.ShowI, s.HideI}, Pair{s.ShowN, s.HideN}, Pair{s.ShowG, s.HideG},
                 Pair{s.ShowO, s.HideO}}) {
    SCOPED_TRACE(p.show.Name);
    EXPECT_FALSE(p.show.Visible);
    EXPECT_FALSE(p.hide.Visible);
    p.hide.Visible = true;
    Click(p.hide);
    EXPECT_TRUE(p.show.Visible);
    EXPECT_FALSE(p.hide.Visible);
    Click(p.show);
    EXPECT_FALSE(p.show.Visible);
    EXPECT_TRUE(p.hide.Visible);
    p.hide.Visible = false;
  }
  EXPECT_EQ(s.Label6.Caption, pick);
  EXPECT_EQ(s.GreyCells(4), grey);
}

TEST_F(SheetTest, ItsOwnButtonsShowTheGameListAndCloseTheSheet) {
  Choose(5);
  patternsheet::PrintPattern& s = ShownSheet();
  EXPECT_FALSE(s.GameList.Visible);
  Click(s.ChooseGamePatternButton);
  EXPECT_TRUE(s.GameList.Visible);

  // Make A Custom Pattern opens the custom pattern editor, empties the chooser's small card and closes the
  // sheet.
  C().ShowCells(CellSet::Parse("3-7"));
  Click(s.CustomPatternButton);
  ASSERT_TRUE(CustomGame.Loaded());
  EXPECT_TRUE(CustomGame->Visible());
  EXPECT_TRUE(C().LitCells().Empty());
  EXPECT_FALSE(PrintPattern.Loaded());

  Choose(5);
  Click(ShownSheet().ExitButton);
  EXPECT_FALSE(PrintPattern.Loaded());
}

TEST_F(SheetTest, PickNumberDrawsFromTheEditorsBagAndNeverRefillsIt) {
  Choose(0);
  patternsheet::PrintPattern& s = S();
  patterns::CustomGame& editor = *CustomGame;
  const int full = editor.List1.ListCount();
  ASSERT_GT(full, 0);
  forms::testing::ScriptRandom({0.0f});
  const std::string first = editor.List1.List(0);
  s.PickNumber();
  EXPECT_EQ(editor.Text1.Text.get(), first);
  EXPECT_EQ(editor.List1.ListCount(), full - 1);
  while (editor.List1.ListCount() > 0) s.PickNumber();
  const std::string last = editor.Text1.Text;
  s.PickNumber();
  EXPECT_EQ(editor.List1.ListCount(), 0);
  EXPECT_EQ(editor.Text1.Text.get(), last);
}

TEST_F(SheetTest, TheBackgroundIsSetAsideAndPutBack) {
  Choose(0);
  patternsheet::PrintPattern& s = S();
  const std::string background = s.Picture;
  ASSERT_FALSE(background.empty());
  // Put back before it was set aside: none.
  s.RestoreMyPicture();
  EXPECT_EQ(s.Picture.get(), "");
  s.Picture = background;
  s.RemovePicture();
  EXPECT_EQ(s.Picture.get(), "");
  EXPECT_EQ(s.BackColor.get(), forms::kWhite);
  s.RestoreMyPicture();
  EXPECT_EQ(s.Picture.get(), background);
  // Set aside twice: the second keeps the empty one.
  s.RemovePicture();
  s.RemovePicture();
  s.RestoreMyPicture();
  EXPECT_EQ(s.Picture.get(), "");
}

}  // namespace
