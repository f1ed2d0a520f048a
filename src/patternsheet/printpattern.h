#pragma once
// The pattern sheet: a page of one to six ready-made 75-ball card pictures, each with a grey square over
// every cell outside the chosen pattern, that can be printed for the players. Nothing shows the window: the
// first pattern choice of a run loads it, hidden, and every later choice writes its banner and pattern cells.
//
// Six card slots, numbered 1 to 6 (1, 2, 5 the top row from the left, 3, 4, 6 the bottom row). Each slot
// holds 30 prepared card pictures stacked at its place, of which at most one shows, and 25 grey overlays,
// overlay k - 1 over CellNumber k. For printing each slot has a print box with a print-size twin of each of
// its pictures and 25 print-size overlays; the six print boxes stand in the page box Picture1.
//
// The print side (Picture1 with the print boxes, Picture2) is hidden in the design; every other control is
// created visible and the load hides what must not show.

#include <array>
#include <functional>
#include <string>

#include "app/caller_parts/pattern_card.h"
#include "bingo/cells.h"
#include "forms/forms.h"

namespace patternsheet {

class PrintPattern : public forms::Form, public app::PatternCard {
 public:
  PrintPattern();

  static constexpr int kSlots = 6;
  static constexpr int kCardsPerSlot = 30;
  // Where slot s (1 to 6) shows its card, in twips.
  static float SlotLeft(int slot);
  static float SlotTop(int slot);
  // Where the banners stand: after the load, after a choice in the chooser, after a choice in the game list.
  // A print-size twin of a prepared card picture, as designed.
  static constexpr float kTwinWidth = 4770, kTwinHeight = 4980;
  static constexpr float kBannerLeft = 120, kLoadedBannerTop = 1440, kChosenBannerTop = 120, kListBannerTop = 1380;

  // ---- Card slots: the prepared pictures (items 0 to 29) and the grey overlays (items 0 to 24) ----
  forms::ControlArray<forms::Image> C1Small1{"C1Small1"}, C2Small1{"C2Small1"}, C3Small1{"C3Small1"};
  forms::ControlArray<forms::Image> C4Small1{"C4Small1"}, C5Small1{"C5Small1"}, C6Small1{"C6Small1"};
  forms::ControlArray<forms::Image> TopLeftBlock{"TopLeftBlock"}, TopRightBlock{"TopRightBlock"};
  forms::ControlArray<forms::Image> BottomLeftBlock{"BottomLeftBlock"}, BottomRightBlock{"BottomRightBlock"};
  forms::ControlArray<forms::Image> TopRightBlock2{"TopRightBlock2"}, BottomRightBlock2{"BottomRightBlock2"};

  // ---- The pattern: banners 0 to 20 by PatternId; the cells Red1 .. Red25, the bars NoB .. NoO and the
  // blank card come with app::PatternCard ----
  forms::ControlArray<forms::Image> patternbanner{"patternbanner"};

  // ---- Layout: the card-count buttons, their check marks, and the state of the layout ----
  forms::Image OneCard, TwoCard, ThreeCard, FourCard, FiveCard, SixCard;
  forms::Image OneCardCHECK, TwoCardCHECK, ThreeCardCHECK, FourCardCHECK, FiveCardCHECK, SixCardCHECK;
  forms::TextBox CardNumTXT;  // the number of cards, "1" to "6"
  forms::ListBox CardList;    // the 30 prepared sheets "CardRow1Card0" .. "CardRow1Card29"
  forms::Label Label6;        // the prepared sheet picked last

  // ---- Buttons and the game list ----
  forms::Image GenerateBingoCards, PrintCardsOut, ChooseGamePatternButton, CustomPatternButton, ExitButton;
  forms::Image ShowB, hideB, ShowI, HideI, ShowN, HideN, ShowG, HideG, ShowO, HideO;
  forms::ListBox GameList;
  forms::TextBox BChoose, IChoose, NChoose, GChoose, OChoose;

  // ---- Print side: the page box, the scratch box, the six print boxes and what they hold ----
  forms::PictureBox Picture1, Picture2;
  forms::ControlArray<forms::PictureBox> picBig{"picBig"};
  forms::Label GameNameLBL;  // inside picBig(0): the game last chosen in the game list
  // The print-size twins: A[n - 1] is the control A<n> of slot 1, and so on; slot 5 has the array EBIGCard.
  std::array<forms::Image, kCardsPerSlot> A, B, C, D, F;
  forms::ControlArray<forms::Image> EBIGCard{"EBIGCard"};
  forms::ControlArray<forms::Image> greyout{"greyout"};

  // The background picture set aside while the sheet is laid out for printing.
  std::string KeptPicture;

