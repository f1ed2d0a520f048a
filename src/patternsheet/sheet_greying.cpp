// Greying the sheet's cards: one routine lays the grey over the cells outside a pattern on the cards of the
// layout and clears the other slots; the twenty premade patterns take their cells from the catalogue (the
// cells outside the pattern's mask, in every orientation), the custom pattern from the chooser's small card.
// The procedures named per pattern are thin entries over it.

#include "bingo/catalogue.h"
#include "patterns/choosegame.h"
#include "patternsheet/printpattern.h"

namespace patternsheet {

using bingo::CellSet;

// ---- The one routine ------------------------------------------------------------------------------------

void PrintPattern::ShowGrey(int slot, const CellSet& grey) {
  for (int k = 1; k <= bingo::kCells; ++k) SlotOverlay(slot, k).Visible = grey.Has(k);
}

void PrintPattern::ClearAllOverlays() {
  for (int slot = 1; slot <= kSlots; ++slot) ShowGrey(slot, CellSet());
}

void PrintPattern::GreyEachLayout(const std::function<CellSet()>& branch, int guardBanner, int firstLayout,
                                  int lastLayout) {
  // Each layout marked runs its own branch, in ascending order; every branch writes all six slots, so the
  // largest layout marked decides what stays.
  for (int n = firstLayout; n <= lastLayout; ++n) {
    if (!LayoutMark(n).Visible) continue;
    const CellSet grey = branch();
    const bool slotOneGreyed = n > 1 || guardBanner < 0 || patternbanner(guardBanner).Visible;
    for (int slot = 1; slot <= kSlots; ++slot)
      ShowGrey(slot, slot <= n && (slot > 1 || slotOneGreyed) ? grey : CellSet());
  }
}

// ---- The premade patterns -----------------------------------------------------------------------------------

void PrintPattern::GreyPremade(int id) {
  const bingo::PatternRow& row = bingo::PatternById(id);
  const CellSet grey = row.mask.Complement();
  // A pattern that may use every cell (No Pattern, the lines, Full Card) greys nothing on any slot, whatever
  // the layout.
  if (grey.Empty()) {
    ClearAllOverlays();
    return;
  }
  // The patterns from Big Diamond on grey a one-card sheet only while their own banner is shown.
  const int guard = id >= 12 ? id : -1;
  GreyEachLayout(
      [this, id, grey] {
        // Small Diamond and All Around The Free also set the caller up for their game, once a layout.
        if (id == 11) SetUpSmallDiamondCaller();
        if (id == 18) SetUpAllAroundTheFreeCaller();
        return grey;
      },
      guard);
}

void PrintPattern::NOPatternBlockCard1() { GreyPremade(0); }
void PrintPattern::BIGXPatternBlock() { GreyPremade(1); }
void PrintPattern::FourCornersPatternBlock() { GreyPremade(2); }
void PrintPattern::OneLineBlockCard() { GreyPremade(3); }
void PrintPattern::TwoLineBlockCard() { GreyPremade(4); }
void PrintPattern::FullCardBlock() { GreyPremade(5); }
void PrintPattern::BigTPatternGame() { GreyPremade(6); }
void PrintPattern::SMALLTPatternGame() { GreyPremade(7); }
void PrintPattern::BIGZPatternGame() { GreyPremade(8); }
void PrintPattern::BIGIPatternGame() { GreyPremade(9); }
void PrintPattern::BOATANCHORPatternGame() { GreyPremade(10); }
void PrintPattern::SMALLDIAMONDPatternGame() { GreyPremade(11); }
void PrintPattern::BIGDIAMONDPatternGame() { GreyPremade(12); }
void PrintPattern::KITEPatternGame() { GreyPremade(13); }
void PrintPattern::CandlePatternGame() { GreyPremade(14); }
void PrintPattern::PALMTREEPatternGame() { GreyPremade(15); }
void PrintPattern::ARROWPatternGame() { GreyPremade(16); }
void PrintPattern::CHECKEREDPatternGame() { GreyPremade(17); }
void PrintPattern::ALLAROUNDFREEPatternGame() { GreyPremade(18); }
void PrintPattern::PICTUREFRAMEPatternGame() { GreyPremade(19); }

void PrintPattern::GreyForBanner(int id) {
  if (id == bingo::kCustomPatternId) {
    CUSTOMEPatternGame();
  } else {
    GreyPremade(id);
  }
}

// ---- The custom pattern -------------------------------------------------------------------------------------

CellSet PrintPattern::LightChooserCells() {
  // The chooser's cells join those lit here; a cell lit for an earlier pattern stays lit and ungreyed.
  CopyRedOver();
  const CellSet lit = LitCells();
  // With no cell lit at all nothing is greyed, and the column bars go.
  if (lit.Empty()) {
    ShowPattern(CellSet(), bingo::ColumnSet());
    return CellSet();
  }
  return lit.Complement();
}

void PrintPattern::CUSTOMEPatternGame() {
  GreyEachLayout([this] { return LightChooserCells(); }, -1, 1, 4);
  ContinueCustomGameSet();
}

void PrintPattern::ContinueCustomGameSet() { GreyEachLayout([this] { return LightChooserCells(); }, -1, 5, 6); }

}  // namespace patternsheet
