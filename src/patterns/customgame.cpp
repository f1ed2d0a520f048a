// The custom pattern editor: its load, which brings it into step with the caller's columns, selecting and
// unselecting cells, clearing the caller's card, and filling and cleaning the list of saved patterns.

#include "patterns/customgame.h"

#include "caller75/bingo1.h"
#include "patterns/choosegame.h"
#include "patterns/saved_patterns.h"

forms::FormRef<patterns::CustomGame> CustomGame{"CustomGame"};

namespace patterns {

CustomGame::CustomGame()
    : forms::Form("CustomGame"),
      blue_{&blue1,  &blue2,  &blue3,  &blue4,  &blue5,  &blue6,  &blue7,  &blue8,  &blue9,  &blue10, &blue11, &blue12, &blue13,
            &blue14, &blue15, &blue16, &blue17, &blue18, &blue19, &blue20, &blue21, &blue22, &blue23, &blue24, &blue25} {
  Design();
  BindEvents();
}

void CustomGame::BindEvents() {
  for (int k = 1; k <= bingo::kCells; ++k) BlueFace(k).OnClick([this, k] { SelectCell(k); });
  SelectedBlock.OnClick([this](int index) { SelectedBlock_Click(index); });
  donotcallBbutton.OnClick([this] { donotcallBbutton_Click(); });
  donotcallibutton.OnClick([this] { donotcallibutton_Click(); });
  donotcallnbutton.OnClick([this] { donotcallnbutton_Click(); });
  donotcallgbutton.OnClick([this] { donotcallgbutton_Click(); });
  donotcallobutton.OnClick([this] { donotcallobutton_Click(); });
  YesCallBButton.OnClick([this] { YesCallBButton_Click(); });
  YesCallIButton.OnClick([this] { YesCallIButton_Click(); });
  YesCallNButton.OnClick([this] { YesCallNButton_Click(); });
  YesCallGButton.OnClick([this] { YesCallGButton_Click(); });
  YesCallOButton.OnClick([this] { YesCallOButton_Click(); });
  Image8.OnClick([this] { Image8_Click(); });
  Image7.OnClick([this] { Image7_Click(); });
  Image9.OnClick([this] { Image9_Click(); });
  closebutton.OnClick([this] { closebutton_Click(); });
  SAVEPATTERNBUTTON.OnClick([this] { SAVEPATTERNBUTTON_Click(); });
  DeletePatternButton.OnClick([this] { DeletePatternButton_Click(); });
  CustomGameList.OnClickItem = [this] { CustomGameList_Click(); };
}

void CustomGame::Form_Load() {
  // The window's outer size.
  SetWidth(13440);
  SetHeight(8535);
  // Nothing is loaded yet to delete.
  DeletePatternButton.Visible = false;
  // The saved patterns.
  SetupTheAlreadySavedGames();
  GetRidOfBlankLines();
  // Every column as the caller holds it. A column in play shows its cells blue and its do-not-call
  // button. A column the last editor left out becomes the caller's own exclusion. A column out of play shows
  // so on every holder of the caller (its lamps dark, its cells of the card dark), which greys it here too.
  caller75::bingo1& caller = *::bingo1;
  caller.SettleEditorColumns();
  for (int c = 0; c < bingo::kColumns; ++c) {
    if (caller.Game().InPlay(c)) {
      ShowColumn(c, /*inPlay=*/true);
    } else {
      caller.ShowColumnOut(c);
    }
  }
  // The bag of canned patterns starts full, nothing drawn yet, so that the first Randomize! draws.
  Text1.Text = "";
  FillBag();
  GetRidOfBlankLines();
}

// ---- Lookups ----------------------------------------------------------------------------------------------

bingo::CellSet CustomGame::SelectedCells() {
  bingo::CellSet cells;
  for (int k = 1; k <= bingo::kCells; ++k) cells = cells.Set(k, RedFace(k).Visible);
  return cells;
}

bool CustomGame::ShowsColumnCalled(int c) {
  const EditorColumn& col = EditorColumns()[static_cast<size_t>(c)];
  return (this->*col.exclude).Visible;
}

void CustomGame::ShowColumnControls(int c, bool inPlay) {
  const EditorColumn& col = EditorColumns()[static_cast<size_t>(c)];
  (this->*col.exclude).Visible = inPlay;
  (this->*col.allow).Visible = !inPlay;
  (this->*col.calledLamp).Visible = inPlay;
  (this->*col.excludedLamp).Visible = !inPlay;
}

void CustomGame::ShowColumn(int c, bool inPlay) {
  ShowColumnControls(c, inPlay);
  for (int row = 1; row <= 5; ++row) {
    const int k = bingo::CellAt(c, row);
    GreyFace(k).Visible = !inPlay;
    RedFace(k).Visible = false;
    BlueFace(k).Visible = inPlay;
  }
}

void EditorFollowsCallerColumn(int c, bool inPlay) {
  if (CustomGame* editor = ::CustomGame.IfLoadedAs()) editor->ShowColumn(c, inPlay);
}

// ---- Selecting and unselecting a cell ---------------------------------------------------------------------

void CustomGame::SelectCell(int k) {
  RedFace(k).Visible = true;
  BlueFace(k).Visible = false;
  // The chooser's preview follows the selection at once.
  ::ChooseGame->RedCell(k).Visible = true;
}

void CustomGame::SelectedBlock_Click(int Index) {
  const int k = Index + 1;
  RedFace(k).Visible = false;
  BlueFace(k).Visible = true;
  ::ChooseGame->RedCell(k).Visible = false;
}

// ---- The caller's card -----------------------------------------------------------------------------------

void CustomGame::ResetBingoRedand() {
  // The card goes dark while a new pattern is drawn. The bars stay: they tell which columns are out of play,
  // and a column out of play stays out.
  ::bingo1->ShowCells(bingo::CellSet());
}

// ---- The saved patterns ------------------------------------------------------------------------------------

void CustomGame::SetupTheAlreadySavedGames() {
  CustomGameNameTXT.Text = "";
  CustomGameList.Clear();
  // Without the folder or the list file nothing is saved yet: the list is empty. A list file that cannot be used
  // lists none either, and the host is told.
  for (const std::string& line : ReadSavedPatterns()) CustomGameList.AddItem(bingo::ListedEntry(line));
}

void CustomGame::GetRidOfBlankLines() {
  // Every empty entry goes, and nothing else: a name is never dropped. One pass, however long the list file.
  CustomGameList.RemoveItemsWhere([](const std::string& entry) { return entry.empty(); });
}

}  // namespace patterns
