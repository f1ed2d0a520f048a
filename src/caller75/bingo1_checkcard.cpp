// The caller's Check Card button: it opens the card tracker set up for the pattern being played (its caption
// naming the pattern, the pattern's cells white and the others grey, the number of cells a card needs) and
// stops the pattern animation, leaving a still picture of the pattern on the caller's small card.

#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "tracker/cardtracking.h"

namespace caller75 {

namespace {

// What a pattern's own set-up adds to the first frame of its animation on the still card: the whole pattern for
// Boat Anchor, Small Diamond, Big Diamond, Three Candles / Pitch Fork, Palm Tree, Arrow, Checkered Board and
// Picture Frame, one kite for Flying Kite, every cell for Full Card. The other patterns show the first frame
// alone (for Big T, Big I and Big Z one letter; for the line games the frame's lines).
constexpr int kWholePatternShown[] = {10, 11, 12, 14, 15, 16, 17, 19};
constexpr int kFullCard = 5, kFlyingKite = 13;

bingo::CellSet AddedToFirstFrame(const bingo::PatternRow& row) {
  if (row.id == kFullCard) return bingo::CellSet::All();
  if (row.id == kFlyingKite) return row.callerCard;
  for (int id : kWholePatternShown)
    if (row.id == id) return row.mask;
  return bingo::CellSet();
}

}  // namespace

void bingo1::CheckCardNumberButton_Click() {
  // The custom pattern is the one this card shows when the button is pressed.
  const bingo::CellSet shown = pattern_.Card();

  tracker::CardTracking& tracker = *::CardTracking;
  tracker.Show();
  tracker.HideStuffYouDontWantOnForm();

  // The card holds still from here, on the first frame of the animation: the same picture the players saw
  // blinking.
  PatternBlinker.Enabled = false;
  PatternBlinkInterval.Caption = "0";
  BlinkThePattern();

  // The tracker set up for the caller's pattern.
  tracker.TrackPattern(pattern_);
  if (const bingo::PatternRow* row = pattern_.Row()) {
    tracker.SetUpForPattern(row->mask);
    LightCells(AddedToFirstFrame(*row));
    tracker.CheckNumOfTotalNumbers();
  } else {
    // The custom pattern's own cells, whatever an earlier set-up left on the tracker's card.
    tracker.SetUpForPattern(shown);
    tracker.CheckTotalNumbersToWin();
    tracker.CopyFromCardTrackingPatternTOBingo1();
  }
  // The host types the card's number straight away.
  tracker.CardNumberTXT.SetFocus();
}

}  // namespace caller75
