#include "app/dialogs/startover.h"

#include "app/unload_all.h"
#include "caller75/bingo1.h"

forms::FormRef<app::StartOver> StartOver{"StartOver"};

namespace app {

StartOver::StartOver() : YesNoDialog("StartOver") { Design(); }

bool StartOver::Yes() {
  // A fresh caller comes from reloading it: its load sets everything back, the language to English too,
  // so the language chosen is written back afterwards. A game list being played ends with the reload.
  for (const char* language : {"English", "French", "Spanish"}) {
    if (::bingo1->Label2.Caption != language) continue;
    ::bingo1.Unload();
    ::bingo1->Show();
    ::bingo1->Label2.Caption = language;
    return true;
  }
  // A language label holding none of the three words leaves the dialog open and the game as it is.
  return false;
}

void StartOver::Exit_Click() {
  UnloadAllForms(*this);
  Unload();  // the last window: the program ends
}

}  // namespace app
