// The files of the game model: line files, custom patterns and their list, card files, voice file names.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "bingo/card_files.h"
#include "bingo/custom_patterns.h"
#include "bingo/line_file.h"
#include "bingo/voices.h"
#include "support/pattern_files.h"
#include "support/world.h"

namespace {

using bingo::CellWord;

using StoreTest = orvik_test::World;

// ---- Line files -----------------------------------------------------------------------------------------

TEST_F(StoreTest, LineFilesEndEveryLineWithCrLfAndReadBackTheSameLines) {
  ASSERT_TRUE(bingo::WriteLineFile("list.txt", {"a", "", "b c"}));
  EXPECT_EQ(Bytes("list.txt"), QByteArray("a\r\n\r\nb c\r\n"));
  EXPECT_EQ(bingo::ReadLineFile("list.txt"), (std::vector<std::string>{"a", "", "b c"}));
  ASSERT_TRUE(bingo::WriteLineFile("empty.txt", {}));
  EXPECT_EQ(Bytes("empty.txt"), QByteArray());
  EXPECT_EQ(bingo::ReadLineFile("empty.txt"), std::vector<std::string>{});
  EXPECT_EQ(bingo::ReadLineFile("missing.txt"), std::nullopt);
}

TEST_F(StoreTest, AWriteThatCannotBeMadeIsReportedWithItsReasonAndLeavesNothingBehind) {
  forms::MakeDir(PathIn("folder.txt"));  // a folder stands where the file would go
  const forms::WriteResult r = bingo::WriteLineFile("folder.txt", {"new"});
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(PathIn("folder.txt"))).isDir());
  EXPECT_FALSE(bingo::WriteLineFile("missing/x.txt", {"new"}));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathIn("missing"))));
}

TEST_F(StoreTest, AFileFarLargerThanAnyTheProgramWritesIsNotReadAsLines) {
  Put("huge.txt", QByteArray(static_cast<int>(bingo::kLineFileMaxBytes) + 1, 'x'));
  EXPECT_EQ(bingo::ReadLineFile("huge.txt"), std::nullopt);
}

// ---- Custom patterns ------------------------------------------------------------------------------------

TEST_F(StoreTest, APatternRoundTripsItsTwentyFiveWordsByteForByte) {
  bingo::CustomPatternWords w;
  for (int k = 1; k <= 5; ++k) w.Set(k, CellWord::Red);          // column B in the pattern
  for (int k = 11; k <= 15; ++k) w.Set(k, CellWord::Grey);       // column N not called
  w.Set(16, CellWord::Grey);                                     // one grey cell does not leave G out
  ASSERT_TRUE(bingo::SaveListedPattern("Corner Run", w).result);  // the folder is made on the first save
  QByteArray expected;
  for (int k = 1; k <= 25; ++k) expected += QByteArray(k <= 5 ? "red" : (k >= 11 && k <= 16) ? "grey" : "blue") + "\r\n";
  EXPECT_EQ(Bytes("CustomGames/Corner Run.txt"), expected);
  const auto read = bingo::ReadCustomPattern("Corner Run");
  ASSERT_TRUE(read.words.has_value()) << read.problem;
  EXPECT_EQ(read.words->words, w.Lines());
  EXPECT_EQ(read.words->RedCells(), bingo::CellSet::Parse("1-5"));
  EXPECT_EQ(read.words->NotCalledColumns(), bingo::ColumnSet::Parse("N"));
  // A pattern saved under a premade game's name before such names were refused is still read and deleted.
  ASSERT_TRUE(bingo::SaveListedPattern("Big X Game", w).result);
  EXPECT_TRUE(bingo::ReadCustomPattern("Big X Game").words.has_value());
  EXPECT_TRUE(bingo::DeleteCustomPattern("Big X Game"));
  EXPECT_EQ(Bytes("CustomGames/Big X Game.txt"), QByteArray("<missing>"));
}

