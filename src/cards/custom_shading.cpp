// A custom pattern on the sheet: its saved file is read into the 25 word holders and the 5 x 5 grid of marks,
// and the six cards are painted from the marks: every cell grey, then the cells marked "X" (the pattern's
// "red" cells) white on all six cards.

#include "bingo/custom_patterns.h"
#include "cards/printpatternv5.h"
#include "patterns/customgame.h"

namespace cards {

void PrintPatternV5::CustomPatternButton_Click() {
  // Leaving the sheet for the custom pattern editor. Nothing is written on the way: the registry file already
  // holds every number that names a card file.
  ::CustomGame->Show();
  Unload();
}

void PrintPatternV5::ResetCustomGamePatternGrid() {
  for (int cell = 1; cell <= bingo::kCells; ++cell) PatternMark(cell).Caption = "?";
}

void PrintPatternV5::SetUpCustomPattern() {
  const forms::Colour grey = GreyChoose.BackColor;
  // Everything grey, the header letters too ...
  for (forms::ControlArray<forms::Label>* column : columns_) {
    column->ForEach([grey](forms::Label& label) {
      label.BackColor = grey;
      label.ForeColor = grey;
    });
  }
  for (int k = 1; k <= kCards; ++k) {
    CardFree(k).BackColor = grey;
    CardFree(k).ForeColor = grey;
  }
  // ... whose letters are put back ...
  for (int k = 1; k <= kCards; ++k) {
    for (int c = 0; c < 5; ++c) {
      Header(k, c).BackColor = forms::kWhite;
      Header(k, c).ForeColor = forms::kPaletteButtonText;
    }
  }
  // ... and the marked cells white on every card.
  for (int cell = 1; cell <= bingo::kCells; ++cell) {
    if (PatternMark(cell).Caption != "X") continue;
    for (int k = 1; k <= kCards; ++k) {
      Cell(k, cell).BackColor = forms::kWhite;
      Cell(k, cell).ForeColor = forms::kPaletteButtonText;
    }
  }
}

void PrintPatternV5::LoadUpTheCustomPattern() {
  NameGameLabel.Visible = true;
  NameGameLabel.Caption = GameList.Text();
  if (GameList.Text().empty()) return;
  // The words of the file, and none left from an earlier one.
  CustomCardLBL.ForEach([](forms::Label& holder) { holder.Caption = "?"; });
  const bingo::PatternFileRead read = bingo::ReadCustomPattern(CustomGameNameLBL.Caption);
  if (!read.words) {
    // A missing file, or one that cannot be read: the cards are shown plain and the host is told.
    SetupNOPattern();
    forms::MsgBox(read.problem + "\r\n\r\nThe cards are shown without a pattern.",
                  forms::kOkOnly | forms::kWarningSign);
    return;
  }
  for (int cell = 1; cell <= read.words->Count(); ++cell) CustomCardLBL(cell - 1).Caption = read.words->Word(cell);
  // Only the exact word "red" puts a cell in the pattern.
  for (int cell = 1; cell <= bingo::kCells; ++cell)
    if (CustomCardLBL(cell - 1).Caption == bingo::CellWordText(bingo::CellWord::Red)) PatternMark(cell).Caption = "X";
  SetUpCustomPattern();
}

void PrintPatternV5::ShowCustomPatternInPlay(const std::string& name, const bingo::CellSet& cells) {
  NameGameLabel.Caption = name;
  CustomGameNameLBL.Caption = name;
  HideGameLabels();
  ResetCustomGamePatternGrid();
  for (int cell = 1; cell <= bingo::kCells; ++cell)
    if (cells.Has(cell)) PatternMark(cell).Caption = "X";
  SetUpCustomPattern();
  NameGameLabel.Visible = true;
  CustomLBLBack.Visible = true;
}

}  // namespace cards
