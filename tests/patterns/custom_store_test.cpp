// Saved custom patterns, as the host saves, loads and deletes them in the editor: the bytes on disk, names
// that are refused, files that are missing or edited by hand, and the caller's game through it all.

#include <unistd.h>

#include <functional>

#include "app/dialogs/notices.h"
#include "bingo/custom_patterns.h"
#include "bingo/line_file.h"
#include "custom_fixture.h"
#include "support/file_faults.h"
#include "support/pattern_files.h"
#include "support/text_fit.h"

namespace {

using orvik_test::Shown;
using orvik_test::Lit;
using orvik_test::Click;
using orvik_test::CustomTest;
using Cells = std::set<int>;

class CustomStoreTest : public CustomTest {
 protected:
  // Everything a refused or failed step must leave as it was.
  struct Snapshot {
    QByteArray list;
    std::vector<std::string> folder;
    std::vector<std::string> editorList, chooserList;
    Cells red, grey;
    std::string caption;
    std::vector<std::string> pool, called;
    Cells callerCells;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    QDir dir(QString::fromStdString(PathIn("CustomGames")));
    std::vector<std::string> files;
    for (const QString& f : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) files.push_back(f.toStdString());
    return {Bytes("CustomGames/GameList.txt"), files, E().CustomGameList.Items(), C().CustomGameList.Items(), Red(),
            Grey(), W().Caption, W().List1.Items(), W().List2.Items(), Lit(W())};
  }
  // Everything in the program folder, outside the store included.
  std::vector<std::string> AllFiles() {
    std::vector<std::string> files;
    QDirIterator it(QString::fromStdString(Folder()), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files.push_back(it.next().toStdString());
    std::sort(files.begin(), files.end());
    return files;
  }
  // A list file's bytes: its lines one byte a character, each ended by CR LF.
  static QByteArray ListBytes(const std::vector<std::string>& lines) {
    QByteArray bytes;
    for (const std::string& line : lines) bytes += QString::fromStdString(line).toLatin1() + "\r\n";
    return bytes;
  }
  static std::string Times(const std::string& text, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
  }
  void ConfirmDelete(bool yes) {
    Click(E().DeletePatternButton);
    ASSERT_TRUE(DeletePatternConfirm.Loaded());
    Click(yes ? DeletePatternConfirm->YesButton : DeletePatternConfirm->NoButton);
  }
};

// ---- Saving -----------------------------------------------------------------------------------------------

TEST_F(CustomStoreTest, APatternDesignedByClicksIsSavedByteForByteAndLoadsBackTheSame) {
  OpenEditor();
  ClickCells({1, 7, 13, 19, 25, 12});
  Click(E().donotcallnbutton);  // N out: its selected 12 and 13 go grey
  ASSERT_FALSE(Exists("CustomGames"));
  Save("Corner Run");

  // The folder is made on the first save; the file holds the 25 words, the list the name.
  const std::vector<std::string> words = Words({1, 7, 19, 25}, {11, 12, 13, 14, 15});
  EXPECT_EQ(Bytes("CustomGames/Corner Run.txt"), PatternBytes(words));
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("Corner Run\r\n"));
  EXPECT_TRUE(CustomSaved.Loaded() && CustomSaved->Visible());
  // After a save: the grid empty, every column called, the name box empty, the chooser's list refilled.
  EXPECT_EQ(Red(), Cells());
  EXPECT_EQ(Grey(), Cells());
  EXPECT_EQ(E().CustomGameNameTXT.Text, "");
  EXPECT_EQ(E().CustomGameList.Items(), std::vector<std::string>{"Corner Run"});
  EXPECT_EQ(C().CustomGameList.Items(), std::vector<std::string>{"Corner Run"});
  ExpectPool("");

  // Loading it shows its words on the grid and offers it for deletion; the caller is not touched.
  ClickName(E().CustomGameList, "Corner Run");
  EXPECT_EQ(Red(), (Cells{1, 7, 19, 25}));
  EXPECT_EQ(Grey(), (Cells{11, 12, 13, 14, 15}));
  EXPECT_FALSE(E().donotcallnbutton.Visible);
  EXPECT_TRUE(E().YesCallNButton.Visible);
  EXPECT_TRUE(E().DeletePatternButton.Visible);
  EXPECT_EQ(E().CustomGameNameTXT.Text, "Corner Run");
  EXPECT_EQ(E().LoadGameNameTXT.Text, "Corner Run");
  ExpectPool("");
  // Saved again under another name it gives the same bytes.
  Save("Copy");
  EXPECT_EQ(Bytes("CustomGames/Copy.txt"), PatternBytes(words));
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("Corner Run\r\nCopy\r\n"));
}

