/*
 * Supports tests that drive the bingo program: it reports broken state as plain sentences and
 * supplies bad input. The checks return lists of problems, where an empty list means nothing was
 * found, so one pass can report several faults at once. The folder check reads a whole tree into
 * memory, splits each file into lines, hands the lines to the program's own parsers, and then
 * compares the lists with the files found. The remaining helpers supply awkward names, damage file
 * bytes from the caller's random generator, and enter text through simulated keys.
 */
#include "sweep/sweep_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "bingo/custom_patterns.h"
#include "bingo/numbers.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "support/game_check.h"

namespace sweep {

namespace {

// The pool is read in full first, so each called name can be tested against all of it. A bad name
// does not stop the check: one that is invalid, called twice and still in the pool gives a problem
// for each of these.
void CheckNames(const std::vector<std::string>& pool, const std::vector<std::string>& called,
                const std::function<bool(const std::string&)>& valid, std::vector<std::string>& problems) {
  std::set<std::string> inPool;
  for (const std::string& n : pool) {
    if (!valid(n)) problems.push_back("the pool holds \"" + n + "\", which is no number");
    if (!inPool.insert(n).second) problems.push_back("the pool holds " + n + " twice");
  }
  std::set<std::string> inCalled;
  for (const std::string& n : called) {
    if (!valid(n)) problems.push_back("the called list holds \"" + n + "\", which is no number");
    if (!inCalled.insert(n).second) problems.push_back("the called list holds " + n + " twice");
    if (inPool.count(n) != 0) problems.push_back(n + " is both called and in the pool");
  }
}

bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Compares what the 90-ball window shows with itself and then with the game behind it, adding to
// the problems already found.
void Check90(caller90::Bingo90& w, std::vector<std::string>& problems) {
  const std::vector<std::string>& pool = w.List1.Items();
  const std::vector<std::string>& called = w.List2.Items();
  CheckNames(
      pool, called, [](const std::string& n) { return bingo::ExactNumber(n, 1, 90) > 0; }, problems);
  // The texts must match exactly: with 7 numbers called, "7" passes and "07" does not.
  if (w.numcount.Caption != std::to_string(called.size()))
    problems.push_back("the 90-ball count reads " + w.numcount.Caption.get() + " with " +
                       std::to_string(called.size()) + " numbers called");
  // There are 91 pictures, since 0 has one too. They are held against the caption, not the called
  // list, so a wrong caption with its matching picture is reported once, above, and not again
  // here.
  for (int k = 0; k <= 90; ++k)
    if (w.CallCount(k).Visible != (w.numcount.Caption == std::to_string(k)))
      problems.push_back("the 90-ball count picture of " + std::to_string(k) + " is " +
                         (w.CallCount(k).Visible ? "shown" : "hidden") + " with the count at " +
                         w.numcount.Caption.get());
  // What shows the game shows the game the caller plays.
  std::vector<std::string> poolTexts, calledTexts;
  for (int n : w.Game().Pool()) poolTexts.push_back(std::to_string(n));
  for (int n : w.Game().Called()) calledTexts.push_back(std::to_string(n));
  // Order counts as well as content: 5, 3 shown for a game holding 3, 5 is a problem.
  if (pool != poolTexts) problems.push_back("the 90-ball pool shown is not the game's pool");
  if (called != calledTexts) problems.push_back("the 90-ball called list shown is not the game's called list");
  // Just one of the two buttons may be visible, because the next step tells the view in force from
  // it: ShowNumCall visible means the uncalled numbers are lit.
  if (w.ShowNumCall.Visible == w.ShowNumunCall.Visible)
    problems.push_back("the 90-ball board view buttons are both shown or both hidden");
  const bool uncalledView = w.ShowNumCall.Visible;
  // After the 90th call the uncalled view shows a full board: every lamp lit over an empty pool.
  if (uncalledView && pool.empty()) return;
  const std::vector<std::string>& shown = uncalledView ? pool : called;
  for (int n = 1; n <= 90; ++n) {
    // Lamps are indexed from 0, so number 90 is lamp 89.
    const bool lit = w.BoardNumber(n - 1).Visible;
    if (lit != Holds(shown, std::to_string(n)))
      problems.push_back("the 90-ball lamp of " + std::to_string(n) + " is " + (lit ? "lit" : "dark") + " in the " +
                         (uncalledView ? "uncalled" : "called") + " view");
  }
}

}  // namespace

std::vector<std::string> GameProblems() {
  std::vector<std::string> problems;
  // This result is assigned while Check90 appends, so the 75-ball check has to come first or it
  // would wipe out the other's findings. A caller that is not loaded is skipped.
  if (auto* w = ::bingo1.IfLoadedAs()) problems = orvik_test::CallerProblems(*w);
  if (auto* w = ::Bingo90.IfLoadedAs()) Check90(*w, problems);
  return problems;
}

std::map<std::string, QByteArray> FilesBelow(const std::string& root) {
  std::map<std::string, QByteArray> files;
  const QDir base(QString::fromStdString(root));
  QDirIterator it(base.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    // An unreadable file keeps its entry, so it cannot pass for a missing one. The marker has no
    // line end, so LinesOf refuses it when only CR LF is allowed.
    files[base.relativeFilePath(path).toStdString()] = f.open(QIODevice::ReadOnly) ? f.readAll() : "<unreadable>";
  }
  return files;
}

std::set<std::string> FoldersBelow(const std::string& root) {
  std::set<std::string> folders;
  const QDir base(QString::fromStdString(root));
  // Without NoDotAndDotDot the "." and ".." entries would be listed as folders too.
  QDirIterator it(base.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) folders.insert(base.relativeFilePath(it.next()).toStdString());
  return folders;
}

// Strictly read, "a\r\nb" gives nothing, because b has no line end; loosely read, it gives a and
// b. Empty input gives an empty list in both modes, which is not the same as no result.
std::optional<std::vector<std::string>> LinesOf(const QByteArray& bytes, bool crLfOnly) {
  std::vector<std::string> lines;
  std::string line;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch != '\r' && ch != '\n') {
      line += ch;
      continue;
    }
    const bool crLf = ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    if (crLfOnly && !crLf) return std::nullopt;
    // Each byte is taken as one Latin-1 character and stored as UTF-8, so byte E9 becomes the two
    // bytes C3 A9.
    lines.push_back(QString::fromLatin1(line).toStdString());
    line.clear();
    // Steps over the LF of the pair, which would otherwise end a second, empty line.
    if (crLf) ++i;
  }
  if (!line.empty()) {
    if (crLfOnly) return std::nullopt;  // the last line has no line end: the file was cut short
    lines.push_back(QString::fromLatin1(line).toStdString());
  }
  return lines;
}

