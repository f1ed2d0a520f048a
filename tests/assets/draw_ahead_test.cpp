// Drawing ahead: pictures a window is about to show are drawn in the background while the GUI thread goes on,
// and kept as they arrive; clearing the cache or stopping drops whatever is still on its way.

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <string>
#include <vector>

#include "assets/artwork.h"
#include "app/welcome.h"
#include "caller75/bingo1.h"
#include "forms/widgets_p.h"
#include "support/world.h"

namespace {

// Pictures of the 75-ball caller at their design sizes: the board's lamps.
std::vector<assets::Request> Lamps(int count, qreal dpr = 1) {
  std::vector<assets::Request> lamps;
  for (int k = 0; k < count; ++k) {
    lamps.push_back({"bingo1.boardnum/" + std::to_string(k), QSize(44, 41) * dpr, dpr});
  }
  return lamps;
}

int KeptOf(const std::vector<assets::Request>& pictures) {
  int kept = 0;
  for (const assets::Request& r : pictures) {
    QPixmap pm = assets::Kept(r.name, r.pixels, r.dpr);
    kept += !pm.isNull() && pm.size() == r.pixels && pm.devicePixelRatio() == r.dpr;
  }
  return kept;
}

// Everything drawn ahead so far has arrived.
void LetEverythingArrive() {
  while (assets::DrawingAhead()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

class DrawAheadTest : public orvik_test::World {
 protected:
  void TearDown() override {
    assets::StopDrawingAhead();
    World::TearDown();
  }
};

TEST_F(DrawAheadTest, PicturesDrawnAheadAreKeptAsTheyArrive) {
  std::vector<assets::Request> lamps = Lamps(30);
  std::vector<assets::Request> dense = Lamps(10, 2);
  lamps.insert(lamps.end(), dense.begin(), dense.end());
  assets::DrawAhead(lamps);
  EXPECT_EQ(KeptOf(lamps), 0);  // nothing arrives while the GUI thread does not look
  EXPECT_TRUE(QTest::qWaitFor([&] { return KeptOf(lamps) == static_cast<int>(lamps.size()); }, 20000));
  LetEverythingArrive();
  EXPECT_FALSE(assets::DrawingAhead());
}

TEST_F(DrawAheadTest, ClearingTheCacheWhileDrawingAheadKeepsNothingDrawnBeforeIt) {
  std::vector<assets::Request> lamps = Lamps(75);
  assets::DrawAhead(lamps);
  assets::ClearCache();
  EXPECT_FALSE(assets::DrawingAhead());
  QCoreApplication::processEvents();  // whatever was drawn before the clearing arrives now, and is dropped
  EXPECT_EQ(KeptOf(lamps), 0);
  EXPECT_EQ(assets::CacheBytes(), 0);
}

TEST_F(DrawAheadTest, StoppingLeavesNothingDrawingAndKeepsNothingMoreAndDrawingAheadGoesOnAfterwards) {
  std::vector<assets::Request> lamps = Lamps(75);
  assets::DrawAhead(lamps);
  assets::StopDrawingAhead();
  EXPECT_FALSE(assets::DrawingAhead());
  QCoreApplication::processEvents();
  EXPECT_EQ(KeptOf(lamps), 0);

  assets::DrawAhead(lamps);
  LetEverythingArrive();
  EXPECT_EQ(KeptOf(lamps), 75);
}

// Pictures that count how often they are drawn, a little slowly, so that a window can ask for them while they are
// still on their way.
std::atomic<int> g_drawings{0};
[[maybe_unused]] const bool kCounted = assets::RegisterFamily(
    "test.counted/", {300, 300}, [](const std::string&) { return true; },
    [](QPainter& p, const QRectF& r, const std::string&) {
      ++g_drawings;
      QThread::msleep(5);
      p.fillRect(r, Qt::darkGreen);
    });

std::vector<assets::Request> Counted(int count) {
  std::vector<assets::Request> pictures;
  for (int k = 0; k < count; ++k) pictures.push_back({"test.counted/" + std::to_string(k), QSize(20, 20), 1});
  return pictures;
}

// A window that wants pictures still waiting or being drawn ahead takes them as they are done: each is drawn
// once, on one thread or on all, whether the window asks at once or some are drawn by then.
TEST_F(DrawAheadTest, AWindowWantingPicturesOnTheirWayAheadTakesThemAndNothingIsDrawnTwice) {
  for (int threads : {1, 0}) {
    for (int wait : {0, 12}) {
      assets::ClearCache();
      g_drawings = 0;
      const std::vector<assets::Request> pictures = Counted(12);
      assets::DrawAhead(pictures, threads);
      QThread::msleep(wait);
      assets::Prepare(pictures);
      EXPECT_EQ(KeptOf(pictures), 12) << threads << " threads, " << wait << " ms";
      LetEverythingArrive();
      EXPECT_EQ(g_drawings.load(), 12) << threads << " threads, " << wait << " ms";
    }
  }
}

// The start window draws the callers' pictures ahead from their designs: the caller is not loaded for it, and
// when it opens its backdrop and board are ready.
TEST_F(DrawAheadTest, AWindowsDesignIsDrawnAheadWithoutLoadingTheWindow) {
  forms::DrawPicturesAhead({&bingo1});
  EXPECT_FALSE(bingo1.Loaded());
  EXPECT_TRUE(forms::LoadedForms().empty());
  LetEverythingArrive();

  EXPECT_FALSE(assets::Kept("bingo1.Image1", QSize(979, 597), 1).isNull());  // 14685 x 8955 twips
  EXPECT_EQ(KeptOf(Lamps(75)), 75);
}

// The start window's pictures are drawn ahead from its design alone, before the window is made: no widget is made
// for that (the first one sets up the desktop's accessibility, which would hold the drawing back), and the
// window's first paint finds every picture it shows drawn.
TEST_F(DrawAheadTest, TheFirstWindowsPicturesAreDrawnAheadFromItsDesignWithoutAWidget) {
  Welcome.WithDesign([](forms::Form& design) {
    EXPECT_EQ(design.Window(), nullptr);
    for (const forms::Control* c : design.Children()) EXPECT_EQ(c->Widget(), nullptr) << c->Name;
  });
  forms::DrawPicturesAheadOf(forms::DesignPictureRequests(Welcome, 1));
  EXPECT_FALSE(Welcome.Loaded());
  LetEverythingArrive();
  const qint64 drawn = assets::CacheBytes();
  EXPECT_GT(drawn, 0);

  Welcome->Show();
  Welcome->Window()->grab();  // the first paint
  EXPECT_EQ(assets::CacheBytes(), drawn);
}

// What the host sees first is painted first: drawing ahead waits for the start window's first paint.
TEST_F(DrawAheadTest, DrawingAheadOnceShownWaitsForTheShownWindowsFirstPaint) {
  Welcome->Show();
  forms::AfterFirstPaint(*Welcome, [] { forms::DrawPicturesAhead({&bingo1}); });
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  EXPECT_FALSE(assets::DrawingAhead());
  EXPECT_EQ(KeptOf(Lamps(75)), 0);

  Welcome->Window()->grab();  // the first paint
  QCoreApplication::processEvents();
  EXPECT_TRUE(assets::DrawingAhead() || KeptOf(Lamps(75)) > 0);
  LetEverythingArrive();
  EXPECT_EQ(KeptOf(Lamps(75)), 75);
  EXPECT_FALSE(bingo1.Loaded());
}

}  // namespace
