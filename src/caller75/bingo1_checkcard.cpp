// The caller's Check Card button: it opens the card tracker set up for the pattern being played (its caption
// naming the pattern, the pattern's cells white and the others grey, the number of cells a card needs) and
// stops the pattern animation, leaving a still picture of the pattern on the caller's small card.

#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "tracker/cardtracking.h"

namespace caller75 {

namespace {

// The patterns whose still picture is the whole pattern on the card: Boat Anchor, Small Diamond, Big Diamond,
// Three Candles / Pitch Fork, Palm Tree, Arrow, Checkered Board and Picture Frame. The others keep the one
// form of the pattern the chooser lit (for Flying Kite one kite, for Big T, Big I and Big Z one letter).
constexpr int kWholePatternShown[] = {10, 11, 12, 14, 15, 16, 17, 19};

bingo::CellSet StillPicture(const bingo::PatternRow& row) {
  for (int id : kWholePatternShown)
    if (row.id == id) return row.callerCard.Union(row.mask);
  return row.callerCard;
}

}  // namespace

void bingo1::CheckCardNumberButton_Click() {
  // The custom pattern is the one this card shows when the button is pressed.
  const bingo::CellSet shown = LitCells();

  // 1, 2.
  tracker::CardTracking& tracker = *::CardTracking;
  tracker.Show();
  tracker.HideStuffYouDontWantOnForm();

  // 3. No frame of the animation follows: the card holds still from here.
  PatternBlinker.Enabled = false;
  PatternBlinkInterval.Caption = "0";

  // 4 to 9. The tracker set up for the caller's pattern; a caption naming none leaves the tracker as it is.
  const std::string caption = Caption;
  if (const bingo::PatternRow* row = bingo::FindByCallerCaption(caption)) {
    tracker.Caption = bingo::TrackerCaption(row->title);
    tracker.SetUpForPattern(row->mask);
    ShowCells(StillPicture(*row));
    tracker.CheckNumOfTotalNumbers();
  } else if (caption == bingo::CallerCaption(bingo::kCustomTitle)) {
    // The custom pattern's own cells, whatever an earlier set-up left on the tracker's card.
    tracker.Caption = bingo::TrackerCaption(bingo::kCustomTitle);
    tracker.SetUpForPattern(shown);
    tracker.CheckTotalNumbersToWin();
    tracker.CopyFromCardTrackingPatternTOBingo1();
  }
  // The host types the card's number straight away.
  tracker.CardNumberTXT.SetFocus();
}

}  // namespace caller75
