// Two copies of the program in one folder, each a process of its own with its windows open: saving and deleting
// patterns and generating card sheets in turn and at the same moment. No copy loses the other's patterns or card
// numbers, none brings back what the other deleted, and no card number is given twice, even to two copies whose
// random numbers run alike. A copy that finds the other holding the lock waits, goes on as soon as the other gives
// it back or is killed holding it, and tells the host when it waits too long.

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <functional>

#include "app/dialogs/notices.h"
#include "bingo/card_files.h"
#include "caller75/bingo1.h"
#include "cards/printpatternv5.h"
#include "cards/warnings.h"
#include "copies_fixture.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"

namespace copies_test {
namespace {

using orvik_test::Click;

// The numbers given to the cards files of the folder, each exactly once in the registry.
void ExpectEveryCardRegisteredOnce(const std::vector<std::string>& registry, const std::set<std::string>& files) {
  std::set<std::string> seen;
  for (const std::string& number : registry)
    EXPECT_TRUE(seen.insert(number).second) << number << " is registered twice";
  for (const std::string& file : files) {
    if (!bingo::IsCardFileName(file)) continue;
    EXPECT_EQ(seen.count(file.substr(0, 6)), 1u) << "the card file " << file << " is not registered";
  }
}

// This copy's windows that save under a lock: its card sheet, with one saved sheet, and its pattern editor.
struct SavingWindows {
  cards::PrintPatternV5& sheet;
  patterns::CustomGame& editor;
};
SavingWindows OpenSavingWindows() {
  ::bingo1->Show();
  patterns::OpenChooserFromCaller();
  Click(::ChooseGame->Image23);
  cards::PrintPatternV5& sheet = *::PrintPatternV5;
  Click(::ChooseGame->customgamebutton);
  return {sheet, *::CustomGame};
}

TEST_F(CopiesTest, PatternsSavedAndDeletedInTurnByTwoCopiesAreAllKept) {
  ProgramCopy a(Folder(), 1), b(Folder(), 2);
  ASSERT_TRUE(a.Started() && b.Started());
  // Each copy's editor is open from its first save on, with the list it read then.
  EXPECT_EQ(a.Ask("save Alpha").result, "Alpha");
  EXPECT_EQ(b.Ask("save Beta").result, "Alpha|Beta");
  EXPECT_EQ(a.Ask("save Gamma").result, "Alpha|Beta|Gamma");
  EXPECT_EQ(b.Ask("save Delta").result, "Alpha|Beta|Gamma|Delta");
  EXPECT_EQ(Lines(bingo::kGameListFile), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Delta"}));
  for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"})
    EXPECT_TRUE(bingo::ReadCustomPattern(name).words.has_value()) << name;

  // A deletion by one copy is not undone by the other's next save, which still lists the name.
  EXPECT_EQ(a.Ask("delete Beta").result, "Alpha|Gamma|Delta");
  EXPECT_EQ(b.Ask("save Epsilon").result, "Alpha|Gamma|Delta|Epsilon");
  // Saving again under a name the other copy saved keeps one entry.
  EXPECT_EQ(a.Ask("save Epsilon").result, "Alpha|Gamma|Delta|Epsilon");
  EXPECT_EQ(Lines(bingo::kGameListFile), (std::vector<std::string>{"Alpha", "Gamma", "Delta", "Epsilon"}));
  EXPECT_EQ(FilesIn(bingo::kCustomFolder),
            (std::set<std::string>{"Alpha.txt", "Gamma.txt", "Delta.txt", "Epsilon.txt", "GameList.txt"}))
      << "no pattern file unlisted, no temporary or lock file left";
}

TEST_F(CopiesTest, PatternsSavedByTwoCopiesAtTheSameMomentAreAllListed) {
  ProgramCopy a(Folder(), 1), b(Folder(), 2);
  ASSERT_TRUE(a.Started() && b.Started());
  a.Give("save-many A 25");
  b.Give("save-many B 25");
  const ProgramCopy::Reply ra = a.Answer(), rb = b.Answer();
  ASSERT_TRUE(ra.answered && rb.answered);
  EXPECT_TRUE(ra.messages.empty() && rb.messages.empty()) << (ra.messages.empty() ? rb : ra).messages.front();
  const std::vector<std::string> listed = Lines(bingo::kGameListFile);
  std::set<std::string> expected = {"GameList.txt"};
  for (int i = 1; i <= 25; ++i) {
    for (const char* prefix : {"A", "B"}) {
      const std::string name = prefix + std::to_string(i);
      EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 1) << name;
      expected.insert(name + ".txt");
    }
  }
  EXPECT_EQ(listed.size(), 50u);
  EXPECT_EQ(FilesIn(bingo::kCustomFolder), expected);
}

TEST_F(CopiesTest, SheetsGeneratedInTurnByTwoCopiesKeepEveryNumberAndGiveNoneTwice) {
  // Both copies draw the same random numbers: each would give the other's numbers if it did not read them first.
  ProgramCopy a(Folder(), 7), b(Folder(), 7);
  ASSERT_TRUE(a.Started() && b.Started());
  std::set<std::string> given;
  for (int round = 0; round < 6; ++round) {
    for (ProgramCopy* copy : {&a, &b}) {
      const ProgramCopy::Reply reply = copy->Ask("generate");
      const std::vector<std::string> numbers = SavedNumbers(reply);
      ASSERT_EQ(numbers.size(), 6u) << reply.result;
      for (const std::string& n : numbers) EXPECT_TRUE(given.insert(n).second) << n << " was given twice";
    }
  }
  EXPECT_EQ(given.size(), 72u);
  const std::vector<std::string> registry = Lines(bingo::kCardRegistryFile);
  const std::set<std::string> files = FilesIn(bingo::kCardsFolder);
  for (const std::string& n : given) {
    EXPECT_EQ(files.count(n + ".txt"), 1u) << n;
    EXPECT_EQ(std::count(registry.begin(), registry.end(), n), 1) << n << " is not registered";
  }
  EXPECT_EQ(files.size(), 73u) << "72 cards and the registry, nothing else";
  ExpectEveryCardRegisteredOnce(registry, files);

  // A copy's Exit writes back the other's numbers too.
  a.Ask("exit-sheet");
  const std::vector<std::string> afterExit = Lines(bingo::kCardRegistryFile);
  for (const std::string& n : given) EXPECT_EQ(std::count(afterExit.begin(), afterExit.end(), n), 1) << n;
}

TEST_F(CopiesTest, SheetsGeneratedByTwoCopiesAtTheSameMomentGiveNoNumberTwice) {
  forms::MakeDir(PathIn(bingo::kCardsFolder));  // else each copy's sheet says it makes the folder
  ProgramCopy a(Folder(), 7), b(Folder(), 7);
  ASSERT_TRUE(a.Started() && b.Started());
  a.Give("generate-many 10");
  b.Give("generate-many 10");
  const ProgramCopy::Reply ra = a.Answer(), rb = b.Answer();
  ASSERT_TRUE(ra.answered && rb.answered);
  for (const auto* r : {&ra, &rb})
    for (const std::string& m : r->messages) ADD_FAILURE() << "no message was expected: " << m;
  const std::vector<std::string> registry = Lines(bingo::kCardRegistryFile);
  const std::set<std::string> files = FilesIn(bingo::kCardsFolder);
  size_t cards = 0;
  for (const std::string& f : files) cards += bingo::IsCardFileName(f) ? 1 : 0;
  EXPECT_EQ(cards, 2u * 10 * 6);
  EXPECT_EQ(files.size(), cards + 1) << "the cards and the registry, nothing else";
  ExpectEveryCardRegisteredOnce(registry, files);
}

TEST_F(CopiesTest, DeletingEveryCardInOneCopyIsNotUndoneByTheOther) {
  ProgramCopy a(Folder(), 3), b(Folder(), 4);
  ASSERT_TRUE(a.Started() && b.Started());
  const std::vector<std::string> old = SavedNumbers(b.Ask("generate"));
  ASSERT_EQ(old.size(), 6u);
  const std::vector<std::string> fresh = SavedNumbers(a.Ask("delete-cards"));
  ASSERT_EQ(fresh.size(), 6u);
  const std::vector<std::string> next = SavedNumbers(b.Ask("generate"));
  ASSERT_EQ(next.size(), 6u);
  const std::vector<std::string> registry = Lines(bingo::kCardRegistryFile);
  for (const std::string& n : old) EXPECT_EQ(std::count(registry.begin(), registry.end(), n), 0) << n << " came back";
  for (const std::string& n : fresh) EXPECT_EQ(std::count(registry.begin(), registry.end(), n), 1) << n;
  for (const std::string& n : next) EXPECT_EQ(std::count(registry.begin(), registry.end(), n), 1) << n;
  ExpectEveryCardRegisteredOnce(registry, FilesIn(bingo::kCardsFolder));
}

TEST_F(CopiesTest, ACopyThatFindsTheOtherSavingTooLongTellsTheHostAndChangesNothing) {
  forms::testing::SetLockWait(300);
  const auto [sheet, editor] = OpenSavingWindows();
  const size_t shown = forms::testing::MessageBoxes().size();

  forms::MakeDir(PathIn(bingo::kCustomFolder));
  ProgramCopy other(Folder(), 5);
  ASSERT_TRUE(other.Started());
  for (const std::string& file : {std::string(bingo::kGameListFile), std::string(bingo::kCardRegistryFile)})
    ASSERT_EQ(other.Ask("hold-lock " + file).result, "held") << file;
  const std::set<std::string> patterns = FilesIn(bingo::kCustomFolder), cards = FilesIn(bingo::kCardsFolder);
  const QByteArray registry = Bytes(bingo::kCardRegistryFile);

  editor.CustomGameNameTXT.Text = "Waiting";
  Click(editor.SAVEPATTERNBUTTON);
  Click(sheet.GenerateCardButton2);
  const auto& boxes = forms::testing::MessageBoxes();
  ASSERT_EQ(boxes.size(), shown + 2);
  for (size_t i = shown; i < boxes.size(); ++i)
    EXPECT_NE(boxes[i].prompt.find("Another copy of the program"), std::string::npos) << boxes[i].prompt;
  EXPECT_EQ(FilesIn(bingo::kCustomFolder), patterns);
  EXPECT_EQ(FilesIn(bingo::kCardsFolder), cards);
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), registry);
  EXPECT_FALSE(::CustomSaved.Loaded());

