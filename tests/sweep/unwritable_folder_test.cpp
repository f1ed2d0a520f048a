// Saving into a folder that cannot be written: a pattern, a card sheet and the card-number registry, where the
// folder is a plain file, where the file's own name is taken by a folder, and where the disk is full (from the
// start, or filling up half-way through a sheet); and the lock beside each list that cannot be made. The tests run as root, whom file permissions do not stop, so
// only what really fails for root is used, and a testing hook for the full disk. Each save gives a message,
// the old files stay whole, and nothing is listed that was not written: no pattern without its file, no card
// file without its number in the registry.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "bingo/custom_patterns.h"
#include "caller75/bingo1.h"
#include "cards/printpatternv5.h"
#include "cards/warnings.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"
#include "support/file_faults.h"
#include "sweep/case_fixture.h"

namespace {

using orvik_test::Click;

struct Break {
  std::string label;
  std::function<void(const std::string& program)> apply;
};

void MakeFolder(const std::string& path) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path))) << path; }

// The disk is full for every file of the program's folder, or for card files once `cards` of them are written.
void DiskFull(const std::string& program) {
  forms::testing::FailWrites([program](const std::string& path) { return path.starts_with(program + "/"); });
}
void DiskFillsAfterCards(int cards) {
  auto written = std::make_shared<int>(0);
  forms::testing::FailWrites([written, cards](const std::string& path) {
    const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    return bingo::IsCardFileName(name) && (*written)++ >= cards;
  });
}

class UnwritableFolder : public sweep::CaseTest {
 protected:
  // Every file of before, byte for byte.
  static void ExpectWhole(const std::map<std::string, QByteArray>& before,
                          const std::map<std::string, QByteArray>& now) {
    for (const auto& [path, bytes] : before) {
      auto it = now.find(path);
      EXPECT_TRUE(it != now.end() && it->second == bytes) << path << " is not as it was";
    }
  }
};

// ---- A pattern ----------------------------------------------------------------------------------------------

TEST_F(UnwritableFolder, APatternThatCannotBeSavedIsReportedAndNotListedAndTheOldPatternsStayWhole) {
  const std::vector<Break> breaks = {
      {"the store is a plain file",
       [](const std::string& p) { WriteFile(p + "/CustomGames", "a file, not a folder\r\n"); }},
      {"the pattern's file name is a folder", [](const std::string& p) { MakeFolder(p + "/CustomGames/New.txt"); }},
      {"the list's file name is a folder",
       [](const std::string& p) {
         QFile::remove(QString::fromStdString(p + "/" + bingo::kGameListFile));
         MakeFolder(p + "/" + bingo::kGameListFile);
       }},
      {"the disk is full", DiskFull},
  };
  for (const Break& b : breaks) {
    SCOPED_TRACE(b.label);
    const std::string program = StartCase();
    if (b.label != "the store is a plain file") {
      WriteFile(program + "/CustomGames/Old.txt", QByteArray("red\r\n").repeated(25));
      WriteFile(program + "/" + bingo::kGameListFile, "Old\r\n");
    }
    ::bingo1->Show();
    patterns::OpenChooserFromCaller();
    Click(::ChooseGame->customgamebutton);
    patterns::CustomGame& editor = *::CustomGame;
    Click(editor.blue4);
    b.apply(program);
    const auto before = ProgramFiles();
    const size_t shown = Messages();
    sweep::TypeInto(editor.CustomGameNameTXT, "New");
    Click(editor.SAVEPATTERNBUTTON);
    forms::testing::FlushUnloaded();

    EXPECT_EQ(Messages(), shown + 1) << "the host is told";
    const auto after = ProgramFiles();
    ExpectWhole(before, after);
    // A pattern is listed only where its file was written.
    const bool written = after.count("CustomGames/New.txt") == 1;
    for (const auto& [path, bytes] : after)
      EXPECT_TRUE(before.count(path) == 1 || (path == "CustomGames/New.txt")) << path << " should not be there";
    auto listed = [](const forms::ListBox& list) {
      return std::count(list.Items().begin(), list.Items().end(), std::string("New")) > 0;
    };
    if (listed(::ChooseGame->CustomGameList)) { EXPECT_TRUE(written); }
    if (::CustomGame.Loaded() && listed(::CustomGame->CustomGameList)) { EXPECT_TRUE(written); }
    if (auto names = forms::ReadLines(program + "/" + bingo::kGameListFile)) {
      for (const std::string& n : *names) EXPECT_EQ(after.count("CustomGames/" + n + ".txt"), 1u) << n << " is listed"; }
    ExpectNoFault();
  }
}

