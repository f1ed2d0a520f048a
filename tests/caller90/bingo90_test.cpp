// The 90-ball caller window: its start state, the draw and call, the board, the big numbers, the voices,
// the auto-caller, the game type and the two resets, driven with real clicks and timer ticks.

#include <algorithm>
#include <functional>
#include <type_traits>

#include "app/dialogs/notices.h"
#include "caller90_fixture.h"
#include "forms/widgets_p.h"
#include "support/one_to_ninety.h"

namespace {

using orvik_test::OneToNinety;
using caller90::Bingo90;
using caller90_test::Caller90Test;
using caller90_test::LitNumbers;
using caller90_test::Numbers;
using caller90_test::Shown;
using orvik_test::Click;

// Runs the 90-ball caller through its buttons and through direct calls of AutoCall.Tick(), so no
// test waits for a real second. Open() brings the caller up from the start window and Call() makes
// calls; the numbers drawn are random, so the tests read the current number from CurrentNumberLBL
// and hold the lists, count, pictures, lamps and recorded voice path against it. Tests that open
// the caller repeatedly leave it and then call FlushUnloaded, after which references to the old
// window are no longer usable. Voice gives the full path that the recorded sounds carry.
std::string Voice(const std::string& relative) { return forms::ProgramPath(relative); }

// ---- Opening, start state, exit ------------------------------------------------------------------------

TEST_F(Caller90Test, TheStartWindowsNinetyBallButtonOpensTheCallerInItsStartState) {
  Bingo90& w = Open();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(Welcome->Visible());
  EXPECT_TRUE(Welcome->Loaded()) << "the start window stays loaded, hidden";
  EXPECT_EQ(w.Caption, "Orvik Bingo Caller - 90 Number Edition");

  // The pool in ascending order, nothing called.
  std::vector<std::string> ascending;
  for (int n = 1; n <= 90; ++n) ascending.push_back(std::to_string(n));
  // The pool is filled in order; the mixing is done by the draw itself, as the scripted tests
  // below show.
  EXPECT_EQ(w.List1.Items(), ascending);
  EXPECT_EQ(w.List2.ListCount(), 0);
  EXPECT_EQ(w.numcount.Caption, "0");
  EXPECT_EQ(w.CurrentNumberLBL.Caption, "X");
  EXPECT_EQ(w.PREVNUMBERLBL.Caption, "X");

  // One picture of each set.
  EXPECT_EQ(Shown(w.CallCount), std::vector<int>{0});
  EXPECT_EQ(Shown(w.countdownnumber), std::vector<int>{0});
  // Index 7 is the picture for 9 seconds, since the interval pictures count from 2 seconds at
  // index 0.
  EXPECT_EQ(Shown(w.AutoCallCountInterval), std::vector<int>{7});
  EXPECT_EQ(Shown(w.BigNumNEW), std::vector<int>{0});
  EXPECT_EQ(Shown(w.BigPREVNum), std::vector<int>{0});
  EXPECT_EQ(Shown(w.speedsetting).size(), 19u);
  EXPECT_EQ(LitNumbers(w), OneToNinety());

  // Places the load gives.
  EXPECT_EQ(w.BigNumNEW(37).Left, 200);
  EXPECT_EQ(w.BigNumNEW(37).Top, 240);
  EXPECT_EQ(w.BigPREVNum(90).Left, 200);
  EXPECT_EQ(w.BigPREVNum(90).Top, 3120);
  struct Lamp {
    int index;
    float left, top;
  };
  // Fifteen lamps to a row, 720 apart both ways. Lamp 14 is at 3600 + 14 x 720 = 13680, lamp 15
  // begins the second row at 1200 + 720 = 1920, and lamp 89 is in row 89 / 15 = 5, at 1200 + 5 x
  // 720 = 4800.
  for (Lamp l : {Lamp{0, 3600, 1200}, Lamp{14, 13680, 1200}, Lamp{15, 3600, 1920}, Lamp{89, 13680, 4800}}) {
    EXPECT_EQ(w.BoardNumber(l.index).Left, l.left) << l.index;
    EXPECT_EQ(w.BoardNumber(l.index).Top, l.top) << l.index;
  }
  EXPECT_EQ(w.SpeedSelectedSlider.Top, 6880);
  EXPECT_EQ(w.ShowNumCall.Top, 5760);
  EXPECT_TRUE(w.ShowNumCall.Visible);
  EXPECT_FALSE(w.ShowNumunCall.Visible);
  // Both view buttons have the same place, so just one of them may be visible at a time.
  EXPECT_EQ(w.ShowNumunCall.Top, 5760);

  // The window's width leaves the state controls out of sight at the right.
  EXPECT_EQ(w.Width(), 14775);
  EXPECT_GT(w.List1.Left, w.ScaleWidth());
  EXPECT_GT(w.List2.Left, w.ScaleWidth());
  EXPECT_FALSE(w.AutoTimerInterval.Visible);
  EXPECT_FALSE(w.CountdownTimelbl.Visible);
  EXPECT_FALSE(w.numcount.Visible);

  // English, sound on, auto-caller off with its start texts, no game.
  EXPECT_EQ(w.Label2.Caption, "English");
  EXPECT_TRUE(w.PickLanguageFR.Visible);
  EXPECT_FALSE(w.PickLanguageEN.Visible);
  EXPECT_TRUE(w.turnmuteon.Visible);
  EXPECT_FALSE(w.turnmuteoff.Visible);
  EXPECT_FALSE(w.AutoCall.Running());
  EXPECT_TRUE(w.TurnAutoCallerONButton.Visible);
  // The OFF button stays visible while the auto-caller is off; whether it is on can be told from
  // the ON button, which is hidden then.
  EXPECT_TRUE(w.TurnAutoCallerOFFButton.Visible);
  EXPECT_EQ(w.Label5.Caption, "Autocaller Is Off");
  EXPECT_EQ(w.countdowninterval.Caption, "Numbers will be called every 9 seconds.");
  EXPECT_TRUE(w.NoPatternBanner.Visible);
  EXPECT_FALSE(w.OneLineAnywayPatternBanner.Visible || w.TwoLinesAnywayPatternBanner.Visible ||
               w.FullHousePatternBanner.Visible);
  EXPECT_FALSE(w.RedRow1.Visible || w.RedRow2.Visible || w.RedRow3.Visible);
  EXPECT_TRUE(forms::testing::Sounds().empty());
}

TEST_F(Caller90Test, ExitAndTheCloseBoxBothLeadBackToTheStartWindowAndDiscardTheGame) {
  for (bool closeBox : {false, true}) {
    Bingo90& w = Open();
    Call(w, 3);
    // Leaves a timer running, so that the exit has something to stop.
    Click(w.TurnAutoCallerONButton);
    if (closeBox) {
      w.Window()->close();
    } else {
      Click(w.ExitButton);
    }
    EXPECT_FALSE(::Bingo90.Loaded()) << (closeBox ? "close box" : "Exit");
    // The window has been unloaded but is not destroyed until FlushUnloaded below, which is why w
    // can still be read here.
    EXPECT_FALSE(w.AutoCall.Running()) << "the auto-caller goes with the window";
    EXPECT_TRUE(Welcome->Visible());
    forms::testing::FlushUnloaded();
    // Opening it again starts a fresh game.
    Bingo90& again = Open();
    EXPECT_EQ(again.List1.ListCount(), 90);
    EXPECT_EQ(again.numcount.Caption, "0");
    EXPECT_TRUE(again.TurnAutoCallerONButton.Visible);
    Click(again.ExitButton);
    forms::testing::FlushUnloaded();
  }
  EXPECT_FALSE(forms::testing::QuitRequested());
}

TEST_F(Caller90Test, AboutAndHelpEachOpenOneWindowBesideTheCaller) {
  Bingo90& w = Open();
  Click(w.AboutButton);
  Click(w.AboutButton);
  Click(w.HelpButton);
  Click(w.HelpButton);
  ASSERT_TRUE(::about.Loaded());
  ASSERT_TRUE(::HelpStuff.Loaded());
  EXPECT_TRUE(::about->Visible());
  EXPECT_TRUE(::HelpStuff->Visible());
  // Two clicks on either button leave one window: 2 + 1 + 1 = 4 forms, where a second copy would
  // raise the count.
  EXPECT_EQ(forms::LoadedForms().size(), 4u) << "start window, caller, about, help: one of each";
  Call(w);
  EXPECT_EQ(w.numcount.Caption, "1") << "the caller stays usable beside them";
  Click(w.ExitButton);
  EXPECT_TRUE(::about.Loaded()) << "Exit closes the caller only";
  EXPECT_TRUE(::HelpStuff.Loaded());
}

// ---- Draw and call ------------------------------------------------------------------------------------

TEST_F(Caller90Test, NinetyCallsCallEveryNumberOnceWithCountBoardAndBigNumbersInStep) {
  Bingo90& w = Open();
  // X stands for no number yet. It goes with picture 0 of the previous numbers, so the first call
  // shows 0 there and the second shows the number of the first.
  std::string before = "X";
  for (int k = 1; k <= 90; ++k) {
    Call(w);
    const std::string current = w.CurrentNumberLBL.Caption;
    const int n = std::stoi(current);
    ASSERT_EQ(w.List2.ListCount(), k);
    ASSERT_EQ(w.List1.ListCount(), 90 - k);
    ASSERT_EQ(w.numcount.Caption, std::to_string(k));
    ASSERT_EQ(w.List2.List(k - 1), current) << "the current number is the last one called";
    ASSERT_EQ(w.PREVNUMBERLBL.Caption, before);
    ASSERT_EQ(Shown(w.CallCount), std::vector<int>{k});
    ASSERT_EQ(Shown(w.BigNumNEW), std::vector<int>{n});
    ASSERT_EQ(Shown(w.BigPREVNum), std::vector<int>{before == "X" ? 0 : std::stoi(before)});
    // Lamps count from 0 and numbers from 1, hence n - 1.
    ASSERT_FALSE(w.BoardNumber(n - 1).Visible) << "the uncalled view darkens the number called";
    ASSERT_EQ(static_cast<int>(LitNumbers(w).size()), 90 - k);
    // Sounds are not cleared in between, so after k calls there are k of them and the last is the
    // current number's.
    ASSERT_EQ(forms::testing::Sounds().size(), static_cast<size_t>(k));
    ASSERT_EQ(forms::testing::Sounds().back().path, Voice("EnglishNumbers/" + current + "EN.WAV"));
    before = current;
  }
  std::vector<int> called = Numbers(w.List2);
  std::sort(called.begin(), called.end());
  EXPECT_EQ(called, OneToNinety());
  // A shuffled order that happens to be ascending has a chance of 1 in 90!, so this does not fail
  // by luck.
  EXPECT_NE(Numbers(w.List2), OneToNinety()) << "called in random order, not as the pool was filled";
}

TEST_F(Caller90Test, APressAfterTheNinetiethCallOnlyMovesTheCurrentNumberToThePreviousAndStopsTheTimer) {
  Bingo90& w = Open();
  Call(w, 90);
  const std::string last = w.CurrentNumberLBL.Caption;
  const auto called = w.List2.Items();
  Click(w.ShowNumCall);  // the called view: every lamp lit
  Click(w.TurnAutoCallerONButton);
  ASSERT_TRUE(w.AutoCall.Running());
  forms::testing::ClearSounds();

  // The press copies the current number to the previous before it finds the pool empty, and then
  // ends without a draw. If 17 was the last number, 17 is now in both places and the count stays
  // at 90.
  Call(w);
  EXPECT_EQ(w.PREVNUMBERLBL.Caption, last);
  EXPECT_EQ(Shown(w.BigPREVNum), std::vector<int>{std::stoi(last)});
  EXPECT_EQ(Shown(w.BigNumNEW), std::vector<int>{std::stoi(last)}) << "both show the 90th number";
  EXPECT_EQ(w.CurrentNumberLBL.Caption, last);
  EXPECT_EQ(w.numcount.Caption, "90");
  EXPECT_EQ(Shown(w.CallCount), std::vector<int>{90});
  EXPECT_EQ(w.List2.Items(), called);
  EXPECT_EQ(w.List1.ListCount(), 0);
  EXPECT_TRUE(forms::testing::Sounds().empty());
  // This press stops the timer itself and does not go through the switch-off, so the ON button
  // stays hidden. The auto-caller's own end, tested further down, does bring the button back.
  EXPECT_FALSE(w.AutoCall.Running());
  EXPECT_FALSE(w.TurnAutoCallerONButton.Visible) << "the auto-caller still shows itself as on";
  EXPECT_EQ(LitNumbers(w), OneToNinety());
}

TEST_F(Caller90Test, TheDrawTakesTheItemAtFloorOfCountTimesR) {
  Bingo90& w = Open();
  // The draw shuffles 90 items (180 values), picks with one value, and the call shuffles 89 (178 values).
  // Values of 0 leave each swap pass predictable: item i goes to 0 and back; the pick value chooses.
  std::vector<float> script(180, 0.0f);
  // 90 times this value is just under 90, and its floor is 89, the last index.
  script.push_back(0.99999994f);  // the largest value below 1 picks the last item, never one past it
  forms::testing::ScriptRandom(script);
  // Copied before the call, which reorders List1. From 1, 2 ... 90 the two passes make 89, 90, 1
  // ... 88, so the pick of the last item calls 88.
  std::vector<std::string> pool = w.List1.Items();
  // With j = 0 every time, each pass turns the list one place to the right; two passes, two places.
  std::rotate(pool.begin(), pool.end() - 2, pool.end());
  Call(w);
  EXPECT_EQ(w.CurrentNumberLBL.Caption, pool.back());
  EXPECT_EQ(w.List1.ListCount(), 89);
}

TEST_F(Caller90Test, EachCallTakesTwoShufflesAndOneDrawOfTheGenerator) {
  struct Case {
    int callsBefore;
    int taken;  // the shuffle in the draw, the draw, the shuffle after it
  };
  // A shuffle takes two values for each item left, and the draw takes one. With 90 in the pool
  // that is 180 + 1 + 178 = 359; with one left, 2 + 1 and nothing for the empty rest; with none
  // left the generator is not touched.
  for (Case c : {Case{0, 180 + 1 + 178}, Case{1, 178 + 1 + 176}, Case{89, 2 + 1 + 0}, Case{90, 0}}) {
    Bingo90& w = Open();
    Call(w, c.callsBefore);
    // Set after the earlier calls, so those are not counted; 400 values are more than the 359 the
    // longest case needs.
    forms::testing::ScriptRandom(std::vector<float>(400, 0.5f));
    Call(w);
    EXPECT_EQ(400 - forms::testing::ScriptedRandomLeft(), c.taken) << c.callsBefore << " calls before";
    Click(w.ExitButton);
    forms::testing::FlushUnloaded();
  }
}

TEST_F(Caller90Test, TheHiddenListsAndTheCountShowTheGameAfterEveryStep) {
  Bingo90& w = Open();
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  // The steps run one after another on the same window. The count goes 0, 1, 11, 11, 12, then 0
  // after the reset, 90, 90 and 0 again.
  const Step steps[] = {
      {"the load", [] {}},
      {"a call", [&] { Call(w); }},
      {"ten calls", [&] { Call(w, 10); }},
      {"a switch to the called view", [&] { Click(w.ShowNumCall); }},
      {"an automatic call", [&] {
         for (int i = 0; i < 7; ++i) Click(w.SpeedUpButton);  // 2 seconds
         Click(w.TurnAutoCallerONButton);
         w.AutoCall.Tick();
         w.AutoCall.Tick();
         Click(w.TurnAutoCallerOFFButton);
       }},
      {"reset game", [&] { Click(w.ResetGame); }},
      {"every number called", [&] { Call(w, 90); }},
      {"a press after the last call", [&] { Call(w); }},
      {"reset everything", [&] { Click(w.RESETEVERYTHINGBUTTON); }},
  };
  int count = 0;
  for (const Step& step : steps) {
    step.run();
    const int before = count;
    count = w.Game().Count();
    EXPECT_EQ(Numbers(w.List1), w.Game().Pool()) << step.what;
    EXPECT_EQ(Numbers(w.List2), w.Game().Called()) << step.what;
    EXPECT_EQ(w.numcount.Caption, std::to_string(count)) << step.what;
    EXPECT_EQ(Shown(w.CallCount), std::vector<int>{count}) << step.what;
    EXPECT_EQ(w.Game().Pool().size() + w.Game().Called().size(), 90u) << step.what;
    // After a reset the current number is X and List2 is empty, so the last entry is looked up
    // just when the count has gone up.
    if (count > before) {
      EXPECT_EQ(w.CurrentNumberLBL.Caption, w.List2.List(count - 1)) << step.what;
    }
  }
  EXPECT_EQ(count, 0);
}

// Other windows read what the caller shows of its game; only the caller writes it.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<Bingo90&>().List1)>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<Bingo90&>().List2)>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<Bingo90&>().numcount)>>);

// ---- Number board -------------------------------------------------------------------------------------

TEST_F(Caller90Test, TheBoardShowsTheListOfTheViewItsButtonOffersTheOther) {
  Bingo90& w = Open();
  Click(w.ShowNumCall);  // to the called view
  EXPECT_TRUE(LitNumbers(w).empty());
  EXPECT_TRUE(w.ShowNumunCall.Visible);
  EXPECT_FALSE(w.ShowNumCall.Visible);
  Call(w, 7);
  // List2 is in the order of calling while LitNumbers comes in ascending order, so a sorted copy
  // is compared.
  EXPECT_EQ(LitNumbers(w), [&] {
    auto v = Numbers(w.List2);
    std::sort(v.begin(), v.end());
    return v;
  }());
  Click(w.ShowNumunCall);  // back to the uncalled view
  EXPECT_EQ(LitNumbers(w), [&] {
    auto v = Numbers(w.List1);
    std::sort(v.begin(), v.end());
    return v;
  }());
  EXPECT_EQ(LitNumbers(w).size(), 83u);
}

TEST_F(Caller90Test, AfterTheNinetiethCallTheUncalledViewLightsTheWholeBoard) {
  Bingo90& w = Open();
  Call(w, 90);
  // The calls put out one lamp each, so nothing is lit after the last. A switch of the view sets
  // the whole board anew and treats an empty pool differently, as the lines below show.
  EXPECT_TRUE(LitNumbers(w).empty()) << "the uncalled view during the 90th call ends dark";
  Click(w.ShowNumCall);
  EXPECT_EQ(LitNumbers(w), OneToNinety());
  Click(w.ShowNumunCall);
  EXPECT_EQ(LitNumbers(w), OneToNinety()) << "switching to it with the pool empty lights every lamp";
  // A press then darkens only the lamp of the number still current.
  const int last = std::stoi(w.CurrentNumberLBL.Caption);
  Call(w);
  std::vector<int> expected = OneToNinety();
  expected.erase(std::find(expected.begin(), expected.end(), last));
  EXPECT_EQ(LitNumbers(w), expected);
}

TEST_F(Caller90Test, BoardUpdateAndBigNumbersMatchOnlyExactNumberTexts) {
  Bingo90& w = Open();
  struct Case {
    const char* caption;
    int picture;  // the big picture shown, -1 for none
  };
  for (Case c : {Case{"1", 1}, Case{"9", 9}, Case{"10", 10}, Case{"90", 90}, Case{"07", -1}, Case{" 7", -1},
                 Case{"x", -1}, Case{"91", -1}, Case{"", -1}}) {
    // Written straight into the label, past the game, to give the picture search texts that no
    // draw would produce. They are compared as texts: "07" and " 7" find no picture although a
    // conversion to a number would give 7.
    w.CurrentNumberLBL.Caption = c.caption;
    w.ShowNewBigNumber();
    EXPECT_EQ(Shown(w.BigNumNEW), c.picture < 0 ? std::vector<int>{} : std::vector<int>{c.picture}) << c.caption;
    w.PREVNUMBERLBL.Caption = c.caption;
    w.ShowPREVBigNumber();
    EXPECT_EQ(Shown(w.BigPREVNum), c.picture < 0 ? std::vector<int>{} : std::vector<int>{c.picture}) << c.caption;
    // The board step touches the lamp of that number only.
    Click(w.ShowNumCall);
    // Nothing has been called, so the called view starts dark and any lamp lit now comes from this
    // step.
    w.CheckNumberBoard();
    EXPECT_EQ(LitNumbers(w), c.picture < 0 ? std::vector<int>{} : std::vector<int>{c.picture}) << c.caption;
    Click(w.ShowNumunCall);
  }
  // X, unlike the lower-case x in the table, does find a picture: number 0, the one for no number.
  w.PREVNUMBERLBL.Caption = "X";
  w.ShowPREVBigNumber();
  EXPECT_EQ(Shown(w.BigPREVNum), std::vector<int>{0});
}

// ---- Voices, language and mute ------------------------------------------------------------------------

TEST_F(Caller90Test, RepeatSpeaksTheCurrentNumberInTheChosenLanguageUnlessMuted) {
  Bingo90& w = Open();
  Click(w.RepeatNumberButton);
  EXPECT_TRUE(forms::testing::Sounds().empty()) << "no number yet";
  struct Case {
    const char* number;
    bool french;
    const char* file;
  };
  for (Case c : {Case{"1", false, "EnglishNumbers/1EN.WAV"}, Case{"9", false, "EnglishNumbers/9EN.WAV"},
                 Case{"10", false, "EnglishNumbers/10EN.WAV"}, Case{"90", false, "EnglishNumbers/90EN.WAV"},
                 Case{"1", true, "FrenchNumbers/1FR.WAV"}, Case{"9", true, "FrenchNumbers/9FR.WAV"},
                 Case{"10", true, "FrenchNumbers/10FR.WAV"}, Case{"90", true, "FrenchNumbers/90FR.WAV"}}) {
    // The language button shown is the one for the other language, so it is clicked just when the
    // wanted language is not set yet; with the table's order that happens once, at the first
    // French case.
    if (c.french != (w.Label2.Caption == "French")) Click(c.french ? w.PickLanguageFR : w.PickLanguageEN);
    // Repeat goes by this label, so any number can be tried without drawing it.
    w.CurrentNumberLBL.Caption = c.number;
    forms::testing::ClearSounds();
    Click(w.RepeatNumberButton);
    ASSERT_EQ(forms::testing::Sounds().size(), 1u) << c.file;
    EXPECT_EQ(forms::testing::Sounds()[0].path, Voice(c.file));
    // Muted: nothing at all; sound on again replays nothing.
    Click(w.turnmuteon);
    Click(w.RepeatNumberButton);
    Click(w.turnmuteoff);
    // A repeat under mute is dropped, not kept for later: the single sound is the one from before
    // the mute.
    EXPECT_EQ(forms::testing::Sounds().size(), 1u) << c.file;
  }
  EXPECT_EQ(w.Label2.Caption, "French");
  EXPECT_TRUE(w.PickLanguageEN.Visible);
  EXPECT_FALSE(w.PickLanguageFR.Visible);
}

TEST_F(Caller90Test, AMutedCallIsShownCountedAndMarkedButNotSpoken) {
  Bingo90& w = Open();
  Click(w.PickLanguageFR);
  Call(w);
  ASSERT_EQ(forms::testing::Sounds().size(), 1u);
  EXPECT_EQ(forms::testing::Sounds()[0].path, Voice("FrenchNumbers/" + w.CurrentNumberLBL.Caption + "FR.WAV"));
  Click(w.turnmuteon);
  EXPECT_TRUE(w.turnmuteoff.Visible);
  Call(w);
  // Still the one sound of the call before the mute, while the count has gone on to 2.
  EXPECT_EQ(forms::testing::Sounds().size(), 1u);
  EXPECT_EQ(w.numcount.Caption, "2");
  EXPECT_EQ(Shown(w.BigNumNEW), std::vector<int>{std::stoi(w.CurrentNumberLBL.Caption)});
  EXPECT_FALSE(w.BoardNumber(std::stoi(w.CurrentNumberLBL.Caption) - 1).Visible);
}

TEST_F(Caller90Test, VoiceFilesAreNamedFromTheBareNumberOnly) {
  // Called on the class, without a window. Texts other than a bare 1 to 90 get no file name, and
  // neither does Spanish, which this caller does not offer.
  EXPECT_EQ(Bingo90::VoiceFile("English", "42"), "EnglishNumbers/42EN.WAV");
  EXPECT_EQ(Bingo90::VoiceFile("French", "42"), "FrenchNumbers/42FR.WAV");
  for (const char* bad : {"X", "042", " 42", "0", "91", ""}) EXPECT_EQ(Bingo90::VoiceFile("English", bad), "") << bad;
  EXPECT_EQ(Bingo90::VoiceFile("Spanish", "42"), "");
}

// ---- Auto-caller --------------------------------------------------------------------------------------

TEST_F(Caller90Test, TheAutoCallerCountsDownOnTicksAndCallsAtZero) {
  Bingo90& w = Open();
  Click(w.TurnAutoCallerONButton);
  EXPECT_EQ(w.Label5.Caption, "Autocaller Is ON");
  EXPECT_FALSE(w.TurnAutoCallerONButton.Visible);
  EXPECT_TRUE(w.TurnAutoCallerOFFButton.Visible);
  EXPECT_TRUE(w.AutoCall.Running());
  EXPECT_EQ(w.AutoCall.Interval, 1000);
  // The countdown begins at 9 and loses one per tick: eight ticks bring it down to 1 without a
  // call, and the ninth would reach 0, which makes the call and sets it back to 9.
  for (int left = 8; left >= 1; --left) {
    w.AutoCall.Tick();
    ASSERT_EQ(w.CountdownTimelbl.Caption, std::to_string(left));
    ASSERT_EQ(Shown(w.countdownnumber), std::vector<int>{left});
    ASSERT_EQ(w.numcount.Caption, "0");
  }
  w.AutoCall.Tick();
  EXPECT_EQ(w.numcount.Caption, "1") << "the ninth tick calls";
  EXPECT_EQ(w.CountdownTimelbl.Caption, "9") << "and the countdown starts again";
  // The restarted countdown shows picture 0, not 9, until the next tick.
  EXPECT_EQ(Shown(w.countdownnumber), std::vector<int>{0});
  EXPECT_TRUE(w.AutoCall.Running());
  // A click on the call button calls at once and leaves the countdown running.
  w.AutoCall.Tick();
  Call(w);
  EXPECT_EQ(w.numcount.Caption, "2");
  EXPECT_EQ(w.CountdownTimelbl.Caption, "8");
  // Off: the timer stops, the countdown panel goes, the interval stays.
  Click(w.TurnAutoCallerOFFButton);
  EXPECT_FALSE(w.AutoCall.Running());
  EXPECT_EQ(w.Label5.Caption, "Autocaller Is OFF");
  // Off means no countdown picture at all, unlike the start state, which shows picture 0.
  EXPECT_TRUE(Shown(w.countdownnumber).empty());
  EXPECT_FALSE(w.AutoCallTimerBack.Visible);
  EXPECT_FALSE(w.countdowninterval.Visible);
  EXPECT_EQ(w.AutoTimerInterval.Caption, "9");
}

TEST_F(Caller90Test, TheSpeedButtonsStepTheIntervalFromTwoToTwentyAndSeatTheSlider) {
  Bingo90& w = Open();
  // Two indexes follow from the seconds n: slider mark 20 - n, because mark 0 belongs to 20
  // seconds, and interval picture n - 2, because the shortest interval is 2. At 9 seconds that is
  // mark 11 and picture 7.
  auto check = [&](int n) {
    EXPECT_EQ(w.AutoTimerInterval.Caption, std::to_string(n));
    EXPECT_EQ(w.CountdownTimelbl.Caption, std::to_string(n));
    EXPECT_EQ(w.SpeedSelectedSlider.Top, caller90::kSpeedTickTops[20 - n]) << n;
    EXPECT_EQ(Shown(w.AutoCallCountInterval), std::vector<int>{n - 2});
    EXPECT_EQ(w.countdowninterval.Caption, "Numbers will be called every " + std::to_string(n) + " seconds.");
  };
  for (int n = 8; n >= 2; --n) {
    Click(w.SpeedUpButton);
    check(n);
  }
  Click(w.SpeedUpButton);
  check(2);
  for (int n = 3; n <= 20; ++n) {
    Click(w.SpeedDownButton);
    check(n);
  }
  EXPECT_FALSE(w.AutoCall.Running()) << "off, a speed change starts nothing";
  // At the end of the bar a running countdown goes on without a restart.
  Click(w.TurnAutoCallerONButton);
  w.AutoCall.Tick();
  w.AutoCall.Tick();
  // The interval is already 20, so this click changes nothing: two ticks have brought the
  // countdown to 18 and it stays there.
  Click(w.SpeedDownButton);
  EXPECT_EQ(w.CountdownTimelbl.Caption, "18");
  // A change while on restarts the countdown from the new interval.
  Click(w.SpeedUpButton);
  EXPECT_EQ(w.CountdownTimelbl.Caption, "19");
  EXPECT_TRUE(w.AutoCall.Running());
}

TEST_F(Caller90Test, TheAutoCallerSwitchesItselfOffOnceNinetyAreCalled) {
  Bingo90& w = Open();
  Call(w, 89);
  for (int i = 0; i < 7; ++i) Click(w.SpeedUpButton);  // 2 seconds
  Click(w.TurnAutoCallerONButton);
  w.AutoCall.Tick();
  w.AutoCall.Tick();  // the 90th call, made by the auto-caller
  ASSERT_EQ(w.numcount.Caption, "90");
  // The ninetieth call leaves the timer on; the check for a finished game comes with the next
  // tick.
  EXPECT_TRUE(w.AutoCall.Running());
  w.AutoCall.Tick();  // finds 90 and switches off, calling nothing
  EXPECT_FALSE(w.AutoCall.Running());
  EXPECT_TRUE(w.TurnAutoCallerONButton.Visible);
  EXPECT_EQ(w.Label5.Caption, "Autocaller Is OFF");
  EXPECT_TRUE(Shown(w.countdownnumber).empty());
  // Switched on again after the 90th call: one tick and it is off.
  const auto sounds = forms::testing::Sounds().size();
  Click(w.TurnAutoCallerONButton);
  w.AutoCall.Tick();
  EXPECT_FALSE(w.AutoCall.Running());
  EXPECT_TRUE(w.TurnAutoCallerONButton.Visible);
  EXPECT_EQ(forms::testing::Sounds().size(), sounds);
}

TEST_F(Caller90Test, AResizeSeatsTheSliderOnTheScaledTickAndRestartsTheCountdown) {
  Bingo90& w = Open();
  Click(w.SpeedUpButton);
  Click(w.SpeedUpButton);  // 7 seconds
  Click(w.TurnAutoCallerONButton);
  w.AutoCall.Tick();
  w.AutoCall.Tick();
  // 7 less two ticks. The resize has to set it back to 7, which tells a restart from a countdown
  // that goes on.
  ASSERT_EQ(w.CountdownTimelbl.Caption, "5");
  w.ResizeClient(w.ScaleWidth() * 2.0f, w.ScaleHeight() * 2.0f);
  // 7 seconds sit on mark 20 - 7 = 13.
  EXPECT_FLOAT_EQ(w.speedsetting(13).Top, caller90::kSpeedTickTops[13] * 2.0f);
  EXPECT_EQ(w.SpeedSelectedSlider.Top, w.speedsetting(13).Top);
  EXPECT_FLOAT_EQ(w.SpeedSelectedSlider.Left, 6480 * 2.0f);
  EXPECT_EQ(w.CountdownTimelbl.Caption, "7");
  EXPECT_TRUE(w.AutoCall.Running());
  EXPECT_FLOAT_EQ(w.BoardNumber(89).Left, 13680 * 2.0f);
  EXPECT_TRUE(w.BoardNumber(89).Stretch) << "pictures scale with their controls";
}

// ---- Game type ----------------------------------------------------------------------------------------

TEST_F(Caller90Test, EachChoiceShowsItsBannerOnBothWindowsAndItsRowBars) {
  Bingo90& w = Open();
  Click(w.ChooseGameButton);
  caller90::ChooseGame90& chooser = *::ChooseGame90;
  ASSERT_TRUE(chooser.Visible());
  EXPECT_EQ(chooser.Caption, "Choose A Game From The Options Below - Click On It To Set The Game  Up.");
  EXPECT_TRUE(chooser.NoPatternBanner.Visible);
  EXPECT_FALSE(chooser.OneLineAnywayPatternBanner.Visible || chooser.TwoLinesAnywayPatternBanner.Visible ||
               chooser.FullHousePatternBanner.Visible);
  Call(w, 5);
  struct Case {
    forms::Image* choice;
    caller90::GameType type;
    bool row1, row2, row3;
  };
  using caller90::GameType;
  // Full house is chosen twice in a row to show that a repeated choice leaves the banner and bars
  // on and does not toggle them.
  for (Case c : {Case{&chooser.OneLine, GameType::OneLine, true, false, false},
                 Case{&chooser.TwoLines, GameType::TwoLines, true, true, false},
                 Case{&chooser.FullHouse, GameType::FullHouse, true, true, true},
                 Case{&chooser.FullHouse, GameType::FullHouse, true, true, true},
                 Case{&chooser.ResetPatternButton, GameType::None, false, false, false}}) {
    Click(*c.choice);
    // Going through the types also proves that the banner of the choice before has been put out.
    for (GameType t : caller90::kGameTypes) {
      EXPECT_EQ(w.Banner(t).Visible, t == c.type);
      EXPECT_EQ(chooser.Banner(t).Visible, t == c.type);
    }
    EXPECT_EQ(w.RedRow1.Visible, c.row1);
    EXPECT_EQ(w.RedRow2.Visible, c.row2);
    EXPECT_EQ(w.RedRow3.Visible, c.row3);
  }
  EXPECT_EQ(w.numcount.Caption, "5") << "a choice changes nothing of the game";
  EXPECT_EQ(w.List1.ListCount(), 85);
  EXPECT_TRUE(chooser.Visible()) << "the chooser stays open after a choice";
}

TEST_F(Caller90Test, TheChooserMirrorsTheTypeOnlyWhenOpenedFromTheCaller) {
  Bingo90& w = Open();
  Click(w.ChooseGameButton);
  Click(::ChooseGame90->TwoLines);
  Click(w.RESETEVERYTHINGBUTTON);
  EXPECT_TRUE(w.NoPatternBanner.Visible);
  EXPECT_TRUE(::ChooseGame90->TwoLinesAnywayPatternBanner.Visible) << "the open chooser keeps the earlier type";
  // An open chooser is not told of the reset; this click, which finds it loaded, refreshes its
  // banner.
  Click(w.ChooseGameButton);
  EXPECT_TRUE(::ChooseGame90->NoPatternBanner.Visible);
  EXPECT_FALSE(::ChooseGame90->TwoLinesAnywayPatternBanner.Visible);
  EXPECT_EQ(forms::LoadedForms().size(), 3u) << "one chooser, not two";
  // Go Back closes it; the next opening is fresh and shows the current type.
  Click(w.ChooseGameButton);
  Click(::ChooseGame90->OneLine);
  Click(::ChooseGame90->GoBackButton);
  EXPECT_FALSE(::ChooseGame90.Loaded());
  forms::testing::FlushUnloaded();
  Click(w.ChooseGameButton);
  EXPECT_TRUE(::ChooseGame90->OneLineAnywayPatternBanner.Visible);
  EXPECT_FALSE(::ChooseGame90->NoPatternBanner.Visible);
}

TEST_F(Caller90Test, AChoiceAfterTheCallersExitPreparesAHiddenCallerThatTheStartWindowShows) {
  Bingo90& w = Open();
  Call(w, 4);
  Click(w.ChooseGameButton);
  Click(w.ExitButton);
  // From here on w is gone; the caller that the choice loads is another object.
  forms::testing::FlushUnloaded();
  ASSERT_TRUE(::ChooseGame90.Loaded()) << "the chooser stays open";
  // The chooser sets the type on the caller, and reaching for one that is not loaded loads it,
  // hidden and with a new game.
  Click(::ChooseGame90->FullHouse);
  ASSERT_TRUE(::Bingo90.Loaded());
  Bingo90& hidden = *::Bingo90;
  EXPECT_FALSE(hidden.Visible());
  EXPECT_EQ(hidden.numcount.Caption, "0") << "loaded afresh";
  EXPECT_TRUE(hidden.RedRow3.Visible);
  orvik_test::Click(Welcome->Choose90NumberBingoButton);
  // The same address shows that the start window reused the caller prepared by the choice, row
  // bars included.
  EXPECT_EQ(&*::Bingo90, &hidden) << "shown without a second load";
  EXPECT_TRUE(hidden.Visible());
  EXPECT_TRUE(hidden.FullHousePatternBanner.Visible);
}

// ---- Resets -------------------------------------------------------------------------------------------

// The state of the reset tests: 30 calls, French, muted, two lines, the auto-caller on at 12 seconds and
// counting, the uncalled view.
Bingo90& MidGame(Bingo90& w) {
  for (int i = 0; i < 30; ++i) Click(w.CallANumberButton);
  Click(w.PickLanguageFR);
  Click(w.turnmuteon);
  // The chooser stays open afterwards, so whoever uses this state has to close it too.
  Click(w.ChooseGameButton);
  Click(::ChooseGame90->TwoLines);
  // From 9 seconds three steps make 12, and the two ticks below leave 10, so no automatic call
  // adds to the 30.
  for (int i = 0; i < 3; ++i) Click(w.SpeedDownButton);
  Click(w.TurnAutoCallerONButton);
  w.AutoCall.Tick();
  w.AutoCall.Tick();
  return w;
}

TEST_F(Caller90Test, ResetGameAndResetEverythingStartANewGameAndKeepWhatTheyShould) {
  struct Expect {
    const char* button;
    bool twoLinesKept;
    bool autoCallerOn;
    const char* secondsLeft;
  };
  // Reset Game leaves the timer running with its 10 seconds left; resetting everything stops it
  // and puts the countdown back to the full 12.
  for (Expect e : {Expect{"ResetGame", true, true, "10"}, Expect{"RESETEVERYTHINGBUTTON", false, false, "12"}}) {
    Bingo90& w = MidGame(Open());
    ASSERT_EQ(w.CountdownTimelbl.Caption, "10");
    forms::testing::ClearSounds();
    Click(std::string(e.button) == "ResetGame" ? w.ResetGame : w.RESETEVERYTHINGBUTTON);
    // The click at the foot of the loop makes the second round check the state after one more
    // press, which has to be the same.
    for (int twice = 0; twice < 2; ++twice) {
      SCOPED_TRACE(std::string(e.button) + (twice ? " pressed twice" : ""));
      // What both do: a new game in English.
      EXPECT_EQ(w.List1.ListCount(), 90);
      EXPECT_EQ(w.List1.List(0), "1");
      EXPECT_EQ(w.List1.List(89), "90");
      EXPECT_EQ(w.List2.ListCount(), 0);
      EXPECT_EQ(w.numcount.Caption, "0");
      EXPECT_EQ(Shown(w.CallCount), std::vector<int>{0});
      EXPECT_EQ(Shown(w.BigNumNEW), std::vector<int>{0});
      EXPECT_EQ(Shown(w.BigPREVNum), std::vector<int>{0});
      EXPECT_EQ(w.CurrentNumberLBL.Caption, "X");
      EXPECT_EQ(w.PREVNUMBERLBL.Caption, "X");
      EXPECT_EQ(LitNumbers(w), OneToNinety());
      EXPECT_TRUE(w.ShowNumCall.Visible);
      EXPECT_EQ(w.Label2.Caption, "English");
      EXPECT_TRUE(w.PickLanguageFR.Visible);
      // What both keep.
      EXPECT_TRUE(w.turnmuteoff.Visible) << "still muted";
      EXPECT_EQ(w.AutoTimerInterval.Caption, "12");
      // Where they differ.
      EXPECT_EQ(w.TwoLinesAnywayPatternBanner.Visible, e.twoLinesKept);
      EXPECT_EQ(w.NoPatternBanner.Visible, !e.twoLinesKept);
      EXPECT_EQ(w.RedRow2.Visible, e.twoLinesKept);
      EXPECT_FALSE(w.RedRow3.Visible);
      EXPECT_EQ(w.AutoCall.Running(), e.autoCallerOn);
      EXPECT_EQ(w.TurnAutoCallerONButton.Visible, !e.autoCallerOn);
      EXPECT_EQ(w.CountdownTimelbl.Caption, e.secondsLeft);
      Click(std::string(e.button) == "ResetGame" ? w.ResetGame : w.RESETEVERYTHINGBUTTON);
    }
    Click(w.RepeatNumberButton);
    EXPECT_TRUE(forms::testing::Sounds().empty());
    // Ten seconds were left, so ten ticks reach 0 and call once. The new game has no earlier
    // number, hence picture 0.
    if (e.autoCallerOn) {
      // The running countdown goes on into the new game and makes its first call.
      for (int i = 0; i < 10; ++i) w.AutoCall.Tick();
      EXPECT_EQ(w.numcount.Caption, "1");
      EXPECT_EQ(Shown(w.BigPREVNum), std::vector<int>{0});
    }
    Click(w.ExitButton);
    // Exit leaves the chooser open, and the next round should begin with a new one.
    Click(::ChooseGame90->GoBackButton);
    forms::testing::FlushUnloaded();
  }
}

TEST_F(Caller90Test, InTheCalledViewResetGameLeavesADarkBoardAndResetEverythingTheFullOne) {
  Bingo90& w = Open();
  Call(w, 90);
  Click(w.ShowNumCall);
  // Reset Game keeps the called view, and with nothing called no lamp is lit.
  Click(w.ResetGame);
  EXPECT_TRUE(LitNumbers(w).empty());
  EXPECT_TRUE(w.ShowNumunCall.Visible);
  Call(w);
  EXPECT_EQ(w.numcount.Caption, "1") << "calling works again after a finished game";
  EXPECT_EQ(LitNumbers(w).size(), 1u);
  // Unlike Reset Game, this also goes back to the uncalled view, where the full pool lights the 90
  // lamps.
  Click(w.RESETEVERYTHINGBUTTON);
  EXPECT_EQ(LitNumbers(w), OneToNinety());
  EXPECT_TRUE(w.ShowNumCall.Visible);
  EXPECT_FALSE(w.ShowNumunCall.Visible);
}

}  // namespace
