/*
 * Converts cards to the lines of their files and back, and card numbers to file names. CardLines
 * and ParseCardLines walk the cells in the same order, so what one writes the other accepts,
 * provided each number passes FitsCell. CardFileValues only splits text and judges nothing.
 * CardFile joins its argument unchecked, so typed text has to pass IsCardNumber or
 * StaysInCardsFolder first. Nothing here opens a file or keeps state.
 */
#include "bingo/card_files.h"

#include "bingo/numbers.h"

namespace bingo {

bool IsCardNumber(std::string_view text) {
  return text.size() == 6 && ExactNumber(std::string(text), kLowestCardNumber, kHighestCardNumber) >= 0;
}

std::string CardFile(const std::string& cardNumber) { return std::string(kCardsFolder) + "/" + cardNumber + ".txt"; }

bool StaysInCardsFolder(std::string_view typed) {
  if (typed.find("..") != std::string_view::npos) return false;
  for (const char ch : typed) {
    // As unsigned, bytes from 0x80 up are not mistaken for control characters where char is
    // signed.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::vector<std::string> CardFileValues(const std::vector<std::string>& lines) {
  std::vector<std::string> values;
  for (const std::string& line : lines) {
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
      values.push_back(line.substr(start, comma - start));
      start = comma + 1;
    }
    // The rest after the last comma is a value even when empty: "5,,7" gives "5", "" and "7", and
    // a blank line gives one empty value.
    values.push_back(line.substr(start));
  }
  return values;
}

bool FitsCell(int cell, int n) {
  // Tested before the column, whose range would otherwise let a number into the centre.
  if (cell == kFreeCell) return n == 0;
  const int c = ColumnOfCell(cell);
  return n >= FirstNumberOf(c) && n <= LastNumberOf(c);
}

std::vector<std::string> CardLines(const CardNumbers& card) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kCells; ++k)
    lines.push_back(k == kFreeCell ? std::string(kFreeWord) : std::to_string(card[static_cast<size_t>(k - 1)]));
  return lines;
}

CardRead ParseCardLines(const std::vector<std::string>& lines) {
  if (lines.size() != static_cast<size_t>(kCells)) {
    return {std::nullopt, "The card file holds " + std::to_string(lines.size()) +
                              " lines where a card has 25 (one for each cell)."};
  }
  CardNumbers card{};
  for (int k = 1; k <= kCells; ++k) {
    const std::string& line = lines[static_cast<size_t>(k - 1)];
    if (k == kFreeCell) {
      if (line != kFreeWord) return {std::nullopt, "Line 13 of the card file should read Free (the centre)."};
      // The centre keeps the 0 that card{} gave it, as FitsCell expects.
      continue;
    }
    const int c = ColumnOfCell(k);
    const int n = ExactNumber(line, FirstNumberOf(c), LastNumberOf(c));
    if (n < 0) {
      return {std::nullopt, "Line " + std::to_string(k) + " of the card file is not a number of column " +
                                std::string(1, ColumnLetter(c)) + " (" + std::to_string(FirstNumberOf(c)) + " to " +
                                std::to_string(LastNumberOf(c)) + ")."};
    }
    card[static_cast<size_t>(k - 1)] = n;
  }
  return {card, {}};
}

}  // namespace bingo
