/*
 * Turns a picture's name and a size in pixels into a finished image, and keeps the results in one
 * cache. Drawing routines are registered under an exact name or a prefix; DrawImage finds the
 * right one and runs it on the calling thread. On the GUI thread, Render and Prepare look in the
 * cache first, have the pool draw what is missing and then keep it, while Render on another thread
 * leaves the cache alone. Registration must be over before drawing starts, because the registry is
 * read without a lock. Install sizes the cache and hands these functions to the window layer.
 */
#include "assets/artwork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <map>
#include <unordered_set>

#include "assets/drawing_pool.h"
#include "assets/picture_cache.h"
#include "assets/text_outline.h"
#include "forms/artwork_hook.h"

namespace assets {

namespace {

struct Single {
  QSizeF natural;
  Draw draw;
};

// An empty `accepts` takes any rest of the name, as long as there is one.
struct Family {
  std::string prefix;
  QSizeF natural;
  std::function<bool(const std::string&)> accepts;
  FamilyDraw draw;
};

// Filled while the program starts, before any picture is drawn; only read from then on, by every thread.
struct Registry {
  std::map<std::string, Single> singles;
  std::vector<Family> families;
};

// Built at the first call, because pictures register from static initialisers in other files,
// whose order is not fixed. A plain global might not be constructed yet when the first of them
// runs.
Registry& R() {
  static Registry r;
  return r;
}

// The kept pictures: at least 64 MiB, more where four screenfuls of the largest screen take more.
constexpr qint64 kCacheBudgetFloor = qint64(64) << 20;

PictureCache& Cache() {
  static PictureCache cache(kCacheBudgetFloor);
  return cache;
}

// The longest fitting prefix wins: with families "x." and "x.lamp" that both accept it, "x.lamp7"
// goes to "x.lamp" with the parameter "7". A name equal to the prefix does not match. The pointer
// leads into the vector, so a later registration may leave it dangling.
const Family* FindFamily(const std::string& name) {
  const Family* best = nullptr;
  for (const auto& f : R().families) {
    if (name.size() > f.prefix.size() && name.compare(0, f.prefix.size(), f.prefix) == 0 &&
        (!f.accepts || f.accepts(name.substr(f.prefix.size())))) {
      if (best == nullptr || f.prefix.size() > best->prefix.size()) best = &f;
    }
  }
  return best;
}

// The outline is drawn one pixel short at the right and bottom, so that it falls inside the
// picture.
void Placeholder(QPainter& p, const QRectF& r, const std::string& name) {
  p.fillRect(r, QColor(255, 0, 255));
  p.setPen(Qt::black);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(name));
}

// What the thread is drawing. A routine may ask for another picture while it draws (a backdrop under itself,
// the picture of another window): that one comes at the resolution of the picture being drawn.
thread_local qreal tlDrawingDpr = 0;  // the ratio of the picture being drawn on this thread, 0 when none

// Sets the thread's ratio for one drawing and puts the outer one back at the end, so drawings can
// nest: a picture at 1 drawn inside one at 2 takes the value from 0 to 2, 1, 2 and back to 0.
class DrawingAt {
 public:
  explicit DrawingAt(qreal dpr) : outer_(tlDrawingDpr) { tlDrawingDpr = dpr; }
  ~DrawingAt() { tlDrawingDpr = outer_; }
  DrawingAt(const DrawingAt&) = delete;
  DrawingAt& operator=(const DrawingAt&) = delete;

 private:
  qreal outer_;
};

// Without an application object the caller counts as the GUI thread.
bool OnGuiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app == nullptr || QThread::currentThread() == app->thread();
}

// Width and height are rounded separately: 101 pixels at a ratio of 1.5 become 152.
QSize Scaled(QSize pixels, qreal dpr) {
  return dpr == 1 ? pixels : QSize(qRound(pixels.width() * dpr), qRound(pixels.height() * dpr));
}

}  // namespace

