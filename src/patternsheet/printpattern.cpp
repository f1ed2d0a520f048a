// The pattern sheet window: the lookups over its families of controls, its load, its own buttons, and the
// resets of its pattern card and print side.

#include "patternsheet/printpattern.h"

#include "bingo/catalogue.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"

namespace patternsheet {

using bingo::CellSet;

// ---- Lookups over the families ------------------------------------------------------------------------

namespace {

using Family = forms::ControlArray<forms::Image> PrintPattern::*;
// Entry slot - 1 belongs to that slot. The entries are pointers to members, not addresses of
// controls, so one constant table serves whichever form applies it to its own this.
constexpr Family kSlotPictures[PrintPattern::kSlots] = {&PrintPattern::C1Small1, &PrintPattern::C2Small1,
                                                        &PrintPattern::C3Small1, &PrintPattern::C4Small1,
                                                        &PrintPattern::C5Small1, &PrintPattern::C6Small1};
// The names carry no slot number, so the order here alone ties an overlay family to its slot: slot
// 5 is TopRightBlock2, slot 6 BottomRightBlock2. It must stay in step with kSlotPictures.
constexpr Family kSlotOverlays[PrintPattern::kSlots] = {
    &PrintPattern::TopLeftBlock,     &PrintPattern::TopRightBlock,  &PrintPattern::BottomLeftBlock,
    &PrintPattern::BottomRightBlock, &PrintPattern::TopRightBlock2, &PrintPattern::BottomRightBlock2};

using Single = forms::Image PrintPattern::*;
// Marks and buttons are two parallel tables: entry n - 1 in both stands for the layout of n cards.
constexpr Single kMarks[6] = {&PrintPattern::OneCardCHECK,   &PrintPattern::TwoCardCHECK, &PrintPattern::ThreeCardCHECK,
                              &PrintPattern::FourCardCHECK,  &PrintPattern::FiveCardCHECK, &PrintPattern::SixCardCHECK};
constexpr Single kButtons[6] = {&PrintPattern::OneCard,  &PrintPattern::TwoCard,  &PrintPattern::ThreeCard,
                                &PrintPattern::FourCard, &PrintPattern::FiveCard, &PrintPattern::SixCard};

// The column show/hide pairs, B to O.
struct ColumnPair {
  Single show, hide;
};
// Indexed by column, 0 for B to 4 for O. The click handlers pass the same numbers to
// SwapColumnButtons, so reordering the rows would make a click switch another column's buttons.
constexpr ColumnPair kColumnPairs[5] = {{&PrintPattern::ShowB, &PrintPattern::hideB},
                                        {&PrintPattern::ShowI, &PrintPattern::HideI},
                                        {&PrintPattern::ShowN, &PrintPattern::HideN},
                                        {&PrintPattern::ShowG, &PrintPattern::HideG},
                                        {&PrintPattern::ShowO, &PrintPattern::HideO}};

}  // namespace

// Slots count from 1 to 6 and are not checked here; slot 0 would read before the start of the
// table.
forms::ControlArray<forms::Image>& PrintPattern::SlotPictures(int slot) { return this->*kSlotPictures[slot - 1]; }
forms::ControlArray<forms::Image>& PrintPattern::SlotOverlays(int slot) { return this->*kSlotOverlays[slot - 1]; }
// The picture index goes to the control array as it is, while the cell number below counts from 1
// and is lowered by one.
forms::Image& PrintPattern::SlotPicture(int slot, int i) { return SlotPictures(slot)(i); }
forms::Image& PrintPattern::SlotOverlay(int slot, int cell) { return SlotOverlays(slot)(cell - 1); }
forms::Image& PrintPattern::LayoutMark(int n) { return this->*kMarks[n - 1]; }
forms::Image& PrintPattern::LayoutButton(int n) { return this->*kButtons[n - 1]; }
// One flat array holds the print overlays of all slots, 25 in a row for each: slot 1 cell 1 is
// index 0, slot 2 cell 1 is 25, slot 6 cell 25 is 149.
forms::Image& PrintPattern::PrintOverlay(int slot, int cell) { return greyout(25 * (slot - 1) + cell - 1); }

forms::Image& PrintPattern::PrintTwin(int slot, int i) {
  // The written return type makes this hand back the control itself; a deduced one would be a
  // copy.
  const auto at = [i](std::array<forms::Image, kCardsPerSlot>& twins) -> forms::Image& {
    return twins[static_cast<size_t>(i)];
  };
  // In slot 1 even indexes climb from the front and odd ones descend from the back, so no two
  // share a twin: with 30 cards, i = 3 gives 29 - 1 = 28, which is A29. The other slots pair
  // picture i with twin i.
  switch (slot) {
    case 1:
      // Slot 1 pairs its pictures with its twins from both ends: 0 with A1, 1 with A30, 2 with A2, ...
      return A[static_cast<size_t>(i % 2 == 0 ? i / 2 : kCardsPerSlot - 1 - (i - 1) / 2)];
    case 2: return at(B);
    case 3: return at(C);
    case 4: return at(D);
    case 5: return EBIGCard(i);
    // Slot 6 lands here, and so would a number outside 1 to 6.
    default: return at(F);
  }
}

// EBIGCard is a control array with its own ForEach, so it cannot join the loop over the plain
// arrays. A new twin family has to be added here too, or ResetCards would leave it showing.
void PrintPattern::ForEachTwin(const std::function<void(forms::Image&)>& f) {
  for (auto* twins : {&A, &B, &C, &D}) {
    for (forms::Image& twin : *twins) f(twin);
  }
  EBIGCard.ForEach(f);
  for (forms::Image& twin : F) f(twin);
}

// The overlays' visibility is itself the record of which cells are grey; no separate set is kept.
// With none visible the result is empty.
CellSet PrintPattern::GreyCells(int slot) {
  CellSet grey;
  for (int k = 1; k <= bingo::kCells; ++k) grey = grey.Set(k, SlotOverlay(slot, k).Visible);
  return grey;
}

// ---- Events -------------------------------------------------------------------------------------------

void PrintPattern::BindEvents() {
  using Handler = void (PrintPattern::*)();
  static constexpr Handler kCountHandlers[6] = {&PrintPattern::OneCard_Click,   &PrintPattern::TwoCard_Click,
                                                &PrintPattern::ThreeCard_Click, &PrintPattern::FourCard_Click,
                                                &PrintPattern::FiveCard_Click,  &PrintPattern::SixCard_Click};
  for (int n = 1; n <= 6; ++n) {
    // Captured by value, so each button keeps its own handler after the loop has moved on.
    const Handler h = kCountHandlers[n - 1];
    LayoutButton(n).OnClick([this, h] { (this->*h)(); });
  }
  GenerateBingoCards.OnClick([this] { GenerateBingoCards_Click(); });
  PrintCardsOut.OnClick([this] { PrintCardsOut_Click(); });
  ChooseGamePatternButton.OnClick([this] { ChooseGamePatternButton_Click(); });
  CustomPatternButton.OnClick([this] { CustomPatternButton_Click(); });
  ExitButton.OnClick([this] { ExitButton_Click(); });
  // Both handler tables follow the column order of kColumnPairs, since the loop below uses one
  // index for all three.
  static constexpr Handler kShowHandlers[5] = {&PrintPattern::ShowB_Click, &PrintPattern::ShowI_Click,
                                               &PrintPattern::ShowN_Click, &PrintPattern::ShowG_Click,
                                               &PrintPattern::ShowO_Click};
  static constexpr Handler kHideHandlers[5] = {&PrintPattern::hideB_Click, &PrintPattern::HideI_Click,
                                               &PrintPattern::HideN_Click, &PrintPattern::HideG_Click,
                                               &PrintPattern::HideO_Click};
  for (int c = 0; c < 5; ++c) {
    const Handler show = kShowHandlers[c], hide = kHideHandlers[c];
    (this->*kColumnPairs[c].show).OnClick([this, show] { (this->*show)(); });
    (this->*kColumnPairs[c].hide).OnClick([this, hide] { (this->*hide)(); });
  }
  GameList.OnClickItem = [this] { GameList_Click(); };
}

// ---- Loading ------------------------------------------------------------------------------------------

void PrintPattern::Form_Load() {
  Label6.Visible = false;
  GameList.Visible = false;
  GameNameLBL.Visible = false;
  GameNameLBL.Move(0, 0);
  // The card and the print side are emptied before the one-card layout at the end builds on them.
  ResetBingoCardPattern();
  ResetCards();
  // The banner of the pattern the chooser shows (its custom banner is never copied).
  for (int i = 0; i <= 20; ++i) {
    // All 21 banners are stacked on one spot, so making one visible is enough to switch to it.
    patternbanner(i).Visible = false;
    patternbanner(i).Move(kBannerLeft, kLoadedBannerTop);
  }
  patterns::ChooseGame& chooser = *::ChooseGame;
  // Runs after the hiding loop, so only the chooser's current banner ends up showing. If the
  // chooser shows its custom banner, none is shown here.
  for (int i = 0; i < bingo::kPremadePatterns; ++i)
    if (chooser.patternbanner(i).Visible) patternbanner(i).Visible = true;
  for (const ColumnPair& pair : kColumnPairs) {
    (this->*pair.show).Visible = false;
    (this->*pair.hide).Visible = false;
  }
  // One card, picked and greyed for that banner's pattern.
  OneCard_Click();
  // The game list in PatternId order.
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) GameList.AddItem(row.gameName);
  // Hidden, yet its text still matters: RelayOutIfShown compares it with 1 to 4 to decide which
  // layout to build again.
  CardNumTXT.Visible = false;
}

