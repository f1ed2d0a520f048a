// Controls on screen: which control a click reaches, key preview, timers, list boxes, a label that shrinks its
// text to fit.

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <thread>

#include "support/text_fit.h"
#include "support/world.h"

namespace {

using orvik_test::Click;
using orvik_test::ClickAt;

std::vector<std::string> g_clicks;

// Three pictures overlapping at 1000..2000, a label on top of their corner, a button and a text box.
class Stack : public forms::Form {
 public:
  Stack() : forms::Form("Stack") {
    SetDesign(6000, 4000, forms::BorderStyle::Sizable, true, true);
    Add(Tag, "Tag", 900, 900, 300, 300).Text("x").OnClick([] { g_clicks.push_back("Tag"); });
    Add(Front, "Front", 1000, 1000, 1000, 1000).Pic("app.icon").OnClick([] { g_clicks.push_back("Front"); });
    Add(Middle, "Middle", 1000, 1000, 1000, 1000).Pic("app.icon").OnClick([] { g_clicks.push_back("Middle"); });
    Add(Back, "Back", 1000, 1000, 1000, 1000).Pic("app.icon").OnClick([] { g_clicks.push_back("Back"); });
    Add(Box, "Box", 1500, 2500, 1500, 400);
    Add(List, "List", 3500, 100, 2200, 2400);
    for (const char* fruit : {"Apple", "Banana", "Cherry", "Damson", "Elder", "Fig"}) List.AddItem(fruit);
    List.OnClickItem = [this] { g_clicks.push_back("List " + List.Text()); };
    Add(Tick, "Tick");
    Tick.OnTimer = [this] { ++ticks; };
  }
  forms::Label Tag;
  forms::Image Front, Middle, Back;
  forms::TextBox Box;
  forms::ListBox List;
  forms::Timer Tick;
  int ticks = 0;
  std::vector<int> keysSeen;

