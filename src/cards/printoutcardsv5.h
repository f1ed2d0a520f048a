#pragma once
// The print page of the card sheet: six large cards in three rows of two on a page of 12240 x 18720 twips
// (8.5 x 13 inches), each with its card number above it. Its load copies the sheet onto the page and draws the
// page off-screen; Print prints that picture and closes the window. The window is never shown: the page is
// only ever drawn off-screen.
//
// The five cell arrays hold the cells of all six cards: the cell of page position p (1 to 6) and row r (1 top
// to 5) has index r-1 for p = 1 and 5p-r for the others; row 3 of NNumberLg is the card's free centre.

#include <array>

#include "forms/forms.h"

namespace cards {

class PrintOutCardsV5 : public forms::Form {
 public:
  PrintOutCardsV5();

  static constexpr float kPageWidth = 12240, kPageHeight = 18720;

  forms::PictureBox Picture1;  // the page
  forms::CommandButton Command1;
  forms::PictureBox Picture2;  // the page drawn off-screen: what is printed
  forms::Label Card1Fr, Card2Fr, Card3Fr, Card4Fr, Card5Fr, Card6Fr;  // "C Number - <card number>"
  forms::ControlArray<forms::Label> BNumberLg{"BNumberLg"}, INumberLg{"INumberLg"}, NNumberLg{"NNumberLg"};
  forms::ControlArray<forms::Label> GNumberLg{"GNumberLg"}, ONumberLg{"ONumberLg"};
  forms::ControlArray<forms::Label> HeaderLg{"HeaderLg"};   // the letters, five a card
  forms::ControlArray<forms::Shape> GridLg{"GridLg"};       // the outline and the grid, nine a card

  // The number label of page position p, and the cell of position p, column c (0 B to 4 O) and row r.
  forms::Label& NumberLabel(int position) { return *numbers_[static_cast<size_t>(position - 1)]; }
  forms::Label& Cell(int position, int column, int row);
  static int CellIndex(int position, int row) { return position == 1 ? row - 1 : 5 * position - row; }

  // Prints the page drawn at load, scaled to the printer's page keeping its proportions, and closes the
  // window. With no printer, or a failed job, the host is told and nothing else changes.
  void Command1_Click();

 protected:
  void Form_Load() override;

 private:
  void Design();
  std::array<forms::Label*, 6> numbers_{};
  std::array<forms::ControlArray<forms::Label>*, 5> columns_{};
};

}  // namespace cards

extern forms::FormRef<cards::PrintOutCardsV5> PrintOutCardsV5;