TEST_F(CustomStoreTest, AnEmptyGridIsSavedAsTwentyFiveBlueLines) {
  OpenEditor();
  Save("  x  ");  // the name is trimmed
  EXPECT_EQ(Bytes("CustomGames/x.txt"), PatternBytes(Words({})));
  EXPECT_EQ(Bytes("CustomGames/x.txt").size(), 150);
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("x\r\n"));
}

TEST_F(CustomStoreTest, SavingAListedNameReplacesItsPatternAndKeepsOneEntry) {
  Put("CustomGames/GameList.txt", "A\r\nB\r\n");
  Put("CustomGames/A.txt", PatternBytes(Words({1})));
  Put("CustomGames/B.txt", PatternBytes(Words({2})));
  OpenEditor();
  ClickCells({3, 4});
  Save("B");
  EXPECT_EQ(Bytes("CustomGames/B.txt"), PatternBytes(Words({3, 4})));
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("A\r\nB\r\n"));
  EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(C().CustomGameList.Items(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(CustomStoreTest, AnEmptyNameStopsAtItsMessageAndTheGridAndGameStayAsTheyWere) {
  Choose(2);
  CallSome(4);
  Click(W().donotcallobutton);
  OpenEditor();
  ClickCells({1, 2});
  const Snapshot before = Take();
  for (const char* name : {"", "   "}) {
    forms::testing::ScriptMessageBoxAnswers({});
    Save(name);
    ASSERT_FALSE(forms::testing::MessageBoxes().empty());
    EXPECT_EQ(forms::testing::MessageBoxes().back().prompt, "Please Enter a File Name");
    EXPECT_EQ(forms::testing::MessageBoxes().back().buttons, forms::kOkOnly);
    EXPECT_EQ(forms::testing::MessageBoxes().back().title, forms::AppTitle());
    EXPECT_TRUE(Take() == before);
    EXPECT_FALSE(Exists("CustomGames"));
    EXPECT_FALSE(CustomSaved.Loaded());
  }
  ExpectPool("INGO", "ON");
}

TEST_F(CustomStoreTest, HostileNamesAreRefusedWithNothingCreatedListedOrDeletedAnywhere) {
  Put("CustomGames/GameList.txt", "Keep\r\n");
  Put("CustomGames/Keep.txt", PatternBytes(Words({5})));
  Put("CustomGames/GameList", "not the list\r\n");
  Put("evil.txt", "outside\r\n");
  OpenEditor();
  ClickCells({1, 2});
  const Snapshot before = Take();
  const std::vector<std::string> files = AllFiles();
  const std::string names[] = {"../evil",         "../../evil",  "a/b",      "a\\b",   "C:x",
                               "..",              ".hidden",     "GameList", "None",   "(W)Big X Game",
                               "(NR)x",           "x)",          std::string(101, 'n'),
                               std::string("tab\there"), std::string("nl\nx"), std::string("cr\rx"),
                               std::string("nul\x01x")};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const size_t shown = forms::testing::MessageBoxes().size();
    E().CustomGameNameTXT.Text = name;  // whatever reached the name box
    Click(E().SAVEPATTERNBUTTON);
    ASSERT_EQ(forms::testing::MessageBoxes().size(), shown + 1);
    EXPECT_FALSE(forms::testing::MessageBoxes().back().prompt.empty());
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(AllFiles(), files);
    EXPECT_FALSE(CustomSaved.Loaded());
  }
  // Typed by hand as well.
  Save("../evil");
  EXPECT_EQ(AllFiles(), files);
  EXPECT_EQ(Bytes("evil.txt"), QByteArray("outside\r\n"));
}

TEST_F(CustomStoreTest, SavingMidGameKeepsTheCalledNumbersOutOfThePool) {
  for (bool calledView : {false, true}) {
    SCOPED_TRACE(calledView ? "called view" : "uncalled view");
    if (calledView) Click(W().ShowNumCall);
    CallSome(8);
    OpenEditor();
    Click(E().donotcallgbutton);
    ClickCells({1});
    Save(calledView ? "second" : "first");
    ExpectPool("");
    EXPECT_EQ(W().List2.ListCount(), calledView ? 16 : 8);
    EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
    Click(E().Image9);
  }
}

TEST_F(CustomStoreTest, AFailedWriteIsReportedAndListsNothing) {
  forms::MakeDir(PathIn("CustomGames/Blocked.txt"));  // a folder stands where the file would go
  OpenEditor();
  ClickCells({9});
  const Snapshot before = Take();
  Save("Blocked");
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(Messages()[0].find("could not be saved"), std::string::npos);
  EXPECT_TRUE(Take() == before);
  EXPECT_FALSE(Exists("CustomGames/GameList.txt"));
}

// ---- Saving under real faults ---------------------------------------------------------------------------

TEST_F(CustomStoreTest, ASaveThatRunsOutOfRoomIsReportedAndLeavesEveryOldFileWhole) {
  // A pattern file is 149 bytes here (one red cell); the list of 40 names below is 320 bytes.
  struct Case {
    const char* what;
    std::string name;
    rlim_t limit;
  };
  const Case cases[] = {
      {"a saved pattern saved again", "Name01", 100},
      {"a new pattern", "New", 100},
      {"a new pattern whose list cannot be written", "New", 200},
  };
  QByteArray list;
  for (int i = 1; i <= 40; ++i) list += QByteArray("Name") + (i < 10 ? "0" : "") + QByteArray::number(i) + "\r\n";
  Put("CustomGames/GameList.txt", list);
  Put("CustomGames/Name01.txt", PatternBytes(Words({5, 6})));
  OpenEditor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickCells({9});
    const Snapshot before = Take();
    const size_t shown = forms::testing::MessageBoxes().size();
    {
      orvik_test::FileSizeLimit limit(c.limit);
      Save(c.name);
    }
    ASSERT_EQ(forms::testing::MessageBoxes().size(), shown + 1);
    EXPECT_NE(Messages().back().find("could not be saved"), std::string::npos) << Messages().back();
    EXPECT_NE(Messages().back().find("File too large"), std::string::npos) << Messages().back();
    EXPECT_EQ(Bytes("CustomGames/GameList.txt"), list);
    EXPECT_EQ(Bytes("CustomGames/Name01.txt"), PatternBytes(Words({5, 6})));
    EXPECT_TRUE(Take() == before) << "no file, no list and no grid changed";
    EXPECT_FALSE(CustomSaved.Loaded());
    EXPECT_TRUE(orvik_test::TemporaryFilesIn(PathIn("CustomGames")).empty());
    ClickCells({9});
  }
}

