// The editor's column buttons, which take a column out of play and put it back on the caller at once, and
// Cancel, which leaves the editor.

#include "caller75/bingo1.h"
#include "patterns/customgame.h"
#include "patterns/deletepatternconfirm.h"

namespace patterns {

namespace {

// A column taken out of play from the editor is marked as the editor's own until the editor closes. The
// caller's exclusion does every step on the caller and greys the column here.
void ExcludeFromEditor(int c) { ::bingo1->ExcludeColumn(c, bingo::TakenOutBy::Editor); }
// Putting it back is the caller's own re-allow, which brings the column's cells back blue here.
void AllowFromEditor(int c) { ::bingo1->AllowColumn(c); }

}  // namespace

void CustomGame::donotcallBbutton_Click() { ExcludeFromEditor(0); }
void CustomGame::donotcallibutton_Click() { ExcludeFromEditor(1); }
void CustomGame::donotcallnbutton_Click() { ExcludeFromEditor(2); }
void CustomGame::donotcallgbutton_Click() { ExcludeFromEditor(3); }
void CustomGame::donotcallobutton_Click() { ExcludeFromEditor(4); }

void CustomGame::YesCallBButton_Click() { AllowFromEditor(0); }
void CustomGame::YesCallIButton_Click() { AllowFromEditor(1); }
void CustomGame::YesCallNButton_Click() { AllowFromEditor(2); }
void CustomGame::YesCallGButton_Click() { AllowFromEditor(3); }
void CustomGame::YesCallOButton_Click() { AllowFromEditor(4); }

void CustomGame::Image9_Click() { SettleAndClose(); }

void CustomGame::SettleAndClose() {
  // A column the editor took out of play stays out, as the caller's own exclusion: every holder of the column
  // shows it out and its state reads "ON".
  if (caller75::bingo1* caller = ::bingo1.IfLoadedAs()) caller->SettleEditorColumns();
  // A confirmation asked from this editor goes with it.
  forms::Unload(::DeletePatternConfirm);
  Unload();
}

}  // namespace patterns
