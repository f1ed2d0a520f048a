// The saved patterns in the editor: loading one onto the grid, saving the grid under a name, deleting a
// pattern after the host confirmed it, the grid turned into cell words and back, and the chooser's copy of
// the list. Every file goes through the store of the game model.

#include <algorithm>

#include "app/dialogs/notices.h"
#include "bingo/numbers.h"
#include "bingo/quoted.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"
#include "patterns/deletepatternconfirm.h"

namespace patterns {

namespace {

bool Listed(const forms::ListBox& list, const std::string& name) {
  const auto& items = list.Items();
  return std::find(items.begin(), items.end(), name) != items.end();
}

}  // namespace

// ---- The grid and the cell words ------------------------------------------------------------------------

void CustomGame::TranslateBlocks() {
  // Every face hidden.
  for (int k = 1; k <= bingo::kCells; ++k) RedFace(k).Visible = false;
  for (int k = 1; k <= bingo::kCells; ++k) GreyFace(k).Visible = false;
  for (int k = 1; k <= bingo::kCells; ++k) BlueFace(k).Visible = false;
  // The face of each word.
  for (int k = 1; k <= bingo::kCells; ++k) {
    const std::string& word = CustomBlock(k - 1).Caption;
    if (word == "red") RedFace(k).Visible = true;
    if (word == "grey") GreyFace(k).Visible = true;
    if (word == "blue") BlueFace(k).Visible = true;
  }
  // A column is shown out of play only when all five of its cells are grey.
  for (int c = 0; c < bingo::kColumns; ++c) {
    bool allGrey = true;
    for (int row = 1; row <= 5; ++row) allGrey = allGrey && GreyFace(bingo::CellAt(c, row)).Visible;
    ShowColumnControls(c, !allGrey);
  }
}

void CustomGame::TranslateCardToBlocks() {
  // Three passes, each overwriting the one before: red wins over grey, grey over blue. A cell showing no face
  // keeps its word.
  for (int k = 1; k <= bingo::kCells; ++k)
    if (BlueFace(k).Visible) CustomBlock(k - 1).Caption = "blue";
  for (int k = 1; k <= bingo::kCells; ++k)
    if (GreyFace(k).Visible) CustomBlock(k - 1).Caption = "grey";
  for (int k = 1; k <= bingo::kCells; ++k)
    if (RedFace(k).Visible) CustomBlock(k - 1).Caption = "red";
}

// ---- Loading a saved pattern ------------------------------------------------------------------------------

void CustomGame::CustomGameList_Click() {
  GetRidOfBlankLines();
  PatternList.Clear();
  const std::string name = CustomGameList.Text();
  LoadGameNameTXT.Text = name;
  // A pattern whose file is missing or cannot be read is not put on the grid: the host is told, and the grid
  // stays as it was. Its name is still taken, so that the broken entry can be deleted. A file that can be read
  // fills the cells it has a line for, each showing the face of its word (a word that is none of the three
  // shows none); a cell past its end keeps the word it held.
  if (!name.empty()) {
    const bingo::PatternFileRead read = bingo::ReadCustomPattern(name);
    if (read.words) {
      for (const std::string& word : read.words->words) PatternList.AddItem(word);
      for (int i = 0; i < PatternList.ListCount(); ++i) CustomBlock(i).Caption = PatternList.List(i);
      TranslateBlocks();
    } else {
      forms::MsgBox(read.problem, forms::kOkOnly | forms::kWarningSign);
    }
    DeletePatternButton.Visible = true;
  }
  CustomGameNameTXT.Text = name;
}

// ---- Saving -----------------------------------------------------------------------------------------------

void CustomGame::SAVEPATTERNBUTTON_Click() {
  // The name must serve as a plain file name in the store. A name that cannot is refused before anything is
  // written, and the grid and the game stay as they were.
  const bingo::PatternName name = bingo::CheckPatternName(CustomGameNameTXT.Text);
  if (!name.Ok()) {
    forms::MsgBox(name.problem, name.name.empty() ? forms::kOkOnly : forms::kOkOnly | forms::kWarningSign);
    CustomGameNameTXT.SetFocus();
    return;
  }

  // The grid as words; the pattern file and its name in the list file, saved together or not at all.
  TranslateCardToBlocks();
  bingo::CustomPatternWords words;
  for (int k = 1; k <= bingo::kCells; ++k)
    words.Set(k, bingo::ParseCellWord(CustomBlock(k - 1).Caption).value_or(bingo::CellWord::Blue));
  const bingo::StoreChange saved = bingo::SaveListedPattern(name.name, words);
  if (!saved.result) {
    forms::MsgBox("The pattern " + bingo::Quoted(name.name) + " could not be saved.\r\n\r\n" + saved.result.error,
                  forms::kOkOnly | forms::kWarningSign);
    return;
  }

  // The list as it now stands in the file: the name once, with the names another copy of the program saved in
  // the same folder meanwhile.
  ShowSavedNames(saved.listed);

  ::CustomSaved->Show();

  CustomBlock.ForEach([](forms::Label& l) { l.Caption = "block"; });
  GetRidOfBlankLines();
  CopyGamesFromCustomToChooseGame();
  Image8_Click();
  CustomGameNameTXT.Text = "";
}

void CustomGame::CopyGamesFromCustomToChooseGame() { ::ChooseGame->SetupTheAlreadySavedGames(); }

void CustomGame::ShowSavedNames(const std::vector<std::string>& names) {
  CustomGameList.Clear();
  for (const std::string& line : names) CustomGameList.AddItem(bingo::ListedEntry(line));
}

// ---- Deleting ---------------------------------------------------------------------------------------------

void CustomGame::DeletePatternButton_Click() {
  ::DeletePatternConfirm->Show();
  ::DeletePatternConfirm->GamePatternLBL.Caption = LoadGameNameTXT.Text.get();
}

bool CustomGame::DeletePattern() {
  // The pattern deleted is the one the confirmation window named, and only when it stands in the list.
  DeletePatternConfirm* confirm = ::DeletePatternConfirm.IfLoadedAs();
  if (confirm == nullptr) return false;
  const std::string name = confirm->GamePatternLBL.Caption;
  if (!Listed(CustomGameList, name)) {
    forms::MsgBox(bingo::Quoted(name) + " is not in the list of saved patterns: nothing was deleted.",
                  forms::kOkOnly | forms::kWarningSign);
    return false;
  }

  // Its own file, and no other, then every entry of the name in the list file.
  const bingo::StoreChange deleted = bingo::DeleteListedPattern(name);
  if (!deleted.patternDeleted) {
    forms::MsgBox("The pattern " + bingo::Quoted(name) + " could not be deleted.\r\n\r\n" + deleted.result.error,
                  forms::kOkOnly | forms::kWarningSign);
    return false;
  }
  if (!deleted.result) {
    forms::MsgBox("The pattern " + bingo::Quoted(name) + " is deleted, but the list of saved patterns could not be "
                  "written.\r\n\r\n" + deleted.result.error,
                  forms::kOkOnly | forms::kWarningSign);
  }
  ShowSavedNames(deleted.listed);

  // The chooser's list is the editor's.
  ChooseGame& chooser = *::ChooseGame;
  chooser.CustomGameList.Clear();
  for (const std::string& entry : CustomGameList.Items()) chooser.CustomGameList.AddItem(entry);

  CustomGameNameTXT.Text = "";
  return true;
}

}  // namespace patterns
