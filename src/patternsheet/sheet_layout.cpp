// Laying the pattern sheet out: the card-count layouts, the picking of a prepared sheet for them, and the
// build that shows the pick and greys it for the pattern on the sheet.

#include "bingo/catalogue.h"
#include "patternsheet/printpattern.h"

namespace patternsheet {

namespace {

// The name of prepared sheet i in the card list and in Label6.
std::string PreparedCardName(int i) { return "CardRow1Card" + std::to_string(i); }

// Slots 1 to 4 show picture i of the pick, slots 5 and 6 picture 29 - i.
int PictureOfPick(int slot, int i) { return slot <= 4 ? i : PrintPattern::kCardsPerSlot - 1 - i; }

}  // namespace

void PrintPattern::EmptySlots(int lastSlot) {
  for (int slot = 1; slot <= lastSlot; ++slot) {
    for (int i = 0; i < kCardsPerSlot; ++i) {
      forms::Image& picture = SlotPicture(slot, i);
      picture.Top = SlotTop(slot);
      picture.Left = SlotLeft(slot);
      picture.Visible = false;
    }
  }
}

// ---- The card-count layouts -----------------------------------------------------------------------------

void PrintPattern::LayOut(int n) {
  // The count, its check mark and the other five buttons.
  CardNumTXT.Text = std::to_string(n);
  for (int m = 1; m <= 6; ++m) LayoutMark(m).Visible = m == n;
  for (int m = 1; m <= 6; ++m) LayoutButton(m).Visible = m != n;
  // Every picture at its slot's place and hidden, every overlay hidden, whatever the count.
  EmptySlots(kSlots);
  for (int slot = 1; slot <= kSlots; ++slot) ShowGrey(slot, bingo::CellSet());
  // The thirty prepared sheets, once each.
  CardList.Clear();
  for (int i = 0; i < kCardsPerSlot; ++i) CardList.AddItem(PreparedCardName(i));
  GenerateBingoCards_Click();
}

void PrintPattern::OneCard_Click() { LayOut(1); }
void PrintPattern::TwoCard_Click() { LayOut(2); }
void PrintPattern::ThreeCard_Click() { LayOut(3); }
void PrintPattern::FourCard_Click() { LayOut(4); }
void PrintPattern::FiveCard_Click() { LayOut(5); }
void PrintPattern::SixCard_Click() { LayOut(6); }

// ---- Picking a prepared sheet ---------------------------------------------------------------------------

void PrintPattern::PickCards(int n) {
  // The slots of the layout emptied, their pictures at their places.
  EmptySlots(n);
  // One of the sheets in the list, which keeps all of them: the same sheet may come up again at once.
  if (CardList.ListCount() > 0) Label6.Caption = CardList.List(forms::RandomPick(CardList.ListCount()));
  // The pictures of the sheet named, when it is one of the thirty.
  for (int i = 0; i < kCardsPerSlot; ++i) {
    if (Label6.Caption != PreparedCardName(i)) continue;
    for (int slot = 1; slot <= n; ++slot) SlotPicture(slot, PictureOfPick(slot, i)).Visible = true;
  }
}

void PrintPattern::GenerateONEcard() { PickCards(1); }
void PrintPattern::GenerateTWOcard() { PickCards(2); }
void PrintPattern::GenerateTHREEcard() { PickCards(3); }
void PrintPattern::GenerateFOURcard() { PickCards(4); }
void PrintPattern::GenerateFIVEcard() { PickCards(5); }
void PrintPattern::GenerateSIXcard() { PickCards(6); }

// ---- The build --------------------------------------------------------------------------------------------

void PrintPattern::GenerateBingoCards_Click() {
  // Every test of each stage is made, whatever the earlier ones gave.
  // The pick for every layout marked.
  for (int n = 1; n <= 6; ++n)
    if (LayoutMark(n).Visible) PickCards(n);
  // No Pattern is known by the game chosen in the sheet's own list.
  for (int n = 1; n <= 6; ++n)
    if (GameNameLBL.Caption == "No Pattern Game" && LayoutMark(n).Visible) NOPatternBlockCard1();
  // The greying of every banner shown, once for every layout marked.
  for (int id = 1; id <= bingo::kCustomPatternId; ++id)
    for (int n = 1; n <= 6; ++n)
      if (LayoutMark(n).Visible && patternbanner(id).Visible) GreyForBanner(id);
}

}  // namespace patternsheet