// ---- The sheet's own buttons --------------------------------------------------------------------------

void PrintPattern::ChooseGamePatternButton_Click() { GameList.Visible = true; }

void PrintPattern::CustomPatternButton_Click() {
  // Make A Custom Pattern: the editor opens, the chooser's small card is emptied for the pattern to be made,
  // and the sheet closes.
  ::CustomGame->Show();
  // This empties the chooser's card; the sheet's own card is emptied by ResetBingoCardPattern.
  ResetRedBlocks();
  Unload();
}

// Draws from the editor's bag without the refill that the editor's own PickNumber does. Once the
// bag is empty, a draw here changes nothing and the editor's Text1 keeps its last number.
void PrintPattern::PickNumber() { ::CustomGame->DrawFromBag(); }

void PrintPattern::ExitButton_Click() { Unload(); }

void PrintPattern::ResetRedBlocks() { ::ChooseGame->ResetRedBlocks(); }

// Leaves exactly one button of the pair visible, whatever showed before, which also ends the state
// after loading where both are hidden. Column c must be 0 to 4.
void PrintPattern::SwapColumnButtons(int c, bool showTheShowButton) {
  forms::Image& show = this->*kColumnPairs[c].show;
  forms::Image& hide = this->*kColumnPairs[c].hide;
  if (showTheShowButton) {
    show.Visible = true;
    hide.Visible = false;
  } else {
    show.Visible = false;
    hide.Visible = true;
  }
}

