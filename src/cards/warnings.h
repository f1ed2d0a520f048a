#pragma once
// The card sheet's two warnings, each shown modeless beside the sheet, its words in its background picture:
// deleting every generated card asks first; and above 32,000 card numbers no sheet is made until the host
// deletes every generated card or cancels. Yes and Delete act on the card sheet, loading it hidden if it was
// closed meanwhile.

#include "app/dialogs/small_dialog.h"

namespace cards {

class DeleteGenCardWarning : public app::SmallDialog {
 public:
  DeleteGenCardWarning();

  forms::Image YesButton;
  forms::Image NoButton;

  void YesButton_Click();
  void NoButton_Click();

 protected:
  void Form_Load() override;
  // The close box deletes nothing, as No does.
  void Form_CloseBox() override { NoButton_Click(); }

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