// ---- A card sheet -------------------------------------------------------------------------------------------

TEST_F(UnwritableFolder, ACardSheetThatCannotBeSavedIsReportedAndNoCardFileIsLeftUnregistered) {
  const std::vector<Break> fromTheStart = {
      {"the cards folder is a plain file",
       [](const std::string& p) { WriteFile(p + "/GeneratedCards", "a file\r\n"); }},
      {"the registry's file name is a folder",
       [](const std::string& p) { MakeFolder(p + "/" + bingo::kCardRegistryFile); }},
  };
  const std::vector<Break> whileOpen = {
      {"the disk is full", DiskFull},
      {"the disk fills after two cards", [](const std::string&) { DiskFillsAfterCards(2); }},
      {"the disk fills after the registry", [](const std::string&) { DiskFillsAfterCards(0); }},
  };
  for (const std::vector<Break>* breaks : {&fromTheStart, &whileOpen}) {
    for (const Break& b : *breaks) {
      SCOPED_TRACE(b.label);
      const std::string program = StartCase();
      WriteFile(program + "/" + bingo::kCardRegistryFile, "123456\r\n234567\r\n");
      WriteFile(program + "/GeneratedCards/123456.txt", "an old card\r\n");
      if (breaks == &fromTheStart) {
        QDir(QString::fromStdString(program + "/GeneratedCards")).removeRecursively();
        b.apply(program);
      }
      ::bingo1->Show();
      patterns::OpenChooserFromCaller();
      Click(::ChooseGame->Image23);  // opens the sheet and saves a first sheet
      cards::PrintPatternV5& sheet = *::PrintPatternV5;
      if (breaks == &whileOpen) b.apply(program);
      const auto before = ProgramFiles();
      const auto registryBefore = forms::ReadLines(program + "/" + bingo::kCardRegistryFile);
      const size_t shown = Messages();
      Click(sheet.GenerateCardButton2);

      EXPECT_EQ(Messages(), shown + 1) << "the host is told";
      EXPECT_FALSE(sheet.SheetSaved()) << "the sheet cannot be printed";
      const auto after = ProgramFiles();
      // The old cards are whole; new files are card files only, and the registry where it could be written.
      for (const auto& [path, bytes] : before)
        if (path != bingo::kCardRegistryFile) { EXPECT_TRUE(after.count(path) == 1 && after.at(path) == bytes) << path; }
      std::set<std::string> newCards;
      for (const auto& [path, bytes] : after) {
        if (before.count(path) == 1) continue;
        EXPECT_TRUE(path.starts_with("GeneratedCards/") && bingo::IsCardFileName(path.substr(15))) << path;
        newCards.insert(path.substr(15, 6));
      }
      // The registry: whole, with the entries it had, and every card file written registered. (The numbers of a
      // sheet whose save failed stay registered, given and never used again; its cards cannot be printed.)
      const auto registryAfter = forms::ReadLines(program + "/" + bingo::kCardRegistryFile);
      if (registryBefore && registryAfter) {
        ASSERT_GE(registryAfter->size(), registryBefore->size());
        EXPECT_TRUE(std::equal(registryBefore->begin(), registryBefore->end(), registryAfter->begin()));
      }
      for (const std::string& n : newCards)
        EXPECT_TRUE(registryAfter && std::count(registryAfter->begin(), registryAfter->end(), n) == 1)
            << "the card file " << n << " is not registered";
      ExpectNoFault();
    }
  }
}

