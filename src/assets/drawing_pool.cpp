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
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (qAlpha(line[x]) != 255) return;
    }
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
  std::condition_variable idle;
  std::deque<PictureKey> waiting;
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

// Draws one picture waiting to be drawn ahead, then hands the thread back to the pool and queues itself again,
// so that a window waiting for pictures is never kept waiting behind more than one picture a thread.
void RunAhead() {
  Ahead& a = A();
  PooledWhileAlive pooled;
  std::unique_lock lock(a.mutex);
  if (!a.waiting.empty()) {
    Job job{a.waiting.front(), {}, {}, false};
    a.waiting.pop_front();
    const quint64 generation = a.generation;
    lock.unlock();
    const bool drawn = DrawHere(job);
    lock.lock();
    if (drawn && generation == a.generation && a.receiver) {
      QMetaObject::invokeMethod(
          a.receiver,
          [key = job.key, image = std::move(job.image), generation] {
            Ahead& g = A();
            std::function<void(const PictureKey&, QImage)> arrived;
            {
              std::lock_guard guard(g.mutex);
              if (generation != g.generation) return;
              arrived = g.arrived;
            }
            if (arrived) arrived(key, image);
          },
          Qt::QueuedConnection);
    }
  }
  if (!a.waiting.empty()) {
    QThreadPool::globalInstance()->start(RunAhead, kAheadPriority);
    return;
  }
  --a.runners;
  a.idle.notify_all();
}

}  // namespace

bool OnPoolThread() { return tlPooled; }
void AskedForKept() { tlAskedForKept = true; }

// The GUI thread only waits: a picture drawn on a thread of the pool is painted by that thread alone, whereas
// the GUI thread hands the fills of a large picture to the pool piece by piece, which costs more in waking
// threads than it gains.
void DrawAll(std::vector<Job>& jobs) {
  if (jobs.empty()) return;
  QThreadPool* pool = QThreadPool::globalInstance();
  const int runners = std::clamp(pool->maxThreadCount(), 1, static_cast<int>(jobs.size()));
  std::atomic<size_t> next{0};
  QSemaphore done;
  for (int i = 0; i < runners; ++i) {
    pool->start([&jobs, &next, &done] {
      {
        PooledWhileAlive pooled;
        for (size_t k = next.fetch_add(1); k < jobs.size(); k = next.fetch_add(1)) {
          jobs[k].drawHere = !DrawHere(jobs[k]);
        }
      }
      done.release();
    });
  }
  done.acquire(runners);
  for (Job& job : jobs) {
    if (job.drawHere) {
      job.image = DrawImage(job.key.name, job.key.pixels, job.key.dpr);
      DropAlphaIfOpaque(job.image);
    }
  }
}

void DrawAhead(const std::vector<PictureKey>& pictures, std::function<void(const PictureKey&, QImage)> arrived) {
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
  for (; a.runners < pool->maxThreadCount() && a.runners < static_cast<int>(a.waiting.size()); ++a.runners) {
    pool->start(RunAhead, kAheadPriority);
  }
}

void StopDrawingAhead() {
  Ahead& a = A();
  std::unique_lock lock(a.mutex);
  a.waiting.clear();
  ++a.generation;  // what was drawn and not yet handed over is dropped on arrival
  a.idle.wait(lock, [&a] { return a.runners == 0; });
}

bool DrawingAhead() {
  Ahead& a = A();
  std::lock_guard lock(a.mutex);
  return a.runners > 0 || !a.waiting.empty();
}

}  // namespace assets::pool
