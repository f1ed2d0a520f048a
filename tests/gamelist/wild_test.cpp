// Wild-number bingo: the number drawn while the mode is armed calls every number of the columns in play that
// ends in its digit, the digit leaves the pool, the count follows the called list, and the window "Wild
// Numbers Called" shows the set.

#include "app/dialogs/startover.h"
#include "assets/artwork.h"
#include "forms/widgets_p.h"
#include "gamelist_fixture.h"

namespace {

using orvik_test::Click;
using orvik_test::GameListTest;
using orvik_test::PressKey;

class WildTest : public GameListTest {
 protected:
  // The names the window "Wild Numbers Called" shows, labels 0 to 10.
  std::vector<std::string> WindowLabels() {
    std::vector<std::string> v;
    for (int i = 0; i <= 10; ++i) v.push_back(::ShowWildNumbers->WildNumbLBL(i).Caption);
    return v;
  }
  // Calls with the C key every name of the pool that `keep` takes, in board order.
  template <class Keep>
  void CallAll(Keep keep) {
    for (const std::string& name : bingo::NumberNames())
      if (Pool().count(name) && keep(name)) Call(name);
  }
};

std::vector<std::string> Split(const std::string& names) {
  std::vector<std::string> v;
  size_t at = 0;
  while (at < names.size()) {
    size_t end = names.find(' ', at);
    if (end == std::string::npos) end = names.size();
    if (end > at) v.push_back(names.substr(at, end - at));
    at = end + 1;
  }
  return v;
}

// A wild call by its digit and the columns in play.
struct WildCase {
  const char* wild;
  const char* out;        // the columns the host took out of play before
  const char* before;     // the numbers called before the wild number
  const char* wildList;   // the digit set of the columns in play
  const char* appended;   // what the called list gains after the wild number
};

const WildCase kWildCases[] = {
    {"B1", "", "", "B1 B11 I21 N31 N41 G51 O61 O71", "B11 I21 N31 N41 G51 O61 O71"},
    {"B11", "", "", "B1 B11 I21 N31 N41 G51 O61 O71", "B1 I21 N31 N41 G51 O61 O71"},
    {"O71", "", "", "B1 B11 I21 N31 N41 G51 O61 O71", "B1 B11 I21 N31 N41 G51 O61"},
    {"I22", "", "", "B2 B12 I22 N32 N42 G52 O62 O72", "B2 B12 N32 N42 G52 O62 O72"},
    {"O63", "", "", "B3 B13 I23 N33 N43 G53 O63 O73", "B3 B13 I23 N33 N43 G53 O73"},
    {"O73", "", "", "B3 B13 I23 N33 N43 G53 O63 O73", "B3 B13 I23 N33 N43 G53 O63"},
    {"N44", "", "", "B4 B14 I24 N34 N44 G54 O64 O74", "B4 B14 I24 N34 G54 O64 O74"},
    {"G55", "", "", "B5 B15 I25 N35 N45 G55 O65 O75", "B5 B15 I25 N35 N45 O65 O75"},
    {"I26", "", "", "B6 I16 I26 N36 G46 G56 O66", "B6 I16 N36 G46 G56 O66"},
    {"B7", "", "", "B7 I17 I27 N37 G47 G57 O67", "I17 I27 N37 G47 G57 O67"},
    {"O68", "", "", "B8 I18 I28 N38 G48 G58 O68", "B8 I18 I28 N38 G48 G58"},
    {"N39", "", "", "B9 I19 I29 N39 G49 G59 O69", "B9 I19 I29 G49 G59 O69"},
    {"G50", "", "", "B10 I20 I30 N40 G50 G60 O70", "B10 I20 I30 N40 G60 O70"},
    // Columns out of play add nothing, whether the host took them out or the pattern does.
    {"G50", "O", "", "B10 I20 I30 N40 G50 G60", "B10 I20 I30 N40 G60"},
    {"B1", "INGO", "", "B1 B11", "B11"},
    {"O66", "N", "", "B6 I16 I26 G46 G56 O66", "B6 I16 I26 G46 G56"},
    {"I23", "BO", "", "I23 N33 N43 G53", "N33 N43 G53"},
    // A number of the set called earlier keeps its one place and is still shown.
    {"B1", "", "I21 O71", "B1 B11 I21 N31 N41 G51 O61 O71", "B11 N31 N41 G51 O61"},
    // Other numbers called before count as well.
    {"B1", "", "B2 I17 N33 G48 O65 B9 I30 N44 G60 O75", "B1 B11 I21 N31 N41 G51 O61 O71",
     "B11 I21 N31 N41 G51 O61 O71"},
};

TEST_F(WildTest, TheWildNumberCallsItsDigitInTheColumnsInPlay) {
  for (const WildCase& c : kWildCases) {
    SCOPED_TRACE(std::string(c.wild) + " with out \"" + c.out + "\" after \"" + c.before + "\"");
    orvik_test::World::TearDown();
    orvik_test::World::SetUp();
    bingo1->Show();
    for (char letter : std::string(c.out)) W().ExcludeColumn(bingo::ColumnOfLetter(letter));
    for (const std::string& name : Split(c.before)) Call(name);
    ArmWild();
    const std::set<std::string> poolBefore = Pool();
    Call(c.wild);

    std::vector<std::string> expectedCalled = Split(c.before);
    expectedCalled.push_back(c.wild);
    for (const std::string& n : Split(c.appended)) expectedCalled.push_back(n);
    EXPECT_EQ(Called(), expectedCalled);
    EXPECT_EQ(W().WildList.Items(), Split(c.wildList));
    EXPECT_EQ(W().numcount.Caption, std::to_string(expectedCalled.size()));
    EXPECT_EQ(W().Label1.Caption, c.wild) << "the wild number is the number on show";
    // The pool lost the wild digit, in every column, and nothing else.
    std::set<std::string> expectedPool;
    const char digit = std::string(c.wild).back();
    for (const std::string& n : poolBefore)
      if (n.back() != digit) expectedPool.insert(n);
    EXPECT_EQ(Pool(), expectedPool);
    // The window shows the set: the others from the first label on, the first at the end of the second row.
    const std::vector<std::string> set = Split(c.wildList);
    std::vector<std::string> labels(11);
    for (size_t i = 0; i < set.size(); ++i) labels[i] = set[i];
    labels[10] = set.front();
    EXPECT_EQ(WindowLabels(), labels);
    EXPECT_TRUE(::ShowWildNumbers->Visible());
    EXPECT_FALSE(W().WildNumberIcon.Visible) << "one armed draw gives one wild number";
    ExpectPoolInvariants(/*pruned=*/true);
  }
}

TEST_F(WildTest, TheBoardShowsTheWholeSetInEitherView) {
  // Uncalled view: the set goes dark with the wild number.
  Call("G60");
  ArmWild();
  Call("B1");
  for (const char* n : {"B1", "B11", "I21", "N31", "N41", "G51", "O61", "O71", "G60"})
    EXPECT_FALSE(W().boardnum(bingo::NumberOf(n) - 1).Visible) << n;
  EXPECT_TRUE(W().boardnum(bingo::NumberOf("B2") - 1).Visible);
  ExpectPoolInvariants(/*pruned=*/true);

  // Called view: the set lights up and every lamp lit before stays lit.
  Click(W().ShowNumCall);
  ArmWild();
  Call("I26");
  for (const char* n : {"B1", "O71", "G60", "B6", "I16", "I26", "N36", "G46", "G56", "O66"})
    EXPECT_TRUE(W().boardnum(bingo::NumberOf(n) - 1).Visible) << n;
  EXPECT_FALSE(W().boardnum(bingo::NumberOf("B2") - 1).Visible);
  ExpectPoolInvariants(/*pruned=*/true);
}

TEST_F(WildTest, AWildCallStopsTheAutoCallerEvenWhenItsTickMadeTheCall) {
  ArmWild();
  PressKey(W(), Qt::Key_A);
  ASSERT_TRUE(W().AutoCall.Enabled);
  NextDraws("N37");
  for (int i = 0; i < 9 && W().List2.ListCount() == 0; ++i) W().AutoCall.Tick();
  ASSERT_EQ(Called().front(), "N37");
  EXPECT_EQ(W().numcount.Caption, "7");
  EXPECT_FALSE(W().AutoCall.Enabled) << "the tick does not start the auto-caller again";
  EXPECT_TRUE(W().TurnAutoCallerONButton.Visible);
  EXPECT_FALSE(W().TurnAutoCallerOFFButton.Visible);
  EXPECT_EQ(W().Label5.Caption, "Autocaller Is OFF");
  W().AutoCall.Tick();  // a tick that is already queued does nothing once the timer is off
  EXPECT_EQ(W().numcount.Caption, "7");
}

TEST_F(WildTest, TheCountNeverPassesSeventyFiveAndTheNextCallOffersTheFinishedGame) {
  // 67 numbers called, none ending in 1; the wild number B1 brings in the seven others.
  CallAll([](const std::string& n) { return n.back() != '1'; });
  ASSERT_EQ(W().numcount.Caption, "67");
  ASSERT_FALSE(::StartOver.Loaded());
  ArmWild();
  Call("B1");
  EXPECT_EQ(W().numcount.Caption, "75");
  EXPECT_EQ(W().List2.ListCount(), 75);
  EXPECT_FALSE(::StartOver.Loaded()) << "the wild call offers no new game itself";
  EXPECT_FALSE(W().CallANumberButton.Enabled);
  EXPECT_TRUE(W().CallCount(75).Visible);
  ExpectPoolInvariants();
  // The next call, by its key, finds the count at 75 and offers one; it draws nothing.
  PressKey(W(), Qt::Key_C);
  EXPECT_TRUE(::StartOver.Loaded() && ::StartOver->Visible()) << "the finished game is offered";
  EXPECT_EQ(W().numcount.Caption, "75");
  EXPECT_EQ(W().List2.ListCount(), 75);
  ExpectPoolInvariants();
}

TEST_F(WildTest, NumbersCalledBeforeAreNotCountedTwice) {
  // Everything but B1 and two of its set is called; the wild number adds only the two.
  CallAll([](const std::string& n) { return n != "B1" && n != "N41" && n != "O61"; });
  ASSERT_EQ(W().numcount.Caption, "72");
  ArmWild();
  Call("B1");
  EXPECT_EQ(W().numcount.Caption, "75");
  const std::vector<std::string> called = Called();
  const std::vector<std::string> tail(called.end() - 3, called.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"B1", "N41", "O61"}));
  ExpectPoolInvariants();
}

