// The chooser's Print Bingo Cards button: the card sheet opens set to the pattern in play on the caller and
// at once generates and saves a new sheet.

#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "cards/printpatternv5.h"
#include "patterns/choosegame.h"

namespace patterns {

void ChooseGame::Image23_Click() {
  const std::string caption = ::bingo1->Caption;
  // 1. A custom pattern: the one last picked in the chooser's list. Applying it leaves the sheet's list entry
  // in the name label, so the name is written back, and the new sheet below keeps the custom shading.
  if (caption == bingo::CallerCaption(bingo::kCustomTitle)) {
    ::PrintPatternV5->Show();
    ::PrintPatternV5->NameGameLabel.Caption = LoadGameNameTXT.Text.get();
    ::PrintPatternV5->CheckGameList();
    ::PrintPatternV5->NameGameLabel.Caption = LoadGameNameTXT.Text.get();
  }
  // 2. A premade pattern: its game.
  if (const bingo::PatternRow* row = bingo::FindByCallerCaption(caption)) {
    ::PrintPatternV5->Show();
    ::PrintPatternV5->NameGameLabel.Caption = row->gameName;
    ::PrintPatternV5->CheckGameList();
  }
  // 3. A new sheet, saved.
  ::PrintPatternV5->Command1_Click();
}

}  // namespace patterns