// The flag names the button that appears, not the one clicked: a click on hide brings up show, and
// the reverse below. Only the two buttons change here, no cells or cards.
void PrintPattern::hideB_Click() { SwapColumnButtons(0, true); }
void PrintPattern::HideI_Click() { SwapColumnButtons(1, true); }
void PrintPattern::HideN_Click() { SwapColumnButtons(2, true); }
void PrintPattern::HideG_Click() { SwapColumnButtons(3, true); }
void PrintPattern::HideO_Click() { SwapColumnButtons(4, true); }
void PrintPattern::ShowB_Click() { SwapColumnButtons(0, false); }
void PrintPattern::ShowI_Click() { SwapColumnButtons(1, false); }
void PrintPattern::ShowN_Click() { SwapColumnButtons(2, false); }
void PrintPattern::ShowG_Click() { SwapColumnButtons(3, false); }
void PrintPattern::ShowO_Click() { SwapColumnButtons(4, false); }

// ---- The background picture around printing ------------------------------------------------------------

void PrintPattern::RemovePicture() {
  // Kept before the picture is cleared on the next line, or there would be nothing to restore.
  // Each call needs its RestoreMyPicture before the next one, since a second call in a row would
  // keep the empty picture.
  KeptPicture = Picture;
  Picture = "";
  BackColor = forms::kWhite;
}

void PrintPattern::RestoreMyPicture() { Picture = KeptPicture; }

// ---- Resets ---------------------------------------------------------------------------------------------

void PrintPattern::ResetCards() {
  // Covers the print overlays and twins of every slot. The slot pictures and their own overlays
  // are left alone, so GreyCells still gives the same answer afterwards.
  greyout.ForEach([](forms::Image& g) { g.Visible = false; });
  ForEachTwin([](forms::Image& twin) { twin.Visible = false; });
}

// A default CellSet holds no cells, so showing it puts out the whole card.
void PrintPattern::ResetBingoCardPattern() { ShowCells(CellSet()); }

void PrintPattern::CopyRedOver() {
  // The union of the two cards: a cell lit here stays lit.
  patterns::ChooseGame& chooser = *::ChooseGame;
  // Cells are only ever switched on: with cell 3 lit here and cell 7 in the chooser, both are lit
  // afterwards. For an exact copy the card must be emptied first.
  for (int k = 1; k <= bingo::kCells; ++k)
    if (chooser.RedCell(k).Visible) RedCell(k).Visible = true;
}

}  // namespace patternsheet
