// The chooser's game-manager button: the only way into the game manager, which opens holding the games the
// caller still has to play.

#include "caller75/bingo1.h"
#include "gamelist/gamemanager.h"
#include "patterns/choosegame.h"

namespace patterns {

void ChooseGame::BingoGameManagerButton_Click() {
  // Modeless, beside the chooser. Edits not handed over in a manager still open are replaced.
  ::GameManager->Show();
  gamelist::GameManager& manager = *::GameManager;
  manager.YourGameList.Clear();
  for (const bingo::GameListEntry& entry : ::bingo1->Queue().Entries()) manager.YourGameList.AddItem(entry.text);
}

}  // namespace patterns
