// The pattern chooser window: its load, going back, the preview card, the list of saved custom patterns, the
// banner kept in step on the caller window, and the caller's button that opens the chooser.

#include "patterns/choosegame.h"

#include "app/unload_all.h"
#include "bingo/custom_patterns.h"
#include "caller75/bingo1.h"
#include "caller75/options.h"
#include "patterns/saved_patterns.h"

namespace patterns {

void ChooseGame::Form_Load() {
  // An empty preview card.
  ShowPattern(bingo::CellSet(), bingo::ColumnSet());
  Label21.Visible = false;
  // Every banner parked at its place, hidden.
  for (int i = 0; i <= 20; ++i) {
    patternbanner(i).Visible = false;
    patternbanner(i).Top = kBannerTop;
    patternbanner(i).Left = kBannerLeft;
  }
  // Print Bingo Cards.
  Image23.Visible = true;
  SetupTheAlreadySavedGames();
}

void ChooseGame::GoBackButton_Click() {
  // All the chooser's state goes with it; the next touch loads it afresh.
  Unload();
}

void ChooseGame::UnloadAllForms(const forms::Form& keep) { app::UnloadAllForms(keep); }

void ChooseGame::ResetRedBlocks() { ShowCells(bingo::CellSet()); }

void ChooseGame::SetupTheAlreadySavedGames() {
  // Without the folder or the list file there are no saved patterns yet: the list stays empty and the
  // chooser opens all the same. A list file that cannot be used lists none either, and the host is told.
  CustomGameList.Clear();
  for (const std::string& line : ReadSavedPatterns()) CustomGameList.AddItem(bingo::ListedEntry(line));
}

// ---- The caller's banners ------------------------------------------------------------------------------

void ChooseGame::HideAllPatternBanners() {
  for (int i = 0; i <= 20; ++i) ::bingo1->patternbanner(i).Visible = false;
}

void ChooseGame::HideAllPatternBannersSIMPLE() { HideAllPatternBanners(); }

void ChooseGame::ShowOneCallerBanner() {
  // The chooser's banners in the order they are tested; the custom banner (20) is the custom pattern code's
  // own to show.
  static const int kOrder[] = {0, 1, 2, 3, 4, 18, 19, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  for (int i : kOrder) {
    if (patternbanner(i).Visible) {
      HideAllPatternBanners();
      ::bingo1->patternbanner(i).Visible = true;
    }
  }
}

void ChooseGame::PatternBannerPlacementNORMAL() { ShowOneCallerBanner(); }
void ChooseGame::PatternBannerPlacementSIMPLE() { ShowOneCallerBanner(); }

// ---- Opening the chooser from the caller -------------------------------------------------------------

void OpenChooserFromCaller() {
  // The board-options window is discarded.
  forms::Unload(::options);
  // The chooser shows the caller's banner, and only that one, at the banner's place: a chooser still open
  // from an earlier game may show another, and a choice parks the hidden banners elsewhere.
  caller75::bingo1& caller = *::bingo1;
  ChooseGame& chooser = *::ChooseGame;
  for (int i = 0; i <= 20; ++i) chooser.patternbanner(i).Visible = false;
  for (int i = 0; i <= 20; ++i) {
    if (caller.patternbanner(i).Visible) {
      chooser.patternbanner(i).Move(ChooseGame::kBannerLeft, ChooseGame::kBannerTop);
      chooser.patternbanner(i).Visible = true;
      break;
    }
  }
  chooser.GameChosen.Text = caller.GameChosenTXT.Text.get();
  // Modeless; the caller stays usable beside it.
  chooser.Show();
}

}  // namespace patterns
