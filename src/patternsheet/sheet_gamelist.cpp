// The sheet's own list of the twenty premade games, and the restore of its working controls after the print
// layout. Both light the sheet's pattern card from the catalogue: the game's cells in every orientation.

#include "bingo/catalogue.h"
#include "bingo/numbers.h"
#include "caller75/bingo1.h"
#include "patterns/choosegame.h"
#include "patternsheet/printpattern.h"

namespace patternsheet {

using bingo::CellSet;

namespace {

constexpr int kBigX = 1, kFlyingKite = 13;
// Where the caller's banner stands in its simple view.
constexpr float kSimpleViewBannerLeft = 7560;

}  // namespace

void PrintPattern::GameList_Click() {
  // The caller starts from No Pattern, which stands for every game but Big X and Flying Kite: the game chosen
  // here is shown on the caller (its cells and banner) without being set up there.
  ::ChooseGame->NoPattern_Click();
  patterns::ChooseGame& chooser = *::ChooseGame;
  caller75::bingo1& caller = *::bingo1;
  GameNameLBL.Caption = GameList.List(GameList.ListIndex());
  for (auto* banners : {&patternbanner, &chooser.patternbanner, &caller.patternbanner})
    banners->ForEach([](forms::Image& b) { b.Visible = false; });

  const bingo::PatternRow* row = bingo::FindByGameName(GameNameLBL.Caption);
  if (row == nullptr) return;
  const int id = row->id;
  if (id == kBigX) chooser.BIGX_Click();
  patternbanner(id).Left = kBannerLeft;
  patternbanner(id).Top = kListBannerTop;
  patternbanner(id).Visible = true;
  // The sheet's card: the game's cells, and a bar over every column in which it has none.
  bingo::ColumnSet empty;
  for (int c = 0; c < bingo::kColumns; ++c)
    empty = empty.Set(c, row->mask.Intersection(CellSet::Column(c)).Empty());
  ShowPattern(row->mask, empty);
  // The caller's card: the same cells, as the catalogue has a game on show unplayed.
  caller.ShowCells(row->ShownUnplayed());
  GenerateBingoCards_Click();
  chooser.patternbanner(id).Visible = true;
  if (caller.NormalBoardViewButton.Visible) caller.patternbanner(id).Left = kSimpleViewBannerLeft;
  caller.patternbanner(id).Visible = true;
  if (id == kFlyingKite) chooser.Image18_Click();
  // The game on the caller's banner is the one its Reset Game plays.
  caller.ShowUnplayedGame(id);
}

void PrintPattern::PutStuffBack() {
  RestoreMyPicture();
  for (forms::Image* b : {&ShowB, &ShowI, &ShowN, &ShowG, &ShowO, &hideB, &HideI, &HideN, &HideG, &HideO})
    b->Visible = false;
  for (int i = 0; i <= 20; ++i) patternbanner(i).Visible = false;
  for (forms::Image* b : {&CustomPatternButton, &PrintCardsOut, &GenerateBingoCards, &blankbingocard, &ExitButton})
    b->Visible = true;
  for (int c = 0; c < 5; ++c) ColumnBar(c).Visible = false;
  // The first fifteen twins of the first two print boxes.
  for (int n = 0; n < 15; ++n) {
    A[static_cast<size_t>(n)].Top = 1080;
    B[static_cast<size_t>(n)].Top = 1080;
  }
  for (int n = 0; n < 15; ++n) {
    A[static_cast<size_t>(n)].Left = 2640;
    B[static_cast<size_t>(n)].Left = 7920;
  }
  GameNameLBL.Move(0, 0);
  GameNameLBL.Visible = false;
  SetWidth(12930);
  SetHeight(7650);
  // The cells of the game named on the sheet are lit, or the chooser's for a custom game; none is
  // darkened.
  if (const bingo::PatternRow* row = bingo::FindByGameName(GameNameLBL.Caption)) {
    for (int k = 1; k <= bingo::kCells; ++k)
      if (row->mask.Has(k)) RedCell(k).Visible = true;
  }
  if (GameNameLBL.Caption == "Custom Game") CopyRedOver();
}

void PrintPattern::Show1Card() {}

}  // namespace patternsheet
