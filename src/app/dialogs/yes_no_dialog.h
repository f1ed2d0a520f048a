#pragma once
// A small dialog that asks the host a question answered Yes or No. No, and the close box, leave everything as
// it is and close the dialog; Yes does the dialog's own work and closes it once that work is done.

#include <string>

#include "app/dialogs/small_dialog.h"

namespace app {

class YesNoDialog : public SmallDialog {
 public:
  forms::Image YesButton;
  forms::Image NoButton;

  void YesButton_Click();
  void NoButton_Click();

 protected:
  explicit YesNoDialog(const std::string& name) : SmallDialog(name) {}

  // A button's place and size in twips, as designed.
  struct Place {
    float left, top, width, height;
  };
  // The two buttons, at their places.
  void AddYesNo(Place yes, Place no);

  // The work Yes does; true when it is done and the dialog closes, false when the dialog stays open.
  virtual bool Yes() = 0;

  void Form_CloseBox() override { NoButton_Click(); }
};

}  // namespace app
