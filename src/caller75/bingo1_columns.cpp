// Columns and parity on the 75-ball caller: excluding a column and allowing it again, relighting a
// column's called numbers, even-only and odd-only calling, and restoring every number.

#include "caller75/columns.h"
#include "caller75/options.h"
#include "patterns/customgame.h"

namespace caller75 {

const std::array<Column, 5>& Columns() {
  using b = bingo1;
  static const std::array<Column, 5> columns = {{
      {'B', 0, &b::donotcallBbutton, &b::YesCallBButton, &b::donotcallBbutton2, &b::YesCallBButton2,
       &b::dontcallbOFF, &b::dontcallbON, &b::NoB},
      {'I', 1, &b::donotcallibutton, &b::YesCallIButton, &b::donotcallibutton2, &b::YesCalliButton2,
       &b::dontcalliOFF, &b::dontcallION, &b::NoI},
      {'N', 2, &b::donotcallnbutton, &b::YesCallNButton, &b::donotcallnbutton2, &b::YesCallnButton2,
       &b::dontcallnOFF, &b::dontcallNON, &b::NoN},
      {'G', 3, &b::donotcallgbutton, &b::YesCallGButton, &b::donotcallgbutton2, &b::YesCallgButton2,
       &b::dontcallgOFF, &b::dontcallGON, &b::NoG},
      {'O', 4, &b::donotcallobutton, &b::YesCallOButton, &b::donotcallobutton2, &b::YesCalloButton2,
       &b::dontcalloOFF, &b::dontcallOON, &b::NoO},
  }};
  return columns;
}

// ---- Excluding a column -------------------------------------------------------------------------------

void bingo1::ExcludeColumn(int c, bingo::TakenOutBy by) {
  // The game loses the column's numbers not called; those called stay called.
  if (!game_.ExcludeColumn(c, by)) return;
  ShowColumnOut(c);
}

void bingo1::SettleEditorColumns() {
  const bingo::ColumnSet settled = game_.SettleEditorColumns();
  for (int c = 0; c < bingo::kColumns; ++c)
    if (settled.Has(c)) ShowColumnOut(c);
}

void bingo1::ShowColumnOut(int c) {
  // Every holder on this window: both button pairs, the lamps, the bar; the column's cells of the pattern card
  // go dark.
  ShowColumn(c, /*inPlay=*/false);
  pattern_.DarkenColumn(c);
  DrawCard();
  // The board-options mirror (created hidden by the first write).
  ::options->ShowColumn(c, /*inPlay=*/false);
  // The lists, the state text and the board of the view in force: the column goes dark in the uncalled view,
  // and in the called view its numbers already called stay lit.
  ShowGame();
  // The custom pattern editor, when open, greys the column.
  patterns::EditorFollowsCallerColumn(c, /*inPlay=*/false);
}

void bingo1::donotcallBbutton_Click() { ExcludeColumn(0); }
void bingo1::donotcallibutton_Click() { ExcludeColumn(1); }
void bingo1::donotcallnbutton_Click() { ExcludeColumn(2); }
void bingo1::donotcallgbutton_Click() { ExcludeColumn(3); }
void bingo1::donotcallobutton_Click() { ExcludeColumn(4); }
void bingo1::donotcallBbutton2_Click() { ExcludeColumn(0); }
void bingo1::donotcallibutton2_Click() { ExcludeColumn(1); }
void bingo1::donotcallnbutton2_Click() { ExcludeColumn(2); }
void bingo1::donotcallgbutton2_Click() { ExcludeColumn(3); }
void bingo1::donotcallobutton2_Click() { ExcludeColumn(4); }

// ---- Allowing a column again --------------------------------------------------------------------------

void bingo1::AllowColumn(int c) {
  // The column's numbers not called go back into the pool, each once.
  if (!game_.AllowColumn(c)) return;
  ShowColumnBack(c);
}

void bingo1::ShowColumnBack(int c) {
  ShowColumn(c, /*inPlay=*/true);
  ::options->ShowColumn(c, /*inPlay=*/true);
  // The board shows the view in force, the column's numbers included.
  ShowGame();
  RandomItUp();
  // A game that had come to its end with every column out, or with its pool run dry, can call again when the
  // column brings back numbers to draw.
  if (game_.End() == bingo::GameEnd::NotOver) CallANumberButton.Enabled = true;
  // The custom pattern editor, when open, shows the column's cells blue again.
  patterns::EditorFollowsCallerColumn(c, /*inPlay=*/true);
}

void bingo1::YesCallBButton_Click() { AllowColumn(0); }
void bingo1::YesCallIButton_Click() { AllowColumn(1); }
void bingo1::YesCallNButton_Click() { AllowColumn(2); }
void bingo1::YesCallGButton_Click() { AllowColumn(3); }
void bingo1::YesCallOButton_Click() { AllowColumn(4); }
void bingo1::YesCallBButton2_Click() { AllowColumn(0); }
void bingo1::YesCalliButton2_Click() { AllowColumn(1); }
void bingo1::YesCallnButton2_Click() { AllowColumn(2); }
void bingo1::YesCallgButton2_Click() { AllowColumn(3); }
void bingo1::YesCalloButton2_Click() { AllowColumn(4); }

// ---- Relighting a column's called numbers -------------------------------------------------------------

void bingo1::CheckForCalled(int c) {
  for (int k = bingo::FirstNumberOf(c); k <= bingo::LastNumberOf(c); ++k)
    if (game_.IsCalled(k)) boardnum(k - 1).Visible = false;
}

void bingo1::CheckForCalledB() { CheckForCalled(0); }
void bingo1::CheckForCalledI() { CheckForCalled(1); }
void bingo1::CheckForCalledN() { CheckForCalled(2); }
void bingo1::CheckForCalledG() { CheckForCalled(3); }
void bingo1::CheckForCalledO() { CheckForCalled(4); }

// ---- The board of the view in force -------------------------------------------------------------------

void bingo1::RefreshBoard() {
  // As the view switch does it (all dark, then the list of the view lit), with each lamp written once.
  const bool uncalledView = ShowNumCall.Visible, calledView = ShowNumunCall.Visible;
  for (int k = 1; k <= bingo::kNumbers75; ++k)
    boardnum(k - 1).Visible = (uncalledView && game_.InPool(k)) || (calledView && game_.IsCalled(k));
}

// ---- Even-only and odd-only calling -------------------------------------------------------------------

void bingo1::KeepParity(bingo::Parity keep) {
  game_.KeepOnly(keep);
  ShowGame();
}

void bingo1::CallEvenOnlyButton_Click() {
  CallODDOnlyButton.Visible = false;
  KeepParity(bingo::Parity::Even);
}

void bingo1::CallODDOnlyButton_Click() {
  CallEvenOnlyButton.Visible = false;
  KeepParity(bingo::Parity::Odd);
}

// ---- Restoring every number ---------------------------------------------------------------------------

void bingo1::RestoreAllNumbersButton_Click() {
  CallEvenOnlyButton.Visible = true;
  CallODDOnlyButton.Visible = true;
  // Nothing called, every column in play, the whole pool shuffled; the call button works again, whatever
  // stopped it before.
  NewGame();
  RandomItUp();
  for (int c = 0; c < bingo::kColumns; ++c) ShowColumn(c, /*inPlay=*/true);
}

}  // namespace caller75