 protected:
  void Form_KeyDown(int& KeyCode, int& /*Shift*/) override {
    keysSeen.push_back(KeyCode);
    if (KeyCode == 'C') KeyCode = 0;  // consumed
  }
};

forms::FormRef<Stack> StackWindow{"Stack"};

class ControlsTest : public orvik_test::World {
 protected:
  void SetUp() override {
    World::SetUp();
    g_clicks.clear();
    StackWindow->Show();
  }
};

TEST_F(ControlsTest, AClickReachesTheTopmostVisibleEnabledControl) {
  struct Case {
    bool frontVisible, frontEnabled, middleVisible;
    std::string expected;
  };
  const Case cases[] = {
      {true, true, true, "Front"},    // first of the design lies in front
      {false, true, true, "Middle"},  // a hidden control lets the click through
      {true, false, true, "Middle"},  // so does a disabled one
      {false, true, false, "Back"},
  };
  for (const auto& c : cases) {
    g_clicks.clear();
    Stack& s = *StackWindow;
    s.Front.Visible = c.frontVisible;
    s.Front.Enabled = c.frontEnabled;
    s.Middle.Visible = c.middleVisible;
    ClickAt(s, 1500, 1500);
    ASSERT_EQ(g_clicks.size(), 1u);
    EXPECT_EQ(g_clicks[0], c.expected);
  }
}

TEST_F(ControlsTest, ALabelOverAPictureTakesTheClickWhereItLies) {
  ClickAt(*StackWindow, 1100, 1100);  // inside both the label and the front picture
  ASSERT_EQ(g_clicks.size(), 1u);
  EXPECT_EQ(g_clicks[0], "Tag");
}

TEST_F(ControlsTest, AClickOnNothingRunsNothing) {
  ClickAt(*StackWindow, 5000, 3500);
  EXPECT_TRUE(g_clicks.empty());
}

TEST_F(ControlsTest, AConsumedKeyDoesNotReachTheControlAndOthersDo) {
  Stack& s = *StackWindow;
  s.KeyPreview = true;
  orvik_test::PressKey(s.Box, Qt::Key_C);
  orvik_test::PressKey(s.Box, Qt::Key_X);
  EXPECT_EQ(s.keysSeen, (std::vector<int>{'C', 'X'}));
  EXPECT_EQ(static_cast<QLineEdit*>(s.Box.Widget())->text(), "x");
}

TEST_F(ControlsTest, WithoutKeyPreviewTheWindowSeesNoKeysOfItsControls) {
  Stack& s = *StackWindow;
  orvik_test::PressKey(s.Box, Qt::Key_C);
  EXPECT_TRUE(s.keysSeen.empty());
  EXPECT_EQ(static_cast<QLineEdit*>(s.Box.Widget())->text(), "c");
}

TEST_F(ControlsTest, TypingIntoATextBoxUpdatesItsText) {
  Stack& s = *StackWindow;
  orvik_test::PressKey(s.Box, Qt::Key_A);
  orvik_test::PressKey(s.Box, Qt::Key_B);
  EXPECT_EQ(s.Box.Text, "ab");
}

TEST_F(ControlsTest, EnablingATimerStartsAFreshPeriod) {
  Stack& s = *StackWindow;
  s.Tick.Interval = 2000;
  s.Tick.Enabled = true;
  EXPECT_GT(s.Tick.RemainingMs(), 1900);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_LT(s.Tick.RemainingMs(), 1600);
  s.Tick.Enabled = false;
  EXPECT_EQ(s.Tick.RemainingMs(), -1);
  s.Tick.Enabled = true;
  EXPECT_GT(s.Tick.RemainingMs(), 1900) << "re-enabling restarts the period";
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  s.Tick.Interval = 3000;
  EXPECT_GT(s.Tick.RemainingMs(), 2900) << "a new period restarts too";
}

TEST_F(ControlsTest, ATickRunsOnlyWhileTheTimerIsEnabledAndItsWindowLoaded) {
  Stack& s = *StackWindow;
  s.Tick.Interval = 1000;
  EXPECT_TRUE(s.Tick.Enabled) << "timers are created enabled, as designed";
  s.Tick.Enabled = false;
  s.Tick.Tick();
  EXPECT_EQ(s.ticks, 0) << "a disabled timer does not tick";
  s.Tick.Enabled = true;
  s.Tick.Tick();
  EXPECT_EQ(s.ticks, 1);
  StackWindow.Unload();
  s.Tick.Tick();  // the old window is still alive until the event is over
  EXPECT_EQ(s.ticks, 1);
}

TEST_F(ControlsTest, HeldTimersTickOnlyWhenTheTestTicksThem) {
  Stack& s = *StackWindow;
  forms::testing::HoldTimers();
  s.Tick.Interval = 5;
  s.Tick.Enabled = true;
  QTest::qWait(60);
  EXPECT_EQ(s.ticks, 0) << "the clock ticks nothing";
  s.Tick.Tick();
  EXPECT_EQ(s.ticks, 1);
  forms::testing::ResetWorld(Folder());  // a fresh world lets the clock tick again
  Stack& fresh = *StackWindow;
  fresh.Tick.Interval = 5;
  fresh.Tick.Enabled = true;
  // On a busy machine the first tick may come late: it must come.
  EXPECT_TRUE(QTest::qWaitFor([&] { return fresh.ticks > 0; }, 30000));
}

TEST_F(ControlsTest, AListRunsItsClickForEverySelectionTheUserMakesWithTheMouseOrTheKeyboard) {
  Stack& s = *StackWindow;
  QCoreApplication::processEvents();
  auto* widget = qobject_cast<QListWidget*>(s.List.Widget());
  ASSERT_NE(widget, nullptr);
  QWidget* view = widget->viewport();
  auto centre = [widget](int row) { return widget->visualItemRect(widget->item(row)).center(); };
  enum class Act { Key, Click, Drag };
  struct Step {
    const char* what;
    Act act;
    Qt::Key key;  // for a key
    int row;      // for a click, and where a drag ends
    std::vector<std::string> runs;
    int selected;
  };
  const Step steps[] = {
      {"a click on a row", Act::Click, Qt::Key_unknown, 1, {"List Banana"}, 1},
      {"the same row clicked again", Act::Click, Qt::Key_unknown, 1, {"List Banana"}, 1},
      {"down", Act::Key, Qt::Key_Down, 0, {"List Cherry"}, 2},
      {"up", Act::Key, Qt::Key_Up, 0, {"List Banana"}, 1},
      {"end", Act::Key, Qt::Key_End, 0, {"List Fig"}, 5},
      {"down at the end moves nothing", Act::Key, Qt::Key_Down, 0, {}, 5},
      {"home", Act::Key, Qt::Key_Home, 0, {"List Apple"}, 0},
      {"page down", Act::Key, Qt::Key_PageDown, 0, {"List Fig"}, 5},
      {"typing the start of an entry", Act::Key, Qt::Key_D, 0, {"List Damson"}, 3},
      {"a drag from one row to another", Act::Drag, Qt::Key_unknown, 0, {"List Apple"}, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    g_clicks.clear();
    switch (step.act) {
      case Act::Key:
        orvik_test::PressKey(s.List, step.key);
        break;
      case Act::Click:
        orvik_test::ClickRow(s.List, step.row);
        break;
      case Act::Drag:
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre(s.List.ListIndex()));
        QTest::mouseMove(view, centre(step.row));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre(step.row));
        break;
    }
    EXPECT_EQ(g_clicks, step.runs);
    EXPECT_EQ(s.List.ListIndex(), step.selected);
    EXPECT_EQ(widget->currentRow(), step.selected) << "the highlight is the selection";
    EXPECT_TRUE(widget->item(step.selected)->isSelected());
  }
  // A selection made by the program runs nothing.
  g_clicks.clear();
  s.List.SetListIndex(4);
  EXPECT_TRUE(g_clicks.empty());
  EXPECT_EQ(s.List.Text(), "Elder");
}

