// The 90-ball caller: loading the window, one call, and the ticket sheets' window.

#include <benchmark/benchmark.h>

#include "caller90/bingo90.h"
#include "caller90/printpattern90.h"
#include "forms/forms.h"
#include "forms/testing.h"

namespace {

// Create, load and first show, with its first paint, as the 90-ball choice does.
void BM_LoadCaller90(benchmark::State& state) {
  for (auto _ : state) {
    Bingo90->Show();
    benchmark::DoNotOptimize(forms::CaptureForm(*Bingo90));
    state.PauseTiming();
    Bingo90.Unload();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadCaller90)->Unit(benchmark::kMillisecond);

// A full game restarts when all 90 are called, outside the timing.
void NewGameIfDone() {
  if (Bingo90->Game().Complete()) {
    Bingo90->ResetGame.DoClick();
    forms::testing::ClearSounds();
  }
}

// One call by the call button: two shuffles, the draw, the count, the big numbers, the voice request and
// the board lamp.
void BM_OneCall90(benchmark::State& state) {
  Bingo90->Show();
  for (auto _ : state) {
    Bingo90->CallANumberButton.DoClick();
    state.PauseTiming();
    NewGameIfDone();
    state.ResumeTiming();
  }
  Bingo90.Unload();
  forms::testing::FlushUnloaded();
}
BENCHMARK(BM_OneCall90)->Unit(benchmark::kMicrosecond);

// One call and the window drawn afresh with it, as the host sees it.
void BM_OneCall90Drawn(benchmark::State& state) {
  Bingo90->Show();
  for (auto _ : state) {
    Bingo90->CallANumberButton.DoClick();
    benchmark::DoNotOptimize(forms::CaptureForm(*Bingo90));
    state.PauseTiming();
    NewGameIfDone();
    state.ResumeTiming();
  }
  Bingo90.Unload();
  forms::testing::FlushUnloaded();
}
BENCHMARK(BM_OneCall90Drawn)->Unit(benchmark::kMillisecond);

// Generate on the ticket-sheet window: the pick and the sheet drawn.
void BM_GenerateSheet(benchmark::State& state) {
  PrintPattern90->Show();
  for (auto _ : state) {
    PrintPattern90->GenerateCardButton.DoClick();
    benchmark::DoNotOptimize(forms::CaptureForm(*PrintPattern90));
  }
  PrintPattern90.Unload();
  forms::testing::FlushUnloaded();
}
BENCHMARK(BM_GenerateSheet)->Unit(benchmark::kMillisecond);

}  // namespace
