// The 75-ball caller: loading the window and unloading it.

#include <benchmark/benchmark.h>

#include "caller75/bingo1.h"
#include "forms/forms.h"
#include "forms/testing.h"

namespace {

// Create, load and first show, with its first paint, as the 75-ball choice does.
void BM_LoadCaller(benchmark::State& state) {
  for (auto _ : state) {
    bingo1->Show();
    benchmark::DoNotOptimize(forms::CaptureForm(*bingo1));
    state.PauseTiming();
    bingo1.Unload();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadCaller)->Unit(benchmark::kMillisecond);

// Unloading a shown caller and destroying it.
void BM_UnloadCaller(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    bingo1->Show();
    state.ResumeTiming();
    bingo1.Unload();
    forms::testing::FlushUnloaded();
  }
}
BENCHMARK(BM_UnloadCaller)->Unit(benchmark::kMillisecond);

}  // namespace