// Draws a picture on the calling thread.
QImage pool::DrawImage(const std::string& name, QSize pixels, qreal dpr) {
  // RenderImage does not check the size, and a painter cannot start on an empty image, so the
  // least is 1 x 1.
  QImage img(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The routine draws in logical pixels: an image of 300 x 150 at a ratio of 2 gives it a
  // rectangle of 150 x 75.
  QRectF r(QPointF(0, 0), QSizeF(img.size()) / dpr);
  DrawingAt drawing(dpr);
  const kit::OutlineFaces faces;  // those of the pool's runner drawing it, if one is
  // An exact name goes before a family. NaturalSize must keep the same order, or it would give the
  // size of a different picture from the one drawn.
  auto it = R().singles.find(name);
  if (it != R().singles.end()) {
    it->second.draw(p, r);
  } else if (const Family* f = FindFamily(name)) {
    f->draw(p, r, name.substr(f->prefix.size()));
  } else {
    Placeholder(p, r, name);
  }
  // Ends the painting while the image is still here, so that no painter is active on it when it is
  // handed over.
  p.end();
  return img;
}

namespace {

using pool::DrawImage;
using pool::Job;

// Spares Qt the scan of the pixels that checks whether an image with an alpha channel is in fact
// opaque.
QPixmap AsPixmap(QImage&& img) { return QPixmap::fromImage(std::move(img), Qt::NoOpaqueDetection); }

// Moves the image out of the job, so the job's image is spent afterwards.
QPixmap Keep(Job& job) {
  QPixmap pm = AsPixmap(std::move(job.image));
  Cache().Insert(job.key, pm);
  return pm;
}

}  // namespace

// Registering a name again replaces the earlier picture.
bool Register(const std::string& name, QSizeF natural, Draw draw) {
  R().singles[name] = Single{natural, std::move(draw)};
  return true;
}

// Unlike a single picture, a second family with the same prefix replaces nothing: where both
// accept a name, FindFamily stays with the first.
bool RegisterFamily(const std::string& prefix, QSizeF natural, std::function<bool(const std::string&)> accepts,
                    FamilyDraw draw) {
  R().families.push_back(Family{prefix, natural, std::move(accepts), std::move(draw)});
  return true;
}

// The original is looked up when the picture is drawn, not here, so the two may be registered in
// either order. The source rectangle is the pixmap's full size in device pixels, which takes in
// the whole picture at any ratio.
bool RegisterSameAs(const std::string& name, const std::string& original, QSizeF natural) {
  return Register(name, natural, [original](QPainter& p, const QRectF& r) {
    QPixmap picture = Render(original, r.size().toSize());
    p.drawPixmap(r, picture, QRectF(picture.rect()));
  });
}

bool Has(const std::string& name) { return R().singles.count(name) != 0 || FindFamily(name) != nullptr; }

// An unknown name gives an invalid size, with width and height of -1, not zero.
QSizeF NaturalSize(const std::string& name) {
  auto it = R().singles.find(name);
  if (it != R().singles.end()) return it->second.natural;
  if (const Family* f = FindFamily(name)) return f->natural;
  return {};
}

// Draws afresh on the calling thread at each call and neither reads nor fills the cache.
QImage RenderImage(const std::string& name, QSize pixels, qreal dpr) { return DrawImage(name, pixels, dpr); }

QImage RenderImage(const std::string& name, QSize pixels) { return DrawImage(name, pixels, 1); }

QPixmap Render(const std::string& name, QSize pixels, qreal dpr) {
  if (pixels.width() <= 0 || pixels.height() <= 0) return {};
  // Pixmaps belong to the GUI thread, so a pool thread gets a null one and the pool is told of the
  // request. A routine must not count on a picture coming back here.
  if (pool::OnPoolThread()) {
    pool::AskedForKept();
    return {};
  }
  if (!OnGuiThread()) return QPixmap::fromImage(DrawImage(name, pixels, dpr));
  PictureKey key{name, pixels, dpr};
  if (const QPixmap* kept = Cache().Find(key)) return *kept;
  std::vector<Job> jobs{Job{key, {}, {}, false}};
  pool::DrawAll(jobs);
  return Keep(jobs.front());
}

// A routine drawn at a ratio of 2 that asks for 40 x 20 gets 80 x 40 device pixels marked with 2.
// Outside any drawing the ratio is 1.
QPixmap Render(const std::string& name, QSize pixels) {
  const qreal dpr = tlDrawingDpr > 0 ? tlDrawingDpr : 1;
  return Render(name, Scaled(pixels, dpr), dpr);
}

void Prepare(const std::vector<Request>& pictures) {
  std::vector<Job> jobs;
  std::unordered_set<std::string> seen;
  for (const Request& r : pictures) {
    if (r.pixels.width() <= 0 || r.pixels.height() <= 0) continue;
    PictureKey key{r.name, r.pixels, r.dpr};
    // The set drops a picture listed twice in the same call, which the cache cannot do, since
    // nothing is kept until the whole list is drawn.
    if (!seen.insert(PictureCache::KeyText(key)).second || Cache().Find(key) != nullptr) continue;
    jobs.push_back(Job{std::move(key), {}, {}, false});
  }
  // The largest first, so that no thread is left with a big one at the end.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    // Widened before multiplying, as a product of two ints could overflow.
    return qint64(a.key.pixels.width()) * a.key.pixels.height() > qint64(b.key.pixels.width()) * b.key.pixels.height();
  });
  pool::DrawAll(jobs);
  for (Job& job : jobs) Keep(job);
}

