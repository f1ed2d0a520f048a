// A lock ends with the copy that held it. A copy killed at any step of taking a list's lock, holding it, or giving
// it back holds up no other: a copy that saves and a copy that starts, both at that moment, go through as if it
// had never run (the one saves with no message, the other clears what saves cut short left behind), and no lock
// file stays. So do a lock file of the old kind, naming a running process, and an empty one. And however the
// copies come and go, two never hold one lock at once.

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include "bingo/card_files.h"
#include "copies_fixture.h"
#include "support/file_faults.h"

namespace copies_test {
namespace {

// A list whose lock is left, with the command that takes it in a copy and what a save under it gave.
struct List {
  const char* what;
  const char* file;
  const char* command;  // takes the lock (and saves) in the copy that is killed, and again in the one that saves
  std::function<bool(const ProgramCopy::Reply&)> saved;
};

// How the copy that held the lock ended, or what else stands at its name.
struct Death {
  const char* what;
  std::vector<std::string> before;  // the commands it is given before the list's own command
  enum { kDiesInCommand, kKilledHolding, kKilledAfterSave, kOldKindLeft, kEmptyLeft } how;
  bool leavesLockFile;
};

const Death kDeaths[] = {
    {"killed before its lock file is made", {"kill-at-lock taking"}, Death::kDiesInCommand, false},
    {"killed with its lock file made, not yet locked", {"kill-at-lock made"}, Death::kDiesInCommand, true},
    {"killed with the lock taken, nothing written in it", {"kill-at-lock locked"}, Death::kDiesInCommand, true},
    {"killed with the lock taken and written, before the save writes", {"kill-at-lock written"},
     Death::kDiesInCommand, true},
    {"killed in the middle of the save, before it puts its first file in place", {"kill-at 1"},
     Death::kDiesInCommand, true},
    {"killed from outside while it holds the lock between saves", {}, Death::kKilledHolding, true},
    {"killed giving the lock back, its file removed and the lock still held", {"kill-at-lock removed"},
     Death::kDiesInCommand, false},
    {"killed from outside after the save", {}, Death::kKilledAfterSave, false},
    {"a lock file of the old kind, naming a process that runs, is left", {}, Death::kOldKindLeft, true},
    {"an empty lock file is left", {}, Death::kEmptyLeft, true},
};

// Temporary files a save cut short left, one in each folder.
const char* const kLeft[] = {
    "CustomGames/.GameList.txt.orvik-write-Left01",
    "GeneratedCards/.CardNumbersAlreadyGenerated.txt.orvik-write-Left02",
};

class LeftLocksTest : public CopiesTest {
 protected:
  std::string LockOf(const std::string& program, const char* file) const {
    return PathIn(program + "/" + file + ".lock");
  }
  // What the lock files and temporary files of a program folder's two folders are.
  std::vector<std::string> LeftIn(const std::string& program) const {
    std::vector<std::string> left;
    for (const char* folder : {bingo::kCustomFolder, bingo::kCardsFolder}) {
      const std::string relative = program + "/" + folder;
      for (const std::string& name : orvik_test::TemporaryFilesIn(PathIn(relative))) left.push_back(folder + ("/" + name));
      for (const std::string& name : FilesIn(relative))
        if (name.ends_with(".lock")) left.push_back(folder + ("/" + name));
    }
    return left;
  }
};

TEST_F(LeftLocksTest, ALockOfACopyKilledAtAnyStepHoldsUpNeitherASaveNorAStartAtThatMoment) {
  const List lists[] = {
      {"the list of saved patterns", bingo::kGameListFile, "save Alpha",
       [](const ProgramCopy::Reply& r) { return r.result.find("Alpha") != std::string::npos; }},
      {"the card registry", bingo::kCardRegistryFile, "generate",
       [](const ProgramCopy::Reply& r) { return SavedNumbers(r).size() == 6; }},
  };
  struct Run {
    std::string trace;
    std::string program;
    const List* list;
    const Death* death;
    std::unique_ptr<ProgramCopy> saving, killed, starting;
  };
  std::vector<Run> all;
  for (const List& list : lists)
    for (const Death& death : kDeaths)
      all.push_back({std::string(list.what) + ", " + death.what, "case" + std::to_string(all.size()), &list, &death,
                     nullptr, nullptr, nullptr});

  constexpr size_t kAtOnce = 5;
  for (size_t first = 0; first < all.size(); first += kAtOnce) {
    const size_t last = std::min(all.size(), first + kAtOnce);
    // The copy that will save is at work in the folder from before the other's end.
    for (size_t k = first; k < last; ++k) {
      Run& run = all[k];
      forms::MakeDir(PathIn(run.program + "/" + bingo::kCustomFolder));
      forms::MakeDir(PathIn(run.program + "/" + bingo::kCardsFolder));
      run.saving = std::make_unique<ProgramCopy>(PathIn(run.program), 51);
      run.saving->Give("commits");
    }
    // Once its start is over (its clearing would take a lock left just now), the other copy ends.
    for (size_t k = first; k < last; ++k) {
      Run& run = all[k];
      ASSERT_TRUE(run.saving->Answer().answered) << run.trace;
      if (run.death->how == Death::kOldKindLeft || run.death->how == Death::kEmptyLeft) continue;
      run.killed = std::make_unique<ProgramCopy>(PathIn(run.program), 52);
      for (const std::string& command : run.death->before) run.killed->Give(command);
      run.killed->Give(run.death->how == Death::kKilledHolding ? std::string("hold-lock ") + run.list->file
                                                               : std::string(run.list->command));
    }
    for (size_t k = first; k < last; ++k) {
      Run& run = all[k];
      SCOPED_TRACE(run.trace);
      switch (run.death->how) {
        case Death::kDiesInCommand:
          EXPECT_TRUE(run.killed->Killed()) << "the copy was not killed";
          break;
        case Death::kKilledHolding:
          EXPECT_EQ(run.killed->Answer().result, "held");
          run.killed->Kill();
          break;
        case Death::kKilledAfterSave: {
          const ProgramCopy::Reply reply = run.killed->Answer();
          EXPECT_TRUE(reply.answered && run.list->saved(reply)) << reply.result;
          run.killed->Kill();
          break;
        }
        case Death::kOldKindLeft:  // a process number, its program's name and the host's, as older copies wrote
          Put(run.program + "/" + run.list->file + ".lock",
              QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                  QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
          break;
        case Death::kEmptyLeft:
          Put(run.program + "/" + run.list->file + ".lock", QByteArray());
          break;
      }
      run.killed.reset();
      EXPECT_EQ(QFile::exists(QString::fromStdString(LockOf(run.program, run.list->file))),
                run.death->leavesLockFile)
          << "the lock file is left as the end leaves it";
      for (const char* left : kLeft) Put(run.program + "/" + left, "cut short\r\n");
    }

    // Now a save in the copy at work, and a copy starting, at the same moment.
    for (size_t k = first; k < last; ++k) {
      Run& run = all[k];
      run.saving->Give(run.list->command);
      run.starting = std::make_unique<ProgramCopy>(PathIn(run.program), 53);
      run.starting->Give("commits");
    }
    for (size_t k = first; k < last; ++k) {
      Run& run = all[k];
      SCOPED_TRACE(run.trace);
      const ProgramCopy::Reply saved = run.saving->Answer();
      EXPECT_TRUE(saved.answered && run.list->saved(saved)) << saved.result;
      for (const std::string& m : saved.messages) ADD_FAILURE() << "the save told: " << m;
      EXPECT_TRUE(run.starting->Answer().answered);
      run.saving.reset();
      run.starting.reset();
      for (const std::string& left : LeftIn(run.program)) ADD_FAILURE() << left << " is left";
    }
  }
}

TEST_F(LeftLocksTest, CopiesTakingOneLockInTurnNeverHoldItAtOnce) {
  // Each copy adds one to a number in a file under the lock, again and again, as the others do: a copy that
  // read the number while another held the lock would write back a number one short.
  constexpr int kCopies = 4, kEach = 150;
  forms::MakeDir(PathIn(bingo::kCustomFolder));
  std::vector<std::unique_ptr<ProgramCopy>> copies;
  for (int i = 0; i < kCopies; ++i) {
    copies.push_back(std::make_unique<ProgramCopy>(Folder(), 60 + i));
    copies.back()->Give("lock-wait 600000");  // none gives up while the others take their turns
  }
  for (const auto& copy : copies) ASSERT_TRUE(copy->Answer().answered);
  for (const auto& copy : copies) copy->Give("count CustomGames/Counted.txt " + std::to_string(kEach));
  for (const auto& copy : copies) {
    const ProgramCopy::Reply counted = copy->Answer();
    ASSERT_TRUE(counted.answered);
    EXPECT_TRUE(counted.messages.empty()) << counted.messages.front();
    EXPECT_TRUE(counted.result.starts_with("counted ")) << counted.result;
  }
  EXPECT_EQ(Bytes("CustomGames/Counted.txt"), QByteArray::number(kCopies * kEach));
  EXPECT_EQ(FilesIn(bingo::kCustomFolder), std::set<std::string>{"Counted.txt"}) << "no lock file is left";
}

TEST_F(LeftLocksTest, ACopyThatOpenedTheLockFileBeforeItsHolderGaveItBackDoesNotTakeItBesideTheNextHolder) {
  // The holder removes the lock file as it gives the lock back. A copy that opened the file just before, and
  // locks it just after, holds a file no longer at the lock's name, while a third copy takes the lock on the new
  // file made there: the copy in between must not save beside it.
  forms::MakeDir(PathIn(bingo::kCustomFolder));
  ProgramCopy holder(Folder(), 71), between(Folder(), 72), next(Folder(), 73);
  ASSERT_TRUE(holder.Started() && between.Started() && next.Started());
  ASSERT_EQ(holder.Ask(std::string("hold-lock ") + bingo::kGameListFile).result, "held");
  ASSERT_TRUE(between.Ask("lock-wait 0").answered);
  ASSERT_TRUE(between.Ask("pause-at-lock made").answered);
  between.Give("save Between");
  ASSERT_EQ(between.Answer().waitingAt, "lock made") << "it stopped with the lock file open";

  ASSERT_TRUE(holder.Ask("release").answered);
  ASSERT_EQ(next.Ask(std::string("hold-lock ") + bingo::kGameListFile).result, "held");
  between.Give("ok");
  const ProgramCopy::Reply refused = between.Answer();
  ASSERT_TRUE(refused.answered);
  ASSERT_EQ(refused.messages.size(), 1u) << "it finds the lock held by the next copy";
  EXPECT_NE(refused.messages.front().find("Another copy of the program is saving"), std::string::npos)
      << refused.messages.front();
  EXPECT_EQ(Bytes(bingo::kGameListFile), QByteArray("<missing>")) << "nothing was saved";

  ASSERT_TRUE(next.Ask("release").answered);
  const ProgramCopy::Reply saved = between.Ask("save Between");
  EXPECT_EQ(saved.result, "Between");
  EXPECT_TRUE(saved.messages.empty()) << saved.messages.front();
  EXPECT_EQ(FilesIn(bingo::kCustomFolder), (std::set<std::string>{"Between.txt", "GameList.txt"}));
}

}  // namespace
}  // namespace copies_test
