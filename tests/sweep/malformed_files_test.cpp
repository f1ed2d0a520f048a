// Every file the program reads, broken in every way a table and a seeded generator can think of, and read by
// the windows that read it, as the host reaches them. Nothing fails, each broken file gets a message or is read
// the documented way (the lines of the file, a lone LF or CR ending a line as CR LF does, and a file over
// 4 MB read as none), and no file changes but those the host's own action writes.

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <random>

#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "bingo/custom_patterns.h"
#include "bingo/line_file.h"
#include "bingo/numbers.h"
#include "caller75/bingo1.h"
#include "caller75/columns.h"
#include "cards/printpatternv5.h"
#include "support/shown.h"
#include "gamelist/gamemanager.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"
#include "sweep/case_fixture.h"
#include "tracker/cardtracking.h"

namespace {

using orvik_test::Click;

struct Broken {
  std::string label;
  QByteArray bytes;
};

// What a line of a file may be made into, for each file its own.
struct BadLines {
  QByteArray unknownWord;
  QByteArray outOfRange;
  QByteArray withPath;
};

QByteArray ReplaceFirstLine(const QByteArray& good, const QByteArray& line) {
  const qsizetype end = good.indexOf("\r\n");
  return line + (end < 0 ? QByteArray("\r\n") : good.mid(end));
}

// The broken forms of a good file, and `mutations` seeded random damages of it.
std::vector<Broken> BrokenForms(const QByteArray& good, const BadLines& bad, std::uint32_t seed, int mutations) {
  QByteArray binary;
  std::mt19937 rng(seed);
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
  QByteArray huge;
  while (huge.size() < 10 * 1024 * 1024) huge += good;
  QByteArray noLastEnd = good;
  noLastEnd.chop(2);
  QByteArray cutInLineEnd = good;
  cutInLineEnd.chop(1);
  QByteArray lf = good, cr = good;
  lf.replace("\r\n", "\n");
  cr.replace("\r\n", "\r");
  QByteArray nul = good;
  nul.insert(1, '\0');
  std::vector<Broken> forms = {
      {"empty", ""},
      {"cut in half", good.left(good.size() / 2)},
      {"no line end after the last line", noLastEnd},
      {"cut inside the last line end", cutInLineEnd},
      {"an extra line", good + good.left(good.indexOf("\r\n") + 2)},
      {"an extra blank line", good + "\r\n"},
      {"blank lines only", "\r\n\r\n\r\n"},
      {"LF line ends", lf},
      {"CR line ends", cr},
      {"binary bytes", binary},
      {"a NUL byte", nul},
      {"a byte-order mark", "\xEF\xBB\xBF" + good},
      {"10 MB", huge},
      {"an unknown word", ReplaceFirstLine(good, bad.unknownWord)},
      {"a number out of range", ReplaceFirstLine(good, bad.outOfRange)},
      {"a name with a path in it", ReplaceFirstLine(good, bad.withPath)},
      {"blanks around a line", ReplaceFirstLine(good, " " + good.left(good.indexOf("\r\n")) + " ")},
  };
  std::mt19937 mutator(seed + 1);
  for (int i = 0; i < mutations; ++i)
    forms.push_back({"random damage " + std::to_string(i), sweep::Mutate(good, mutator)});
  return forms;
}

// The documented reading of a file's bytes: its lines, each of CR LF, LF or CR ending one; nothing over 4 MB.
std::optional<std::vector<std::string>> DocumentedLines(const QByteArray& bytes) {
  if (bytes.size() > bingo::kLineFileMaxBytes) return std::nullopt;
  return sweep::LinesOf(bytes, /*crLfOnly=*/false);
}

std::vector<std::string> NonEmpty(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& l : lines)
    if (!l.empty()) kept.push_back(l);
  return kept;
}

QByteArray LinesBytes(const std::vector<std::string>& lines) {
  QByteArray b;
  for (const std::string& l : lines) b += QString::fromStdString(l).toLatin1() + "\r\n";
  return b;
}

// A pattern: cells 1, 7, 19 and 25 in it, column N not called, the rest blue.
const std::vector<std::string> kGoodWords = [] {
  std::vector<std::string> w(25, "blue");
  for (int k : {1, 7, 19, 25}) w[static_cast<size_t>(k - 1)] = "red";
  for (int k = 11; k <= 15; ++k) w[static_cast<size_t>(k - 1)] = "grey";
  return w;
}();

class MalformedFiles : public sweep::CaseTest {
 protected:
  void PutFile(const std::string& relative, const QByteArray& bytes) { WriteFile(program_ + "/" + relative, bytes); }
  // The files of one folder of the program's.
  std::map<std::string, QByteArray> FilesIn(const std::string& folder) const {
    std::map<std::string, QByteArray> in;
    for (auto& [path, bytes] : ProgramFiles())
      if (path.starts_with(folder + "/")) in[path] = bytes;
    return in;
  }

