// One table of hostile names, tried at every place a host types a name or a number, or where the program reads
// one from a list file: the custom pattern name box (Save, and Delete through the list), the chooser's and the
// card sheet's lists of saved patterns, the game manager's entries, and the tracker's card number box. A name
// is refused with a message or used as a plain name inside the program's own folders; nothing is written or
// deleted anywhere else, and the games stay sound.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "bingo/card_files.h"
#include "bingo/catalogue.h"
#include "bingo/custom_patterns.h"
#include "bingo/game_list.h"
#include "caller75/bingo1.h"
#include "cards/printpatternv5.h"
#include "gamelist/gamemanager.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"
#include "patterns/deletepatternconfirm.h"
#include "sweep/case_fixture.h"
#include "tracker/cardtracking.h"

namespace {

using orvik_test::Click;
using sweep::HostileName;

constexpr const char* kCustomCaption = "Orvik Bingo Caller 5.0 - CUSTOM PATTERN";

class HostileNames : public sweep::CaseTest {
 protected:
  // A fresh run in a fresh program folder, which lies in a folder of the case's own beside files a hostile
  // name could reach: one beside the program's folder, one beside the store, one in a folder of the store.
  void StartHostileCase() {
    StartCase("program");
    WriteFile(program_ + "/../Escaped.txt", "beside the program\r\n");
    WriteFile(program_ + "/Escaped.txt", "in the program's folder\r\n");
    WriteFile(program_ + "/CustomGames/Sub/Pattern.txt", "in a folder of the store\r\n");
    WriteFile(program_ + "/CustomGames/Keep.txt", Pattern({1, 25}));
  }
  void WriteList(const std::vector<std::string>& names) {
    QByteArray bytes;
    for (const std::string& n : names) bytes += QString::fromStdString(n).toLatin1() + "\r\n";
    WriteFile(program_ + "/" + bingo::kGameListFile, bytes);
  }
  static QByteArray Pattern(const std::set<int>& red) {
    QByteArray b;
    for (int k = 1; k <= 25; ++k) b += red.count(k) != 0 ? "red\r\n" : "blue\r\n";
    return b;
  }

  // Every file of the test's own folder (the program's folder and what lies beside it).
  std::map<std::string, QByteArray> AllFiles() const { return sweep::FilesBelow(Folder()); }
  // The files that changed, came or went between two looks, outside the folder given.
  static std::vector<std::string> ChangedOutside(const std::map<std::string, QByteArray>& before,
                                                 const std::map<std::string, QByteArray>& after,
                                                 const std::string& allowed) {
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : after) {
      auto it = before.find(path);
      if ((it == before.end() || it->second != bytes) && (allowed.empty() || !path.starts_with(allowed)))
        changed.push_back(path);
    }
    for (const auto& [path, bytes] : before)
      if (after.count(path) == 0 && (allowed.empty() || !path.starts_with(allowed)))
        changed.push_back(path + " (gone)");
    return changed;
  }
  std::string Rel(const std::string& inProgram) const {
    return QDir(QString::fromStdString(Folder()))
        .relativeFilePath(QString::fromStdString(program_ + "/" + inProgram))
        .toStdString();
  }

  void ExpectSound() {
    ExpectNoFault();
    EXPECT_FALSE(QFileInfo::exists("/tmp/OrvikEscaped.txt")) << "a file written at an absolute path";
  }

  // The caller, its chooser and the editor, as the host opens them.
  patterns::CustomGame& OpenEditor() {
    ::bingo1->Show();
    patterns::OpenChooserFromCaller();
    Click(::ChooseGame->customgamebutton);
    return *::CustomGame;
  }
  // The row of a name in a list on screen, -1 when it is not listed.
  static int RowOf(const forms::ListBox& list, const std::string& name, int from = 0) {
    const auto& items = list.Items();
    const auto it = std::find(items.begin() + std::min<long>(from, static_cast<long>(items.size())), items.end(), name);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }
};

// ---- The name box of the pattern editor -------------------------------------------------------------------

