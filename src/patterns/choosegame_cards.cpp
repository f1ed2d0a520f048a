// The chooser's Print Bingo Cards button: the card sheet opens set to the pattern in play on the caller and
// at once generates and saves a new sheet.

#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "cards/printpatternv5.h"
#include "patterns/choosegame.h"

namespace patterns {

void ChooseGame::Image23_Click() {
  caller75::bingo1& caller = *::bingo1;
  const bingo::PatternInPlay pattern = caller.Pattern();
  // A custom pattern: the one in play, as the caller's card shows it, whether it was picked from the list,
  // made in the editor or started by a game list; named as the caller names it. The new sheet below keeps
  // the shading, as its name is no premade game's.
  if (const bingo::CustomChoice* custom = pattern.Chosen()) {
    ::PrintPatternV5->Show();
    const std::string& saved = custom->name;
    ::PrintPatternV5->ShowCustomPatternInPlay(saved.empty() ? bingo::kCustomTitle : saved, pattern.Card());
  }
  // A premade pattern, or No Pattern: its game.
  if (const bingo::PatternRow* row = pattern.Row()) {
    ::PrintPatternV5->Show();
    ::PrintPatternV5->NameGameLabel.Caption = row->gameName;
    ::PrintPatternV5->CheckGameList();
  }
  // A new sheet, saved.
  ::PrintPatternV5->Command1_Click();
}

}  // namespace patterns
