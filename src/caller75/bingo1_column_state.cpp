// A column's holders on the caller window besides its state text: which of them show it in play. Every way a
// column leaves or rejoins play goes through here: the caller's own buttons, the pattern chooser, the resets,
// and the windows that set up custom patterns and game lists.

#include "caller75/columns.h"

namespace caller75 {

void bingo1::ShowColumn(int c, bool inPlay, unsigned holders) {
  const Column& col = Columns()[static_cast<size_t>(c)];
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

void bingo1::PlayCustomPattern(const bingo::CustomChoice& choice) {
  const bingo::CustomPattern& pattern = choice.pattern;
  // A column the pattern calls comes back into play when it is out, and also when the pattern sheet took its
  // numbers out of the pool while it stayed in play.
  for (int c = 0; c < bingo::kColumns; ++c) {
    if (pattern.grey.Has(c)) {
      ExcludeColumn(c);
    } else if (!game_.InPlay(c) || game_.HeldOutOfPool().Has(c)) {
      AllowColumn(c);
    }
  }
  SetPattern(bingo::PatternInPlay::Custom(choice));
  ShowCells(pattern.cells);
}

}  // namespace caller75
