#pragma once
// The card sheet opened as the host opens it: the caller shown, its chooser opened, Print Bingo Cards clicked.
// Helpers read what lands on disk and what the six cards show.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "cards/printoutcardsv5.h"
#include "cards/printpatternv5.h"
#include "cards/warnings.h"
#include "patterns/choosegame.h"
#include "support/shown.h"
#include "support/world.h"

namespace cards_test {

using cards::PrintPatternV5;

constexpr forms::Colour kDark = 0x404040, kMedium = 0x808080, kLight = 0xE0E0E0;

class CardSheetTest : public orvik_test::World {
 protected:
  // The caller with its chooser open.
  void OpenChooser() {
    ::bingo1->Show();
    patterns::OpenChooserFromCaller();
  }
  // Print Bingo Cards, from the chooser as it stands.
  PrintPatternV5& PrintBingoCards() {
    orvik_test::Click(::ChooseGame->Image23);
    return *::PrintPatternV5;
  }
  // The whole way in: caller, chooser, Print Bingo Cards.
  PrintPatternV5& Open() {
    OpenChooser();
    return PrintBingoCards();
  }

  // ---- Files ----
  std::string Rel(const std::string& name) const { return std::string(bingo::kCardsFolder) + "/" + name; }
  QByteArray Bytes(const std::string& relative) const {
    return QByteArray::fromStdString(forms::ReadAllText(PathIn(relative)).value_or("<missing>"));
  }
  void Put(const std::string& relative, const QByteArray& bytes) const {
    forms::MakeDir(QFileInfo(QString::fromStdString(PathIn(relative))).absolutePath().toStdString());
    ASSERT_TRUE(forms::WriteTextAtomic(PathIn(relative), bytes.toStdString()));
  }
  bool Exists(const std::string& relative) const { return QFileInfo::exists(QString::fromStdString(PathIn(relative))); }
  // The names of the files in the cards folder.
  std::set<std::string> CardFolder() const {
    std::set<std::string> names;
    for (const QString& n : QDir(QString::fromStdString(PathIn(bingo::kCardsFolder))).entryList(QDir::Files))
      names.insert(n.toStdString());
    return names;
  }
  std::vector<std::string> RegistryLines() const {
    auto lines = forms::ReadLines(PathIn(bingo::kCardRegistryFile));
    return lines ? *lines : std::vector<std::string>{"<missing>"};
  }
  // A registry file of `count` distinct card numbers, 100000 upwards.
  void PutRegistry(int count) const {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(std::to_string(100000 + i));
    forms::MakeDir(PathIn(bingo::kCardsFolder));
    ASSERT_TRUE(forms::WriteLinesAtomic(PathIn(bingo::kCardRegistryFile), lines));
  }

  // ---- The sheet ----
 public:
  static std::vector<std::string> CardNumbers(PrintPatternV5& w) {
    std::vector<std::string> numbers;
    for (int k = 1; k <= 6; ++k) numbers.push_back(w.NumberLabel(k).Caption);
    return numbers;
  }
  // The 25 captions of a card in CellNumber order.
  static std::vector<std::string> CardCaptions(PrintPatternV5& w, int card) {
    std::vector<std::string> captions;
    for (int cell = 1; cell <= 25; ++cell) captions.push_back(w.Cell(card, cell).Caption);
    return captions;
  }
  // The cells shown grey on a card (back and text both the grey in use).
  static bingo::CellSet GreyCells(PrintPatternV5& w, int card) {
    bingo::CellSet grey;
    const forms::Colour g = w.GreyChoose.BackColor;
    for (int cell = 1; cell <= 25; ++cell) {
      const forms::Label& l = w.Cell(card, cell);
      grey = grey.Set(cell, l.BackColor == g && l.ForeColor == g);
    }
    return grey;
  }
  static std::vector<int> ShownBanners(PrintPatternV5& w) {
    return orvik_test::ShownOf(0, 19, [&](int i) { return w.PatternLabel(i).Visible.get(); });
  }

  // Clicks the entry of the sheet's list that reads `name`.
  static void ChooseInList(PrintPatternV5& w, const std::string& name) {
    const auto& items = w.GameList.Items();
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << name;
    orvik_test::ClickRow(w.GameList, static_cast<int>(it - items.begin()));
  }


 protected:
  // A random value that draws the card number n.
  static float DrawOf(int n) { return static_cast<float>((n - 100000 + 0.5) / 900000.0); }
  // How many random values a new sheet's numbers take before its card numbers are drawn: five lists of fifteen
  // shuffled twice over (30 values a list), once at the start and twice after each of the six cards.
  static constexpr int kSheetFillDraws = 5 * 30 * (1 + 6 * 2);

  const std::vector<forms::testing::MessageBoxShown>& Boxes() const { return forms::testing::MessageBoxes(); }

  // Generate, clicked: nothing is told, and the sheet is saved, its numbers the last registered, each with its card
  // file.
  void GenerateAndExpectSaved(PrintPatternV5& w) {
    const size_t shown = Boxes().size();
    orvik_test::Click(w.GenerateCardButton2);
    EXPECT_EQ(Boxes().size(), shown) << Boxes().back().prompt;
    EXPECT_TRUE(w.SheetSaved());
    const std::vector<std::string> registry = RegistryLines();
    ASSERT_GE(registry.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(registry.end() - 6, registry.end()), CardNumbers(w));
    for (const std::string& n : CardNumbers(w)) EXPECT_TRUE(Exists(Rel(n + ".txt"))) << n;
  }
};

}  // namespace cards_test
