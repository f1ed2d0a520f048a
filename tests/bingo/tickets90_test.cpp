// The thirty ready-made 90-ball ticket sheets: the rules every sheet keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "bingo/tickets90.h"

namespace {

// Walks every sheet ticket by ticket and gathers its non-blank numbers in reading order, checking
// each against its column's band on the way. Row and column counts are taken per ticket, the full
// run of 1 to 90 per sheet. The two sets outlive the sheet loop, so a repeated layout or sheet is
// found across the whole collection. A second test pins one ticket cell by cell.
TEST(TicketSheets, EverySheetHoldsOneToNinetyInSixValidTicketsAndNoLayoutRepeats) {
  const auto& sheets = bingo::TicketSheets();
  std::set<std::vector<bool>> layouts;
  std::set<std::vector<int>> distinctSheets;
  for (int s = 0; s < bingo::kSheetCount; ++s) {
    SCOPED_TRACE("sheet " + std::to_string(s));
    std::vector<int> all;
    for (int t = 0; t < bingo::kTicketsPerSheet; ++t) {
      SCOPED_TRACE("ticket " + std::to_string(t));
      const bingo::Ticket& ticket = sheets[s][t];
      std::vector<bool> blanks;
      for (int r = 0; r < bingo::kTicketRows; ++r) {
        int inRow = 0;
        for (int c = 0; c < bingo::kTicketColumns; ++c) {
          const int n = ticket[r][c];
          // Only the places of the blanks are kept, so two tickets with different numbers but the
          // same shape count as a repeat.
          blanks.push_back(n == 0);
          if (n == 0) continue;
          ++inRow;
          all.push_back(n);
          EXPECT_GE(n, bingo::BandLow(c)) << "row " << r << " column " << c;
          EXPECT_LE(n, bingo::BandHigh(c)) << "row " << r << " column " << c;
        }
        EXPECT_EQ(inRow, 5) << "row " << r;
      }
      for (int c = 0; c < bingo::kTicketColumns; ++c) {
        int inColumn = 0;
        for (int r = 0; r < bingo::kTicketRows; ++r) inColumn += ticket[r][c] != 0;
        EXPECT_GE(inColumn, 1) << "column " << c;
        EXPECT_LE(inColumn, 3) << "column " << c;
      }
      EXPECT_TRUE(layouts.insert(blanks).second) << "the same blanks as an earlier ticket";
    }
    // A copy is sorted because distinctSheets needs the reading order: sorted, every valid sheet
    // would be the same 1 to 90.
    std::vector<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(90);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected) << "1 to 90, each once";
    distinctSheets.insert(all);
  }
  EXPECT_EQ(distinctSheets.size(), static_cast<size_t>(bingo::kSheetCount));
  // The bands themselves: 1-9, 10-19, ..., 80-90.
  EXPECT_EQ(bingo::BandLow(0), 1);
  EXPECT_EQ(bingo::BandHigh(0), 9);
  EXPECT_EQ(bingo::BandLow(4), 40);
  EXPECT_EQ(bingo::BandHigh(4), 49);
  EXPECT_EQ(bingo::BandHigh(8), 90);
}

// The thirties read 33 above 32, which the band checks accept in either order; only this
// comparison notices a sorted column.
TEST(TicketSheets, TheFirstTicketOfTheFirstSheetReadsAsGivenWithItsThirtiesUnsorted) {
  // 0 for a blank.
  const bingo::Ticket expected = {{{8, 0, 25, 0, 45, 57, 0, 70, 0},
                                   {9, 0, 0, 33, 43, 51, 0, 78, 0},
                                   {0, 12, 0, 32, 48, 0, 66, 0, 86}}};
  EXPECT_EQ(bingo::TicketSheets()[0][0], expected);
}

}  // namespace
