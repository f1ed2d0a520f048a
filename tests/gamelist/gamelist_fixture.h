#pragma once
// A shown 75-ball caller with what the game list and wild-number tests need: the game manager opened from the
// chooser and games queued in it by clicks, saved custom patterns, wild-number mode armed from the options
// bar, and the invariants the pool and the called list keep after every step.

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bingo/catalogue.h"
#include "bingo/game_list.h"
#include "caller75/columns.h"
#include "caller75/caller_fixture.h"
#include "gamelist/gamemanager.h"
#include "gamelist/wildwindows.h"
#include "patterns/choosegame.h"
#include "support/game_check.h"

namespace orvik_test {

class GameListTest : public CallerTest {
 protected:
  gamelist::GameManager& M() { return *::GameManager; }

  // The chooser's game-manager button, as the host reaches it from the caller.
  gamelist::GameManager& OpenManager() {
    patterns::OpenChooserFromCaller();
    Click(::ChooseGame->BingoGameManagerButton);
    return M();
  }

  // Queues an entry in the open manager by clicks: its game from the catalogue, then for each of its tags, the
  // one standing last first, the entry chosen and the tag pressed.
  void Queue(const std::string& entry) {
    const bingo::GameListEntry read = bingo::ReadGameListEntry(entry);
    const auto& catalogue = M().GameList.Items();
    const auto it = std::find(catalogue.begin(), catalogue.end(), read.name);
    ASSERT_NE(it, catalogue.end()) << read.name << " is not in the catalogue";
    ClickRow(M().GameList, static_cast<int>(it - catalogue.begin()));
    std::vector<forms::Image*> tags;
    std::string rest = entry;
    while (rest != read.name) {
      if (rest.starts_with(bingo::kWildTag)) {
        tags.push_back(&M().StartwithWildNumberButton);
        rest.erase(0, bingo::kWildTag.size());
      } else {
        tags.push_back(&M().ResetBoardButton);
        rest.erase(0, bingo::kKeepBoardTag.size());
      }
    }
    for (auto t = tags.rbegin(); t != tags.rend(); ++t) {
      ClickRow(M().YourGameList, M().YourGameList.ListCount() - 1);
      Click(**t);
    }
  }

  // Opens the manager, queues the entries and goes back to the caller.
  void PlayList(const std::vector<std::string>& entries) {
    OpenManager();
    for (const std::string& e : entries) Queue(e);
    Click(M().GoBackButton);
    forms::testing::FlushUnloaded();
  }

  void StartNext() { Click(W().StartNextGameButton); }

  // Hands the caller a list of one entry, as Go Back does (the wild mark aside).
  void HandOver(const std::string& entry) { W().TakeGameList({bingo::ReadGameListEntry(entry)}); }

  // Saves a custom pattern file (25 letters r, b, g in CellNumber order) and lists it.
  void SaveCustom(const std::string& name, const std::string& cells) {
    ASSERT_EQ(cells.size(), 25u);
    std::vector<std::string> lines;
    for (char c : cells) lines.push_back(c == 'r' ? "red" : c == 'g' ? "grey" : "blue");
    WriteFile("CustomGames/" + name + ".txt", lines);
    listed_.push_back(name);
    WriteFile("CustomGames/GameList.txt", listed_);
  }
  void WriteFile(const std::string& relative, const std::vector<std::string>& lines) {
    forms::MakeDir(PathIn("CustomGames"));
    std::ofstream out(PathIn(relative), std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }

  // Wild-number mode armed with the options bar's button, the introduction closed again.
  void ArmWild() {
    if (!W().WildNumberButton.Visible) Click(W().OptionsButton);
    Click(W().WildNumberButton);
    ::WildNumberBingoInfo->OKButton_Click();
  }

  std::vector<std::string> Called() { return W().List2.Items(); }
  std::set<std::string> Pool() { return {W().List1.Items().begin(), W().List1.Items().end()}; }

  // The columns out of play by their bars, as letters.
  std::string OutColumns() {
    std::string out;
    for (int c = 0; c < 5; ++c)
      if (W().ColumnBar(c).Visible) out += bingo::ColumnLetter(c);
    return out;
  }

  // What holds after every step of a game: the game sound and shown as it is, every holder of a column telling
  // the same, and every number of a column in play either to call or called, unless `pruned` (even/odd
  // calling, a wild digit) took it out.
  void ExpectPoolInvariants(bool pruned = false) {
    ExpectSoundCaller(W(), {.out = std::nullopt, .outText = "ON", .complete = !pruned});
  }

 private:
  std::vector<std::string> listed_;
};

}  // namespace orvik_test