TEST_F(CustomStoreTest, NoSaveWritesThroughALinkAndAFolderThatIsALinkStaysUsable) {
  Put("outside/kept.txt", "outside\r\n");
  Put("CustomGames/GameList.txt", "Old\r\n");
  Put("CustomGames/Old.txt", PatternBytes(Words({1})));
  auto link = [this](const std::string& target, const std::string& at) {
    QFile::remove(QString::fromStdString(PathIn(at)));
    ASSERT_EQ(::symlink(PathIn(target).c_str(), PathIn(at).c_str()), 0) << at;
  };
  struct Case {
    const char* what;
    std::string name;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a pattern file that links out", "Evil", [&] { link("outside/kept.txt", "CustomGames/Evil.txt"); }},
      {"a pattern file that links nowhere", "Nowhere", [&] { link("outside/made.txt", "CustomGames/Nowhere.txt"); }},
      {"a list that links nowhere", "New", [&] { link("outside/list.txt", "CustomGames/GameList.txt"); }},
      {"a list that links out", "New", [&] { link("outside/kept.txt", "CustomGames/GameList.txt"); }},
  };
  OpenEditor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    ClickCells({3});
    const std::vector<std::string> files = AllFiles();
    const size_t shown = forms::testing::MessageBoxes().size();
    Save(c.name);
    ASSERT_EQ(forms::testing::MessageBoxes().size(), shown + 1);
    EXPECT_NE(Messages().back().find("symbolic link"), std::string::npos) << Messages().back();
    EXPECT_EQ(AllFiles(), files) << "nothing made, nothing replaced";
    EXPECT_EQ(Bytes("outside/kept.txt"), QByteArray("outside\r\n"));
    EXPECT_EQ(Bytes("CustomGames/Old.txt"), PatternBytes(Words({1})));
    EXPECT_FALSE(CustomSaved.Loaded());
    ClickCells({3});
  }

  // The store itself a link to a folder elsewhere, as whoever set the program up chose: saved into as usual.
  CustomGame.Unload();
  QDir(QString::fromStdString(PathIn("CustomGames"))).removeRecursively();
  forms::MakeDir(PathIn("outside/store"));
  link("outside/store", "CustomGames");
  OpenEditor();
  Save("Fine");
  EXPECT_TRUE(CustomSaved.Loaded());
  EXPECT_EQ(Bytes("outside/store/GameList.txt"), QByteArray("Fine\r\n"));
  EXPECT_EQ(Bytes("outside/store/Fine.txt"), PatternBytes(Words({})));
}

// ---- Big lists --------------------------------------------------------------------------------------------

