#pragma once
// The 75 numbers of 75-ball bingo and their names. A NumberName is the column letter followed by the number
// with no space and no leading zero: "B1" .. "B15", "I16" .. "I30", "N31" .. "N45", "G46" .. "G60",
// "O61" .. "O75". Columns are 0 to 4 for B, I, N, G, O.

#include <array>
#include <string>
#include <string_view>

namespace bingo {

inline constexpr int kNumbers75 = 75;
inline constexpr int kColumns = 5;
inline constexpr std::string_view kColumnLetters = "BINGO";

// The column (0 B .. 4 O) of number k (1 to 75).
constexpr int ColumnOfNumber(int k) { return (k - 1) / 15; }
// The first and last number of column c.
constexpr int FirstNumberOf(int column) { return 15 * column + 1; }
constexpr int LastNumberOf(int column) { return 15 * column + 15; }
// The letter of column c.
constexpr char ColumnLetter(int column) { return kColumnLetters[static_cast<size_t>(column)]; }
// The column of a column letter ('B' .. 'O', exact case), -1 for any other character.
constexpr int ColumnOfLetter(char letter) {
  const size_t c = kColumnLetters.find(letter);
  return c == std::string_view::npos ? -1 : static_cast<int>(c);
}

// The 75 NumberNames in board order; index k-1 is number k.
const std::array<std::string, kNumbers75>& NumberNames();
// The name of number k (1 to 75).
inline const std::string& NumberName(int k) { return NumberNames()[static_cast<size_t>(k - 1)]; }
// The number k (1 to 75) of a NumberName, 0 for any other text. The match is exact and case-sensitive.
int NumberOf(const std::string& name);
// The column of a NumberName (by its first character), -1 when the text is no NumberName.
int ColumnOfName(const std::string& name);

// The number whose plain decimal text (no sign, blank or leading zero) is exactly `text`, when it lies from
// lo to hi; -1 for any other text ("X", "07", " 7", "").
int ExactNumber(const std::string& text, int lo, int hi);

}  // namespace bingo
