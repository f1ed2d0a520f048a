// Writing files under real faults: writes that fail part-way through on a limit of the file size and on a full
// file system, links and other things planted at a file's name, a write prepared and never put in place, and the
// temporary files a write cut short leaves.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "support/file_faults.h"
#include "support/world.h"

namespace {

using orvik_test::FileSizeLimit;
using orvik_test::TemporaryFilesIn;

// Exercises the program's file writing and removal against real faults from the operating system:
// size limits, a full disk, and links, folders and pipes standing at the target's name. The cases
// share one pattern: set the folder up, attempt a write or removal, then check three things,
// namely the reported result, the bytes of the old file, and whether stray names are left behind.
// Each fixture test works inside its World folder, reached through PathIn. The full-disk case runs
// in a forked child that passes its verdict back as an exit code, and the temporary-name test
// needs no folder at all.
class FileWritesTest : public orvik_test::World {
 protected:
  // Gives names only, one level deep, so comparing two results reveals entries made or removed but
  // not changed contents.
  std::set<std::string> Entries(const std::string& folder = "") const {
    std::set<std::string> names;
    const QDir dir(QString::fromStdString(PathIn(folder)));
    // Hidden is needed to see temporary files, whose names start with a dot; System is needed for
    // pipes and links whose target does not exist, which QDir otherwise leaves out.
    for (const QString& n : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
      names.insert(n.toStdString());
    return names;
  }
  // The target goes into the link as given, while the link's own name is taken inside the test
  // folder. A failed ASSERT here leaves only this helper; the calling test carries on.
  void Link(const std::string& target, const std::string& relative) const {
    ASSERT_EQ(::symlink(target.c_str(), PathIn(relative).c_str()), 0) << relative;
  }
};

TEST_F(FileWritesTest, TheProgramIgnoresTheSignalOfAWritePastTheFileSizeLimit) {
  struct sigaction now {};
  // With a null new action, sigaction only reads the current handling. The default for SIGXFSZ
  // ends the process, which would take the whole test run down in the size limit cases.
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_IGN) << "a write past the limit must fail with an error, not end the program";
}

TEST_F(FileWritesTest, AWriteThatFailsPartWayLeavesTheOldFileWholeAndIsReported) {
  struct Case {
    const char* what;
    rlim_t limit;
    size_t size;
    bool oldFile;
  };
  const Case cases[] = {
      {"a short file, held back in a write buffer until the end", 100, 500, true},
      {"a long file, cut in the middle", 64 * 1024, 1024 * 1024, true},
      {"a first file", 10, 200, false},
      {"a file that fits exactly", 300, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left, so that "a first file" really starts without one.
    QFile::remove(QString::fromStdString(PathIn("list.txt")));
    if (c.oldFile) Put("list.txt", "old line\r\n");
    // Declared outside the block so the result can be checked once the limit object is gone.
    forms::WriteResult written;
    {
      FileSizeLimit limit(c.limit);
      written = forms::WriteTextAtomic(PathIn("list.txt"), std::string(c.size, 'x'));
    }
    // A size equal to the limit still succeeds: 300 bytes under a limit of 300 are written whole,
    // while 500 under 100 fail with the text of EFBIG.
    if (c.size <= c.limit) {
      EXPECT_TRUE(written) << written.error;
      EXPECT_EQ(Bytes("list.txt"), QByteArray(static_cast<int>(c.size), 'x'));
    } else {
      EXPECT_FALSE(written);
      EXPECT_EQ(written.error, "File too large");
      // Bytes reads an absent file as "<missing>", so a failed first write must leave no file, not
      // even an empty one.
      EXPECT_EQ(Bytes("list.txt"), c.oldFile ? QByteArray("old line\r\n") : QByteArray("<missing>"));
    }
    EXPECT_TRUE(TemporaryFilesIn(Folder()).empty()) << "the temporary file is removed";
  }
}

// A child process mounts a small file system of its own, fills it, and writes a file there; its exit code tells
// what became of the write (the mount stays in the child).
enum FullDiskOutcome { kReported = 0, kMountRefused = 2, kNotReported = 3, kOldFileHarmed = 4, kTemporaryLeft = 5 };

// Runs in the forked child, where a gtest assertion would not reach the parent; each outcome is
// therefore a return value. kNotReported also covers a failure of the first, ordinary write.
int WriteOnAFullFileSystem(const std::string& mountPoint) {
  // The order matters: first a mount namespace of its own, then all mounts made private so nothing
  // propagates back, and only then the tmpfs. A refusal at any of the three steps, as is usual
  // without the privilege to mount, counts as kMountRefused.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("orvik-test", mountPoint.c_str(), "tmpfs", 0, "size=32k") != 0)
    return kMountRefused;
  const std::string file = mountPoint + "/GameList.txt";
  // The old file has to exist before the filler takes the remaining space.
  if (!forms::WriteTextAtomic(file, "Old\r\n")) return kNotReported;
  const int filler = ::open((mountPoint + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
  const std::string block(1024, 'f');
  // Runs until a write stores nothing. A partly stored block still returns more than zero, so the
  // loop goes on and uses up the last room.
  while (::write(filler, block.data(), block.size()) > 0) {
  }
  ::close(filler);
  const forms::WriteResult written = forms::WriteTextAtomic(file, std::string(8192, 'n'));
  if (written || written.error != "No space left on device") return kNotReported;
  if (forms::ReadAllText(file) != std::optional<std::string>("Old\r\n")) return kOldFileHarmed;
  if (!orvik_test::TemporaryFilesIn(mountPoint).empty()) return kTemporaryLeft;
  return kReported;
}

TEST_F(FileWritesTest, AWriteToAFullFileSystemLeavesTheOldFileWholeAndIsReported) {
  forms::MakeDir(PathIn("small"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit skips the exit handlers and the buffered output inherited from the parent, and keeps the
  // child from running on into the remaining tests.
  if (child == 0) ::_exit(WriteOnAFullFileSystem(PathIn("small")));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit code to read, so it fails here.
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kMountRefused)
    GTEST_SKIP() << "this machine lets no test mount a small file system; the file size limit test stands in";
  EXPECT_EQ(WEXITSTATUS(status), kReported) << "see FullDiskOutcome";
}

TEST_F(FileWritesTest, NothingIsWrittenThroughALinkOrIntoAnythingButAPlainFile) {
  Put("outside/kept.txt", "outside\r\n");
  forms::MakeDir(PathIn("store"));
  forms::MakeDir(PathIn("outside/folder"));
  Link(PathIn("outside/kept.txt"), "store/link.txt");
  Link(PathIn("outside/never.txt"), "store/dangling.txt");
  Link(PathIn("outside/folder"), "store/folderlink.txt");
  Link("store/loop.txt", "store/loop.txt");
  forms::MakeDir(PathIn("store/folder.txt"));
  ASSERT_EQ(::mkfifo(PathIn("store/pipe.txt").c_str(), 0644), 0);
  // Taken after all the planting and before the first attempt, so a difference later can only come
  // from the writes.
  const std::set<std::string> outside = Entries("outside"), store = Entries("store");
  for (const char* name : {"link.txt", "dangling.txt", "folderlink.txt", "loop.txt", "folder.txt", "pipe.txt"}) {
    SCOPED_TRACE(name);
    const forms::WriteResult written = forms::WriteLinesAtomic(PathIn(std::string("store/") + name), {"new"});
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find(PathIn(std::string("store/") + name)), std::string::npos) << written.error;
  }
  EXPECT_NE(forms::WriteLinesAtomic(PathIn("store/link.txt"), {"new"}).error.find("symbolic link"), std::string::npos);
  EXPECT_EQ(Bytes("outside/kept.txt"), QByteArray("outside\r\n"));
  EXPECT_EQ(Entries("outside"), outside) << "nothing is made outside";
  EXPECT_EQ(Entries("store"), store) << "every link and file stays as it was";
  // Saving a picture has to refuse a link just as writing lines does.
  EXPECT_FALSE(forms::Picture(QImage(4, 4, QImage::Format_RGB32)).Save(PathIn("store/link.txt")));

  // A folder that is itself a link, as whoever set the folder up chose, is written into.
  Link(PathIn("outside/folder"), "linked");
  // Only the last part of the path must not be a link; a link in the folder part is followed.
  EXPECT_TRUE(forms::WriteLinesAtomic(PathIn("linked/list.txt"), {"in"}));
  EXPECT_EQ(Bytes("outside/folder/list.txt"), QByteArray("in\r\n"));
}

TEST_F(FileWritesTest, RemovingALinkRemovesTheLinkAndNeverTheFileItPointsTo) {
  Put("outside/kept.txt", "outside\r\n");
  Link(PathIn("outside/kept.txt"), "link.txt");
  EXPECT_TRUE(forms::RemoveFile(PathIn("link.txt")));
  EXPECT_FALSE(QFileInfo(QString::fromStdString(PathIn("link.txt"))).isSymLink());
  EXPECT_EQ(Bytes("outside/kept.txt"), QByteArray("outside\r\n"));
  EXPECT_TRUE(forms::RemoveFile(PathIn("link.txt"))) << "a file already gone is no failure";
  forms::MakeDir(PathIn("folder.txt"));
  EXPECT_FALSE(forms::RemoveFile(PathIn("folder.txt")));
  EXPECT_TRUE(forms::DirExists(PathIn("folder.txt")));
}

// A PendingWrite destroyed without Commit removes its temporary file. Commit moves the new content
// into place, and a second call returns false without disturbing it.
TEST_F(FileWritesTest, AWriteNotPutInPlaceLeavesTheOldFileAndNoTemporaryFile) {
  Put("list.txt", "old\r\n");
  {
    forms::PendingWrite pending = forms::PendingWrite::OfLines(PathIn("list.txt"), {"new"});
    ASSERT_TRUE(pending.Written());
    EXPECT_EQ(TemporaryFilesIn(Folder()).size(), 1u) << "written beside its place";
    EXPECT_EQ(Bytes("list.txt"), QByteArray("old\r\n"));
  }
  EXPECT_TRUE(TemporaryFilesIn(Folder()).empty());
  EXPECT_EQ(Bytes("list.txt"), QByteArray("old\r\n"));

  forms::PendingWrite pending = forms::PendingWrite::OfLines(PathIn("list.txt"), {"new"});
  EXPECT_TRUE(pending.Commit());
  EXPECT_FALSE(pending.Commit()) << "a write is put in place once";
  EXPECT_EQ(Bytes("list.txt"), QByteArray("new\r\n"));
  EXPECT_TRUE(TemporaryFilesIn(Folder()).empty());
}

TEST_F(FileWritesTest, AFileWrittenAgainKeepsItsPermissions) {
  Put("list.txt", "old\r\n");
  // 0640 differs from the 0644 a new file usually gets, so a replacement that did not take over
  // the old mode would show.
  ASSERT_EQ(::chmod(PathIn("list.txt").c_str(), 0640), 0);
  ASSERT_TRUE(forms::WriteLinesAtomic(PathIn("list.txt"), {"new"}));
  struct stat st {};
  ASSERT_EQ(::stat(PathIn("list.txt").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The file's name is what remains without one leading dot and the 19 closing characters,
// ".orvik-write-" and six more. So "..hidden.txt.orvik-write-000000" gives ".hidden.txt", keeping
// its own dot. An empty result means the name is not a temporary one.
TEST(TemporaryNames, OnlyAHiddenNameWithTheProgramsMarkAndSixLettersOrDigitsIsATemporaryName) {
  const std::pair<std::string, std::string> cases[] = {
      {".GameList.txt.orvik-write-k3Xq9Z", "GameList.txt"},
      {".123456.txt.orvik-write-AAAAAA", "123456.txt"},
      {".a.b.c.orvik-write-000000", "a.b.c"},
      {"..hidden.txt.orvik-write-000000", ".hidden.txt"},
      {"GameList.txt", ""},
      {"GameList.txt.orvik-write-k3Xq9Z", ""},    // not hidden
      {".GameList.txt.orvik-write-k3Xq9", ""},    // five letters
      {".GameList.txt.orvik-write-k3Xq9Zz", ""},  // seven
      {".GameList.txt.orvik-write-k3-q9Z", ""},
      {".orvik-write-k3Xq9Z", ""},                // no file
      {".GameList.txt.orvik-writek3Xq9Z", ""},
      {".GameList.txt.k3Xq9Z", ""},               // no mark: what a host may name a copy
      {"GameList.txt.k3Xq9Z", ""},
      {"GameList.txt.backup", ""},
      {"GameList.txt.lock", ""},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(forms::FileOfTemporaryName(name), file) << name;
}

// Ties the names real writes produce to the parser FileOfTemporaryName: if either changed its
// pattern alone, leftovers would no longer be recognised.
TEST_F(FileWritesTest, AWriteMakesItsTemporaryFileUnderAMarkedHiddenName) {
  Put("GameList.txt", "old\r\n");
  forms::PendingWrite pending = forms::PendingWrite::OfLines(PathIn("GameList.txt"), {"new"});
  ASSERT_TRUE(pending.Written());
  const std::set<std::string> left = TemporaryFilesIn(Folder());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(forms::FileOfTemporaryName(*left.begin()), "GameList.txt") << *left.begin();
  EXPECT_EQ(Entries(), (std::set<std::string>{"GameList.txt", *left.begin()})) << "no other file is made";
  ASSERT_TRUE(pending.Commit());
  EXPECT_EQ(Entries(), std::set<std::string>{"GameList.txt"});
}

}  // namespace
