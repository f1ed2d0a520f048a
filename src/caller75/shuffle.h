#pragma once
// The two-pass shuffle that every pool of the program is put through before a draw.

namespace forms {
class ListBox;
}

namespace caller75 {

// Reseeds the generator from the clock once, then runs two identical passes over the list: for each index
// i in ascending order, swaps item i with item floor(n x r), r the generator's next value and n the count
// taken once before the passes. Draws exactly 2n values; an empty list draws none.
void TwoPassShuffle(forms::ListBox& list);

}  // namespace caller75
