// The 75-ball caller window: its start-up state, its layering, its resizing, opening and leaving it.

#include <set>
#include <type_traits>
#include <utility>

#include "app/welcome.h"
#include "caller75/bingo1.h"
#include "forms/widgets_p.h"
#include "support/world.h"

namespace {

using bingo::NumberNames;

// The controls that show the game and the game list are the caller's alone to write: every other window sees
// them read-only, so a write from outside does not compile.
template <class Member>
constexpr bool kReadOnly = std::is_const_v<std::remove_reference_t<Member>>;
using Caller = caller75::bingo1;
// std::declval<Caller&>() gives a caller that is not const, so the const found has to come from
// the member's own declared type. The reference is stripped first because a reference type itself
// is not const, whatever it refers to.
static_assert(kReadOnly<decltype(std::declval<Caller&>().List1)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().List2)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().numcount)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().DonotcallBtxt)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().DonotcallItxt)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().DonotcallNtxt)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().DonotcallGtxt)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().DonotcallOtxt)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().WildNumberIcon)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().GameList)>);
static_assert(kReadOnly<decltype(std::declval<Caller&>().NextGameLBL)>);
// Here the return type of a function is checked; the call sits inside decltype and is not run.
static_assert(kReadOnly<decltype(std::declval<Caller&>().ColumnStateText(0))>);

// Returns its own copy, so a pool taken before an unload can be compared with the next one. Using
// bingo1 while it is not loaded loads it, which makes this a way to start a new game.
std::vector<std::string> Pool() { return bingo1->List1.Items(); }

class CallerWindowTest : public orvik_test::World {};