  // Once the other copy is done, the same clicks save.
  other.Ask("release");
  editor.CustomGameNameTXT.Text = "Waiting";
  Click(editor.SAVEPATTERNBUTTON);
  Click(sheet.GenerateCardButton2);
  EXPECT_EQ(forms::testing::MessageBoxes().size(), shown + 2);
  EXPECT_EQ(Lines(bingo::kGameListFile), std::vector<std::string>{"Waiting"});
  EXPECT_TRUE(sheet.SheetSaved());
}

TEST_F(CopiesTest, ASaveThatWaitsForTheOthersLockShowsTheWaitCursorForAsLongAsItWaits) {
  struct Save {
    const char* what;
    const char* list;  // the list whose lock the other copy holds
    std::function<void()> run;
    std::function<bool()> saved;  // whether it went through
  };
  const auto [sheet, editor] = OpenSavingWindows();
  int names = 0;
  std::string name;
  const Save saves[] = {
      {"a pattern saved", bingo::kGameListFile,
       [&] {
         name = "Waiting " + std::to_string(++names);
         editor.CustomGameNameTXT.Text = name;
         Click(editor.SAVEPATTERNBUTTON);
       },
       [&] { return bingo::ReadCustomPattern(name).words.has_value(); }},
      {"a card sheet generated", bingo::kCardRegistryFile,
       [&] {
         sheet.NumberLabel(1).Caption = "";
         Click(sheet.GenerateCardButton2);
       },
       [&] { return sheet.SheetSaved() && !sheet.NumberLabel(1).Caption->empty(); }},
      {"the generated cards deleted", bingo::kCardRegistryFile,
       [&] {
         Put(std::string(bingo::kCardsFolder) + "/100000.txt", "an old card\r\n");
         Click(sheet.DeleteGenCardsButton);
         Click(::DeleteGenCardWarning->YesButton);
       },
       [&] { return Bytes(std::string(bingo::kCardsFolder) + "/100000.txt") == "<missing>"; }},
  };
  forms::MakeDir(PathIn(bingo::kCustomFolder));
  auto other = std::make_unique<ProgramCopy>(Folder(), 5);
  ASSERT_TRUE(other->Started());
  // How the other copy's hold ends: it gives the lock back, or it is killed holding it (the system gives it back
  // then), once this copy has tried twice; or it holds on past this copy's wait.
  enum Ending { kGivenBack, kHolderKilled, kWaitRunsOut };
  const char* const endingNames[] = {"the lock is given back", "the copy holding it is killed", "the wait gives up"};
  // The cursor on show at each try of the lock, and while each message is shown.
  std::vector<std::string> atTries, atMessages;
  const auto cursor = [] {
    const QCursor* shown = QGuiApplication::overrideCursor();
    return shown == nullptr ? std::string("the windows' own") : shown->shape() == Qt::WaitCursor ? "wait" : "other";
  };
  forms::testing::WhileMessageBoxShown([&](const forms::testing::MessageBoxShown&) { atMessages.push_back(cursor()); });
  for (const Save& save : saves) {
    for (const Ending ending : {kGivenBack, kHolderKilled, kWaitRunsOut}) {
      SCOPED_TRACE(std::string(save.what) + ", " + endingNames[ending]);
      const bool comesFree = ending != kWaitRunsOut;
      ASSERT_EQ(other->Ask(std::string("hold-lock ") + save.list).result, "held");
      atTries.clear();
      atMessages.clear();
      forms::testing::SetLockWait(comesFree ? 20000 : 700);
      forms::testing::WhileWaitingForLock([&] {
        atTries.push_back(cursor());
        if (atTries.size() != 2) return;
        if (ending == kGivenBack) {
          EXPECT_TRUE(other->Ask("release").answered);
        }
        if (ending == kHolderKilled) other->Kill();
      });
      const size_t shown = forms::testing::MessageBoxes().size();
      save.run();
      forms::testing::WhileWaitingForLock(nullptr);
      if (ending == kWaitRunsOut) other->Ask("release");
      if (ending == kHolderKilled) {
        EXPECT_TRUE(other->Killed());
        other = std::make_unique<ProgramCopy>(Folder(), 5);
        ASSERT_TRUE(other->Started());
      }

      ASSERT_GE(atTries.size(), 2u) << "it waited";
      EXPECT_EQ(atTries, std::vector<std::string>(atTries.size(), "wait"));
      EXPECT_EQ(cursor(), "the windows' own") << "the cursor is back once the save is done";
      EXPECT_EQ(atMessages, std::vector<std::string>(atMessages.size(), "the windows' own"));
      EXPECT_EQ(save.saved(), comesFree);
      const auto& boxes = forms::testing::MessageBoxes();
      if (comesFree) {
        EXPECT_EQ(boxes.size(), shown) << boxes.back().prompt;
      } else {
        ASSERT_EQ(boxes.size(), shown + 1);
        EXPECT_NE(boxes.back().prompt.find("Another copy of the program"), std::string::npos) << boxes.back().prompt;
      }
    }
  }
  // With the lock free at once, nothing waits and the cursor never changes.
  atTries.clear();
  forms::testing::WhileWaitingForLock([&] { atTries.push_back(cursor()); });
  saves[0].run();
  EXPECT_TRUE(saves[0].saved());
  EXPECT_EQ(atTries, std::vector<std::string>{});
}

