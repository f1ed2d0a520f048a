// The pictures of the program's windows as the host sees them: after a drag of a caller's edge, once the size
// has settled, every picture on screen is the one drawn for its size; and a session that opens every window at
// many sizes and prints keeps the drawn pictures within the cache's budget, letting the oldest go first.

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/callednumberorder.h"
#include "app/dialogs/notices.h"
#include "app/dialogs/startover.h"
#include "app/welcome.h"
#include "assets/artwork.h"
#include "caller75/bingo1.h"
#include "caller75/options.h"
#include "caller90/bingo90.h"
#include "caller90/choosegame90.h"
#include "caller90/printpattern90.h"
#include "forms/widgets_p.h"
#include "patterns/choosegame.h"
#include "support/world.h"

namespace {

struct Window {
  const char* name;
  std::function<forms::Form&()> form;
};

template <class T>
Window Of(const char* name, forms::FormRef<T>& handle) {
  return {name, [&handle]() -> forms::Form& { return *handle; }};
}

// Every window of the program.
const std::vector<Window>& AllWindows() {
  static const std::vector<Window> windows = {
      Of("Welcome", Welcome),       Of("bingo1", bingo1),         Of("Bingo90", Bingo90),
      Of("ChooseGame", ChooseGame), Of("ChooseGame90", ChooseGame90), Of("PrintPattern90", PrintPattern90),
      Of("options", options),       Of("about", about),           Of("HelpStuff", HelpStuff),
      Of("ShortCuts2", ShortCuts2), Of("CalledNumberORDER", CalledNumberORDER), Of("StartOver", StartOver),
      Of("CustomSaved", CustomSaved),
  };
  return windows;
}

// A picture a window shows: an image control that can be seen, with the size it fills in pixels.
struct ShownPicture {
  std::string name;
  QSize size;
};

bool SeenOnItsWindow(const forms::Control& c) {
  for (const forms::Control* at = &c; at != nullptr;) {
    if (!at->Visible) return false;
    forms::Container* parent = at->Parent();
    if (parent == nullptr) break;
    QRect inside(0, 0, forms::ToPixels(parent->InnerWidth()), forms::ToPixels(parent->InnerHeight()));
    if (!forms::PixelRect(at->Left, at->Top, at->Width, at->Height).intersects(inside)) return false;
    at = dynamic_cast<const forms::Control*>(parent);
  }
  return true;
}

std::vector<ShownPicture> PicturesShown(forms::Form& f) {
  std::vector<ShownPicture> shown;
  for (forms::Control* c : f.Controls()) {
    auto* image = dynamic_cast<forms::Image*>(c);
    if (image == nullptr || image->Picture->empty() || !image->Stretch || !SeenOnItsWindow(*image)) continue;
    QSize size = forms::PixelRect(image->Left, image->Top, image->Width, image->Height).size();
    if (!size.isEmpty()) shown.push_back({image->Picture, size});
  }
  return shown;
}

// What the window shows, painted as the screen paints it.
QImage Screen(forms::Form& f) { return f.Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void ResizeTo(forms::Form& f, QSize design, double factor) {
  f.ResizeClient(static_cast<float>(design.width() * factor) * forms::kTwipsPerPixel,
                 static_cast<float>(design.height() * factor) * forms::kTwipsPerPixel);
}

class WindowPicturesTest : public orvik_test::World {};

// A drag of either caller's edge, then the size settles: no picture is shown at a size it was not drawn for.
TEST_F(WindowPicturesTest, AfterADragOnceTheSizeSettlesEveryCallerPictureIsDrawnForItsSize) {
  for (const Window& w : {AllWindows()[1], AllWindows()[2]}) {
    forms::Form& f = w.form();
    f.Show();
    Screen(f);
    const QSize design = f.Window()->size();
    forms::testing::ClearStandInsShown();
    for (double factor : {1.03, 1.08, 1.15, 1.21, 1.3}) {
      ResizeTo(f, design, factor);
      Screen(f);
    }
    EXPECT_FALSE(forms::testing::StandInsShown().empty()) << w.name << ": the drag drew every size afresh";

    forms::testing::SettleSizes();
    forms::testing::ClearStandInsShown();
    QImage settled = Screen(f);
    EXPECT_TRUE(forms::testing::StandInsShown().empty()) << w.name;
    std::vector<ShownPicture> shown = PicturesShown(f);
    ASSERT_GT(shown.size(), 100u) << w.name;
    for (const ShownPicture& p : shown) {
      EXPECT_FALSE(assets::Kept(p.name, p.size, 1).isNull())
          << w.name << ": " << p.name << " is not drawn at " << p.size.width() << "x" << p.size.height();
    }
    EXPECT_EQ(settled, forms::CaptureForm(f).Image().convertToFormat(QImage::Format_RGB32)) << w.name;
    f.Unload();
    forms::testing::FlushUnloaded();
  }
}

// Every window, at five sizes each, painted and printed: the pictures kept never take more than the budget,
// and the cache lets the oldest pictures go while the window on screen keeps all of its own.
TEST_F(WindowPicturesTest, ASessionOfEveryWindowAtManySizesAndPrintingStaysWithinTheBudget) {
  EXPECT_EQ(assets::CacheBudget(), qint64(64) << 20);  // the offscreen screen is small: the budget's floor
  assets::ClearCache();
  forms::testing::PrintToPdf(PathIn("session.pdf"));
  std::vector<ShownPicture> firstShown;
  forms::Form* last = nullptr;
  for (const Window& w : AllWindows()) {
    forms::Form& f = w.form();
    f.Show();
    const QSize design = f.Window()->size();
    for (double factor : {1.0, 0.7, 1.3, 1.8, 1.1}) {
      ResizeTo(f, design, factor);
      forms::testing::SettleSizes();
      Screen(f);
      if (firstShown.empty()) firstShown = PicturesShown(f);
      EXPECT_LE(assets::CacheBytes(), assets::CacheBudget()) << w.name << " at " << factor;
    }
    EXPECT_TRUE(forms::PrinterObject::PrintForm(f)) << w.name;
    EXPECT_LE(assets::CacheBytes(), assets::CacheBudget()) << w.name << " printed";
    last = &f;
  }
  ASSERT_NE(last, nullptr);
  // The window on screen still has every picture it shows.
  for (const ShownPicture& p : PicturesShown(*last)) {
    EXPECT_FALSE(assets::Kept(p.name, p.size, 1).isNull()) << p.name;
  }
  // The first window's first pictures, long unused, were let go to make room.
  ASSERT_FALSE(firstShown.empty());
  int letGo = 0;
  for (const ShownPicture& p : firstShown) letGo += assets::Kept(p.name, p.size, 1).isNull();
  EXPECT_GT(letGo, 0);
  EXPECT_GT(assets::CacheBytes(), assets::CacheBudget() / 2);  // kept full, not emptied
}

}  // namespace
