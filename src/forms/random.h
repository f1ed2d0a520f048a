#pragma once
// The process-wide random numbers: what the game's model may use of the forms layer, which needs nothing of Qt.

namespace forms {

// One process-wide generator. Rnd() gives a single-precision r with 0 <= r < 1 (24 random bits).
float Rnd();
// Mixes the clock into the generator's state. It never restarts a sequence: two reseeds within the same
// clock tick still lead to different values.
void Randomize();
// A uniform index into a list of n items: floor(n * r), n taken to single precision and the product
// formed exactly in double precision.
int RandomPick(int n);

}  // namespace forms
