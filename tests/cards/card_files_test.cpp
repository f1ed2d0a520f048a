// The card files a saved sheet leaves: one a card, byte for byte in the format the card tracker reads; a failed
// save and what it leaves; the sheet's buttons while it is being saved.

#include <QTimer>

#include "card_sheet_fixture.h"

namespace cards_test {
namespace {

using orvik_test::Click;

TEST_F(CardSheetTest, ACardIsSavedAsTwentyFiveLinesInCellOrderWithFreeInTheCentre) {
  PrintPatternV5& w = Open();
  // The host's example card, put on card 2 (whose rows run upwards in the arrays), numbered 123456.
  const char* rows[5][5] = {{"7", "22", "40", "51", "66"},
                            {"3", "30", "33", "60", "75"},
                            {"12", "17", "Free", "47", "62"},
                            {"1", "25", "45", "58", "70"},
                            {"15", "16", "38", "49", "64"}};
  // The table is laid out as the card is seen, while cells are numbered down the columns: the file
  // therefore begins 7, 3, 12, 1, 15, and Free, in column 2 and row 3, is its 13th line.
  for (int row = 1; row <= 5; ++row)
    for (int c = 0; c < 5; ++c) w.Cell(2, bingo::CellAt(c, row)).Caption = rows[row - 1][c];
  // All six cards are saved together, so each needs a file name of its own: 200001, 123456, 200003
  // and so on to 200006.
  for (int k = 1; k <= 6; ++k) w.NumberLabel(k).Caption = std::to_string(k == 2 ? 123456 : 200000 + k);
  w.Command2_Click();
  const QByteArray expected =
      "7\r\n3\r\n12\r\n1\r\n15\r\n22\r\n30\r\n17\r\n25\r\n16\r\n40\r\n33\r\nFree\r\n45\r\n38\r\n"
      "51\r\n60\r\n47\r\n58\r\n49\r\n66\r\n75\r\n62\r\n70\r\n64\r\n";
  // 25 line ends of two bytes make 50, and the captions 49: 7 for the first column, 12 for the one
  // with Free, 10 for each of the other three.
  EXPECT_EQ(expected.size(), 99);
  EXPECT_EQ(Bytes(Rel("123456.txt")), expected);
  // The one box was shown while the sheet opened, before this save.
  EXPECT_EQ(Boxes().size(), 1u) << "a successful save says nothing";
}

TEST_F(CardSheetTest, EachSavedFileHoldsItsOwnCardCellForCell) {
  PrintPatternV5& w = Open();
  Click(w.GenerateCardButton2);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("card " + std::to_string(k));
    const std::string file = Rel(w.NumberLabel(k).Caption.get() + ".txt");
    const QByteArray bytes = Bytes(file);
    // Line ends take 50 bytes, Free 4 and the 19 numbers above 15 take 38, which makes 92. The
    // five numbers of the first column add 5 to 10 more, as they have one digit or two.
    EXPECT_GE(bytes.size(), 97);
    EXPECT_LE(bytes.size(), 102);
    auto lines = forms::ReadLines(PathIn(file));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, CardCaptions(w, k));
    EXPECT_TRUE(bingo::ParseCardLines(*lines).card) << bingo::ParseCardLines(*lines).problem;
    EXPECT_EQ((*lines)[12], "Free");
  }
}

