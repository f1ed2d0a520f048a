// The card sheet: generating and saving a sheet (six new card numbers checked against the registry, the
// registry rewritten, six card files written), with an empty registry and with 32,000 numbers registered.
// Looking a number up in the registry is a hash look-up, so the two should differ by little more than the
// writing of the longer registry file.

#include <benchmark/benchmark.h>

#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "cards/printpatternv5.h"
#include "forms/forms.h"
#include "forms/testing.h"

namespace {

// The window's load registers the six numbers of its first sheet, so a registry file of n - 6 numbers gives n
// registered when the sheet is generated.
constexpr int kLoadNumbers = 6;

void BM_GenerateAndSaveSheet(benchmark::State& state) {
  const int registered = static_cast<int>(state.range(0));
  std::vector<std::string> file;
  for (int i = 0; i < registered - kLoadNumbers; ++i) file.push_back(std::to_string(100000 + 7 * i));
  forms::MakeDir(forms::ProgramPath(bingo::kCardsFolder));
  for (auto _ : state) {
    state.PauseTiming();
    forms::WriteLinesAtomic(forms::ProgramPath(bingo::kCardRegistryFile), file);
    ::PrintPatternV5.Unload();
    forms::testing::FlushUnloaded();
    cards::PrintPatternV5& sheet = *::PrintPatternV5;
    state.ResumeTiming();
    sheet.Command1_Click();
    state.PauseTiming();
    if (!sheet.SheetSaved() || sheet.lst.ListCount() != std::max(registered, kLoadNumbers) + 6)
      state.SkipWithError("the sheet was not generated and saved");
    state.ResumeTiming();
  }
  ::PrintPatternV5.Unload();
  forms::testing::FlushUnloaded();
  bingo::DeleteCardFiles();
}
BENCHMARK(BM_GenerateAndSaveSheet)->Arg(0)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
