// Pictures are drawn on a pool of threads, many at once, and on high-density screens at the screen's full
// resolution. Whichever thread draws a picture, in whatever order, it is the same picture pixel for pixel; and a
// control shows the picture drawn for its size in device pixels, not a smaller one blown up.

#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/artwork.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "caller90/choosegame90.h"
#include "caller90/printpattern90.h"
#include "forms/widgets_p.h"
#include "patterns/choosegame.h"
#include "support/world.h"

namespace {

QSize Pixels(QSizeF twips) {
  return QSize(std::max(1, qRound(twips.width() / 15)), std::max(1, qRound(twips.height() / 15)));
}

bool SamePixels(QImage a, QImage b) {
  a = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  b = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    if (memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.width()) * 4) != 0) return false;
  }
  return true;
}

class DrawingThreadsTest : public orvik_test::World {
 protected:
  // Every picture a window of the program shows (family members included), and every single picture
  // registered.
  std::set<std::string> AllPictureNames() {
    std::set<std::string> names;
    for (const std::string& n : assets::RegisteredNames()) names.insert(n);
    std::vector<forms::Form*> windows = {&*bingo1, &*Bingo90, &*ChooseGame, &*ChooseGame90, &*PrintPattern90};
    for (forms::Form* f : windows) {
      for (forms::Control* c : f->Controls()) {
        if (auto* image = dynamic_cast<forms::Image*>(c); image != nullptr && !image->Picture->empty()) {
          names.insert(image->Picture);
        }
      }
    }
    return names;
  }
};

// Whichever thread draws a picture and whatever that thread drew before, the picture is the same pixel for
// pixel: drawn on the pool among all the others at once, drawn on one other thread after every other picture,
// and drawn on the GUI thread, which also writes the windows' own text, in another order again.
TEST_F(DrawingThreadsTest, EveryPictureIsTheSameWhicheverThreadDrawsItAndWhateverItDrewBefore) {
  std::vector<assets::Request> requests;
  int k = 0;
  for (const std::string& name : AllPictureNames()) {
    QSize natural = Pixels(assets::NaturalSize(name));
    requests.push_back({name, natural, 1});
    // Some stretched, as a resized window shows them, and some for a screen of twice the density.
    if (k % 7 == 0) requests.push_back({name, QSize(natural.width() * 3 / 2, natural.height() * 4 / 5), 1});
    if (k % 5 == 0) requests.push_back({name, natural * 2, 2});
    ++k;
  }
  ASSERT_GT(requests.size(), 1000u);
  bingo1->Show();  // the GUI thread writes a window's text too
  QCoreApplication::processEvents();
  // On the pool, as many at once as the cache keeps at a time, each taken before the cache lets it go.
  std::vector<QImage> pooled;
  for (size_t from = 0, to = 0; from < requests.size(); from = to) {
    qint64 bytes = 0;
    for (to = from; to < requests.size() && (to == from || bytes < assets::CacheBudget() / 2); ++to) {
      bytes += qint64(requests[to].pixels.width()) * requests[to].pixels.height() * 4;
    }
    const std::vector<assets::Request> some(requests.begin() + from, requests.begin() + to);
    assets::Prepare(some);
    for (const assets::Request& r : some) {
      QPixmap kept = assets::Kept(r.name, r.pixels, r.dpr);
      ASSERT_FALSE(kept.isNull()) << r.name;
      EXPECT_EQ(kept.size(), r.pixels) << r.name;
      EXPECT_EQ(kept.devicePixelRatio(), r.dpr) << r.name;
      pooled.push_back(kept.toImage());
    }
  }
  auto describe = [&](size_t i) {
    const assets::Request& r = requests[i];
    return r.name + " at " + std::to_string(r.pixels.width()) + "x" + std::to_string(r.pixels.height()) +
           " for a ratio of " + std::to_string(r.dpr);
  };

  // Last to first, on one thread.
  std::vector<QImage> other(requests.size());
  std::unique_ptr<QThread> thread(QThread::create([&] {
    for (size_t i = requests.size(); i-- > 0;) {
      other[i] = assets::RenderImage(requests[i].name, requests[i].pixels, requests[i].dpr);
    }
  }));
  thread->start();
  thread->wait();
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_TRUE(SamePixels(pooled[i], other[i])) << "another thread: " << describe(i);
  }

  // On the GUI thread: every third picture from the first, then every third from the second, then the rest.
  for (size_t start : {0, 1, 2}) {
    for (size_t i = start; i < requests.size(); i += 3) {
      const QImage here = assets::RenderImage(requests[i].name, requests[i].pixels, requests[i].dpr);
      EXPECT_TRUE(SamePixels(pooled[i], here)) << "the GUI thread: " << describe(i);
    }
  }
}