TEST_F(CustomStoreTest, AListOfMoreLinesThanAnyTheProgramWritesIsReportedListsNoneAndIsNeverOverwritten) {
  QByteArray list;
  for (size_t i = 0; i <= bingo::kMaxGameListLines; ++i)
    list += (i % 2 ? QByteArray() : "P" + QByteArray::number(static_cast<int>(i))) + "\r\n";
  Put("CustomGames/GameList.txt", list);
  ChooseGame.Unload();
  patterns::OpenChooserFromCaller();
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(Messages()[0].find("damaged"), std::string::npos) << Messages()[0];
  EXPECT_TRUE(C().CustomGameList.Items().empty());
  OpenEditor();  // which reads the list for itself, and tells so too
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 2u);
  EXPECT_EQ(Messages()[1], Messages()[0]);
  EXPECT_TRUE(E().CustomGameList.Items().empty());
  Save("New");
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 3u);
  EXPECT_NE(Messages()[2].find("could not be saved"), std::string::npos) << Messages()[2];
  EXPECT_NE(Messages()[2].find("left as it is"), std::string::npos) << Messages()[2];
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), list);
  EXPECT_FALSE(Exists("CustomGames/New.txt"));
}

TEST_F(CustomStoreTest, AFullListTakesNoNewNameButAListedOneIsSavedAgain) {
  QByteArray list;
  for (size_t i = 1; i <= bingo::kMaxGameListLines; ++i) list += "P" + QByteArray::number(int(i)) + "\r\n";
  Put("CustomGames/GameList.txt", list);
  OpenEditor();
  ASSERT_EQ(E().CustomGameList.ListCount(), static_cast<int>(bingo::kMaxGameListLines));
  Save("New");
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(Messages()[0].find("full"), std::string::npos) << Messages()[0];
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), list);
  EXPECT_FALSE(Exists("CustomGames/New.txt"));
  ClickCells({2});
  Save("P7");
  EXPECT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_EQ(Bytes("CustomGames/P7.txt"), PatternBytes(Words({2})));
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), list);
}

TEST_F(CustomStoreTest, ALongBlankRiddledListOpensTheEditorWithEveryNameInOrder) {
  QByteArray list;
  std::vector<std::string> names;
  for (size_t i = 0; i < bingo::kMaxGameListLines; ++i) {
    if (i % 2 == 0) {
      list += "\r\n";
    } else {
      names.push_back("P" + std::to_string(i));
      list += QByteArray::fromStdString(names.back()) + "\r\n";
    }
  }
  Put("CustomGames/GameList.txt", list);
  OpenEditor();
  EXPECT_EQ(E().CustomGameList.Items(), names);
}

// ---- Lines too long to be a file name --------------------------------------------------------------------

TEST_F(CustomStoreTest, ALineTooLongForAFileNameIsListedCutShortAndChoosingItSaysItIsNoPattern) {
  // "<name>.txt" holds at most 255 bytes; "é" is one byte in the list file and two in a file name.
  const std::string e = "\xC3\xA9";
  const std::string fourMb = "Pattern " + std::string(static_cast<size_t>(bingo::kLineFileMaxBytes) - 64, 'x');
  struct Case {
    const char* what;
    std::string line;
    std::string shown;  // empty: listed whole, and a pattern
  };
  const Case cases[] = {
      {"the longest name a file can have", std::string(251, 'a'), ""},
      {"as long, in letters of two bytes", Times(e, 125) + "a", ""},
      {"one byte longer", std::string(252, 'b'), std::string(59, 'b') + "\u2026"},
      {"one byte longer, in letters of two bytes", Times(e, 126), Times(e, 59) + "\u2026"},
      {"a line of 4 MB", fourMb, "Pattern " + std::string(51, 'x') + "\u2026"},
  };
  Choose(2);
  CallSome(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool whole = c.shown.empty();
    const std::string entry = whole ? c.line : c.shown;
    const QByteArray list = ListBytes({"Keep", c.line, "Other"});
    Put("CustomGames/GameList.txt", list);
    // A pattern file named as the line, or, for a line cut short, as the entry shown: that is no saved pattern.
    Put("CustomGames/" + entry + ".txt", PatternBytes(Words({7, 8})));
    ChooseGame.Unload();
    patterns::OpenChooserFromCaller();
    OpenEditor();
    EXPECT_EQ(C().CustomGameList.Items(), (std::vector<std::string>{"Keep", entry, "Other"}));
    EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{"Keep", entry, "Other"}));
    if (whole) {
      ClickName(E().CustomGameList, entry);
      EXPECT_EQ(Red(), (Cells{7, 8}));
      ClickName(C().CustomGameList, entry);
      EXPECT_EQ(Lit(W()), (Cells{7, 8}));
      EXPECT_TRUE(Messages().empty()) << Messages().back();
    } else {
      // Chosen in either list, it is reported as no saved pattern, quoted as the list shows it, and nothing
      // changes; deleting it deletes nothing.
      const std::string message = "\"" + entry + "\" is not the name of a saved pattern.";
      const Snapshot before = Take();
      const size_t shown = Messages().size();
      ClickName(C().CustomGameList, entry);
      ClickName(E().CustomGameList, entry);
      ConfirmDelete(true);
      ASSERT_EQ(Messages().size(), shown + 3);
      EXPECT_EQ(Messages()[shown], message);
      EXPECT_EQ(Messages()[shown + 1], message);
      EXPECT_NE(Messages()[shown + 2].find("could not be deleted"), std::string::npos) << Messages()[shown + 2];
      EXPECT_TRUE(Take() == before);
      EXPECT_EQ(Bytes("CustomGames/" + entry + ".txt"), PatternBytes(Words({7, 8})));
    }
    EXPECT_EQ(Bytes("CustomGames/GameList.txt"), list);
    CustomGame.Unload();
  }
}

