#pragma once
// What the host sees of a family of controls: which members of a picture array are on show (banners, pictures
// of a set), and which cells of a pattern card are lit.

#include <set>
#include <vector>

#include "app/pattern_card.h"
#include "forms/forms.h"

namespace orvik_test {

// The indexes of the members of a control array that are visible, in ascending order.
template <class C>
std::vector<int> Shown(const forms::ControlArray<C>& array) {
  std::vector<int> shown;
  for (int i = array.LBound(); i <= array.UBound(); ++i)
    if (array.Exists(i) && array(i).Visible) shown.push_back(i);
  return shown;
}

// The numbers from `first` to `last` whose control `visible` says is on show.
template <class Visible>
std::set<int> ShownOf(int first, int last, Visible visible) {
  std::set<int> shown;
  for (int i = first; i <= last; ++i)
    if (visible(i)) shown.insert(i);
  return shown;
}

// The cells lit on a pattern card, 1 to 25.
inline std::set<int> Lit(const app::PatternCard& card) {
  const bingo::CellSet lit = card.LitCells();
  return ShownOf(1, bingo::kCells, [&](int k) { return lit.Has(k); });
}

}  // namespace orvik_test
