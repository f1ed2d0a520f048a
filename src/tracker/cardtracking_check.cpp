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
}

void CardTracking::Command1_Click() {
  // A card checked leaves the box empty for the next number; a number that named no card stays to be put
  // right.
  if (CheckCard()) CardNumberTXT.Text = "";
  if (Visible()) CardNumberTXT.SetFocus();
}

bool CardTracking::CheckCard() {
  // Nothing on the card changes until a card has been read: the window goes on showing the last card and its
  // verdict.
  if (!LoadGeneratedCard()) return false;
  HideLineForBingoWins();
  CardDemo.Caption = "C Number - " + TypedNumber();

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
    Card1Free.ForeColor = forms::vbButtonText;
  }
  CheckToSeeIfTheFREEisNeeded();
  CheckCurrentNumbersToWin();
  WriteVerdict(pattern);
  return true;
}

CardTracking::Pattern CardTracking::CurrentPattern() {
  const std::string caption = Caption;
  for (const bingo::PatternRow& row : bingo::PatternCatalogue())
    if (caption == bingo::TrackerCaption(row.title)) return {row.mask, &bingo::JudgingOf(row.id)};
  if (caption == bingo::TrackerCaption(bingo::kCustomTitle)) {
    // The custom pattern is the one the caller's pattern card shows.
    return {CallerLitCells(), &bingo::CustomJudging()};
  }
  return {bingo::CellSet::All(), &bingo::JudgingOf(0)};
}

void CardTracking::WriteVerdict(const Pattern& pattern) {
  switch (pattern.judging->how) {
    case bingo::Judging::None:
      WinOrNotLBL.Visible = false;
      return;
    case bingo::Judging::Count:
      if (pattern.cells.Empty()) {
        // Nothing marked would equal nothing needed: an empty pattern is no game to win.
        WinOrNotLBL.Visible = false;
        forms::MsgBox("The custom pattern has no cells, so no card can win it. Choose a pattern with at least "
                      "one cell, then check the card again.");
        return;
      }
      NumCountTXT.Text = std::to_string(pattern.cells.Count());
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

std::string CardTracking::TypedNumber() {
  const std::string& typed = CardNumberTXT.Text;
  const size_t first = typed.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = typed.find_last_not_of(" \t");
  return typed.substr(first, last - first + 1);
}

bool CardTracking::LoadGeneratedCard() {
  NumberList.Clear();
  const std::string number = TypedNumber();
  if (!bingo::IsCardNumber(number)) {
    forms::MsgBox(number.empty() ? std::string("Please type the card number printed on the card: six digits, 100000 to 999999.")
                                 : forms::Quoted(number) + " is not a card number. A card number is the six digits "
                                   "printed on the card, 100000 to 999999.");
    return false;
  }
  const std::string relative = bingo::CardFile(number);
  const std::string path = forms::ProgramPath(relative);
  if (!forms::FileExists(path)) {
    forms::MsgBox("File " + path + " does not exist");
    return false;
  }
  const std::optional<std::vector<std::string>> lines = bingo::ReadLineFile(relative);
  if (!lines) {
    forms::MsgBox("File " + path + " could not be read.");
    return false;
  }
  const bingo::CardRead read = bingo::ParseCardLines(*lines);
  if (!read.card) {
    forms::MsgBox("File " + path + " is not a card that can be checked. " + read.problem);
    return false;
  }
  for (const std::string& line : *lines) NumberList.AddItem(line);
  PutNumbersOnCard();
  CheckForWinnerBanner();
  return true;
}

void CardTracking::PutNumbersOnCard() {
  for (int k = 1; k <= bingo::kCells; ++k) Cell(k).Caption = NumberList.List(k - 1);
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
  if (Card1Free.BackColor == kWhiteCell && Card1Free.ForeColor == forms::vbBlack) Card1Free.BackColor = kCalledCell;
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
