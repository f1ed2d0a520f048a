#include "caller90/printpattern90.h"

#include <algorithm>

#include "bingo/shuffle.h"
#include "caller90/value_text.h"

forms::FormRef<caller90::PrintPattern90> PrintPattern90{"PrintPattern90"};

namespace caller90 {

namespace {
// Where the sheets stand in the window, and the size of one sheet.
constexpr float kSheetLeft = 3120, kSheetTop = 840;
constexpr float kSheetWidth = 11760, kSheetHeight = 6960;
}  // namespace

PrintPattern90::PrintPattern90() : forms::Form("PrintPattern90") { Design(); }

void PrintPattern90::Form_Load() {
  CardList.Visible = false;
  CurrentNumberLBL.Visible = false;
  CardCountLBL.Visible = false;
  SetNormalLayout();
  CardReload();
  RandomItUp();
  ShowAll(Bingo90Card, false);
  PlaceSheets(kSheetLeft, kSheetTop);
}

void PrintPattern90::SetNormalLayout() {
  SetWidth(15000);
  SetHeight(8850);
}

void PrintPattern90::PlaceSheets(float left, float top) {
  Bingo90Card.ForEach([left, top](forms::Image& sheet) { sheet.Move(left, top); });
}

void PrintPattern90::ShowButtons(bool visible) {
  GenerateCardButton.Visible = visible;
  PrintOutCardButton.Visible = visible;
  ExitButton.Visible = visible;
}

void PrintPattern90::CardReload() {
  for (int k = 0; k < 30; ++k) CardList.AddItem(std::to_string(k));
}

void PrintPattern90::RandomItUp() { bingo::TwoPassShuffle(CardList); }

void PrintPattern90::GenerateCardButton_Click() { PickACard(); }

void PrintPattern90::PickACard() {
  CardCountLBL.Caption = std::to_string(CardList.ListCount());
  if (CardCountLBL.Caption == "0") {
    // The cycle is used up: a new one of all thirty.
    CardReload();
    RandomItUp();
  }
  const int a = forms::RandomPick(CardList.ListCount());
  CurrentNumberLBL.Caption = CardList.List(a);
  CardList.RemoveItem(a);
  CardCountLBL.Caption = std::to_string(CardList.ListCount());
  CheckCardNumber();
}

void PrintPattern90::CheckCardNumber() {
  ShowAll(Bingo90Card, false);
  PlaceSheets(kSheetLeft, kSheetTop);
  const int k = ExactNumber(CurrentNumberLBL.Caption, 0, 29);
  if (k >= 0) Bingo90Card(k).Visible = true;
}

forms::Picture PrintPattern90::PrintedPage() {
  // Drawn in one go with no event in between, so the window on screen never shows the print layout.
  ShowButtons(false);
  PlaceSheets(0, 0);
  forms::Picture whole = forms::CaptureForm(*this);
  PlaceSheets(kSheetLeft, kSheetTop);
  ShowButtons(true);
  const int w = std::min(whole.PixelWidth(), static_cast<int>(kSheetWidth / forms::kTwipsPerPixel));
  const int h = std::min(whole.PixelHeight(), static_cast<int>(kSheetHeight / forms::kTwipsPerPixel));
  return forms::Picture(whole.Image().copy(0, 0, w, h));
}

void PrintPattern90::PrintOutCardButton_Click() {
  // The sheet shown, scaled to the page; with no printer or a failed job the host is told, and the window
  // stays as it is.
  forms::Printer.PrintFitted(PrintedPage());
}

void PrintPattern90::ExitButton_Click() { Unload(); }

}  // namespace caller90
