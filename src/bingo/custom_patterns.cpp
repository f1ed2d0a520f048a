#include "bingo/custom_patterns.h"

#include <algorithm>

#include "bingo/catalogue.h"
#include "bingo/line_file.h"
#include "bingo/quoted.h"

#include <QFileInfo>
#include <QLocale>
#include <QString>

namespace bingo {

const char* CellWordText(CellWord w) {
  switch (w) {
    case CellWord::Red: return "red";
    case CellWord::Grey: return "grey";
    case CellWord::Blue: break;
  }
  return "blue";
}

std::optional<CellWord> ParseCellWord(const std::string& text) {
  for (CellWord w : {CellWord::Red, CellWord::Blue, CellWord::Grey})
    if (text == CellWordText(w)) return w;
  return std::nullopt;
}

CellSet CustomPatternWords::RedCells() const {
  CellSet s;
  for (int k = 1; k <= kCells; ++k) s = s.Set(k, At(k) == CellWord::Red);
  return s;
}

ColumnSet CustomPatternWords::NotCalledColumns() const {
  ColumnSet s;
  for (int c = 0; c < 5; ++c) {
    bool allGrey = true;
    for (int row = 1; row <= 5; ++row) allGrey = allGrey && At(CellAt(c, row)) == CellWord::Grey;
    s = s.Set(c, allGrey);
  }
  return s;
}

std::string PatternFileWords::Word(int cell) const {
  return cell >= 1 && cell <= Count() ? words[static_cast<size_t>(cell - 1)] : std::string();
}

CellSet PatternFileWords::RedCells() const {
  CellSet s;
  for (int k = 1; k <= kCells; ++k) s = s.Set(k, Word(k) == CellWordText(CellWord::Red));
  return s;
}

ColumnSet PatternFileWords::NotCalledColumns() const {
  ColumnSet s;
  for (int c = 0; c < 5; ++c) {
    bool allGrey = true;
    for (int row = 1; row <= 5; ++row) allGrey = allGrey && Word(CellAt(c, row)) == CellWordText(CellWord::Grey);
    s = s.Set(c, allGrey);
  }
  return s;
}

std::vector<std::string> CustomPatternWords::Lines() const {
  std::vector<std::string> lines;
  for (CellWord w : words) lines.emplace_back(CellWordText(w));
  return lines;
}

CellSet CannedRandomPattern(int number) {
  static constexpr CellSet kCanned[kCannedPatterns] = {
      CellSet::Parse("1, 7, 13, 17, 21"),
      CellSet::Parse("1, 3, 7, 9, 11-15, 17, 19, 21, 23"),
      CellSet::Parse("1, 5, 6, 7, 9, 10, 11-15, 16, 17, 19, 20, 21, 25"),
      CellSet::Parse("1, 2, 3, 6, 7, 11, 15, 19, 20, 23, 24, 25"),
      CellSet::Parse("1, 2, 6, 7, 13, 14, 15, 16, 17, 21, 22"),
      CellSet::Parse("1, 2, 3, 8, 11-15, 18, 23"),
      CellSet::Parse("3, 4, 5, 7-15, 17-20, 23, 24, 25"),
      CellSet::Parse("5, 9, 10, 11, 12, 13, 19, 20, 25"),
      CellSet::Parse("3, 7, 8, 9, 11-15, 17, 18, 19, 23"),
      CellSet::Parse("1-5, 7, 9, 11-15, 17, 19, 21-25"),
  };
  return number >= 1 && number <= kCannedPatterns ? kCanned[number - 1] : CellSet();
}

PatternWordsRead ParsePatternLines(const std::vector<std::string>& lines) {
  if (lines.size() != static_cast<size_t>(kCells)) {
    return {std::nullopt, "The pattern file holds " + std::to_string(lines.size()) +
                              " lines where a pattern has 25 (one for each cell)."};
  }
  CustomPatternWords words;
  for (int k = 1; k <= kCells; ++k) {
    auto w = ParseCellWord(lines[static_cast<size_t>(k - 1)]);
    if (!w) {
      return {std::nullopt, "Line " + std::to_string(k) +
                                " of the pattern file is not one of the words red, blue or grey."};
    }
    words.Set(k, *w);
  }
  return {words, {}};
}

namespace {

// A control character: C0, DEL or C1.
bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

// A count as a message writes it: "32,767".
std::string CountText(size_t n) {
  return QLocale(QLocale::English).toString(static_cast<qulonglong>(n)).toStdString();
}

// What is wrong with a typed name as a plain file name inside the store. A letter typed as a letter and a
// separate accent is taken as the one accented letter it looks like; characters are counted as characters, not
// as the bytes that hold them, and blanks of any kind (no-break spaces too) are trimmed.
PatternName CheckStoreName(const std::string& typed) {
  const QString trimmed = QString::fromStdString(typed).normalized(QString::NormalizationForm_C).trimmed();
  const std::u32string chars = trimmed.toStdU32String();
  PatternName n;
  n.name = trimmed.toStdString();
  const std::string& s = n.name;
  if (chars.empty()) {
    n.problem = "Please Enter a File Name";
  } else if (chars.size() > kMaxPatternNameLength) {
    n.problem = "A pattern name can be at most " + std::to_string(kMaxPatternNameLength) + " characters long.";
  } else if (s.find_first_of("/\\:()") != std::string::npos) {
    n.problem = "A pattern name cannot hold any of the characters / \\ : ( )";
  } else if (s.front() == '.') {
    n.problem = "A pattern name cannot start with a dot.";
  } else if (s == "GameList" || s == "None") {
    n.problem = Quoted(s) + " is a name the program keeps for itself. Please choose another name.";
  } else if (std::any_of(chars.begin(), chars.end(), IsControl)) {
    n.problem = "A pattern name cannot hold control characters.";
  } else {
    // The list of saved patterns is written one byte a character: a letter it cannot hold would be listed as
    // "?", a name with no pattern file.
    const auto beyond = std::find_if(chars.begin(), chars.end(), [](char32_t ch) { return ch > 0xFF; });
    // A character that does not show on its own (a soft hyphen, a no-break space) would list the name as
    // another name shows: "Ab<soft hyphen>c" as "Abc".
    const auto unseen = std::find_if(chars.begin(), chars.end(), ShowsByCode);
    if (beyond != chars.end()) {
      n.problem = "A pattern name can hold only the letters of Western European languages (no " +
                  QuotedCharacter(*beyond) + ").";
    } else if (unseen != chars.end()) {
      n.problem = "A pattern name cannot hold a character that does not show on its own (" +
                  QuotedCharacter(*unseen) + ").";
    }
  }
  return n;
}

}  // namespace

PatternName CheckPatternName(const std::string& typed) {
  PatternName n = CheckStoreName(typed);
  if (!n.Ok()) return n;
  // A game list and the card sheet would take a premade game's name for that game. (A pattern saved under one
  // before is still read and deleted as itself.)
  if (FindByGameName(n.name) != nullptr)
    n.problem = Quoted(n.name) + " is the name of a premade game. Please choose another name.";
  // In a folder that ignores letter case (a memory stick), "gamelist" would be written over the list file.
  if (QString::fromStdString(n.name).compare("GameList", Qt::CaseInsensitive) == 0)
    n.problem = Quoted(n.name) + " is a name the program keeps for itself. Please choose another name.";
  return n;
}

std::string CustomPatternFile(const std::string& name) { return std::string(kCustomFolder) + "/" + name + ".txt"; }

bool IsStoredPatternName(const std::string& name) {
  if (name.empty() || name.size() > kMaxStoredNameBytes) return false;
  if (name == "." || name == ".." || name == "GameList") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  const std::u32string chars = QString::fromStdString(name).toStdU32String();
  return std::none_of(chars.begin(), chars.end(), [](char32_t ch) { return IsControl(ch) || ch > 0xFF; });
}

std::string NotAPatternName(const std::string& name) {
  return Quoted(name) + " is not the name of a saved pattern.";
}

std::string ListedEntry(const std::string& line) {
  if (line.size() <= kMaxStoredNameBytes) return line;
  std::u32string shown = LeadingCharacters(line, kListedCharacters - 1);
  shown += kCutShortMark;
  return QString::fromStdU32String(shown).toStdString();
}

PatternFileRead ReadCustomPattern(const std::string& name) {
  if (!IsStoredPatternName(name)) {
    return {std::nullopt, NotAPatternName(name)};
  }
  auto lines = ReadLineFile(CustomPatternFile(name));
  if (!lines) {
    return {std::nullopt, "The pattern " + Quoted(name) + " could not be read: the file " +
                              forms::ProgramPath(kCustomFolder) + "/" + CutShort(name + ".txt") +
                              " is missing or cannot be read."};
  }
  PatternFileWords read;
  read.words.assign(lines->begin(), lines->begin() + std::min<size_t>(lines->size(), kCells));
  return {std::move(read), {}};
}

forms::WriteResult DeleteCustomPattern(const std::string& name) {
  if (!IsStoredPatternName(name)) return {false, NotAPatternName(name)};
  const std::string path = forms::ProgramPath(CustomPatternFile(name));
  forms::WriteResult removed = forms::RemoveFile(path);
  if (!removed) removed.error = "The file " + path + " could not be deleted: " + removed.error;
  return removed;
}

GameListRead ReadGameListFile() {
  const std::string path = forms::ProgramPath(kGameListFile);
  if (!QFileInfo::exists(QString::fromStdString(path))) return {};
  LineFileRead read = ReadLineFileOrReason(kGameListFile);
  if (!read.lines) {
    return {{}, "The list of saved patterns, " + path +
                    (read.tooLarge ? ", is too large to be a list this program wrote (over 4 MB), so it is taken as "
                                     "damaged and no saved pattern is listed."
                                   : ", " + CannotBeRead(read) + " No saved pattern is listed.")};
  }
  std::vector<std::string>& lines = *read.lines;
  if (lines.size() > kMaxGameListLines) {
    return {{}, "The list of saved patterns, " + path + ", holds more lines than any list this program writes (over " +
                    CountText(kMaxGameListLines) +
                    "), so it is taken as damaged and no saved pattern is listed."};
  }
  return {std::move(lines), {}};
}

bool IsStoreFileName(const std::string& fileName) {
  constexpr std::string_view kEnd = ".txt";
  if (fileName == QFileInfo(kGameListFile).fileName().toStdString()) return true;
  return fileName.size() > kEnd.size() && fileName.ends_with(kEnd) &&
         IsStoredPatternName(fileName.substr(0, fileName.size() - kEnd.size()));
}

namespace {

// The list as it now stands on disk, its empty lines left out, read under the store's lock; or why the change
// cannot be made.
struct ListUnderLock {
  std::vector<std::string> names;
  std::string problem;
};
ListUnderLock ReadListToChange() {
  GameListRead read = ReadGameListFile();
  if (!read.Ok()) {
    return {{}, read.problem + " It is left as it is: a pattern can be saved or deleted again once the file is "
                               "mended or moved away."};
  }
  std::erase(read.names, std::string());
  return {std::move(read.names), {}};
}

StoreChange Unchanged(forms::WriteResult why) { return {std::move(why), false, {}}; }

}  // namespace

StoreChange SaveListedPattern(const std::string& name, const CustomPatternWords& words) {
  if (!IsStoredPatternName(name))
    return Unchanged({false, Quoted(name) + " is not a name a pattern can be saved under."});
  forms::MakeDir(forms::ProgramPath(kCustomFolder));
  const forms::FileLock lock(forms::ProgramPath(kGameListFile));
  if (!lock.Held()) return Unchanged({false, lock.Problem()});
  ListUnderLock list = ReadListToChange();
  if (!list.problem.empty()) return Unchanged({false, list.problem});
  const bool listed = std::find(list.names.begin(), list.names.end(), name) != list.names.end();
  if (!listed && list.names.size() >= kMaxGameListLines) {
    return Unchanged({false, "The list of saved patterns is full: it holds " + CountText(list.names.size()) +
                        " names. Please delete a pattern before saving another."});
  }
  // The pattern is written beside its place first, then listed, then put in place: a kill before the listing
  // leaves nothing but a temporary file (cleared at the next start), one after it a listed name without its file.
  forms::PendingWrite pattern =
      forms::PendingWrite::OfLines(forms::ProgramPath(CustomPatternFile(name)), words.Lines());
  if (!pattern.Written()) return Unchanged(pattern.Written());
  if (!listed) {
    list.names.push_back(name);
    if (forms::WriteResult written = WriteLineFile(kGameListFile, list.names); !written) return Unchanged(written);
  }
  if (forms::WriteResult placed = pattern.Commit(); !placed) {
    // The name is taken off the list again, so that it names no missing file.
    if (!listed) {
      list.names.pop_back();
      WriteLineFile(kGameListFile, list.names);
    }
    return Unchanged(placed);
  }
  return {{true, {}}, false, std::move(list.names)};
}

StoreChange DeleteListedPattern(const std::string& name) {
  forms::MakeDir(forms::ProgramPath(kCustomFolder));
  const forms::FileLock lock(forms::ProgramPath(kGameListFile));
  if (!lock.Held()) return Unchanged({false, lock.Problem()});
  ListUnderLock list = ReadListToChange();
  if (!list.problem.empty()) return Unchanged({false, list.problem});
  // The file goes first: a kill before the list is written leaves a listed name without its file, never a file no
  // list names.
  if (forms::WriteResult deleted = DeleteCustomPattern(name); !deleted) return Unchanged(deleted);
  std::erase(list.names, name);
  forms::WriteResult written = WriteLineFile(kGameListFile, list.names);
  return {std::move(written), true, std::move(list.names)};
}

}  // namespace bingo
