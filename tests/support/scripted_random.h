#pragma once
// A random source for the games' own tests: it gives the values r it is handed, in order (0 once they run
// out), picks as the program's generator does from them, and counts what it was asked.

#include <deque>
#include <utility>

#include "bingo/random_source.h"

namespace orvik_test {

class ScriptedRandom : public bingo::RandomSource {
 public:
  explicit ScriptedRandom(std::deque<float> values = {}) : values_(std::move(values)) {}
  void Reseed() override { ++reseeds; }
  int Pick(int n) override {
    ++picks;
    float r = 0;
    if (!values_.empty()) {
      r = values_.front();
      values_.pop_front();
    }
    return static_cast<int>(static_cast<double>(static_cast<float>(n)) * static_cast<double>(r));
  }
  int reseeds = 0;
  int picks = 0;

 private:
  std::deque<float> values_;
};

}  // namespace orvik_test
