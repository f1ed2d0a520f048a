/*
 * Runs the start window: a choice of game shows that game's caller window and then hides this one,
 * which stays loaded.
 */
#include "app/welcome.h"

#include "app/unload_all.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "tracker/cardtracking.h"

forms::FormRef<app::Welcome> Welcome{"Welcome"};

namespace app {

// The design runs in the constructor, so the controls have their places before Form_Load changes
// any of them.
Welcome::Welcome() : forms::Form("Welcome") { Design(); }

// Runs after Design has placed the two buttons, so their captions and positions there have no
// visible effect.
void Welcome::Form_Load() {
  CardTracker.Visible = false;
  CardButton.Visible = false;
}

void Welcome::Choose75NumberBingo_Click() {
  ::bingo1->Show();
  // The card tracker waits loaded behind the caller; it is not flashed on screen.
  ::CardTracking.Get();
  ::Welcome->Hide();
}

void Welcome::Choose90NumberBingoButton_Click() {
  ::Bingo90->Show();
  ::Welcome->Hide();
}

void Welcome::Exit_Click() {
  UnloadIfLoaded({"about", "bingo1", "Bingo90", "CalledNumberORDER", "ChooseGame", "ChooseGame90", "CustomGame",
                  "CustomSaved", "HelpStuff", "options", "PrintPattern90", "RestoreFullScreen", "ShortCuts2",
                  "ShowPatternLarge", "StartOver", "Welcome"});
  UnloadAllForms(*this);
  ::Welcome.Unload();
}

}  // namespace app