TEST_F(CustomStoreTest, SavingAndDeletingBesideALineOfFourMegabytesKeepItByteForByte) {
  const std::string e = "\xC3\xA9";
  const std::string longLine = "Long " + e + std::string(static_cast<size_t>(bingo::kLineFileMaxBytes) - 64, 'z') + e;
  const std::string shown = "Long " + e + std::string(53, 'z') + "\u2026";
  Put("CustomGames/GameList.txt", ListBytes({"A", longLine, "", "B"}));
  Put("CustomGames/A.txt", PatternBytes(Words({1})));
  Put("CustomGames/B.txt", PatternBytes(Words({2})));
  OpenEditor();
  ClickCells({4});
  Save("New");
  // The blank line goes, as ever; the long line is written back as it was read.
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), ListBytes({"A", longLine, "B", "New"}));
  EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{"A", shown, "B", "New"}));
  EXPECT_EQ(C().CustomGameList.Items(), (std::vector<std::string>{"A", shown, "B", "New"}));
  ClickName(E().CustomGameList, "A");
  ConfirmDelete(true);
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), ListBytes({longLine, "B", "New"}));
  EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{shown, "B", "New"}));
  EXPECT_EQ(C().CustomGameList.Items(), (std::vector<std::string>{shown, "B", "New"}));
  EXPECT_FALSE(Exists("CustomGames/A.txt"));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty()) << Messages().back();
}

// ---- Names typed with accents and marks -------------------------------------------------------------------

TEST_F(CustomStoreTest, ATypedNameIsComposedBeforeItIsJudgedAndARefusedMarkIsNamedByItsCode) {
  const std::string refused = "A pattern name can hold only the letters of Western European languages (no ";
  const std::string hidden = "A pattern name cannot hold a character that does not show on its own (";
  struct Case {
    std::string typed;
    std::string saved;  // empty: refused with the message
    std::string message;
  };
  const Case cases[] = {
      // A letter and a separate accent are the one accented letter they show.
      {"e\u0301cole", "\u00E9cole", ""},
      {"E\u0300te\u0301", "\u00C8t\u00E9", ""},
      {"A\u030Angstro\u0308m", "\u00C5ngstr\u00F6m", ""},
      {"\u212Brhus", "\u00C5rhus", ""},  // the angstrom sign is the letter Å
      {"e\u0301te\u0301", "\u00E9t\u00E9", ""},  // the name listed already: saved again under it
      // What stays a mark or shows nothing on its own is named by its code; a visible letter in quotes.
      {"x\u0301", "", refused + "U+0301)."},
      {"\u0301", "", refused + "U+0301)."},
      {"Lucky\u200F 7", "", refused + "U+200F)."},
      {"\u202Eevil", "", refused + "U+202E)."},
      {"Big\u3000X", "", refused + "U+3000)."},
      {"Euro \u20AC", "", refused + "\"\u20AC\")."},
      // Inside a name, a Western European character that shows nothing of its own would list it as another name
      // shows: "Ab\u00ADc" as "Abc". At either end a blank of any kind is trimmed.
      {"Ab\u00ADc", "", hidden + "U+00AD)."},
      {"Lucky\u00A07", "", hidden + "U+00A0)."},
      {"\u00A0Lucky 7\u00A0", "Lucky 7", ""},
  };
  Put("CustomGames/GameList.txt", ListBytes({"\u00E9t\u00E9"}));
  Put("CustomGames/\u00E9t\u00E9.txt", PatternBytes(Words({1})));
  std::vector<std::string> listed = {"\u00E9t\u00E9"};
  OpenEditor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const size_t shown = forms::testing::MessageBoxes().size();
    ClickCells({5});
    Save(c.typed);
    if (c.saved.empty()) {
      ASSERT_EQ(forms::testing::MessageBoxes().size(), shown + 1);
      EXPECT_EQ(Messages().back(), c.message);
      ClickCells({5});
    } else {
      EXPECT_EQ(forms::testing::MessageBoxes().size(), shown) << Messages().back();
      EXPECT_EQ(Bytes("CustomGames/" + c.saved + ".txt"), PatternBytes(Words({5})));
      if (std::find(listed.begin(), listed.end(), c.saved) == listed.end()) listed.push_back(c.saved);
    }
    EXPECT_EQ(Bytes("CustomGames/GameList.txt"), ListBytes(listed));
    EXPECT_EQ(E().CustomGameList.Items(), listed);
  }
  // Each pattern file under its composed name, and no other.
  std::vector<std::string> files;
  for (const std::string& name : listed) files.push_back(name + ".txt");
  files.push_back("GameList.txt");
  std::sort(files.begin(), files.end());
  std::vector<std::string> inStore;
  for (const QString& f : QDir(QString::fromStdString(PathIn("CustomGames"))).entryList({"*.txt"}, QDir::Files))
    inStore.push_back(f.toStdString());
  std::sort(inStore.begin(), inStore.end());
  EXPECT_EQ(inStore, files);
}