// Works in two passes: the first sorts each file by its path and parses it, the second compares
// names across files. The comparison has to wait, since the files come in path order and a card
// may be met before the registry.
std::vector<std::string> UnsoundProgramFiles(const std::string& programFolder) {
  std::vector<std::string> problems;
  const std::string customFolder = std::string(bingo::kCustomFolder) + "/";
  const std::string cardsFolder = std::string(bingo::kCardsFolder) + "/";
  std::set<std::string> patternFiles;
  std::vector<std::string> listed;
  std::set<std::string> registered;
  std::vector<std::string> cardFiles;
  for (const auto& [path, bytes] : FilesBelow(programFolder)) {
    const std::optional<std::vector<std::string>> lines = LinesOf(bytes, /*crLfOnly=*/true);
    // A file refused here adds nothing to the collections, so a registry with one bad line end
    // also leaves the cards counted as unregistered.
    if (!lines) {
      problems.push_back(path + ": a line not ended by CR LF (the file is cut short or not one of ours)");
      continue;
    }
    if (path == bingo::kGameListFile) {
      listed = *lines;
      for (const std::string& name : *lines)
        if (name.empty()) problems.push_back(path + ": an empty name is listed");
    } else if (path == bingo::kCardRegistryFile) {
      for (const std::string& number : *lines) {
        if (!bingo::IsCardNumber(number)) problems.push_back(path + ": \"" + number + "\" is no card number");
        if (!registered.insert(number).second) problems.push_back(path + ": " + number + " is registered twice");
      }
    } else if (path.starts_with(customFolder) && path.ends_with(".txt") &&
               path.find('/', customFolder.size()) == std::string::npos) {
      // Noted before parsing, so a listed pattern with bad contents is reported for those and not
      // also as missing.
      patternFiles.insert(path);
      const bingo::PatternWordsRead read = bingo::ParsePatternLines(*lines);
      if (!read.words) problems.push_back(path + ": " + read.problem);
    } else if (path.starts_with(cardsFolder) && bingo::IsCardFileName(path.substr(cardsFolder.size()))) {
      // The first six characters of the file name are the card's number.
      cardFiles.push_back(path.substr(cardsFolder.size(), 6));
      const bingo::CardRead read = bingo::ParseCardLines(*lines);
      if (!read.card) problems.push_back(path + ": " + read.problem);
    } else {
      problems.push_back(path + ": a file the program does not write");
    }
  }
  for (const std::string& name : listed) {
    // Empty names were reported in the first pass.
    if (!name.empty() && patternFiles.count(bingo::CustomPatternFile(name)) == 0)
      problems.push_back(std::string(bingo::kGameListFile) + ": \"" + name + "\" is listed but has no pattern file");
  }
  // A card's number is registered before its file is written.
  for (const std::string& number : cardFiles)
    if (registered.count(number) == 0) problems.push_back("the card file " + number + ".txt is not registered");
  return problems;
}

