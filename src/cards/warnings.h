#pragma once
// The card sheet's two warnings, each shown modeless beside the sheet, its words in its background picture:
// deleting every generated card asks first; and above 32,000 card numbers no sheet is made until the host
// deletes every generated card or cancels. Yes and Delete act on the card sheet, loading it hidden if it was
// closed meanwhile.

#include "app/dialogs/yes_no_dialog.h"

namespace cards {

class DeleteGenCardWarning : public app::YesNoDialog {
 public:
  DeleteGenCardWarning();

 protected:
  void Form_Load() override;
  bool Yes() override;

 private:
  void Design();
};

class MaxNumExceedWarn : public app::SmallDialog {
 public:
  MaxNumExceedWarn();

  forms::Image OKButton;      // deletes every generated card and starts afresh
  forms::Image CancelButton;  // leaves everything as it is

  void OKButton_Click();
  void CancelButton_Click();

 protected:
  void Form_CloseBox() override { CancelButton_Click(); }

 private:
  void Design();
};

}  // namespace cards

extern forms::FormRef<cards::DeleteGenCardWarning> DeleteGenCardWarning;
extern forms::FormRef<cards::MaxNumExceedWarn> MaxNumExceedWarn;
