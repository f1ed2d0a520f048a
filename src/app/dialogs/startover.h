#pragma once
// The finished-game dialog: when all 75 numbers have been called the caller offers a new game. Yes starts
// a fresh game in the caller and keeps the voice language, No closes the dialog and leaves the game as it
// is, Exit ends the program. The dialog holds no state of its own.

#include "app/dialogs/small_dialog.h"

namespace app {

class StartOver : public SmallDialog {
 public:
  StartOver();

  forms::Image YesButton;
  forms::Image NoButton;
  forms::Image Exit;

  void YesButton_Click();
  void NoButton_Click();
  void Exit_Click();

 protected:
  // Closing the dialog from its title bar leaves the game as it is, as No does.
  void Form_CloseBox() override { NoButton_Click(); }

 private:
  void Design();
};

}  // namespace app

extern forms::FormRef<app::StartOver> StartOver;
