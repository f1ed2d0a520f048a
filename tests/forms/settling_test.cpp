// A window being resized: while its size has not settled, a picture not yet drawn at its new size shows the
// size already drawn, scaled; once the size settles the window is painted again and every picture shows drawn
// at its own size. A capture is always exact.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "assets/artwork.h"
#include "forms/widgets_p.h"
#include "support/world.h"

namespace {

// A window whose three pictures follow its size.
class Stretchy : public forms::Form {
 public:
  Stretchy() : forms::Form("Stretchy") {
    SetDesign(6000, 4500, forms::BorderStyle::Sizable, true, true);
    Add(Late, "Late", 300, 300, 1500, 600).Pic("welcome.image1");
    Add(Button, "Button", 1500, 1800, 3000, 900).Pic("welcome.exit");
    Add(Back, "Back", 0, 0, 6000, 4500).Pic("welcome.background");
    for (forms::Image* i : {&Late, &Button, &Back}) i->Stretch = true;
    Late.Visible = false;
  }
  forms::Image Late, Button, Back;

 protected:
  void Form_Resize() override {
    const float w = ScaleWidth(), h = ScaleHeight();
    Back.Move(0, 0, w, h);
    Button.Move(w / 4, h * 0.4f, w / 2, h * 0.2f);
    Late.Move(w / 20, h / 15, w / 4, h * 2 / 15);
  }
};
forms::FormRef<Stretchy> StretchyWindow{"Stretchy"};

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// What the window shows, painted as the screen paints it.
QImage Screen(forms::Form& f) {
  return f.Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QSize PictureSize(const forms::Image& i) { return forms::PixelRect(i.Left, i.Top, i.Width, i.Height).size(); }

bool Shown(const std::string& name) {
  const auto& shown = forms::testing::StandInsShown();
  return std::find(shown.begin(), shown.end(), name) != shown.end();
}

class SettlingTest : public orvik_test::World {
 protected:
  // The window shown at its design size, its pictures drawn, then dragged to a few sizes and painted at each.
  Stretchy& Dragged() {
    Stretchy& w = *StretchyWindow;
    w.Show();
    Screen(w);
    for (float grow : {1.1f, 1.25f, 1.4f}) {
      w.ResizeClient(6000 * grow, 4500 * grow * 0.9f);
      Screen(w);
    }
    return w;
  }
};

TEST_F(SettlingTest, WhileTheSizeSettlesPicturesShowScaledFromTheSizeDrawn) {
  Stretchy& w = *StretchyWindow;
  w.Show();
  QImage first = Screen(w);
  EXPECT_FALSE(w.SizeSettling());
  EXPECT_TRUE(forms::testing::StandInsShown().empty());

  w.ResizeClient(7500, 5400);
  ASSERT_TRUE(w.SizeSettling());
  Screen(w);
  EXPECT_TRUE(Shown("welcome.background"));
  EXPECT_TRUE(Shown("welcome.exit"));
  // Nothing was drawn at the new size yet.
  EXPECT_TRUE(assets::Kept("welcome.exit", PictureSize(w.Button), 1).isNull());
  EXPECT_TRUE(assets::Kept("welcome.background", PictureSize(w.Back), 1).isNull());
}

TEST_F(SettlingTest, OnceTheSizeSettlesTheWindowIsPaintedAgainWithEveryPictureDrawnAtItsSize) {
  Stretchy& w = Dragged();
  QCoreApplication::processEvents();  // the paints the drag asked for, with stand-ins
  ASSERT_FALSE(forms::testing::StandInsShown().empty());
  PaintCounter counter;
  w.Window()->installEventFilter(&counter);

  forms::testing::SettleSizes();
  EXPECT_FALSE(w.SizeSettling());
  QCoreApplication::processEvents();
  EXPECT_GE(counter.paints, 1) << "the window was not painted again once its size settled";

  forms::testing::ClearStandInsShown();
  QImage settled = Screen(w);
  EXPECT_TRUE(forms::testing::StandInsShown().empty());
  for (forms::Image* i : {&w.Button, &w.Back}) {
    EXPECT_FALSE(assets::Kept(i->Picture, PictureSize(*i), 1).isNull()) << i->Name;
  }
  // The screen is what a capture (always drawn exactly) shows.
  EXPECT_EQ(settled, forms::CaptureForm(w).Image().convertToFormat(QImage::Format_RGB32));
  w.Window()->removeEventFilter(&counter);
}

TEST_F(SettlingTest, TheSizeSettlesByItselfAMomentAfterTheLastChange) {
  Stretchy& w = Dragged();
  ASSERT_TRUE(w.SizeSettling());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.SizeSettling(); }, 5000));
  QCoreApplication::processEvents();
  forms::testing::ClearStandInsShown();
  Screen(w);
  EXPECT_TRUE(forms::testing::StandInsShown().empty());
}

TEST_F(SettlingTest, APictureNeverDrawnIsDrawnAtItsSizeEvenWhileTheSizeSettles) {
  Stretchy& w = Dragged();
  assets::ClearCache();  // not even its design size is kept
  w.Late.Visible = true;
  forms::testing::ClearStandInsShown();
  Screen(w);
  EXPECT_FALSE(Shown("welcome.image1"));
  EXPECT_FALSE(assets::Kept("welcome.image1", PictureSize(w.Late), 1).isNull());
}

TEST_F(SettlingTest, ACaptureOrAPrintWhileTheSizeSettlesIsDrawnExactly) {
  Stretchy& w = Dragged();
  ASSERT_TRUE(w.SizeSettling());
  forms::testing::ClearStandInsShown();
  forms::Picture captured = forms::CaptureForm(w);
  EXPECT_TRUE(forms::testing::StandInsShown().empty());
  EXPECT_EQ(captured.PixelWidth(), w.Window()->width());
  for (forms::Image* i : {&w.Button, &w.Back}) {
    EXPECT_FALSE(assets::Kept(i->Picture, PictureSize(*i), 1).isNull()) << i->Name;
  }
}

TEST_F(SettlingTest, AWindowUnloadedWhileItsSizeSettlesSettlesNoMore) {
  Stretchy& w = Dragged();
  ASSERT_TRUE(w.SizeSettling());
  w.Unload();
  EXPECT_FALSE(w.SizeSettling());
  forms::testing::FlushUnloaded();
  forms::testing::SettleSizes();  // no window left to settle
  EXPECT_FALSE(StretchyWindow.Loaded());
}

}  // namespace
