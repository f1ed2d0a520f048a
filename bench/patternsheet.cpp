// The pattern sheet: what a host waits on when the first pattern choice of a run loads it, a later choice
// that finds it loaded, and drawing its six-card page for the printer.

#include <benchmark/benchmark.h>

#include "caller75/bingo1.h"
#include "forms/forms.h"
#include "forms/testing.h"
#include "patterns/choosegame.h"
#include "patternsheet/printpattern.h"

namespace {

constexpr int kAllAroundTheFree = 18, kBigX = 1;

void UnloadWindows() {
  for (forms::FormRefBase* w : std::initializer_list<forms::FormRefBase*>{&PrintPattern, &ChooseGame, &bingo1}) w->Unload();
  forms::testing::FlushUnloaded();
}

// The first choice of a run: the chooser's set-up with the sheet's load, layout and greying inside it.
void BM_FirstChoiceLoadsTheSheet(benchmark::State& state) {
  bingo1->Show();
  for (auto _ : state) {
    ChooseGame->ChoosePattern(kAllAroundTheFree);
    state.PauseTiming();
    PrintPattern.Unload();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
  UnloadWindows();
}
BENCHMARK(BM_FirstChoiceLoadsTheSheet)->Unit(benchmark::kMillisecond);

// A later choice: the sheet's banner and pattern card only.
void BM_LaterChoice(benchmark::State& state) {
  bingo1->Show();
  ChooseGame->ChoosePattern(kAllAroundTheFree);
  for (auto _ : state) ChooseGame->ChoosePattern(kBigX);
  UnloadWindows();
}
BENCHMARK(BM_LaterChoice)->Unit(benchmark::kMillisecond);

// The printed page of six cards, drawn off-screen, and the sheet put back.
void BM_SixCardPage(benchmark::State& state) {
  bingo1->Show();
  ChooseGame->ChoosePattern(kAllAroundTheFree);
  PrintPattern->SixCard_Click();
  for (auto _ : state) benchmark::DoNotOptimize(PrintPattern->PrintedPage());
  UnloadWindows();
}
BENCHMARK(BM_SixCardPage)->Unit(benchmark::kMillisecond);

}  // namespace
