#pragma once
// A shown 75-ball caller, and a way to make the next call draw a chosen number: the shuffle before the
// draw is scripted to leave the pool as it is, and the draw to pick the chosen entry.

#include <algorithm>
#include <string>
#include <vector>

#include "caller75/bingo1.h"
#include "support/world.h"

namespace orvik_test {

class CallerTest : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    bingo1->Show();
  }

  caller75::bingo1& W() { return *bingo1; }

  // Scripts the generator so that the next call draws `name` (which must be in the pool).
  void NextDraws(const std::string& name) {
    const auto& pool = W().List1.Items();
    auto it = std::find(pool.begin(), pool.end(), name);
    ASSERT_NE(it, pool.end()) << name << " is not in the pool";
    const int n = static_cast<int>(pool.size());
    std::vector<float> script;
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < n; ++i) script.push_back((static_cast<float>(i) + 0.5f) / static_cast<float>(n));
    script.push_back((static_cast<float>(it - pool.begin()) + 0.5f) / static_cast<float>(n));
    forms::testing::ScriptRandom(script);
  }

  // A call by the host's C key, drawing `name`.
  void Call(const std::string& name) {
    NextDraws(name);
    PressKey(W(), Qt::Key_C);
  }

  // The big tiles on show, by number.
  std::vector<int> BigShown() {
    std::vector<int> shown;
    for (int k = 1; k <= 75; ++k)
      if (W().BigNumber(k).Visible) shown.push_back(k);
    return shown;
  }

  std::vector<std::string> SoundPaths() {
    std::vector<std::string> p;
    for (const auto& s : forms::testing::Sounds()) p.push_back(s.path);
    return p;
  }
};

}  // namespace orvik_test
