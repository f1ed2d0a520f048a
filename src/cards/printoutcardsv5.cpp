// The print page: its load copies the card sheet onto the page and draws the page off-screen; its Print
// prints that picture, at full size where the printer's paper takes it, and closes the window.

#include "cards/printoutcardsv5.h"

#include <algorithm>

#include "cards/printpatternv5.h"

namespace cards {

forms::Label& PrintOutCardsV5::Cell(int position, int column, int row) {
  return (*columns_[static_cast<size_t>(column)])(CellIndex(position, row));
}

void PrintOutCardsV5::Form_Load() {
  // The cells show their ground, so that a grey cell prints grey.
  for (forms::ControlArray<forms::Label>* column : columns_)
    column->ForEach([](forms::Label& cell) { cell.BackStyle = 1; });
  // The sheet's cards and their numbers.
  cards::PrintPatternV5& sheet = *::PrintPatternV5;
  sheet.TransferTheCardsSmallToBIG();
  for (int p = 1; p <= 6; ++p) NumberLabel(p).Caption = "C Number - " + sheet.NumberLabel(p).Caption.get();
  // The page at its full size.
  ResizeClient(kPageWidth, kPageHeight);
  Picture1.Move(0, 0, kPageWidth, kPageHeight);
  Picture2.Move(0, 0, kPageWidth, kPageHeight);
  // The page drawn off-screen into the picture that is printed; the window is not shown for it.
  Picture2.Cls();
  Picture2.PaintPicture(forms::Capture(Picture1), 0, 0);
  // Only the Print button would be left in view.
  Picture1.Visible = false;
  Picture2.Visible = false;
  SetHeight(3500);
  SetWidth(3500);
}

void PrintOutCardsV5::Command1_Click() {
  const forms::Picture page = Picture2.Image();
  // The page prints at its full size from the printable area's top-left corner where that area takes it; on
  // smaller paper it is scaled down to fit, keeping its proportions, so that no card is cut off.
  const forms::PageArea room = forms::Printer.PrintableArea();
  const float scale = std::min({1.0f, room.Width / page.WidthTwips(), room.Height / page.HeightTwips()});
  // An empty line opens the job; the page goes on from the top-left corner; the job goes to the printer (with
  // no printer, or a failed job, the host is told).
  forms::Printer.Print();
  forms::Printer.PaintPicture(page, 0, 0, page.WidthTwips() * scale, page.HeightTwips() * scale);
  forms::Printer.EndDoc();
  Unload();
}

}  // namespace cards
