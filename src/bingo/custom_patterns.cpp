#include "bingo/custom_patterns.h"

#include <algorithm>

#include "bingo/catalogue.h"
#include "bingo/line_file.h"

#include <QFile>
#include <QFileInfo>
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

// What is wrong with a typed name as a plain file name inside the store. Characters are counted as characters,
// not as the bytes that hold them, and blanks of any kind (no-break spaces too) are trimmed.
PatternName CheckStoreName(const std::string& typed) {
  const QString trimmed = QString::fromStdString(typed).trimmed();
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
    n.problem = "\"" + s + "\" is a name the program keeps for itself. Please choose another name.";
  } else if (std::any_of(chars.begin(), chars.end(), IsControl)) {
    n.problem = "A pattern name cannot hold control characters.";
  } else {
    // The list of saved patterns is written one byte a character: a letter it cannot hold would be listed as
    // "?", a name with no pattern file.
    const auto beyond = std::find_if(chars.begin(), chars.end(), [](char32_t ch) { return ch > 0xFF; });
    if (beyond != chars.end()) {
      n.problem = "A pattern name can hold only the letters of Western European languages (no \"" +
                  QString::fromStdU32String(std::u32string(1, *beyond)).toStdString() + "\").";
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
    n.problem = "\"" + n.name + "\" is the name of a premade game. Please choose another name.";
  // In a folder that ignores letter case (a memory stick), "gamelist" would be written over the list file.
  if (QString::fromStdString(n.name).compare("GameList", Qt::CaseInsensitive) == 0)
    n.problem = "\"" + n.name + "\" is a name the program keeps for itself. Please choose another name.";
  return n;
}


std::string CustomPatternFile(const std::string& name) { return std::string(kCustomFolder) + "/" + name + ".txt"; }

bool IsStoredPatternName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name == "GameList") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  const std::u32string chars = QString::fromStdString(name).toStdU32String();
  return std::none_of(chars.begin(), chars.end(), IsControl);
}

PatternFileRead ReadCustomPattern(const std::string& name) {
  if (!IsStoredPatternName(name)) {
    return {std::nullopt, "\"" + name + "\" is not the name of a saved pattern."};
  }
  auto lines = ReadLineFile(CustomPatternFile(name));
  if (!lines) {
    return {std::nullopt, "The pattern \"" + name + "\" could not be read: the file " +
                              forms::ProgramPath(CustomPatternFile(name)) + " is missing or cannot be read."};
  }
  PatternFileWords read;
  read.words.assign(lines->begin(), lines->begin() + std::min<size_t>(lines->size(), kCells));
  return {std::move(read), {}};
}

forms::WriteResult WriteCustomPattern(const std::string& name, const CustomPatternWords& words) {
  forms::MakeDir(forms::ProgramPath(kCustomFolder));
  return WriteLineFile(CustomPatternFile(name), words.Lines());
}

forms::WriteResult DeleteCustomPattern(const std::string& name) {
  if (!IsStoredPatternName(name)) return {false, "\"" + name + "\" is not the name of a saved pattern."};
  QFile file(QString::fromStdString(forms::ProgramPath(CustomPatternFile(name))));
  if (!QFileInfo::exists(file.fileName())) return {true, {}};
  if (!QFileInfo(file).isFile() || !file.remove()) {
    return {false, "The file " + file.fileName().toStdString() + " could not be deleted: " +
                       file.errorString().toStdString()};
  }
  return {true, {}};
}

std::vector<std::string> ReadGameList() {
  auto lines = ReadLineFile(kGameListFile);
  return lines ? *lines : std::vector<std::string>{};
}

forms::WriteResult WriteGameList(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (const auto& n : names)
    if (!n.empty()) kept.push_back(n);
  forms::MakeDir(forms::ProgramPath(kCustomFolder));
  return WriteLineFile(kGameListFile, kept);
}

}  // namespace bingo