  // ---- Lookups over the families above ----
  forms::ControlArray<forms::Image>& SlotPictures(int slot);  // C1Small1 .. C6Small1
  forms::ControlArray<forms::Image>& SlotOverlays(int slot);  // TopLeftBlock .. BottomRightBlock2
  forms::Image& SlotPicture(int slot, int i);      // prepared picture i (0 to 29) of a slot
  forms::Image& SlotOverlay(int slot, int cell);   // the grey overlay over CellNumber `cell` of a slot
  forms::Image& PrintTwin(int slot, int i);         // the print-size twin of prepared picture i of a slot
  forms::Image& PrintOverlay(int slot, int cell);   // greyout(25 (slot - 1) + cell - 1)
  forms::Image& LayoutMark(int n);                  // OneCardCHECK .. SixCardCHECK
  forms::Image& LayoutButton(int n);                // OneCard .. SixCard
  // Every print-size twin, in the order A1 .. A30, B1 .. B30, C, D, EBIGCard(0 .. 29), F.
  void ForEachTwin(const std::function<void(forms::Image&)>& f);
  // The cells greyed on a slot's card now.
  bingo::CellSet GreyCells(int slot);
  // What goes to the printer: the page box drawn off-screen, as the print run lays it out.
  forms::Picture PrintedPage();

  // ---- Procedures, in the order of the window's interface ----
  // Draws one canned pattern number out of the custom editor's bag, without refilling it. Nothing calls it.
  void PickNumber();
  void RemovePicture();
  void RestoreMyPicture();
  void ResetRedBlocks();
  void ResetCards();
  void ResetBingoCardPattern();
  void PrintOutTheCards();
  void PutStuffBack();
  void Show1Card();
  void ShowBigGREYBlocks();
  void FiveCard_Click();
  void GenerateFIVEcard();
  void GenerateSIXcard();
  void ShowTheBigCards();
  void CopyRedOver();
  void FourCard_Click();
  void GenerateBingoCards_Click();
  void CUSTOMEPatternGame();
  void ContinueCustomGameSet();
  // The greying of each premade pattern (PatternId in brackets).
  void PICTUREFRAMEPatternGame();   // 19
  void ALLAROUNDFREEPatternGame();  // 18
  void CHECKEREDPatternGame();      // 17
  void ARROWPatternGame();          // 16
  void PALMTREEPatternGame();       // 15
  void CandlePatternGame();         // 14
  void KITEPatternGame();           // 13
  void BIGDIAMONDPatternGame();     // 12
  void SMALLDIAMONDPatternGame();   // 11
  void BOATANCHORPatternGame();     // 10
  void BIGIPatternGame();           // 9
  void BIGZPatternGame();           // 8
  void SMALLTPatternGame();         // 7
  void BigTPatternGame();           // 6
  void FullCardBlock();             // 5
  void TwoLineBlockCard();          // 4
  void OneLineBlockCard();          // 3
  void FourCornersPatternBlock();   // 2
  void BIGXPatternBlock();          // 1
  void NOPatternBlockCard1();       // 0, by the game name "No Pattern Game"
  void GenerateFOURcard();
  void GenerateTHREEcard();
  void GenerateTWOcard();
  void GenerateONEcard();
  void OneCard_Click();
  void PrintPic();
  void SixCard_Click();
  void TwoCard_Click();
  void ThreeCard_Click();
  void Resize();
  void AssignToPic();

  // The greying routine of a PatternId (1 to 20), as the build runs it for the banner shown.
  void GreyForBanner(int id);

  // ---- Event handlers ----
  void ChooseGamePatternButton_Click();
  void CustomPatternButton_Click();
  void ExitButton_Click();
  void GameList_Click();
  void hideB_Click();
  void HideG_Click();
  void HideI_Click();
  void HideN_Click();
  void HideO_Click();
  void PrintCardsOut_Click();
  void ShowB_Click();
  void ShowG_Click();
  void ShowI_Click();
  void ShowN_Click();
  void ShowO_Click();
  // Lays the sheet out for printing, as the print run does; nothing starts it.
  void PrintSheetNow();

 protected:
  void Form_Load() override;

 private:
  void Design();
  void BindEvents();

  // The card-count layout of n cards (1 to 6), and the picking of a prepared sheet for it.
  void LayOut(int n);
  void PickCards(int n);
  // Slots 1 to `lastSlot` with every picture at the slot's place and hidden.
  void EmptySlots(int lastSlot);

  // One run of a greying routine: for every layout N from `firstLayout` to `lastLayout` whose mark is shown,
  // `branch` runs (and gives the cells to grey), slots 1 to N get those cells grey and the other slots none.
  // The one-card layout greys slot 1 only while `guardBanner` is shown (-1: always).
  void GreyEachLayout(const std::function<bingo::CellSet()>& branch, int guardBanner = -1, int firstLayout = 1,
                      int lastLayout = 6);
  void ShowGrey(int slot, const bingo::CellSet& grey);
  void ClearAllOverlays();
  void GreyPremade(int id);
  bingo::CellSet LightChooserCells();

  // What the greying of Small Diamond and All Around The Free repeats of the chooser's set-up of the caller.
  void SetUpSmallDiamondCaller();
  void SetUpAllAroundTheFreeCaller();

  // The column show/hide pair of column c (0 B .. 4 O): a click swaps which of the two is shown.
  void SwapColumnButtons(int c, bool showTheShowButton);

  // The window as it stands, for putting it back when a print fails.
  struct Snapshot;
  Snapshot TakeSnapshot();
  void Restore(const Snapshot& s);
};

}  // namespace patternsheet

extern forms::FormRef<patternsheet::PrintPattern> PrintPattern;
