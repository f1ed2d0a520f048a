// Calling 75-ball numbers: the draw, the count, the previous number, the lamps, the voices, the end.

#include <cmath>
#include <map>
#include <set>

#include "app/dialogs/callednumberorder.h"
#include "app/dialogs/startover.h"
#include "caller_fixture.h"

namespace {

using bingo::NumberNames;
using orvik_test::CallerTest;
using orvik_test::PressKey;

// Plays 75-ball calls through the window and checks what each one leaves behind. A call moves a
// name from the pool, List1, to the called list, List2, and makes it the current number in Label1;
// the tile, lamp, count and voice are then checked against that name. NumberOf turns a name into
// its number, or 0 if unknown; tiles are indexed by that number and lamps by one less. Call
// scripts the generator to draw a chosen name that is in the pool. The current number can outlast
// its game, so two tests check lamps against the called list instead.
int NumberOf(const std::string& name) {
  for (int k = 1; k <= 75; ++k)
    if (NumberNames()[k - 1] == name) return k;
  return 0;
}

class CallTest : public CallerTest {};

TEST_F(CallTest, AWholeGameCallsEachNameOnceAndCountsEveryCall) {
  std::set<std::string> called;
  for (int c = 1; c <= 75; ++c) {
    orvik_test::Click(W().CallANumberButton);
    const auto& pool = W().List1.Items();
    const auto& list = W().List2.Items();
    // This check has to end the test when it fails, because back() on an empty list is undefined.
    ASSERT_EQ(list.size(), static_cast<size_t>(c));
    ASSERT_EQ(pool.size(), static_cast<size_t>(75 - c));
    const std::string& drawn = list.back();
    EXPECT_EQ(W().Label1.Caption, drawn);
    EXPECT_TRUE(called.insert(drawn).second) << drawn << " called twice";
    EXPECT_EQ(std::find(pool.begin(), pool.end(), drawn), pool.end()) << drawn << " still in the pool";
    EXPECT_EQ(W().numcount.Caption, std::to_string(c));
    EXPECT_TRUE(W().CallCount(c).Visible);
    EXPECT_EQ(W().Label4.Caption, c == 1 ? "Number Have Been Called." : "Numbers Have Been Called.");
    // BigShown lists every visible tile, so the equality also requires the tile of the call before
    // to be hidden.
    EXPECT_EQ(BigShown(), std::vector<int>{NumberOf(drawn)});
    EXPECT_FALSE(W().boardnum(NumberOf(drawn) - 1).Visible) << "the uncalled view darkens a called number";
    // Checked on every pass, so a dialog that opens too early fails as surely as one that never
    // opens.
    EXPECT_EQ(StartOver.Loaded(), c == 75) << "the finished-game dialog opens with the 75th call";
  }
  EXPECT_TRUE(StartOver->Visible());
  EXPECT_EQ(called.size(), 75u);
  // The game is over: calling stops.
  EXPECT_FALSE(W().CallANumberButton.Enabled);
  EXPECT_TRUE(W().TurnAutoCallerONButton.Visible);
  EXPECT_EQ(W().CountdownTimelbl.Caption, "");
  for (int k = 0; k < 75; ++k) EXPECT_FALSE(W().boardnum(k).Visible);
}

TEST_F(CallTest, AClickOnALitLampOpensTheCalledNumbersInOrder) {
  Call("I18");
  Call("O70");
  // Lamp 0 is B1, which has not been called: it is lit because the window starts in the uncalled
  // view. The lamp clicked need not belong to a called number.
  orvik_test::Click(W().boardnum(0));
  ASSERT_TRUE(CalledNumberORDER.Loaded());
  EXPECT_TRUE(CalledNumberORDER->Visible());
  EXPECT_EQ(CalledNumberORDER->CallNum(0).Caption, "I18");
  EXPECT_EQ(CalledNumberORDER->CallNum(1).Caption, "O70");
}

TEST_F(CallTest, ParkingTheTilesHidesThemAllAtTheParkingPlaceAndKeepsTheCurrentNumber) {
  Call("G47");
  W().ResetNumberCalledPosition();
  EXPECT_TRUE(BigShown().empty());
  for (int k = 1; k <= 75; ++k) {
    EXPECT_FLOAT_EQ(W().BigNumber(k).Top, 5760);
    EXPECT_FLOAT_EQ(W().BigNumber(k).Left, 12360);
  }
  EXPECT_EQ(W().Label1.Caption, "G47");
  // The next call shows its tile at the big-number place again.
  Call("G48");
  EXPECT_EQ(BigShown(), std::vector<int>{48});
  EXPECT_FLOAT_EQ(W().BigNumber(48).Top, 240);
}

TEST_F(CallTest, TheDrawTakesTheEntryAtFloorOfCountTimesR) {
  // The shuffle before the draw is scripted to leave the pool as it is; then r picks the entry.
  const std::vector<std::string> before = W().List1.Items();
  // The largest float below 1. Times 75 it rounds to about 74.99999, whose floor is 74, the last
  // index of the pool.
  const float justBelowOne = 16777215.0f / 16777216.0f;
  std::vector<float> script;
  // Value i gives floor(75 * (i + 0.5) / 75) = i, so each step picks its own index and nothing
  // moves. The added half keeps the product away from whole numbers, where float rounding could
  // change the floor. Two passes take 150 values, which leaves the next one for the draw.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 75; ++i) script.push_back((i + 0.5f) / 75.0f);
  script.push_back(justBelowOne);
  forms::testing::ScriptRandom(script);
  orvik_test::Click(W().CallANumberButton);
  EXPECT_EQ(W().Label1.Caption, before.back()) << "r just below 1 draws the last entry";
  // A value left over would mean that the shuffle took fewer than 150, and that r was not the
  // value the draw used.
  EXPECT_EQ(forms::testing::ScriptedRandomLeft(), 0);
}

TEST_F(CallTest, ThePreviousNumberFollowsTheCalls) {
  Call("B1");
  W().lastnum75.ForEach([](forms::Image& p) { EXPECT_FALSE(p.Visible) << "no previous number after one call"; });
  Call("O75");
  EXPECT_EQ(W().Label7.Caption, "B1");
  // The picture's index cannot be worked out from the number by one rule: B1 at 76 and B5 at 72
  // fit 77 less the number, but I21 is at 55, not 56.
  EXPECT_TRUE(W().lastnum75(76).Visible);
  Call("I21");
  EXPECT_TRUE(W().lastnum75(0).Visible) << "O75 is the picture at 0";
  EXPECT_FALSE(W().lastnum75(76).Visible);
  Call("G46");
  EXPECT_TRUE(W().lastnum75(55).Visible) << "I21 is the picture at 55";
  // Counting over all the pictures catches an old one left on show, which the single checks above
  // would miss.
  int shown = 0;
  W().lastnum75.ForEach([&](forms::Image& p) { shown += p.Visible ? 1 : 0; });
  EXPECT_EQ(shown, 1);
}

TEST_F(CallTest, LampsFollowTheViewInForce) {
  Call("N42");
  EXPECT_FALSE(W().boardnum(41).Visible);
  EXPECT_TRUE(W().boardnum(40).Visible);
  orvik_test::Click(W().ShowNumCall);  // to the called view
  EXPECT_EQ(W().NumbersUncalledTXT.Text, "Called");
  for (int k = 0; k < 75; ++k) EXPECT_EQ(W().boardnum(k).Visible, k == 41) << k;
  Call("G52");
  for (int k = 0; k < 75; ++k) EXPECT_EQ(W().boardnum(k).Visible, k == 41 || k == 51) << k;
  // G52 was called while the other view was in force, so the switch must work out its lamp afresh
  // and not bring back what the uncalled view last showed.
  orvik_test::Click(W().ShowNumunCall);  // back to the uncalled view
  EXPECT_EQ(W().NumbersUncalledTXT.Text, "Uncalled");
  for (int k = 0; k < 75; ++k) EXPECT_EQ(W().boardnum(k).Visible, k != 41 && k != 51) << k;
}

TEST_F(CallTest, EachCallAsksForItsVoiceInTheLanguageChosen) {
  struct Case {
    void (caller75::bingo1::*choose)();
    std::string name;
    std::string path;
  };
  // Each row chooses a different language from the row before, and the fourth returns to English,
  // so a choice that sticks would show. English files carry no suffix, French ones "fr" and
  // Spanish ones "SP".
  const Case cases[] = {
      {&caller75::bingo1::ENChoose_Click, "G52", "EnglishNumbers/G52.WAV"},
      {&caller75::bingo1::FRChoose_Click, "O61", "FrenchNumbers/O61fr.WAV"},
      {&caller75::bingo1::SPChoose_Click, "B1", "SpanishNumbers/B1SP.WAV"},
      {&caller75::bingo1::ENChoose_Click, "I30", "EnglishNumbers/I30.WAV"},
      {&caller75::bingo1::FRChoose_Click, "N45", "FrenchNumbers/N45fr.WAV"},
      {&caller75::bingo1::SPChoose_Click, "O75", "SpanishNumbers/O75SP.WAV"},
  };
  for (const Case& c : cases) {
    // Cleared before the language is chosen, so a sound made by the choice itself would also break
    // the exact comparison below.
    forms::testing::ClearSounds();
    (W().*c.choose)();
    Call(c.name);
    EXPECT_EQ(SoundPaths(), std::vector<std::string>{PathIn(c.path)});
    int k = NumberOf(c.name);
    EXPECT_EQ(BigShown(), std::vector<int>{k});
    EXPECT_FLOAT_EQ(W().BigNumber(k).Top, 240);
    EXPECT_FLOAT_EQ(W().BigNumber(k).Left, 120);
  }
}

TEST_F(CallTest, AMutedCallIsShownAndNotHeard) {
  for (auto choose : {&caller75::bingo1::ENChoose_Click, &caller75::bingo1::FRChoose_Click,
                      &caller75::bingo1::SPChoose_Click}) {
    (W().*choose)();
    orvik_test::Click(W().turnmuteon);
    EXPECT_TRUE(W().turnmuteoff.Visible);
    // Taken from the pool because Call needs a name still to be drawn; one fixed name would fail
    // on the second round.
    const std::string name = W().List1.List(0);
    Call(name);
    EXPECT_TRUE(forms::testing::Sounds().empty());
    EXPECT_EQ(BigShown(), std::vector<int>{NumberOf(name)});
    EXPECT_FALSE(W().boardnum(NumberOf(name) - 1).Visible);
    // Sound goes back on so that the next round can mute again from the same starting state.
    orvik_test::Click(W().turnmuteoff);
    EXPECT_TRUE(W().turnmuteon.Visible);
    forms::testing::ClearSounds();
  }
}

TEST_F(CallTest, ACalledNumberGoesToTheRescaledPlaceOfTheTileWithSoundAndTheDesignPlaceWhenMuted) {
  W().ResizeClient(14640 * 1.5f, 9015 * 1.5f);
  // nearbyint follows the current rounding mode, by default halves to even: 2.5 becomes 2, where
  // std::round would give 3. The top comes from Image2 and the left from Image3.
  const float top = std::nearbyint(static_cast<float>(W().Image2.Top));
  const float left = std::nearbyint(static_cast<float>(W().Image3.Left));
  Call("B12");
  EXPECT_FLOAT_EQ(W().BigNumber(12).Top, top);
  EXPECT_FLOAT_EQ(W().BigNumber(12).Left, left);
  orvik_test::Click(W().turnmuteon);
  Call("B13");
  // The window is still 1.5 times its size here, yet a muted call uses the same 240 and 120 as an
  // unscaled window.
  EXPECT_FLOAT_EQ(W().BigNumber(13).Top, 240);
  EXPECT_FLOAT_EQ(W().BigNumber(13).Left, 120);
}

TEST_F(CallTest, TheRepeatSpeaksTheCurrentNumberEvenWhenMuted) {
  PressKey(W(), Qt::Key_R);
  EXPECT_TRUE(forms::testing::Sounds().empty()) << "nothing to repeat before the first call";
  EXPECT_TRUE(BigShown().empty());
  Call("G52");
  orvik_test::Click(W().turnmuteon);
  forms::testing::ClearSounds();
  // One current number is repeated in three languages, which shows that the language is read at
  // the repeat and not kept from the call.
  const std::pair<void (caller75::bingo1::*)(), std::string> cases[] = {
      {&caller75::bingo1::ENChoose_Click, "EnglishNumbers/G52.WAV"},
      {&caller75::bingo1::FRChoose_Click, "FrenchNumbers/G52fr.WAV"},
      {&caller75::bingo1::SPChoose_Click, "SpanishNumbers/G52SP.WAV"},
  };
  for (const auto& [choose, path] : cases) {
    (W().*choose)();
    forms::testing::ClearSounds();
    PressKey(W(), Qt::Key_R);
    EXPECT_EQ(SoundPaths(), std::vector<std::string>{PathIn(path)});
    EXPECT_EQ(BigShown(), std::vector<int>{52});
  }
  // The lamp follows the view.
  EXPECT_FALSE(W().boardnum(51).Visible);
  orvik_test::Click(W().ShowNumCall);
  orvik_test::Click(W().Image16);
  EXPECT_TRUE(W().boardnum(51).Visible);
  EXPECT_EQ(W().List2.ListCount(), 1) << "a repeat calls nothing";
}

TEST_F(CallTest, ARepeatAfterTheNumbersAreRestoredLeavesItsLampAsTheBoardsListSays) {
  // The current number stays the last one drawn when every number is restored: it is back in the pool, so the
  // uncalled view keeps its lamp lit and the called view keeps it dark.
  Call("G52");
  orvik_test::Click(W().OptionsButton);
  orvik_test::Click(W().RestoreAllNumbersButton);
  ASSERT_EQ(W().List1.ListCount(), 75);
  ASSERT_TRUE(W().boardnum(51).Visible);
  PressKey(W(), Qt::Key_R);
  EXPECT_EQ(BigShown(), std::vector<int>{52}) << "the repeat still shows the current number";
  EXPECT_TRUE(W().boardnum(51).Visible) << "G52 is still to call";
  orvik_test::Click(W().ShowNumCall);
  orvik_test::Click(W().Image16);
  EXPECT_FALSE(W().boardnum(51).Visible) << "G52 is not called in this game";
  // With List2 empty the called view has to be wholly dark, so every lamp is checked and not just
  // G52's.
  for (int k = 1; k <= 75; ++k) EXPECT_FALSE(W().boardnum(k - 1).Visible) << k;
}

TEST_F(CallTest, ACallThatDrawsNothingLightsNoLampInTheCalledView) {
  // The current number outlives its game: after Restore All Numbers it is on show but no longer called. With
  // every column then taken out of play a call draws nothing, and must not light that number's lamp.
  orvik_test::Click(W().ShowNumCall);
  Call("G52");
  ASSERT_TRUE(W().boardnum(51).Visible);
  orvik_test::Click(W().OptionsButton);
  orvik_test::Click(W().RestoreAllNumbersButton);
  // The columns go out after the restore, since a restore refills the pool. Five columns of 15
  // take it from 75 to 0.
  for (auto* exclude : {&W().donotcallBbutton, &W().donotcallibutton, &W().donotcallnbutton, &W().donotcallgbutton,
                        &W().donotcallobutton})
    orvik_test::Click(*exclude);
  ASSERT_EQ(W().List1.ListCount(), 0);
  // The test depends on this: with no current number left over, there would be no lamp to light by
  // mistake.
  ASSERT_EQ(W().Label1.Caption, "G52");
  PressKey(W(), Qt::Key_C);
  EXPECT_EQ(W().Label4.Caption, "No Numbers To Call!");
  EXPECT_EQ(W().List2.ListCount(), 0);
  for (int k = 1; k <= 75; ++k) EXPECT_FALSE(W().boardnum(k - 1).Visible) << k << " is lit with nothing called";
}

TEST_F(CallTest, ACallThatFindsThePoolEmptyChangesNothingButStopsCalling) {
  Call("B5");
  Call("I20");
  // Switched on so that the checks at the end can see the empty draw switch it off.
  W().TurnAutoCallerONButton_Click();
  // The pool emptied with every column in play: even-only calling, then odd-only calling.
  orvik_test::Click(W().OptionsButton);
  orvik_test::Click(W().CallEvenOnlyButton);
  // Even-only calling hides the odd-only button; going to the shortcuts and back to the options
  // bar shows it again.
  orvik_test::Click(W().ShortcutsButton);
  orvik_test::Click(W().OptionsButton);
  orvik_test::Click(W().CallODDOnlyButton);
  ASSERT_EQ(W().List1.ListCount(), 0);
  forms::testing::ClearSounds();
  PressKey(W(), Qt::Key_C);
  EXPECT_EQ(W().numcount.Caption, "2") << "nothing drawn, nothing counted";
  EXPECT_TRUE(W().CallCount(2).Visible);
  EXPECT_EQ(W().Label7.Caption, "B5") << "the previous number stays";
  EXPECT_TRUE(W().lastnum75(72).Visible) << "B5 is the picture at 72";
  EXPECT_EQ(W().Label1.Caption, "I20");
  EXPECT_TRUE(forms::testing::Sounds().empty());
  EXPECT_EQ(W().Label4.Caption, "No Numbers To Call!");
  EXPECT_FALSE(W().CallANumberButton.Enabled);
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_TRUE(W().TurnAutoCallerONButton.Visible);
  EXPECT_EQ(W().List2.ListCount(), 2);
}

TEST_F(CallTest, CallingStopsWhenEveryColumnIsExcluded) {
  for (auto* exclude : {&W().donotcallBbutton, &W().donotcallibutton, &W().donotcallnbutton, &W().donotcallgbutton,
                        &W().donotcallobutton})
    orvik_test::Click(*exclude);
  PressKey(W(), Qt::Key_C);
  EXPECT_EQ(W().Label4.Caption, "No Numbers To Call!");
  EXPECT_EQ(W().numcount.Caption, "0");
  EXPECT_EQ(W().List2.ListCount(), 0);
  EXPECT_EQ(W().List1.ListCount(), 0);
  EXPECT_FALSE(W().CallANumberButton.Enabled);
  // With every number called and then every column out, a call still offers no new game: no column is in play.
  bingo1.Unload();
  bingo1->Show();
  for (int i = 0; i < 75; ++i) W().CallANumberButton_Click();
  // The 75th call opened this dialog. Unloading it lets the last check speak for the C key alone.
  StartOver.Unload();
  for (auto* exclude : {&W().donotcallBbutton, &W().donotcallibutton, &W().donotcallnbutton, &W().donotcallgbutton,
                        &W().donotcallobutton})
    orvik_test::Click(*exclude);
  PressKey(W(), Qt::Key_C);
  EXPECT_EQ(W().Label4.Caption, "No Numbers To Call!");
  EXPECT_FALSE(StartOver.Loaded());
}

TEST_F(CallTest, TheFirstDrawIsUniformOverTheSeventyFiveNames) {
  // A fixed seed and a frozen clock make the run repeatable.
  forms::testing::SeedRandom(20261217);
  forms::testing::SetClock([] { return std::uint64_t{42}; });
  // 7500 games over 75 names give an expected count of 100 for each name.
  constexpr int kGames = 7500;
  // Chi-square of the first names drawn over many fresh pools; with 74 degrees of freedom the 0.999
  // quantile is about 117.
  auto chiSquare = [&](bool freezeShuffle) {
    std::map<std::string, int> firsts;
    for (int g = 0; g < kGames; ++g) {
      // A new game: the whole pool in board order.
      W().NewGame();
      // The script is used up by each game's shuffle, so it is set again every time. It holds only
      // the shuffle's 150 values, and the draw then takes its r from the seeded generator.
      if (freezeShuffle) {
        // The shuffle leaves the pool in board order: only the draw can spread the names.
        std::vector<float> identity;
        for (int pass = 0; pass < 2; ++pass)
          for (int i = 0; i < 75; ++i) identity.push_back((i + 0.5f) / 75.0f);
        forms::testing::ScriptRandom(identity);
      }
      W().CallANumberButton_Click();
      ++firsts[W().List2.List(0)];
    }
    const double expected = kGames / 75.0;
    double chi2 = 0;
    // Goes over the names and not the map, so that a name never drawn counts too: firsts[n]
    // creates it at 0, and it adds (0 - 100)^2 / 100 = 100 to the sum.
    for (const auto& n : NumberNames()) chi2 += (firsts[n] - expected) * (firsts[n] - expected) / expected;
    return chi2;
  };
  EXPECT_LT(chiSquare(false), 117.0) << "the shuffle and the draw together";
  // A fair shuffle would hide an uneven draw in the first run, so the draw is measured by itself
  // as well. Both runs take their numbers from one seeded sequence, so changing their order or the
  // number of games changes both results.
  EXPECT_LT(chiSquare(true), 117.0) << "the draw alone";
}

}  // namespace