// A label of 150 x 30 pixels in Arial 12 bold (16 pixels), shrinking its text to fit, beside one that does not.
class Labels : public forms::Form {
 public:
  Labels() : forms::Form("Labels") {
    SetDesign(6000, 3000, forms::BorderStyle::FixedSingle, false, false);
    BackColor = forms::kWhite;
    Add(Fitting, "Fitting", 300, 300, 2250, 450).Face("Arial", 12, true).Colors(forms::kBlack, forms::kWhite, true);
    Fitting.ShrinkToFit();
    Add(Plain, "Plain", 300, 1500, 2250, 450).Face("Arial", 12, true).Colors(forms::kBlack, forms::kWhite, true);
    // The same, its text kept 20 pixels from its sides and 4 from its top.
    Add(Inset, "Inset", 300, 2250, 2250, 450).Face("Arial", 12, true).Colors(forms::kBlack, forms::kWhite, true);
    Inset.ShrinkToFit().TextInset(300, 60);
  }
  forms::Label Fitting, Plain, Inset;
};
forms::FormRef<Labels> LabelsWindow{"Labels"};

TEST_F(ControlsTest, EveryRowOfAListIsOneLineHighAndTheWidestItemScrollsWhollyIntoView) {
  Stack& s = *StackWindow;
  QCoreApplication::processEvents();
  auto* widget = qobject_cast<QListWidget*>(s.List.Widget());
  ASSERT_NE(widget, nullptr);
  const int rowHeight = widget->visualItemRect(widget->item(0)).height();
  ASSERT_GT(rowHeight, 0);
  // The widest item stands in the middle; the last has more characters but narrower ones.
  const std::string widest = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW \u00C9T\u00C9 WWWWWWWWWWWW";
  const std::string narrow(120, 'i');
  for (const std::vector<std::string>& items :
       {std::vector<std::string>{"Apple", widest, "", narrow}, std::vector<std::string>{widest, "Fig"}}) {
    s.List.Clear();
    for (const std::string& item : items) s.List.AddItem(item);
    QCoreApplication::processEvents();
    widget->doItemsLayout();
    ASSERT_EQ(widget->count(), static_cast<int>(items.size()));
    for (int row = 0; row < widget->count(); ++row)
      EXPECT_EQ(widget->visualItemRect(widget->item(row)).height(), rowHeight) << row;
    // Scrolled to its end, the list shows the whole of the widest text.
    const int textWidth = QFontMetrics(widget->font()).horizontalAdvance(QString::fromStdString(widest));
    ASSERT_GT(textWidth, widget->viewport()->width());
    EXPECT_GE(widget->horizontalScrollBar()->maximum() + widget->viewport()->width(), textWidth);
    EXPECT_LE(widget->horizontalScrollBar()->maximum() + widget->viewport()->width(), textWidth + rowHeight);
  }
}

TEST_F(ControlsTest, ALabelShrinksItsTextToShowAllOfItAndCutsVisiblyOnlyBelowTheSmallestSize) {
  Labels& w = *LabelsWindow;
  const int smallest = static_cast<int>(std::lround(forms::kSmallestReadablePoints * 96.0 / 72.0));
  struct Case {
    const char* text;
    int pixels;        // the size drawn; 0: smaller than the font's, no smaller than the smallest
    bool breaksWords;  // a word too wide for the label at the smallest size is broken
  };
  const Case cases[] = {
      {"Big X", 16, false},
      {"Three Candles / Pitch Fork Game", 0, false},
      {"(NR)(W)Three Candles / Pitch Fork Game", 0, false},
      {"Supercalifragilisticexpialidocious", 0, true},
  };
  for (const Case& c : cases) {
    w.Fitting.Caption = c.text;
    const forms::Label::DrawnText drawn = w.Fitting.Drawn();
    EXPECT_EQ(drawn.text, c.text);
    if (c.pixels > 0) EXPECT_EQ(drawn.pixelSize, c.pixels) << c.text;
    else EXPECT_LT(drawn.pixelSize, 16) << c.text;
    EXPECT_GE(drawn.pixelSize, smallest) << c.text;
    EXPECT_EQ(drawn.breaksWords, c.breaksWords) << c.text;
    orvik_test::ExpectWholeTextShown(w, w.Fitting);
    // The label keeps its place, size and colours, and its font as designed.
    EXPECT_EQ(w.Fitting.Width, 2250);
    EXPECT_EQ(w.Fitting.Height, 450);
    EXPECT_EQ(w.Fitting.Font.Size, 12);
    EXPECT_EQ(w.Fitting.ForeColor, forms::kBlack);
    // A label that does not shrink draws the font as it is.
    w.Plain.Caption = c.text;
    EXPECT_EQ(w.Plain.Drawn().pixelSize, 16);
  }
  // Text that no readable size can hold shows as much as fits at the smallest size, ending in "…": its words
  // whole, unless a word is wider than the label.
  for (const std::string& long_ : {orvik_test::kLongestName, std::string(100, 'W')}) {
    w.Fitting.Caption = long_;
    const forms::Label::DrawnText drawn = w.Fitting.Drawn();
    EXPECT_EQ(drawn.pixelSize, smallest);
    ASSERT_GT(drawn.text.size(), 3u);
    EXPECT_EQ(drawn.text.substr(drawn.text.size() - 3), "\u2026");
    EXPECT_EQ(long_.compare(0, drawn.text.size() - 3, drawn.text, 0, drawn.text.size() - 3), 0);
    EXPECT_EQ(drawn.breaksWords, long_ != orvik_test::kLongestName);
  }
}

