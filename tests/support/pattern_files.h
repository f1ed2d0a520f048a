#pragma once
// Saved pattern files as a host may find them after editing them by hand, and what their words give: the
// table every reader of pattern files (the chooser, the editor, a game list, the card sheet) is tested with.

#include <QByteArray>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "bingo/cells.h"

namespace orvik_test {

struct PatternFileCase {
  const char* what;
  std::vector<std::string> lines;  // the file's lines, each ended by CR LF
  int cells;                       // how many cells the file has a line for
  bingo::CellSet red;              // the cells whose word is exactly "red"
  bingo::ColumnSet notCalled;      // the columns whose five words are exactly "grey"

  QByteArray Bytes() const {
    QByteArray b;
    for (const std::string& l : lines) b += QByteArray::fromStdString(l) + "\r\n";
    return b;
  }
};

inline const std::vector<PatternFileCase>& PatternFileCases() {
  static const std::vector<PatternFileCase> cases = [] {
    auto with = [](std::vector<std::string> lines, std::initializer_list<std::pair<int, const char*>> words) {
      for (const auto& [cell, word] : words) lines[static_cast<size_t>(cell - 1)] = word;
      return lines;
    };
    const std::vector<std::string> blue(25, "blue");
    const std::vector<std::string> greyB =
        with(blue, {{1, "grey"}, {2, "grey"}, {3, "grey"}, {4, "grey"}, {5, "grey"}});
    std::vector<std::string> longer = with(blue, {{25, "red"}});
    longer.insert(longer.end(), {"red", "grey", "purple"});
    std::vector<std::string> blankAfter = with(blue, {{9, "red"}});
    blankAfter.push_back("");
    std::vector<std::string> shorter(blue.begin(), blue.begin() + 24);
    shorter[0] = "red";
    std::vector<std::string> shifted = with(blue, {{2, "red"}});
    shifted.insert(shifted.begin() + 1, "");  // a blank line moves every later word one cell on
    using bingo::CellSet;
    using bingo::ColumnSet;
    return std::vector<PatternFileCase>{
        {"as saved", with(greyB, {{7, "red"}, {13, "red"}, {19, "red"}}), 25, CellSet::Parse("7, 13, 19"),
         ColumnSet::Parse("B")},
        {"other spellings of red", with(blue, {{1, "Red"}, {2, "RED"}, {3, "red "}, {4, " red"}, {5, "red"}}), 25,
         CellSet::Parse("5"), ColumnSet()},
        {"a grey column with one other word", with(greyB, {{3, "GREY"}, {21, "red"}}), 25, CellSet::Parse("21"),
         ColumnSet()},
        {"words past the 25th", longer, 25, CellSet::Parse("25"), ColumnSet()},
        {"a blank line after the 25th word", blankAfter, 25, CellSet::Parse("9"), ColumnSet()},
        {"a line short", shorter, 24, CellSet::Parse("1"), ColumnSet()},
        {"a blank line inside", shifted, 25, CellSet::Parse("3"), ColumnSet()},
        {"empty", {}, 0, CellSet(), ColumnSet()},
    };
  }();
  return cases;
}

}  // namespace orvik_test
