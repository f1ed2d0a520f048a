// The numbers on the cards, the card numbers and their registry, the limit of registered numbers and deleting
// every generated card.

#include <fcntl.h>
#include <algorithm>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "bingo/numbers.h"
#include "card_sheet_fixture.h"
#include "support/file_faults.h"

namespace cards_test {
namespace {

using orvik_test::Click;

// ---- The numbers on the cards ---------------------------------------------------------------------------

// Random values under which every shuffle leaves its list as it is: the value i + 0.5 fifteenths picks item i.
std::vector<float> SteadyShuffles(int shuffles) {
  std::vector<float> values;
  for (int s = 0; s < shuffles; ++s)
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < 15; ++i) values.push_back((static_cast<float>(i) + 0.5f) / 15.0f);
  return values;
}

TEST_F(CardSheetTest, EachCardTakesItsColumnsFromItsOwnPlacesInTheShuffledLists) {
  PrintPatternV5& w = *::PrintPatternV5;
  // With lists left in order by every shuffle, a cell shows the list position it is filled from, plus one.
  forms::testing::ScriptRandom(SteadyShuffles(kSheetFillDraws / 30));
  for (int n : {111111, 222222, 333333, 444444, 555555, 666666}) forms::testing::ScriptRandom({DrawOf(n)});
  w.GenerateCardButton_Click();
  EXPECT_EQ(forms::testing::ScriptedRandomLeft(), 0) << "a sheet takes exactly its shuffles and six draws";

  struct Expected {
    int b[5];  // rows 1 to 5 of column B; I, G and O hold the same plus 15, 45 and 60
    int n[4];  // rows 1, 2, 4 and 5 of column N
  };
  const Expected expected[6] = {
      {{1, 2, 3, 4, 5}, {31, 32, 33, 34}},    {{10, 9, 8, 7, 6}, {38, 37, 36, 35}},
      {{13, 14, 15, 5, 6}, {41, 42, 43, 44}}, {{5, 4, 3, 2, 1}, {34, 33, 32, 31}},
      {{1, 2, 3, 4, 5}, {31, 32, 33, 34}},    {{5, 4, 3, 2, 1}, {34, 33, 32, 31}},
  };
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("card " + std::to_string(k));
    const Expected& e = expected[k - 1];
    std::vector<std::string> want;
    for (int offset : {0, 15}) for (int r = 0; r < 5; ++r) want.push_back(std::to_string(e.b[r] + offset));
    for (int j : {0, 1}) want.push_back(std::to_string(e.n[j]));
    want.push_back("Free");
    for (int j : {2, 3}) want.push_back(std::to_string(e.n[j]));
    for (int offset : {45, 60}) for (int r = 0; r < 5; ++r) want.push_back(std::to_string(e.b[r] + offset));
    EXPECT_EQ(CardCaptions(w, k), want);
  }
  EXPECT_EQ(CardNumbers(w), (std::vector<std::string>{"111111", "222222", "333333", "444444", "555555", "666666"}));
}

TEST_F(CardSheetTest, EveryCellHoldsANumberOfItsColumnNoneTwiceInAColumnOfACard) {
  PrintPatternV5& w = Open();
  for (int sheet = 0; sheet < 25; ++sheet) {
    Click(w.GenerateCardButton2);
    for (int k = 1; k <= 6; ++k) {
      const std::vector<std::string> captions = CardCaptions(w, k);
      for (int c = 0; c < 5; ++c) {
        std::set<int> column;
        for (int row = 1; row <= 5; ++row) {
          const int cell = bingo::CellAt(c, row);
          if (cell == bingo::kFreeCell) {
            EXPECT_EQ(captions[cell - 1], "Free");
            continue;
          }
          const int n = bingo::ExactNumber(captions[cell - 1], bingo::FirstNumberOf(c), bingo::LastNumberOf(c));
          ASSERT_GE(n, 0) << "card " << k << " cell " << cell << ": " << captions[cell - 1];
          EXPECT_TRUE(column.insert(n).second) << "card " << k << " shows " << n << " twice";
        }
      }
      for (int c = 0; c < 5; ++c) EXPECT_EQ(w.Header(k, c).Caption, std::string(1, "BINGO"[c]));
    }
    for (int c = 0; c < 5; ++c) {
      std::set<std::string> items(w.NumberList(c).Items().begin(), w.NumberList(c).Items().end());
      EXPECT_EQ(items.size(), 15u);
    }
  }
}