// A hairline half a pixel wide one pixel in from the left: on a screen of twice the density it is one device pixel,
// solid, with nothing beside it; drawn at the pixel size and blown up, it would be two pixels of half ink.
[[maybe_unused]] const bool kHairline = assets::Register("test.hairline", {150, 150}, [](QPainter& p, const QRectF& r) {
  p.fillRect(QRectF(r.left() + 1, r.top(), 0.5, r.height()), Qt::black);
});
// Pictures that show the hairline by asking for it while they draw: as a routine does, and as a backdrop.
[[maybe_unused]] const bool kAsking = assets::Register("test.asksForHairline", {150, 150}, [](QPainter& p, const QRectF& r) {
  QPixmap hairline = assets::Render("test.hairline", r.size().toSize());
  p.drawPixmap(r, hairline, QRectF(hairline.rect()));
});
[[maybe_unused]] const bool kOnBackdrop = assets::Register("test.onHairlineBackdrop", {150, 150}, [](QPainter& p, const QRectF& r) {
  assets::DrawBackdrops(p, r, QRectF(0, 0, 150, 150), {{"test.hairline", QRectF(0, 0, 150, 150)}});
});

// A picture drawn for a dense screen is drawn at the screen's resolution, and so are the pictures it asks for
// while it draws, on the GUI thread and on the pool alike.
TEST_F(DrawingThreadsTest, ADenseScreensPictureIsDrawnAtTheScreensResolution) {
  const QSize device(20, 20);
  for (const char* name : {"test.hairline", "test.asksForHairline", "test.onHairlineBackdrop"}) {
    assets::ClearCache();
    assets::Prepare({{name, device, 2}});
    QImage pooled = assets::Kept(name, device, 2).toImage();
    assets::ClearCache();
    QImage here = assets::RenderImage(name, device, 2);
    for (const QImage& img : {pooled, here}) {
      ASSERT_EQ(img.size(), device) << name;
      EXPECT_EQ(img.devicePixelRatio(), 2) << name;
      for (int y : {0, 9, 19}) {
        EXPECT_EQ(qAlpha(img.pixel(2, y)), 255) << name << " row " << y;
        EXPECT_EQ(qAlpha(img.pixel(1, y)), 0) << name << " row " << y;
        EXPECT_EQ(qAlpha(img.pixel(3, y)), 0) << name << " row " << y;
      }
    }
  }
  // The program's own pictures: sharper than their pixel-size drawing blown up.
  for (const char* name : {"bingo1.Image14", "welcome.choose75", "bingo1.boardnum/7", "caller90.background"}) {
    QSize logical = Pixels(assets::NaturalSize(name));
    QImage sharp = assets::RenderImage(name, logical * 2, 2);
    QImage blownUp = assets::RenderImage(name, logical, 1).scaled(logical * 2);
    EXPECT_FALSE(SamePixels(sharp, blownUp)) << name;
  }
}

// On a dense screen a control shows its picture drawn at the device's pixels, pixel for pixel.
TEST_F(DrawingThreadsTest, AControlOnADenseScreenShowsThePictureDrawnForItsDevicePixels) {
  bingo1->Show();
  struct Case {
    forms::Image* control;
    bool stretched;
  };
  for (Case c : {Case{&bingo1->CallANumberButton, true}, Case{&bingo1->ExitButton, false}}) {
    forms::Image& image = *c.control;
    image.Stretch = c.stretched;
    QRect place = forms::PixelRect(image.Left, image.Top, image.Width, image.Height);
    QImage screen(bingo1->Window()->size() * 2, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::transparent);
    QPainter p(&screen);
    image.Paint(p);
    p.end();
    QImage shown = screen.copy(QRect(place.topLeft() * 2, place.size() * 2));
    QImage drawn = assets::RenderImage(image.Picture, place.size() * 2, 2);
    EXPECT_TRUE(SamePixels(shown, drawn)) << image.Name;
  }
}

}  // namespace
