// The small windows the 75-ball caller opens: the finished game, the called numbers in order, help, the
// keyboard shortcuts and the about box.

#include "app/dialogs/callednumberorder.h"
#include "app/dialogs/notices.h"
#include "app/dialogs/startover.h"
#include "caller75/bingo1.h"

namespace caller75 {

void bingo1::ShowFinishedGameDialog() { StartOver->Show(); }

void bingo1::boardnum_Click(int /*Index*/) { CalledNumberORDER->Show(); }

void bingo1::HelpButton_Click() { HelpStuff->Show(); }

void bingo1::Image15_Click() { about->Show(); }

void bingo1::shortcuts_Click() { ShortCuts2->Show(); }

}  // namespace caller75
