// The lock beside a list within one process: only a plain file is taken for its lock file (a link, a pipe, a
// folder planted at its name is refused and left as it is, and a pipe does not hold the lock up), the thread that
// holds it may take it again, another thread waits for it as another copy would, and it is given back, its file
// gone, only when the outermost hold ends. (Other copies, and copies killed holding it, are tests/copies.)

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <functional>
#include <thread>

#include "support/world.h"

namespace {

class FileLockTest : public orvik_test::World {
 protected:
  std::string List() const { return PathIn("CustomGames/GameList.txt"); }
  std::string Lock() const { return List() + ".lock"; }
  // Whether another thread of this process takes the lock, not waiting; its message when it does not.
  std::string OtherThreadTakes() const {
    std::string told;
    std::thread([&] {
      const forms::FileLock lock(List(), 0);
      told = lock.Held() ? "taken" : lock.Problem();
    }).join();
    return told;
  }
  bool LockFileStands() const { return QFile::exists(QString::fromStdString(Lock())); }
};

TEST_F(FileLockTest, NothingButAPlainFileIsTakenForTheLockFileAndWhatStandsThereStays) {
  struct Planted {
    const char* what;
    std::function<void(const std::string& lock)> make;
    mode_t type;  // what still stands at the lock's name afterwards
  };
  forms::MakeDir(PathIn("CustomGames"));
  Put("outside/kept.txt", "outside\r\n");
  forms::MakeDir(PathIn("outside/folder"));
  const std::string outside = PathIn("outside/kept.txt");
  const std::string nowhere = PathIn("outside/never.txt");
  const std::string folder = PathIn("outside/folder");
  const Planted planted[] = {
      {"a link to a file", [&](const std::string& l) { ASSERT_EQ(::symlink(outside.c_str(), l.c_str()), 0); },
       S_IFLNK},
      {"a link to nothing", [&](const std::string& l) { ASSERT_EQ(::symlink(nowhere.c_str(), l.c_str()), 0); },
       S_IFLNK},
      {"a link to a folder", [&](const std::string& l) { ASSERT_EQ(::symlink(folder.c_str(), l.c_str()), 0); },
       S_IFLNK},
      {"a pipe nobody reads", [](const std::string& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0644), 0); }, S_IFIFO},
      {"a folder", [](const std::string& l) { ASSERT_TRUE(forms::MakeDir(l)); }, S_IFDIR},
  };
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.what);
    p.make(Lock());
    {
      const forms::FileLock lock(List(), 300);
      EXPECT_FALSE(lock.Held());
      EXPECT_EQ(lock.Problem(), "Something other than a lock file of this program stands at " + Lock() +
                                    ". Remove or rename what stands there (the program leaves it as it is), then try "
                                    "again.");
    }
    struct stat st {};
    ASSERT_EQ(::lstat(Lock().c_str(), &st), 0) << "what was planted is gone";
    EXPECT_EQ(st.st_mode & S_IFMT, p.type);
    EXPECT_EQ(Bytes("outside/kept.txt"), QByteArray("outside\r\n"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));
    EXPECT_TRUE(forms::DirExists(folder));
    // What the host is told to do works: with what stood there moved away, the lock is taken.
    EXPECT_EQ(std::remove(Lock().c_str()), 0);
    const forms::FileLock again(List(), 300);
    EXPECT_TRUE(again.Held()) << again.Problem();
  }
}

TEST_F(FileLockTest, TheHoldingThreadTakesItAgainAndItIsGivenBackOnlyWhenItsOutermostHoldEnds) {
  forms::MakeDir(PathIn("CustomGames"));
  const std::string anotherCopy =
      "Another copy of the program is saving in the same folder and has not finished. Please try again in a moment.";
  {
    const forms::FileLock outer(List(), 0);
    ASSERT_TRUE(outer.Held()) << outer.Problem();
    EXPECT_TRUE(LockFileStands());
    {
      const forms::FileLock inner(List(), 0);
      EXPECT_TRUE(inner.Held()) << inner.Problem();
      EXPECT_EQ(OtherThreadTakes(), anotherCopy);
    }
    EXPECT_EQ(OtherThreadTakes(), anotherCopy) << "still held once the inner hold ended";
    EXPECT_TRUE(LockFileStands());
  }
  EXPECT_FALSE(LockFileStands()) << "the lock file goes with the lock";
  EXPECT_EQ(OtherThreadTakes(), "taken");
  EXPECT_FALSE(LockFileStands());
  // Taken again by this thread once given back: a fresh lock, not a count left over.
  const forms::FileLock again(List(), 0);
  EXPECT_TRUE(again.Held()) << again.Problem();
  EXPECT_EQ(OtherThreadTakes(), anotherCopy);
}

}  // namespace