void Keep(const Request& key, const QImage& image) {
  // A copy: the image may lie in memory that is not its own.
  Cache().Insert(PictureKey{key.name, key.pixels, key.dpr}, AsPixmap(image.copy()));
}

QPixmap Kept(const std::string& name, QSize pixels, qreal dpr) {
  const QPixmap* kept = Cache().Find(PictureKey{name, pixels, dpr});
  return kept != nullptr ? *kept : QPixmap();
}

// The results stand in the order of the requests. Only those that need scaling become jobs, and
// `of` leads each job back to its request.
std::vector<QPixmap> StandIns(const std::vector<Request>& pictures) {
  std::vector<QPixmap> standIns(pictures.size());
  std::vector<Job> jobs;
  std::vector<size_t> of;  // the request of each job
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Request& r = pictures[i];
    if (r.pixels.width() <= 0 || r.pixels.height() <= 0) continue;
    const QPixmap* nearest = Cache().Nearest(r.name, r.pixels);
    if (nearest == nullptr) continue;
    if (nearest->size() == r.pixels) {
      standIns[i] = *nearest;
      continue;
    }
    // The pixmap is turned into an image here, before the pool gets it, because the pool's threads
    // must not work on pixmaps.
    jobs.push_back(Job{PictureKey{r.name, r.pixels, r.dpr}, nearest->toImage(), {}, false});
    of.push_back(i);
  }
  pool::DrawAll(jobs);
  // Not put into the cache: a later Find would take the scaled copy for the properly drawn
  // picture.
  for (size_t k = 0; k < jobs.size(); ++k) standIns[of[k]] = AsPixmap(std::move(jobs[k].image));
  return standIns;
}