// ---- The registry -------------------------------------------------------------------------------------------

TEST_F(UnwritableFolder, ARegistryThatCannotBeRewrittenIsReportedAndNoCardIsDeleted) {
  for (const bool deleteAll : {true, false}) {
    SCOPED_TRACE(deleteAll ? "Delete Generated Cards" : "Exit");
    const std::string program = StartCase();
    ::bingo1->Show();
    patterns::OpenChooserFromCaller();
    Click(::ChooseGame->Image23);
    cards::PrintPatternV5& sheet = *::PrintPatternV5;
    DiskFull(program);
    const auto before = ProgramFiles();
    ASSERT_EQ(before.size(), 7u) << "six cards and the registry";
    const size_t shown = Messages();
    if (deleteAll) {
      Click(sheet.DeleteGenCardsButton);
      Click(::DeleteGenCardWarning->YesButton);
    } else {
      Click(sheet.ExitButton);
    }
    forms::testing::FlushUnloaded();
    ASSERT_EQ(Messages(), shown + 1) << "the host is told";
    // Exit saves no card: the message says only what failed.
    const std::string& told = forms::testing::MessageBoxes().back().prompt;
    EXPECT_EQ(told.find("No card file was saved"), std::string::npos) << told;
    EXPECT_TRUE(ProgramFiles() == before) << "every card and the registry as they were";
    ExpectNoFault();
  }
}

// ---- The locks ----------------------------------------------------------------------------------------------