// ---- Card numbers ---------------------------------------------------------------------------------------

TEST_F(CardSheetTest, ANewNumberIsNeitherRegisteredNorTheNameOfACardFileAlreadyThere) {
  PutRegistry(0);
  ASSERT_TRUE(forms::WriteLinesAtomic(PathIn(bingo::kCardRegistryFile), {"550000"}));
  Put(Rel("325000.txt"), "a card printed before the registry was lost\r\n");
  PrintPatternV5& w = *::PrintPatternV5;
  w.Show();
  forms::testing::ScriptRandom(std::vector<float>(kSheetFillDraws, 0.5f));
  forms::testing::ScriptRandom({DrawOf(550000), DrawOf(325000), DrawOf(111111),  // card 1
                                DrawOf(111111), DrawOf(222222),                  // card 2: 111111 is its sheet-mate's
                                DrawOf(333333), DrawOf(444444), DrawOf(555555), DrawOf(666666)});
  Click(w.GenerateCardButton2);
  EXPECT_EQ(CardNumbers(w), (std::vector<std::string>{"111111", "222222", "333333", "444444", "555555", "666666"}));
  EXPECT_EQ(Bytes(Rel("325000.txt")), QByteArray("a card printed before the registry was lost\r\n"));
  const std::vector<std::string> registry = RegistryLines();
  EXPECT_EQ(std::count(registry.begin(), registry.end(), "325000"), 0);
  EXPECT_EQ(std::count(registry.begin(), registry.end(), "550000"), 1);
  EXPECT_EQ(std::vector<std::string>(registry.end() - 6, registry.end()), CardNumbers(w));
}

TEST_F(CardSheetTest, ThirtyTwoThousandRegisteredStillGenerateAndOneMoreRefuses) {
  PutRegistry(31994);  // the load registers six more: 32,000 when the chooser generates
  PrintPatternV5& w = Open();
  EXPECT_EQ(w.lst.ListCount(), 32006);
  EXPECT_EQ(RegistryLines().size(), 32006u);
  EXPECT_TRUE(w.SheetSaved());
  EXPECT_FALSE(::MaxNumExceedWarn.Loaded());

  const QByteArray registry = Bytes(bingo::kCardRegistryFile);
  const std::set<std::string> folder = CardFolder();
  const std::vector<std::string> numbers = CardNumbers(w);
  Click(w.GenerateCardButton2);
  ASSERT_TRUE(::MaxNumExceedWarn.Loaded());
  EXPECT_TRUE(::MaxNumExceedWarn->Visible());
  EXPECT_EQ(::MaxNumExceedWarn->Caption, "Max Number Of Cards Almost Exceeded");
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), registry);
  EXPECT_EQ(CardFolder(), folder);
  EXPECT_EQ(CardNumbers(w), numbers);
  EXPECT_EQ(w.lst.ListCount(), 32006);

  // Cancel: nothing is deleted.
  Click(::MaxNumExceedWarn->CancelButton);
  EXPECT_FALSE(::MaxNumExceedWarn.Loaded());
  EXPECT_EQ(CardFolder(), folder);
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), registry);

  // Delete All Cards: a fresh start with a saved sheet.
  Click(w.GenerateCardButton2);
  Click(::MaxNumExceedWarn->OKButton);
  EXPECT_FALSE(::MaxNumExceedWarn.Loaded());
  EXPECT_EQ(RegistryLines(), CardNumbers(w));
  std::set<std::string> expected = {"CardNumbersAlreadyGenerated.txt"};
  for (const std::string& n : CardNumbers(w)) expected.insert(n + ".txt");
  EXPECT_EQ(CardFolder(), expected);
}

TEST_F(CardSheetTest, AFullRegistryGivesTheLoadsSheetNumberNoughtAndRegistersNothing) {
  PutRegistry(bingo::kRegistryFull);
  PrintPatternV5& w = *::PrintPatternV5;
  EXPECT_EQ(w.lst.ListCount(), bingo::kRegistryFull);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.CardFrame(k).Caption, "Card " + std::to_string(k) + " - Num: 0");
  EXPECT_FALSE(w.SheetSaved());
}

