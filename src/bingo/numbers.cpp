/*
 * Converts between numbers, names and columns through two tables built once on first use; the
 * index is filled from the name list, so both directions agree.
 */
#include "bingo/numbers.h"

#include <unordered_map>

namespace bingo {

const std::array<std::string, kNumbers75>& NumberNames() {
  static const std::array<std::string, kNumbers75> names = [] {
    std::array<std::string, kNumbers75> n;
    for (int k = 1; k <= kNumbers75; ++k)
      n[static_cast<size_t>(k - 1)] = std::string(1, ColumnLetter(ColumnOfNumber(k))) + std::to_string(k);
    return n;
  }();
  return names;
}

int NumberOf(const std::string& name) {
  static const std::unordered_map<std::string, int> index = [] {
    std::unordered_map<std::string, int> m;
    for (int k = 1; k <= kNumbers75; ++k) m.emplace(NumberName(k), k);
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? 0 : it->second;
}

int ColumnOfName(const std::string& name) {
  const int k = NumberOf(name);
  // 0 is caught first because ColumnOfNumber(0) computes -1 / 15, which truncates to 0, column B.
  return k == 0 ? -1 : ColumnOfNumber(k);
}

int ExactNumber(const std::string& text, int lo, int hi) {
  // At most nine digits keep n within a 32-bit int; "07" is refused, while "0" goes on to the
  // range check.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return -1;
  int n = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    n = n * 10 + (ch - '0');
  }
  return n >= lo && n <= hi ? n : -1;
}

}  // namespace bingo
