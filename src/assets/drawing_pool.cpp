#include "assets/drawing_pool.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "assets/text_outline.h"

namespace assets::pool {

namespace {

thread_local bool tlPooled = false;        // the thread draws for the pool
thread_local bool tlAskedForKept = false;  // the routine being drawn asked for a kept picture

class PooledWhileAlive {
 public:
  PooledWhileAlive() { tlPooled = true; }
  ~PooledWhileAlive() { tlPooled = false; }
  PooledWhileAlive(const PooledWhileAlive&) = delete;
  PooledWhileAlive& operator=(const PooledWhileAlive&) = delete;
};

// A picture with no transparent pixel is kept without its alpha channel, so that the screen copies it instead
// of blending it. Done on the thread that drew it; the GUI thread then takes it as it is.
void DropAlphaIfOpaque(QImage& img) {
  if (img.format() != QImage::Format_ARGB32_Premultiplied) return;
  const int width = img.width(), height = img.height();
  for (int y = 0; y < height; ++y) {
    // A line at a time, its pixels combined without a test each: the start window waits for this on a fresh start.
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    QRgb all = ~QRgb(0);
    for (int x = 0; x < width; ++x) all &= line[x];
    if (qAlpha(all) != 255) return;
  }
  img.convertTo(QImage::Format_RGB32);
}

// A stand-in: bilinear, which is smooth enough for a picture on the move and a third of the cost of a
// filtered scaling.
QImage ScaledImage(const QImage& source, QSize pixels, qreal dpr) {
  QImage img(pixels, source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), pixels), source);
  p.end();
  img.setDevicePixelRatio(dpr);
  return img;
}

// Draws one job on a thread of the pool; false when it has to be drawn on the GUI thread instead.
bool DrawHere(Job& job) {
  tlAskedForKept = false;
  try {
    job.image = job.source.isNull() ? DrawImage(job.key.name, job.key.pixels, job.key.dpr)
                                    : ScaledImage(job.source, job.key.pixels, job.key.dpr);
  } catch (...) {
    job.image = QImage();
    return false;  // it fails again on the GUI thread, where the failure reaches the user
  }
  if (tlAskedForKept) {
    job.image = QImage();
    return false;
  }
  DropAlphaIfOpaque(job.image);
  return true;
}

// ---- Drawing ahead ------------------------------------------------------------------------------------------

struct Ahead {
  std::mutex mutex;
  std::condition_variable changed;  // a picture was drawn, or a runner ended
  std::deque<PictureKey> waiting;
  std::unordered_set<std::string> drawing;  // the pictures being drawn now, by key text
  // Drawn and not yet handed over, by key text: a window waiting for one takes it from here.
  std::unordered_map<std::string, std::pair<PictureKey, QImage>> drawn;
  int runners = 0;  // runners on the pool, running or queued
  quint64 generation = 0;
  std::function<void(const PictureKey&, QImage)> arrived;
  QPointer<QObject> receiver;  // on the GUI thread
};

Ahead& A() {
  static Ahead ahead;
  return ahead;
}

// Below the pictures a window waits for, which start at the pool's default priority.
constexpr int kAheadPriority = -1;

// Hands every picture drawn ahead and not taken yet to the receiver; on the GUI thread.
void HandOver() {
  Ahead& a = A();
  std::unordered_map<std::string, std::pair<PictureKey, QImage>> drawn;
  std::function<void(const PictureKey&, QImage)> arrived;
  {
    std::lock_guard guard(a.mutex);
    drawn.swap(a.drawn);
    arrived = a.arrived;
  }
  if (!arrived) return;
  for (auto& [text, picture] : drawn) arrived(picture.first, std::move(picture.second));
}

// Windows waiting for pictures drawn on the pool now.
std::atomic<int> g_windowsWaiting{0};

// Draws the pictures waiting to be drawn ahead, one at a time. The thread stays with it, and the fonts its text
// has set up on it with it, until a window waits for pictures of its own: then, after the picture under way, it
// hands the thread back to the pool and queues itself again, so that such a window is never kept waiting behind
// more than one picture a thread.
void RunAhead() {
  Ahead& a = A();
  PooledWhileAlive pooled;
  const kit::OutlineFaces faces;
  std::unique_lock lock(a.mutex);
  while (!a.waiting.empty()) {
    Job job{a.waiting.front(), {}, {}, false};
    a.waiting.pop_front();
    const std::string text = PictureCache::KeyText(job.key);
    a.drawing.insert(text);
    const quint64 generation = a.generation;
    lock.unlock();
    const bool drawn = DrawHere(job);
    lock.lock();
    a.drawing.erase(text);
    if (drawn && generation == a.generation && a.receiver) {
      a.drawn[text] = {std::move(job.key), std::move(job.image)};
      QMetaObject::invokeMethod(a.receiver, HandOver, Qt::QueuedConnection);
    }
    a.changed.notify_all();
    if (g_windowsWaiting.load() > 0 && !a.waiting.empty()) {
      QThreadPool::globalInstance()->start(RunAhead, kAheadPriority);
      return;
    }
  }
  --a.runners;
  a.changed.notify_all();
}