TEST_F(HostileNames, APatternNameIsRefusedOrSavedAsAPlainNameOfTheStoreThatPlaysAndDeletesAsItself) {
  for (const HostileName& hostile : sweep::HostileNames()) {
    SCOPED_TRACE(hostile.label);
    StartHostileCase();
    WriteList({"Keep"});
    patterns::CustomGame& editor = OpenEditor();
    Click(editor.blue3);
    Click(editor.blue9);
    const auto before = AllFiles();
    const size_t shown = Messages();
    sweep::TypeInto(editor.CustomGameNameTXT, hostile.text);
    Click(editor.SAVEPATTERNBUTTON);
    forms::testing::FlushUnloaded();

    const std::vector<std::string> changed = ChangedOutside(before, AllFiles(), "");
    if (Messages() > shown) {
      // Refused: nothing written anywhere.
      EXPECT_EQ(changed, std::vector<std::string>{}) << "a refused name writes nothing";
      EXPECT_EQ(::CustomGame->CustomGameList.Items(), std::vector<std::string>{"Keep"});
      ExpectSound();
      continue;
    }
    // Saved: one pattern file, directly in the store, and the list naming it; nothing else.
    ASSERT_EQ(changed.size(), 2u) << testing::PrintToString(changed);
    const std::string list = Rel(bingo::kGameListFile);
    ASSERT_NE(std::find(changed.begin(), changed.end(), list), changed.end());
    const std::string file = changed[0] == list ? changed[1] : changed[0];
    const std::string store = Rel(bingo::kCustomFolder) + "/";
    ASSERT_TRUE(file.starts_with(store) && file.ends_with(".txt")) << file;
    const std::string name = file.substr(store.size(), file.size() - store.size() - 4);
    EXPECT_EQ(name.find('/'), std::string::npos) << file;
    EXPECT_EQ(::CustomGame->CustomGameList.Items(), (std::vector<std::string>{"Keep", name}));
    EXPECT_EQ(forms::ReadLines(program_ + "/" + bingo::kGameListFile), (std::vector<std::string>{"Keep", name}));

    // Chosen in the chooser's list, it plays its own cells.
    patterns::ChooseGame& chooser = *::ChooseGame;
    const int row = RowOf(chooser.CustomGameList, name);
    ASSERT_GE(row, 0) << name;
    orvik_test::ClickRow(chooser.CustomGameList, row);
    EXPECT_EQ(::bingo1->Caption, kCustomCaption);
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(::bingo1->RedCell(k).Visible, k == 3 || k == 9) << k;
    // Queued in a game list, it plays as itself, not as another game.
    Click(chooser.BingoGameManagerButton);
    orvik_test::ClickRow(::GameManager->GameList, RowOf(::GameManager->GameList, name, bingo::kPremadePatterns));
    Click(::GameManager->GoBackButton);
    forms::testing::FlushUnloaded();
    Click(::bingo1->StartNextGameButton);
    EXPECT_EQ(::bingo1->Caption, kCustomCaption) << name << " played as another game";
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(::bingo1->RedCell(k).Visible, k == 3 || k == 9) << k;

    // Deleted through the editor's list: its file and its entry go, nothing else.
    const auto beforeDelete = AllFiles();
    patterns::OpenChooserFromCaller();
    Click(chooser.customgamebutton);
    patterns::CustomGame& again = *::CustomGame;
    orvik_test::ClickRow(again.CustomGameList, RowOf(again.CustomGameList, name));
    Click(again.DeletePatternButton);
    Click(::DeletePatternConfirm->YesButton);
    forms::testing::FlushUnloaded();
    EXPECT_EQ(ChangedOutside(beforeDelete, AllFiles(), ""), (std::vector<std::string>{list, file + " (gone)"}));
    EXPECT_EQ(forms::ReadLines(program_ + "/" + bingo::kGameListFile), std::vector<std::string>{"Keep"});
    ExpectSound();
  }
}

// ---- A list file holding hostile names --------------------------------------------------------------------

