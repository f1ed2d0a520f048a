#pragma once
// Generated 75-ball cards, in the folder "GeneratedCards" of the program's folder:
//   - one card file "<card number>.txt" a card: 25 lines, cell 1 to 25 in CellNumber order, each the cell's
//     number as bare decimal text, the free centre (line 13) "Free";
//   - the registry "CardNumbersAlreadyGenerated.txt": every card number ever issued, one a line.
// A card number is six digits, 100000 to 999999. Every line ends with CR LF; both files are written whole.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bingo/cells.h"

namespace bingo {

inline constexpr const char* kCardsFolder = "GeneratedCards";
inline constexpr const char* kCardRegistryFile = "GeneratedCards/CardNumbersAlreadyGenerated.txt";
inline constexpr const char* kFreeWord = "Free";
inline constexpr int kLowestCardNumber = 100000;
inline constexpr int kHighestCardNumber = 999999;

// Whether a text is a card number: exactly six digits, the first not 0.
bool IsCardNumber(std::string_view text);
// The card file of a card number, relative to the program's folder.
std::string CardFile(const std::string& cardNumber);
// Whether text typed for a card number, put into CardFile as it stands, names a file of the cards folder
// itself: no path separator, no "..", no control character, which could lead the name elsewhere.
bool StaysInCardsFolder(std::string_view typed);
// The values of a card file as the card tracker reads them, in file order: a value ends at a line end or at a
// comma, and is taken exactly as written.
std::vector<std::string> CardFileValues(const std::vector<std::string>& lines);

// The numbers of a card, cell by cell; the free centre holds 0.
using CardNumbers = std::array<int, kCells>;

// Whether number n may stand in cell k of a card: in the range of the cell's column, and 0 for the centre.
bool FitsCell(int cell, int n);
// The 25 lines of a card file.
std::vector<std::string> CardLines(const CardNumbers& card);

// Reads a card from the lines of its file; on failure, a message for the host.
struct CardRead {
  std::optional<CardNumbers> card;
  std::string problem;
};
CardRead ParseCardLines(const std::vector<std::string>& lines);

}  // namespace bingo
