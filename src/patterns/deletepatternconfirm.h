#pragma once
// The question the editor asks before it deletes a saved pattern: the pattern's name, Yes and No.

#include "app/dialogs/small_dialog.h"

namespace patterns {

class DeletePatternConfirm : public app::SmallDialog {
 public:
  DeletePatternConfirm();

  forms::Label GamePatternLBL;  // the name of the pattern to delete
  forms::Image YesButton, NoButton;

  void YesButton_Click();
  void NoButton_Click();

 protected:
  void Form_Load() override;
  // Closing the window answers No.
  void Form_CloseBox() override { NoButton_Click(); }

 private:
  void Design();
};

}  // namespace patterns

extern forms::FormRef<patterns::DeletePatternConfirm> DeletePatternConfirm;
