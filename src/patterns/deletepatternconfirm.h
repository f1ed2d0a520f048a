#pragma once
// The question the editor asks before it deletes a saved pattern: the pattern's name, Yes and No.

#include "app/dialogs/yes_no_dialog.h"

namespace patterns {

class DeletePatternConfirm : public app::YesNoDialog {
 public:
  DeletePatternConfirm();

  forms::Label GamePatternLBL;  // the name of the pattern to delete

 protected:
  void Form_Load() override;
  bool Yes() override;

 private:
  void Design();
};

}  // namespace patterns

extern forms::FormRef<patterns::DeletePatternConfirm> DeletePatternConfirm;
