// The list of saved patterns at its largest: loading the custom pattern editor on a list file of as many lines
// as a list may hold, half of them blank (its load drops the blank lines), and the dropping of blank lines
// alone, for lists of growing length. Both should grow in step with the list, not with its square. Then the
// chooser and the editor opened on screen, each timed to its window painted, on lists that fill the 4 MB a
// list may hold with lines of one length: one line of 4 MB, lines too long for a file name, short names.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>

#include "bingo/custom_patterns.h"
#include "bingo/line_file.h"
#include "caller75/bingo1.h"
#include "forms/forms.h"
#include "forms/testing.h"
#include "forms/widgets_p.h"  // the window's widget, to wait for its paint
#include "patterns/choosegame.h"
#include "patterns/customgame.h"
#include "support/painted.h"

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

// As many lines of `length` characters as fit in the largest list file (each line and its CR LF), up to the
// most lines a list may hold: the lines differ in their last characters.
std::vector<std::string> LinesOfLength(size_t length) {
  const size_t count = std::min<size_t>(bingo::kLineFileMaxBytes / (length + 2), bingo::kMaxGameListLines);
  std::vector<std::string> list;
  for (size_t i = 0; i < count; ++i) {
    std::string line(length, 'x');
    const std::string number = std::to_string(i);
    line.replace(length - number.size(), number.size(), number);
    list.push_back(std::move(line));
  }
  return list;
}

// The memory the program has taken from the heap and not given back, in MB.
double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void WriteList(const std::vector<std::string>& list) {
  forms::MakeDir(forms::ProgramPath(bingo::kCustomFolder));
  forms::WriteLinesAtomic(forms::ProgramPath(bingo::kGameListFile), list);
}

void ShowCallerPainted() {
  bench_support::ForgetPaints();
  bingo1->Show();
  bench_support::WaitPainted(bingo1->Window());
}

void CloseAll() {
  CustomGame.Unload();
  ChooseGame.Unload();
  bingo1.Unload();
  forms::testing::FlushUnloaded();
}

// A window that lists the saved patterns, and the button that opens it.
struct ListingWindow {
  std::function<forms::Control&()> button;
  std::function<forms::Form&()> window;
  std::function<forms::ListBox&()> list;
  forms::FormRefBase& handle;
};

ListingWindow Chooser() {
  return {[]() -> forms::Control& { return bingo1->Image17; }, []() -> forms::Form& { return *ChooseGame; },
          []() -> forms::ListBox& { return ChooseGame->CustomGameList; }, ChooseGame};
}
ListingWindow Editor() {
  return {[]() -> forms::Control& { return ChooseGame->customgamebutton; },
          []() -> forms::Form& { return *CustomGame; },
          []() -> forms::ListBox& { return CustomGame->CustomGameList; }, CustomGame};
}

// From the click on its button to the window painted with the saved patterns listed (the chooser open beside
// the caller, for the editor); beside the time, the memory the open window holds.
void OpenOnAFullList(benchmark::State& state, const ListingWindow& w) {
  const std::vector<std::string> list = LinesOfLength(static_cast<size_t>(state.range(0)));
  WriteList(list);
  ShowCallerPainted();
  if (&w.handle != &ChooseGame) {
    bingo1->Image17.DoClick();
    bench_support::WaitPainted(ChooseGame->Window());
  }
  const double before = HeapInUseMb();
  for (auto _ : state) {
    bench_support::ForgetPaints();
    w.button().DoClick();
    bench_support::WaitPainted(w.window().Window());
    state.PauseTiming();
    state.counters["heap_MB_open"] = HeapInUseMb() - before;
    if (w.list().ListCount() != static_cast<int>(list.size())) state.SkipWithError("not every line is listed");
    w.handle.Unload();
    forms::testing::FlushUnloaded();
    state.ResumeTiming();
  }
  state.counters["lines"] = static_cast<double>(list.size());
  CloseAll();
}

void BM_OpenChooserOnAFullList(benchmark::State& state) { OpenOnAFullList(state, Chooser()); }
void BM_OpenEditorOnAFullList(benchmark::State& state) { OpenOnAFullList(state, Editor()); }

// One line of 4 MB; lines a little and far too long for a file name; the longest names a file may have; names
// as the editor saves them.
void FullListLengths(benchmark::internal::Benchmark* b) {
  for (long long length : {bingo::kLineFileMaxBytes - 2, 65536LL, 4096LL, 252LL, 251LL, 100LL})
    b->Arg(length);
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}
BENCHMARK(BM_OpenChooserOnAFullList)->Apply(FullListLengths);
BENCHMARK(BM_OpenEditorOnAFullList)->Apply(FullListLengths);

}  // namespace
