// The voice settings of the 75-ball caller: the language menu, the files asked for in each language, mute.

#include "caller_fixture.h"

namespace {

using orvik_test::CallerTest;
using orvik_test::Click;

// Checks language and mute by clicking the 75-ball caller's controls and reading back ticks,
// captions and the recorded sounds. Ticked and PairsExclusive look at the same three picture pairs
// from two sides: which tick is shown, and whether a pair shows exactly one of its two pictures.
// The sound tests count entries in forms::testing::Sounds(), so what was spoken earlier must be
// cleared or counted in.
class VoiceTest : public CallerTest {
 protected:
  // Which entry of each pair shows its tick.
  std::string Ticked() {
    // Two ticks at once would give a text such as "ENFR" and none an empty one, so comparing with
    // "EN" also proves that the others are off.
    std::string t;
    if (W().ENChooseCHECK.Visible) t += "EN";
    if (W().FRChooseCHECK.Visible) t += "FR";
    if (W().SPChooseCHECK.Visible) t += "SP";
    return t;
  }
  bool PairsExclusive() {
    // On two bools != is exclusive or: both shown or both hidden fails.
    return W().ENChoose.Visible != W().ENChooseCHECK.Visible && W().FRChoose.Visible != W().FRChooseCHECK.Visible &&
           W().SPChoose.Visible != W().SPChooseCHECK.Visible;
  }
};

TEST_F(VoiceTest, TheMenuOpensChoosesClosesAndReopensOnTheLanguageChosen) {
  EXPECT_FALSE(W().LangaugeMenu.Visible);
  Click(W().PickLanguage);
  EXPECT_TRUE(W().LangaugeMenu.Visible);
  EXPECT_FALSE(W().PickLanguage.Enabled) << "Pick Language does nothing while the menu is open";
  EXPECT_EQ(Ticked(), "EN");
  EXPECT_TRUE(PairsExclusive());

  Click(W().SPChoose);
  EXPECT_EQ(W().Label2.Caption, "Spanish") << "the panel shows the choice at once";
  EXPECT_EQ(Ticked(), "SP");
  EXPECT_TRUE(PairsExclusive());
  EXPECT_TRUE(W().LangaugeMenu.Visible) << "choosing leaves the menu open";
  Click(W().PickLanguage);
  EXPECT_TRUE(W().LangaugeMenu.Visible);

  Click(W().FRChoose);
  EXPECT_EQ(W().Label2.Caption, "French");
  EXPECT_EQ(Ticked(), "FR");

  Click(W().CloseMenuButton);
  EXPECT_FALSE(W().LangaugeMenu.Visible);
  EXPECT_TRUE(W().PickLanguage.Enabled);

  Click(W().PickLanguage);
  EXPECT_EQ(Ticked(), "FR") << "the tick follows the language when the menu opens again";
  EXPECT_EQ(W().Label2.Caption, "French");
}

TEST_F(VoiceTest, ClosingTheMenuAnyWayLeavesTheLanguageChangeable) {
  Click(W().PickLanguage);
  // Closing by this method must enable Pick Language again just as the menu's own button does, or
  // the language could not be changed any more.
  W().CloseLanguageMenu();  // as the game list's board reload closes it
  EXPECT_FALSE(W().LangaugeMenu.Visible);
  EXPECT_TRUE(W().PickLanguage.Enabled);
  Click(W().PickLanguage);
  EXPECT_TRUE(W().LangaugeMenu.Visible);
}

TEST_F(VoiceTest, EachLanguageAsksForItsOwnFileByItsExactName) {
  struct Case {
    void (caller75::bingo1::*choose)();
    std::string name, file;
  };
  const Case cases[] = {
      {&caller75::bingo1::ENChoose_Click, "B1", "EnglishNumbers/B1.WAV"},
      {&caller75::bingo1::ENChoose_Click, "I30", "EnglishNumbers/I30.WAV"},
      {&caller75::bingo1::FRChoose_Click, "N45", "FrenchNumbers/N45fr.WAV"},
      {&caller75::bingo1::FRChoose_Click, "O75", "FrenchNumbers/O75fr.WAV"},
      {&caller75::bingo1::SPChoose_Click, "I30", "SpanishNumbers/I30SP.WAV"},
      {&caller75::bingo1::SPChoose_Click, "B1", "SpanishNumbers/B1SP.WAV"},
  };
  for (const Case& c : cases) {
    // B1 and I30 each come up twice in the table, and a called number has left the pool, so each
    // case gets a new caller.
    bingo1.Unload();
    bingo1->Show();
    (W().*c.choose)();
    forms::testing::ClearSounds();
    Call(c.name);
    ASSERT_EQ(forms::testing::Sounds().size(), 1u) << c.name;
    EXPECT_EQ(forms::testing::Sounds()[0].path, PathIn(c.file));
    EXPECT_TRUE(forms::testing::Sounds()[0].defaultSound) << "no voice files in the test's folder: the default sound";
  }
}

TEST_F(VoiceTest, MuteAndUnmuteSwapTheirPicturesAndOnlyTheRepeatSpeaksWhileMuted) {
  Click(W().turnmuteon);
  EXPECT_FALSE(W().turnmuteon.Visible);
  EXPECT_TRUE(W().turnmuteoff.Visible);
  for (int i = 0; i < 5; ++i) W().CallANumberButton_Click();
  EXPECT_TRUE(forms::testing::Sounds().empty());
  // Image16 repeats the current number and is heard despite the mute, which makes one sound.
  Click(W().Image16);
  EXPECT_EQ(forms::testing::Sounds().size(), 1u);
  Click(W().turnmuteoff);
  EXPECT_TRUE(W().turnmuteon.Visible);
  EXPECT_FALSE(W().turnmuteoff.Visible);
  W().CallANumberButton_Click();
  // One from the repeat and one from this call; the five muted calls are not made up for.
  EXPECT_EQ(forms::testing::Sounds().size(), 2u);
}

}  // namespace