TEST_F(HostileNames, AListedNameThatIsNoPatternIsReportedWhereverItIsChosenAndDeletingItTouchesNoOtherFile) {
  for (const HostileName& hostile : sweep::HostileNames()) {
    if (hostile.text.find_first_not_of(" \t") == std::string::npos) continue;  // names nothing
    if (hostile.text.find_first_of("\r\n") != std::string::npos) continue;     // two lines of the list
    SCOPED_TRACE(hostile.label);
    StartHostileCase();
    // What a list file can hold: the name read back as the program reads the file, and the entry every list of
    // saved patterns shows for it (cut short when it is too long to be a file name).
    WriteList({"Keep", hostile.text});
    const std::string listed = forms::ReadLines(program_ + "/" + bingo::kGameListFile)->at(1);
    const std::string entry = bingo::ListedEntry(listed);
    const auto before = AllFiles();

    // The chooser: chosen, it is reported and the game stays as it was.
    ::bingo1->Show();
    Click(::bingo1->CallANumberButton);
    patterns::OpenChooserFromCaller();
    patterns::ChooseGame& chooser = *::ChooseGame;
    const std::string caption = ::bingo1->Caption;
    size_t shown = Messages();
    orvik_test::ClickRow(chooser.CustomGameList, RowOf(chooser.CustomGameList, entry));
    EXPECT_EQ(Messages(), shown + 1);
    EXPECT_EQ(::bingo1->Caption, caption);

    // The card sheet's list: reported, the cards shown plain (a premade game's name shades that game).
    Click(chooser.Image23);
    cards::PrintPatternV5& sheet = *::PrintPatternV5;
    shown = Messages();
    orvik_test::ClickRow(sheet.GameList, RowOf(sheet.GameList, entry, bingo::kPremadePatterns));
    if (bingo::FindByGameName(entry) == nullptr) { EXPECT_EQ(Messages(), shown + 1); }
    Click(sheet.ExitButton);
    forms::testing::FlushUnloaded();

    // The game manager: chosen, an entry that names no pattern file is reported at once and queues nothing; any
    // other is queued, and queued with a wild mark and played, a custom one is reported and dropped, the game
    // going on.
    patterns::OpenChooserFromCaller();
    Click(chooser.BingoGameManagerButton);
    gamelist::GameManager& manager = *::GameManager;
    shown = Messages();
    orvik_test::ClickRow(manager.GameList, RowOf(manager.GameList, entry, bingo::kPremadePatterns));
    if (!bingo::IsStoredPatternName(entry)) {
      EXPECT_EQ(Messages(), shown + 1);
      EXPECT_EQ(manager.YourGameList.ListCount(), 0);
      Click(manager.GoBackButton);
      forms::testing::FlushUnloaded();
    } else {
      EXPECT_EQ(Messages(), shown);
      orvik_test::ClickRow(manager.YourGameList, 0);
      Click(manager.StartwithWildNumberButton);
      Click(manager.GoBackButton);
      forms::testing::FlushUnloaded();
      // A premade game's name plays that game, and "None" is the end of a list: the caller goes back to no pattern.
      const bingo::GameListEntry queued = bingo::ReadGameListEntry("(W)" + entry);
      shown = Messages();
      Click(::bingo1->StartNextGameButton);
      if (queued.IsCustom()) { EXPECT_EQ(Messages(), shown + 1); }
    }

    // The editor: chosen, it is reported. Deleted, it either leaves the list, only the list file being rewritten,
    // or a name no pattern can have is refused with a message; no other file goes or changes.
    patterns::OpenChooserFromCaller();
    Click(chooser.customgamebutton);
    patterns::CustomGame& editor = *::CustomGame;
    const int row = RowOf(editor.CustomGameList, entry);
    ASSERT_GE(row, 0) << "the editor does not list \"" << entry << "\"";
    shown = Messages();
    orvik_test::ClickRow(editor.CustomGameList, row);
    EXPECT_EQ(Messages(), shown + 1);
    Click(editor.DeletePatternButton);
    shown = Messages();
    Click(::DeletePatternConfirm->YesButton);
    forms::testing::FlushUnloaded();
    const std::vector<std::string> changed = ChangedOutside(before, AllFiles(), Rel("GeneratedCards/"));
    if (Messages() > shown) {
      EXPECT_EQ(::CustomGame->CustomGameList.Items(), (std::vector<std::string>{"Keep", entry}));
      EXPECT_EQ(changed, std::vector<std::string>{}) << "a refused deletion changes no file";
    } else {
      EXPECT_EQ(::CustomGame->CustomGameList.Items(), std::vector<std::string>{"Keep"});
      EXPECT_EQ(forms::ReadLines(program_ + "/" + bingo::kGameListFile), std::vector<std::string>{"Keep"});
      EXPECT_EQ(changed, std::vector<std::string>{Rel(bingo::kGameListFile)}) << "only the list file is rewritten";
    }
    ExpectSound();
  }
}

// ---- The tracker's card number box -------------------------------------------------------------------------

TEST_F(HostileNames, ACardNumberThatNamesNoCardIsReportedAndTheCardShownStays) {
  StartHostileCase();
  std::vector<std::string> lines;
  for (int k = 1; k <= 25; ++k)
    lines.push_back(k == 13 ? "Free" : std::to_string(15 * ((k - 1) / 5) + (k - 1) % 5 + 1));
  QByteArray card;
  for (const std::string& l : lines) card += QByteArray::fromStdString(l) + "\r\n";
  WriteFile(program_ + "/GeneratedCards/123456.txt", card);
  WriteFile(program_ + "/Escaped.txt", card);
  const auto before = AllFiles();
  ::bingo1->Show();
  Click(::bingo1->OptionsButton);
  Click(::bingo1->CheckCardNumberButton);
  tracker::CardTracking& t = *::CardTracking;
  for (const HostileName& hostile : sweep::HostileNames()) {
    SCOPED_TRACE(hostile.label);
    for (int k = 1; k <= 25; ++k) t.Cell(k).Caption = "?";
    const size_t shown = Messages();
    sweep::TypeInto(t.CardNumberTXT, hostile.text);
    Click(t.CheckCardButton);
    // The number is used as typed: only the card's own number names its file.
    const bool namesTheCard = hostile.text == "123456";
    if (namesTheCard) {
      EXPECT_EQ(Messages(), shown);
      for (int k = 1; k <= 25; ++k) EXPECT_EQ(t.Cell(k).Caption, lines[static_cast<size_t>(k - 1)]) << k;
    } else {
      EXPECT_EQ(Messages(), shown + 1);
      for (int k = 1; k <= 25; ++k) EXPECT_EQ(t.Cell(k).Caption, "?") << k;
    }
  }
  EXPECT_EQ(ChangedOutside(before, AllFiles(), ""), std::vector<std::string>{});
  ExpectSound();
}

}  // namespace
