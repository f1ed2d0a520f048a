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

namespace {

// Repeated calls on a shown caller; the pool is refilled, out of the timing, whenever it runs dry.
template <class Step>
void RepeatCalls(benchmark::State& state, Step step) {
  bingo1->Show();
  for (auto _ : state) {
    step();
    state.PauseTiming();
    if (bingo1->Game().Pool().empty()) bingo1->RestoreAllNumbersButton_Click();
    forms::testing::ClearSounds();
    state.ResumeTiming();
  }
  bingo1.Unload();
  forms::testing::FlushUnloaded();
}

// One call by the call button: the draw, the big tile, the lamp and the voice request.
void BM_OneCall(benchmark::State& state) {
  RepeatCalls(state, [] { bingo1->CallANumberButton_Click(); });
}
BENCHMARK(BM_OneCall)->Unit(benchmark::kMicrosecond);

// One call by the button, and the whole window drawn with the new state.
void BM_OneCallDrawn(benchmark::State& state) {
  RepeatCalls(state, [] {
    bingo1->CallANumberButton.DoClick();
    benchmark::DoNotOptimize(forms::CaptureForm(*bingo1));
  });
}
BENCHMARK(BM_OneCallDrawn)->Unit(benchmark::kMicrosecond);

// A whole game: 75 calls from a fresh pool.
void BM_WholeGame(benchmark::State& state) {
  bingo1->Show();
  for (auto _ : state) {
    state.PauseTiming();
    bingo1->RestoreAllNumbersButton_Click();
    forms::testing::ClearSounds();
    state.ResumeTiming();
    for (int i = 0; i < 75; ++i) bingo1->CallANumberButton_Click();
  }
  bingo1.Unload();
  forms::testing::FlushUnloaded();
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

// Reset everything: the caller unloaded and loaded afresh.
void BM_ResetEverything(benchmark::State& state) {
  bingo1->Show();
  for (auto _ : state) {
    bingo1->Image8_Click();
    state.PauseTiming();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
  bingo1.Unload();
  forms::testing::FlushUnloaded();
}
BENCHMARK(BM_ResetEverything)->Unit(benchmark::kMillisecond);

}  // namespace