// ---- Loading ----------------------------------------------------------------------------------------------

TEST_F(CustomStoreTest, APatternThatCannotBeReadGetsAMessageAndChangesNothing) {
  Put("CustomGames/GameList.txt", "Good\r\nMissing\r\nFolder\r\nHuge\r\n");
  Put("CustomGames/Good.txt", PatternBytes(Words({1, 2, 3})));
  forms::MakeDir(PathIn("CustomGames/Folder.txt"));
  Put("CustomGames/Huge.txt", QByteArray(static_cast<int>(bingo::kLineFileMaxBytes) + 1, 'r'));
  C().SetupTheAlreadySavedGames();
  OpenEditor();
  ClickName(E().CustomGameList, "Good");
  Choose(2);
  CallSome(3);
  for (const char* name : {"Missing", "Folder", "Huge"}) {
    SCOPED_TRACE(name);
    const Snapshot before = Take();
    const std::string chooserName = C().LoadGameNameTXT.Text;
    const size_t shown = forms::testing::MessageBoxes().size();
    ClickName(E().CustomGameList, name);
    ASSERT_EQ(forms::testing::MessageBoxes().size(), shown + 1);
    EXPECT_NE(Messages().back().find(name), std::string::npos) << Messages().back();
    EXPECT_EQ(Red(), (Cells{1, 2, 3}));
    ClickName(C().CustomGameList, name);
    ASSERT_EQ(forms::testing::MessageBoxes().size(), shown + 2);
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(C().LoadGameNameTXT.Text, chooserName);
    EXPECT_EQ(Shown(W().patternbanner), std::vector<int>{2});
  }
  ExpectPool("ING");
}

TEST_F(CustomStoreTest, TheEditorShowsAnEditedPatternFileAsItComes) {
  // Each file loaded after "Good" (cells 1 to 3): a cell the file has a line for shows the face of its word,
  // and no face for a word that is none of the three; a cell past its end keeps Good's word. A column shows
  // out of play only where all five cells show grey. Nothing but the editor changes, and no message comes.
  const std::vector<std::string> good = Words({1, 2, 3});
  Put("CustomGames/GameList.txt", "Good\r\nEdited\r\n");
  Put("CustomGames/Good.txt", PatternBytes(good));
  C().SetupTheAlreadySavedGames();
  OpenEditor();
  for (const orvik_test::PatternFileCase& c : orvik_test::PatternFileCases()) {
    SCOPED_TRACE(c.what);
    Put("CustomGames/Edited.txt", c.Bytes());
    ClickName(E().CustomGameList, "Good");
    const Snapshot before = Take();
    const size_t shown = forms::testing::MessageBoxes().size();
    ClickName(E().CustomGameList, "Edited");
    EXPECT_EQ(forms::testing::MessageBoxes().size(), shown);
    Cells red, grey, blue;
    for (int k = 1; k <= 25; ++k) {
      const std::string& word = k <= c.cells ? c.lines[static_cast<size_t>(k - 1)] : good[static_cast<size_t>(k - 1)];
      if (word == "red") red.insert(k);
      if (word == "grey") grey.insert(k);
      if (word == "blue") blue.insert(k);
    }
    EXPECT_EQ(Red(), red);
    EXPECT_EQ(Grey(), grey);
    EXPECT_EQ(Blue(), blue);
    for (int col = 0; col < 5; ++col) EXPECT_EQ(E().ShowsColumnCalled(col), !c.notCalled.Has(col)) << col;
    EXPECT_TRUE(E().DeletePatternButton.Visible);
    EXPECT_EQ(E().CustomGameNameTXT.Text, "Edited");
    Snapshot after = Take();
    after.red = before.red;
    after.grey = before.grey;
    EXPECT_TRUE(after == before) << "loading changes nothing outside the editor";
  }
}

