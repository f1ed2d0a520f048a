// Start-up: from an empty world to the start window loaded, shown and drawn.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/welcome.h"
#include "assets/artwork.h"
#include "forms/forms.h"
#include "forms/testing.h"

namespace {

// Everything the program does after the process has started: the start window created, loaded, shown
// and painted for the first time, with every picture drawn afresh.
void BM_StartToFirstWindow(benchmark::State& state) {
  for (auto _ : state) {
    assets::ClearCache();
    Welcome->Show();
    forms::Picture first = forms::CaptureForm(*Welcome);
    benchmark::DoNotOptimize(first);
    state.PauseTiming();
    Welcome.Unload();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond);

// The start window's creation and load alone.
void BM_WelcomeLoad(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(&*Welcome);
    state.PauseTiming();
    Welcome.Unload();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WelcomeLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
