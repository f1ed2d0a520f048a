// Windows by name: creation on first touch, loading once, reloading inside a window's own handler, the end
// of the process when no window is loaded.

#include <QTest>

#include "forms/widgets_p.h"
#include "support/world.h"

namespace {

// Probe and Quitter share both counters: each Form_Load raises g_loads and each destructor raises
// g_destroyed. An unloaded window is destroyed only at a flush, so the two can differ for a while.
int g_loads = 0;
int g_destroyed = 0;

class Probe : public forms::Form {
 public:
  Probe() : forms::Form("Probe") {
    SetDesign(6000, 4000, forms::BorderStyle::Sizable, true, true);
    Add(Label1, "Label1", 120, 120, 2000, 300).Text("design");
    Add(Button, "Button", 120, 600, 1500, 500).Pic("app.icon").OnClick([this] { Button_Click(); });
    Add(Hidden, "Hidden", 3000, 600, 1500, 500);
  }
  ~Probe() override { ++g_destroyed; }

  forms::Label Label1;
  forms::Image Button;
  forms::Image Hidden;
  Probe* seenInLoad = nullptr;
  int marker = 0;

  void Button_Click();

 protected:
  void Form_Load() override;
};

forms::FormRef<Probe> ProbeWindow{"Probe"};

void Probe::Form_Load() {
  ++g_loads;
  // A load that reaches its own window again, through its handle.
  seenInLoad = &*ProbeWindow;
  // This runs in the middle of the load, so the handle must already lead to this instance. If it
  // made another one here, that one's Form_Load would do the same without end.
  ProbeWindow->Hidden.Visible = false;
}

// After the Unload, `this` is the discarded window, so each step goes through the handle.
// Returning from here still works because the old object is not destroyed until the event is over.
void Probe::Button_Click() {
  // Unload and show again from inside the window's own handler, then go on through the handle.
  ProbeWindow->marker = 1;
  ProbeWindow->Unload();
  // The handle has no loaded window at this point, so this makes a second Probe and runs its
  // Form_Load.
  ProbeWindow->Show();
  ProbeWindow->Label1.Caption = "after reload";
}

class WindowsTest : public orvik_test::World {
 protected:
  // Only the counters start afresh here. A test that uses Quitter must also set g_unloadingLoads
  // and g_touchAfterUnloading, which keep what the last test left in them.
  void SetUp() override {
    World::SetUp();
    g_loads = 0;
    g_destroyed = 0;
  }
};

TEST_F(WindowsTest, TouchingAnUnloadedWindowLoadsItOnceAndLeavesItHidden) {
  EXPECT_FALSE(ProbeWindow.Loaded());
  std::string caption = ProbeWindow->Label1.Caption;
  EXPECT_EQ(caption, "design");
  EXPECT_EQ(g_loads, 1);
  EXPECT_FALSE(ProbeWindow->Visible());
  EXPECT_FALSE(ProbeWindow->Window()->isVisible());
  ProbeWindow->Label1.Caption = "again";
  EXPECT_EQ(g_loads, 1);
  ASSERT_EQ(forms::LoadedForms().size(), 1u);
  EXPECT_EQ(forms::LoadedForms()[0]->Name(), "Probe");
}

TEST_F(WindowsTest, ALoadThatTouchesItsOwnWindowReachesTheSameInstance) {
  Probe& p = *ProbeWindow;
  EXPECT_EQ(p.seenInLoad, &p);
  EXPECT_EQ(g_loads, 1);
  EXPECT_FALSE(p.Hidden.Visible);
}

TEST_F(WindowsTest, AHandlerThatReloadsItsOwnWindowGoesOnAgainstTheNewWindow) {
  ProbeWindow->Show();
  Probe* before = &*ProbeWindow;
  orvik_test::Click(before->Button);
  Probe* after = &*ProbeWindow;
  // The old window is not destroyed yet, so the new one cannot have been given its address and
  // comparing the pointers is sound.
  EXPECT_NE(before, after);
  EXPECT_EQ(g_loads, 2);
  EXPECT_EQ(after->Label1.Caption, "after reload");
  EXPECT_EQ(after->marker, 0) << "state set before the reload belongs to the old window";
  EXPECT_TRUE(after->Visible());
  // The old window lives until the event is over, then goes.
  EXPECT_EQ(g_destroyed, 0);
  forms::testing::FlushUnloaded();
  EXPECT_EQ(g_destroyed, 1);
  // Between the handler's Unload and Show no window is loaded; that gap must not end the program.
  EXPECT_FALSE(forms::testing::QuitRequested());
}

// Visible on a control gives back its own setting, not whether it can be seen on screen: Label1
// reads true although its window is hidden.
TEST_F(WindowsTest, ControlVisibilityOnANeverShownWindowReadsBackAsSet) {
  Probe& p = *ProbeWindow;
  EXPECT_TRUE(p.Label1.Visible);
  EXPECT_FALSE(p.Hidden.Visible);
  p.Hidden.Visible = true;
  p.Label1.Visible = false;
  EXPECT_TRUE(p.Hidden.Visible);
  EXPECT_FALSE(p.Label1.Visible);
  EXPECT_FALSE(p.Visible());
}

TEST_F(WindowsTest, UnloadingDiscardsStateAndTheNextTouchStartsFromTheDesign) {
  ProbeWindow->Label1.Caption = "changed";
  ProbeWindow.Unload();
  EXPECT_FALSE(ProbeWindow.Loaded());
  EXPECT_EQ(ProbeWindow->Label1.Caption, "design");
  EXPECT_EQ(g_loads, 2);
}

TEST_F(WindowsTest, TheProcessEndsOnlyWhenNoWindowIsLoaded) {
  ProbeWindow->Show();
  ProbeWindow->Hide();
  EXPECT_FALSE(forms::testing::QuitRequested()) << "a hidden window still keeps the program running";
  ProbeWindow.Unload();
  EXPECT_TRUE(forms::testing::QuitRequested());
}

// A window whose load may unload it again (say, its data file is missing), and may then touch its own handle.
int g_unloadingLoads = 0;  // how many loads, from the next one on, unload their window
bool g_touchAfterUnloading = false;

class Quitter : public forms::Form {
 public:
  Quitter() : forms::Form("Quitter") { Add(Label1, "Label1", 120, 120, 2000, 300).Text("design"); }
  ~Quitter() override { ++g_destroyed; }
  forms::Label Label1;

