// Saving the sheet's cards: one card file each, named by the card's number, 25 lines in CellNumber order with
// "Free" in the centre. Each file is written whole or not at all, and never over a card file that is there
// already. The first failure ends the save and is reported with its number and description.

#include "bingo/card_files.h"
#include "bingo/line_file.h"
#include "bingo/numbers.h"
#include "cards/printpatternv5.h"

namespace cards {

namespace {

// The failures a card save reports, numbered as the host may know them from other programs.
constexpr int kBadFileName = 52;
constexpr int kFileExists = 58;
constexpr int kFileAccess = 75;
constexpr int kPathNotFound = 76;

}  // namespace

void PrintPatternV5::Command2_Click() { RecordCardsAsNewTextfile(); }

void PrintPatternV5::RecordCardsAsNewTextfile() { TellCardsSaved(SaveCards()); }

std::optional<PrintPatternV5::SaveFailure> PrintPatternV5::SaveCards() {
  // Card 1 first; the first failure ends the save.
  for (int k = 1; k <= CardCount(); ++k)
    if (std::optional<SaveFailure> failure = SaveCard(k)) return failure;
  sheetSaved_ = true;
  return std::nullopt;
}

void PrintPatternV5::TellCardsSaved(const std::optional<SaveFailure>& failure) {
  if (failure) {
    forms::MsgBox("Error Number: " + std::to_string(failure->number) + "\r\nError Description: " +
                  failure->description);
    return;
  }
  // Every file is written and closed by now: there is nothing left to close.
  forms::DoEvents();
}

std::optional<PrintPatternV5::SaveFailure> PrintPatternV5::SaveCard(int card) {
  const std::string number = NumberLabel(card).Caption;
  if (!bingo::IsCardNumber(number)) {
    return SaveFailure{kBadFileName, "Card " + std::to_string(card) + " has no card number to name its file (\"" +
                                         number + "\")."};
  }
  const std::string relative = bingo::CardFile(number);
  const std::string path = forms::ProgramPath(relative);
  if (!forms::DirExists(forms::ProgramPath(bingo::kCardsFolder))) {
    return SaveFailure{kPathNotFound, "The folder " + forms::ProgramPath(bingo::kCardsFolder) + " is missing."};
  }
  if (forms::FileExists(path)) {
    return SaveFailure{kFileExists, "The card file " + path + " is there already; it is left as it is."};
  }
  // The cells as they show, each checked against its column.
  bingo::CardNumbers numbers{};
  for (int cell = 1; cell <= bingo::kCells; ++cell) {
    if (cell == bingo::kFreeCell) continue;
    const int column = bingo::ColumnOfCell(cell);
    const int n = bingo::ExactNumber(Cell(card, cell).Caption, bingo::FirstNumberOf(column),
                                     bingo::LastNumberOf(column));
    if (n < 0) {
      return SaveFailure{kFileAccess, "Cell " + std::to_string(cell) + " of card " + std::to_string(card) +
                                          " holds no number of its column."};
    }
    numbers[static_cast<size_t>(cell - 1)] = n;
  }
  if (forms::WriteResult written = bingo::WriteLineFile(relative, bingo::CardLines(numbers)); !written) {
    return SaveFailure{kFileAccess, "The card file " + path + " could not be written: " + written.error};
  }
  return std::nullopt;
}

}  // namespace cards
