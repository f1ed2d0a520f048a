#include "bingo/tickets90.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace bingo {

namespace {

// The sheets' own generator (splitmix64): the same numbers on every platform and standard library.
class SheetRandom {
 public:
  explicit SheetRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number from 0 to n - 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Below(i + 1)]);
  }

 private:
  std::uint64_t state_;
};

constexpr std::uint64_t kSeed = 0x90B1A90C0FFEE090ull;

// The first ticket of sheet 0 (top left), number for number. It is kept exactly as written, its thirties
// column with the higher number above the lower: a ticket's numbers need not rise down a column.
constexpr Ticket kFirstTicket = {{{8, 0, 25, 0, 45, 57, 0, 70, 0},
                                  {9, 0, 0, 33, 43, 51, 0, 78, 0},
                                  {0, 12, 0, 32, 48, 0, 66, 0, 86}}};

using Counts = std::array<std::array<int, kTicketColumns>, kTicketsPerSheet>;

// How many numbers each ticket from `first` on takes from each column: one to three, fifteen a ticket, and
// between them every number of the band that no earlier ticket holds (`left`). Every ticket starts with one in
// each column; the rest of each band goes to tickets with room.
bool ShareColumns(SheetRandom& rng, int first, const std::array<int, kTicketColumns>& left, Counts& counts) {
  std::array<int, kTicketsPerSheet> total{};
  for (int t = first; t < kTicketsPerSheet; ++t) {
    counts[t].fill(1);
    total[t] = kTicketColumns;
  }
  std::vector<int> columns(kTicketColumns);
  for (int c = 0; c < kTicketColumns; ++c) columns[c] = c;
  rng.Shuffle(columns);
  for (int c : columns) {
    const int extra = left[c] - (kTicketsPerSheet - first);
    if (extra < 0) return false;
    for (int e = extra; e > 0; --e) {
      std::vector<int> room;
      for (int t = first; t < kTicketsPerSheet; ++t) {
        if (counts[t][c] < 3 && total[t] < kTicketRows * 5) room.push_back(t);
      }
      if (room.empty()) return false;
      int t = room[rng.Below(static_cast<int>(room.size()))];
      ++counts[t][c];
      ++total[t];
    }
  }
  return true;
}

// Which cells of a ticket hold numbers: each column's count in different rows, five in every row.
bool LayOut(SheetRandom& rng, const std::array<int, kTicketColumns>& count, std::array<std::array<bool, kTicketColumns>, kTicketRows>& used) {
  for (auto& row : used) row.fill(false);
  std::array<int, kTicketRows> room{5, 5, 5};
  // The fuller columns first, so that the rows they need still have room.
  std::vector<int> order(kTicketColumns);
  for (int c = 0; c < kTicketColumns; ++c) order[c] = c;
  rng.Shuffle(order);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] > count[b]; });
  for (int c : order) {
    std::vector<int> rows;
    for (int r = 0; r < kTicketRows; ++r) {
      if (room[r] > 0) rows.push_back(r);
    }
    if (static_cast<int>(rows.size()) < count[c]) return false;
    rng.Shuffle(rows);
    for (int i = 0; i < count[c]; ++i) {
      used[rows[i]][c] = true;
      --room[rows[i]];
    }
  }
  return true;
}

// The blanks of a ticket as one mask of 27 bits.
std::uint32_t BlankMask(const Ticket& ticket) {
  std::uint32_t mask = 0;
  for (int r = 0; r < kTicketRows; ++r) {
    for (int c = 0; c < kTicketColumns; ++c) {
      if (ticket[r][c] == 0) mask |= 1u << (r * kTicketColumns + c);
    }
  }
  return mask;
}

// A sheet that starts with the tickets `given`, as they are, and holds the numbers they leave in tickets made
// by the rules of every sheet.
bool MakeSheet(SheetRandom& rng, const std::vector<Ticket>& given, TicketSheet& sheet) {
  const int first = static_cast<int>(given.size());
  // Each band's numbers that no given ticket holds, rising.
  std::array<std::vector<int>, kTicketColumns> left;
  std::array<int, kTicketColumns> leftCount{};
  for (int c = 0; c < kTicketColumns; ++c) {
    for (int n = BandLow(c); n <= BandHigh(c); ++n) {
      bool held = false;
      for (const Ticket& t : given) {
        for (int r = 0; r < kTicketRows; ++r) held = held || t[r][c] == n;
      }
      if (!held) left[c].push_back(n);
    }
    leftCount[c] = static_cast<int>(left[c].size());
  }
  Counts counts;
  if (!ShareColumns(rng, first, leftCount, counts)) return false;
  std::array<std::array<std::array<bool, kTicketColumns>, kTicketRows>, kTicketsPerSheet> used;
  for (int t = first; t < kTicketsPerSheet; ++t) {
    int tries = 0;
    while (!LayOut(rng, counts[t], used[t])) {
      if (++tries > 200) return false;
    }
  }
  for (int t = 0; t < first; ++t) sheet[t] = given[t];
  for (int c = 0; c < kTicketColumns; ++c) {
    std::vector<int>& band = left[c];
    rng.Shuffle(band);
    size_t next = 0;
    for (int t = first; t < kTicketsPerSheet; ++t) {
      // A made ticket's numbers rise down each column, as players expect to find them.
      std::vector<int> mine(band.begin() + static_cast<long>(next), band.begin() + static_cast<long>(next + counts[t][c]));
      next += static_cast<size_t>(counts[t][c]);
      std::sort(mine.begin(), mine.end());
      size_t k = 0;
      for (int r = 0; r < kTicketRows; ++r) sheet[t][r][c] = used[t][r][c] ? mine[k++] : 0;
    }
  }
  return true;
}

// Makes a sheet as MakeSheet does and keeps it when its six tickets have blanks in different cells, none as
// in `layouts`, to which it then adds them.
bool MakeFreshSheet(SheetRandom& rng, const std::vector<Ticket>& given, std::set<std::uint32_t>& layouts,
                    TicketSheet& sheet) {
  TicketSheet made{};
  if (!MakeSheet(rng, given, made)) return false;
  std::set<std::uint32_t> mine;
  for (const Ticket& t : made) mine.insert(BlankMask(t));
  bool fresh = mine.size() == kTicketsPerSheet;
  for (std::uint32_t m : mine) fresh = fresh && layouts.count(m) == 0;
  if (!fresh) return false;
  layouts.insert(mine.begin(), mine.end());
  sheet = made;
  return true;
}

std::array<TicketSheet, kSheetCount> MakeSheets() {
  std::array<TicketSheet, kSheetCount> sheets{};
  SheetRandom rng(kSeed);
  // Thirty sheets as the stream has always made them. Every sheet after the first stays as made here, so that
  // sheets already printed and handed out still match what the window shows.
  std::set<std::uint32_t> layouts;
  for (int s = 0; s < kSheetCount;) {
    if (MakeFreshSheet(rng, {}, layouts, sheets[s])) ++s;
  }
  // Sheet 0 is made again around its fixed first ticket, from the same stream, with its blanks different from
  // those of every other ticket.
  layouts.clear();
  for (int s = 1; s < kSheetCount; ++s) {
    for (const Ticket& t : sheets[s]) layouts.insert(BlankMask(t));
  }
  while (!MakeFreshSheet(rng, {kFirstTicket}, layouts, sheets[0])) {
  }
  return sheets;
}

}  // namespace

const std::array<TicketSheet, kSheetCount>& TicketSheets() {
  static const std::array<TicketSheet, kSheetCount> sheets = MakeSheets();
  return sheets;
}

}  // namespace bingo