TEST_F(CustomStoreTest, WithoutTheStoreTheListsAreEmptyAndColumnsStillWork) {
  OpenEditor();
  EXPECT_TRUE(E().CustomGameList.Items().empty());
  EXPECT_TRUE(C().CustomGameList.Items().empty());
  Click(E().donotcallibutton);
  ExpectPool("I", "ONCustom");
  Click(W().YesCalliButton2);
  ExpectPool("");
  EXPECT_FALSE(Exists("CustomGames"));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
}

TEST_F(CustomStoreTest, BlankLinesOfTheListAreDroppedAndEveryNameKept) {
  Put("CustomGames/GameList.txt", "\r\nA\r\n\r\nB\r\n\r\n");
  OpenEditor();
  EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{"A", "B"}));
  Put("CustomGames/GameList.txt", "A\r\nB\r\nC\r\n");
  CustomGame.Unload();
  OpenEditor();
  OpenEditor();  // a second press while it is open
  EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{"A", "B", "C"}));
}

// ---- Deleting ---------------------------------------------------------------------------------------------

TEST_F(CustomStoreTest, TheConfirmationShowsTheWholeNameOfThePatternToDelete) {
  const std::vector<std::string> names = {"A", orvik_test::kLongestName, orvik_test::kLongestWord};
  std::string list;
  for (const std::string& name : names) {
    list += name + "\r\n";
    Put("CustomGames/" + name + ".txt", PatternBytes(Words({1})));
  }
  Put("CustomGames/GameList.txt", QByteArray::fromStdString(list));
  OpenEditor();
  for (const std::string& name : names) {
    ClickName(E().CustomGameList, name);
    Click(E().DeletePatternButton);
    ASSERT_EQ(DeletePatternConfirm->GamePatternLBL.Caption, name);
    orvik_test::ExpectWholeTextShown(*DeletePatternConfirm, DeletePatternConfirm->GamePatternLBL);
    Click(DeletePatternConfirm->NoButton);
  }
}

TEST_F(CustomStoreTest, DeleteRemovesOnlyTheConfirmedPatternAndEveryEntryOfIt) {
  Put("CustomGames/GameList.txt", "A\r\nB\r\nA\r\na\r\nA*\r\n");
  for (const char* name : {"A", "B", "a", "A*"}) Put(std::string("CustomGames/") + name + ".txt", PatternBytes(Words({1})));
  OpenEditor();
  ClickName(E().CustomGameList, "A");
  TypeName("B");  // the name box edited after loading: the confirmation still names A
  Click(E().DeletePatternButton);
  EXPECT_EQ(DeletePatternConfirm->GamePatternLBL.Caption, "A");
  EXPECT_EQ(DeletePatternConfirm->Caption, "Are You Sure You Want To Delete?");
  Click(DeletePatternConfirm->YesButton);

  EXPECT_FALSE(DeletePatternConfirm.Loaded());
  EXPECT_FALSE(Exists("CustomGames/A.txt"));
  for (const char* kept : {"CustomGames/B.txt", "CustomGames/a.txt", "CustomGames/A*.txt"}) EXPECT_TRUE(Exists(kept)) << kept;
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("B\r\na\r\nA*\r\n"));
  EXPECT_EQ(E().CustomGameList.Items(), (std::vector<std::string>{"B", "a", "A*"}));
  EXPECT_EQ(C().CustomGameList.Items(), (std::vector<std::string>{"B", "a", "A*"}));
  EXPECT_EQ(E().CustomGameNameTXT.Text, "");
  EXPECT_TRUE(E().DeletePatternButton.Visible);
  EXPECT_EQ(E().LoadGameNameTXT.Text, "A");
  EXPECT_TRUE(Red().empty()) << "the grid is emptied after the deletion";

  // Asked again for the deleted name: it is no longer listed, and nothing is deleted.
  const Snapshot before = Take();
  ConfirmDelete(true);
  EXPECT_TRUE(Take() == before);
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages().back().find("not in the list"), std::string::npos);
}

