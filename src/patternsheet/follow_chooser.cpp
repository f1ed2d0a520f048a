#include "patternsheet/follow_chooser.h"

#include "patternsheet/printpattern.h"

namespace patternsheet {

void ShowChosenBanner(int id) {
  PrintPattern& sheet = *::PrintPattern;
  for (int i = 0; i <= 20; ++i) {
    sheet.patternbanner(i).Visible = false;
    sheet.patternbanner(i).Move(PrintPattern::kBannerLeft, PrintPattern::kChosenBannerTop);
  }
  sheet.patternbanner(id).Visible = true;
}

void ShowChosenCells(const bingo::CellSet& mask) { ::PrintPattern->ShowCells(mask); }

void RelayOutIfShown() {
  PrintPattern& sheet = *::PrintPattern;
  if (!sheet.Visible()) return;
  using Layout = void (PrintPattern::*)();
  static constexpr Layout kLayouts[4] = {&PrintPattern::OneCard_Click, &PrintPattern::TwoCard_Click,
                                         &PrintPattern::ThreeCard_Click, &PrintPattern::FourCard_Click};
  for (int n = 1; n <= 4; ++n) {
    if (sheet.CardNumTXT.Text != std::to_string(n)) continue;
    // The entry is taken out of the table before the call: GCC 12 with -fsanitize=undefined miscompiles a call
    // through a pointer to member indexed straight out of a constexpr table inside a loop.
    const Layout layout = kLayouts[n - 1];
    (sheet.*layout)();
    for (int i = 0; i <= 20; ++i) sheet.patternbanner(i).Move(PrintPattern::kBannerLeft, PrintPattern::kLoadedBannerTop);
  }
}

}  // namespace patternsheet
