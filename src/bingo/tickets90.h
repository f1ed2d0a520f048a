#pragma once
// The thirty ready-made sheets of 90-ball tickets. Each sheet is six tickets of three rows and nine
// columns that together hold 1 to 90 exactly once; every row holds five numbers, column c (0 to 8) holds
// numbers of its band only (1-9, 10-19, ..., 80-90), and every ticket column holds one to three numbers.
// No two of the 180 tickets have their blanks in the same cells, so the thirty sheets all differ. Numbers need
// not rise down a column: the first ticket of sheet 0 is a fixed one, kept as given; the others are made with
// their numbers rising.
//
// The sheets are made once, by code, from a fixed seed with a generator of their own (never the
// program's shared one), so every run shows the same thirty.

#include <array>

namespace bingo {

inline constexpr int kSheetCount = 30;
inline constexpr int kTicketsPerSheet = 6;
inline constexpr int kTicketRows = 3;
inline constexpr int kTicketColumns = 9;

// A ticket's cells, row by row; 0 is a blank.
using Ticket = std::array<std::array<int, kTicketColumns>, kTicketRows>;
using TicketSheet = std::array<Ticket, kTicketsPerSheet>;

const std::array<TicketSheet, kSheetCount>& TicketSheets();

// The lowest and highest number of a column's band.
inline constexpr int BandLow(int column) { return column == 0 ? 1 : column * 10; }
inline constexpr int BandHigh(int column) { return column == 8 ? 90 : column * 10 + 9; }

}  // namespace bingo