TEST_F(CallerWindowTest, ALoadStartsAFreshGame) {
  caller75::bingo1& w = *bingo1;
  // The pool: each of the 75 names once; nothing called.
  std::multiset<std::string> pool(w.List1.Items().begin(), w.List1.Items().end());
  // Multisets leave the shuffled order out of the comparison but still show a name that is doubled
  // or lost.
  std::multiset<std::string> all(NumberNames().begin(), NumberNames().end());
  EXPECT_EQ(pool, all);
  EXPECT_EQ(w.List2.ListCount(), 0);
  EXPECT_EQ(w.numcount.Caption, "0");
  EXPECT_TRUE(w.CallCount(0).Visible);
  EXPECT_EQ(w.Label4.Caption, "Numbers Have Been Called.");
  EXPECT_EQ(w.Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  // Voice and sound.
  EXPECT_EQ(w.Label2.Caption, "English");
  EXPECT_TRUE(w.turnmuteon.Visible);
  EXPECT_FALSE(w.turnmuteoff.Visible);
  EXPECT_FALSE(w.LangaugeMenu.Visible);
  EXPECT_TRUE(w.ENChooseCHECK.Visible) << "the menu's tick is on English";
  EXPECT_FALSE(w.ENChoose.Visible);
  EXPECT_TRUE(w.PickLanguage.Enabled);
  // Auto-caller off at 9 seconds.
  EXPECT_FALSE(w.AutoCall.Enabled);
  EXPECT_TRUE(w.TurnAutoCallerONButton.Visible);
  EXPECT_FALSE(w.TurnAutoCallerOFFButton.Visible);
  EXPECT_EQ(w.AutoCallStatus.Caption, "OFF");
  EXPECT_EQ(w.Label5.Caption, "Autocaller is OFF");
  EXPECT_EQ(w.AutoTimerInterval.Caption, "9");
  EXPECT_EQ(w.CountdownTimelbl.Caption, "9");
  EXPECT_EQ(w.AutoCallSpeedChosen.Text, "9");
  EXPECT_EQ(w.countdowninterval.Caption, "Numbers will be called every 9 seconds.");
  EXPECT_FALSE(w.countdowninterval.Visible);
  EXPECT_FLOAT_EQ(w.SpeedSelectedSlider.Top, 6210);
  // Of pictures 0 to 18 the one for 9 seconds is number 7, the same index as the speed mark the
  // slider sits on.
  for (int i = 0; i <= 18; ++i) EXPECT_EQ(w.AutoCallCountInterval(i).Visible, i == 7) << i;
  // Board: uncalled view, every lamp lit, every column called.
  EXPECT_TRUE(w.ShowNumCall.Visible);
  EXPECT_FALSE(w.ShowNumunCall.Visible);
  EXPECT_EQ(w.NumbersUncalledTXT.Text, "Called");
  // Board lamps are indexed from 0, so number n is lamp n - 1, while BigNumber further down takes
  // the number itself, 1 to 75.
  for (int k = 0; k < 75; ++k) EXPECT_TRUE(w.boardnum(k).Visible) << k;
  for (auto* t : {&w.DonotcallBtxt, &w.DonotcallItxt, &w.DonotcallNtxt, &w.DonotcallGtxt, &w.DonotcallOtxt})
    EXPECT_EQ(t->Text, "OFF");
  for (auto* b : {&w.YesCallBButton, &w.YesCallIButton, &w.YesCallNButton, &w.YesCallGButton, &w.YesCallOButton})
    EXPECT_FALSE(b->Visible);
  EXPECT_TRUE(w.dontcallbOFF.Visible);
  EXPECT_FALSE(w.dontcallbON.Visible);
  // No pattern.
  for (int id = 0; id <= 20; ++id) EXPECT_EQ(w.patternbanner(id).Visible, id == 0) << id;
  EXPECT_EQ(w.GameChosenTXT.Text, "None");
  for (int n = 1; n <= 25; ++n) EXPECT_FALSE(w.RedCell(n).Visible);
  EXPECT_FALSE(w.NoB.Visible);
  EXPECT_FALSE(w.PatternBlinker.Enabled);
  // Nothing on show yet: no big number, no previous number.
  for (int k = 1; k <= 75; ++k) EXPECT_FALSE(w.BigNumber(k).Visible);
  w.lastnum75.ForEach([](forms::Image& p) { EXPECT_FALSE(p.Visible); });
  EXPECT_EQ(w.Label6.Caption, "");
  EXPECT_EQ(w.Label3.Caption, "X");
  // Normal view, the shortcuts strip.
  EXPECT_FALSE(w.NormalBoardViewButton.Visible);
  EXPECT_TRUE(w.RemoveOtherStuffButton.Visible);
  EXPECT_TRUE(w.shortcuts.Visible);
  EXPECT_TRUE(w.OptionsButton.Visible);
  EXPECT_FALSE(w.OptionsBar.Visible);
  EXPECT_FALSE(w.WildNumberButton.Visible);
  EXPECT_FALSE(w.GameListBanner.Visible);
  EXPECT_FALSE(w.WildNumberIcon.Visible);
  EXPECT_TRUE(w.KeyPreview);
}

TEST_F(CallerWindowTest, APoolIsShuffledDifferentlyAtEachLoad) {
  std::vector<std::string> first = Pool();
  // Unloads the caller; the Pool() on the next line loads it anew with another shuffle. With 75
  // names the chance of drawing the same order twice is practically nil, so the test does not
  // depend on luck.
  bingo1.Unload();
  std::vector<std::string> second = Pool();
  EXPECT_NE(first, second);
  std::vector<std::string> boardOrder(NumberNames().begin(), NumberNames().end());
  EXPECT_NE(first, boardOrder);
}

TEST_F(CallerWindowTest, ALoadByTouchLeavesTheCallerHiddenAndLoadsNoOtherWindow) {
  // The value is not used: reading a property is the touch that loads the window.
  std::string caption = bingo1->Caption;
  EXPECT_FALSE(bingo1->Visible());
  ASSERT_EQ(forms::LoadedForms().size(), 1u);
  EXPECT_EQ(forms::LoadedForms()[0]->Name(), "bingo1");
}

TEST_F(CallerWindowTest, ThePlacesTheLayoutGives) {
  caller75::bingo1& w = *bingo1;
  EXPECT_FLOAT_EQ(w.boardnum(0).Left, 3360);
  // Lamp 14 ends the first row: 14 steps of 720 from 3360 give 13440.
  EXPECT_FLOAT_EQ(w.boardnum(14).Left, 13440);
  EXPECT_FLOAT_EQ(w.boardnum(74).Top, 4200);
  EXPECT_FLOAT_EQ(w.Red13.Left, 10920);
  EXPECT_FLOAT_EQ(w.Red13.Top, 6930);
  EXPECT_FLOAT_EQ(w.HelpButton.Top, 120);
  EXPECT_FLOAT_EQ(w.Image15.Top, 700);
  EXPECT_FLOAT_EQ(w.YesCallBButton2.Top, w.donotcallBbutton2.Top);
  EXPECT_FLOAT_EQ(w.YesCalloButton2.Top, 4180);
  EXPECT_FALSE(w.YesCallBButton2.Visible);
  // 14880 lies to the right of the 14640 wide client area, as does List1 at 15000.
  EXPECT_FLOAT_EQ(w.lastnum75(68).Left, 14880) << "the spare previous-number picture stays out of sight";
  EXPECT_FLOAT_EQ(w.lastnum75(0).Left, 120);
  EXPECT_FLOAT_EQ(w.List1.Left, 15000);
  EXPECT_FLOAT_EQ(w.speedsetting(0).Top, 5260) << "the fastest mark is at the top";
  EXPECT_FLOAT_EQ(w.speedsetting(18).Top, 7690);
  // Counts the controls of the whole layout, so one added or removed has to be followed up here.
  EXPECT_EQ(w.Controls().size(), 561u);
}

TEST_F(CallerWindowTest, WhatTheHostSeesWhereControlsOverlap) {
  caller75::bingo1& w = *bingo1;
  // The big-number place: a big picture, when one is shown, lies over the start tile.
  EXPECT_EQ(w.HitTest(1300, 1400), &w.Label1) << "the empty current-number label lies over the start tile";
  w.Label1.Visible = false;
  EXPECT_EQ(w.HitTest(1300, 1400), &w.Image2);
  w.BigNumber(42).Visible = true;
  EXPECT_EQ(w.HitTest(1300, 1400), &w.BigNumber(42));
  // The previous-number place.
  w.lastnum75(0).Visible = true;
  EXPECT_EQ(w.HitTest(1300, 3600), &w.lastnum75(0));
  // The column panel: the visible one of each pair, over the backdrop.
  EXPECT_EQ(w.HitTest(4000, 5200), &w.donotcallBbutton);
  w.donotcallBbutton.Visible = false;
  w.YesCallBButton.Visible = true;
  EXPECT_EQ(w.HitTest(4000, 5200), &w.YesCallBButton);
  // A board lamp that is dark shows the backdrop.
  w.boardnum(0).Visible = false;
  EXPECT_EQ(w.HitTest(3500, 1400), &w.Image1);
  // The language menu lies over the board, the language panel over the menu.
  w.OpenLanguageMenu();
  QWidget* panel = w.Picture1.Widget();
  QWidget* menu = w.LangaugeMenu.Widget();
  // childAt takes pixels, hence ToPixels, and returns the innermost child at the point. That may
  // be a control lying on the panel, so a descendant of the panel counts as well.
  QWidget* atTop = w.Window()->childAt(forms::ToPixels(4000), forms::ToPixels(500));
  EXPECT_TRUE(atTop == panel || panel->isAncestorOf(atTop));
  QWidget* below = w.Window()->childAt(forms::ToPixels(4000), forms::ToPixels(2000));
  EXPECT_TRUE(below == menu || menu->isAncestorOf(below));
}

TEST_F(CallerWindowTest, TheResizerRescalesTheCallerAndComesBackExactly) {
  caller75::bingo1& w = *bingo1;
  w.Show();
  struct Place {
    float l, t, wd, h, font;
    // Compares the floats exactly, so rounding left behind by the resizes would make the last
    // comparison fail.
    bool operator==(const Place&) const = default;
  };
  // Walks Controls() in its own order, so two snapshots can be compared entry by entry. Controls
  // without geometry and the resizer itself are left out; a control without a font gets size 0.
  auto snapshot = [&w] {
    std::vector<Place> s;
    for (forms::Control* c : w.Controls())
      if (c->HasGeometry() && c != &w.Resizer1)
        s.push_back({c->Left, c->Top, c->Width, c->Height, c->GetFont() ? float(c->GetFont()->Size) : 0.0f});
    return s;
  };
  std::vector<Place> recorded = snapshot();
  // The recorded client area is 14640 by 9015. Width goes to about 0.8 and height to about 0.5, so
  // the button at 210 moves to about 168, and the 14.25 point font, which follows the smaller
  // factor, shrinks to about 7.1.
  w.ResizeClient(14640 * 0.8f, 9015 * 0.5f);
  // The desktop sizes windows in whole pixels: the factors are those of the client area it gave.
  const float xr = w.ScaleWidth() / 14640, yr = w.ScaleHeight() / 9015;
  EXPECT_NEAR(xr, 0.8f, 0.002f);
  EXPECT_FLOAT_EQ(w.CallANumberButton.Left, 210 * xr);
  EXPECT_FLOAT_EQ(w.CallANumberButton.Height, 960 * yr);
  EXPECT_FLOAT_EQ(w.Label2.Font.Size, 14.25f * std::min(xr, yr));
  EXPECT_FLOAT_EQ(w.SpeedSelectedSlider.Top, w.speedsetting(7).Top) << "the slider is put back on its mark";
  // Only the width grows: the factors are 1.5 and 1, the smaller is 1, so the 72 point font stays
  // as it is.
  w.ResizeClient(14640 * 1.5f, 9015);
  EXPECT_FLOAT_EQ(w.boardnum(14).Left, 13440 * (w.ScaleWidth() / 14640));
  EXPECT_FLOAT_EQ(w.Label1.Font.Size, 72) << "fonts follow the smaller factor";
  w.ResizeClient(14640, 9015);
  EXPECT_EQ(snapshot(), recorded);
}

TEST_F(CallerWindowTest, TheSeventyFiveBallChoiceOpensTheCallerAndExitComesBack) {
  Welcome->Show();
  orvik_test::Click(Welcome->Choose75NumberBingo);
  ASSERT_TRUE(bingo1.Loaded());
  EXPECT_TRUE(bingo1->Visible());
  EXPECT_FALSE(Welcome->Visible());
  EXPECT_TRUE(Welcome.Loaded());
  // Taken before Exit, because the pool goes with the window.
  std::vector<std::string> firstGame = Pool();

  orvik_test::Click(bingo1->ExitButton);
  EXPECT_FALSE(bingo1.Loaded());
  EXPECT_TRUE(Welcome->Visible());

  // A second choice in the same run starts a fresh game.
  orvik_test::Click(Welcome->Choose75NumberBingo);
  EXPECT_TRUE(bingo1->Visible());
  EXPECT_NE(Pool(), firstGame);
}

TEST_F(CallerWindowTest, ClosingTheCallerActsAsItsExit) {
  Welcome->Show();
  orvik_test::Click(Welcome->Choose75NumberBingo);
  bingo1->Window()->close();
  EXPECT_FALSE(bingo1.Loaded());
  EXPECT_TRUE(Welcome->Visible());
  // The caller was the last visible window, and closing that one ends a Qt application by default;
  // here Welcome has to take over instead.
  EXPECT_FALSE(forms::testing::QuitRequested());
}

}  // namespace
