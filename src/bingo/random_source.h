#pragma once
// Where the game's random values come from: a generator reseeded from the clock before each shuffle, giving
// uniform indices into lists. The program uses the forms layer's one generator; tests give their own.

#include "forms/random.h"

namespace bingo {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Mixes the clock into the generator (a shuffle does it once before its passes).
  virtual void Reseed() = 0;
  // A uniform index into a list of n items, 0 to n-1.
  virtual int Pick(int n) = 0;
};

// The program's one generator.
class ProgramRandom final : public RandomSource {
 public:
  void Reseed() override { forms::Randomize(); }
  int Pick(int n) override { return forms::RandomPick(n); }
};

inline RandomSource& TheProgramRandom() {
  static ProgramRandom random;
  return random;
}

}  // namespace bingo