TEST_F(CardSheetTest, ASecondSheetAddsSixFilesAndLeavesTheFirstSixAsTheyWere) {
  PrintPatternV5& w = Open();
  std::map<std::string, QByteArray> first;
  for (const std::string& n : CardNumbers(w)) first[n] = Bytes(Rel(n + ".txt"));
  Click(w.GenerateCardButton2);
  // Six files from opening, six from this click, and the registry.
  EXPECT_EQ(CardFolder().size(), 13u);
  for (const auto& [n, bytes] : first) EXPECT_EQ(Bytes(Rel(n + ".txt")), bytes) << n;
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(CardSheetTest, AFailedCardSaveIsReportedOnceAndTheSheetCannotBePrintedUntilASaveSucceeds) {
  PrintPatternV5& w = Open();
  const int numbers[6] = {111111, 222222, 333333, 444444, 555555, 666666};
  // Scripted values are used up in order: the shuffles take these first, and the six draws queued
  // next become the card numbers.
  forms::testing::ScriptRandom(std::vector<float>(kSheetFillDraws, 0.5f));
  for (int n : numbers) forms::testing::ScriptRandom({DrawOf(n)});
  // A folder of that name does not make the number count as taken, so card 3 still gets 333333 and
  // fails only when its file is written.
  forms::MakeDir(PathIn(Rel("333333.txt")));  // card 3's file cannot be written: a folder stands there
  Click(w.GenerateCardButton2);

  EXPECT_EQ(CardNumbers(w), (std::vector<std::string>{"111111", "222222", "333333", "444444", "555555", "666666"}));
  EXPECT_TRUE(Exists(Rel("111111.txt")));
  EXPECT_TRUE(Exists(Rel("222222.txt")));
  EXPECT_TRUE(forms::DirExists(PathIn(Rel("333333.txt"))));
  // Cards are saved in order and the first failure ends the save, so cards 1 and 2 keep their
  // files and cards 4 to 6 get none.
  for (const char* later : {"444444.txt", "555555.txt", "666666.txt"}) EXPECT_FALSE(Exists(Rel(later))) << later;
  ASSERT_EQ(Boxes().size(), 2u);
  const std::string& report = Boxes()[1].prompt;
  EXPECT_EQ(report.rfind("Error Number: 75\r\nError Description: ", 0), 0u) << report;
  EXPECT_NE(report.find("333333.txt"), std::string::npos);
  EXPECT_EQ(Boxes()[1].buttons, forms::kOkOnly);
  const std::vector<std::string> registry = RegistryLines();
  // The numbers are registered before any card file is written, and a failure does not take them
  // back.
  EXPECT_EQ(std::vector<std::string>(registry.end() - 6, registry.end()), CardNumbers(w))
      << "the numbers stay registered";

  forms::testing::PrintToPdf(PathIn("sheet.pdf"));
  Click(w.PrintOutCardButton);
  EXPECT_EQ(forms::testing::PrintJobs(), 0);
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_NE(Boxes()[2].prompt.find("not saved"), std::string::npos);

  // The script is used up, so this sheet draws fresh numbers and misses the folder.
  Click(w.GenerateCardButton2);
  EXPECT_TRUE(w.SheetSaved());
  Click(w.PrintOutCardButton);
  EXPECT_EQ(forms::testing::PrintJobs(), 1);
}

TEST_F(CardSheetTest, WhileASheetIsBeingSavedItsButtonsAreOutOfUseAndNoSecondSaveStarts) {
  PrintPatternV5& w = Open();
  const size_t registered = RegistryLines().size();
  bool ran = false;
  // Runs where the save lets waiting events run.
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_TRUE(w.Busy());
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &w.GenerateCardButton2, &w.PrintOutCardButton, &w.DeleteGenCardsButton, &w.ExitButton,
             &w.CustomPatternButton, &w.GameList, &w.GreyDark, &w.GreyMedium, &w.GreyLight}) {
      EXPECT_FALSE(c->Enabled) << c->Name;
    }
    // Called directly, this gets past the disabled button, so the save itself has to turn away a
    // second start.
    w.Command1_Click();  // the chooser's Print Bingo Cards, say
    Click(w.DeleteGenCardsButton);
    w.HandleCloseBox();
    EXPECT_TRUE(::PrintPatternV5.Loaded()) << "the window is not closed under the save";
  });
  w.Command1_Click();
  // If the save stopped letting events run, the checks in the lambda would be skipped silently;
  // this makes that a failure.
  EXPECT_TRUE(ran);
  EXPECT_FALSE(w.Busy());
  EXPECT_TRUE(w.GenerateCardButton2.Enabled);
  EXPECT_TRUE(w.GameList.Enabled);
  EXPECT_EQ(RegistryLines().size(), registered + 6) << "one sheet, not two";
  EXPECT_EQ(CardFolder().size(), 13u);
  EXPECT_FALSE(::DeleteGenCardWarning.Loaded());
}

}  // namespace
}  // namespace cards_test
