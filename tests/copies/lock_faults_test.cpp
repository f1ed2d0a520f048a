// A copy of the program on whose files the system takes no lock, as on a file system that keeps none: every flock
// the copy asks for fails, as the kernel answers it (the copy runs under a filter of the test's own,
// support/lock_faults_main.cpp). No save goes ahead, the host is told that the lock could not be taken and the
// system's reason, no lock file the copy made is left behind, and a file that stood at the lock's name before stays
// as it was.

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include "bingo/card_files.h"
#include "copies_fixture.h"

namespace copies_test {
namespace {

class LockFaultsTest : public CopiesTest {
 protected:
  // Whether this machine lets a test have the system refuse a process's locks.
  static bool CanRefuseLocks() { return QProcess::execute(ORVIK_LOCK_FAULTS_PROGRAM, {"--probe"}) == 0; }
};

TEST_F(LockFaultsTest, ALockTheSystemWillNotTakeIsToldWithItsReasonAndLeavesNoLockFileOfTheProgramsOwn) {
  if (!CanRefuseLocks()) GTEST_SKIP() << "this machine lets no test filter a process's system calls";
  struct Save {
    const char* what;
    const char* command;
    const char* list;  // the list whose lock it takes
    const char* told;  // what the host is told before the lock's own words
  };
  const Save saves[] = {
      {"a pattern saved", "save Alpha", bingo::kGameListFile, "The pattern \"Alpha\" could not be saved.||||"},
      {"a card sheet generated", "generate", bingo::kCardRegistryFile, "No new cards were made.||||"},
      {"the generated cards deleted", "delete-cards", bingo::kCardRegistryFile, nullptr},
  };
  struct Refusal {
    const char* name;
    int error;
  };
  const Refusal refusals[] = {{"ENOLCK", ENOLCK}, {"EIO", EIO}};
  int n = 0;
  for (const Refusal& refusal : refusals) {
    const std::string program = "program" + std::to_string(++n);
    Put(program + "/" + bingo::kGameListFile, "Kept\r\n");
    Put(program + "/" + bingo::kCustomFolder + "/Kept.txt", QByteArray("red\r\n").repeated(25));
    Put(program + "/" + bingo::kCardRegistryFile, "123456\r\n");
    Put(program + "/" + bingo::kCardsFolder + "/123456.txt", "an old card\r\n");
    ProgramCopy copy(PathIn(program), 41, {ORVIK_LOCK_FAULTS_PROGRAM, refusal.name});
    ASSERT_TRUE(copy.Started());
    for (const Save& save : saves) {
      // Nothing at the lock's name, then a file the host put there.
      for (const bool planted : {false, true}) {
        SCOPED_TRACE(std::string(refusal.name) + ", " + save.what + (planted ? ", a file at the lock's name" : ""));
        const std::string lock = program + "/" + save.list + ".lock";
        if (planted) Put(lock, "the host's own\n");
        const std::string folder = lock.substr(0, lock.rfind('/'));
        const std::set<std::string> files = FilesIn(folder);
        const QByteArray list = Bytes(program + "/" + save.list);

        const ProgramCopy::Reply reply = copy.Ask(save.command);
        ASSERT_TRUE(reply.answered);
        const std::string notTaken = "The lock " + PathIn(lock) + " could not be taken: " +
                                     std::strerror(refusal.error) +
                                     ". Try again in a moment; should it fail again, run the program from a folder "
                                     "on another disk, such as this computer's own.";
        ASSERT_FALSE(reply.messages.empty());
        if (save.told != nullptr) {
          EXPECT_EQ(reply.messages.back(), save.told + notTaken);
        } else {
          EXPECT_EQ(reply.messages.back(), "The generated cards were not deleted: the list of card numbers, " +
                                               PathIn(program + "/" + bingo::kCardRegistryFile) +
                                               ", could not be emptied.||||" + notTaken);
        }
        for (const std::string& told : reply.messages)
          EXPECT_EQ(told.find("cannot be made"), std::string::npos) << told;
        EXPECT_EQ(FilesIn(folder), files) << "no lock file is left, and no file is added or taken away";
        EXPECT_TRUE(Bytes(program + "/" + save.list) == list) << "the list is as it was";
        if (planted) {
          EXPECT_EQ(Bytes(lock), QByteArray("the host's own\n"));
          ASSERT_TRUE(QFile::remove(QString::fromStdString(PathIn(lock))));
        }
      }
    }
    EXPECT_EQ(copy.Ask("commits").result, "0") << "nothing is written";
    EXPECT_EQ(FilesIn(program + "/" + bingo::kCardsFolder), (std::set<std::string>{"123456.txt",
                                                                                  "CardNumbersAlreadyGenerated.txt"}));
  }
}

}  // namespace
}  // namespace copies_test
