#pragma once
// A shown caller with the pattern chooser opened from it, as the host opens it, and what the host sees of a
// pattern on the two windows.

#include <set>
#include <string>
#include <vector>

#include "caller75/bingo1.h"
#include "caller75/columns.h"
#include "patterns/choosegame.h"
#include "support/game_check.h"
#include "support/shown.h"
#include "support/world.h"

namespace orvik_test {

class ChooserTest : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    bingo1->Show();
    patterns::OpenChooserFromCaller();
  }

  caller75::bingo1& W() { return *bingo1; }
  patterns::ChooseGame& C() { return *ChooseGame; }

  // A real click on the choice picture of a PatternId.
  void Choose(int id) { Click(C().ChoicePicture(id)); }

  // Calls `n` numbers with the caller's call button.
  void CallSome(int n) {
    for (int i = 0; i < n; ++i) Click(W().CallANumberButton);
  }

  // Every holder of every column tells the same: out of play for the letters in `out`, in play for the others;
  // the pool holds no name of a column out of play and every other name is to call or called; the lamps light
  // the list of the view in force.
  void ExpectColumns(const std::string& out) {
    ExpectSoundCaller(W(), {.out = out, .outText = "ON", .complete = true});
  }
};

}  // namespace orvik_test
