#pragma once
// A shown caller with the pattern chooser opened from it, as the host opens it, and what the host sees of a
// pattern on the two windows.

#include <set>
#include <string>
#include <vector>

#include "caller75/bingo1.h"
#include "caller75/columns.h"
#include "patterns/choosegame.h"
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

  // The visible members of a banner array.
  static std::vector<int> ShownBanners(forms::ControlArray<forms::Image>& banners) {
    std::vector<int> shown;
    for (int i = 0; i <= 20; ++i)
      if (banners(i).Visible) shown.push_back(i);
    return shown;
  }

  std::set<int> LitCallerCells() {
    std::set<int> lit;
    for (int k = 1; k <= 25; ++k)
      if (W().RedCell(k).Visible) lit.insert(k);
    return lit;
  }
  std::set<int> LitPreviewCells() {
    std::set<int> lit;
    for (int k = 1; k <= 25; ++k)
      if (C().RedCell(k).Visible) lit.insert(k);
    return lit;
  }

  // Every holder of every column tells the same: out of play for the letters in `out`, in play for the others;
  // the pool holds no name of a column out of play; the lamps light the list of the view in force.
  void ExpectColumns(const std::string& out) {
    caller75::bingo1& w = W();
    const std::set<std::string> pool(w.List1.Items().begin(), w.List1.Items().end());
    const std::set<std::string> called(w.List2.Items().begin(), w.List2.Items().end());
    for (const caller75::Column& col : caller75::Columns()) {
      SCOPED_TRACE(std::string("column ") + col.letter);
      const bool excluded = out.find(col.letter) != std::string::npos;
      EXPECT_EQ((w.*col.state).Text, excluded ? "ON" : "OFF");
      EXPECT_EQ((w.*col.bar).Visible, excluded);
      EXPECT_EQ((w.*col.allow).Visible, excluded);
      EXPECT_EQ((w.*col.exclude).Visible, !excluded);
      EXPECT_EQ((w.*col.sideAllow).Visible, excluded);
      EXPECT_EQ((w.*col.sideExclude).Visible, !excluded);
      EXPECT_EQ((w.*col.excludedLamp).Visible, excluded);
      EXPECT_EQ((w.*col.calledLamp).Visible, !excluded);
      for (int k = col.FirstNumber(); k <= col.LastNumber(); ++k) {
        const std::string& name = bingo::NumberNames()[static_cast<size_t>(k - 1)];
        if (excluded) { EXPECT_EQ(pool.count(name), 0u) << name; }
        if (!excluded) { EXPECT_EQ(pool.count(name) + called.count(name), 1u) << name << " neither to call nor called"; }
      }
    }
    const bool calledView = w.ShowNumunCall.Visible;
    for (int k = 1; k <= 75; ++k) {
      const std::string& name = bingo::NumberNames()[static_cast<size_t>(k - 1)];
      const bool listed = calledView ? called.count(name) > 0 : pool.count(name) > 0;
      EXPECT_EQ(w.boardnum(k - 1).Visible, listed) << name;
    }
  }
};

}  // namespace orvik_test
