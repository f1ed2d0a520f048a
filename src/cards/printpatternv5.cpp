// The card sheet window: its load, which ends with a first sheet shaded for No Pattern, its six cards and
// their lookups, Exit, and keeping the buttons out of use while a sheet is being saved or printed.

#include "cards/printpatternv5.h"

#include "bingo/card_files.h"
#include "bingo/custom_patterns.h"
#include "patterns/saved_patterns.h"

namespace cards {

void PrintPatternV5::BindEvents() {
  GameList.OnClickItem = [this] { GameList_Click(); };
  CustomPatternButton.OnClick([this] { CustomPatternButton_Click(); });
  GenerateCardButton2.OnClick([this] { GenerateCardButton2_Click(); });
  PrintOutCardButton.OnClick([this] { PrintOutCardButton_Click(); });
  DeleteGenCardsButton.OnClick([this] { DeleteGenCardsButton_Click(); });
  ExitButton.OnClick([this] { ExitButton_Click(); });
  GreyDark.OnClick([this] { GreyDark_Click(); });
  GreyMedium.OnClick([this] { GreyMedium_Click(); });
  GreyLight.OnClick([this] { GreyLight_Click(); });
  GenerateCardButton.OnClick([this] { GenerateCardButton_Click(); });
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
}

void PrintPatternV5::Form_Load() {
  SetWidth(14760);
  // The state holders out of sight.
  for (int k = 1; k <= kCards; ++k) NumberLabel(k).Visible = false;
  Command1.Visible = false;
  Command2.Visible = false;
  GenerateCardButton.Visible = false;
  GenerateCardButton2.Visible = true;
  for (int c = 0; c < 5; ++c) NumberList(c).Visible = false;
  PatternEx.Visible = false;
  ChooseGamePatternButton.Visible = false;
  lst.Visible = false;
  CustomGameNameLBL.Visible = false;
  CustomCardLBL.ForEach([](forms::Label& holder) { holder.Visible = false; });
  // The folder of the generated cards.
  if (!forms::DirExists(forms::ProgramPath(bingo::kCardsFolder))) {
    forms::MsgBox("invalid will create now");
    TellAtLoad(MakeCardsFolder());
  }
  LoadGeneratedCardNumbers();
  SheetFill();
  // Six cards: only the six-card marker shows; no count button shows.
  for (int n = 1; n <= kCards; ++n) {
    CountButton(n).Visible = false;
    CountCheck(n).Visible = n == kCards;
  }
  ShowRightNumberOFCards();
  // The banners stacked at their place; No Pattern's shows.
  for (int i = 0; i <= 19; ++i) {
    PatternLabel(i).Visible = false;
    PatternLabel(i).Move(200, 120);
  }
  PatternLabel(0).Visible = true;
  CustomLBLBack.Visible = false;
  CustomLBLBack.Move(200, 120);
  NameGameLabel.Visible = false;
  NameGameLabel.Move(200, 120);
  // The twenty premade games, then the saved custom patterns.
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) GameList.AddItem(row.gameName);
  // A line too long to name a file is listed cut short; a list file that cannot be used lists none, and is told
  // of.
  for (const std::string& name : patterns::ReadSavedPatterns()) GameList.AddItem(bingo::ListedEntry(name));
  // A first sheet, with card numbers but no card files.
  GenerateCardButton_Click();
  GameList.SetListIndex(0);
  GameList_Click();
}

void PrintPatternV5::ShowRightNumberOFCards() {
  for (int k = 1; k <= kCards; ++k) {
    CardFrame(k).Visible = true;
    CardFrame(k).Move(kCardPlaces[k - 1].left, kCardPlaces[k - 1].top);
  }
}

int PrintPatternV5::CardCount() {
  for (int n = kCards; n >= 1; --n)
    if (CountCheck(n).Visible) return n;
  return kCards;
}

void PrintPatternV5::ExitButton_Click() {
  // The sheet on show was saved with its cards, or cannot be printed: no card is saved here.
  SaveGeneratedCardNumbers(/*cardsFollow=*/false);
  Unload();
}

void PrintPatternV5::Form_CloseBox() {
  if (!Busy()) Unload();
}

// ---- The cards -------------------------------------------------------------------------------------------

forms::Label& PrintPatternV5::Cell(int card, int cell) {
  const int column = bingo::ColumnOfCell(cell);
  const int index = RowIndex(card, column, bingo::RowOfCell(cell));
  return index < 0 ? CardFree(card) : (*columns_[static_cast<size_t>(column)])(index);
}

forms::Label& PrintPatternV5::Header(int card, int column) {
  return (*columns_[static_cast<size_t>(column)])(HeaderIndex(card, column));
}

forms::Label& PrintPatternV5::PatternMark(int cell) {
  return (*marks_[static_cast<size_t>(bingo::ColumnOfCell(cell))])(bingo::RowOfCell(cell));
}

// ---- Busy ------------------------------------------------------------------------------------------------

void PrintPatternV5::EnableButtons(bool enabled) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &GameList, &CustomPatternButton, &GenerateCardButton2, &PrintOutCardButton, &DeleteGenCardsButton,
           &ExitButton, &GreyDark, &GreyMedium, &GreyLight}) {
    c->Enabled = enabled;
  }
}

SheetBusy::SheetBusy(PrintPatternV5& sheet) : sheet_(sheet) {
  if (sheet_.busy_++ == 0) sheet_.EnableButtons(false);
}

SheetBusy::~SheetBusy() {
  if (--sheet_.busy_ == 0) sheet_.EnableButtons(true);
}

}  // namespace cards
