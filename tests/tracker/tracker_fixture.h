#pragma once
// A shown 75-ball caller with the card tracker behind it, and the host's hands on both: choosing a pattern in
// the chooser, calling chosen numbers, opening the tracker with Check Card, typing a card number and checking
// it. Cards are written as the card sheet writes them, one file a card.

#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "bingo/card_files.h"
#include "bingo/catalogue.h"
#include "bingo/line_file.h"
#include "bingo/numbers.h"
#include "caller75/caller_fixture.h"
#include "patterns/choosegame.h"
#include "support/shown.h"
#include "tracker/cardtracking.h"

namespace orvik_test {

class TrackerTest : public CallerTest {
 protected:
  void SetUp() override {
    CallerTest::SetUp();
    ASSERT_TRUE(forms::MakeDir(PathIn(bingo::kCardsFolder)));
  }

  tracker::CardTracking& T() { return *CardTracking; }

  // The card used most: cell k holds 15 x its column + its row (B 1-5, I 16-20, N 31 32 34 35, G 46-50,
  // O 61-65); `shift` moves every number down its column (a shift of 5 gives B 6-10 and so on).
  static bingo::CardNumbers Card(int shift = 0) {
    bingo::CardNumbers card{};
    for (int k = 1; k <= 25; ++k)
      card[static_cast<size_t>(k - 1)] = k == 13 ? 0 : 15 * bingo::ColumnOfCell(k) + bingo::RowOfCell(k) + shift;
    return card;
  }
  // The number of the card at cell k.
  static int At(int k, int shift = 0) { return Card(shift)[static_cast<size_t>(k - 1)]; }

  void WriteCard(const std::string& number, const bingo::CardNumbers& card) {
    ASSERT_TRUE(bingo::WriteLineFile(bingo::CardFile(number), bingo::CardLines(card)).ok);
  }
  void WriteCardLines(const std::string& number, const std::vector<std::string>& lines) {
    ASSERT_TRUE(bingo::WriteLineFile(bingo::CardFile(number), lines).ok);
  }

  // The pattern chosen with a click on its picture in the chooser.
  void Choose(int id) {
    patterns::OpenChooserFromCaller();
    Click(ChooseGame->ChoicePicture(id));
  }
  // The numbers of the card's cells called, one call each.
  void CallCells(const std::set<int>& cells, int shift = 0) {
    for (int k : cells)
      if (k != 13) Call(bingo::NumberName(At(k, shift)));
  }
  // The caller's Check Card button, from its options bar.
  void OpenTracker() {
    if (!W().CheckCardNumberButton.Visible) Click(W().OptionsButton);
    Click(W().CheckCardNumberButton);
  }
  // The number typed into the tracker's box and the Check Card picture clicked.
  void Check(const std::string& typed) {
    T().CardNumberTXT.Text = "";
    QTest::keyClicks(T().CardNumberTXT.Widget(), QString::fromStdString(typed));
    Click(T().CheckCardButton);
  }

  // The verdict the host sees: the label's text, or "" while it is hidden.
  std::string Verdict() { return T().WinOrNotLBL.Visible ? std::string(T().WinOrNotLBL.Caption) : std::string(); }
  std::set<int> Cells(forms::Colour back) {
    std::set<int> s;
    for (int k = 1; k <= 25; ++k)
      if (T().Cell(k).BackColor == back) s.insert(k);
    return s;
  }
  std::set<int> Red() { return Cells(tracker::kCalledCell); }
  std::set<int> White() { return Cells(tracker::kWhiteCell); }
  std::set<int> Grey() { return Cells(tracker::kGreyCell); }
  std::set<int> Lines() {
    const std::vector<int> shown = ShownOf(0, bingo::kWinLines - 1, [this](int i) { return T().WinLine(i).Visible.get(); });
    return {shown.begin(), shown.end()};
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> m;
    for (const auto& b : forms::testing::MessageBoxes()) m.push_back(b.prompt);
    return m;
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> c;
    for (int k = 1; k <= 25; ++k) c.push_back(T().Cell(k).Caption);
    return c;
  }

  // Cell lists as the tables write them.
  static std::set<int> CellsIn(std::string_view list) {
    const bingo::CellSet s = bingo::CellSet::Parse(list);
    std::set<int> cells;
    for (int k = 1; k <= 25; ++k)
      if (s.Has(k)) cells.insert(k);
    return cells;
  }
  static std::set<int> AllBut(std::string_view list) {
    std::set<int> cells;
    const std::set<int> out = CellsIn(list);
    for (int k = 1; k <= 25; ++k)
      if (out.count(k) == 0) cells.insert(k);
    return cells;
  }
};

}  // namespace orvik_test
