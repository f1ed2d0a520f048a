/*
 * Shuffles a list box in place; swaps leave its length alone, so one count serves both passes.
 */
#include "caller75/shuffle.h"

#include "forms/forms.h"

namespace caller75 {

void TwoPassShuffle(forms::ListBox& list) {
  forms::Randomize();
  const int n = list.ListCount();
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      const int j = forms::RandomPick(n);
      list.Swap(i, j);
    }
  }
}

}  // namespace caller75
