#pragma once
// Small helpers the 90-ball windows share: numbers held as exact decimal texts, and sets of stacked
// pictures of which one shows a value.

#include <string>

#include "bingo/numbers.h"
#include "forms/forms.h"

namespace caller90 {

using bingo::ExactNumber;

// The plain decimal text of n, 0 to 90 ("0", "7", "90"), made once.
const std::string& DecimalText(int n);

// Hides every picture of the set in ascending order, then shows picture k when the set has one.
void ShowOnly(forms::ControlArray<forms::Image>& set, int k);
// Hides (or shows) every picture of the set.
void ShowAll(forms::ControlArray<forms::Image>& set, bool visible);

}  // namespace caller90
