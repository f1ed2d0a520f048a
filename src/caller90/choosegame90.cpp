#include "caller90/choosegame90.h"

#include "caller90/printpattern90.h"

forms::FormRef<caller90::ChooseGame90> ChooseGame90{"ChooseGame90"};

namespace caller90 {

ChooseGame90::ChooseGame90() : forms::Form("ChooseGame90") { Design(); }

void ChooseGame90::Choose(GameType type) {
  for (GameType t : kGameTypes) Banner(t).Visible = t == type;
  // Touching the caller creates it, hidden and in its start state, when its Exit has closed it.
  ::Bingo90->ShowGameType(type);
  ::Bingo90->ShowTheRightREDBAR();
}

void ChooseGame90::OneLine_Click() { Choose(GameType::OneLine); }
void ChooseGame90::TwoLines_Click() { Choose(GameType::TwoLines); }
void ChooseGame90::FullHouse_Click() { Choose(GameType::FullHouse); }
void ChooseGame90::ResetPatternButton_Click() { Choose(GameType::None); }

void ChooseGame90::PrintBingoCardsButton_Click() { ::PrintPattern90->Show(); }

void ChooseGame90::GoBackButton_Click() { Unload(); }

}  // namespace caller90
