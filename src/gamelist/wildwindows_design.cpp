// The two wild-number windows as designed: places and sizes in twips (Left, Top, Width, Height).

#include "gamelist/wildwindows.h"

namespace gamelist {

void WildNumberBingoInfo::Design() {
  Frame("Wild Number Bingo - Introduction", assets::kWildNumberBingoInfoSize);

  AddButton(OKButton, "OKButton", 4200, 6120, 2325, 900, [this] { OKButton_Click(); });
}

void ShowWildNumbers::Design() {
  Frame("Wild Numbers Called", assets::kShowWildNumbersSize);

  // Label 0 lies below the client area; 1 to 5 make the first row, 6 to 10 the second.
  struct Place {
    float left, top;
  };
  static const Place places[11] = {{1080, 7800}, {0, 2760},    {2280, 2760}, {4560, 2760}, {6840, 2760}, {9120, 2760},
                                   {0, 4200},    {2280, 4200}, {4560, 4200}, {6840, 4200}, {9120, 4200}};
  for (int i = 0; i <= 10; ++i) {
    forms::Label& label = Add(WildNumbLBL, i, places[i].left, places[i].top, 2175, 1335);
    label.Face("Times New Roman", 50.25f, /*bold=*/true)
        .Colors(forms::kWhite, forms::kPaletteButtonFace, /*transparent=*/i != 0)
        .Align(forms::kAlignCentre);
  }
  AddButton(OKButton, "OKButton", 4680, 6600, 2325, 900, [this] { OKButton_Click(); });
}

}  // namespace gamelist
