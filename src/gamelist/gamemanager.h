#pragma once
// The game manager: the window in which the host builds a game list, a queue of 75-ball games played one
// after another on the caller. On the left the catalogue (the twenty premade games, then the saved custom
// patterns); below, the queue being edited; beside it the tag buttons, "NO Number Board Reset" ("(NR)") and
// "Start With Wild Number" ("(W)"), and "Reset Game List", which empties the queue. Go Back hands the queue to
// the caller, switches its game-list mode on (off for an empty queue) and closes the manager; closing it from
// its title bar hands nothing over.
//
// Only the chooser's game-manager button opens it, filling the queue with the games the caller still has to
// play.

#include <string_view>

#include "app/dialogs/small_dialog.h"

namespace gamelist {

class GameManager : public app::SmallDialog {
 public:
  GameManager();

  forms::ListBox GameList;      // the catalogue; a click queues the game
  forms::ListBox YourGameList;  // the queue, in playing order; a click chooses the entry to tag
  forms::Label Label1;
  forms::Image ResetBoardButton, StartwithWildNumberButton, RemoveFromListButton, GoBackButton;
  // The manager's state besides its lists, out of sight: the queue entry last clicked ("" none), and the
  // presses of each tag button since that click.
  forms::Label GameNameChosenLNL, AddOnLBLRESET, AddOnLBLWILD;

  void ActivateGameListMode();
  void GameList_Click();
  void GoBackButton_Click();
  void RemoveFromListButton_Click();
  void ResetBoardButton_Click();
  void StartwithWildNumberButton_Click();
  void YourGameList_Click();

 protected:
  void Form_Load() override;

 private:
  void Design();
  void BindEvents();
  // Puts a tag in front of the chosen entry, once per click on the entry.
  void AddTag(forms::Label& presses, std::string_view tag);
};

}  // namespace gamelist

extern forms::FormRef<gamelist::GameManager> GameManager;
