/*
 * Wires the two buttons to closing the dialog; Yes runs the derived class's work first and closes
 * only if that returns true.
 */
#include "app/dialogs/yes_no_dialog.h"

namespace app {

void YesNoDialog::YesButton_Click() {
  if (Yes()) Unload();
}

void YesNoDialog::NoButton_Click() { Unload(); }

void YesNoDialog::AddYesNo(Place yes, Place no) {
  AddButton(YesButton, "YesButton", yes.left, yes.top, yes.width, yes.height, [this] { YesButton_Click(); });
  AddButton(NoButton, "NoButton", no.left, no.top, no.width, no.height, [this] { NoButton_Click(); });
}

}  // namespace app