 protected:
  void Form_Load() override;
};

forms::FormRef<Quitter> QuitterWindow{"Quitter"};

void Quitter::Form_Load() {
  ++g_loads;
  if (g_unloadingLoads == 0) return;
  // Counted down before unloading, because the touch below can run this handler again for a fresh
  // window. Starting from 1, that second load finds 0 and stays loaded.
  --g_unloadingLoads;
  Unload();
  if (g_touchAfterUnloading) QuitterWindow->Label1.Caption = "touched by the load";
}

TEST_F(WindowsTest, ATouchOfAWindowWhoseLoadUnloadsItReachesALiveWindowAndEnds) {
  struct Case {
    const char* what;
    int unloadingLoads;
    bool touchAfterUnloading;
    bool loadedAfter;  // whether a fresh window stayed loaded
  };
  // 1000 stands for every load, since a touch makes only two: the count goes from 1000 to 998 and
  // never reaches the early return.
  const Case cases[] = {
      {"the first load unloads", 1, false, true},
      {"the first load unloads and touches its own handle", 1, true, true},
      {"every load unloads", 1000, false, false},
      {"every load unloads and touches its own handle", 1000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_loads = 0;
    g_destroyed = 0;
    g_unloadingLoads = c.unloadingLoads;
    g_touchAfterUnloading = c.touchAfterUnloading;
    // When every load unloads, this refers to the second window, unloaded but not yet destroyed,
    // so its caption can still be set and read until the flush below.
    Quitter& reached = *QuitterWindow;
    reached.Label1.Caption = "touched";
    EXPECT_EQ(reached.Label1.Caption, "touched");
    EXPECT_EQ(g_loads, 2) << "one fresh window more after the first unloaded itself, and no more";
    EXPECT_EQ(QuitterWindow.Loaded(), c.loadedAfter);
    EXPECT_EQ(reached.Loaded(), c.loadedAfter);
    if (c.loadedAfter) {
      EXPECT_EQ(QuitterWindow.IfLoaded(), &reached);
      EXPECT_EQ(forms::LoadedForms(), std::vector<forms::Form*>{&reached});
    } else {
      EXPECT_TRUE(forms::LoadedForms().empty());
    }
    // Unloads the second window where it stayed loaded. The flush then destroys both windows, and
    // `reached` must not be used after it.
    QuitterWindow.Unload();
    forms::testing::FlushUnloaded();
    EXPECT_EQ(g_destroyed, 2) << "every window made is gone once the event is over";
  }
}

TEST_F(WindowsTest, ShowingAWindowWhoseEveryLoadUnloadsItLeavesNothingOnScreen) {
  g_unloadingLoads = 1000;
  g_touchAfterUnloading = false;
  QuitterWindow.Show();
  EXPECT_FALSE(QuitterWindow.Loaded());
  EXPECT_TRUE(forms::LoadedForms().empty());
  EXPECT_EQ(g_loads, 2);
  forms::testing::FlushUnloaded();
  EXPECT_EQ(g_destroyed, g_loads);
}

TEST_F(WindowsTest, TheCloseBoxUnloadsAWindowThatDoesNotSayOtherwise) {
  ProbeWindow->Show();
  // Closes the underlying widget, as the user would, instead of calling Unload on the handle.
  ProbeWindow->Window()->close();
  EXPECT_FALSE(ProbeWindow.Loaded());
}

}  // namespace