// The table is built on the first call and lives until the program ends, so the reference stays
// good. Texts beyond ASCII are written as UTF-8 bytes, which is how TypeInto reads them.
const std::vector<HostileName>& HostileNames() {
  static const std::vector<HostileName> names = {
      {"empty", ""},
      {"blanks", "   "},
      {"a tab", "\t"},
      {"dot dot", ".."},
      {"a path up", "../Escaped"},
      {"a path down", "Sub/Pattern"},
      {"an absolute path", "/tmp/OrvikEscaped"},
      {"a slash", "/"},
      {"a backslash", "\\"},
      {"a backslash path", "..\\Escaped"},
      {"a colon", "C:Pattern"},
      {"a control character", std::string("Bell\x07Name")},
      {"a line break", "Two\r\nLines"},
      {"300 characters", std::string(300, 'W')},
      {"the list file's name", "GameList"},
      {"the code of no pattern", "None"},
      {"the wild tag", "(W)"},
      {"a tagged game", "(NR)(W)Big X Game"},
      {"a premade game's name", "Big X Game"},
      {"a hidden name", ".Hidden"},
      {"a wildcard", "*"},
      {"a name ending .txt", "Pattern.txt"},
      {"blanks around", "  Padded  "},
      {"an accented name", "Caf\xC3\xA9"},
      {"a name outside Latin-1", "Euro \xE2\x82\xAC Game"},
      {"a number", "123456"},
      {"a number with blanks", " 123456 "},
      {"a number too short", "12345"},
      {"a number too long", "1234567"},
      {"a number with a path", "../123456"},
      {"a negative number", "-123456"},
  };
  return names;
}

// Makes one to four edits, each on the result of the one before. The same generator state gives
// the same damage again with the same standard library, so a failing case can be repeated from its
// seed.
QByteArray Mutate(const QByteArray& good, std::mt19937& rng) {
  QByteArray b = good;
  // Gives 0 to n - 1, and 0 when n is not positive, where the distribution's range would be
  // invalid.
  auto pick = [&rng](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const int edits = 1 + pick(4);
  for (int e = 0; e < edits; ++e) {
    // The position may equal the size, so inserts can append; cutting or dropping there changes
    // nothing, so the result can equal the input.
    const int at = pick(static_cast<int>(b.size()) + 1);
    switch (pick(8)) {
      case 0:  // a byte changed to any other
        if (!b.isEmpty()) b[std::min<qsizetype>(at, b.size() - 1)] = static_cast<char>(pick(256));
        break;
      case 1:  // cut short
        b.truncate(at);
        break;
      case 2:  // a stretch dropped
        b.remove(at, 1 + pick(8));
        break;
      case 3:  // a stretch doubled
        b.insert(at, b.mid(at, 1 + pick(40)));
        break;
      case 4:  // a stray byte put in
        b.insert(at, static_cast<char>(pick(256)));
        break;
      case 5:  // every CR LF made LF
        b.replace("\r\n", "\n");
        break;
      case 6:  // every CR LF made CR
        b.replace("\r\n", "\r");
        break;
      default:  // a line of its own put in
        b.insert(at, "\r\n" + QByteArray::number(pick(1000000)) + "\r\n");
        break;
    }
  }
  return b;
}

// Goes through key events rather than setting the text, so the box handles it as a host's typing.
// A box without a widget is left alone, and an empty text just clears the box.
void TypeInto(forms::TextBox& box, const std::string& text) {
  QWidget* edit = box.Widget();
  if (edit == nullptr) return;
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  const QString typed = QString::fromStdString(text);
  bool plain = true;
  for (const QChar ch : typed) plain = plain && ch.unicode() >= 0x20 && ch.unicode() < 0x7F;
  if (plain) {
    QTest::keyClicks(edit, typed);
    return;
  }
  // What the keyboard cannot type here (control characters, letters beyond ASCII) a host can paste.
  QApplication::clipboard()->setText(typed);
  // The paste replaces what the clipboard held, and the text stays there afterwards.
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace sweep
