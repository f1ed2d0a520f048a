// The rounded panels of the callers' top strips, as the host sees them on the window: what a panel leaves
// clear round its corners shows the window round it, never the plain ground of a box that holds it.

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/welcome.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "forms/widgets_p.h"
#include "support/world.h"

namespace {

class PanelCornersTest : public orvik_test::World {};

QImage Shot(forms::Form& w) { return forms::CaptureForm(w).Image().convertToFormat(QImage::Format_RGB32); }

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A panel's place on its window, and how to take it (with whatever holds it) off the window and put it back.
struct PanelCase {
  const char* name;
  std::function<forms::Form&()> window;
  std::function<QRect()> place;
  std::function<void(bool)> show;
};

TEST_F(PanelCornersTest, TheLanguagePanelsCornersShowTheWindowRoundThePanel) {
  const PanelCase cases[] = {
      {"75-ball caller", []() -> forms::Form& { return *bingo1; },
       [] {
         const forms::PictureBox& box = bingo1->Picture1;
         return forms::PixelRect(box.Left, box.Top, box.Width, box.Height);
       },
       [](bool on) { bingo1->Picture1.Visible = on; }},
      {"90-ball caller",
       []() -> forms::Form& {
         Welcome->Show();
         orvik_test::Click(Welcome->Choose90NumberBingoButton);
         return *::Bingo90;
       },
       [] {
         const forms::Image& panel = ::Bingo90->Image14;
         return forms::PixelRect(panel.Left, panel.Top, panel.Width, panel.Height);
       },
       [](bool on) { ::Bingo90->Image14.Visible = on; }},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    forms::testing::ResetWorld(Folder());
    forms::Form& w = c.window();
    w.Show();
    const QImage withPanel = Shot(w);
    c.show(false);
    const QImage without = Shot(w);
    c.show(true);
    const QRect panel = c.place();
    ASSERT_TRUE(withPanel.rect().contains(panel));
    for (const QPoint corner : {panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()}) {
      SCOPED_TRACE("corner at " + std::to_string(corner.x()) + "," + std::to_string(corner.y()));
      const QRgb seen = withPanel.pixel(corner);
      EXPECT_LT(std::min({qRed(seen), qGreen(seen), qBlue(seen)}), 200) << "a white speck";
      EXPECT_LE(Distance(seen, without.pixel(corner)), 3) << "not what the window shows round the panel";
    }
    // The panel itself is there: near its top edge, clear of the controls on it, it hides what lies under it.
    const QPoint inside(panel.center().x(), panel.top() + panel.height() / 10);
    EXPECT_GT(Distance(withPanel.pixel(inside), without.pixel(inside)), 20);
  }
}

TEST_F(PanelCornersTest, TheOpenLanguageMenuShowsNoWhiteRoundItsEntries) {
  bingo1->Show();
  orvik_test::Click(bingo1->PickLanguage);
  ASSERT_TRUE(bingo1->LangaugeMenu.Visible);
  const QImage menu = forms::Capture(bingo1->LangaugeMenu).Image().convertToFormat(QImage::Format_RGB32);
  // Round the entries, in a ring three pixels deep along the menu's edge, nothing is near white.
  const int w = menu.width(), h = menu.height();
  int white = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x >= 3 && x < w - 3 && y >= 3 && y < h - 3) continue;
      const QRgb seen = menu.pixel(x, y);
      white += std::min({qRed(seen), qGreen(seen), qBlue(seen)}) >= 200 ? 1 : 0;
    }
  }
  EXPECT_EQ(white, 0) << "white specks round the open menu";
}

}  // namespace
