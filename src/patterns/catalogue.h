#pragma once
// The catalogue of the twenty premade 75-ball patterns, keyed by PatternId (0 to 19), and the slot the custom
// pattern takes (20). It is the one place where each pattern's names, codes, cells, cells to win, columns
// not called and animation are written down; every window that needs one of them reads it from here.
//
// Cells are CellNumbers 1 to 25, counted column by column from B to O and top to bottom (13 is the free
// centre); columns are 0 to 4 for B, I, N, G, O.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace patterns {

// A set of card cells, 1 to 25.
class CellSet {
 public:
  constexpr CellSet() = default;
  // Parses a list such as "1, 5, 7-9, 13" (ranges inclusive); "none" or "" is the empty set.
  static constexpr CellSet Parse(std::string_view list);
  static constexpr CellSet All() { return Parse("1-25"); }

  constexpr bool Has(int cell) const { return cell >= 1 && cell <= 25 && ((bits_ >> cell) & 1u) != 0; }
  constexpr int Count() const {
    int n = 0;
    for (int k = 1; k <= 25; ++k) n += Has(k) ? 1 : 0;
    return n;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool SubsetOf(const CellSet& other) const { return (bits_ & ~other.bits_) == 0; }
  constexpr bool operator==(const CellSet&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

// A set of BingoColumns, 0 (B) to 4 (O).
class ColumnSet {
 public:
  constexpr ColumnSet() = default;
  // Parses the column letters of a list such as "I, N, G"; "none" or "" is the empty set.
  static constexpr ColumnSet Parse(std::string_view letters);

  constexpr bool Has(int column) const { return column >= 0 && column <= 4 && ((bits_ >> column) & 1u) != 0; }
  // Whether a NumberName ("B1" .. "O75") belongs to one of the columns.
  bool HoldsName(const std::string& name) const;
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr ColumnSet With(int column) const {
    ColumnSet s = *this;
    s.bits_ |= static_cast<std::uint8_t>(1u << column);
    return s;
  }
  constexpr ColumnSet Union(const ColumnSet& other) const {
    ColumnSet s = *this;
    s.bits_ |= other.bits_;
    return s;
  }
  constexpr bool operator==(const ColumnSet&) const = default;

 private:
  std::uint8_t bits_ = 0;
};

// The column of a CellNumber, 0 (B) to 4 (O).
constexpr int ColumnOfCell(int cell) { return (cell - 1) / 5; }

// One premade pattern.
struct PatternRow {
  int id;                      // PatternId
  const char* choicePicture;   // the chooser's picture whose click chooses it
  const char* title;           // PatternTitle: the end of the caller's and the card tracker's captions
  const char* codeLabel;       // written to ChooseGame.GameTypeLBL
  const char* code;            // GameCode: ChooseGame.GameChosen and bingo1.GameChosenTXT
  const char* gameName;        // GameName in game lists
  int cellsToWin;              // marked pattern cells a card needs to win; 0 when the pattern sets none
  CellSet callerCard;          // CallerCardCells: one form of the pattern on the caller's small card
  CellSet mask;                // PatternMask: every cell of the pattern in any allowed form
  bool previewShowsMask;       // the chooser's preview card shows the mask (else it stays empty)
  ColumnSet doNotCall;         // DoNotCallColumns
  bool animated;               // choosing it starts the pattern-card animation

  bool HasCellsToWin() const { return cellsToWin > 0; }
  std::string CellsToWinText() const { return std::to_string(cellsToWin); }
  CellSet Preview() const { return previewShowsMask ? mask : CellSet(); }
};

constexpr int kPremadePatterns = 20;
constexpr int kCustomPatternId = 20;
// The custom slot has no fixed row: only its title and code label are fixed.
constexpr const char* kCustomTitle = "CUSTOM PATTERN";
constexpr const char* kCustomCodeLabel = "CUSTOM";

// The window captions that carry a PatternTitle.
constexpr const char* kCallerCaptionStart = "Orvik Bingo Caller 5.0 - ";
constexpr const char* kTrackerCaptionStart = "Orvik Bingo Caller - Card Tracker - ";
std::string CallerCaption(const std::string& title);
std::string TrackerCaption(const std::string& title);

// The twenty premade rows, in PatternId order.
const std::array<PatternRow, kPremadePatterns>& PatternCatalogue();
// The row of a premade PatternId (0 to 19).
const PatternRow& PatternById(int id);
// Lookups by an exact, case-sensitive whole text; null when no premade row has it.
const PatternRow* FindByCallerCaption(const std::string& caption);
const PatternRow* FindByGameName(const std::string& gameName);
const PatternRow* FindByChoicePicture(const std::string& control);

// ---- Parsing, at compile time ---------------------------------------------------------------------------

constexpr CellSet CellSet::Parse(std::string_view list) {
  CellSet s;
  if (list == "none") return s;
  size_t i = 0;
  auto number = [&]() {
    int n = 0;
    while (i < list.size() && list[i] >= '0' && list[i] <= '9') n = n * 10 + (list[i++] - '0');
    return n;
  };
  while (i < list.size()) {
    if (list[i] == ' ' || list[i] == ',') {
      ++i;
      continue;
    }
    int first = number();
    int last = first;
    if (i < list.size() && list[i] == '-') {
      ++i;
      last = number();
    }
    if (first < 1 || last > 25 || first > last) throw "cell list out of range";
    for (int k = first; k <= last; ++k) s.bits_ |= std::uint32_t{1} << k;
  }
  return s;
}

constexpr ColumnSet ColumnSet::Parse(std::string_view letters) {
  ColumnSet s;
  if (letters == "none") return s;
  constexpr std::string_view kLetters = "BINGO";
  for (char ch : letters) {
    if (ch == ' ' || ch == ',') continue;
    size_t c = kLetters.find(ch);
    if (c == std::string_view::npos) throw "not a column letter";
    s.bits_ |= static_cast<std::uint8_t>(1u << c);
  }
  return s;
}

}  // namespace patterns