TEST_F(WildTest, ADrawThatEndsTheGameIsAWildCallToo) {
  CallAll([](const std::string& n) { return n != "G59"; });
  ArmWild();
  Call("G59");
  EXPECT_EQ(W().numcount.Caption, "75");
  EXPECT_EQ(W().WildList.Items(), Split("B9 I19 I29 N39 G49 G59 O69"));
  EXPECT_EQ(W().List2.ListCount(), 75);
  EXPECT_FALSE(W().WildNumberIcon.Visible);
}

TEST_F(WildTest, WithNothingToDrawTheModeStaysArmed) {
  for (int c = 0; c < 5; ++c) W().ExcludeColumn(c);
  ArmWild();
  PressKey(W(), Qt::Key_C);
  EXPECT_EQ(W().Label4.Caption, "No Numbers To Call!");
  EXPECT_TRUE(W().WildNumberIcon.Visible);
  EXPECT_FALSE(::ShowWildNumbers.Loaded());
}

TEST_F(WildTest, ArmingTwiceExpandsOneDrawOnly) {
  ArmWild();
  ArmWild();
  Call("B5");
  EXPECT_EQ(W().numcount.Caption, "8");
  Call("B6");
  EXPECT_EQ(W().numcount.Caption, "9") << "the next draw is an ordinary call";
  EXPECT_EQ(W().WildList.Items(), Split("B5 B15 I25 N35 N45 G55 O65 O75"));
}

