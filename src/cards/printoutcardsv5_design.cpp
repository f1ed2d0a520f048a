// The print page as designed. Places are Left, Top and sizes Width x Height in twips; each card is drawn at
// its page position's offset. The page box holds everything printed; its controls are listed front first.

#include "cards/printoutcardsv5.h"

forms::FormRef<cards::PrintOutCardsV5> PrintOutCardsV5{"PrintOutCardsV5"};

namespace cards {

namespace {

// Where each page position's card drawing starts: two cards a row, three rows.
struct Offset {
  float dx, dy;
};
constexpr Offset kOffsets[6] = {{0, 0}, {5880, 0}, {0, 5160}, {5880, 5160}, {0, 10320}, {5880, 10320}};

constexpr float kHeaderLefts[5] = {600, 1650, 2745, 3765, 4875};
constexpr float kCellLefts[5] = {360, 1440, 2520, 3600, 4680};
constexpr float kCellTops[5] = {900, 1680, 2580, 3510, 4290};

}  // namespace

PrintOutCardsV5::PrintOutCardsV5() : forms::Form("PrintOutCardsV5") { Design(); }

void PrintOutCardsV5::Design() {
  Caption = "Print Out Bingo Cards V5";
  SetDesign(15270, 13065, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  BackColor = forms::kPaletteWorkspace;
  numbers_ = {&Card1Fr, &Card2Fr, &Card3Fr, &Card4Fr, &Card5Fr, &Card6Fr};
  columns_ = {&BNumberLg, &INumberLg, &NNumberLg, &GNumberLg, &ONumberLg};

  Add(Picture1, "Picture1", 840, 360, 13575, 22315);
  Picture1.BackColor = forms::kWhite;
  Picture1.BorderStyle = 0;
  Add(Command1, "Command1", 480, 480, 1335, 615).Text("Print").OnClick([this] { Command1_Click(); });
  Add(Picture2, "Picture2", 480, 1320, 2895, 2775);
  Picture2.BackColor = forms::kWhite;
  Picture2.BorderStyle = 0;

  // ---- The six cards on the page: number label, letters and cells in front of the outline and the grid.
  for (int p = 1; p <= 6; ++p) {
    const float dx = kOffsets[p - 1].dx, dy = kOffsets[p - 1].dy;
    forms::Label& number = NumberLabel(p);
    Picture1.Add(number, "Card" + std::to_string(p) + "Fr", 240 + dx, 120 + dy, 1500, 285)
        .Text("C Number -")
        .Face("Arial", 12, true)
        .Colors(forms::kPaletteButtonText, forms::kWhite, /*transparent=*/false);
    number.AutoSize = true;
    for (int c = 0; c < 5; ++c) {
      Picture1.Add(HeaderLg, 5 * (p - 1) + c, kHeaderLefts[c] + dx, 420 + dy, 495, 495)
          .Text(std::string(1, "BINGO"[c]))
          .Face("Times New Roman", 24, true)
          .Colors(forms::kBlack, forms::kWhite, /*transparent=*/true)
          .Align(forms::kAlignCentre);
    }
    for (int c = 0; c < 5; ++c) {
      for (int row = 1; row <= 5; ++row) {
        const bool centre = c == 2 && row == 3;
        const float height = centre ? 615 : (c == 4 && row == 5 ? 705 : 735);
        Picture1
            .Add(*columns_[static_cast<size_t>(c)], CellIndex(p, row), kCellLefts[c] + dx, kCellTops[row - 1] + dy,
                 855, height)
            .Text(centre ? "Free" : "?")
            .Face("Arial", centre ? 15.75f : 30, true)
            .Colors(forms::kPaletteButtonText, forms::kWhite, /*transparent=*/true)
            .Align(forms::kAlignCentre);
      }
    }
    // The outline, then the header band, three column bands and four row bands: their overlapping outlines
    // make the rules.
    struct Band {
      float left, top, width, height;
    };
    const float lastRow = p == 1 ? 1600 : 1605;
    const Band bands[] = {{120, 300, 5655, 4815},  {240, 420, 5415, 495},   {240, 420, 1095, 4575},
                          {1320, 420, 1095, 4575}, {3480, 420, 1095, 4575}, {240, 900, 5415, 1635},
                          {240, 1680, 5415, 1725}, {240, 2520, 5415, 1725}, {240, 3390, 5415, lastRow}};
    int i = 9 * (p - 1);
    for (const Band& b : bands) {
      forms::Shape& band = Picture1.Add(GridLg, i++, b.left + dx, b.top + dy, b.width, b.height);
      band.BorderColor = forms::kBlack;
    }
  }
}

}  // namespace cards
