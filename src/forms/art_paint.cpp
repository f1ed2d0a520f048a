#include "forms/art_paint_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "forms/artwork_hook.h"
#include "forms/container.h"
#include "forms/form.h"
#include "forms/runtime_p.h"
#include "forms/widgets_p.h"

namespace forms {

namespace {

PaintPass*& CurrentPass() {
  static PaintPass* current = nullptr;
  return current;
}

// Sides are rounded separately: 101 x 33 at a ratio of 1.5 gives 152 x 50. Preparing and drawing
// both size through here, so that their lookups agree.
QSize DevicePixels(QSize size, qreal dpr) {
  return dpr == 1 ? size : QSize(qRound(size.width() * dpr), qRound(size.height() * dpr));
}

// Every picture the container and the boxes and frames on it show.
void Gather(const Container& c, std::vector<PictureUse>& uses) {
  c.SurfacePictures(uses);
  for (Control* k : c.Children()) {
    // A hidden child is skipped with everything inside it.
    if (k->Heavyweight() && k->Visible) {
      if (auto* inner = dynamic_cast<const Container*>(k)) Gather(*inner, uses);
    }
  }
}

}  // namespace

// The pass that was current is kept in outer_ before this one takes its place, so passes can nest.
PaintPass::PaintPass(Container& container, qreal dpr, Mode mode)
    : form_(container.OwnerForm()), outer_(CurrentPass()) {
  CurrentPass() = this;
  std::vector<PictureUse> uses;
  // Exact pictures are drawn for the boxes on the surface too, all in one go; stand-ins are made by each
  // surface for its own pictures, just before it shows them.
  if (mode == Mode::Exact) Gather(container, uses);
  else container.SurfacePictures(uses);
  std::vector<ArtRequest> wanted, missing;
  wanted.reserve(uses.size());
  for (PictureUse& u : uses) {
    QSize pixels = DevicePixels(u.place.size(), dpr);
    if (pixels.isEmpty() || !KeptArt(u.name, pixels, dpr).isNull()) continue;
    (mode == Mode::StandInsWhileSettling ? missing : wanted).push_back(ArtRequest{std::move(u.name), pixels, dpr});
  }
  // While the size settles, a picture drawn at another size stands in for it, scaled; only a picture never
  // drawn at all is drawn now.
  if (!missing.empty()) {
    // Results match the requests by position; a null or absent one sends its request to be drawn
    // in full.
    std::vector<QPixmap> scaled = StandInArt(missing);
    for (size_t i = 0; i < missing.size(); ++i) {
      if (i < scaled.size() && !scaled[i].isNull()) {
        standIns_.emplace(Key(missing[i].name, missing[i].pixels), std::move(scaled[i]));
      } else {
        wanted.push_back(std::move(missing[i]));
      }
    }
  }
  PrepareArt(wanted);
}

// Restores the enclosing pass, so nested passes must end in reverse order of their start.
PaintPass::~PaintPass() { CurrentPass() = outer_; }

PaintPass* PaintPass::Current() { return CurrentPass(); }

std::string PaintPass::Key(const std::string& name, QSize pixels) {
  return name + '@' + std::to_string(pixels.width()) + 'x' + std::to_string(pixels.height());
}

bool PaintPass::DrawStandIn(QPainter& p, const std::string& name, const QRect& place, QSize pixels) {
  if (standIns_.empty()) return false;
  auto it = standIns_.find(Key(name, pixels));
  if (it == standIns_.end()) return false;
  p.drawPixmap(place, it->second);
  if (form_ != nullptr) form_->StandInShown();
  if (runtime::S().testing) runtime::S().standIns.push_back(name);
  return true;
}

std::vector<ArtRequest> DesignPictureRequests(FormRefBase& window, qreal dpr) {
  std::vector<ArtRequest> wanted;
  window.WithDesign([&](Form& f) {
    std::vector<PictureUse> uses;
    Gather(f, uses);
    for (PictureUse& u : uses) wanted.push_back(ArtRequest{std::move(u.name), DevicePixels(u.place.size(), dpr), dpr});
  });
  // Largest area first, equal areas in gathered order. The 64-bit product holds areas such as
  // 50000 x 50000, which overflow an int.
  std::stable_sort(wanted.begin(), wanted.end(), [](const ArtRequest& a, const ArtRequest& b) {
    return qint64(a.pixels.width()) * a.pixels.height() > qint64(b.pixels.width()) * b.pixels.height();
  });
  return wanted;
}

namespace {

qreal ScreenRatio() { return qApp != nullptr ? qApp->devicePixelRatio() : 1; }

}  // namespace

void DrawPicturesAhead(std::initializer_list<FormRefBase*> windows) {
  std::vector<ArtRequest> ahead;
  for (FormRefBase* window : windows) {
    std::vector<ArtRequest> more = DesignPictureRequests(*window, ScreenRatio());
    ahead.insert(ahead.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  DrawArtAhead(ahead);
}

void DrawPicturesAheadOf(const std::vector<ArtRequest>& design) { DrawArtAhead(design, /*threads=*/3); }

namespace {

// Waits for the first paint of a window, then runs its task once the paint is over.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> task) : QObject(window), task_(std::move(task)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && task_) {
      watched->removeEventFilter(this);
      // A zero timer fires from the event loop, after the current paint event has been delivered.
      QTimer::singleShot(0, this, [this] {
        // The task is moved to a local first, so it no longer depends on the watcher, which
        // deleteLater disposes of.
        auto task = std::move(task_);
        deleteLater();
        task();
      });
    }
    return false;
  }

 private:
  std::function<void()> task_;
};

}  // namespace

// The window owns the watcher: if it is destroyed before its first paint, the task never runs.
// Without a window the task is dropped at once.
void AfterFirstPaint(Form& shown, std::function<void()> task) {
  if (shown.Window() != nullptr) new FirstPaintWatch(shown.Window(), std::move(task));
}

void PaintAgain(Form& shown) {
  QWidget* window = shown.Window();
  if (window == nullptr) return;
  window->update();
  for (QWidget* part : window->findChildren<QWidget*>()) part->update();
}

void DrawArt(QPainter& p, const std::string& name, const QRect& place) {
  if (name.empty() || place.isEmpty()) return;
  const qreal dpr = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1;
  const QSize pixels = DevicePixels(place.size(), dpr);
  QPixmap pm = KeptArt(name, pixels, dpr);
  if (pm.isNull()) {
    PaintPass* pass = PaintPass::Current();
    if (pass != nullptr && pass->DrawStandIn(p, name, place, pixels)) return;
    pm = RenderArt(name, pixels, dpr);
  }
  p.drawPixmap(place, pm);
}

}  // namespace forms