// Counts a window waiting for pictures on the pool for as long as it lives.
class WindowWaiting {
 public:
  WindowWaiting() { ++g_windowsWaiting; }
  ~WindowWaiting() { --g_windowsWaiting; }
  WindowWaiting(const WindowWaiting&) = delete;
  WindowWaiting& operator=(const WindowWaiting&) = delete;
};

// Marks the jobs whose pictures are on their way ahead, and puts those still waiting first in the line.
void FindAhead(std::vector<Job>& jobs) {
  Ahead& a = A();
  std::lock_guard guard(a.mutex);
  if (a.waiting.empty() && a.drawing.empty() && a.drawn.empty()) return;
  std::unordered_map<std::string, Job*> wanted;
  for (Job& job : jobs) {
    if (job.source.isNull()) wanted.emplace(PictureCache::KeyText(job.key), &job);  // a stand-in is made now
  }
  for (auto& [text, job] : wanted) job->ahead = a.drawing.count(text) != 0 || a.drawn.count(text) != 0;
  for (const PictureKey& key : a.waiting) {
    auto it = wanted.find(PictureCache::KeyText(key));
    if (it != wanted.end()) it->second->ahead = true;
  }
  std::stable_partition(a.waiting.begin(), a.waiting.end(),
                        [&wanted](const PictureKey& key) { return wanted.count(PictureCache::KeyText(key)) != 0; });
}

// Waits for the jobs' pictures on their way ahead and takes them; one that could not be drawn there is left to
// draw here.
void TakeAhead(std::vector<Job>& jobs) {
  Ahead& a = A();
  std::unique_lock lock(a.mutex);
  for (Job& job : jobs) {
    if (!job.ahead) continue;
    const std::string text = PictureCache::KeyText(job.key);
    auto onItsWay = [&] {
      return a.drawing.count(text) != 0 || std::any_of(a.waiting.begin(), a.waiting.end(), [&](const PictureKey& k) {
               return PictureCache::KeyText(k) == text;
             });
    };
    a.changed.wait(lock, [&] { return !onItsWay(); });
    auto it = a.drawn.find(text);
    if (it != a.drawn.end()) {
      job.image = std::move(it->second.second);
      a.drawn.erase(it);
    } else {
      job.drawHere = true;
    }
  }
}

}  // namespace

bool OnPoolThread() { return tlPooled; }
void AskedForKept() { tlAskedForKept = true; }

// The GUI thread only waits: a picture drawn on a thread of the pool is painted by that thread alone, whereas
// the GUI thread hands the fills of a large picture to the pool piece by piece, which costs more in waking
// threads than it gains.
void DrawAll(std::vector<Job>& jobs) {
  if (jobs.empty()) return;
  FindAhead(jobs);
  std::vector<Job*> here;
  for (Job& job : jobs) {
    if (!job.ahead) here.push_back(&job);
  }
  std::optional<WindowWaiting> waiting;
  if (!here.empty()) waiting.emplace();
  QThreadPool* pool = QThreadPool::globalInstance();
  const int runners = std::clamp(pool->maxThreadCount(), 1, static_cast<int>(here.size()));
  std::atomic<size_t> next{0};
  QSemaphore done;
  for (int i = 0; !here.empty() && i < runners; ++i) {
    pool->start([&here, &next, &done] {
      {
        PooledWhileAlive pooled;
        const kit::OutlineFaces faces;
        for (size_t k = next.fetch_add(1); k < here.size(); k = next.fetch_add(1)) {
          here[k]->drawHere = !DrawHere(*here[k]);
        }
      }
      done.release();
    });
  }
  if (!here.empty()) done.acquire(runners);
  waiting.reset();
  TakeAhead(jobs);
  for (Job& job : jobs) {
    if (job.drawHere) {
      job.image = DrawImage(job.key.name, job.key.pixels, job.key.dpr);
      DropAlphaIfOpaque(job.image);
    }
  }
}

void DrawAhead(const std::vector<PictureKey>& pictures, std::function<void(const PictureKey&, QImage)> arrived,
               int threads) {
  Ahead& a = A();
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || pictures.empty()) return;
  std::lock_guard lock(a.mutex);
  if (!a.receiver) {
    a.receiver = new QObject(app);
    // Nothing may still be drawing once the application is going.
    QObject::connect(app, &QCoreApplication::aboutToQuit, a.receiver, [] { StopDrawingAhead(); });
  }
  a.arrived = std::move(arrived);
  a.waiting.insert(a.waiting.end(), pictures.begin(), pictures.end());
  QThreadPool* pool = QThreadPool::globalInstance();
  const int most = threads > 0 ? std::min(threads, pool->maxThreadCount()) : pool->maxThreadCount();
  for (; a.runners < most && a.runners < static_cast<int>(a.waiting.size()); ++a.runners) {
    pool->start(RunAhead, kAheadPriority);
  }
}

void StopDrawingAhead() {
  Ahead& a = A();
  std::unique_lock lock(a.mutex);
  a.waiting.clear();
  a.drawn.clear();
  ++a.generation;  // what is being drawn now is dropped when it is done
  a.changed.wait(lock, [&a] { return a.runners == 0; });
}

bool DrawingAhead() {
  Ahead& a = A();
  std::lock_guard lock(a.mutex);
  return a.runners > 0 || !a.waiting.empty();
}

}  // namespace assets::pool
