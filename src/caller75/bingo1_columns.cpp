// Columns and parity on the 75-ball caller: excluding a column and allowing it again, relighting a
// column's called numbers, even-only and odd-only calling, and restoring every number.

#include <algorithm>

#include "caller75/columns.h"

namespace caller75 {

const std::array<Column, 5>& Columns() {
  using b = bingo1;
  using o = options;
  static const std::array<Column, 5> columns = {{
      {'B', 0, &b::DonotcallBtxt, &b::donotcallBbutton, &b::YesCallBButton, &b::donotcallBbutton2, &b::YesCallBButton2,
       &b::dontcallbOFF, &b::dontcallbON, &b::NoB, &o::NoB, &o::donotcallBbutton, &o::YesCallBButton},
      {'I', 1, &b::DonotcallItxt, &b::donotcallibutton, &b::YesCallIButton, &b::donotcallibutton2, &b::YesCalliButton2,
       &b::dontcalliOFF, &b::dontcallION, &b::NoI, &o::NoI, &o::donotcallibutton, &o::YesCallIButton},
      {'N', 2, &b::DonotcallNtxt, &b::donotcallnbutton, &b::YesCallNButton, &b::donotcallnbutton2, &b::YesCallnButton2,
       &b::dontcallnOFF, &b::dontcallNON, &b::NoN, &o::NoN, &o::donotcallnbutton, &o::YesCallNButton},
      {'G', 3, &b::DonotcallGtxt, &b::donotcallgbutton, &b::YesCallGButton, &b::donotcallgbutton2, &b::YesCallgButton2,
       &b::dontcallgOFF, &b::dontcallGON, &b::NoG, &o::NoG, &o::donotcallgbutton, &o::YesCallGButton},
      {'O', 4, &b::DonotcallOtxt, &b::donotcallobutton, &b::YesCallOButton, &b::donotcallobutton2, &b::YesCalloButton2,
       &b::dontcalloOFF, &b::dontcallOON, &b::NoO, &o::NoO, &o::donotcallobutton, &o::YesCallOButton},
  }};
  return columns;
}

namespace {

bool Contains(const forms::ListBox& list, const std::string& name) {
  const auto& items = list.Items();
  return std::find(items.begin(), items.end(), name) != items.end();
}

}  // namespace

// ---- Excluding a column -------------------------------------------------------------------------------

void bingo1::ExcludeColumn(int c) {
  const Column& col = Columns()[static_cast<size_t>(c)];
  // 1. The side pair.
  (this->*col.sideAllow).Visible = true;
  (this->*col.sideExclude).Visible = false;
  // 3, 4, 5. The first pair, the state text, the indicator lamps.
  (this->*col.allow).Visible = true;
  (this->*col.exclude).Visible = false;
  (this->*col.state).Text = "ON";
  (this->*col.excludedLamp).Visible = true;
  (this->*col.calledLamp).Visible = false;
  // 7, 8. The bar over the card, and the column's cells of the card.
  (this->*col.bar).Visible = true;
  for (int n = 5 * c + 1; n <= 5 * c + 5; ++n) RedCell(n).Visible = false;
  // 9. The board-options mirror (created hidden by the first write).
  caller75::options& mirror = *::options;
  (mirror.*col.mirrorBar).Visible = true;
  for (int n = 5 * c + 1; n <= 5 * c + 5; ++n) mirror.RedCell(n).Visible = false;
  // 10. The pool loses every name of the column; the rest keep their order.
  for (int n = List1.ListCount() - 1; n >= 0; --n) {
    const std::string item = List1.List(n);
    if (!item.empty() && item[0] == col.letter) List1.RemoveItem(n);
  }
  // The board shows the view in force: the column goes dark in the uncalled view, and in the called view
  // its numbers already called stay lit.
  RefreshBoard();
  // 11.
  (mirror.*col.mirrorAllow).Visible = true;
  (mirror.*col.mirrorExclude).Visible = false;
}

void bingo1::ExcludeColumnBySidePair(int c) {
  const Column& col = Columns()[static_cast<size_t>(c)];
  (this->*col.sideAllow).Visible = true;
  (this->*col.sideExclude).Visible = false;
  ExcludeColumn(c);
}

void bingo1::donotcallBbutton_Click() { ExcludeColumn(0); }
void bingo1::donotcallibutton_Click() { ExcludeColumn(1); }
void bingo1::donotcallnbutton_Click() { ExcludeColumn(2); }
void bingo1::donotcallgbutton_Click() { ExcludeColumn(3); }
void bingo1::donotcallobutton_Click() { ExcludeColumn(4); }
void bingo1::donotcallBbutton2_Click() { ExcludeColumnBySidePair(0); }
void bingo1::donotcallibutton2_Click() { ExcludeColumnBySidePair(1); }
void bingo1::donotcallnbutton2_Click() { ExcludeColumnBySidePair(2); }
void bingo1::donotcallgbutton2_Click() { ExcludeColumnBySidePair(3); }
void bingo1::donotcallobutton2_Click() { ExcludeColumnBySidePair(4); }

// ---- Allowing a column again --------------------------------------------------------------------------

void bingo1::AllowColumn(int c) {
  const Column& col = Columns()[static_cast<size_t>(c)];
  // 1. In play on this window.
  (this->*col.sideAllow).Visible = false;
  (this->*col.sideExclude).Visible = true;
  (this->*col.allow).Visible = false;
  (this->*col.exclude).Visible = true;
  (this->*col.calledLamp).Visible = true;
  (this->*col.excludedLamp).Visible = false;
  (this->*col.state).Text = "OFF";
  // 3. The column's uncalled numbers go back into the pool, each once: a name already in the pool or
  // already called is not put back.
  for (int k = col.FirstNumber(); k <= col.LastNumber(); ++k) {
    const std::string& name = NumberNames()[static_cast<size_t>(k - 1)];
    if (!Contains(List2, name) && !Contains(List1, name)) List1.AddItem(name);
  }
  // 5. The bar, and the mirror.
  (this->*col.bar).Visible = false;
  caller75::options& mirror = *::options;
  (mirror.*col.mirrorBar).Visible = false;
  (mirror.*col.mirrorAllow).Visible = false;
  (mirror.*col.mirrorExclude).Visible = true;
  // 4, 6. The board shows the view in force, the column's numbers included.
  RefreshBoard();
  // 7.
  RandomItUp();
}

void bingo1::AllowColumnBySidePair(int c) {
  const Column& col = Columns()[static_cast<size_t>(c)];
  (this->*col.sideAllow).Visible = false;
  (this->*col.sideExclude).Visible = true;
  AllowColumn(c);
}

void bingo1::YesCallBButton_Click() { AllowColumn(0); }
void bingo1::YesCallIButton_Click() { AllowColumn(1); }
void bingo1::YesCallNButton_Click() { AllowColumn(2); }
void bingo1::YesCallGButton_Click() { AllowColumn(3); }
void bingo1::YesCallOButton_Click() { AllowColumn(4); }
void bingo1::YesCallBButton2_Click() { AllowColumnBySidePair(0); }
void bingo1::YesCalliButton2_Click() { AllowColumnBySidePair(1); }
void bingo1::YesCallnButton2_Click() { AllowColumnBySidePair(2); }
void bingo1::YesCallgButton2_Click() { AllowColumnBySidePair(3); }
void bingo1::YesCalloButton2_Click() { AllowColumnBySidePair(4); }

// ---- Relighting a column's called numbers -------------------------------------------------------------

void bingo1::CheckForCalled(int c) {
  const Column& col = Columns()[static_cast<size_t>(c)];
  for (int k = col.FirstNumber(); k <= col.LastNumber(); ++k) {
    if (Contains(List2, NumberNames()[static_cast<size_t>(k - 1)])) boardnum(k - 1).Visible = false;
  }
}

void bingo1::CheckForCalledB() { CheckForCalled(0); }
void bingo1::CheckForCalledI() { CheckForCalled(1); }
void bingo1::CheckForCalledN() { CheckForCalled(2); }
void bingo1::CheckForCalledG() { CheckForCalled(3); }
void bingo1::CheckForCalledO() { CheckForCalled(4); }

// ---- The board of the view in force -------------------------------------------------------------------

void bingo1::RefreshBoard() {
  boardnum.ForEach([](forms::Image& lamp) { lamp.Visible = false; });
  SearchForUnCalledNumbers();
  SearchForCalledNumbers();
}

// ---- Even-only and odd-only calling -------------------------------------------------------------------

void bingo1::KeepParity(int keep) {
  for (int k = 1; k <= 75; ++k) {
    if (k % 2 == keep) continue;
    const std::string& name = NumberNames()[static_cast<size_t>(k - 1)];
    for (int n = List1.ListCount() - 1; n >= 0; --n)
      if (List1.List(n) == name) List1.RemoveItem(n);
  }
  RefreshBoard();
}

void bingo1::CallEvenOnlyButton_Click() {
  CallODDOnlyButton.Visible = false;
  KeepParity(0);
}

void bingo1::CallODDOnlyButton_Click() {
  CallEvenOnlyButton.Visible = false;
  KeepParity(1);
}

// ---- Restoring every number ---------------------------------------------------------------------------

void bingo1::RestoreAllNumbersButton_Click() {
  CallEvenOnlyButton.Visible = true;
  CallODDOnlyButton.Visible = true;
  const bool wasEmpty = List1.ListCount() == 0;
  List1.Clear();
  List2.Clear();
  for (const Column& col : Columns()) (this->*col.state).Text = "OFF";
  for (const auto& name : NumberNames()) List1.AddItem(name);
  RandomItUp();
  numcount.Caption = "0";
  CheckCallCount();
  RefreshBoard();
  for (const Column& col : Columns()) {
    (this->*col.exclude).Visible = true;
    (this->*col.allow).Visible = false;
  }
  for (const Column& col : Columns()) {
    (this->*col.sideExclude).Visible = true;
    (this->*col.sideAllow).Visible = false;
  }
  for (const Column& col : Columns()) {
    (this->*col.calledLamp).Visible = true;
    (this->*col.excludedLamp).Visible = false;
  }
  for (const Column& col : Columns()) (this->*col.bar).Visible = false;
  // A pool that had run dry can be called from again.
  if (wasEmpty) CallANumberButton.Enabled = true;
}

}  // namespace caller75