  // The caller and its chooser, as the host opens them, with a few numbers called.
  void OpenCallerAndChooser(int calls) {
    ::bingo1->Show();
    for (int i = 0; i < calls; ++i) Click(::bingo1->CallANumberButton);
    patterns::OpenChooserFromCaller();
  }

  // What the host sees of the game on the caller.
  static std::vector<std::string> CallerState() {
    caller75::bingo1& w = *::bingo1;
    std::vector<std::string> s = {w.Caption, "pool " + std::to_string(w.List1.ListCount()),
                                  "called " + std::to_string(w.List2.ListCount()), w.numcount.Caption};
    for (const std::string& n : w.List2.Items()) s.push_back(n);
    for (const caller75::Column& c : caller75::Columns())
      s.push_back(c.StateOf(w) + (w.ColumnBar(c.index).Visible ? " barred" : ""));
    for (int k = 1; k <= 25; ++k) s.push_back(w.RedCell(k).Visible ? "lit" : "dark");
    for (int i : orvik_test::Shown(w.patternbanner)) s.push_back("banner " + std::to_string(i));
    return s;
  }

  static std::vector<std::string> ListedAfter(const forms::ListBox& list, int skip) {
    const auto& items = list.Items();
    return NonEmpty(std::vector<std::string>(items.begin() + std::min<size_t>(skip, items.size()), items.end()));
  }
};

// ---- The list of saved patterns ------------------------------------------------------------------------------

TEST_F(MalformedFiles, TheListOfSavedPatternsIsListedAsItReadsAndEveryNameThatIsNoPatternGetsAMessage) {
  const QByteArray good = "Keep\r\nOther\r\n";
  for (const Broken& b : BrokenForms(good, {"Big X Game", "(W)Keep", "../Escaped"}, 19, 25)) {
    SCOPED_TRACE(b.label);
    StartCase();
    PutFile("CustomGames/Keep.txt", LinesBytes(kGoodWords));
    PutFile(bingo::kGameListFile, b.bytes);
    const auto before = FilesIn(bingo::kCustomFolder);
    const std::vector<std::string> names = NonEmpty(DocumentedLines(b.bytes).value_or(std::vector<std::string>{}));

    // Every list of saved patterns lists a line too long to be a file name cut short.
    std::vector<std::string> entries;
    for (const std::string& name : names) entries.push_back(bingo::ListedEntry(name));

    OpenCallerAndChooser(2);
    patterns::ChooseGame& chooser = *::ChooseGame;
    EXPECT_EQ(ListedAfter(chooser.CustomGameList, 0), entries);
    // Each name chosen: the saved pattern is played, any other name is refused with a message and the game
    // stays as it was.
    for (int row = 0; row < std::min(chooser.CustomGameList.ListCount(), 6); ++row) {
      const std::string name = chooser.CustomGameList.List(row);
      if (name.empty()) continue;
      const auto game = CallerState();
      const size_t shown = Messages();
      orvik_test::ClickRow(chooser.CustomGameList, row);
      if (name == "Keep") {
        EXPECT_EQ(Messages(), shown);
        EXPECT_EQ(::bingo1->Caption, "Orvik Bingo Caller 5.0 - CUSTOM PATTERN");
      } else {
        EXPECT_EQ(Messages(), shown + 1) << name;
        EXPECT_EQ(CallerState(), game) << name;
      }
    }
    Click(chooser.customgamebutton);
    EXPECT_EQ(ListedAfter(::CustomGame->CustomGameList, 0), entries);
    Click(::CustomGame->Image9);  // Cancel
    Click(chooser.BingoGameManagerButton);
    EXPECT_EQ(ListedAfter(::GameManager->GameList, bingo::kPremadePatterns), entries);
    Click(::GameManager->GoBackButton);
    Click(chooser.Image23);
    EXPECT_EQ(ListedAfter(::PrintPatternV5->GameList, bingo::kPremadePatterns), entries);

    ExpectNoFault();
    EXPECT_TRUE(FilesIn(bingo::kCustomFolder) == before) << "reading the list changes no file";
  }
}

// ---- A saved pattern -------------------------------------------------------------------------------------