TEST_F(CardSheetTest, ABlankLineOfTheRegistryIsKeptAndWrittenBack) {
  Put(bingo::kCardRegistryFile, "111111\r\n\r\n222222\r\n");
  Open();
  EXPECT_TRUE(Bytes(bingo::kCardRegistryFile).startsWith("111111\r\n\r\n222222\r\n"));
  EXPECT_EQ(RegistryLines().size(), 15u);
}

// ---- Deleting every generated card ------------------------------------------------------------------------

TEST_F(CardSheetTest, DeleteAllAsksFirstAndDeletesOnlyCardFiles) {
  PrintPatternV5& w = Open();
  Click(w.GenerateCardButton2);
  const char* others[] = {"notes.txt", "12345.txt", "1234567.txt", "ABCDEF.txt", "picture.bmp"};
  for (const char* name : others) Put(Rel(name), "keep me");
  const std::set<std::string> before = CardFolder();

  Click(w.DeleteGenCardsButton);
  ASSERT_TRUE(::DeleteGenCardWarning.Loaded());
  cards::DeleteGenCardWarning& warning = *::DeleteGenCardWarning;
  EXPECT_TRUE(warning.Visible());
  EXPECT_EQ(warning.Caption, "Deleting Generated Cards - Do You Wish To Continue");
  EXPECT_EQ(warning.Width(), 12015);
  EXPECT_EQ(warning.Height(), 7890);
  Click(warning.NoButton);
  EXPECT_FALSE(::DeleteGenCardWarning.Loaded());
  EXPECT_EQ(CardFolder(), before);

  Click(w.DeleteGenCardsButton);
  Click(::DeleteGenCardWarning->YesButton);
  EXPECT_FALSE(::DeleteGenCardWarning.Loaded());
  std::set<std::string> expected = {"CardNumbersAlreadyGenerated.txt"};
  for (const char* name : others) expected.insert(name);
  for (const std::string& n : CardNumbers(w)) expected.insert(n + ".txt");
  EXPECT_EQ(CardFolder(), expected);
  EXPECT_EQ(RegistryLines(), CardNumbers(w));
  EXPECT_EQ(w.lst.Items(), CardNumbers(w));
  for (const char* name : others) EXPECT_EQ(Bytes(Rel(name)), QByteArray("keep me"));
}

// A file marked unchangeable by the file system, which even root cannot delete, for as long as this lives.
class Unchangeable {
 public:
  explicit Unchangeable(const std::string& path) : path_(path) { held_ = SetFlag(true); }
  ~Unchangeable() {
    if (held_) SetFlag(false);
  }
  bool Held() const { return held_; }

 private:
  bool SetFlag(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }
  std::string path_;
  bool held_ = false;
};

TEST_F(CardSheetTest, ACardFileThatCannotBeDeletedKeepsItsNumberAndTheHostIsTold) {
  PrintPatternV5& w = Open();
  Click(w.GenerateCardButton2);
  const std::vector<std::string> first = CardNumbers(w);
  ASSERT_FALSE(first.empty());
  const std::string stuck = first[1] + ".txt";
  const Unchangeable lock(PathIn(Rel(stuck)));
  if (!lock.Held()) GTEST_SKIP() << "this file system cannot mark a file unchangeable";
  const size_t boxes = Boxes().size();

  Click(w.DeleteGenCardsButton);
  Click(::DeleteGenCardWarning->YesButton);

  ASSERT_EQ(Boxes().size(), boxes + 1);
  EXPECT_NE(Boxes().back().prompt.find("1 card file(s) could not be deleted, the first " + stuck),
            std::string::npos)
      << Boxes().back().prompt;
  // The file stays, every other card file of the first sheet is gone, and its number is still registered
  // beside the numbers of the sheet made afresh, none of which is the same.
  EXPECT_TRUE(Exists(Rel(stuck)));
  for (const std::string& n : first) {
    if (n + ".txt" != stuck) {
      EXPECT_FALSE(Exists(Rel(n + ".txt"))) << n;
    }
  }
  const std::vector<std::string> fresh = CardNumbers(w);
  std::vector<std::string> expected = {first[1]};
  expected.insert(expected.end(), fresh.begin(), fresh.end());
  EXPECT_EQ(RegistryLines(), expected);
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), first[1]), 0);
}

