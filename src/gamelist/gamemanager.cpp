#include "gamelist/gamemanager.h"

#include <cstdlib>
#include <vector>

#include "bingo/catalogue.h"
#include "bingo/custom_patterns.h"
#include "bingo/game_list.h"
#include "caller75/bingo1.h"
#include "patterns/saved_patterns.h"

forms::FormRef<gamelist::GameManager> GameManager{"GameManager"};

namespace gamelist {

GameManager::GameManager() : SmallDialog("GameManager") {
  Design();
  BindEvents();
}

void GameManager::BindEvents() {
  GameList.OnClickItem = [this] { GameList_Click(); };
  YourGameList.OnClickItem = [this] { YourGameList_Click(); };
  ResetBoardButton.OnClick([this] { ResetBoardButton_Click(); });
  StartwithWildNumberButton.OnClick([this] { StartwithWildNumberButton_Click(); });
  RemoveFromListButton.OnClick([this] { RemoveFromListButton_Click(); });
  GoBackButton.OnClick([this] { GoBackButton_Click(); });
}

void GameManager::Form_Load() {
  // The outer size.
  SetWidth(11730);
  SetHeight(7995);
  // The state labels start from their design texts.
  GameNameChosenLNL.Visible = false;
  AddOnLBLRESET.Visible = false;
  AddOnLBLWILD.Visible = false;
  // The twenty premade games, position k naming PatternId k.
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) GameList.AddItem(row.gameName);
  // The saved custom patterns in the order they were saved. Without the folder or the list file there are
  // none, and a list file that cannot be used lists none and is told of; an empty line names no pattern and is
  // left out, and one too long to name a file is listed cut short.
  for (const std::string& name : patterns::ReadSavedPatterns())
    if (!name.empty()) GameList.AddItem(bingo::ListedEntry(name));
}

void GameManager::GameList_Click() {
  const int chosen = GameList.ListIndex();
  if (chosen < 0) return;
  // A saved pattern's line that names no pattern file (one too long for a file name is listed cut short) is
  // refused as it is chosen, rather than told of only when the list reaches it.
  const std::string entry = GameList.Text();
  if (chosen >= bingo::kPremadePatterns && !bingo::IsStoredPatternName(entry)) {
    forms::MsgBox(bingo::NotAPatternName(entry), forms::kOkOnly | forms::kWarningSign);
    return;
  }
  YourGameList.AddItem(entry);
}

void GameManager::YourGameList_Click() {
  GameNameChosenLNL.Caption = YourGameList.Text();
  AddOnLBLRESET.Caption = "0";
  AddOnLBLWILD.Caption = "0";
}

void GameManager::AddTag(forms::Label& presses, std::string_view tag) {
  const int chosen = YourGameList.ListIndex();
  if (GameNameChosenLNL.Caption->empty() || chosen < 0) return;
  presses.Caption = std::to_string(std::atoi(presses.Caption->c_str()) + 1);
  if (presses.Caption != "1") return;
  YourGameList.SetList(chosen, bingo::WithTag(YourGameList.List(chosen), tag));
}

void GameManager::ResetBoardButton_Click() { AddTag(AddOnLBLRESET, bingo::kKeepBoardTag); }
void GameManager::StartwithWildNumberButton_Click() { AddTag(AddOnLBLWILD, bingo::kWildTag); }

void GameManager::RemoveFromListButton_Click() {
  YourGameList.Clear();
  GameNameChosenLNL.Caption = "";
}

void GameManager::ActivateGameListMode() {
  // Each entry is read once, here; the caller plays the entries as read. An empty queue leaves nothing of an
  // earlier list behind: no next game, so no wild mark either.
  std::vector<bingo::GameListEntry> queue;
  for (const std::string& entry : YourGameList.Items()) queue.push_back(bingo::ReadGameListEntry(entry));
  ::bingo1->TakeGameList(std::move(queue));
}

void GameManager::GoBackButton_Click() {
  ActivateGameListMode();
  Unload();
  // No game starts: only the wild mark of the next game applies at once.
  ::bingo1->CheckNextGameForAddOns();
}

}  // namespace gamelist
