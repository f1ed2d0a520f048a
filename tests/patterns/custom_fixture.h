#pragma once
// The custom pattern editor opened as the host opens it, from the chooser opened from the caller, and the
// host's hands on it: clicks on the grid and on list rows, a name typed into the name box. Beside them, what
// lands on disk, and whether the caller's pool and board still tell one story.

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chooser_fixture.h"
#include "forms/widgets_p.h"
#include "patterns/customgame.h"
#include "patterns/deletepatternconfirm.h"

namespace orvik_test {

class CustomTest : public ChooserTest {
 protected:
  patterns::CustomGame& E() { return *::CustomGame; }

  // The chooser's button that opens the editor.
  void OpenEditor() { Click(C().customgamebutton); }

  // A click on a cell of the grid, where the host sees it: whichever face is in front takes it.
  void ClickCell(int k) {
    ClickAt(E(), 3720 + 1080.0f * bingo::ColumnOfCell(k) + 517, 1200 + 840.0f * (bingo::RowOfCell(k) - 1) + 427);
  }
  void ClickCells(std::initializer_list<int> cells) {
    for (int k : cells) ClickCell(k);
  }

  // The name box emptied and the name typed into it: a key for each character a keyboard or an input method
  // types (a separate accent too), pasted where no key types it (a direction mark, a control character).
  void TypeName(const std::string& name) {
    QWidget* box = E().CustomGameNameTXT.Widget();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const char32_t ch : QString::fromStdString(name).toStdU32String()) {
      const QString text = QString::fromUcs4(&ch, 1);
      if (ch >= 0x20 && ch < 0x7F) {
        QTest::keyClicks(box, text);
      } else if (QChar::isPrint(ch)) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
      } else {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      }
    }
  }
  void Save(const std::string& name) {
    TypeName(name);
    Click(E().SAVEPATTERNBUTTON);
  }

  // A click on the row of a name.
  static void ClickName(forms::ListBox& list, const std::string& name) {
    const auto& items = list.Items();
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << name << " is not listed";
    ClickRow(list, static_cast<int>(it - items.begin()));
  }

  // The cells of the grid showing a face.
  std::set<int> Faces(forms::Image& (patterns::CustomGame::*face)(int)) {
    return CellsShown([&](int k) { return (E().*face)(k).Visible.get(); });
  }
  std::set<int> Red() { return Faces(&patterns::CustomGame::RedFace); }
  std::set<int> Grey() { return Faces(&patterns::CustomGame::GreyFace); }
  std::set<int> Blue() { return Faces(&patterns::CustomGame::BlueFace); }

  // Files of the program folder.
  bool Exists(const std::string& relative) { return QFileInfo::exists(QString::fromStdString(PathIn(relative))); }
  // A pattern file as the editor writes it: the 25 words, each line ended by CR LF.
  static QByteArray PatternBytes(const std::vector<std::string>& words) {
    QByteArray bytes;
    for (const auto& w : words) bytes += QByteArray::fromStdString(w) + "\r\n";
    return bytes;
  }
  // 25 words: "red" on `red`, "grey" on `grey`, "blue" elsewhere.
  static std::vector<std::string> Words(std::set<int> red, std::set<int> grey = {}) {
    std::vector<std::string> words;
    for (int k = 1; k <= 25; ++k) words.push_back(red.count(k) ? "red" : grey.count(k) ? "grey" : "blue");
    return words;
  }

  std::vector<std::string> Messages() {
    std::vector<std::string> m;
    for (const auto& b : forms::testing::MessageBoxes()) m.push_back(b.prompt);
    return m;
  }

  // The caller's pool and board tell one story: no name twice, no name both to call and called, no name of a
  // column out of play (`out`, whose state text is `outText`), every other name to call or called, and the
  // lamps lighting the list of the view in force.
  void ExpectPool(const std::string& out, const std::string& outText = "ON") {
    ExpectSoundCaller(W(), {.out = out, .outText = outText, .complete = true});
  }
};

}  // namespace orvik_test
