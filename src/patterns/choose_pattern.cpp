// Choosing a premade pattern: the one procedure that puts a catalogue row into effect on the caller window
// and the chooser, the caller reset that starts a fresh game before it, and the twenty thin entries, one per
// pattern, that other windows call by name.

#include "caller75/bingo1.h"
#include "bingo/catalogue.h"
#include "patterns/choosegame.h"
#include "patternsheet/follow_chooser.h"
#include "tracker/cardtracking.h"

namespace patterns {

using namespace bingo;

// ---- The caller reset --------------------------------------------------------------------------------

void ChooseGame::Image3_Click() {
  caller75::bingo1& caller = *::bingo1;
  // A new game: the whole pool in board order (the pattern shuffles it once it has pruned it), nothing
  // called, the count picture at 0 at once, and a call button that the last game's end disabled working again.
  caller.NewGame();
  forms::Randomize();
  GameChosen.Text = "None";
  caller.GameChosenTXT.Text = "None";
  // Every column in play on every holder.
  for (int c = 0; c < kColumns; ++c) caller.ShowColumn(c, /*inPlay=*/true);
  // An empty pattern card.
  caller.ShowCells(CellSet());
}

// ---- The common procedure of the twenty premade patterns ---------------------------------------------

void ChooseGame::ApplyPremade(int id, const Departures& departures) {
  const PatternRow& row = PatternById(id);

  // The card tracker's count (for the patterns that set one) and caption; the caller plays the pattern, and
  // its caption names it.
  const PatternInPlay pattern = PatternInPlay::Premade(id);
  if (row.HasCellsToWin()) ::CardTracking->ShowCellsToWin(row.cellsToWin);
  ::CardTracking->TrackPattern(pattern);
  ::bingo1->SetPattern(pattern);

  // The preview card.
  ShowPattern(row.Preview(), ColumnSet());

  // The chooser's banner: all hidden, then this pattern's shown at its place.
  for (int i = 0; i <= 20; ++i) {
    patternbanner(i).Visible = false;
    if (departures.hiddenBanners == BannerParking::BelowShown) patternbanner(i).Move(kBannerLeft, kParkedTop);
    if (departures.hiddenBanners == BannerParking::AtShown) patternbanner(i).Move(kBannerLeft, kBannerTop);
  }
  patternbanner(id).Move(kBannerLeft, kBannerTop);
  patternbanner(id).Visible = true;

  // The caller's banner follows the chooser's, in either window view.
  caller75::bingo1& caller = *::bingo1;
  if (caller.SimpleView()) {
    PatternBannerPlacementSIMPLE();
  } else {
    PatternBannerPlacementNORMAL();
  }

  // The hidden pattern sheet's banner. The first choice of a run loads the sheet here, which lays out and
  // greys its first card for the banner shown above.
  patternsheet::ShowChosenBanner(id);

  // A fresh game, unless the next game-list entry keeps the board.
  const bool keepBoard = caller.Queue().ChoiceKeepsBoard();
  if (keepBoard) {
    caller.ShowCells(CellSet());
  } else {
    Image3_Click();
  }

  // The codes.
  GameChosen.Text = row.code;
  caller.GameChosenTXT.Text = row.code;
  GameTypeLBL.Caption = row.codeLabel;

  // The caller's card shows one form of the pattern.
  caller.ShowCells(row.callerCard);

  // The game takes the pattern's columns out of play. On a kept board No Pattern keeps out those the last game
  // left out, and says so on every holder of the column; every other pattern brings back those it calls, as
  // the caller's own re-allow buttons do.
  const ColumnSet out = caller.ChoosePatternColumns(row.doNotCall, /*keepLastGameOut=*/!departures.writeCallerBars).out;

  // Every column's side pair, and its bar unless the pattern leaves the bars alone; a column out of play also
  // shows it on its first pair and its lamps.
  using Caller = caller75::bingo1;
  for (int c = 0; c < kColumns; ++c) {
    unsigned holders = Caller::kSidePair;
    if (departures.writeCallerBars) holders |= Caller::kBar;
    if (out.Has(c)) holders |= Caller::kFirstPair | Caller::kLamps;
    caller.ShowColumn(c, !out.Has(c), holders);
  }
  if (departures.keepIAndGInPlay) {
    caller.ShowColumn(1, /*inPlay=*/true, Caller::kFirstPair);
    caller.ShowColumn(3, /*inPlay=*/true, Caller::kFirstPair);
  }

  // The hidden pattern sheet's cells.
  patternsheet::ShowChosenCells(row.mask);

  caller.RandomItUp();
  patternsheet::RelayOutIfShown();

  // The pattern animation starts from its first frame, or stops.
  caller.PatternBlinker.Enabled = row.animated;
  caller.PatternBlinkInterval.Caption = "0";
}

// ---- The twenty entries ---------------------------------------------------------------------------------

void ChooseGame::NoPattern_Click() { ApplyPremade(0, {.writeCallerBars = false}); }
void ChooseGame::BIGX_Click() { ApplyPremade(1, {.hiddenBanners = BannerParking::Unmoved}); }
void ChooseGame::Image5_Click() { ApplyPremade(2, {.hiddenBanners = BannerParking::AtShown}); }
void ChooseGame::Image6_Click() { ApplyPremade(3, {}); }
void ChooseGame::Image7_Click() { ApplyPremade(4, {}); }
void ChooseGame::Image17_Click() { ApplyPremade(5, {}); }
void ChooseGame::Image14_Click() { ApplyPremade(6, {}); }
void ChooseGame::Image20_Click() { ApplyPremade(7, {}); }
void ChooseGame::Image19_Click() { ApplyPremade(8, {}); }
void ChooseGame::Image13_Click() { ApplyPremade(9, {}); }
void ChooseGame::Image15_Click() { ApplyPremade(10, {}); }
void ChooseGame::Image22_Click() { ApplyPremade(11, {}); }
void ChooseGame::Image12_Click() { ApplyPremade(12, {}); }
void ChooseGame::Image18_Click() { ApplyPremade(13, {.keepIAndGInPlay = true}); }
void ChooseGame::Image10_Click() { ApplyPremade(14, {}); }
void ChooseGame::Image21_Click() { ApplyPremade(15, {}); }
void ChooseGame::Image11_Click() { ApplyPremade(16, {}); }
void ChooseGame::Image16_Click() { ApplyPremade(17, {}); }
void ChooseGame::Image8_Click() { ApplyPremade(18, {}); }
void ChooseGame::Image9_Click() { ApplyPremade(19, {}); }

void ChooseGame::ChoosePattern(int id) {
  using Entry = void (ChooseGame::*)();
  static const Entry kEntries[kPremadePatterns] = {
      &ChooseGame::NoPattern_Click, &ChooseGame::BIGX_Click,    &ChooseGame::Image5_Click,  &ChooseGame::Image6_Click,
      &ChooseGame::Image7_Click,    &ChooseGame::Image17_Click, &ChooseGame::Image14_Click, &ChooseGame::Image20_Click,
      &ChooseGame::Image19_Click,   &ChooseGame::Image13_Click, &ChooseGame::Image15_Click, &ChooseGame::Image22_Click,
      &ChooseGame::Image12_Click,   &ChooseGame::Image18_Click, &ChooseGame::Image10_Click, &ChooseGame::Image21_Click,
      &ChooseGame::Image11_Click,   &ChooseGame::Image16_Click, &ChooseGame::Image8_Click,  &ChooseGame::Image9_Click,
  };
  (this->*kEntries[PatternById(id).id])();
}

}  // namespace patterns
