#pragma once
// A shown 75-ball caller, and a way to make the next call draw a chosen number (support/draws.h).

#include <algorithm>
#include <string>
#include <vector>

#include "caller75/bingo1.h"
#include "support/draws.h"
#include "support/shown.h"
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
  void NextDraws(const std::string& name) { ASSERT_TRUE(ScriptNextDraw(W(), name)); }

  // A call by the host's C key, drawing `name`.
  void Call(const std::string& name) {
    NextDraws(name);
    PressKey(W(), Qt::Key_C);
  }

  // The big tiles on show, by number.
  std::vector<int> BigShown() { return ShownOf(1, 75, [this](int k) { return W().BigNumber(k).Visible.get(); }); }

  std::vector<std::string> SoundPaths() {
    std::vector<std::string> p;
    for (const auto& s : forms::testing::Sounds()) p.push_back(s.path);
    return p;
  }
};

}  // namespace orvik_test
