// Shading the sheet: a premade game chosen in the sheet's list, the grey, and a custom pattern.

#include <QFile>

#include "bingo/custom_patterns.h"
#include "bingo/line_file.h"
#include "card_sheet_fixture.h"
#include "patterns/customgame.h"
#include "support/pattern_files.h"
#include "support/text_fit.h"

namespace cards_test {
namespace {

using orvik_test::Click;
using orvik_test::ClickRow;

// Every cell of every card: grey (back and text the grey in use) exactly on `grey`, white with `text` elsewhere.
void ExpectShading(PrintPatternV5& w, const bingo::CellSet& grey, forms::Colour text = forms::kBlack) {
  const forms::Colour g = w.GreyChoose.BackColor;
  for (int k = 1; k <= 6; ++k) {
    for (int cell = 1; cell <= 25; ++cell) {
      const forms::Label& l = w.Cell(k, cell);
      SCOPED_TRACE("card " + std::to_string(k) + " cell " + std::to_string(cell));
      EXPECT_EQ(l.BackColor.get(), grey.Has(cell) ? g : forms::kWhite);
      EXPECT_EQ(l.ForeColor.get(), grey.Has(cell) ? g : text);
    }
  }
}

std::vector<std::vector<std::string>> AllCaptions(PrintPatternV5& w) {
  std::vector<std::vector<std::string>> all;
  for (int k = 1; k <= 6; ++k) all.push_back(CardSheetTest::CardCaptions(w, k));
  return all;
}

TEST_F(CardSheetTest, EachPremadeGameGreysOnEveryCardTheCellsOutsideItsPattern) {
  PrintPatternV5& w = Open();
  const auto captions = AllCaptions(w);
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) {
    SCOPED_TRACE(row.gameName);
    ChooseInList(w, row.gameName);
    EXPECT_EQ(w.NameGameLabel.Caption, row.gameName);
    EXPECT_FALSE(w.NameGameLabel.Visible);
    EXPECT_FALSE(w.CustomLBLBack.Visible);
    EXPECT_EQ(ShownBanners(w), std::vector<int>{PrintPatternV5::SheetBanner(row)});
    // The cells outside the pattern; All Around The Free keeps its free centre white as well.
    bingo::CellSet grey = row.mask.Complement();
    if (std::string(row.gameName) == "All Around The Free") grey = grey.Without(bingo::kFreeCell);
    ExpectShading(w, grey);
    for (int k = 1; k <= 6; ++k)
      for (int c = 0; c < 5; ++c) EXPECT_EQ(w.Header(k, c).ForeColor.get(), forms::kBlack);
    EXPECT_EQ(AllCaptions(w), captions) << "shading changes colours only";
  }
}

TEST_F(CardSheetTest, TheShadingOfSomeGamesAsTheHostSeesIt) {
  PrintPatternV5& w = Open();
  // Big X: on card 2, rows 2 to 4 of column B are items 9, 8 and 7, and all of column N is grey.
  ChooseInList(w, "Big X Game");
  for (int i : {9, 8, 7}) EXPECT_EQ(w.C1NumLBLB(i).BackColor.get(), kDark) << i;
  for (int i : {10, 6}) EXPECT_EQ(w.C1NumLBLB(i).BackColor.get(), forms::kWhite) << i;
  for (int i : {8, 7, 6, 5}) EXPECT_EQ(w.C1NumLBLN(i).BackColor.get(), kDark) << i;
  EXPECT_EQ(w.Card2Free.BackColor.get(), forms::kWhite);
  // Four Corners greys the centre too; Picture Frame greys it; All Around The Free does not.
  ChooseInList(w, "4 Corners Game");
  EXPECT_EQ(w.Card5Free.ForeColor.get(), kDark);
  ChooseInList(w, "Picture Frame Game");
  EXPECT_EQ(w.Card3Free.BackColor.get(), kDark);
  EXPECT_EQ(w.Card3Free.Caption, "Free");
  ChooseInList(w, "All Around The Free");
  EXPECT_EQ(w.Card3Free.BackColor.get(), forms::kWhite);
  EXPECT_EQ(w.Card3Free.ForeColor.get(), forms::kBlack);
  // Big T and Big I shade alike.
  ChooseInList(w, "Big T Game");
  const bingo::CellSet bigT = GreyCells(w, 4);
  ChooseInList(w, "Big I Game");
  EXPECT_EQ(GreyCells(w, 4), bigT);
  EXPECT_EQ(bigT, bingo::CellSet::Parse("7, 9, 17, 19"));
  // Back to No Pattern: all white again.
  ChooseInList(w, "No Pattern Game");
  ExpectShading(w, bingo::CellSet());
}

TEST_F(CardSheetTest, AnotherGreyShadesTheSheetAgainInThatGrey) {
  PrintPatternV5& w = Open();
  ChooseInList(w, "Palm Tree Game");
  const bingo::CellSet palm = GreyCells(w, 1);
  EXPECT_EQ(palm, bingo::CellSet::Parse("4, 5, 7-10, 17-20, 24, 25"));
  struct Case {
    forms::Label* swatch;
    forms::Colour grey;
  };
  for (const Case& c : {Case{&w.GreyLight, kLight}, Case{&w.GreyMedium, kMedium}, Case{&w.GreyMedium, kMedium},
                        Case{&w.GreyDark, kDark}}) {
    Click(*c.swatch);
    EXPECT_EQ(w.GreyChoose.BackColor.get(), c.grey);
    ExpectShading(w, palm);
  }
  // The swatches keep their own colours.
  EXPECT_EQ(w.GreyDark.BackColor.get(), kDark);
  EXPECT_EQ(w.GreyMedium.BackColor.get(), kMedium);
  EXPECT_EQ(w.GreyLight.BackColor.get(), kLight);
}

TEST_F(CardSheetTest, AGreyChosenAfterTheChooserPresetAGameShadesForTheGameSelectedInTheList) {
  OpenChooser();
  Click(::ChooseGame->ChoicePicture(15));  // Palm Tree
  PrintPatternV5& w = PrintBingoCards();
  EXPECT_EQ(w.NameGameLabel.Caption, "Palm Tree Game");
  EXPECT_FALSE(GreyCells(w, 1).Empty());
  Click(w.GreyLight);
  EXPECT_EQ(w.NameGameLabel.Caption, "No Pattern Game");
  EXPECT_EQ(ShownBanners(w), std::vector<int>{0});
  ExpectShading(w, bingo::CellSet());
}

TEST_F(CardSheetTest, ANewSheetKeepsTheShadingOfTheGame) {
  PrintPatternV5& w = Open();
  ChooseInList(w, "Arrow Game");
  const bingo::CellSet arrow = GreyCells(w, 6);
  const auto before = AllCaptions(w);
  Click(w.GenerateCardButton2);
  EXPECT_NE(AllCaptions(w), before);
  ExpectShading(w, arrow);
  EXPECT_EQ(ShownBanners(w), std::vector<int>{17});
}

// ---- Custom patterns ---------------------------------------------------------------------------------------

// A pattern file whose "red" cells are `red` and whose other cells read `other`.
QByteArray PatternFile(const bingo::CellSet& red, const std::string& other = "blue") {
  std::string text;
  for (int cell = 1; cell <= 25; ++cell) text += (red.Has(cell) ? "red" : other) + "\r\n";
  return QByteArray::fromStdString(text);
}

class CustomSheetTest : public CardSheetTest {
 protected:
  // The sheet opened with these saved custom patterns.
  PrintPatternV5& OpenWith(const std::vector<std::pair<std::string, QByteArray>>& patterns) {
    std::string list;
    for (const auto& [name, file] : patterns) {
      list += name + "\r\n";
      if (!file.isNull()) Put("CustomGames/" + name + ".txt", file);
    }
    Put("CustomGames/GameList.txt", QByteArray::fromStdString(list));
    return Open();
  }
};

TEST_F(CustomSheetTest, ACustomPatternLeavesItsRedCellsWhiteOnEveryCard) {
  struct Case {
    const char* name;
    QByteArray file;
    bingo::CellSet white;
  };
  const Case cases[] = {
      {"Corners", PatternFile(bingo::CellSet::Parse("1, 5, 21, 25")), bingo::CellSet::Parse("1, 5, 21, 25")},
      {"All red", PatternFile(bingo::CellSet::All()), bingo::CellSet::All()},
      {"None red", PatternFile(bingo::CellSet(), "grey"), bingo::CellSet()},
      {"Centre", PatternFile(bingo::CellSet::Parse("13")), bingo::CellSet::Parse("13")},
  };
  std::vector<std::pair<std::string, QByteArray>> patterns;
  for (const Case& c : cases) patterns.emplace_back(c.name, c.file);
  PrintPatternV5& w = OpenWith(patterns);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseInList(w, c.name);
    ExpectShading(w, c.white.Complement(), forms::kPaletteButtonText);
    EXPECT_TRUE(ShownBanners(w).empty());
    EXPECT_TRUE(w.NameGameLabel.Visible);
    EXPECT_EQ(w.NameGameLabel.Caption, c.name);
    EXPECT_TRUE(w.CustomLBLBack.Visible);
    for (int cell = 1; cell <= 25; ++cell) {
      EXPECT_EQ(w.PatternMark(cell).Caption, c.white.Has(cell) ? "X" : "?") << cell;
      const std::string other = std::string(c.name) == "None red" ? "grey" : "blue";
      EXPECT_EQ(w.CustomCardLBL(cell - 1).Caption, c.white.Has(cell) ? "red" : other);
    }
    for (int k = 1; k <= 6; ++k)
      for (int col = 0; col < 5; ++col) EXPECT_EQ(w.Header(k, col).ForeColor.get(), forms::kBlack);
  }
  // Card 2's corners, as its items stand.
  ChooseInList(w, "Corners");
  for (forms::Label* corner : {&w.C1NumLBLB(10), &w.C1NumLBLB(6), &w.C1NumLBLO(10), &w.C1NumLBLO(6)})
    EXPECT_EQ(corner->BackColor.get(), forms::kWhite);
  EXPECT_EQ(w.C1NumLBLB(9).BackColor.get(), kDark);
  // A premade game after it starts from cleared marks.
  ChooseInList(w, "Full Card Game");
  for (int cell = 1; cell <= 25; ++cell) EXPECT_EQ(w.PatternMark(cell).Caption, "?");
  ExpectShading(w, bingo::CellSet());
}

