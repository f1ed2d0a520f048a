#pragma once
// The custom pattern editor. The host designs a pattern on a 5 x 5 grid: each cell is three pictures stacked
// at one place (the grey face in front of the red face in front of the blue face), and the visible ones are
// the cell's state: red in the pattern, blue out of it, grey in a column that is not called. The editor works
// live on the caller: its column buttons take a column out of play and put it back at once, and its Reset
// Pattern clears the caller's pattern. Beside the grid stand the saved patterns, which it saves, loads and
// deletes.

#include <array>
#include <string>

#include "bingo/cells.h"
#include "bingo/custom_patterns.h"
#include "forms/forms.h"

namespace patterns {

class CustomGame : public forms::Form {
 public:
  CustomGame();

  // ---- The grid: the faces of cell k are greyout(k-1), SelectedBlock(k-1) and blue<k> ----
  forms::ControlArray<forms::Image> greyout{"greyout"};
  forms::ControlArray<forms::Image> SelectedBlock{"SelectedBlock"};
  forms::Image blue1, blue2, blue3, blue4, blue5, blue6, blue7, blue8, blue9, blue10, blue11, blue12, blue13;
  forms::Image blue14, blue15, blue16, blue17, blue18, blue19, blue20, blue21, blue22, blue23, blue24, blue25;
  forms::Image Image1, Image2, Image3, Image4, Image5;  // the column letters over the grid
  forms::ControlArray<forms::Image> patternbanner{"patternbanner"};
  forms::Label Label1, Label2, Label3;

  // ---- Each column's button pair and lamp pair ----
  forms::Image donotcallBbutton, donotcallibutton, donotcallnbutton, donotcallgbutton, donotcallobutton;
  forms::Image YesCallBButton, YesCallIButton, YesCallNButton, YesCallGButton, YesCallOButton;
  forms::Image dontcallbON, dontcallION, dontcallNON, dontcallGON, dontcallOON;
  forms::Image dontcallbOFF, dontcalliOFF, dontcallnOFF, dontcallgOFF, dontcalloOFF;

  // ---- Buttons and the saved patterns ----
  forms::Image Image8, Image7, Image9, closebutton;  // Reset Pattern, Randomize!, Cancel, Done
  forms::ListBox CustomGameList;
  forms::TextBox CustomGameNameTXT;
  forms::Image SAVEPATTERNBUTTON, DeletePatternButton;

  // ---- State holders, out of sight ----
  forms::ListBox List1;  // the canned patterns not yet drawn, "1" .. "10"
  forms::TextBox Text1;  // the canned pattern drawn last
  forms::ControlArray<forms::Label> CustomBlock{"CustomBlock"};
  forms::ListBox PatternList;
  forms::TextBox LoadGameNameTXT;

  // ---- Lookups over the families above ----
  forms::Image& GreyFace(int k) { return greyout(k - 1); }
  forms::Image& RedFace(int k) { return SelectedBlock(k - 1); }
  forms::Image& BlueFace(int k) { return *blue_[static_cast<size_t>(k - 1)]; }
  // The cells whose red face is visible: the pattern on the grid.
  bingo::CellSet SelectedCells();
  // Whether the editor shows column c (B 0 .. O 4) as called: its do-not-call button is the one in front.
  bool ShowsColumnCalled(int c);
  // Shows column c as called or not: its button pair and lamp pair only.
  void ShowColumnControls(int c, bool inPlay);
  // Shows column c as called or not: its controls, and its five cells blue (unselected) or grey.
  void ShowColumn(int c, bool inPlay);

  // ---- Load, the grid and the saved-pattern list ----
  void SelectCell(int k);  // blue1_Click .. blue25_Click
  void SelectedBlock_Click(int Index);
  void ResetBingoRedand();
  void SetupTheAlreadySavedGames();
  void GetRidOfBlankLines();

  // ---- Columns and Cancel ----
  void donotcallBbutton_Click();
  void donotcallibutton_Click();
  void donotcallnbutton_Click();
  void donotcallgbutton_Click();
  void donotcallobutton_Click();
  void YesCallBButton_Click();
  void YesCallIButton_Click();
  void YesCallNButton_Click();
  void YesCallGButton_Click();
  void YesCallOButton_Click();
  void Image9_Click();

  // ---- Canned patterns ----
  void Image7_Click();
  void PickNumber();
  // Takes one number out of the bag into Text1, when the bag holds any; never refills it.
  void DrawFromBag();

  // ---- Done and Reset Pattern ----
  void closebutton_Click();
  void Image8_Click();

  // ---- Saved patterns ----
  void CustomGameList_Click();
  void TranslateBlocks();
  void TranslateCardToBlocks();
  // Deletes the pattern the confirmation window names; false when nothing was deleted.
  bool DeletePattern();
  void CopyGamesFromCustomToChooseGame();
  void DeletePatternButton_Click();
  void SAVEPATTERNBUTTON_Click();

 protected:
  void Form_Load() override;
  // The close box leaves as Cancel does.
  void Form_CloseBox() override { Image9_Click(); }

 private:
  void Design();
  void BindEvents();
  // The editor's exclusions become the caller's own; then the editor and its confirmation window close.
  void SettleAndClose();
  // Puts the ten canned patterns back into the bag, "1" to "10".
  void FillBag();
  // The saved-pattern list shows these lines of the list file, as it holds them after a save or a deletion.
  void ShowSavedNames(const std::vector<std::string>& names);
  std::array<forms::Image*, bingo::kCells> blue_{};
};

// The controls of a column on the editor.
struct EditorColumn {
  forms::Image CustomGame::*exclude;       // shown while the column is called
  forms::Image CustomGame::*allow;         // shown while it is not
  forms::Image CustomGame::*calledLamp;    // red
  forms::Image CustomGame::*excludedLamp;  // green
};
const std::array<EditorColumn, 5>& EditorColumns();

// The editor follows a column the caller has just taken out of play or put back: when the editor is loaded,
// its cells and controls of column c show the caller's state.
void EditorFollowsCallerColumn(int c, bool inPlay);

}  // namespace patterns

extern forms::FormRef<patterns::CustomGame> CustomGame;
