#pragma once
// The finished-game dialog: when all 75 numbers have been called the caller offers a new game. Yes starts
// a fresh game in the caller and keeps the voice language, No closes the dialog and leaves the game as it
// is, Exit ends the program. The dialog holds no state of its own.

#include "app/dialogs/yes_no_dialog.h"

namespace app {

class StartOver : public YesNoDialog {
 public:
  StartOver();

  forms::Image Exit;

  void Exit_Click();

 protected:
  bool Yes() override;

 private:
  void Design();
};

}  // namespace app

extern forms::FormRef<app::StartOver> StartOver;