// Maps twips of the window to pixels of `r`. With `r` 100 wide for a place 1500 wide, a backdrop
// 11400 wide at 0 becomes 760 pixels, and for a place whose left is 3000 it starts 200 pixels left
// of `r`.
void DrawBackdrops(QPainter& p, const QRectF& r, const QRectF& place, std::initializer_list<Backdrop> backdrops) {
  if (place.width() <= 0 || place.height() <= 0) return;
  const qreal sx = r.width() / place.width(), sy = r.height() / place.height();
  const qreal dpr = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1;
  p.save();
  // A backdrop is usually larger than `r`, and the clip keeps it from painting outside.
  // Intersecting leaves a clip set by the caller in force.
  p.setClipRect(r, Qt::IntersectClip);
  for (const Backdrop& b : backdrops) {
    // At the size the window draws it, on whole pixels, so that it lines up with the window's own.
    const QSize size(qRound(b.place.width() * sx), qRound(b.place.height() * sy));
    const QPoint at(qRound(r.left() + (b.place.left() - place.left()) * sx),
                    qRound(r.top() + (b.place.top() - place.top()) * sy));
    if (size.isEmpty()) continue;
    const QRect target(at, size);
    // On the pool the backdrop is drawn here and now; elsewhere it is the window's own kept picture.
    if (pool::OnPoolThread()) p.drawImage(target, DrawImage(b.name, Scaled(size, dpr), dpr));
    else p.drawPixmap(target, Render(b.name, Scaled(size, dpr), dpr));
  }
  p.restore();
}

void DrawAhead(const std::vector<Request>& pictures, int threads) {
  std::vector<PictureKey> keys;
  for (const Request& r : pictures) {
    if (r.pixels.width() <= 0 || r.pixels.height() <= 0) continue;
    PictureKey key{r.name, r.pixels, r.dpr};
    if (Cache().Find(key) == nullptr) keys.push_back(std::move(key));
  }
  pool::DrawAhead(
      keys,
      [](const PictureKey& key, QImage image) {
        // Looked up again on arrival, since the picture may have been kept by another call in the
        // meantime; the one already kept stays.
        if (Cache().Find(key) == nullptr) Cache().Insert(key, AsPixmap(std::move(image)));
      },
      threads);
}

void StopDrawingAhead() { pool::StopDrawingAhead(); }
bool DrawingAhead() { return pool::DrawingAhead(); }

// Drawing ahead must stop first, or a picture still on its way could land in the cache just
// emptied.
void ClearCache() {
  pool::StopDrawingAhead();
  Cache().Clear();
}
qint64 CacheBytes() { return Cache().Bytes(); }
qint64 CacheBudget() { return Cache().Budget(); }

// The names come out sorted, as the map holds them.
std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (auto& [n, s] : R().singles) names.push_back(n);
  return names;
}

std::vector<Request> Requests(const std::vector<forms::ArtRequest>& wanted) {
  std::vector<Request> requests;
  requests.reserve(wanted.size());
  for (const auto& w : wanted) requests.push_back(Request{w.name, w.pixels, w.dpr});
  return requests;
}

// Needs the application object, since it asks for the screens. The budget is worked out once here,
// so a screen connected later does not change it.
void Install() {
  qint64 budget = kCacheBudgetFloor;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QSize px = Scaled(screen->size(), screen->devicePixelRatio());
    // Four screens at 4 bytes a pixel: 1920 x 1080 takes about 33 million bytes, below the floor
    // of 67 million, so the floor holds; 3840 x 2160 takes about 133 million and raises the
    // budget.
    budget = std::max(budget, qint64(4) * px.width() * px.height() * 4);
  }
  Cache().SetBudget(budget);
  forms::ArtProvider provider;
  provider.render = [](const std::string& name, QSize px, qreal dpr) { return Render(name, px, dpr); };
  provider.kept = [](const std::string& name, QSize px, qreal dpr) { return Kept(name, px, dpr); };
  provider.prepare = [](const std::vector<forms::ArtRequest>& wanted) { Prepare(Requests(wanted)); };
  provider.standIns = [](const std::vector<forms::ArtRequest>& wanted) { return StandIns(Requests(wanted)); };
  provider.drawAhead = [](const std::vector<forms::ArtRequest>& wanted, int threads) {
    DrawAhead(Requests(wanted), threads);
  };
  provider.naturalSize = [](const std::string& name) { return NaturalSize(name); };
  forms::SetArtProvider(std::move(provider));
}

}  // namespace assets
