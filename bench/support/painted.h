#pragma once
// Waiting for a window to be painted on screen, as the event loop paints it: the expose after a show, the
// repaint after a resize. What the benchmarks time "to the window painted".

#include <QWidget>

namespace bench_support {

// Forgets every paint seen so far: call it before the action whose paint is waited for.
void ForgetPaints();

// Runs the event loop until the top-level widget `w` has been painted since the last ForgetPaints (its
// children are painted in the same pass, before the pass returns).
void WaitPainted(QWidget* w);

}  // namespace bench_support
