#include "support/painted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <stdexcept>

namespace bench_support {

namespace {

// Notes which top-level widgets got a paint event, whoever sent it.
class PaintWatch : public QObject {
 public:
  QSet<QObject*> painted;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) painted.insert(o);
    return false;
  }
};

PaintWatch& Watch() {
  static PaintWatch* watch = [] {
    auto* w = new PaintWatch;
    QCoreApplication::instance()->installEventFilter(w);
    return w;
  }();
  return *watch;
}

}  // namespace

void ForgetPaints() { Watch().painted.clear(); }

void WaitPainted(QWidget* w) {
  if (w == nullptr) throw std::runtime_error("no window to wait for");
  // A paint pass draws the window and every child before the event that started it returns.
  for (int spins = 0; !Watch().painted.contains(w); ++spins) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (spins > 1000000) throw std::runtime_error("the window was never painted");
  }
  Watch().painted.clear();
}

}  // namespace bench_support