TEST_F(MalformedFiles, ABrokenPatternFileIsReadAsItComesByEveryWindowAndOnlyOneThatCannotBeReadIsRefused) {
  const QByteArray good = LinesBytes(kGoodWords);
  for (const Broken& b : BrokenForms(good, {"purple", "red5", "../red"}, 29, 25)) {
    SCOPED_TRACE(b.label);
    StartCase();
    PutFile(bingo::kGameListFile, "Mine\r\n");
    PutFile("CustomGames/Mine.txt", b.bytes);
    const auto before = FilesIn(bingo::kCustomFolder);
    // A file that can be read gives the words of its first 25 lines; only the exact word "red" puts a cell in.
    const std::optional<std::vector<std::string>> lines = DocumentedLines(b.bytes);
    const bool readable = lines.has_value();
    std::set<int> red;
    if (readable)
      for (int k = 1; k <= std::min<int>(25, static_cast<int>(lines->size())); ++k)
        if ((*lines)[static_cast<size_t>(k - 1)] == "red") red.insert(k);

    // The chooser's list.
    OpenCallerAndChooser(3);
    patterns::ChooseGame& chooser = *::ChooseGame;
    auto game = CallerState();
    size_t shown = Messages();
    orvik_test::ClickRow(chooser.CustomGameList, 0);
    if (readable) {
      EXPECT_EQ(Messages(), shown);
      for (int k = 1; k <= 25; ++k) EXPECT_EQ(::bingo1->RedCell(k).Visible, red.count(k) == 1) << k;
    } else {
      EXPECT_EQ(Messages(), shown + 1);
      EXPECT_EQ(CallerState(), game);
    }

    // The editor's list: the grid takes the words, or stays as it was.
    Click(chooser.customgamebutton);
    patterns::CustomGame& editor = *::CustomGame;
    Click(editor.blue3);
    std::vector<bool> grid;
    for (int k = 1; k <= 25; ++k) grid.push_back(editor.RedFace(k).Visible);
    shown = Messages();
    orvik_test::ClickRow(editor.CustomGameList, 0);
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(editor.RedFace(k).Visible, readable ? red.count(k) == 1 : grid[static_cast<size_t>(k - 1)]) << k;
    EXPECT_EQ(Messages(), shown + (readable ? 0 : 1));
    Click(editor.Image9);

    // A game list that plays it: a pattern that cannot be read is taken off the list, the game going on.
    Click(chooser.BingoGameManagerButton);
    orvik_test::ClickRow(::GameManager->GameList, bingo::kPremadePatterns);
    Click(::GameManager->GoBackButton);
    forms::testing::FlushUnloaded();
    game = CallerState();
    shown = Messages();
    Click(::bingo1->StartNextGameButton);
    if (readable) {
      EXPECT_EQ(Messages(), shown);
      for (int k = 1; k <= 25; ++k) EXPECT_EQ(::bingo1->RedCell(k).Visible, red.count(k) == 1) << k;
    } else {
      EXPECT_EQ(Messages(), shown + 1);
      EXPECT_EQ(CallerState(), game);
    }

    // The card sheet: shaded from the words, or shown without a pattern and with a message.
    patterns::OpenChooserFromCaller();
    Click(chooser.Image23);
    cards::PrintPatternV5& sheet = *::PrintPatternV5;
    shown = Messages();
    orvik_test::ClickRow(sheet.GameList, bingo::kPremadePatterns);
    EXPECT_EQ(Messages(), shown + (readable ? 0 : 1));
    for (int k = 1; k <= 25; ++k) {
      const bool white = !readable || red.count(k) == 1;
      EXPECT_EQ(sheet.Cell(1, k).BackColor.get(), white ? forms::kWhite : sheet.GreyChoose.BackColor.get()) << k;
    }

    ExpectNoFault();
    EXPECT_TRUE(FilesIn(bingo::kCustomFolder) == before) << "reading a pattern changes no file";
  }
}

// ---- A card file --------------------------------------------------------------------------------------------

