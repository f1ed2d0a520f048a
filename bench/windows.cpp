// What a host waits on when a caller opens or is resized, each timed to the window painted by the event loop
// on Qt's offscreen platform: the choice on the start window to the caller painted, warm (the pictures kept
// from an earlier opening), cold (every picture drawn afresh), the first time in a run (as the program runs
// it: the start window up and the callers' pictures drawn ahead meanwhile) and cold with nothing ready at all
// (the pool's threads fresh, as a click the moment the program starts would find them); one step of a drag
// of the caller's edge (new size, every picture shown at it) and the size settling after it; and, for scale,
// a bare Qt window of the caller's size from its creation to its first paint.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>
#include <QWidget>
#include <functional>

#include "app/welcome.h"
#include "assets/artwork.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "forms/forms.h"
#include "forms/testing.h"
#include "forms/widgets_p.h"  // the window's widget, to wait for its paint
#include "support/painted.h"

namespace {

using bench_support::ForgetPaints;
using bench_support::WaitPainted;

// A window with nothing in it but a filled background.
class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 40, 120));
  }
};

void BM_BareWindow(benchmark::State& state) {
  for (auto _ : state) {
    ForgetPaints();
    auto* w = new BareWindow;
    w->resize(976, 601);
    w->show();
    WaitPainted(w);
    state.PauseTiming();
    delete w;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Caller {
  std::function<forms::Control&()> choice;  // the start window's button that opens it
  std::function<forms::Form&()> window;
  forms::FormRefBase& handle;
};

Caller Caller75() {
  return {[]() -> forms::Control& { return Welcome->Choose75NumberBingo; },
          []() -> forms::Form& { return *bingo1; }, bingo1};
}
Caller Caller90() {
  return {[]() -> forms::Control& { return Welcome->Choose90NumberBingoButton; },
          []() -> forms::Form& { return *Bingo90; }, Bingo90};
}

void ShowStartWindow() {
  ForgetPaints();
  Welcome->Show();
  WaitPainted(Welcome->Window());
}

void CloseCaller(const Caller& c) {
  c.handle.Unload();
  forms::testing::FlushUnloaded();
}

enum class Opening {
  Warm,          // an earlier opening kept the pictures
  Cold,          // no picture drawn
  FirstInRun,    // the pool fresh, the callers' pictures drawn ahead while the start window was up
  NothingReady,  // the pool fresh and no picture drawn
};

// The pool's threads end, as at the start of a run: the next pictures are drawn on fresh threads.
void FreshPool() { QThreadPool::globalInstance()->waitForDone(); }

// What the program does while the start window waits for the host (who takes longer to choose than this).
void DrawCallersAhead() {
  forms::DrawPicturesAhead({&bingo1, &Bingo90});
  while (assets::DrawingAhead()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();  // the last pictures drawn arrive
}

// From the choice on the start window to the caller painted.
void OpenCaller(benchmark::State& state, const Caller& c, Opening opening) {
  ShowStartWindow();
  if (opening == Opening::Warm) {
    c.choice().DoClick();
    WaitPainted(c.window().Window());
    CloseCaller(c);
    ShowStartWindow();
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (opening != Opening::Warm) assets::ClearCache();
    if (opening == Opening::FirstInRun || opening == Opening::NothingReady) FreshPool();
    if (opening == Opening::FirstInRun) DrawCallersAhead();
    ForgetPaints();
    state.ResumeTiming();
    c.choice().DoClick();
    WaitPainted(c.window().Window());
    state.PauseTiming();
    CloseCaller(c);
    ShowStartWindow();
    state.ResumeTiming();
  }
  Welcome.Unload();
  forms::testing::FlushUnloaded();
}

void BM_OpenCaller75Cold(benchmark::State& state) { OpenCaller(state, Caller75(), Opening::Cold); }
void BM_OpenCaller75Warm(benchmark::State& state) { OpenCaller(state, Caller75(), Opening::Warm); }
void BM_OpenCaller75FirstInRun(benchmark::State& state) { OpenCaller(state, Caller75(), Opening::FirstInRun); }
void BM_OpenCaller75NothingReady(benchmark::State& state) { OpenCaller(state, Caller75(), Opening::NothingReady); }
void BM_OpenCaller90Cold(benchmark::State& state) { OpenCaller(state, Caller90(), Opening::Cold); }
void BM_OpenCaller90Warm(benchmark::State& state) { OpenCaller(state, Caller90(), Opening::Warm); }
void BM_OpenCaller90FirstInRun(benchmark::State& state) { OpenCaller(state, Caller90(), Opening::FirstInRun); }
void BM_OpenCaller90NothingReady(benchmark::State& state) { OpenCaller(state, Caller90(), Opening::NothingReady); }
BENCHMARK(BM_OpenCaller75Cold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCaller75Warm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCaller75FirstInRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCaller75NothingReady)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCaller90Cold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCaller90Warm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCaller90FirstInRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCaller90NothingReady)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sizes a drag of the window's corner goes through, in pixels: never the same size twice within a run
// of benchmarks, so that every step is a size the window has not been drawn at.
QSize DragStep(QSize design) {
  static int k = 0;
  ++k;
  return {design.width() - 120 + (k * 7) % 400, design.height() - 80 + (k * 5) % 250};
}

// The window takes the next size of the drag, as the desktop gives it, and is painted at it.
void DragTo(forms::Form& f, QSize design) {
  QSize next = DragStep(design);
  ForgetPaints();
  f.ResizeClient(static_cast<float>(next.width()) * forms::kTwipsPerPixel,
                 static_cast<float>(next.height()) * forms::kTwipsPerPixel);
  WaitPainted(f.Window());
}

// A drag of the caller's edge: `step` is timed once for each new size.
template <class Step>
void Drag(benchmark::State& state, const Caller& c, Step step) {
  ShowStartWindow();
  c.choice().DoClick();
  forms::Form& f = c.window();
  WaitPainted(f.Window());
  const QSize design = f.Window()->size();
  for (auto _ : state) step(state, f, design);
  CloseCaller(c);
  Welcome.Unload();
  forms::testing::FlushUnloaded();
}

// One step of a drag: the window takes a new size and is painted at it, while the user goes on dragging.
void ResizeStep(benchmark::State& state, const Caller& c) {
  Drag(state, c, [](benchmark::State&, forms::Form& f, QSize design) { DragTo(f, design); });
}

// The drag stops: the size settles and the window is painted with every picture drawn at the new size.
void ResizeSettles(benchmark::State& state, const Caller& c) {
  Drag(state, c, [](benchmark::State& s, forms::Form& f, QSize design) {
    s.PauseTiming();
    DragTo(f, design);
    ForgetPaints();
    s.ResumeTiming();
    forms::testing::SettleSizes();
    WaitPainted(f.Window());
  });
}

void BM_ResizeStep75(benchmark::State& state) { ResizeStep(state, Caller75()); }
void BM_ResizeStep90(benchmark::State& state) { ResizeStep(state, Caller90()); }
void BM_ResizeSettles75(benchmark::State& state) { ResizeSettles(state, Caller75()); }
void BM_ResizeSettles90(benchmark::State& state) { ResizeSettles(state, Caller90()); }
BENCHMARK(BM_ResizeStep75)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeStep90)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeSettles75)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResizeSettles90)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
