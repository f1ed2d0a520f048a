#pragma once
// The two windows of wild-number bingo: the introduction shown when the host arms the mode, and "Wild Numbers
// Called", which shows the numbers a wild call called. Both are modeless and close themselves by unloading;
// the caller never closes them.

#include <string>
#include <vector>

#include "app/dialogs/small_dialog.h"

namespace gamelist {

// What wild-number bingo is, with an example.
class WildNumberBingoInfo : public app::SmallDialog {
 public:
  WildNumberBingoInfo();

  forms::Image OKButton;

  void OKButton_Click();

 protected:
  void Form_Load() override;

 private:
  void Design();
};

// The numbers the latest wild call called.
class ShowWildNumbers : public app::SmallDialog {
 public:
  ShowWildNumbers();

  // Two rows of five: labels 1 to 5, then 6 to 10; label 0 lies below the window.
  forms::ControlArray<forms::Label> WildNumbLBL{"WildNumbLBL"};
  forms::Image OKButton;

  void OKButton_Click();
  // Shows the digit set of a wild call (at most eight names): name i in label i, and the first name once more
  // in label 10, the last of the second row. Labels the set does not reach are emptied, so that a window left
  // open shows only the latest call.
  void ShowNumbers(const std::vector<std::string>& names);

 protected:
  void Form_Load() override;

 private:
  void Design();
};

}  // namespace gamelist

extern forms::FormRef<gamelist::WildNumberBingoInfo> WildNumberBingoInfo;
extern forms::FormRef<gamelist::ShowWildNumbers> ShowWildNumbers;
