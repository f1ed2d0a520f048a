/*
 * Sizes the two wild-number windows as they load, unloads each on its OK button and writes a
 * call's names into the second one's labels.
 */
#include "gamelist/wildwindows.h"

forms::FormRef<gamelist::WildNumberBingoInfo> WildNumberBingoInfo{"WildNumberBingoInfo"};
forms::FormRef<gamelist::ShowWildNumbers> ShowWildNumbers{"ShowWildNumbers"};

namespace gamelist {

WildNumberBingoInfo::WildNumberBingoInfo() : SmallDialog("WildNumberBingoInfo") { Design(); }

void WildNumberBingoInfo::Form_Load() {
  SetWidth(10605);
  SetHeight(7620);
}

void WildNumberBingoInfo::OKButton_Click() { Unload(); }

ShowWildNumbers::ShowWildNumbers() : SmallDialog("ShowWildNumbers") { Design(); }

void ShowWildNumbers::Form_Load() {
  SetHeight(8025);
  SetWidth(11700);
}

void ShowWildNumbers::OKButton_Click() { Unload(); }

void ShowWildNumbers::ShowNumbers(const std::vector<std::string>& names) {
  WildNumbLBL.ForEach([](forms::Label& l) { l.Caption = ""; });
  // Stopping at index 9 keeps label 10 for the repeated first name: three names fill labels 0, 1,
  // 2 and 10.
  for (size_t i = 0; i < names.size() && i < 10; ++i) {
    WildNumbLBL(static_cast<int>(i)).Caption = names[i];
    // Label 0 is out of sight, so the first name is seen only here; inside the loop, front() is
    // never reached on an empty list.
    WildNumbLBL(10).Caption = names.front();
  }
}

}  // namespace gamelist
