// The caller's keyboard and its reset: each key runs its button's action whatever has the focus and is
// consumed; other keys pass on; Shift and Ctrl make no difference; reset everything gives a fresh game.

#include <QApplication>
#include <QKeyEvent>
#include <set>
#include <string>

#include "caller_fixture.h"
#include "forms/widgets_p.h"

namespace {

using orvik_test::CallerTest;

// Sends key presses to the 75-ball caller's window and reads the result off its controls. Press
// delivers the event synchronously through QApplication::sendEvent, so a test can look at lists,
// captions and visibility right after it returns, with no event loop running. The tests reach the
// window through W(), while the global bingo1 handle serves to unload and load it. After a reset
// or an unload the caller is another object, so W() has to be asked again and older references
// dropped.
class KeysTest : public CallerTest {
 protected:
  // A key pressed on the caller window; true when the window consumed it.
  bool Press(Qt::Key key, Qt::KeyboardModifiers mods) {
    // The letter values of Qt::Key equal the capital letters' codes, so Key_C (0x43) becomes the
    // text "c". The text stays in lower case under Shift too, so the modifiers are carried by mods
    // alone.
    QKeyEvent ev(QEvent::KeyPress, key, mods, QString(QChar(static_cast<char16_t>(key))).toLower());
    QApplication::sendEvent(W().Window(), &ev);
    // A QKeyEvent starts out accepted; false therefore means a handler called ignore(), as
    // QWidget::keyPressEvent does for keys it has no use for.
    return ev.isAccepted();
  }
};

TEST_F(KeysTest, EachKeyRunsItsActionAndIsConsumedWithOrWithoutShiftOrCtrl) {
  struct Case {
    Qt::Key key;
    std::function<bool(caller75::bingo1&)> happened;
  };
  // Order matters: O expects the auto-caller off and V expects the normal view, which are also the
  // start values, so they prove something only after A and S have changed them.
  const Case cases[] = {
      {Qt::Key_C, [](caller75::bingo1& w) { return w.List2.ListCount() > 0; }},
      {Qt::Key_A, [](caller75::bingo1& w) { return w.AutoCall.Enabled && w.TurnAutoCallerOFFButton.Visible; }},
      {Qt::Key_O, [](caller75::bingo1& w) { return !w.AutoCall.Enabled && w.TurnAutoCallerONButton.Visible; }},
      {Qt::Key_S, [](caller75::bingo1& w) { return w.NormalORSimpleTXT.Text == "simple"; }},
      {Qt::Key_V, [](caller75::bingo1& w) { return w.NormalORSimpleTXT.Text == "normal"; }},
  };
  for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                     Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    // A fresh caller for each modifier, or C's check on List2 would pass on the number called in
    // the round before.
    bingo1.Unload();
    bingo1->Show();
    for (const Case& c : cases) {
      EXPECT_TRUE(Press(c.key, mods)) << "key " << c.key << " is consumed";
      EXPECT_TRUE(c.happened(W())) << "key " << c.key << " with modifiers " << int(mods);
    }
  }
}

TEST_F(KeysTest, TheRepeatKeyRepeatsTheCurrentNumber) {
  Call("N33");
  // Call has already spoken N33; without this the list would hold that sound as well.
  forms::testing::ClearSounds();
  EXPECT_TRUE(Press(Qt::Key_R, Qt::NoModifier));
  ASSERT_EQ(forms::testing::Sounds().size(), 1u);
  EXPECT_EQ(forms::testing::Sounds()[0].path, PathIn("EnglishNumbers/N33.WAV"));
}

TEST_F(KeysTest, OtherKeysPassOnAndChangeNothing) {
  for (Qt::Key key : {Qt::Key_X, Qt::Key_5, Qt::Key_F1, Qt::Key_Return, Qt::Key_Space, Qt::Key_B}) {
    EXPECT_FALSE(Press(key, Qt::NoModifier)) << "key " << key;
  }
  EXPECT_EQ(W().List2.ListCount(), 0);
  EXPECT_FALSE(W().AutoCall.Enabled);
  EXPECT_EQ(W().NormalORSimpleTXT.Text, "normal");
}

TEST_F(KeysTest, CallingByKeyGoesOnAfterTheButtonIsDisabled) {
  W().CallANumberButton.Enabled = false;
  EXPECT_TRUE(Press(Qt::Key_C, Qt::NoModifier));
  EXPECT_EQ(W().List2.ListCount(), 1);
}

TEST_F(KeysTest, ResetEverythingStartsAFreshGameFromInsideTheCaller) {
  Call("B3");
  Call("G50");
  // These steps move settings away from their start values, so that a reset that forgot one would
  // fail below.
  W().FRChoose_Click();
  orvik_test::Click(W().turnmuteon);
  orvik_test::Click(W().donotcallobutton);
  orvik_test::Click(W().ShowNumCall);
  orvik_test::Click(W().SpeedDownButton);
  Press(Qt::Key_A, Qt::NoModifier);
  Press(Qt::Key_S, Qt::NoModifier);
  // Kept for the address comparison; it is not dereferenced after the reset.
  caller75::bingo1* before = &W();
  orvik_test::Click(W().Image8);
  caller75::bingo1& w = W();
  EXPECT_NE(&w, before) << "the caller was loaded afresh";
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.List1.ListCount(), 75);
  EXPECT_EQ(w.List2.ListCount(), 0);
  EXPECT_EQ(w.numcount.Caption, "0");
  EXPECT_EQ(w.Label2.Caption, "English");
  EXPECT_TRUE(w.turnmuteon.Visible);
  EXPECT_EQ(w.DonotcallOtxt.Text, "OFF");
  EXPECT_TRUE(w.ShowNumCall.Visible);
  EXPECT_EQ(w.AutoTimerInterval.Caption, "9");
  EXPECT_FALSE(w.AutoCall.Enabled) << "a reset stops the auto-caller";
  EXPECT_EQ(w.NormalORSimpleTXT.Text, "normal");
  EXPECT_EQ(w.Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
  EXPECT_TRUE(w.patternbanner(0).Visible);
  forms::testing::FlushUnloaded();
  std::set<std::string> loaded;
  for (const forms::Form* f : forms::LoadedForms()) loaded.insert(f->Name());
  EXPECT_EQ(loaded, (std::set<std::string>{"bingo1", "options", "CardTracking"}))
      << "the caller, the board-options mirror and the card tracker that the calls loaded";
}

TEST_F(KeysTest, TheOptionsBarAndTheShortcutsStripSwap) {
  orvik_test::Click(W().OptionsButton);
  for (auto* b : {&W().OptionsBar, &W().ShortcutsButton, &W().CallODDOnlyButton, &W().CallEvenOnlyButton,
                  &W().RestoreAllNumbersButton, &W().CheckCardNumberButton, &W().WildNumberButton})
    EXPECT_TRUE(b->Visible);
  EXPECT_FALSE(W().shortcuts.Visible);
  EXPECT_FALSE(W().OptionsButton.Visible);
  orvik_test::Click(W().ShortcutsButton);
  EXPECT_TRUE(W().shortcuts.Visible);
  EXPECT_TRUE(W().OptionsButton.Visible);
  EXPECT_FALSE(W().OptionsBar.Visible);
  EXPECT_FALSE(W().WildNumberButton.Visible);
}

}  // namespace
