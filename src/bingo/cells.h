#pragma once
// Sets of card cells and of columns: the 25-cell masks of patterns and the columns a game leaves out.
//
// Cells are CellNumbers 1 to 25, counted column by column from B to O and top to bottom (13 is the free
// centre); columns are 0 to 4 for B, I, N, G, O.

#include <cstdint>
#include <string>
#include <string_view>

namespace bingo {

inline constexpr int kCells = 25;
inline constexpr int kFreeCell = 13;

// The column of a CellNumber, 0 (B) to 4 (O), and its row, 1 (top) to 5.
constexpr int ColumnOfCell(int cell) { return (cell - 1) / 5; }
constexpr int RowOfCell(int cell) { return (cell - 1) % 5 + 1; }
// The CellNumber at a column (0 to 4) and a row (1 to 5).
constexpr int CellAt(int column, int row) { return 5 * column + row; }

// A set of card cells, 1 to 25.
class CellSet {
 public:
  constexpr CellSet() = default;
  // Parses a list such as "1, 5, 7-9, 13" (ranges inclusive); "none" or "" is the empty set.
  static constexpr CellSet Parse(std::string_view list);
  static constexpr CellSet All() { return FromBits(kAllBits); }
  // The five cells of a column.
  static constexpr CellSet Column(int column) {
    CellSet s;
    for (int row = 1; row <= 5; ++row) s = s.With(CellAt(column, row));
    return s;
  }

  constexpr bool Has(int cell) const { return cell >= 1 && cell <= kCells && ((bits_ >> cell) & 1u) != 0; }
  constexpr CellSet With(int cell) const { return cell >= 1 && cell <= kCells ? FromBits(bits_ | Bit(cell)) : *this; }
  constexpr CellSet Without(int cell) const { return FromBits(bits_ & ~Bit(cell)); }
  constexpr CellSet Set(int cell, bool in) const { return in ? With(cell) : Without(cell); }
  constexpr int Count() const {
    int n = 0;
    for (int k = 1; k <= kCells; ++k) n += Has(k) ? 1 : 0;
    return n;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool SubsetOf(const CellSet& other) const { return (bits_ & ~other.bits_) == 0; }
  constexpr CellSet Union(const CellSet& other) const { return FromBits(bits_ | other.bits_); }
  constexpr CellSet Intersection(const CellSet& other) const { return FromBits(bits_ & other.bits_); }
  constexpr CellSet Complement() const { return FromBits(~bits_ & kAllBits); }
  constexpr bool operator==(const CellSet&) const = default;

 private:
  static constexpr std::uint32_t kAllBits = ((std::uint32_t{1} << (kCells + 1)) - 1) & ~std::uint32_t{1};
  static constexpr std::uint32_t Bit(int cell) {
    return cell >= 1 && cell <= kCells ? std::uint32_t{1} << cell : 0;
  }
  static constexpr CellSet FromBits(std::uint32_t bits) {
    CellSet s;
    s.bits_ = bits;
    return s;
  }
  std::uint32_t bits_ = 0;
};

// A set of BingoColumns, 0 (B) to 4 (O).
class ColumnSet {
 public:
  constexpr ColumnSet() = default;
  // Parses the column letters of a list such as "I, N, G"; "none" or "" is the empty set.
  static constexpr ColumnSet Parse(std::string_view letters);
  static constexpr ColumnSet All() { return FromBits(0x1F); }

  constexpr bool Has(int column) const { return column >= 0 && column <= 4 && ((bits_ >> column) & 1u) != 0; }
  // Whether a NumberName ("B1" .. "O75") belongs to one of the columns, by its first character.
  bool HoldsName(const std::string& name) const;
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr int Count() const {
    int n = 0;
    for (int c = 0; c < 5; ++c) n += Has(c) ? 1 : 0;
    return n;
  }
  constexpr ColumnSet With(int column) const { return column >= 0 && column <= 4 ? FromBits(bits_ | (1u << column)) : *this; }
  constexpr ColumnSet Without(int column) const {
    return column >= 0 && column <= 4 ? FromBits(bits_ & ~(1u << column)) : *this;
  }
  constexpr ColumnSet Set(int column, bool in) const { return in ? With(column) : Without(column); }
  constexpr ColumnSet Union(const ColumnSet& other) const { return FromBits(bits_ | other.bits_); }
  // The cells of the columns in the set.
  constexpr CellSet Cells() const {
    CellSet s;
    for (int c = 0; c < 5; ++c)
      if (Has(c)) s = s.Union(CellSet::Column(c));
    return s;
  }
  constexpr bool operator==(const ColumnSet&) const = default;

 private:
  static constexpr ColumnSet FromBits(unsigned bits) {
    ColumnSet s;
    s.bits_ = static_cast<std::uint8_t>(bits & 0x1F);
    return s;
  }
  std::uint8_t bits_ = 0;
};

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
    if (first < 1 || last > kCells || first > last) throw "cell list out of range";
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

}  // namespace bingo
