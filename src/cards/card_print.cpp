// Printing the sheet: the six cards are copied onto the print page (numbers, free centres, grey cells) and
// the page is printed. Only a sheet whose card files are all saved is printed, so that every printed card can
// be checked with the card tracker.

#include "cards/printoutcardsv5.h"
#include "cards/printpatternv5.h"

namespace cards {

void PrintPatternV5::PrintOutCardButton_Click() {
  if (Busy()) return;
  if (!SheetSaved()) {
    // Past the limit Generate makes no cards: only deleting the generated cards makes new ones possible.
    static_assert(bingo::kRegistryGenerateLimit == 32000, "the message names the limit");
    const char* const what = bingo::RegistryRefusesSheets(lst.ListCount())
                                 ? "More than 32,000 card numbers have been given, so no more cards can be made until "
                                   "every generated card is deleted. Click Delete Generated Cards to delete them (cards "
                                   "printed before can then no longer be checked): it then makes and saves a new "
                                   "sheet, which can be printed."
                                 : "Click Generate Bingo Cards for a new sheet, then print that.";
    forms::MsgBox(std::string("The cards on show are not saved, so the Card Tracker could not check them once "
                              "printed.\r\n\r\n") +
                      what,
                  forms::kOkOnly | forms::kWarningSign);
    return;
  }
  SheetBusy busy(*this);
  // A page window left from an earlier print would not start from its design.
  forms::Unload(::PrintOutCardsV5);
  // The page is loaded: its load copies the sheet and draws the page. Then Print, which closes the page.
  ::PrintOutCardsV5->Command1_Click();
}

void PrintPatternV5::TransferTheCardsSmallToBIG() {
  cards::PrintOutCardsV5& page = *::PrintOutCardsV5;
  const forms::Colour grey = GreyChoose.BackColor;
  for (int k = 1; k <= kCards; ++k) {
    for (int cell = 1; cell <= bingo::kCells; ++cell) {
      forms::Label& small = Cell(k, cell);
      forms::Label& big = page.Cell(k, bingo::ColumnOfCell(cell), bingo::RowOfCell(cell));
      big.Caption = small.Caption.get();
      if (small.BackColor == grey) {
        big.BackColor = grey;
        big.ForeColor = grey;
      }
    }
  }
}

}  // namespace cards