TEST_F(StoreTest, APatternFileIsReadAsItComesItsFirstTwentyFiveLinesTakenWordForWord) {
  for (const orvik_test::PatternFileCase& c : orvik_test::PatternFileCases()) {
    SCOPED_TRACE(c.what);
    Put("CustomGames/p.txt", c.Bytes());
    const auto read = bingo::ReadCustomPattern("p");
    ASSERT_TRUE(read.words.has_value()) << read.problem;
    EXPECT_EQ(read.words->Count(), c.cells);
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(read.words->Word(k), k <= c.cells ? c.lines[static_cast<size_t>(k - 1)] : "") << k;
    EXPECT_EQ(read.words->RedCells(), c.red);
    EXPECT_EQ(read.words->NotCalledColumns(), c.notCalled);
  }
  // Only a file that cannot be read gives a message: a missing one, one far too large to be a pattern, a
  // folder in its place, and a name that names no file of the store.
  Put("CustomGames/huge.txt", QByteArray(static_cast<int>(bingo::kLineFileMaxBytes) + 1, 'x'));
  forms::MakeDir(PathIn("CustomGames/folder.txt"));
  for (const char* name : {"never saved", "huge", "folder", "../CustomGames/p"}) {
    const auto read = bingo::ReadCustomPattern(name);
    EXPECT_FALSE(read.words.has_value()) << name;
    EXPECT_NE(read.problem.find(std::string("\"") + name + "\""), std::string::npos) << read.problem;
  }
}

TEST_F(StoreTest, APatternSavedUnderAnOlderNameIsReadAndDeletedAsItStands) {
  bingo::CustomPatternWords w;
  w.Set(7, CellWord::Red);
  // Names a host could save before today's rules for new names, and the list file naming them.
  std::string longest(251, 'l');  // "<name>.txt" in the 255 bytes of a file name
  std::string longestAccented;     // as long, in letters of two bytes
  for (int i = 0; i < 125; ++i) longestAccented += "\xC3\xA9";
  longestAccented += "a";
  const std::vector<std::string> older = {"Bob (2)", "Foo ", " Bar", ".dot", "None", std::string(101, 'a'),
                                          "C:colon", "Caf\xC3\xA9 (W)", "Ab\u00ADc", "Lucky\u00A07"};
  for (const std::string& name : older) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(bingo::IsStoredPatternName(name));
    ASSERT_TRUE(bingo::SaveListedPattern(name, w).result);
    const auto read = bingo::ReadCustomPattern(name);
    ASSERT_TRUE(read.words.has_value()) << read.problem;
    EXPECT_EQ(read.words->RedCells(), bingo::CellSet::Parse("7"));
    EXPECT_TRUE(bingo::DeleteCustomPattern(name));
    EXPECT_EQ(Bytes(bingo::CustomPatternFile(name)), QByteArray("<missing>"));
  }
  // The longest names a pattern file can have, its file put there by hand, are read and deleted as they stand.
  for (const std::string& name : {longest, longestAccented}) {
    EXPECT_TRUE(bingo::IsStoredPatternName(name));
    Put(bingo::CustomPatternFile(name), "blue\r\nred\r\n");
    const auto read = bingo::ReadCustomPattern(name);
    ASSERT_TRUE(read.words.has_value()) << read.problem;
    EXPECT_EQ(read.words->RedCells(), bingo::CellSet::Parse("2"));
    EXPECT_TRUE(bingo::DeleteCustomPattern(name));
    EXPECT_EQ(Bytes(bingo::CustomPatternFile(name)), QByteArray("<missing>"));
  }
  // A name that leads out of the store, or to the list file, names no pattern; nor does one too long for a file
  // name, or one with a character the list file cannot hold (as a list entry cut short ends, "…").
  Put("CustomGames/GameList.txt", "GameList\r\n");
  Put("CustomGames/Cut\u2026.txt", "red\r\n");
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", "GameList",
                                                         "tab\there", std::string("C1\xC2\x85here"),
                                                         longest + "l", longestAccented + "a", "Cut\u2026"}) {
    EXPECT_FALSE(bingo::IsStoredPatternName(name)) << name;
    EXPECT_FALSE(bingo::ReadCustomPattern(name).words.has_value()) << name;
    EXPECT_FALSE(bingo::DeleteCustomPattern(name)) << name;
  }
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("GameList\r\n"));
  EXPECT_EQ(Bytes("CustomGames/Cut\u2026.txt"), QByteArray("red\r\n"));
}

