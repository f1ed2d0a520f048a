// Checking a card: the number typed is read as a card file, the card laid out afresh for the pattern in play,
// the called numbers marked, the cells outside the pattern greyed, the free centre counted where the pattern
// holds it, and the verdict written by count, by lines or by shape.

#include "bingo/card_files.h"
#include "bingo/catalogue.h"
#include "bingo/line_file.h"
#include "bingo/numbers.h"
#include "bingo/quoted.h"
#include "caller75/bingo1.h"
#include "tracker/cardtracking.h"

namespace tracker {

namespace {

// The words of a verdict on the card.
std::string VerdictText(bingo::Verdict verdict) {
  switch (verdict) {
    case bingo::Verdict::Winner: return "A Winner!";
    case bingo::Verdict::NotAGoodBingo: return "Not A Good Bingo";
    case bingo::Verdict::OnlyOneLineSoFar: return "Only One Line So Far";
    case bingo::Verdict::None: break;
  }
  return "";
}

}  // namespace

// ---- The check ------------------------------------------------------------------------------------------

void CardTracking::CheckCardButton_Click() {
  CopyCalledNumberList();
  Command1_Click();
  // The box is left empty for the next number, whether or not this one named a card.
  CardNumberTXT.Text = "";
}

void CardTracking::Command1_Click() {
  CheckCard();
  if (Visible()) CardNumberTXT.SetFocus();
}

void CardTracking::CheckCard() {
  // Nothing on the card changes until a card has been read: the window goes on showing the last card and its
  // verdict.
  if (!LoadGeneratedCard()) return;
  HideLineForBingoWins();
  CardDemo.Caption = "C Number - " + CardNumberTXT.Text;

  // Every check starts from the pattern's own cells: no mark of an earlier card and no cell of an earlier
  // pattern stays on the card.
  const Pattern pattern = CurrentPattern();
  SetUpForPattern(pattern.cells);

  // The card is judged on the cells its values and the called numbers mark; the card shows them.
  CheckForCalledNumbers();
  called_ = bingo::CalledCells(NumberList.Items(), CalledNumbers());
  marked_ = bingo::MarkedCells(called_, pattern.cells, *pattern.judging);
  CheckTheCardForListMatches();
  // A called number outside the pattern does not count.
  GreyOutside(pattern.cells);
  if (pattern.judging->centreMarkedAhead) {
    Card1Free.BackColor = kCalledCell;
    Card1Free.ForeColor = forms::kPaletteButtonText;
  }
  CheckToSeeIfTheFREEisNeeded();
  CheckCurrentNumbersToWin();
  WriteVerdict(pattern);
}

CardTracking::Pattern CardTracking::CurrentPattern() {
  if (!tracked_) return {bingo::CellSet::All(), &bingo::JudgingOf(0), 0};
  if (const bingo::PatternRow* row = tracked_->Row()) return {row->mask, &bingo::JudgingOf(row->id), row->mask.Count()};
  // The custom pattern's cells are those the caller's pattern card shows. While the caller plays it, a card
  // needs all of them; once the caller plays it no more (Reset Everything, the caller closed), its card is
  // dark, and a card still needs as many cells as Check Card counted in the pattern.
  const bingo::CellSet lit = CallerCard();
  const caller75::bingo1* caller = ::bingo1.IfLoadedAs();
  const bool played = caller != nullptr && caller->Pattern().IsCustom();
  return {lit, &bingo::CustomJudging(), played ? lit.Count() : cellsToWin_};
}

void CardTracking::WriteVerdict(const Pattern& pattern) {
  switch (pattern.judging->how) {
    case bingo::Judging::None:
      WinOrNotLBL.Visible = false;
      return;
    case bingo::Judging::Count:
      if (pattern.needed <= 0) {
        // Nothing marked would equal nothing needed: a pattern without a cell is no game to win.
        WinOrNotLBL.Visible = false;
        forms::MsgBox("The custom pattern has no cells, so no card can win it. Choose a pattern with at least "
                      "one cell, then check the card again.");
        return;
      }
      ShowCellsToWin(pattern.needed);
      needed_ = pattern.needed;
      CheckToSeeIfCardIsAWinner();
      break;
    case bingo::Judging::Lines:
      WaysToWinOneLine();
      Count1TheLines();
      break;
    case bingo::Judging::Shape:
      WinOrNotLBL.Caption = VerdictText(bingo::Judge(*pattern.judging, marked_, 0));
      break;
  }
  WinOrNotLBL.Visible = true;
}

// ---- Loading the card -----------------------------------------------------------------------------------

void CardTracking::CopyCalledNumberList() {
  // The names of the numbers the caller's game called, in call order. A caller that is not loaded has called
  // nothing; it is not created for this.
  CalledNumList.Clear();
  const caller75::bingo1* caller = ::bingo1.IfLoadedAs();
  if (caller == nullptr) return;
  for (int k : caller->Game().Called()) CalledNumList.AddItem(bingo::NumberName(k));
}

bool CardTracking::LoadGeneratedCard() {
  NumberList.Clear();
  const std::string typed = CardNumberTXT.Text;
  const std::string relative = bingo::CardFile(typed);
  const std::string path = forms::ProgramPath(relative);
  // Text that could lead out of the cards folder names no card in it: nothing is opened for it.
  if (!bingo::StaysInCardsFolder(typed) || !forms::FileExists(path)) {
    // The typed text is shown cut short: a page pasted into the box would make a box taller than the screen.
    forms::MsgBox("File " + forms::ProgramPath(bingo::kCardsFolder) + "/" + bingo::CutShort(typed + ".txt") +
                  " does not exist");
    return false;
  }
  const std::optional<std::vector<std::string>> lines = bingo::ReadLineFile(relative);
  if (!lines) {
    forms::MsgBox("File " + path + " could not be read.");
    return false;
  }
  for (const std::string& value : bingo::CardFileValues(*lines)) NumberList.AddItem(value);
  PutNumbersOnCard();
  CheckForWinnerBanner();
  return true;
}

void CardTracking::PutNumbersOnCard() {
  // A file of fewer values leaves the cells past its last value empty; values past the 25th are not shown.
  const int values = NumberList.ListCount();
  for (int k = 1; k <= bingo::kCells; ++k) Cell(k).Caption = k <= values ? NumberList.List(k - 1) : std::string();
}

// ---- Marking the called numbers -------------------------------------------------------------------------

void CardTracking::CheckForCalledNumbers() {
  for (int i = 0; i < CalledNumList.ListCount(); ++i) {
    const int k = bingo::NumberOf(CalledNumList.List(i));
    if (k != 0) CalledNumList.SetList(i, std::to_string(k));
  }
}

void CardTracking::CheckTheCardForListMatches() {
  for (int k = 1; k <= bingo::kCells; ++k)
    if (called_.Has(k)) Cell(k).BackColor = kCalledCell;
}

void CardTracking::CheckToSeeIfTheFREEisNeeded() {
  // The free centre counts where the pattern holds it.
  if (marked_.Has(bingo::kFreeCell)) Card1Free.BackColor = kCalledCell;
}

// ---- Counting and the verdicts --------------------------------------------------------------------------

void CardTracking::CheckCurrentNumbersToWin() { NumOfCurrentCorrectTXT.Text = std::to_string(marked_.Count()); }

void CardTracking::CheckToSeeIfCardIsAWinner() {
  WinOrNotLBL.Caption = VerdictText(bingo::Judge(bingo::CustomJudging(), marked_, needed_));
}

void CardTracking::WaysToWinOneLine() {
  for (int i : bingo::CompleteLines(marked_)) WinLine(i).Visible = true;
}

void CardTracking::Count1TheLines() {
  LineNumTXT.Text = std::to_string(bingo::CompleteLines(marked_).size());
  // Only the line patterns get a verdict by lines.
  const bingo::CardJudging& judging = *CurrentPattern().judging;
  if (judging.how != bingo::Judging::Lines) return;
  WinOrNotLBL.Caption = VerdictText(bingo::Judge(judging, marked_, 0));
}

// ---- The cells a card needs ------------------------------------------------------------------------------

void CardTracking::CheckTotalNumbersToWin() {
  NumToWinTXT.Text = "25";
  ShowCellsToWin(CellsColoured(kWhiteCell).Count());
}

void CardTracking::CheckNumOfTotalNumbers() {
  const bingo::PatternRow* row = tracked_ ? tracked_->Row() : nullptr;
  if (row != nullptr && row->HasCellsToWin()) ShowCellsToWin(row->cellsToWin);
}

}  // namespace tracker
