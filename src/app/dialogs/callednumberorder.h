#pragma once
// The called numbers in call order: a click on any lamp of the caller's board opens this window, which
// shows the numbers called so far on a grid of fifteen by five, first call first. It is a snapshot: it
// copies the caller's called list when it loads and does not follow later calls while it stays open.

#include "app/dialogs/small_dialog.h"

namespace app {

class CalledNumberORDER : public SmallDialog {
 public:
  CalledNumberORDER();

  // Room for this many calls: five rows of fifteen.
  static constexpr int kPlaces = 75;

  forms::Image GoBackButton;
  forms::ControlArray<forms::Label> CallNum{"CallNum"};  // CallNum(i): the (i+1)th call
  forms::ListBox List2;                                  // the window's copy of the called list
  forms::Label TotalCallsLBL;                            // how many entries the copy holds

  // Appends the names of the numbers the caller's game called, in call order, to this window's copy.
  void copyListBox();
  // Counts the copy into TotalCallsLBL and shows one label per call, as many as there is room for.
  void SeeHowManyNumbersAreCalled();
  void GoBackButton_Click();

 protected:
  void Form_Load() override;
  void Form_CloseBox() override { GoBackButton_Click(); }

 private:
  void Design();
};

}  // namespace app

extern forms::FormRef<app::CalledNumberORDER> CalledNumberORDER;