TEST_F(WildTest, AWindowLeftOpenShowsOnlyTheLatestSet) {
  ArmWild();
  Call("B1");
  ASSERT_EQ(WindowLabels()[7], "O71");
  W().ExcludeColumn(4);
  W().ExcludeColumn(3);
  ArmWild();
  Call("I22");
  EXPECT_EQ(WindowLabels(), (std::vector<std::string>{"B2", "B12", "I22", "N32", "N42", "", "", "", "", "", "B2"}));
  // Closed with OK and called again: a fresh window.
  Click(::ShowWildNumbers->OKButton);
  forms::testing::FlushUnloaded();
  EXPECT_FALSE(::ShowWildNumbers.Loaded());
  ArmWild();
  Call("B3");
  EXPECT_EQ(WindowLabels()[1], "B13");
}

TEST_F(WildTest, InTheSimpleViewTheColumnsInPlayAreThoseWithoutABar) {
  ::ChooseGame->BIGX_Click();
  PressKey(W(), Qt::Key_S);
  ASSERT_FALSE(W().donotcallBbutton.Visible) << "the simple view hides the column buttons";
  ArmWild();
  Call("B4");
  EXPECT_EQ(W().WildList.Items(), Split("B4 B14 I24 G54 O64 O74"));
}

TEST_F(WildTest, TheIntroductionsExampleBallsWriteTheirNamesAtOneSize) {
  // The introduction as it is shown: the seven balls of its example in a row, B8 to O68.
  Click(W().OptionsButton);
  Click(W().WildNumberButton);
  forms::Form& intro = *::WildNumberBingoInfo;
  const QImage shown = forms::CaptureForm(intro).Image().convertToFormat(QImage::Format_RGB32);
  const double sx = shown.width() / 701.0, sy = shown.height() / 479.0;
  // Each ball's name: the rows and columns of the dark ink in its white disc.
  std::vector<int> heights, widths;
  const double d = 66, gap = (701 - 88 - 7 * d) / 6;
  for (int i = 0; i < 7; ++i) {
    const double cx = (44 + i * (d + gap) + d / 2) * sx, cy = (290 + d / 2) * sy;
    QRect ink;
    for (int y = static_cast<int>(cy - 0.2 * d * sy); y <= cy + 0.2 * d * sy; ++y)
      for (int x = static_cast<int>(cx - 0.27 * d * sx); x <= cx + 0.27 * d * sx; ++x) {
        // Within the white disc, clear of the ball's shaded body.
        if (std::hypot((x - cx) / sx, (y - cy) / sy) > 0.25 * d) continue;
        const QColor c = shown.pixelColor(x, y);
        if (c.red() < 110 && c.green() < 110 && c.blue() < 110) ink |= QRect(x, y, 1, 1);
      }
    heights.push_back(ink.height());
    widths.push_back(ink.width());
  }
  for (int i = 1; i < 7; ++i) EXPECT_EQ(heights[static_cast<size_t>(i)], heights[0]) << "ball " << i;
  EXPECT_GT(heights[0], 5);
  EXPECT_LT(widths[0], widths[1]) << "B8 is narrower than I18, not larger";
}

TEST_F(WildTest, ArmingShowsTheIntroductionAndTheBadge) {
  Click(W().OptionsButton);
  Click(W().WildNumberButton);
  EXPECT_TRUE(W().WildNumberIcon.Visible);
  EXPECT_TRUE(::WildNumberBingoInfo->Visible());
  EXPECT_EQ(::WildNumberBingoInfo->Caption, "Wild Number Bingo - Introduction");
  EXPECT_EQ(W().List1.ListCount(), 75) << "arming changes nothing else";
  Click(::WildNumberBingoInfo->OKButton);
  forms::testing::FlushUnloaded();
  EXPECT_FALSE(::WildNumberBingoInfo.Loaded());
  EXPECT_TRUE(W().WildNumberIcon.Visible);
}

}  // namespace
