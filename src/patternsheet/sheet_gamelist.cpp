// The sheet's own list of the twenty premade games, and the restore of its working controls after the print
// layout. Both light the sheet's pattern card from the catalogue: the game's cells in every orientation.

#include "bingo/catalogue.h"
#include "bingo/numbers.h"
#include "patterns/choosegame.h"
#include "patternsheet/printpattern.h"

namespace patternsheet {

using bingo::CellSet;

void PrintPattern::GameList_Click() {
  const std::string name = GameList.List(GameList.ListIndex());
  const bingo::PatternRow* row = bingo::FindByGameName(name);
  if (row == nullptr) return;
  // The game is set up on the caller as the chooser sets it up, so that the caller plays the game its banner
  // and card show; like every choice, that also writes this sheet's banner and pattern card.
  ::ChooseGame->ChoosePattern(row->id);
  // The sheet's own marks of the game chosen here.
  GameNameLBL.Caption = name;
  for (int i = 0; i <= 20; ++i) patternbanner(i).Visible = false;
  patternbanner(row->id).Left = kBannerLeft;
  patternbanner(row->id).Top = kListBannerTop;
  patternbanner(row->id).Visible = true;
  // A bar over every column in which the game has no cell.
  bingo::ColumnSet empty;
  for (int c = 0; c < bingo::kColumns; ++c)
    empty = empty.Set(c, row->mask.Intersection(CellSet::Column(c)).Empty());
  ShowPattern(row->mask, empty);
  GenerateBingoCards_Click();
}

void PrintPattern::PutStuffBack() {
  // 1.
  RestoreMyPicture();
  // 2, 3.
  for (forms::Image* b : {&ShowB, &ShowI, &ShowN, &ShowG, &ShowO, &hideB, &HideI, &HideN, &HideG, &HideO})
    b->Visible = false;
  for (int i = 0; i <= 20; ++i) patternbanner(i).Visible = false;
  // 4, 5.
  for (forms::Image* b : {&CustomPatternButton, &PrintCardsOut, &GenerateBingoCards, &blankbingocard, &ExitButton})
    b->Visible = true;
  for (int c = 0; c < 5; ++c) ColumnBar(c).Visible = false;
  // 6. The first fifteen twins of the first two print boxes.
  for (int n = 0; n < 15; ++n) {
    A[static_cast<size_t>(n)].Top = 1080;
    B[static_cast<size_t>(n)].Top = 1080;
  }
  for (int n = 0; n < 15; ++n) {
    A[static_cast<size_t>(n)].Left = 2640;
    B[static_cast<size_t>(n)].Left = 7920;
  }
  // 7, 8.
  GameNameLBL.Move(0, 0);
  GameNameLBL.Visible = false;
  SetWidth(12930);
  SetHeight(7650);
  // 9, 10. The cells of the game named on the sheet are lit, or the chooser's for a custom game; none is
  // darkened.
  if (const bingo::PatternRow* row = bingo::FindByGameName(GameNameLBL.Caption)) {
    for (int k = 1; k <= bingo::kCells; ++k)
      if (row->mask.Has(k)) RedCell(k).Visible = true;
  }
  if (GameNameLBL.Caption == "Custom Game") CopyRedOver();
}

void PrintPattern::Show1Card() {}

}  // namespace patternsheet
