#pragma once
// The window of thirty ready-made 90-ball ticket sheets: Generate shows one at random, none twice until
// all thirty have been shown; Print prints the sheet shown; Exit closes the window.

#include "forms/forms.h"

namespace caller90 {

class PrintPattern90 : public forms::Form {
 public:
  PrintPattern90();

  forms::ControlArray<forms::Image> Bingo90Card{"Bingo90Card"};
  forms::Image GenerateCardButton;
  forms::Image PrintOutCardButton;
  forms::Image ExitButton;
  forms::ListBox CardList;      // the sheets not yet shown in this cycle, "0" to "29", shuffled
  forms::Label CurrentNumberLBL;  // the sheet picked last
  forms::Label CardCountLBL;      // how many sheets are left in the cycle

  void CardReload();
  void RandomItUp();
  void PickACard();
  void CheckCardNumber();

  // What a print puts on the page: the window as it stands with the three buttons hidden and the sheets
  // moved to the top-left corner, cut to the sheet's size. Drawn off-screen; the window does not change.
  forms::Picture PrintedPage();

 protected:
  void Form_Load() override;

 private:
  void Design();
  void GenerateCardButton_Click();
  void PrintOutCardButton_Click();
  void ExitButton_Click();

  void SetNormalLayout();
  void PlaceSheets(float left, float top);
  void ShowButtons(bool visible);
};

}  // namespace caller90

extern forms::FormRef<caller90::PrintPattern90> PrintPattern90;