TEST_F(CustomStoreTest, APatternSavedUnderAnOlderNameIsChosenLoadedAndDeletedAsItStands) {
  // Names today's rules refuse for a new pattern, which patterns saved before them carry: each its own cell. A
  // soft hyphen and a no-break space inside a name show nothing of their own.
  const std::vector<std::string> older = {"Bob (2)", "Foo ",          ".dot",           "None",
                                          std::string(101, 'a'), "Ab\u00ADc", "Lucky\u00A07"};
  Put("CustomGames/Keep.txt", PatternBytes(Words({25})));
  for (size_t i = 0; i < older.size(); ++i)
    Put("CustomGames/" + older[i] + ".txt", PatternBytes(Words({static_cast<int>(i) + 1})));
  std::vector<std::string> listed = {"Keep"};
  listed.insert(listed.end(), older.begin(), older.end());
  Put("CustomGames/GameList.txt", ListBytes(listed));
  C().SetupTheAlreadySavedGames();
  OpenEditor();
  for (size_t i = 0; i < older.size(); ++i) {
    const std::string& name = older[i];
    const int cell = static_cast<int>(i) + 1;
    SCOPED_TRACE(name);
    const size_t shown = forms::testing::MessageBoxes().size();
    // Chosen in the chooser, it is the caller's game.
    ClickName(C().CustomGameList, name);
    EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
    EXPECT_EQ(Lit(W()), (Cells{cell}));
    // Loaded in the editor, it is on the grid.
    ClickName(E().CustomGameList, name);
    EXPECT_EQ(Red(), (Cells{cell}));
    EXPECT_EQ(E().CustomGameNameTXT.Text, name);
    // Deleted, its own file and its entry go.
    ConfirmDelete(true);
    EXPECT_EQ(forms::testing::MessageBoxes().size(), shown) << Messages().back();
    EXPECT_FALSE(Exists("CustomGames/" + name + ".txt"));
    EXPECT_EQ(std::count(E().CustomGameList.Items().begin(), E().CustomGameList.Items().end(), name), 0);
    EXPECT_EQ(C().CustomGameList.Items(), E().CustomGameList.Items());
  }
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("Keep\r\n"));
  EXPECT_TRUE(Exists("CustomGames/Keep.txt"));
}

TEST_F(CustomStoreTest, NoOrTheCloseBoxDeletesNothing) {
  Put("CustomGames/GameList.txt", "A\r\n");
  Put("CustomGames/A.txt", PatternBytes(Words({4})));
  OpenEditor();
  ClickName(E().CustomGameList, "A");
  const Snapshot before = Take();
  ConfirmDelete(false);
  EXPECT_FALSE(DeletePatternConfirm.Loaded());
  EXPECT_TRUE(Take() == before);
  Click(E().DeletePatternButton);
  DeletePatternConfirm->Window()->close();
  EXPECT_FALSE(DeletePatternConfirm.Loaded());
  EXPECT_TRUE(Take() == before);
  // Closing the editor takes an open confirmation with it.
  Click(E().DeletePatternButton);
  Click(E().Image9);
  EXPECT_FALSE(DeletePatternConfirm.Loaded());
  EXPECT_TRUE(Exists("CustomGames/A.txt"));
}

TEST_F(CustomStoreTest, DeletingTheOnlyPatternLeavesAnEmptyListFile) {
  Put("CustomGames/GameList.txt", "A\r\n");
  Put("CustomGames/A.txt", PatternBytes(Words({4})));
  OpenEditor();
  ClickName(E().CustomGameList, "A");
  ConfirmDelete(true);
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray());
  EXPECT_TRUE(E().CustomGameList.Items().empty());
  EXPECT_TRUE(C().CustomGameList.Items().empty());
}

TEST_F(CustomStoreTest, AListedNameThatIsNoPlainFileNameDeletesNothing) {
  Put("CustomGames/GameList.txt", "../evil\r\nKeep\r\n");
  Put("evil.txt", PatternBytes(Words({1})));
  Put("CustomGames/Keep.txt", PatternBytes(Words({1})));
  OpenEditor();
  ClickName(E().CustomGameList, "../evil");
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  const Snapshot before = Take();
  ConfirmDelete(true);
  EXPECT_TRUE(Exists("evil.txt"));
  EXPECT_TRUE(Take() == before);
  EXPECT_EQ(forms::testing::MessageBoxes().size(), 2u);
}

TEST_F(CustomStoreTest, AListedNameWhoseFileIsMissingIsReportedAndCanBeDeleted) {
  // What a copy of the program killed between listing a pattern and putting its file in place leaves.
  Put("CustomGames/GameList.txt", "Keep\r\nLost\r\n");
  Put("CustomGames/Keep.txt", PatternBytes(Words({1})));
  OpenEditor();
  ClickName(E().CustomGameList, "Lost");
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(Messages()[0].find("missing"), std::string::npos) << Messages()[0];
  ConfirmDelete(true);
  EXPECT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("Keep\r\n"));
  EXPECT_EQ(E().CustomGameList.Items(), std::vector<std::string>{"Keep"});
  EXPECT_EQ(C().CustomGameList.Items(), std::vector<std::string>{"Keep"});
}

TEST_F(CustomStoreTest, DeletingMidGameKeepsTheCalledNumbersOutOfThePool) {
  Put("CustomGames/GameList.txt", "A\r\n");
  Put("CustomGames/A.txt", PatternBytes(Words({4})));
  Choose(1);
  CallSome(9);
  OpenEditor();
  ClickName(E().CustomGameList, "A");
  ConfirmDelete(true);
  ExpectPool("");
  EXPECT_EQ(W().List2.ListCount(), 9);
}

}  // namespace
