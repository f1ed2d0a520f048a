// Shading the sheet for a game: the game is chosen in the window's own list, preset by the pattern chooser,
// or applied again after a new grey or a new sheet. A premade game shows its banner, whitens the six cards
// and greys on all of them the cells outside its pattern; any other name is a custom pattern's (see
// custom_shading.cpp). A grey cell has its back and text colour both the grey of GreyChoose, so its number
// cannot be read; the print page finds grey cells by that colour.

#include "bingo/custom_patterns.h"
#include "cards/printpatternv5.h"

namespace cards {

namespace {

// The sheet's banner of each premade game, by PatternId.
constexpr int kBannerOf[bingo::kPremadePatterns] = {0,  1,  19, 2,  3,  6,  7,  8,  9,  10,
                                                    11, 12, 13, 14, 15, 16, 17, 18, 4,  5};
constexpr int kAllAroundTheFree = 18;

constexpr forms::Colour kDarkGrey = 0x404040, kMediumGrey = 0x808080, kLightGrey = 0xE0E0E0;

}  // namespace

bingo::CellSet PrintPatternV5::SheetGreyCells(const bingo::PatternRow& row) {
  const bingo::CellSet outside = row.mask.Complement();
  // All Around The Free leaves its free centre white, although the centre is no cell of its pattern.
  return row.id == kAllAroundTheFree ? outside.Without(bingo::kFreeCell) : outside;
}

int PrintPatternV5::SheetBanner(const bingo::PatternRow& row) { return kBannerOf[static_cast<size_t>(row.id)]; }

// ---- The grey ------------------------------------------------------------------------------------------------

void PrintPatternV5::GreyDark_Click() {
  GreyChoose.BackColor = kDarkGrey;
  GameList_Click();
}

void PrintPatternV5::GreyMedium_Click() {
  GreyChoose.BackColor = kMediumGrey;
  GameList_Click();
}

void PrintPatternV5::GreyLight_Click() {
  GreyChoose.BackColor = kLightGrey;
  GameList_Click();
}

// ---- Choosing a game -----------------------------------------------------------------------------------------

void PrintPatternV5::GameList_Click() {
  NameGameLabel.Caption = GameList.Text();
  ApplyGame(/*fromList=*/true);
  for (int k = 1; k <= kCards; ++k)
    for (int c = 0; c < 5; ++c) Header(k, c).ForeColor = forms::kBlack;
}

void PrintPatternV5::CheckGameList() { ApplyGame(/*fromList=*/false); }

void PrintPatternV5::ApplyGame(bool fromList) {
  CustomGameNameLBL.Caption = NameGameLabel.Caption.get();
  HideGameLabels();
  ResetCustomGamePatternGrid();
  if (bingo::FindByGameName(NameGameLabel.Caption) != nullptr) {
    CheckGameName();
    if (fromList) CustomLBLBack.Visible = false;
  } else {
    SetUpCustomPattern();
    LoadUpTheCustomPattern();
    CustomLBLBack.Visible = true;
    // A line of the list that names no pattern file (one too long for a file name is listed cut short) has been
    // told of: the sheet then shows what it shows for No Pattern, not the line over the banner.
    const std::string name = NameGameLabel.Caption;
    if (!name.empty() && !bingo::IsStoredPatternName(name)) {
      NameGameLabel.Caption = bingo::PatternById(0).gameName;
      ApplyGame(/*fromList=*/true);
    }
  }
}

void PrintPatternV5::HideGameLabels() {
  for (int i = 0; i <= 19; ++i) {
    PatternLabel(i).Visible = false;
    PatternLabel(i).Move(200, 120);
  }
  NameGameLabel.Visible = false;
}

void PrintPatternV5::CheckGameName() {
  const bingo::PatternRow* row = bingo::FindByGameName(NameGameLabel.Caption);
  if (row == nullptr) return;  // a custom pattern's shading stays as it is
  PatternLabel(SheetBanner(*row)).Visible = true;
  SetupNOPattern();
  const forms::Colour grey = GreyChoose.BackColor;
  const bingo::CellSet cells = SheetGreyCells(*row);
  for (int k = 1; k <= kCards; ++k) {
    for (int cell = 1; cell <= bingo::kCells; ++cell) {
      if (!cells.Has(cell)) continue;
      Cell(k, cell).BackColor = grey;
      Cell(k, cell).ForeColor = grey;
    }
  }
}

void PrintPatternV5::SetupNOPattern() {
  for (int k = 1; k <= kCards; ++k) {
    CardFree(k).Caption = "Free";
    for (int c = 0; c < 5; ++c) Header(k, c).Caption = std::string(1, "BINGO"[c]);
  }
  // Every cell white with black numbers. The runs go from the first card's first cell to the last card's last,
  // so that they take in the header letters of cards 2 to 5 too (their ground is transparent).
  for (int c = 0; c < 5; ++c) {
    forms::ControlArray<forms::Label>& column = *columns_[static_cast<size_t>(c)];
    const int last = c == 2 ? 28 : 34;
    for (int i = 1; i <= last; ++i) {
      column(i).BackColor = forms::kWhite;
      column(i).ForeColor = forms::kBlack;
    }
  }
  for (int k = 1; k <= kCards; ++k) {
    CardFree(k).BackColor = forms::kWhite;
    CardFree(k).ForeColor = forms::kBlack;
  }
}

}  // namespace cards