TEST_F(UnwritableFolder, ALockThatCannotBeMadeIsReportedWithTheSystemsReasonAndNothingIsWritten) {
  // What stops the lock beside a list from being made, each as the system meets it.
  struct Fault {
    const char* what;
    int error;  // the reason the system gives
    // A folder inside the case's own for the program to run in, given the case's folder; empty: the case's own.
    std::function<std::string(const std::string& caseFolder)> programIn;
    std::function<void(const std::string& program)> before;  // done before the windows open
    std::optional<rlim_t> fileSizeLimit;                      // held while the save runs
    // What the host is told to do, given the lock's folder; and, where it is something the test can do, doing it.
    std::function<std::string(const std::string& folder)> advice;
    std::function<void(const std::string& program)> follow;
  };
  // The program's folder so deep that the list's own path fits in the longest path a file may have (4,095 bytes),
  // two bytes to spare, and its lock's path (five bytes longer) does not.
  const auto deep = [](const std::string& caseFolder, size_t listPath) {
    const size_t length = 4093 - listPath - caseFolder.size() - 1;  // of the folders inside the case's
    std::string inner;
    while (inner.size() < length) {
      if (!inner.empty()) inner += '/';
      inner += std::string(std::min<size_t>(200, length - inner.size()), 'd');
    }
    if (inner.back() == '/') inner.back() = 'd';
    return inner;
  };
  struct Save {
    const char* what;
    const char* list;                // the list the lock stands beside
    const char* folder;              // the list's folder
    std::function<void()> run;       // the save, as the host makes it, the windows it needs opened
  };
  const auto openSheet = [] {
    ::bingo1->Show();
    patterns::OpenChooserFromCaller();
    Click(::ChooseGame->Image23);  // the sheet opens and makes a first sheet
  };
  const std::vector<Save> saves = {
      {"a pattern saved", bingo::kGameListFile, bingo::kCustomFolder,
       [] {
         ::bingo1->Show();
         patterns::OpenChooserFromCaller();
         Click(::ChooseGame->customgamebutton);
         Click(::CustomGame->blue4);
         sweep::TypeInto(::CustomGame->CustomGameNameTXT, "New");
         Click(::CustomGame->SAVEPATTERNBUTTON);
       }},
      {"a card sheet generated", bingo::kCardRegistryFile, bingo::kCardsFolder, openSheet},
      {"the generated cards deleted", bingo::kCardRegistryFile, bingo::kCardsFolder,
       [openSheet] {
         if (!::PrintPatternV5.Loaded()) openSheet();
         Click(::PrintPatternV5->DeleteGenCardsButton);
         Click(::DeleteGenCardWarning->YesButton);
       }},
  };
  for (const Save& save : saves) {
    const std::string list = save.list;
    const std::vector<Fault> faults = {
        {"the list's folder is a plain file", ENOTDIR, nullptr,
         [&save](const std::string& p) { WriteFile(p + "/" + save.folder, "a file, not a folder\r\n"); }, std::nullopt,
         [](const std::string& folder) {
           return "Something other than a folder stands at " + folder + " or on the way to it. Remove or rename "
                  "what stands there (the program leaves it as it is), then try again.";
         },
         [&save](const std::string& p) { ASSERT_TRUE(QFile::remove(QString::fromStdString(p + "/" + save.folder))); }},
        {"the lock's path is longer than any path may be", ENAMETOOLONG,
         [&](const std::string& caseFolder) { return deep(caseFolder, 1 + list.size()); }, nullptr, std::nullopt,
         [](const std::string&) {
           return std::string("Its path is longer than the system takes: run the program from a folder with a "
                              "shorter path.");
         },
         nullptr},
        {"no file may grow by a single byte", EFBIG, nullptr, nullptr, 0,
         [](const std::string& folder) {
           return "Make room on the disk that holds " + folder +
                  " (or lift the limit on file sizes the program runs under), then try again.";
         },
         nullptr},
    };
    for (const Fault& f : faults) {
      SCOPED_TRACE(std::string(save.what) + ", " + f.what);
      const std::string program = StartCase(f.programIn ? f.programIn(PathIn("case" + std::to_string(cases_ + 1))) : "");
      ASSERT_LE(program.size() + 1 + list.size(), 4095u) << "the list's own path fits";
      if (f.before) f.before(program);
      // Everything the program's folder holds, the list's folder made beforehand where it can be.
      QDir().mkpath(QString::fromStdString(program + "/" + save.folder));
      const auto before = ProgramFiles();
      const size_t shown = Messages();
      {
        std::optional<orvik_test::FileSizeLimit> limit;
        if (f.fileSizeLimit) limit.emplace(*f.fileSizeLimit);
        save.run();
      }
      forms::testing::FlushUnloaded();

      const std::string lockFolder = program + "/" + list.substr(0, list.rfind('/'));
      const std::string lockTold = "The lock file " + program + "/" + list + ".lock cannot be made: " +
                                   std::strerror(f.error) + ". " + f.advice(lockFolder);
      // The card sheet tells a cards folder that is a plain file as the folder's own problem, not as the lock's
      // that follows from it.
      const bool folderTold = f.error == ENOTDIR && save.folder == std::string(bingo::kCardsFolder);
      const std::string told = folderTold ? "The folder " + lockFolder + " could not be made, so no card can be "
                                            "saved: something other than a folder stands at that name."
                                          : lockTold;
      std::string all;
      for (size_t i = shown; i < Messages(); ++i) all += "\n  " + forms::testing::MessageBoxes()[i].prompt;
      EXPECT_NE(all.find(told), std::string::npos) << "told:" << all;
      if (folderTold) { EXPECT_EQ(all.find("The lock file"), std::string::npos) << "told:" << all; }
      EXPECT_TRUE(ProgramFiles() == before) << "nothing is written";
      ExpectNoFault();
      if (!f.follow) continue;
      // What the host is told to do works: done, the save goes through.
      f.follow(program);
      const size_t toldBefore = Messages();
      save.run();
      forms::testing::FlushUnloaded();
      all.clear();
      for (size_t i = toldBefore; i < Messages(); ++i) all += "\n  " + forms::testing::MessageBoxes()[i].prompt;
      EXPECT_EQ(all.find("lock"), std::string::npos) << "told:" << all;
      EXPECT_EQ(all.find("could not be"), std::string::npos) << "told:" << all;
      EXPECT_TRUE(forms::DirExists(lockFolder));
      EXPECT_FALSE(ProgramFiles() == before) << "the save is made";
      ExpectNoFault();
    }
  }
}

}  // namespace
