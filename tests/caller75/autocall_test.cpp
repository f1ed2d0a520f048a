// The auto-caller: its one-second countdown on the timer's ticks, the call at zero, the speed ladder,
// and every way it stops.

#include "caller_fixture.h"

namespace {

using orvik_test::CallerTest;
using orvik_test::PressKey;

// Drives the auto-caller by calling its timer's Tick() directly, one call for each second. Ticks
// lower a count that starts at the period; the tick that brings it to zero calls a number and
// reloads the count. Speed changes, calls by hand, the off key, a resize and the end of the game
// all meet that same count, which the tests read from CountdownTimelbl and the countdown pictures,
// with List2 as the record of calls.
class AutoCallTest : public CallerTest {
 protected:
  // The countdown pictures on show, as the seconds they read (item i reads 20 - i).
  std::vector<int> CountdownShown() {
    std::vector<int> v;
    for (int i : orvik_test::Shown(W().countdownnumber)) v.push_back(20 - i);
    return v;
  }
  void Tick() { W().AutoCall.Tick(); }
};

TEST_F(AutoCallTest, NineSecondsCountDownThenCallAndStartAgain) {
  PressKey(W(), Qt::Key_A);
  EXPECT_TRUE(W().AutoCall.Enabled);
  EXPECT_EQ(W().AutoCall.Interval, 1000);
  EXPECT_EQ(W().Label5.Caption, "Autocaller Is ON");
  EXPECT_TRUE(W().TurnAutoCallerOFFButton.Visible);
  EXPECT_TRUE(W().AutoCallTimerBack.Visible);
  EXPECT_TRUE(W().countdowninterval.Visible);
  EXPECT_EQ(W().countdowninterval.Caption, "Numbers will be called every 9 seconds.");
  EXPECT_TRUE(CountdownShown().empty()) << "no countdown picture before the first tick";
  for (int second = 1; second <= 8; ++second) {
    Tick();
    // The whole list is compared, so the picture of the second before must be hidden as well. The
    // first tick shows 8 and the eighth shows 1.
    EXPECT_EQ(CountdownShown(), std::vector<int>{9 - second}) << "at " << second << " s";
    EXPECT_EQ(W().List2.ListCount(), 0);
  }
  Tick();  // 9 s: "00" and a call
  EXPECT_EQ(CountdownShown(), std::vector<int>{0});
  EXPECT_EQ(W().List2.ListCount(), 1);
  // On the tick that calls, the picture still reads 0 while the label already holds the next full
  // period.
  EXPECT_EQ(W().CountdownTimelbl.Caption, "9");
  EXPECT_TRUE(W().AutoCall.Enabled);
  // Eight ticks without a call show that the tick at zero is not counted towards the next round.
  for (int second = 1; second <= 8; ++second) Tick();
  EXPECT_EQ(W().List2.ListCount(), 1);
  Tick();  // 18 s
  EXPECT_EQ(W().List2.ListCount(), 2);
}

TEST_F(AutoCallTest, ACallByHandLeavesTheCountdownRunning) {
  PressKey(W(), Qt::Key_A);
  Tick();
  Tick();
  PressKey(W(), Qt::Key_C);
  EXPECT_EQ(W().List2.ListCount(), 1);
  EXPECT_EQ(W().CountdownTimelbl.Caption, "7");
  // Two ticks took the count from 9 to 7, so seven more reach the call. Had the call by hand
  // restarted the count, nine would be needed.
  for (int i = 0; i < 7; ++i) Tick();
  EXPECT_EQ(W().List2.ListCount(), 2);
}

TEST_F(AutoCallTest, ASpeedChangeRestartsTheCountdownFromTheNewPeriod) {
  PressKey(W(), Qt::Key_A);
  for (int i = 0; i < 4; ++i) Tick();  // 5 seconds left
  orvik_test::Click(W().SpeedUpButton);
  EXPECT_EQ(W().AutoTimerInterval.Caption, "8");
  EXPECT_EQ(W().CountdownTimelbl.Caption, "8");
  EXPECT_EQ(W().countdowninterval.Caption, "Numbers will be called every 8 seconds.");
  // The item index is the period less 2: 8 seconds is item 6, 2 seconds item 0, 10 seconds item 8.
  EXPECT_TRUE(W().AutoCallCountInterval(6).Visible);
  EXPECT_FLOAT_EQ(W().SpeedSelectedSlider.Top, W().speedsetting(6).Top);
  // Five seconds were left before the press, so a count that was not restarted would call within
  // these seven ticks.
  for (int i = 0; i < 7; ++i) Tick();
  EXPECT_EQ(W().List2.ListCount(), 0);
  Tick();  // 8 seconds after the press
  EXPECT_EQ(W().List2.ListCount(), 1);
}

TEST_F(AutoCallTest, TheSpeedStaysBetweenTwoAndTwentySeconds) {
  // Seven clicks bring 9 down to 2; the last two must change nothing.
  for (int i = 0; i < 9; ++i) orvik_test::Click(W().SpeedUpButton);
  EXPECT_EQ(W().AutoTimerInterval.Caption, "2");
  EXPECT_TRUE(W().AutoCallCountInterval(0).Visible);
  EXPECT_FLOAT_EQ(W().SpeedSelectedSlider.Top, 5260);
  EXPECT_FALSE(W().AutoCall.Enabled) << "a speed change while off leaves it off";
  for (int i = 0; i < 20; ++i) orvik_test::Click(W().SpeedDownButton);
  EXPECT_EQ(W().AutoTimerInterval.Caption, "20");
  EXPECT_FLOAT_EQ(W().SpeedSelectedSlider.Top, 7690);
  EXPECT_EQ(W().countdowninterval.Caption, "Numbers will be called every 20 seconds.");
}

TEST_F(AutoCallTest, TheOffKeyStopsItAndClearsThePanel) {
  PressKey(W(), Qt::Key_A);
  // One tick puts a countdown picture on show, so that the empty list below proves it was cleared.
  Tick();
  PressKey(W(), Qt::Key_O);
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_EQ(W().Label5.Caption, "Autocaller Is OFF");
  EXPECT_EQ(W().countdowninterval.Caption, "Autocaller is OFF");
  EXPECT_FALSE(W().countdowninterval.Visible);
  EXPECT_FALSE(W().AutoCallTimerBack.Visible);
  EXPECT_TRUE(CountdownShown().empty());
  EXPECT_TRUE(W().TurnAutoCallerONButton.Visible);
}

TEST_F(AutoCallTest, ItStopsWhenThePoolRunsOut) {
  // Leave two numbers in the pool: every column but B out of play, and 13 of its numbers called.
  for (forms::Image* b : {&W().donotcallibutton, &W().donotcallnbutton, &W().donotcallgbutton, &W().donotcallobutton})
    orvik_test::Click(*b);
  for (int i = 0; i < 13; ++i) W().CallANumberButton_Click();
  ASSERT_EQ(W().List1.ListCount(), 2);
  // Seven clicks are enough from 9 and the rest press against the limit; 18 would reach 2 from any
  // period up to 20.
  for (int i = 0; i < 18; ++i) orvik_test::Click(W().SpeedUpButton);  // 2 seconds
  PressKey(W(), Qt::Key_A);
  Tick();
  Tick();
  EXPECT_EQ(W().List1.ListCount(), 1);
  EXPECT_TRUE(W().AutoCall.Enabled);
  Tick();
  Tick();
  EXPECT_EQ(W().List1.ListCount(), 0);
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_TRUE(W().TurnAutoCallerONButton.Visible);
  EXPECT_FALSE(W().CallANumberButton.Enabled);
  EXPECT_EQ(W().CountdownTimelbl.Caption, "2") << "reloaded with the period after the last call";
  Tick();
  EXPECT_EQ(W().List2.ListCount(), 15) << "no tick after the stop calls again";
}

TEST_F(AutoCallTest, ItStopsAtTheSeventyFifthCallAndATickAtSeventyFiveSwitchesItOff) {
  for (int i = 0; i < 74; ++i) W().CallANumberButton_Click();
  for (int i = 0; i < 18; ++i) orvik_test::Click(W().SpeedUpButton);
  PressKey(W(), Qt::Key_A);
  Tick();
  Tick();
  EXPECT_EQ(W().numcount.Caption, "75");
  EXPECT_FALSE(W().AutoCall.Enabled);
  // Switched on again after the end, the first tick switches it off.
  PressKey(W(), Qt::Key_A);
  // The period is still 2 seconds, so an ordinary first tick would only lower the count to 1 and
  // leave the timer on.
  Tick();
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_EQ(W().Label5.Caption, "Autocaller Is OFF");
  EXPECT_EQ(W().List2.ListCount(), 75);
}

TEST_F(AutoCallTest, AResizeReseatsTheSliderAndRestartsTheCountdown) {
  PressKey(W(), Qt::Key_A);
  orvik_test::Click(W().SpeedDownButton);  // 10 seconds
  Tick();
  Tick();
  W().ResizeClient(14640 * 1.25f, 9015 * 1.25f);
  // Compared with the mark's own Top, since the resize may move the marks and a fixed number would
  // tie the test to one scale.
  EXPECT_FLOAT_EQ(W().SpeedSelectedSlider.Top, W().speedsetting(8).Top);
  EXPECT_EQ(W().CountdownTimelbl.Caption, "10");
  EXPECT_TRUE(W().AutoCall.Enabled);
}

}  // namespace
