// The ticket-sheet window as designed: places and sizes in twips (Left, Top, Width, Height), the first
// control added lying in front. The three state controls lie below the client area.

#include "caller90/printpattern90.h"

namespace caller90 {

void PrintPattern90::Design() {
  Caption = "Print A Bingo Pattern ";
  SetDesign(14910, 8445, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  BackColor = forms::kPaletteWindow;
  Picture = "printpattern90.background";

  for (int k = 0; k < 30; ++k) {
    Add(Bingo90Card, k, 3120, 840, 11760, 6960).Pic("printpattern90.sheet." + std::to_string(k));
  }
  Add(GenerateCardButton, "GenerateCardButton", 240, 4920, 2565, 810)
      .Pic("printpattern90.generate")
      .OnClick([this] { GenerateCardButton_Click(); });
  Add(PrintOutCardButton, "PrintOutCardButton", 240, 6120, 2565, 810)
      .Pic("printpattern90.print")
      .OnClick([this] { PrintOutCardButton_Click(); });
  Add(ExitButton, "ExitButton", 960, 7320, 1035, 885)
      .Pic("printpattern90.exit")
      .OnClick([this] { ExitButton_Click(); });
  Add(CardList, "CardList", 1200, 8760, 2175, 1425);
  Add(CurrentNumberLBL, "CurrentNumberLBL", 3720, 8880, 735, 255).Text("Label1");
  Add(CardCountLBL, "CardCountLBL", 3720, 9240, 735, 255).Text("0");
}

}  // namespace caller90