TEST(PatternNames, PlainNamesAreTrimmedAndAcceptedOthersAreRefused) {
  const std::string e = "\xC3\xA9";      // é, two bytes, one character
  const std::string nbsp = "\xC2\xA0";   // a no-break space
  struct Case {
    std::string typed;
    std::string name;  // empty: refused
  };
  const Case cases[] = {
      {"Lucky 7", "Lucky 7"},  {"  Lucky 7 ", "Lucky 7"}, {"x", "x"},         {std::string(100, 'a'), std::string(100, 'a')},
      {"", ""},                {"   ", ""},              {"a/b", ""},        {"a\\b", ""},
      {"C:x", ""},             {"..", ""},               {".hidden", ""},    {"tab\there", ""},
      {"GameList", ""},        {"None", ""},             {"(W)Big", ""},     {"a)b", ""},
      {std::string(101, 'a'), ""}, {std::string("nul\x01", 4), ""},
      // Characters are counted, not the bytes that hold them.
      {[&] { std::string s; for (int i = 0; i < 60; ++i) s += e; return s; }(),
       [&] { std::string s; for (int i = 0; i < 60; ++i) s += e; return s; }()},
      {std::string(99, 'a') + e, std::string(99, 'a') + e},
      {[&] { std::string s; for (int i = 0; i < 101; ++i) s += e; return s; }(), ""},
      // A C1 control character is a control character; blanks of any kind are blanks.
      {"C1\xC2\x85" "inside", ""}, {"C1\xC2\x9F", ""},
      {nbsp + nbsp, ""}, {nbsp + " \t" + nbsp, ""}, {nbsp + "Lucky" + nbsp, "Lucky"},
      // Inside a name, a character that shows nothing of its own (a no-break space, a soft hyphen).
      {"Lucky" + nbsp + "7", ""}, {"Ab\u00ADc", ""}, {"Lucky 7\u00AD", ""},
      // The list file is one byte a character (Latin-1): a name it cannot hold would be listed as another.
      {"Caf\xC3\xA9", "Caf\xC3\xA9"}, {"Euro \xE2\x82\xAC", ""}, {"\xE6\x97\xA5\xE6\x9C\xAC", ""},
      // A game list and the card sheet would play the premade game of that name.
      {"Big X Game", ""}, {" All Around The Free ", ""}, {"Big X Game 2", "Big X Game 2"}, {"big x game", "big x game"},
      // In a folder that ignores letter case these would be written over the list file.
      {"gamelist", ""}, {"GAMELIST", ""}, {"GameLists", "GameLists"},
  };
  for (const Case& c : cases) {
    const bingo::PatternName n = bingo::CheckPatternName(c.typed);
    if (c.name.empty()) {
      EXPECT_FALSE(n.Ok()) << '"' << c.typed << '"';
    } else {
      EXPECT_TRUE(n.Ok()) << '"' << c.typed << "\": " << n.problem;
      EXPECT_EQ(n.name, c.name);
    }
  }
  EXPECT_EQ(bingo::CheckPatternName("").problem, "Please Enter a File Name");
  EXPECT_EQ(bingo::CheckPatternName(nbsp).problem, "Please Enter a File Name");
  EXPECT_NE(bingo::CheckPatternName(std::string(101, 'a')).problem.find("100 characters"), std::string::npos);
}

TEST_F(StoreTest, TheListFileHoldsOneNameALineAndNoBlankOnes) {
  EXPECT_TRUE(bingo::ReadGameListFile().names.empty());  // no folder yet
  EXPECT_TRUE(bingo::ReadGameListFile().Ok());
  // A list edited by hand, with blank lines and a name twice: a change writes it back without the blank lines.
  Put("CustomGames/GameList.txt", "a\r\n\r\nBig One\r\na\r\n\r\n");
  ASSERT_TRUE(bingo::SaveListedPattern("New", bingo::CustomPatternWords()).result);
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray("a\r\nBig One\r\na\r\nNew\r\n"));
  EXPECT_EQ(bingo::ReadGameListFile().names, (std::vector<std::string>{"a", "Big One", "a", "New"}));
  for (const char* name : {"a", "Big One", "New"}) ASSERT_TRUE(bingo::DeleteListedPattern(name).result) << name;
  EXPECT_EQ(Bytes("CustomGames/GameList.txt"), QByteArray());
  EXPECT_TRUE(bingo::ReadGameListFile().names.empty());
}

