// A list the program reads and writes back whose read fails part-way, as on a damaged disk: the copy of the
// program writes nothing (never the list shortened to what was read before the failure), and tells the host
// that the list cannot be read, and why, as the system gives it. Each copy runs with the list's folder served by a file system of the test's own
// (support/read_faults.h), which fails the list's reads from a given byte on. Every window that lists the saved
// patterns tells of its own failed reading so, as it does of a list too large to be one the program wrote.

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>

#include "bingo/card_files.h"
#include "bingo/line_file.h"
#include "copies_fixture.h"

namespace copies_test {
namespace {

class ReadErrorsTest : public CopiesTest {
 protected:
  // Whether this machine lets a test serve a folder through a file system of its own.
  bool CanServe(const std::string& folder) {
    forms::MakeDir(PathIn(folder));
    return QProcess::execute(ORVIK_READ_FAULTS_PROGRAM, {"--probe", QString::fromStdString(PathIn(folder))}) == 0;
  }
  // A copy in the program folder `program` whose reads of `file` fail from byte `good` on, while something
  // stands at `switchPath` ("-": always).
  std::unique_ptr<ProgramCopy> CopyWithFault(const std::string& program, const std::string& file, int good,
                                             const std::string& switchPath) {
    const std::string folder = file.substr(0, file.rfind('/'));
    return std::make_unique<ProgramCopy>(
        PathIn(program), 41,
        std::vector<std::string>{ORVIK_READ_FAULTS_PROGRAM, PathIn(program + "/" + folder),
                                 file.substr(file.rfind('/') + 1), std::to_string(good), switchPath});
  }
};

TEST_F(ReadErrorsTest, ARegistryWhoseReadFailsPartWayIsWrittenBackByNothingAndToldWithTheSystemsReason) {
  if (!CanServe("probe")) GTEST_SKIP() << "this machine lets no test serve a file system of its own";
  struct Case {
    const char* what;
    bool sheetOpen;                // the sheet is open, a sheet saved, before the reads fail
    const char* command;
    std::vector<bool> cardsStopped;  // the messages in order: whether each says the sheet's cards are not saved
    const char* result;              // what the command answers, where that is checked
  };
  const Case cases[] = {
      // Its load reads the registry and tells the host; the sheet the chooser's Print Bingo Cards then makes at
      // once does not tell the same again. The list of saved patterns, readable, is listed and not told of.
      {"opening the sheet", false, "open sheet", {false}, "Alpha"},
      {"opening the sheet again", true, "open sheet", {false}, "Alpha"},
      {"Generate", true, "generate", {true}, nullptr},
      {"Exit", true, "exit-sheet", {false}, nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string program = "program" + std::to_string(++n);
    std::vector<std::string> numbers;
    for (int i = 0; i < 2000; ++i) numbers.push_back(std::to_string(300000 + 11 * i));
    forms::MakeDir(PathIn(program + "/" + bingo::kCardsFolder));
    ASSERT_TRUE(forms::WriteLinesAtomic(PathIn(program + "/" + bingo::kCardRegistryFile), numbers));
    Put(program + "/" + bingo::kCustomFolder + "/Alpha.txt", QByteArray("red\r\n").repeated(25));
    Put(program + "/" + bingo::kGameListFile, "Alpha\r\n");
    // The registry's reads fail half-way through, once the switch is on.
    const std::string failing = PathIn(program + "-reads-fail");
    const auto copy = CopyWithFault(program, bingo::kCardRegistryFile, 8000, failing);
    ASSERT_TRUE(copy->Started());
    if (c.sheetOpen) {
      ASSERT_EQ(SavedNumbers(copy->Ask("generate")).size(), 6u);
      ASSERT_EQ(Bytes(program + "/" + bingo::kCardRegistryFile).count('\n'), 2012)
          << "the sheet opened with six numbers and saved six more";
    }
    const QByteArray registry = Bytes(program + "/" + bingo::kCardRegistryFile);
    const std::set<std::string> cards = FilesIn(program + "/" + bingo::kCardsFolder);
    const std::string commits = copy->Ask("commits").result;

    Put(program + "-reads-fail", "on");
    const ProgramCopy::Reply reply = copy->Ask(c.command);
    ASSERT_TRUE(reply.answered);
    // The host is told that the list cannot be read, and why, as the system gives it; a message box's line ends
    // come back as "|".
    std::vector<std::string> told;
    for (const bool cardsStopped : c.cardsStopped) {
      told.push_back("The list of card numbers already given, " + PathIn(program + "/" + bingo::kCardRegistryFile) +
                     ", cannot be read: " + std::strerror(EIO) + ".||||" +
                     (cardsStopped ? "No card file was saved, and these cards cannot be printed. " : "") +
                     "No card can be saved until it can be read again, so that no number is given twice. Delete "
                     "Generated Cards starts a new list.");
    }
    EXPECT_EQ(reply.messages, told);
    if (c.result != nullptr) { EXPECT_EQ(reply.result, c.result); }
    const QByteArray after = Bytes(program + "/" + bingo::kCardRegistryFile);
    EXPECT_TRUE(after == registry) << "the registry is not as it was: " << after.count('\n') << " lines, of "
                                   << registry.count('\n');
    EXPECT_EQ(FilesIn(program + "/" + bingo::kCardsFolder), cards) << "no card file and no temporary file is made";
    EXPECT_EQ(copy->Ask("commits").result, commits) << "nothing is written";
  }
}

TEST_F(ReadErrorsTest, APatternListWhoseReadFailsPartWayListsNothingAndTakesNoSave) {
  if (!CanServe("probe")) GTEST_SKIP() << "this machine lets no test serve a file system of its own";
  std::vector<std::string> names;
  for (int i = 1; i <= 2000; ++i) names.push_back("Pattern " + std::to_string(i));
  const std::string list = std::string("program/") + bingo::kGameListFile;
  forms::MakeDir(PathIn(std::string("program/") + bingo::kCustomFolder));
  ASSERT_TRUE(forms::WriteLinesAtomic(PathIn(list), names));
  const QByteArray before = Bytes(list);
  const auto copy = CopyWithFault("program", bingo::kGameListFile, 10000, "-");
  ASSERT_TRUE(copy->Started());

  const ProgramCopy::Reply listed = copy->Ask("list");
  EXPECT_EQ(listed.result, "") << "no saved pattern is listed";
  const std::string unread = "The list of saved patterns, " + PathIn(list) + ", cannot be read: " +
                            std::strerror(EIO) + ". No saved pattern is listed.";
  EXPECT_EQ(listed.messages, std::vector<std::string>{unread});
  const ProgramCopy::Reply saved = copy->Ask("save Alpha");
  EXPECT_EQ(saved.result, "");
  // The editor, opened to save it, tells of its own reading first.
  EXPECT_EQ(saved.messages, (std::vector<std::string>{unread, "The pattern \"Alpha\" could not be saved.||||" + unread +
                                                                  " It is left as it is: a pattern can be saved or "
                                                                  "deleted again once the file is mended or moved "
                                                                  "away."}));
  const QByteArray after = Bytes(list);
  EXPECT_TRUE(after == before) << "the list is not as it was: " << after.count('\n') << " lines, of 2000";
  EXPECT_EQ(FilesIn(std::string("program/") + bingo::kCustomFolder), std::set<std::string>{"GameList.txt"});
  EXPECT_EQ(copy->Ask("commits").result, "0") << "nothing is written";
}

TEST_F(ReadErrorsTest, EveryWindowThatListsTheSavedPatternsTellsOnEachOpeningWhenItsOwnReadingFails) {
  const std::string list = std::string(bingo::kGameListFile);
  const QByteArray good = "Alpha\r\nBeta\r\n";
  struct Fault {
    const char* what;
    std::string told;  // what the host is told of the list, after its path
    QByteArray bytes;  // the list as it stands while the fault is on; empty: the list, whose reads fail part-way
  };
  const std::string ioError = std::strerror(EIO);
  const Fault faults[] = {
      {"a read that fails part-way", ", cannot be read: " + ioError + ". No saved pattern is listed.", {}},
      {"a list over 4 MB",
       ", is too large to be a list this program wrote (over 4 MB), so it is taken as damaged and no saved pattern "
       "is listed.",
       QByteArray(static_cast<int>(bingo::kLineFileMaxBytes) + 1, 'x')},
      {"a list of 32,768 lines",
       ", holds more lines than any list this program writes (over 32,767), so it is taken as damaged and no saved "
       "pattern is listed.",
       QByteArray("P\r\n").repeated(static_cast<int>(bingo::kMaxGameListLines) + 1)},
  };
  const bool canServe = CanServe("probe");
  bool notMet = false;
  int n = 0;
  for (const Fault& fault : faults) {
    const bool served = fault.bytes.isEmpty();
    if (served && !canServe) {
      notMet = true;
      continue;
    }
    const std::string program = "program" + std::to_string(++n);
    forms::MakeDir(PathIn(program + "/" + bingo::kCustomFolder));
    forms::MakeDir(PathIn(program + "/" + bingo::kCardsFolder));
    Put(program + "/" + list, good);
    const std::string failing = program + "-reads-fail";
    // The list's reads fail from its second line on, while the switch stands; or the list is the one given.
    const auto copy = served ? CopyWithFault(program, list, 7, PathIn(failing))
                             : std::make_unique<ProgramCopy>(PathIn(program), 41);
    ASSERT_TRUE(copy->Started());
    const auto faultOn = [&] { served ? Put(failing, "on") : Put(program + "/" + list, fault.bytes); };
    const auto faultOff = [&] {
      served ? (void)QFile::remove(QString::fromStdString(PathIn(failing))) : Put(program + "/" + list, good);
    };
    const std::vector<std::string> told = {"The list of saved patterns, " + PathIn(program + "/" + list) +
                                           fault.told};
    for (const char* window : {"chooser", "editor", "manager", "sheet"}) {
      SCOPED_TRACE(std::string(fault.what) + ", " + window);
      // The chooser, which every other window is opened from, reads the list whole; only the window's own reading
      // fails, and it tells the host each time it opens, once.
      faultOff();
      const ProgramCopy::Reply chooser = copy->Ask("open chooser");
      EXPECT_EQ(chooser.result, "Alpha|Beta");
      EXPECT_EQ(chooser.messages, std::vector<std::string>{});
      faultOn();
      for (int opening = 1; opening <= 2; ++opening) {
        const ProgramCopy::Reply opened = copy->Ask(std::string("open ") + window);
        ASSERT_TRUE(opened.answered);
        EXPECT_EQ(opened.result, "") << "no saved pattern is listed";
        EXPECT_EQ(opened.messages, told) << "opening " << opening;
      }
      faultOff();
      const ProgramCopy::Reply mended = copy->Ask(std::string("open ") + window);
      EXPECT_EQ(mended.result, "Alpha|Beta");
      EXPECT_EQ(mended.messages, std::vector<std::string>{});
    }
    EXPECT_TRUE(Bytes(program + "/" + list) == good) << "the list is never written";
  }
  if (notMet) GTEST_SKIP() << "this machine lets no test serve a file system of its own: no read failed part-way";
}

}  // namespace
}  // namespace copies_test
