// The large pattern window: its load, the copy of the small card it shows, and going back.

#include "patterns/showpatternlarge.h"

#include "bingo/catalogue.h"

forms::FormRef<patterns::ShowPatternLarge> ShowPatternLarge{"ShowPatternLarge"};

namespace patterns {

ShowPatternLarge::ShowPatternLarge()
    : forms::Form("ShowPatternLarge"),
      cells_{&RED1,  &RED2,  &RED3,  &RED4,  &RED5,  &RED6,  &RED7,  &RED8,  &RED9,  &RED10, &RED11, &RED12, &RED13,
             &RED14, &RED15, &RED16, &RED17, &RED18, &RED19, &RED20, &RED21, &RED22, &RED23, &RED24, &RED25},
      bars_{&NoB, &NoI, &NoN, &NoG, &NoO},
      marks_{&Bx, &Ix, &Nx, &Gx, &Ox} {
  Design();
  GoBack.OnClick([this] { GoBack_Click(); });
}

void ShowPatternLarge::Form_Load() {
  for (int k = 1; k <= bingo::kCells; ++k) Cell(k).Visible = false;
  for (int c = 0; c < 5; ++c) Bar(c).Visible = false;
  for (int c = 0; c < 5; ++c) LetterMark(c).Visible = false;
}

std::string ShowPatternLarge::CaptionOf(int patternId) {
  const std::string name = patternId == bingo::kCustomPatternId ? "Custom" : bingo::PatternById(patternId).gameName;
  return "BIG PATTERN - " + name;
}

void ShowPatternLarge::ShowCard(const bingo::CellSet& lit, const bingo::ColumnSet& barred, int patternId) {
  // Exactly what the small card shows now, also on a window still open from an earlier look.
  for (int k = 1; k <= bingo::kCells; ++k) Cell(k).Visible = lit.Has(k);
  for (int c = 0; c < 5; ++c) Bar(c).Visible = barred.Has(c);
  if (patternId >= 0 && patternId <= bingo::kCustomPatternId) Caption = CaptionOf(patternId);
}

void ShowPatternLarge::GoBack_Click() { Unload(); }

}  // namespace patterns
