// The normal and simple views of the 75-ball caller, and the two faces of its bottom bar.

#include "caller75/columns.h"

namespace caller75 {

void bingo1::RemoveOtherStuffButton_Click() {
  simpleView_ = true;
  NormalORSimpleTXT_.Text = "simple";
  RemoveOtherStuffButton.Visible = false;
  NormalBoardViewButton.Visible = true;
  PatternBoardBack.Visible = false;
  BoardOpt.Visible = false;
  SimpleViewHideStuff();
}

void bingo1::SimpleViewHideStuff() {
  Image17.Visible = false;
  for (const auto& c : Columns()) (this->*c.allow).Visible = false;
  for (const auto& c : Columns()) (this->*c.exclude).Visible = false;
  for (const auto& c : Columns()) (this->*c.calledLamp).Visible = false;
  for (const auto& c : Columns()) (this->*c.excludedLamp).Visible = false;
}

void bingo1::NormalBoardViewButton_Click() {
  simpleView_ = false;
  NormalORSimpleTXT_.Text = "normal";
  NormalBoardViewButton.Visible = false;
  RemoveOtherStuffButton.Visible = true;
  PatternBoardBack.Visible = true;
  blankbingocard.Visible = true;
  // Each column's panel shows whether the game has it in play, whoever took it out: a column the custom
  // pattern editor holds is out of play as much as one the caller left out.
  for (int c = 0; c < bingo::kColumns; ++c) ShowColumn(c, game_.InPlay(c), kFirstPair | kLamps);
  Image17.Visible = true;
}

void bingo1::SetBarFace(bool options) {
  shortcuts.Visible = !options;
  OptionsBar.Visible = options;
  ShortcutsButton.Visible = options;
  OptionsButton.Visible = !options;
  CallODDOnlyButton.Visible = options;
  CallEvenOnlyButton.Visible = options;
  RestoreAllNumbersButton.Visible = options;
  CheckCardNumberButton.Visible = options;
  WildNumberButton.Visible = options;
}

void bingo1::OptionsButton_Click() { SetBarFace(true); }
void bingo1::ShortcutsButton_Click() { SetBarFace(false); }

}  // namespace caller75
