#pragma once
// The start window: the choice of 75-ball or 90-ball bingo, and the way out of the program.

#include "forms/forms.h"

namespace app {

class Welcome : public forms::Form {
 public:
  Welcome();

  // Two buttons the load hides for good.
  forms::CommandButton CardTracker;
  forms::CommandButton CardButton;
  forms::Image Choose75NumberBingo;
  forms::Image Choose90NumberBingoButton;
  forms::Image Exit;
  forms::Image Image1;

  void Choose75NumberBingo_Click();
  void Choose90NumberBingoButton_Click();
  void Exit_Click();

 protected:
  void Form_Load() override;
  // Closing the start window ends the program, as its Exit does.
  void Form_CloseBox() override { Exit_Click(); }

 private:
  void Design();
};

}  // namespace app

extern forms::FormRef<app::Welcome> Welcome;