TEST_F(CardSheetTest, AWarningAnsweredAfterTheSheetWasClosedWorksOnASheetLoadedAgain) {
  PrintPatternV5& w = Open();
  Click(w.DeleteGenCardsButton);
  Click(w.ExitButton);
  ASSERT_FALSE(::PrintPatternV5.Loaded());
  forms::testing::FlushUnloaded();
  Click(::DeleteGenCardWarning->YesButton);
  ASSERT_TRUE(::PrintPatternV5.Loaded());
  EXPECT_EQ(RegistryLines(), CardNumbers(*::PrintPatternV5));
  EXPECT_EQ(CardFolder().size(), 7u);
}

TEST_F(CardSheetTest, PrintingASheetThatIsNotSavedSaysWhatMakesASheetThatPrints) {
  struct Case {
    const char* what;
    int registered;                                  // numbers registered before the sheet opens
    std::function<void(PrintPatternV5&)> unsaved;  // leaves the sheet on show not saved
    const char* advice;                              // what the host is told of it, after why it does not print
    std::function<void(PrintPatternV5&)> follow;    // does what the advice says
  };
  const Case cases[] = {
      {"past the limit", bingo::kRegistryGenerateLimit - 5,  // the load registers six more
       [](PrintPatternV5&) {
         // The chooser's generate met the limit: no sheet is made.
         ASSERT_TRUE(::MaxNumExceedWarn.Loaded());
         Click(::MaxNumExceedWarn->CancelButton);
       },
       "More than 32,000 card numbers have been given, so no more cards can be made until every generated card is "
       "deleted. Click Delete Generated Cards to delete them (cards printed before can then no longer be checked): "
       "it then makes and saves a new sheet, which can be printed.",
       [](PrintPatternV5& w) {
         // Generate, which the message does not name, makes no cards here.
         Click(w.GenerateCardButton2);
         ASSERT_TRUE(::MaxNumExceedWarn.Loaded());
         Click(::MaxNumExceedWarn->CancelButton);
         EXPECT_FALSE(w.SheetSaved());
         Click(w.DeleteGenCardsButton);
         Click(::DeleteGenCardWarning->YesButton);
       }},
      {"a registry that could not be written", 42,
       [](PrintPatternV5& w) {
         orvik_test::FileSizeLimit limit(300);
         Click(w.GenerateCardButton2);
       },
       "Click Generate Bingo Cards for a new sheet, then print that.",
       [](PrintPatternV5& w) { Click(w.GenerateCardButton2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(QString::fromStdString(PathIn(bingo::kCardsFolder))).removeRecursively();
    PutRegistry(c.registered);
    PrintPatternV5& w = Open();
    c.unsaved(w);
    ASSERT_FALSE(w.SheetSaved());
    forms::testing::PrintToPdf(PathIn("sheet.pdf"));
    const int jobs = forms::testing::PrintJobs();
    const size_t shown = Boxes().size();
    Click(w.PrintOutCardButton);
    EXPECT_EQ(forms::testing::PrintJobs(), jobs);
    ASSERT_EQ(Boxes().size(), shown + 1);
    EXPECT_EQ(Boxes().back().prompt,
              std::string("The cards on show are not saved, so the Card Tracker could not check them once printed."
                          "\r\n\r\n") +
                  c.advice);
    // The advice, followed, makes a saved sheet, which prints.
    c.follow(w);
    EXPECT_TRUE(w.SheetSaved());
    Click(w.PrintOutCardButton);
    EXPECT_EQ(forms::testing::PrintJobs(), jobs + 1);
    w.HandleCloseBox();
    ::bingo1.Unload();
    ::ChooseGame.Unload();
    forms::testing::FlushUnloaded();
  }
}

// ---- The registry or its folder cannot be used ---------------------------------------------------------------

// What the host is told when the registry cannot be read: as the sheet opens, and when a sheet's cards were to be
// saved; with `notAFile`, something other than a plain file stands at its name.
std::string RegistryUnreadable(const std::string& why, bool cardsStopped, bool notAFile = false) {
  return "The list of card numbers already given, " + forms::ProgramPath(bingo::kCardRegistryFile) +
         ", cannot be read: " + why + "\r\n\r\n" +
         (cardsStopped ? "No card file was saved, and these cards cannot be printed. " : "") +
         (notAFile ? "No card can be saved while it stands there, so that no number is given twice. Remove or rename "
                     "what stands there (the program leaves it as it is), then click Generate Bingo Cards to start a "
                     "new list."
                   : "No card can be saved until it can be read again, so that no number is given twice. Delete "
                     "Generated Cards starts a new list.");
}
std::string NotAPlainFile(const std::string& path) {
  return "Something other than a plain file stands at " + path + ".";
}

TEST_F(CardSheetTest, WhenAFolderTakesTheRegistrysPlaceNoCardIsSavedUntilTheHostRemovesIt) {
  PrintPatternV5& w = Open();
  const std::set<std::string> folder = CardFolder();
  // A folder now stands where the registry is read and written.
  QFile::remove(QString::fromStdString(PathIn(bingo::kCardRegistryFile)));
  forms::MakeDir(PathIn(bingo::kCardRegistryFile + std::string("/inner")));
  const size_t opened = Boxes().size();
  Click(w.GenerateCardButton2);
  ASSERT_EQ(Boxes().size(), opened + 1);
  EXPECT_EQ(Boxes().back().prompt, RegistryUnreadable(NotAPlainFile(forms::ProgramPath(bingo::kCardRegistryFile)),
                                                   /*cardsStopped=*/true, /*notAFile=*/true));
  std::set<std::string> cards = folder;
  cards.erase("CardNumbersAlreadyGenerated.txt");
  EXPECT_EQ(CardFolder(), cards) << "no new card file";
  for (const std::string& n : CardNumbers(w)) EXPECT_FALSE(Exists(Rel(n + ".txt"))) << n;
  EXPECT_FALSE(w.SheetSaved());
  EXPECT_TRUE(w.GenerateCardButton2.Enabled) << "the buttons are back in use";
  forms::testing::PrintToPdf(PathIn("sheet.pdf"));
  Click(w.PrintOutCardButton);
  EXPECT_EQ(forms::testing::PrintJobs(), 0);
  EXPECT_NE(Boxes().back().prompt.find("not saved"), std::string::npos);

  // Delete Generated Cards cannot start a new list over the folder, and says so; the folder stays.
  const size_t shown = Boxes().size();
  Click(w.DeleteGenCardsButton);
  Click(::DeleteGenCardWarning->YesButton);
  ASSERT_EQ(Boxes().size(), shown + 1);
  EXPECT_NE(Boxes().back().prompt.find("could not be emptied"), std::string::npos) << Boxes().back().prompt;
  EXPECT_TRUE(forms::DirExists(PathIn(bingo::kCardRegistryFile + std::string("/inner"))));
  EXPECT_FALSE(w.SheetSaved());

  // What the message says works: once the host has moved the folder away, Generate starts a new list.
  ASSERT_TRUE(QDir().rename(QString::fromStdString(PathIn(bingo::kCardRegistryFile)),
                            QString::fromStdString(PathIn("moved away"))));
  GenerateAndExpectSaved(w);
}

TEST_F(CardSheetTest, ARegistryThatCannotBeReadIsToldOncePerOpeningAndNeverOverwritten) {
  // The list of saved patterns is there and readable: the sheet lists it and says nothing of it.
  Put(std::string(bingo::kCustomFolder) + "/Alpha.txt", QByteArray("red\r\n").repeated(25));
  Put(bingo::kGameListFile, "Alpha\r\n");
  struct Planted {
    const char* what;
    std::function<void(const std::string& at)> make;
    mode_t type;
  };
  const Planted planted[] = {
      {"a folder", [](const std::string& at) { ASSERT_TRUE(forms::MakeDir(at + "/inner")); }, S_IFDIR},
      {"a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, S_IFIFO},
  };
  const std::string registry = forms::ProgramPath(bingo::kCardRegistryFile);
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.what);
    ASSERT_TRUE(forms::MakeDir(PathIn(bingo::kCardsFolder)));
    p.make(registry);
    OpenChooser();
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE("opening " + std::to_string(opening));
      const size_t shown = Boxes().size();
      PrintPatternV5& w = PrintBingoCards();
      // Its load reads the registry and tells the host; the sheet the chooser then makes at once does not tell the
      // same again.
      ASSERT_EQ(Boxes().size(), shown + 1);
      EXPECT_EQ(Boxes().back().prompt, RegistryUnreadable(NotAPlainFile(registry), /*cardsStopped=*/false,
                                                          /*notAFile=*/true));
      EXPECT_EQ(w.GameList.Items().back(), "Alpha");
      EXPECT_FALSE(w.SheetSaved());
      // Generate, later, is told again.
      Click(w.GenerateCardButton2);
      ASSERT_EQ(Boxes().size(), shown + 2);
      EXPECT_EQ(Boxes().back().prompt, RegistryUnreadable(NotAPlainFile(registry), /*cardsStopped=*/true,
                                                          /*notAFile=*/true));
      Click(w.ExitButton);
      ASSERT_FALSE(::PrintPatternV5.Loaded());
      forms::testing::FlushUnloaded();
      ASSERT_EQ(Boxes().size(), shown + 3) << "Exit tells it";
      EXPECT_EQ(Boxes().back().prompt, RegistryUnreadable(NotAPlainFile(registry), /*cardsStopped=*/false,
                                                          /*notAFile=*/true));
    }
    struct stat st {};
    ASSERT_EQ(::lstat(registry.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, p.type) << "what stands there stays";
    EXPECT_EQ(CardFolder(), std::set<std::string>{});
    ASSERT_TRUE(QDir(QString::fromStdString(PathIn(bingo::kCardsFolder))).removeRecursively());
  }
}

TEST_F(CardSheetTest, APlainFileWhereTheCardsFolderShouldBeIsToldOnceAndStaysUntilTheHostRemovesIt) {
  Put("GeneratedCards", "the host's own file\r\n");
  const std::string folderTold =
      "The folder " + PathIn(bingo::kCardsFolder) + " could not be made, so no card can be saved: something other "
      "than a folder stands at that name.\r\n\r\nRemove or rename what stands there (the program leaves it as it "
      "is), then click Generate Bingo Cards: it makes the folder.";
  PrintPatternV5& w = Open();
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].prompt, "invalid will create now");
  EXPECT_EQ(Boxes()[1].prompt, folderTold);
  EXPECT_FALSE(w.SheetSaved());
  // Generate and Delete Generated Cards tell the folder's problem, not the lock's that follows from it.
  Click(w.GenerateCardButton2);
  Click(w.DeleteGenCardsButton);
  Click(::DeleteGenCardWarning->YesButton);
  ASSERT_EQ(Boxes().size(), 4u);
  EXPECT_EQ(Boxes()[2].prompt, folderTold);
  EXPECT_EQ(Boxes()[3].prompt, folderTold);
  // A warning answered on a sheet loaded for it: the load tells, the deletion does not tell it again.
  Click(w.DeleteGenCardsButton);
  Click(w.ExitButton);
  forms::testing::FlushUnloaded();
  const size_t shown = Boxes().size();
  Click(::DeleteGenCardWarning->YesButton);
  ASSERT_TRUE(::PrintPatternV5.Loaded());
  ASSERT_EQ(Boxes().size(), shown + 2);
  EXPECT_EQ(Boxes()[shown].prompt, "invalid will create now");
  EXPECT_EQ(Boxes()[shown + 1].prompt, folderTold);
  EXPECT_EQ(Bytes("GeneratedCards"), QByteArray("the host's own file\r\n"));

  // What the message says works: the file moved away, Generate makes the folder and saves the sheet.
  ASSERT_TRUE(QFile::rename(QString::fromStdString(PathIn("GeneratedCards")),
                            QString::fromStdString(PathIn("moved away.txt"))));
  GenerateAndExpectSaved(*::PrintPatternV5);
  EXPECT_EQ(Bytes("moved away.txt"), QByteArray("the host's own file\r\n"));
}

}  // namespace
}  // namespace cards_test