TEST_F(CopiesTest, ACopyWhoseHostHasNotAnsweredAMessageHoldsNoLockFromTheOther) {
  struct Case {
    const char* what;
    std::vector<std::string> first;  // what the copy that stops does first
    std::string stopping;            // the command that stops at a message
    std::string message;             // the start of the message it keeps open
    int registered;                  // numbers registered before
  };
  const Case cases[] = {
      {"a new sheet whose numbers cannot be saved", {"file-size-limit 1024"}, "generate",
       "The list of card numbers already given could not be saved", 200},
      {"the card sheet's Exit, which cannot save the numbers", {"generate", "file-size-limit 1024"}, "exit-sheet",
       "The list of card numbers already given could not be saved", 200},
      {"another window's message, while a sheet just saved lets events run", {"generate"},
       "message-then-generate A word from another window", "A word from another window", 0},
      {"a pattern that cannot be saved", {"file-size-limit 64"}, "save Alpha",
       "The pattern \"Alpha\" could not be saved", 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = "case" + std::to_string(++n);
    forms::MakeDir(PathIn(folder + "/" + bingo::kCustomFolder));
    forms::MakeDir(PathIn(folder + "/" + bingo::kCardsFolder));
    std::vector<std::string> registered;
    for (int i = 0; i < c.registered; ++i) registered.push_back(std::to_string(200000 + 7 * i));
    if (!registered.empty()) {
      ASSERT_TRUE(forms::WriteLinesAtomic(PathIn(folder + "/" + bingo::kCardRegistryFile), registered));
    }

    ProgramCopy waiting(PathIn(folder), 31), other(PathIn(folder), 32);
    ASSERT_TRUE(waiting.Started() && other.Started());
    for (const std::string& command : c.first) ASSERT_TRUE(waiting.Ask(command).answered) << command;
    waiting.Give("stop-at-messages");
    ASSERT_TRUE(waiting.Answer().answered);
    waiting.Give(c.stopping);
    const ProgramCopy::Reply stopped = waiting.Answer();
    ASSERT_FALSE(stopped.answered) << stopped.result;
    ASSERT_TRUE(stopped.waitingAt.starts_with(c.message)) << stopped.waitingAt;

    // While the host has not pressed OK there, the other copy saves a pattern and a sheet at once: it finds no
    // lock held, as it would tell the host otherwise.
    ASSERT_TRUE(other.Ask("lock-wait 0").answered);
    const ProgramCopy::Reply saved = other.Ask("save Beta");
    EXPECT_EQ(saved.result, "Beta");
    for (const std::string& m : saved.messages) ADD_FAILURE() << m;
    const ProgramCopy::Reply generated = other.Ask("generate");
    const std::vector<std::string> numbers = SavedNumbers(generated);
    EXPECT_EQ(numbers.size(), 6u) << generated.result;
    for (const std::string& m : generated.messages) ADD_FAILURE() << m;

    waiting.Give("ok");
    EXPECT_TRUE(waiting.Answer().answered);
    const std::vector<std::string> registry = forms::ReadLines(PathIn(folder + "/" + bingo::kCardRegistryFile))
                                                  .value_or(std::vector<std::string>{});
    for (const std::string& number : registered)
      EXPECT_EQ(std::count(registry.begin(), registry.end(), number), 1) << number;
    for (const std::string& number : numbers)
      EXPECT_EQ(std::count(registry.begin(), registry.end(), number), 1) << number;
    ExpectEveryCardRegisteredOnce(registry, FilesIn(folder + "/" + bingo::kCardsFolder));
  }
}

TEST_F(CopiesTest, AStartingCopyLeavesTheWriteOfACopyAtWorkAlone) {
  forms::MakeDir(PathIn(bingo::kCustomFolder));
  forms::MakeDir(PathIn(bingo::kCardsFolder));
  {
    ProgramCopy atWork(Folder(), 1);
    ASSERT_TRUE(atWork.Started());
    for (const std::string& file : {std::string(bingo::kGameListFile), std::string(bingo::kCardRegistryFile)})
      ASSERT_EQ(atWork.Ask("hold-lock " + file).result, "held") << file;
    // Temporary files as a copy at work has them while it holds the lock of their folder.
    Put("CustomGames/.GameList.txt.orvik-write-k3Xq9Z", "being written\r\n");
    Put("GeneratedCards/.123456.txt.orvik-write-Zz09Yy", "being written\r\n");
    // Clears what it may as it starts, waiting for the lock of each folder no longer than a save would here.
    ProgramCopy starting(Folder(), 2, {}, 300);
    ASSERT_TRUE(starting.Ask("commits").answered);
    EXPECT_EQ(Bytes("CustomGames/.GameList.txt.orvik-write-k3Xq9Z"), QByteArray("being written\r\n"));
    EXPECT_EQ(Bytes("GeneratedCards/.123456.txt.orvik-write-Zz09Yy"), QByteArray("being written\r\n"));
  }
  // Once no copy is at work, the next start clears them.
  ProgramCopy next(Folder(), 3);
  ASSERT_TRUE(next.Ask("commits").answered);
  EXPECT_EQ(FilesIn(bingo::kCustomFolder), std::set<std::string>{});
  EXPECT_EQ(FilesIn(bingo::kCardsFolder), std::set<std::string>{});
}

}  // namespace
}  // namespace copies_test
