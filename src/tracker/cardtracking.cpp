// The card tracker window: its load, the states the card is put in as a whole, the copy of its pattern to and
// from the caller's small pattern card, and leaving.

#include "tracker/cardtracking.h"

#include "caller75/bingo1.h"

namespace tracker {

bingo::CellSet CardTracking::CallerCard() {
  const caller75::bingo1* caller = ::bingo1.IfLoadedAs();
  return caller != nullptr ? caller->Pattern().Card() : bingo::CellSet();
}

std::vector<int> CardTracking::CalledNumbers() {
  const caller75::bingo1* caller = ::bingo1.IfLoadedAs();
  return caller != nullptr ? caller->Game().Called() : std::vector<int>();
}

void CardTracking::TrackPattern(const bingo::PatternInPlay& pattern) {
  // Set before the caption, because the backdrop follows the caption through PropertyChanged,
  // which asks CurrentPattern() and so reads tracked_; in the other order it would be chosen for
  // the previous pattern.
  tracked_ = pattern;
  Caption = bingo::TrackerCaption(pattern.Title());
}

void CardTracking::ShowCellsToWin(int cells) {
  // CurrentPattern() falls back on this number for a custom pattern the caller no longer plays;
  // the text box only shows it.
  cellsToWin_ = cells;
  NumCountTXT.Text = std::to_string(cells);
}

void CardTracking::BindEvents() {
  CheckCardButton.OnClick([this] { CheckCardButton_Click(); });
  ExitButton.OnClick([this] { ExitButton_Click(); });
  Command1.OnClick([this] { Command1_Click(); });
}

void CardTracking::Form_Load() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Winner, &NotAGoodBingo, &WinOrNotLBL, &Command1,
                                                                   &NumCountTXT, &NumToWinTXT, &Label1, &PatternChosenLBL})
    c->Visible = false;
  HideLineForBingoWins();
  CopyCalledNumberList();
  // Grey, but white where the caller's pattern card is lit.
  BlankEverythingOut();
  // Has to come after the blanking, which greys all 25 cells and would wipe out the white.
  MatchUpThePatternCard();
  // Enter in the number box checks the card.
  KeyPreview = true;
}

void CardTracking::PropertyChanged() {
  const bool noPattern = CurrentPattern().judging->how == bingo::Judging::None;
  Picture = noPattern ? "CardTracking.backgroundNoPattern" : "CardTracking.background";
  forms::Form::PropertyChanged();
}

void CardTracking::Form_KeyDown(int& KeyCode, int& /*Shift*/) {
  if (KeyCode != forms::kKeyReturn) return;
  // KeyCode is a reference, so the zero goes back to whoever raised the event and the key no
  // longer reads as Enter.
  KeyCode = 0;
  CheckCardButton_Click();
}

// ---- The card as a whole -------------------------------------------------------------------------------

bingo::CellSet CardTracking::CellsColoured(forms::Colour back) {
  bingo::CellSet s;
  for (int k = 1; k <= bingo::kCells; ++k) s = s.Set(k, Cell(k).BackColor == back);
  return s;
}

void CardTracking::WhitenCells(const bingo::CellSet& cells) {
  for (int k = 1; k <= bingo::kCells; ++k) {
    if (!cells.Has(k)) continue;
    Cell(k).ForeColor = forms::kBlack;
    Cell(k).BackColor = kWhiteCell;
  }
}

void CardTracking::GreyOutside(const bingo::CellSet& cells) {
  for (int k = 1; k <= bingo::kCells; ++k) {
    if (cells.Has(k)) continue;
    Cell(k).BackColor = kGreyCell;
    // Figures in the colour of their background vanish, yet the Caption keeps the number, and
    // WhitenCells makes it readable again.
    Cell(k).ForeColor = kGreyCell;
  }
}

// The two calls touch separate cells and together cover the card, so no red mark survives: a
// pattern of 5 cells gives 20 grey and 5 white.
void CardTracking::SetUpForPattern(const bingo::CellSet& cells) {
  GreyOutside(cells);
  WhitenCells(cells);
}

void CardTracking::ResetCard() { WhitenCells(bingo::CellSet::All()); }

// No cell is in the empty set, so GreyOutside skips none.
void CardTracking::BlankEverythingOut() { GreyOutside(bingo::CellSet()); }

void CardTracking::MatchUpThePatternCard() { WhitenCells(CallerCard()); }

// Cells marked red are not white and are left out: with 2 of 5 pattern cells called, 3 are passed
// on. The whole pattern goes over only while nothing is marked.
void CardTracking::CopyFromCardTrackingPatternTOBingo1() {
  ::bingo1->LightCells(CellsColoured(kWhiteCell));
}

void CardTracking::HideStuffYouDontWantOnForm() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&NumberList, &CalledNumList, &PatternChosenLBL, &Label1,
                                                                   &NumToWinTXT, &NumCountTXT, &NumOfCurrentCorrectTXT,
                                                                   &Label2, &LineNumTXT})
    c->Visible = false;
}

// WaysToWinOneLine only ever shows lines, so each check calls this first, or the lines of an
// earlier card would stay.
void CardTracking::HideLineForBingoWins() {
  for (int i = 0; i < bingo::kWinLines; ++i) WinLine(i).Visible = false;
}

void CardTracking::CheckForWinnerBanner() {
  Winner.Visible = false;
  NotAGoodBingo.Visible = false;
  // These words must match VerdictText letter for letter; under another caption, such as "Only One
  // Line So Far", both pictures stay hidden.
  if (WinOrNotLBL.Caption == "A Winner!") Winner.Visible = true;
  if (WinOrNotLBL.Caption == "Not A Good Bingo") NotAGoodBingo.Visible = true;
}

void CardTracking::ExitButton_Click() { Unload(); }

}  // namespace tracker