TEST_F(ControlsTest, ALabelWithInsetsLaysItsTextIntoTheRoomInsideThemAndKeepsItsPlaceAndSize) {
  Labels& w = *LabelsWindow;
  const forms::Label::DrawnText plain = w.Inset.Drawn();
  EXPECT_EQ(orvik_test::Room(plain), QRect(20 + 20, 150 + 4, 150 - 40, 30 - 4));
  // A text that fills the label without insets is drawn smaller, or cut, to stay in the room.
  for (const std::string& text : {std::string("Three Candles / Pitch Fork"), orvik_test::kLongestName}) {
    SCOPED_TRACE(text);
    w.Fitting.Caption = text;
    w.Inset.Caption = text;
    const forms::Label::DrawnText inset = w.Inset.Drawn(), fitting = w.Fitting.Drawn();
    EXPECT_TRUE(inset.pixelSize < fitting.pixelSize || inset.text.size() < fitting.text.size())
        << inset.pixelSize << " " << inset.text;
    orvik_test::ExpectLaidOutWithin(w.Inset);
    orvik_test::ExpectInkWithinRoom(w, w.Inset, [&w](const std::string& t) { w.Inset.Caption = t; });
    EXPECT_EQ(std::vector<float>({w.Inset.Left, w.Inset.Top, w.Inset.Width, w.Inset.Height}),
              std::vector<float>({300, 2250, 2250, 450}));
  }
  // A short text is drawn at the font's size.
  w.Inset.Caption = "Big X";
  EXPECT_EQ(w.Inset.Drawn().pixelSize, 16);
  orvik_test::ExpectWholeTextShown(w, w.Inset);
}

TEST(ListBoxTest, ItemsKeepTheirOrderAndTheSelectionFollowsRemovals) {
  forms::ListBox l;
  for (const char* s : {"a", "b", "c", "d"}) l.AddItem(s);
  l.SetListIndex(2);  // "c"
  l.RemoveItem(0);    // removed in front of the selection: the selection stays on "c"
  EXPECT_EQ(l.Text(), "c");
  EXPECT_EQ(l.ListIndex(), 1);
  l.RemoveItem(1);  // the selected item goes: nothing is selected
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_EQ(l.Text(), "");
  EXPECT_EQ(l.List(1), "d");
  EXPECT_EQ(l.List(2), "") << "an index at or past the end reads as empty";
  EXPECT_EQ(l.List(-1), "");
  l.RemoveItem(7);  // outside the list: nothing happens
  EXPECT_EQ(l.ListCount(), 2);
}

TEST(ListBoxTest, ItemsRemovedInOnePassKeepTheRestInOrderAndTheSelectionOnItsItem) {
  struct Case {
    std::vector<std::string> items;
    int selected;
    std::vector<std::string> kept;
    int selectedAfter;
  };
  const Case cases[] = {
      {{"", "a", "", "b", ""}, 3, {"a", "b"}, 1},
      {{"", "a", "", "b", ""}, 2, {"a", "b"}, -1},  // the selected item goes
      {{"a", "b"}, 0, {"a", "b"}, 0},
      {{"", "", ""}, -1, {}, -1},
      {{}, -1, {}, -1},
  };
  for (const Case& c : cases) {
    forms::ListBox l;
    for (const std::string& item : c.items) l.AddItem(item);
    l.SetListIndex(c.selected);
    l.RemoveItemsWhere([](const std::string& item) { return item.empty(); });
    EXPECT_EQ(l.Items(), c.kept);
    EXPECT_EQ(l.ListIndex(), c.selectedAfter);
  }
}

}  // namespace
