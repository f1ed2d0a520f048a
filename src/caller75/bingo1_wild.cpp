// Wild-number bingo on the 75-ball caller: arming it, and the call that draws the wild number. The number
// drawn while wild-number mode is armed calls with it every number of the columns in play that ends in the
// same digit; none of that digit is drawn later in the game.

#include <algorithm>

#include "bingo/wild_numbers.h"
#include "caller75/bingo1.h"
#include "gamelist/wildwindows.h"

namespace caller75 {

void bingo1::WildNumberButton_Click() {
  WildNumberIcon.Visible = true;
  WildNumberBingoInfo->Show();
}

void bingo1::CallWithWildNumber() {
  WildNumTXT.Text = Label1.Caption.get();
  CallWildNumber();
  CopyWildNumbersToBigWindows();
  // The called list holds each number once, so its length is the count and never passes 75. When the wild
  // numbers bring the count to 75, the next call, which finds it there, offers a new game.
  if (std::atoi(numcount.Caption->c_str()) < 75) {
    numcount.Caption = std::to_string(List2.ListCount());
    CheckCallCount();
  }
}

void bingo1::CallWildNumber() {
  // 1. A wild call stops the auto-caller for good: the tick that made the call sees its switch off.
  TurnAutoCallerOFFButton_Click();
  // 2, 3, 4. The digit set of the columns in play. A column is in play while its bar over the pattern card
  // is hidden: every way a column leaves or rejoins play writes the bar, and neither window view hides it.
  WildList.Clear();
  const int wild = NumberOf(WildNumTXT.Text);
  bingo::ColumnSet inPlay;
  for (int c = 0; c < bingo::kColumns; ++c) inPlay = inPlay.Set(c, !ColumnBar(c).Visible);
  const auto& called = List2.Items();
  std::vector<std::string> newlyCalled;
  for (int k : bingo::WildDigitSet(wild, inPlay)) {
    const std::string& name = bingo::NumberName(k);
    WildList.AddItem(name);
    if (k != wild && std::find(called.begin(), called.end(), name) == called.end()) newlyCalled.push_back(name);
  }
  for (const std::string& name : newlyCalled) List2.AddItem(name);
  // 5. One armed draw gives one wild number.
  WildNumberIcon.Visible = false;
  // 6. No number of the digit is drawn later.
  Command2_Click();
  // 7. The board of the view in force.
  if (!ShowNumunCall.Visible) {
    CheckForCalledB();
    CheckForCalledI();
    CheckForCalledN();
    CheckForCalledG();
    CheckForCalledO();
  } else {
    SearchForUnCalledNumbersForWILD();
  }
}

void bingo1::Command2_Click() {
  const std::string& wild = WildNumTXT.Text;
  if (wild.empty()) return;
  for (int n = List1.ListCount() - 1; n >= 0; --n) {
    const std::string item = List1.List(n);
    if (!item.empty() && item.back() == wild.back()) List1.RemoveItem(n);
  }
}

// Lights the lamp of every called number and darkens none, as the switch to the called view does after it
// has darkened the board.
void bingo1::SearchForUnCalledNumbersForWILD() { SearchForCalledNumbers(); }

void bingo1::CopyWildNumbersToBigWindows() {
  ShowWildNumbers->Show();
  ShowWildNumbers->ShowNumbers(WildList.Items());
}

}  // namespace caller75