TEST_F(StoreTest, AListFileLargerThanAnyTheProgramWritesIsTakenAsDamaged) {
  struct Case {
    const char* what;
    QByteArray bytes;
    size_t names;      // read; 0 with a problem
    const char* told;  // what the problem says of the file
  };
  const QByteArray line = "Pattern\r\n";
  const char* tooLarge = "is too large to be a list this program wrote (over 4 MB), so it is taken as damaged";
  const char* tooLong = "holds more lines than any list this program writes (over 32,767), so it is taken as damaged";
  const Case cases[] = {
      {"as many lines as a list may hold", line.repeated(static_cast<int>(bingo::kMaxGameListLines)),
       bingo::kMaxGameListLines, ""},
      {"one line more", line.repeated(static_cast<int>(bingo::kMaxGameListLines) + 1), 0, tooLong},
      {"two million short names", QByteArray("a\r\n").repeated(2000000), 0, tooLarge},
      {"over 4 MB", QByteArray(static_cast<int>(bingo::kLineFileMaxBytes) + 1, 'x'), 0, tooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("CustomGames/GameList.txt", c.bytes);
    const bingo::GameListRead read = bingo::ReadGameListFile();
    EXPECT_EQ(read.names.size(), c.names);
    EXPECT_EQ(read.Ok(), c.names > 0);
    if (!read.Ok()) {
      EXPECT_EQ(read.problem, "The list of saved patterns, " + PathIn("CustomGames/GameList.txt") + ", " + c.told +
                                  " and no saved pattern is listed.");
    }
  }
  QFile::remove(QString::fromStdString(PathIn("CustomGames/GameList.txt")));
  forms::MakeDir(PathIn("CustomGames/GameList.txt"));
  EXPECT_FALSE(bingo::ReadGameListFile().Ok()) << "a folder at its name cannot be read";
}

TEST_F(StoreTest, DeletingAPatternRemovesItsOwnFileOnlyAndTakesTheNameLiterally) {
  bingo::CustomPatternWords w;
  for (const char* name : {"A*", "Ab", "A", "a"}) ASSERT_TRUE(bingo::SaveListedPattern(name, w).result) << name;
  Put("CustomGames/GameList.txt", "A*\r\nAb\r\nA\r\na\r\n");
  Put("outside.txt", "keep\r\n");
  // "A*" is a name, not a wildcard; "A" is not "a".
  ASSERT_TRUE(bingo::DeleteCustomPattern("A*"));
  ASSERT_TRUE(bingo::DeleteCustomPattern("A"));
  auto exists = [this](const std::string& relative) { return QFileInfo::exists(QString::fromStdString(PathIn(relative))); };
  EXPECT_FALSE(exists("CustomGames/A*.txt"));
  EXPECT_FALSE(exists("CustomGames/A.txt"));
  EXPECT_TRUE(exists("CustomGames/Ab.txt"));
  EXPECT_TRUE(exists("CustomGames/a.txt"));
  // A pattern that is already gone is no failure; a name that names no pattern file of the store deletes
  // nothing.
  EXPECT_TRUE(bingo::DeleteCustomPattern("A"));
  for (const char* hostile : {"../outside", "", "GameList", "..", "/tmp/x", "sub\\..\\x"})
    EXPECT_FALSE(bingo::DeleteCustomPattern(hostile)) << hostile;
  EXPECT_TRUE(exists("outside.txt"));
  EXPECT_TRUE(exists("CustomGames/GameList.txt"));
  EXPECT_TRUE(exists("CustomGames/a.txt"));
  // A folder standing where the file would be is not removed.
  forms::MakeDir(PathIn("CustomGames/dir.txt"));
  EXPECT_FALSE(bingo::DeleteCustomPattern("dir"));
  EXPECT_TRUE(exists("CustomGames/dir.txt"));
}

TEST(CannedPatterns, TheTenPatternsHaveTheirCellsAndOnlyTheFourthLacksTheCentre) {
  // Each canned pattern by the rows it takes in columns B, I, N, G, O (rows counted from the top).
  const std::vector<std::vector<std::vector<int>>> rows = {
      {{1}, {2}, {3}, {2}, {1}},
      {{1, 3}, {2, 4}, {1, 2, 3, 4, 5}, {2, 4}, {1, 3}},
      {{1, 5}, {1, 2, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 4, 5}, {1, 5}},
      {{1, 2, 3}, {1, 2}, {1, 5}, {4, 5}, {3, 4, 5}},
      {{1, 2}, {1, 2}, {3, 4, 5}, {1, 2}, {1, 2}},
      {{1, 2, 3}, {3}, {1, 2, 3, 4, 5}, {3}, {3}},
      {{3, 4, 5}, {2, 3, 4, 5}, {1, 2, 3, 4, 5}, {2, 3, 4, 5}, {3, 4, 5}},
      {{5}, {4, 5}, {1, 2, 3}, {4, 5}, {5}},
      {{3}, {2, 3, 4}, {1, 2, 3, 4, 5}, {2, 3, 4}, {3}},
      {{1, 2, 3, 4, 5}, {2, 4}, {1, 2, 3, 4, 5}, {2, 4}, {1, 2, 3, 4, 5}},
  };
  const int counts[] = {5, 13, 17, 12, 11, 11, 19, 9, 13, 19};
  for (int n = 1; n <= bingo::kCannedPatterns; ++n) {
    SCOPED_TRACE(n);
    bingo::CellSet expected;
    for (int c = 0; c < 5; ++c)
      for (int row : rows[static_cast<size_t>(n - 1)][static_cast<size_t>(c)]) expected = expected.With(bingo::CellAt(c, row));
    EXPECT_EQ(bingo::CannedRandomPattern(n), expected);
    EXPECT_EQ(expected.Count(), counts[n - 1]);
    EXPECT_EQ(expected.Has(bingo::kFreeCell), n != 4);
  }
  EXPECT_TRUE(bingo::CannedRandomPattern(0).Empty());
  EXPECT_TRUE(bingo::CannedRandomPattern(11).Empty());
}

// ---- Card files -----------------------------------------------------------------------------------------

TEST(CardFiles, ACardIsWrittenAsTwentyFiveLinesWithFreeInTheCentre) {
  const bingo::CardNumbers card = {7, 3, 12, 1, 15, 22, 30, 17, 25, 16, 40, 33, 0, 45, 38,
                                   51, 60, 47, 58, 49, 66, 75, 62, 70, 64};
  const auto lines = bingo::CardLines(card);
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  EXPECT_EQ(bytes.size(), 99u);
  EXPECT_EQ(lines[12], "Free");
  const auto back = bingo::ParseCardLines(lines);
  ASSERT_TRUE(back.card.has_value()) << back.problem;
  EXPECT_EQ(*back.card, card);
}

TEST(CardFiles, ALineThatIsNoNumberOfItsColumnIsRefused) {
  const bingo::CardNumbers card = {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 31, 32, 0, 34, 35,
                                   46, 47, 48, 49, 50, 61, 62, 63, 64, 65};
  struct Case {
    int line;  // 1 to 25
    const char* text;
  };
  const Case cases[] = {{1, "16"}, {1, "0"}, {1, "01"}, {6, "15"}, {13, "free"}, {13, "33"},
                        {25, "76"}, {25, ""}, {11, "Free"}, {3, "3 "}};
  for (const Case& c : cases) {
    auto lines = bingo::CardLines(card);
    lines[static_cast<size_t>(c.line - 1)] = c.text;
    const auto read = bingo::ParseCardLines(lines);
    EXPECT_FALSE(read.card.has_value()) << "line " << c.line << " \"" << c.text << '"';
    EXPECT_FALSE(read.problem.empty());
  }
  auto shortFile = bingo::CardLines(card);
  shortFile.pop_back();
  EXPECT_FALSE(bingo::ParseCardLines(shortFile).card.has_value());
}

TEST(CardFiles, CardNumbersAreSixDigitsFrom100000) {
  for (const char* ok : {"100000", "123456", "999999"}) EXPECT_TRUE(bingo::IsCardNumber(ok)) << ok;
  for (const char* bad : {"", "99999", "012345", "1234567", "12345a", " 12345", "../123", "-12345"})
    EXPECT_FALSE(bingo::IsCardNumber(bad)) << bad;
  EXPECT_EQ(bingo::CardFile("123456"), "GeneratedCards/123456.txt");
}

// ---- Voices ---------------------------------------------------------------------------------------------

TEST(VoiceFileNames, EachLanguageHasItsFolderAndEnding) {
  EXPECT_EQ(bingo::VoiceFile75("B1", "English"), "EnglishNumbers/B1.WAV");
  EXPECT_EQ(bingo::VoiceFile75("N42", "French"), "FrenchNumbers/N42fr.WAV");
  EXPECT_EQ(bingo::VoiceFile75("O75", "Spanish"), "SpanishNumbers/O75SP.WAV");
  EXPECT_EQ(bingo::VoiceFile90(42, "English"), "EnglishNumbers/42EN.WAV");
  EXPECT_EQ(bingo::VoiceFile90(7, "French"), "FrenchNumbers/7FR.WAV");
  EXPECT_EQ(bingo::VoiceFile90(91, "English"), "");
  EXPECT_EQ(bingo::VoiceFile90(42, "Spanish"), "");
}

}  // namespace
