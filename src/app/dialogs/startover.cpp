#include "app/dialogs/startover.h"

#include "app/unload_all.h"
#include "caller75/bingo1.h"
#include "gamelist/playback.h"

forms::FormRef<app::StartOver> StartOver{"StartOver"};

namespace app {

StartOver::StartOver() : SmallDialog("StartOver") { Design(); }

void StartOver::YesButton_Click() {
  // A fresh caller comes from reloading it: its load sets everything back, the language to English too,
  // so the language chosen is written back afterwards. The language and a running game list carry over.
  for (const char* language : {"English", "French", "Spanish"}) {
    if (::bingo1->Label2.Caption != language) continue;
    const gamelist::QueuedGames queue = gamelist::QueuedGames::Of(*::bingo1);
    ::bingo1.Unload();
    ::bingo1->Show();
    ::bingo1->Label2.Caption = language;
    queue.RestoreOn(*::bingo1);
    Unload();
    return;
  }
  // A language label holding none of the three words leaves the dialog open and the game as it is.
}

void StartOver::NoButton_Click() { Unload(); }

void StartOver::Exit_Click() {
  UnloadAllForms(*this);
  Unload();  // the last window: the program ends
}

}  // namespace app
