// A handler that fails (say, with an array index read from a file) is reported to the user, and the program
// goes on: nothing it throws reaches the event loop, and the next click, key or tick works.

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include "forms/widgets_p.h"
#include "support/world.h"

namespace {

// A window whose every handler lights the lamp its number names; lamp 7 does not exist.
class Lamps : public forms::Form {
 public:
  Lamps() : forms::Form("Lamps") {
    SetDesign(6000, 4000, forms::BorderStyle::Sizable, true, true);
    KeyPreview = true;
    for (int i = 0; i < 3; ++i) Add(Lamp, i, 120 + 400.0f * i, 120, 300, 300).Visible = false;
    Add(Picture, "Picture", 120, 600, 900, 600).Pic("app.icon").OnClick([this] { LightLamp(); });
    Add(Button, "Button", 1200, 600, 1500, 500).Text("Light").OnClick([this] { LightLamp(); });
    Add(Box, "Box", 120, 1500, 1500, 400);
    Box.Change = [this] { LightLamp(); };
    Add(List, "List", 3000, 600, 2000, 1500);
    List.AddItem("first");
    List.AddItem("second");
    List.OnClickItem = [this] { LightLamp(); };
    Add(Tick, "Tick");
    Tick.Interval = 60000;
    Tick.OnTimer = [this] { LightLamp(); };
    OnResize([this] { LightLamp(); });
  }

  forms::ControlArray<forms::Label> Lamp{"Lamp"};
  forms::Image Picture;
  forms::CommandButton Button;
  forms::TextBox Box;
  forms::ListBox List;
  forms::Timer Tick;
  int lampToLight = 0;  // as read from a file
  int lit = 0;          // handlers that ran to the end

  void LightLamp() {
    Lamp(lampToLight).Visible = true;
    ++lit;
  }

 protected:
  void Form_KeyDown(int& KeyCode, int& /*Shift*/) override {
    if (KeyCode == 113) LightLamp();  // F2
  }
  void Form_CloseBox() override { LightLamp(); }
};

forms::FormRef<Lamps> LampsWindow{"Lamps"};

void ChooseFirstItem(forms::ListBox& list) {
  QCoreApplication::sendPostedEvents();  // the list's items reach its widget once the event is over
  auto* widget = static_cast<QListWidget*>(list.Widget());
  QRect item = widget->visualItemRect(widget->item(0));
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

// A way the event loop runs a handler.
struct Dispatch {
  const char* name;
  void (*act)(Lamps&);
};

void PrintTo(const Dispatch& d, std::ostream* os) { *os << d.name; }

class HandlerFailuresTest : public orvik_test::World, public ::testing::WithParamInterface<Dispatch> {
 protected:
  void SetUp() override {
    World::SetUp();
    LampsWindow->Show();
  }
};

TEST_P(HandlerFailuresTest, AFailingHandlerIsReportedAndTheProgramGoesOn) {
  Lamps& w = *LampsWindow;
  const auto& boxes = forms::testing::MessageBoxes();
  const int litBefore = w.lit;  // showing the window ran its resize already

  w.lampToLight = 7;
  GetParam().act(w);
  ASSERT_EQ(boxes.size(), 1u) << "the failure is reported once";
  const auto& report = boxes.back();
  EXPECT_TRUE(report.buttons & forms::kStopSign);
  EXPECT_NE(report.prompt.find("Something went wrong"), std::string::npos) << report.prompt;
  EXPECT_NE(report.prompt.find("control array Lamp: no member 7"), std::string::npos) << report.prompt;
  EXPECT_NE(report.prompt.find("goes on"), std::string::npos) << report.prompt;
  EXPECT_EQ(w.lit, litBefore);

  // The program goes on: the same handler works the next time.
  w.lampToLight = 1;
  GetParam().act(w);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(w.lit, litBefore + 1);
  EXPECT_TRUE(w.Lamp(1).Visible);
  EXPECT_EQ(&*LampsWindow, &w);
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(forms::testing::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    EveryDispatch, HandlerFailuresTest,
    ::testing::Values(
        Dispatch{"ClickOnAPicture", [](Lamps& w) { orvik_test::Click(w.Picture); }},
        Dispatch{"ClickOnAButton", [](Lamps& w) { orvik_test::Click(w.Button); }},
        Dispatch{"TimerTick", [](Lamps& w) { w.Tick.Tick(); }},
        Dispatch{"Key", [](Lamps& w) { orvik_test::PressKey(w.Button, Qt::Key_F2); }},
        Dispatch{"ListChoice", [](Lamps& w) { ChooseFirstItem(w.List); }},
        Dispatch{"TextChange", [](Lamps& w) { orvik_test::PressKey(w.Box, Qt::Key_A); }},
        Dispatch{"Resize", [](Lamps& w) { w.ResizeClient(w.ScaleWidth() + 300, w.ScaleHeight()); }},
        Dispatch{"CloseBox", [](Lamps& w) { w.Window()->close(); }}),
    [](const ::testing::TestParamInfo<Dispatch>& info) { return std::string(info.param.name); });

}  // namespace
