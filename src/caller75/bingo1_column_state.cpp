// A column's state on the caller window: which of its holders show it in play, and its names in the pool.
// Every way a column leaves or rejoins play goes through here: the caller's own buttons, the pattern
// chooser, the resets, and the windows that set up custom patterns and game lists.

#include <algorithm>

#include "caller75/columns.h"

namespace caller75 {

void bingo1::ShowColumn(int c, bool inPlay, unsigned holders, const std::string& outText) {
  const Column& col = Columns()[static_cast<size_t>(c)];
  if (holders & kStateText) (this->*col.state).Text = inPlay ? std::string("OFF") : outText;
  if (holders & kFirstPair) {
    (this->*col.exclude).Visible = inPlay;
    (this->*col.allow).Visible = !inPlay;
  }
  if (holders & kSidePair) {
    (this->*col.sideExclude).Visible = inPlay;
    (this->*col.sideAllow).Visible = !inPlay;
  }
  if (holders & kLamps) {
    (this->*col.calledLamp).Visible = inPlay;
    (this->*col.excludedLamp).Visible = !inPlay;
  }
  if (holders & kBar) ColumnBar(c).Visible = !inPlay;
}

void bingo1::RemoveColumnsFromPool(const bingo::ColumnSet& columns) {
  for (int n = List1.ListCount() - 1; n >= 0; --n)
    if (columns.HoldsName(List1.List(n))) List1.RemoveItem(n);
}

void bingo1::ReturnColumnToPool(int c) {
  auto holds = [](const forms::ListBox& list, const std::string& name) {
    const auto& items = list.Items();
    return std::find(items.begin(), items.end(), name) != items.end();
  };
  for (int k = bingo::FirstNumberOf(c); k <= bingo::LastNumberOf(c); ++k) {
    const std::string& name = bingo::NumberName(k);
    if (!holds(List2, name) && !holds(List1, name)) List1.AddItem(name);
  }
}

void bingo1::PlayCustomPattern(const bingo::CellSet& cells, const bingo::ColumnSet& notCalled) {
  for (int c = 0; c < bingo::kColumns; ++c) {
    const bool outNow = ColumnBar(c).Visible || Columns()[static_cast<size_t>(c)].StateOf(*this) != "OFF";
    if (notCalled.Has(c)) {
      ExcludeColumn(c);
    } else if (outNow) {
      AllowColumn(c);
    }
  }
  ShowCells(cells);
}

}  // namespace caller75
