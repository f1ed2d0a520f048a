#pragma once
// Calls of chosen numbers on the 75-ball caller, drawn the way the host's calls draw: the generator is scripted
// so that the shuffle before the draw leaves the pool as it is, and the draw picks the chosen number's place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "caller75/bingo1.h"
#include "forms/testing.h"

namespace orvik_test {

// Scripts the generator so that the caller's next call draws `name`; a failure when it is not in the pool.
inline ::testing::AssertionResult ScriptNextDraw(const caller75::bingo1& w, const std::string& name) {
  const auto& pool = w.List1.Items();
  const auto it = std::find(pool.begin(), pool.end(), name);
  if (it == pool.end()) return ::testing::AssertionFailure() << name << " is not in the pool";
  const int n = static_cast<int>(pool.size());
  std::vector<float> script;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) script.push_back((static_cast<float>(i) + 0.5f) / static_cast<float>(n));
  script.push_back((static_cast<float>(it - pool.begin()) + 0.5f) / static_cast<float>(n));
  forms::testing::ScriptRandom(script);
  return ::testing::AssertionSuccess();
}

// Calls the names in order with the caller's call button, each one drawn as chosen.
inline void CallInOrder(caller75::bingo1& w, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    ASSERT_TRUE(ScriptNextDraw(w, name));
    w.CallANumberButton_Click();
  }
}

}  // namespace orvik_test
