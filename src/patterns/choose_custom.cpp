// The saved custom patterns in the chooser: a click on a name makes that pattern the caller's game, and the
// custom-pattern button opens the editor.

#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"

namespace patterns {

using namespace bingo;

void ChooseGame::CustomGameList_Click() {
  // An empty row names no pattern.
  const std::string name = CustomGameList.Text();
  if (name.empty()) return;
  // The pattern file is read first: one that is missing or cannot be read is reported and changes nothing.
  const PatternFileRead read = ReadCustomPattern(name);
  if (!read.words) {
    forms::MsgBox(read.problem, forms::kOkOnly | forms::kWarningSign);
    return;
  }

  caller75::bingo1& caller = *::bingo1;
  GameTypeLBL.Caption = kCustomCodeLabel;
  PatternList.Clear();
  LoadGameNameTXT.Text = name;
  caller.LoadGameNameTXT.Text = name;
  // No animation may draw over the custom cells.
  caller.PatternBlinker.Enabled = false;
  caller.PatternBlinkInterval.Caption = "0";
  // The file's words fill the cells it has a line for; a cell past its end keeps the word it held.
  for (const std::string& word : read.words->words) PatternList.AddItem(word);
  for (int i = 0; i < PatternList.ListCount(); ++i) CustomBlock(i).Caption = PatternList.List(i);
  // A fresh game, unless the next game-list entry keeps the board, which keeps its game code too.
  const bool keepBoard = caller.Queue().ChoiceKeepsBoard();
  const std::string code = keepBoard ? caller.Pattern().Code() : PatternById(0).code;
  if (!keepBoard) Image3_Click();
  TranslateBlocks2(name, code);
  // The custom banner alone on both windows.
  for (int i = 0; i <= 20; ++i) {
    patternbanner(i).Visible = false;
    patternbanner(i).Move(kBannerLeft, kBannerTop);
  }
  patternbanner(kCustomPatternId).Visible = true;
  HideAllPatternBanners();
  caller.patternbanner(kCustomPatternId).Visible = true;
  // The card tracker's card waits for the card tracker.
}

void ChooseGame::TranslateBlocks2(const std::string& name, const std::string& code) {
  const PatternFileWords words = WordsOfCaptions(CustomBlock);
  // The preview shows the pattern's cells and the bars of its columns out of play; the caller plays it.
  const CustomPattern pattern = CustomPattern::OfWords(words);
  ShowPattern(pattern.cells, pattern.grey);
  ::bingo1->PlayCustomPattern({pattern, name, code});
}

void ChooseGame::customgamebutton_Click() {
  // A column the caller left out shows so on the editor (loading the editor first, when it is not loaded).
  caller75::bingo1& caller = *::bingo1;
  for (int c = 0; c < kColumns; ++c)
    if (caller.ColumnStateOf(c) == caller75::bingo1::ColumnState::Out)
      ::CustomGame->ShowColumnControls(c, /*inPlay=*/false);
  // Modeless; the chooser stays usable behind it.
  CustomGame& editor = *::CustomGame;
  editor.Show();
  // The preview shows what is selected on the grid (nothing, on a fresh editor) and follows it from now on.
  ShowCells(editor.SelectedCells());
  // The saved list without empty rows.
  editor.GetRidOfBlankLines();
}

}  // namespace patterns