TEST_F(MalformedFiles, ACardFileIsShownValueByValueAndOnlyAnUnreadableOneGetsAMessage) {
  // B 1-5, I 16-20, N 31 32 Free 34 35, G 46-50, O 61-65.
  std::vector<std::string> goodLines;
  for (int k = 1; k <= 25; ++k)
    goodLines.push_back(k == 13 ? std::string("Free")
                                : std::to_string(15 * bingo::ColumnOfCell(k) + bingo::RowOfCell(k)));
  const QByteArray good = LinesBytes(goodLines);
  for (const Broken& b : BrokenForms(good, {"One", "16", "../1"}, 39, 25)) {
    SCOPED_TRACE(b.label);
    StartCase();
    PutFile("GeneratedCards/654321.txt", good);
    PutFile("GeneratedCards/123456.txt", b.bytes);
    const auto before = ProgramFiles();
    // The documented reading: the file's lines, a comma ending a value too; the cells past the last value
    // empty, the values past the 25th not shown.
    const std::optional<std::vector<std::string>> lines = DocumentedLines(b.bytes);
    std::vector<std::string> shown;
    if (lines) {
      shown = bingo::CardFileValues(*lines);
      shown.resize(25);
    }

    ::bingo1->Show();
    Click(::bingo1->CallANumberButton);
    Click(::bingo1->OptionsButton);
    Click(::bingo1->CheckCardNumberButton);
    tracker::CardTracking& t = *::CardTracking;
    auto check = [&t](const std::string& number) {
      sweep::TypeInto(t.CardNumberTXT, number);
      Click(t.CheckCardButton);
    };
    check("654321");
    std::vector<std::string> shownCard;
    for (int k = 1; k <= 25; ++k) shownCard.push_back(t.Cell(k).Caption);
    const std::string verdict = t.WinOrNotLBL.Caption;
    const size_t messages = Messages();
    check("123456");
    if (lines) {
      EXPECT_EQ(Messages(), messages);
      for (int k = 1; k <= 25; ++k) EXPECT_EQ(t.Cell(k).Caption, shown[static_cast<size_t>(k - 1)]) << k;
    } else {
      EXPECT_EQ(Messages(), messages + 1);
      for (int k = 1; k <= 25; ++k) EXPECT_EQ(t.Cell(k).Caption, shownCard[static_cast<size_t>(k - 1)]) << k;
      EXPECT_EQ(t.WinOrNotLBL.Caption, verdict);
    }
    EXPECT_EQ(t.CardNumberTXT.Text, "") << "the box is emptied after every check";
    ExpectNoFault();
    EXPECT_TRUE(ProgramFiles() == before) << "checking a card changes no file";
  }
}

// ---- The card-number registry -------------------------------------------------------------------------------

TEST_F(MalformedFiles, ABrokenRegistryIsKeptAsReadOrLeftAloneAndNoNumberIsGivenTwice) {
  const QByteArray good = "123456\r\n234567\r\n345678\r\n";
  for (const Broken& b : BrokenForms(good, {"abcdef", "99999", "../123456"}, 49, 25)) {
    SCOPED_TRACE(b.label);
    StartCase();
    PutFile(bingo::kCardRegistryFile, b.bytes);
    PutFile("GeneratedCards/654321.txt", "a card kept as it is\r\n");
    const auto before = ProgramFiles();
    const std::optional<std::vector<std::string>> entries = DocumentedLines(b.bytes);

    // Print Bingo Cards opens the sheet and saves a first sheet; Generate saves a second.
    OpenCallerAndChooser(0);
    size_t shown = Messages();
    Click(::ChooseGame->Image23);
    cards::PrintPatternV5& sheet = *::PrintPatternV5;
    std::vector<std::string> numbers;
    auto sheetNumbers = [&sheet, &numbers] {
      for (int k = 1; k <= 6; ++k) numbers.push_back(sheet.NumberLabel(k).Caption);
    };
    sheetNumbers();
    // A registry that cannot be read is reported once as the sheet opens: the first sheet, which it stops from
    // being saved, does not tell it again.
    EXPECT_EQ(Messages(), shown + (entries ? 0 : 1));
    shown = Messages();
    Click(sheet.GenerateCardButton2);
    sheetNumbers();
    auto after = ProgramFiles();
    if (!entries) {
      // Nothing can be saved while the registry cannot be read: no number could be known to be new.
      EXPECT_EQ(Messages(), shown + 1);
      EXPECT_TRUE(after == before);
      ExpectNoFault();
      continue;
    }
    EXPECT_EQ(Messages(), shown);
    // The registry keeps every entry it was read with, whole, and gains new numbers only, among them those of
    // the saved sheets, each with its card file.
    const std::vector<std::string> registry = DocumentedLines(after[bingo::kCardRegistryFile]).value();
    EXPECT_EQ(after[bingo::kCardRegistryFile], LinesBytes(registry)) << "written whole, each line ended by CR LF";
    ASSERT_GE(registry.size(), entries->size() + numbers.size());
    EXPECT_TRUE(std::equal(entries->begin(), entries->end(), registry.begin())) << "every old entry is kept";
    const std::vector<std::string> added(registry.begin() + static_cast<long>(entries->size()), registry.end());
    for (const std::string& n : added) {
      EXPECT_TRUE(bingo::IsCardNumber(n)) << n;
      EXPECT_EQ(std::count(entries->begin(), entries->end(), n), 0) << n << " was given before";
      EXPECT_EQ(std::count(added.begin(), added.end(), n), 1) << n << " was given twice";
    }
    for (const std::string& n : numbers) {
      EXPECT_EQ(std::count(added.begin(), added.end(), n), 1) << n << " is not registered";
      EXPECT_EQ(after.count("GeneratedCards/" + n + ".txt"), 1u) << n;
      after.erase("GeneratedCards/" + n + ".txt");
    }
    after[bingo::kCardRegistryFile] = before.at(bingo::kCardRegistryFile);
    EXPECT_TRUE(after == before) << "no other file changes";
    ExpectNoFault();
  }
}

}  // namespace
