// The board-only reload that starts a queued custom game: a fresh game on the caller without reloading the
// window, whatever the last game left.

#include "gamelist_fixture.h"

namespace {

using orvik_test::Click;
using orvik_test::GameListTest;
using orvik_test::PressKey;

class ReloadTest : public GameListTest {};

TEST_F(ReloadTest, WhateverTheLastGameLeftTheNewGameStartsFresh) {
  // A game with a column out, even-only calling, a wild call and the auto-caller running.
  W().ExcludeColumn(2);
  Click(W().OptionsButton);
  Click(W().CallEvenOnlyButton);
  ArmWild();
  Call("B4");
  Call("G58");
  PressKey(W(), Qt::Key_A);
  W().Label2.Caption = "French";
  Click(W().turnmuteon);

  W().ReloadJustTheNumberBoard();
  EXPECT_EQ(Pool().size(), 75u);
  EXPECT_TRUE(Called().empty());
  EXPECT_EQ(W().numcount.Caption, "0");
  EXPECT_TRUE(W().CallCount(0).Visible);
  EXPECT_EQ(W().Label4.Caption, "Numbers Have Been Called.");
  EXPECT_EQ(OutColumns(), "");
  EXPECT_EQ(W().GameChosenTXT.Text, "None");
  for (int k = 1; k <= 25; ++k) EXPECT_FALSE(W().RedCell(k).Visible) << k;
  EXPECT_TRUE(W().blankbingocard.Visible);
  // The auto-caller stays stopped, also through a change of speed.
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_EQ(W().Label5.Caption, "Autocaller is OFF");
  EXPECT_TRUE(W().TurnAutoCallerONButton.Visible);
  EXPECT_FALSE(W().TurnAutoCallerOFFButton.Visible);
  EXPECT_FALSE(W().AutoCallTimerBack.Visible);
  Click(W().SpeedUpButton);
  EXPECT_FALSE(W().AutoCall.Enabled);
  // What the host chose stays: language, sound, the mode still armed or not.
  EXPECT_EQ(W().Label2.Caption, "French");
  EXPECT_TRUE(W().turnmuteoff.Visible);
  ExpectPoolInvariants();
}

TEST_F(ReloadTest, TheBoardIsFreshInEitherView) {
  Call("B1");
  W().ReloadJustTheNumberBoard();
  for (int k = 0; k < 75; ++k) EXPECT_TRUE(W().boardnum(k).Visible) << k;
  Call("B2");
  Click(W().ShowNumCall);
  W().ReloadJustTheNumberBoard();
  for (int k = 0; k < 75; ++k) EXPECT_FALSE(W().boardnum(k).Visible) << k;
  ExpectPoolInvariants();
}

TEST_F(ReloadTest, TheNewGameStartsWithoutTheLastGamesNumbers) {
  Call("N40");
  Call("O70");
  W().ReloadJustTheNumberBoard();
  for (int i = 0; i <= 76; ++i) EXPECT_FALSE(W().lastnum75(i).Visible) << i;
  for (int k = 1; k <= 75; ++k) EXPECT_FALSE(W().BigNumber(k).Visible) << k;
  // Repeat has no number to repeat.
  forms::testing::ClearSounds();
  Click(W().Image16);
  EXPECT_TRUE(forms::testing::Sounds().empty());
  EXPECT_EQ(W().Label1.Caption, "");
  // The first call counts one and shows no previous number.
  Call("G47");
  EXPECT_EQ(W().numcount.Caption, "1");
  EXPECT_EQ(W().Label4.Caption, "Number Have Been Called.");
  for (int i = 0; i <= 76; ++i) EXPECT_FALSE(W().lastnum75(i).Visible) << i;
}

TEST_F(ReloadTest, TheCallButtonWorksAgainAfterAFinishedGame) {
  for (const std::string& name : bingo::NumberNames()) Call(name);
  ASSERT_FALSE(W().CallANumberButton.Enabled);
  W().ReloadJustTheNumberBoard();
  EXPECT_TRUE(W().CallANumberButton.Enabled);
  Click(W().CallANumberButton);
  EXPECT_EQ(W().numcount.Caption, "1");
}

TEST_F(ReloadTest, TheSimpleViewStaysSimple) {
  PressKey(W(), Qt::Key_S);
  W().ReloadJustTheNumberBoard();
  EXPECT_EQ(W().NormalORSimpleTXT.Text, "simple");
  EXPECT_FALSE(W().YesCallBButton.Visible);
  EXPECT_TRUE(W().dontcallbOFF.Visible);
  EXPECT_FALSE(W().LangaugeMenu.Visible);
}

}  // namespace
