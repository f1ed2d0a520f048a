// Checking a card: the number typed is read as a card file, the card laid out afresh for the pattern in play,
// the called numbers marked, the cells outside the pattern greyed, the free centre counted where the pattern
// holds it, and the verdict written by count, by lines or by shape.

#include "bingo/card_files.h"
#include "bingo/catalogue.h"
#include "bingo/line_file.h"
#include "bingo/numbers.h"
#include "caller75/bingo1.h"
#include "forms/quoted.h"
#include "tracker/cardtracking.h"

namespace tracker {

namespace {

constexpr const char* kWinner = "A Winner!";
constexpr const char* kLoser = "Not A Good Bingo";
constexpr const char* kOneLineSoFar = "Only One Line So Far";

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

  CheckForCalledNumbers();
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
  const std::string caption = Caption;
  for (const bingo::PatternRow& row : bingo::PatternCatalogue())
    if (caption == bingo::TrackerCaption(row.title)) return {row.mask, &bingo::JudgingOf(row.id), row.mask.Count()};
  if (caption == bingo::TrackerCaption(bingo::kCustomTitle)) {
    // The custom pattern's cells are those the caller's pattern card shows. While the caller plays it, a card
    // needs all of them; once the caller plays it no more (Reset Everything, the caller closed), its card is
    // dark, and a card still needs as many cells as Check Card counted in the pattern.
    const bingo::CellSet lit = CallerLitCells();
    const caller75::bingo1* caller = ::bingo1.IfLoadedAs();
    const bool played = caller != nullptr && caller->Caption == bingo::CallerCaption(bingo::kCustomTitle);
    return {lit, &bingo::CustomJudging(), played ? lit.Count() : bingo::ExactNumber(NumCountTXT.Text, 0, bingo::kCells)};
  }
  return {bingo::CellSet::All(), &bingo::JudgingOf(0), 0};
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
      NumCountTXT.Text = std::to_string(pattern.needed);
      CheckToSeeIfCardIsAWinner();
      break;
    case bingo::Judging::Lines:
      WaysToWinOneLine();
      Count1TheLines();
      break;
    case bingo::Judging::Shape:
      CheckShapeWinner(pattern.judging->shapes);
      break;
  }
  WinOrNotLBL.Visible = true;
}

// ---- Loading the card -----------------------------------------------------------------------------------

void CardTracking::CopyCalledNumberList() {
  // A caller that is not loaded has called nothing; it is not created for this.
  CalledNumList.Clear();
  const caller75::bingo1* caller = ::bingo1.IfLoadedAs();
  if (caller == nullptr) return;
  const int n = caller->List2.ListCount();
  for (int i = 0; i < n; ++i) CalledNumList.AddItem(caller->List2.List(i));
}

bool CardTracking::LoadGeneratedCard() {
  NumberList.Clear();
  const std::string typed = CardNumberTXT.Text;
  const std::string relative = bingo::CardFile(typed);
  const std::string path = forms::ProgramPath(relative);
  // Text that could lead out of the cards folder names no card in it: nothing is opened for it.
  if (!bingo::StaysInCardsFolder(typed) || !forms::FileExists(path)) {
    // The typed text is shown cut short: a page pasted into the box would make a box taller than the screen.
    forms::MsgBox("File " + forms::ProgramPath(bingo::kCardsFolder) + "/" + forms::CutShort(typed + ".txt") +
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
  for (int k = 1; k <= bingo::kCells; ++k) {
    const std::string caption = Cell(k).Caption;
    for (const std::string& called : CalledNumList.Items()) {
      if (caption == called) {
        Cell(k).BackColor = kCalledCell;
        break;
      }
    }
  }
}

void CardTracking::CheckToSeeIfTheFREEisNeeded() {
  if (Card1Free.BackColor == kWhiteCell && Card1Free.ForeColor == forms::kBlack) Card1Free.BackColor = kCalledCell;
}

// ---- Counting and the verdicts --------------------------------------------------------------------------

void CardTracking::CheckCurrentNumbersToWin() {
  NumOfCurrentCorrectTXT.Text = std::to_string(CellsColoured(kCalledCell).Count());
}

void CardTracking::CheckToSeeIfCardIsAWinner() {
  WinOrNotLBL.Caption = NumOfCurrentCorrectTXT.Text == NumCountTXT.Text ? kWinner : kLoser;
}

void CardTracking::WaysToWinOneLine() {
  const bingo::CellSet marked = CellsColoured(kCalledCell);
  for (int i = 0; i < bingo::kWinLines; ++i)
    if (bingo::WinLines()[static_cast<size_t>(i)].SubsetOf(marked)) WinLine(i).Visible = true;
}

void CardTracking::Count1TheLines() {
  int lines = 0;
  for (int i = 0; i < bingo::kWinLines; ++i) lines += WinLine(i).Visible ? 1 : 0;
  LineNumTXT.Text = std::to_string(lines);
  // Only the line patterns get a verdict by lines.
  const bingo::CardJudging& judging = *CurrentPattern().judging;
  if (judging.how != bingo::Judging::Lines) return;
  WinOrNotLBL.Caption = lines >= judging.linesNeeded ? kWinner : lines == 0 ? kLoser : kOneLineSoFar;
}

void CardTracking::CheckShapeWinner(const std::vector<bingo::CellSet>& shapes) {
  const bingo::CellSet marked = CellsColoured(kCalledCell);
  bool complete = false;
  for (const bingo::CellSet& shape : shapes) complete = complete || shape.SubsetOf(marked);
  WinOrNotLBL.Caption = complete ? kWinner : kLoser;
}

// ---- The cells a card needs ------------------------------------------------------------------------------

void CardTracking::CheckTotalNumbersToWin() {
  NumToWinTXT.Text = "25";
  NumCountTXT.Text = std::to_string(CellsColoured(kWhiteCell).Count());
}

void CardTracking::CheckNumOfTotalNumbers() {
  const std::string caption = Caption;
  for (const bingo::PatternRow& row : bingo::PatternCatalogue())
    if (caption == bingo::TrackerCaption(row.title) && row.HasCellsToWin()) NumCountTXT.Text = row.CellsToWinText();
}

}  // namespace tracker