TEST_F(CustomSheetTest, TheNameBannerShowsTheWholeNameOfTheCustomPattern) {
  PrintPatternV5& w = OpenWith({{"A", PatternFile(bingo::CellSet::All())},
                                {orvik_test::kLongestName, PatternFile(bingo::CellSet::All())},
                                {orvik_test::kLongestWord, PatternFile(bingo::CellSet::All())}});
  for (const std::string& name : {std::string("A"), orvik_test::kLongestName, orvik_test::kLongestWord}) {
    ChooseInList(w, name);
    ASSERT_TRUE(w.NameGameLabel.Visible);
    ASSERT_EQ(w.NameGameLabel.Caption, name);
    orvik_test::ExpectWholeTextShown(w, w.NameGameLabel);
  }
}

TEST_F(CustomSheetTest, ANameOfAnyLengthStaysOnTheLightGroundOfItsBanner) {
  // Names as long as a pattern file's name can be (251 characters), in words and as one word, such as another
  // program may have listed: more than a readable size can hold in the banner.
  std::string words;
  while (words.size() < bingo::kMaxStoredNameBytes) words += "Saturday Night Double Diamond ";
  words = words.substr(0, bingo::kMaxStoredNameBytes - 1) + "s";
  std::string oneWord;
  while (oneWord.size() < bingo::kMaxStoredNameBytes) oneWord += orvik_test::kLongestWord;
  oneWord.resize(bingo::kMaxStoredNameBytes);
  struct Case {
    std::string name;
    bool whole;     // shown whole, not cut short
    bool atDesign;  // at the design's size, as a short name has always been shown
  };
  const Case cases[] = {
      {"A", true, true},
      {"Corners", true, true},
      {orvik_test::kLongestName, true, false},
      {orvik_test::kLongestWord, true, false},
      {words, false, false},
      {oneWord, false, false},
  };
  std::string list;
  for (const Case& c : cases) {
    ASSERT_TRUE(bingo::IsStoredPatternName(c.name)) << c.name;
    list += c.name + "\r\n";
    // Written as the other program wrote it: a name this long leaves no room for this program's temporary name
    // beside it.
    QFile file(QString::fromStdString(PathIn(bingo::CustomPatternFile(c.name))));
    forms::MakeDir(PathIn(bingo::kCustomFolder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(PatternFile(bingo::CellSet::All())) > 0) << c.name;
  }
  Put("CustomGames/GameList.txt", QByteArray::fromStdString(list));
  PrintPatternV5& w = Open();
  const int designPixels = w.NameGameLabel.Drawn().pixelSize;  // "No Pattern Game", as the sheet opens
  ASSERT_EQ(designPixels, 19) << "14.25 points";
  // The ground is the banner's light band; its navy edge, its rounded corners and the window around it are not.
  const auto light = [](QRgb pixel) { return qGray(pixel) >= 170; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseInList(w, c.name);
    ASSERT_TRUE(w.NameGameLabel.Visible && w.CustomLBLBack.Visible);
    ASSERT_EQ(w.NameGameLabel.Caption, c.name);
    // The label keeps its place and size.
    EXPECT_EQ(std::vector<float>({w.NameGameLabel.Left, w.NameGameLabel.Top, w.NameGameLabel.Width,
                                  w.NameGameLabel.Height}),
              std::vector<float>({200, 120, 2895, 735}));
    orvik_test::ExpectLaidOutWithin(w.NameGameLabel);
    EXPECT_EQ(w.NameGameLabel.Drawn().text == c.name, c.whole) << w.NameGameLabel.Drawn().text;
    if (c.atDesign) {
      EXPECT_EQ(w.NameGameLabel.Drawn().pixelSize, designPixels);
    }
    orvik_test::ExpectInkWithinRoom(
        w, w.NameGameLabel, [&w](const std::string& text) { w.NameGameLabel.Caption = text; }, light);
  }
}

TEST_F(CustomSheetTest, TheKeysThatMoveTheHighlightShadeTheSheetForTheGameTheyReach) {
  PrintPatternV5& w = OpenWith({{"Corners", PatternFile(bingo::CellSet::Parse("1, 5, 21, 25"))}});
  ChooseInList(w, "No Pattern Game");
  orvik_test::PressKey(w.GameList, Qt::Key_Down);
  EXPECT_EQ(w.NameGameLabel.Caption, "Big X Game");
  EXPECT_EQ(ShownBanners(w), std::vector<int>{1});
  EXPECT_EQ(GreyCells(w, 3), PrintPatternV5::SheetGreyCells(bingo::PatternById(1)));
  orvik_test::PressKey(w.GameList, Qt::Key_End);
  EXPECT_EQ(w.NameGameLabel.Caption, "Corners");
  ExpectShading(w, bingo::CellSet::Parse("1, 5, 21, 25").Complement(), forms::kPaletteButtonText);
  orvik_test::PressKey(w.GameList, Qt::Key_Home);
  EXPECT_EQ(w.NameGameLabel.Caption, "No Pattern Game");
  ExpectShading(w, bingo::CellSet());
}

TEST_F(CustomSheetTest, AMissingPatternFileIsReportedAndLeavesTheSheetUnshaded) {
  PrintPatternV5& w = OpenWith({{"Good", PatternFile(bingo::CellSet::Parse("1-5"))}, {"Missing", QByteArray()}});
  ChooseInList(w, "Good");
  ASSERT_EQ(GreyCells(w, 1), bingo::CellSet::Parse("6-25"));
  const size_t boxes = Boxes().size();
  ChooseInList(w, "Missing");
  ASSERT_EQ(Boxes().size(), boxes + 1);
  EXPECT_NE(Boxes().back().prompt.find("Missing"), std::string::npos) << Boxes().back().prompt;
  ExpectShading(w, bingo::CellSet());
  // Nothing of the good pattern is left behind.
  for (int cell = 1; cell <= 25; ++cell) {
    EXPECT_EQ(w.CustomCardLBL(cell - 1).Caption, "?");
    EXPECT_EQ(w.PatternMark(cell).Caption, "?");
  }
  EXPECT_EQ(w.NameGameLabel.Caption, "Missing");
  EXPECT_TRUE(w.CustomLBLBack.Visible);
}

TEST_F(CustomSheetTest, ALineOfTheListTooLongToNameAFileIsListedCutShortAndChosenShowsNoPattern) {
  // The list file as large as the program reads it, almost all of it one line, which no file can be named by.
  const std::string longLine = "Long " + std::string(static_cast<size_t>(bingo::kLineFileMaxBytes) - 64, 'z');
  const std::string shown = "Long " + std::string(54, 'z') + "\u2026";
  // Not even a file named as the entry shown is taken for it.
  Put("CustomGames/" + shown + ".txt", PatternFile(bingo::CellSet::Parse("1-5")));
  PrintPatternV5& w = OpenWith({{"Good", PatternFile(bingo::CellSet::Parse("1-5"))}, {longLine, QByteArray()}});
  const auto& items = w.GameList.Items();
  EXPECT_EQ(std::vector<std::string>(items.end() - 2, items.end()), (std::vector<std::string>{"Good", shown}));
  // What the top of the sheet shows for No Pattern: its banner, and no name over a custom banner's ground.
  const auto top = [&w] {
    return std::make_tuple(ShownBanners(w), w.NameGameLabel.Visible.get(), w.NameGameLabel.Caption.get(),
                           w.CustomLBLBack.Visible.get());
  };
  ChooseInList(w, "No Pattern Game");
  const auto noPattern = top();
  ASSERT_EQ(std::get<0>(noPattern), std::vector<int>{0});
  ChooseInList(w, "Good");
  const size_t boxes = Boxes().size();
  ChooseInList(w, shown);
  ASSERT_EQ(Boxes().size(), boxes + 1);
  EXPECT_EQ(Boxes().back().prompt,
            "\"" + shown + "\" is not the name of a saved pattern.\r\n\r\nThe cards are shown without a pattern.");
  ExpectShading(w, bingo::CellSet());
  // After the message the sheet shows what it shows for No Pattern, not the entry over the banner.
  EXPECT_TRUE(top() == noPattern);
  // A new sheet keeps it so.
  Click(w.GenerateCardButton2);
  ExpectShading(w, bingo::CellSet());
  EXPECT_TRUE(top() == noPattern);
}

TEST_F(CustomSheetTest, AnEditedPatternFileIsShadedAsItComesOnlyAnExactRedLeavingItsCellWhite) {
  PrintPatternV5& w = OpenWith({{"Good", PatternFile(bingo::CellSet::All())}, {"Edited", QByteArray()}});
  for (const orvik_test::PatternFileCase& c : orvik_test::PatternFileCases()) {
    SCOPED_TRACE(c.what);
    Put("CustomGames/Edited.txt", c.Bytes());
    ChooseInList(w, "Good");
    const size_t boxes = Boxes().size();
    ChooseInList(w, "Edited");
    EXPECT_EQ(Boxes().size(), boxes) << "no message";
    ExpectShading(w, c.red.Complement(), forms::kPaletteButtonText);
    for (int cell = 1; cell <= 25; ++cell) {
      EXPECT_EQ(w.PatternMark(cell).Caption, c.red.Has(cell) ? "X" : "?") << cell;
      // A cell past the end of the file keeps none of the good pattern's words.
      EXPECT_EQ(w.CustomCardLBL(cell - 1).Caption, cell <= c.cells ? c.lines[static_cast<size_t>(cell - 1)] : "?")
          << cell;
    }
    EXPECT_EQ(w.NameGameLabel.Caption, "Edited");
  }
}

TEST_F(CustomSheetTest, ABlankEntryOfTheListGreysEveryCellAndOpensNoFile) {
  PrintPatternV5& w = OpenWith({{"A", PatternFile(bingo::CellSet::All())}, {"", QByteArray()}, {"B", QByteArray()}});
  ASSERT_EQ(w.GameList.ListCount(), 23);
  const size_t boxes = Boxes().size();
  ClickRow(w.GameList, 21);
  EXPECT_EQ(Boxes().size(), boxes);
  EXPECT_TRUE(w.NameGameLabel.Visible);
  EXPECT_EQ(w.NameGameLabel.Caption, "");
  EXPECT_TRUE(w.CustomLBLBack.Visible);
  ExpectShading(w, bingo::CellSet::All());
}

TEST_F(CustomSheetTest, AnotherGreyReadsTheCustomPatternFileAgain) {
  PrintPatternV5& w = OpenWith({{"Mine", PatternFile(bingo::CellSet::Parse("1-5"))}});
  ChooseInList(w, "Mine");
  EXPECT_EQ(GreyCells(w, 3), bingo::CellSet::Parse("6-25"));
  Put("CustomGames/Mine.txt", PatternFile(bingo::CellSet::Parse("21-25")));
  Click(w.GreyLight);
  EXPECT_EQ(w.GreyChoose.BackColor.get(), kLight);
  ExpectShading(w, bingo::CellSet::Parse("1-20"), forms::kPaletteButtonText);
  // A new sheet keeps the custom shading.
  Click(w.GenerateCardButton2);
  ExpectShading(w, bingo::CellSet::Parse("1-20"), forms::kPaletteButtonText);
}

TEST_F(CustomSheetTest, APremadeGamePresetByTheChooserAfterACustomPatternLeavesTheCustomGroundShown) {
  PrintPatternV5& w = OpenWith({{"Mine", PatternFile(bingo::CellSet::Parse("1-5"))}});
  ChooseInList(w, "Mine");
  Click(::ChooseGame->ChoicePicture(1));  // Big X on the caller
  PrintBingoCards();
  EXPECT_EQ(ShownBanners(w), std::vector<int>{1});
  EXPECT_TRUE(w.CustomLBLBack.Visible) << "the chooser's preset leaves the ground as it was";
  EXPECT_EQ(GreyCells(w, 1), bingo::PatternById(1).mask.Complement());
  ChooseInList(w, "Big X Game");
  EXPECT_FALSE(w.CustomLBLBack.Visible) << "choosing the game in the list hides it";
}

TEST_F(CustomSheetTest, ANameThatDiffersFromAPremadeGameOnlyInCaseOrBlanksIsACustomName) {
  PrintPatternV5& w = Open();
  for (const char* name : {"big x game", "Small T Game", "Palm Tree Game ", "All Around The Free Game"}) {
    SCOPED_TRACE(name);
    w.NameGameLabel.Caption = name;
    w.CheckGameList();
    EXPECT_TRUE(ShownBanners(w).empty());
    EXPECT_EQ(w.CustomGameNameLBL.Caption, name);
    EXPECT_TRUE(w.CustomLBLBack.Visible);
  }
}

TEST_F(CustomSheetTest, TheCustomPatternButtonOpensTheEditorAndClosesTheSheet) {
  PrintPatternV5& sheet = OpenWith({});
  const QByteArray registry = Bytes(bingo::kCardRegistryFile);
  orvik_test::Click(sheet.CustomPatternButton);
  ASSERT_TRUE(::CustomGame.Loaded());
  EXPECT_TRUE(::CustomGame->Visible());
  EXPECT_FALSE(::PrintPatternV5.Loaded());
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), registry) << "nothing is written on the way";
}

}  // namespace
}  // namespace cards_test
