// The saved custom patterns in the chooser: a click on a name makes that pattern the caller's game, and the
// custom-pattern button opens the editor.

#include "bingo/catalogue.h"
#include "caller75/columns.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"

namespace patterns {

using namespace bingo;

void ChooseGame::CustomGameList_Click() {
  // 1. An empty row names no pattern.
  const std::string name = CustomGameList.Text();
  if (name.empty()) return;
  // 7, 8. The pattern file is read first: a missing or damaged one is reported and changes nothing.
  const PatternWordsRead read = ReadCustomPattern(name);
  if (!read.words) {
    forms::MsgBox(read.problem, forms::vbOKOnly | forms::vbExclamation);
    return;
  }

  caller75::bingo1& caller = *::bingo1;
  // 2, 3.
  GameTypeLBL.Caption = kCustomCodeLabel;
  caller.Caption = CallerCaption(kCustomTitle);
  // 4, 5.
  PatternList.Clear();
  LoadGameNameTXT.Text = name;
  // 6. No animation may draw over the custom cells.
  caller.PatternBlinker.Enabled = false;
  caller.PatternBlinkInterval.Caption = "0";
  // 7-9. The pattern's words.
  for (const std::string& word : read.words->Lines()) PatternList.AddItem(word);
  for (int i = 0; i < PatternList.ListCount(); ++i) CustomBlock(i).Caption = PatternList.List(i);
  // 10. A fresh game, unless the next game-list entry keeps the board.
  if (caller.NextGameLBL.Caption->find("(NR)") == std::string::npos) Image3_Click();
  // 11.
  TranslateBlocks2();
  // 12, 13. The custom banner alone on both windows.
  for (int i = 0; i <= 20; ++i) {
    patternbanner(i).Visible = false;
    patternbanner(i).Move(kBannerLeft, kBannerTop);
  }
  patternbanner(kCustomPatternId).Visible = true;
  HideAllPatternBanners();
  caller.patternbanner(kCustomPatternId).Visible = true;
  // 14. The card tracker's card waits for the card tracker.
}

void ChooseGame::TranslateBlocks2() {
  const CustomPatternWords words = WordsOfCaptions(CustomBlock);
  // 1-4. The preview shows the pattern's cells and the bars of its columns out of play; the caller plays it.
  ShowPattern(words.RedCells(), words.NotCalledColumns());
  ::bingo1->PlayCustomPattern(words);
}

void ChooseGame::customgamebutton_Click() {
  // 1. A column the caller left out shows so on the editor (loading the editor first, when it is not loaded).
  caller75::bingo1& caller = *::bingo1;
  for (const caller75::Column& col : caller75::Columns())
    if ((caller.*col.state).Text == "ON") ::CustomGame->ShowColumnControls(col.index, /*inPlay=*/false);
  // 2. Modeless; the chooser stays usable behind it.
  CustomGame& editor = *::CustomGame;
  editor.Show();
  // 3. The preview shows what is selected on the grid (nothing, on a fresh editor) and follows it from now on.
  ShowCells(editor.SelectedCells());
  // 4, 5. The saved list without empty rows.
  editor.GetRidOfBlankLines();
}

}  // namespace patterns
