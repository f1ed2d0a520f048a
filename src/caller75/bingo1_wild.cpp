// Wild-number bingo on the 75-ball caller: arming it, and the call that draws the wild number. The number
// drawn while wild-number mode is armed calls with it every number of the columns in play that ends in the
// same digit; none of that digit is drawn later in the game. The game makes the expansion with the draw; the
// procedures here show it.

#include "caller75/bingo1.h"
#include "gamelist/wildwindows.h"

namespace caller75 {

void bingo1::WildNumberButton_Click() {
  ArmWild(true);
  WildNumberBingoInfo->Show();
}

void bingo1::CallWithWildNumber(const bingo::WildCall& call) {
  WildNumTXT.Text = Label1.Caption.get();
  wildCall_ = call;
  CallWildNumber();
  CopyWildNumbersToBigWindows();
}

void bingo1::CallWildNumber() {
  // A wild call stops the auto-caller for good: the tick that made the call sees its switch off.
  TurnAutoCallerOFFButton_Click();
  // The digit set of the columns in play, as the game called it.
  WildList.Clear();
  for (int k : wildCall_.digitSet) WildList.AddItem(bingo::NumberName(k));
  // No number of the digit is drawn later.
  Command2_Click();
  // The board of the view in force.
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
  // The game took the wild number's digit out of the pool with the draw; the pool list shows it.
  ShowGame();
}

// Lights the lamp of every called number and darkens none, as the switch to the called view does after it
// has darkened the board.
void bingo1::SearchForUnCalledNumbersForWILD() { SearchForCalledNumbers(); }

void bingo1::CopyWildNumbersToBigWindows() {
  ShowWildNumbers->Show();
  ShowWildNumbers->ShowNumbers(WildList.Items());
}

}  // namespace caller75
