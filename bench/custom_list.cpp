// The list of saved patterns at its largest: loading the custom pattern editor on a list file of as many lines
// as a list may hold, half of them blank (its load drops the blank lines), and the dropping of blank lines
// alone, for lists of growing length. Both should grow in step with the list, not with its square.

#include <benchmark/benchmark.h>

#include "bingo/custom_patterns.h"
#include "caller75/bingo1.h"
#include "forms/forms.h"
#include "forms/testing.h"
#include "patterns/customgame.h"

namespace {

// A list of `lines` lines, every other one blank.
std::vector<std::string> HalfBlank(int lines) {
  std::vector<std::string> list;
  for (int i = 0; i < lines; ++i) list.push_back(i % 2 == 0 ? std::string() : "Pattern " + std::to_string(i));
  return list;
}

void BM_LoadEditorOnALongList(benchmark::State& state) {
  const std::vector<std::string> list = HalfBlank(static_cast<int>(state.range(0)));
  forms::MakeDir(forms::ProgramPath(bingo::kCustomFolder));
  forms::WriteLinesAtomic(forms::ProgramPath(bingo::kGameListFile), list);
  bingo1->Show();
  for (auto _ : state) {
    CustomGame.Get();
    state.PauseTiming();
    if (CustomGame->CustomGameList.ListCount() != static_cast<int>(list.size() / 2))
      state.SkipWithError("the editor did not list every name");
    CustomGame.Unload();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
  bingo1.Unload();
  forms::testing::FlushUnloaded();
}
BENCHMARK(BM_LoadEditorOnALongList)
    ->Arg(1000)
    ->Arg(static_cast<int>(bingo::kMaxGameListLines))
    ->Unit(benchmark::kMillisecond);

void BM_DropBlankLines(benchmark::State& state) {
  const std::vector<std::string> list = HalfBlank(static_cast<int>(state.range(0)));
  bingo1->Show();
  patterns::CustomGame& editor = *CustomGame;
  for (auto _ : state) {
    state.PauseTiming();
    editor.CustomGameList.Clear();
    for (const std::string& entry : list) editor.CustomGameList.AddItem(entry);
    state.ResumeTiming();
    editor.GetRidOfBlankLines();
  }
  state.SetComplexityN(state.range(0));
  CustomGame.Unload();
  bingo1.Unload();
  forms::testing::FlushUnloaded();
}
BENCHMARK(BM_DropBlankLines)->RangeMultiplier(4)->Range(1024, 32768)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
