// Saved custom patterns, as the host saves, loads and deletes them in the editor: the bytes on disk, names
// that are refused, files that are missing or damaged, and the caller's game through it all.

#include "app/dialogs/notices.h"
#include "custom_fixture.h"
#include "support/text_fit.h"

namespace {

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
            Grey(), W().Caption, W().List1.Items(), W().List2.Items(), LitCallerCells()};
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
    EXPECT_EQ(forms::testing::MessageBoxes().back().buttons, forms::vbOKOnly);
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

// ---- Loading ----------------------------------------------------------------------------------------------

TEST_F(CustomStoreTest, AMissingOrDamagedPatternGetsAMessageAndChangesNothing) {
  Put("CustomGames/GameList.txt", "Good\r\nMissing\r\nShort\r\nLong\r\nWords\r\nFolder\r\n");
  Put("CustomGames/Good.txt", PatternBytes(Words({1, 2, 3})));
  std::vector<std::string> longer = Words({});
  longer.push_back("red");
  std::vector<std::string> shorter = Words({});
  shorter.pop_back();
  std::vector<std::string> odd = Words({});
  odd[6] = "Red";
  Put("CustomGames/Short.txt", PatternBytes(shorter));
  Put("CustomGames/Long.txt", PatternBytes(longer));
  Put("CustomGames/Words.txt", PatternBytes(odd));
  forms::MakeDir(PathIn("CustomGames/Folder.txt"));
  C().SetupTheAlreadySavedGames();
  OpenEditor();
  ClickName(E().CustomGameList, "Good");
  Choose(2);
  CallSome(3);
  for (const char* name : {"Missing", "Short", "Long", "Words", "Folder"}) {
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
    EXPECT_EQ(ShownBanners(W().patternbanner), std::vector<int>{2});
  }
  ExpectPool("ING");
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
