#pragma once
// What the host sees of a family of controls: which members of a picture array are on show (banners, pictures
// of a set), and which cells of a card are lit.

#include <set>
#include <vector>

#include "app/caller_parts/pattern_card.h"
#include "forms/forms.h"

namespace orvik_test {

// The numbers from `first` to `last`, in ascending order, whose control `visible(i)` says is on show.
template <class Visible>
std::vector<int> ShownOf(int first, int last, Visible visible) {
  std::vector<int> shown;
  for (int i = first; i <= last; ++i)
    if (visible(i)) shown.push_back(i);
  return shown;
}

// The indexes of the members of a control array that are visible, in ascending order.
template <class C>
std::vector<int> Shown(const forms::ControlArray<C>& array) {
  return ShownOf(array.LBound(), array.UBound(), [&](int i) { return array.Exists(i) && array(i).Visible; });
}

// The cells 1 to 25 of a card whose control `visible(k)` says is on show.
template <class Visible>
std::set<int> CellsShown(Visible visible) {
  const std::vector<int> shown = ShownOf(1, bingo::kCells, visible);
  return {shown.begin(), shown.end()};
}

// The cells lit on a pattern card.
inline std::set<int> Lit(const app::PatternCard& card) {
  const bingo::CellSet lit = card.LitCells();
  return CellsShown([&](int k) { return lit.Has(k); });
}

}  // namespace orvik_test
