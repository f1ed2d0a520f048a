#pragma once
// What every premade pattern choice writes on the pattern sheet. The first write of a run loads the sheet,
// hidden; its load lays out one card and greys it for the pattern the chooser shows at that moment.

#include "bingo/cells.h"

namespace patternsheet {

// The sheet's banner of the pattern chosen (PatternId 0 to 19), at the top left corner; the others hidden.
void ShowChosenBanner(int id);
// The sheet's pattern card lit with the pattern's cells in every orientation.
void ShowChosenCells(const bingo::CellSet& mask);
// While the sheet is shown with one to four cards, it is laid out and built again for the pattern chosen.
void RelayOutIfShown();

}  // namespace patternsheet
