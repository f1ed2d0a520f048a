// The card sheet window: opening it from the chooser's Print Bingo Cards, its load, the game list, Exit.

#include "card_sheet_fixture.h"

namespace cards_test {
namespace {

using orvik_test::Click;

TEST_F(CardSheetTest, OpeningFromTheChooserMakesTheCardsFolderAndSavesAFirstSheet) {
  PrintPatternV5& w = Open();
  // The folder did not exist: the host is told once, and it is made.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, "invalid will create now");
  EXPECT_EQ(Boxes()[0].title, forms::AppTitle());
  EXPECT_TRUE(forms::DirExists(PathIn(bingo::kCardsFolder)));

  // The load's sheet registered six numbers without files; the chooser's generate six more, saved.
  const std::vector<std::string> numbers = CardNumbers(w);
  const std::vector<std::string> registry = RegistryLines();
  ASSERT_EQ(registry.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(registry.begin() + 6, registry.end()), numbers);
  std::set<std::string> expected = {"CardNumbersAlreadyGenerated.txt"};
  for (const std::string& n : numbers) expected.insert(n + ".txt");
  EXPECT_EQ(CardFolder(), expected);
  EXPECT_EQ(w.lst.Items(), registry);
  EXPECT_TRUE(w.SheetSaved());

  // The window as the load leaves it.
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption, "Card Generator  - Card Printer - 75 Number Version");
  EXPECT_EQ(w.Width(), 14760);
  EXPECT_TRUE(::ChooseGame->Visible()) << "the chooser stays open";
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(w.CountCheck(n).Visible, n == 6) << n;
    EXPECT_FALSE(w.CountButton(n).Visible) << n;
  }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(w.CardFrame(k).Visible);
    EXPECT_EQ(w.CardFrame(k).Left, PrintPatternV5::kCardPlaces[k - 1].left);
    EXPECT_EQ(w.CardFrame(k).Top, PrintPatternV5::kCardPlaces[k - 1].top);
    EXPECT_EQ(w.CardFrame(k).Caption, "Card " + std::to_string(k) + " - Num: " + numbers[static_cast<size_t>(k - 1)]);
    EXPECT_FALSE(w.NumberLabel(k).Visible);
  }
  EXPECT_EQ(ShownBanners(w), std::vector<int>{0});
  EXPECT_EQ(w.NameGameLabel.Caption, "No Pattern Game");
  EXPECT_FALSE(w.NameGameLabel.Visible);
  EXPECT_FALSE(w.CustomLBLBack.Visible);
  EXPECT_EQ(w.GreyChoose.BackColor, kDark);
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{
           &w.lst, &w.BList, &w.IList, &w.NList, &w.GList, &w.OList, &w.Command1, &w.Command2,
           &w.GenerateCardButton, &w.PatternEx, &w.ChooseGamePatternButton, &w.CustomGameNameLBL}) {
    EXPECT_FALSE(hidden->Visible) << hidden->Name;
  }
  EXPECT_TRUE(w.GenerateCardButton2.Visible);

  // The twenty premade games in their order, "No Pattern Game" selected.
  ASSERT_EQ(w.GameList.ListCount(), 20);
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) EXPECT_EQ(w.GameList.List(row.id), row.gameName);
  EXPECT_EQ(w.GameList.List(19), "Picture Frame Game");
  EXPECT_EQ(w.GameList.ListIndex(), 0);
}

TEST_F(CardSheetTest, EveryPrintBingoCardsClickGeneratesAndSavesANewSheetInTheSameWindow) {
  PrintPatternV5& w = Open();
  const std::vector<std::string> first = CardNumbers(w);
  PrintPatternV5& again = PrintBingoCards();
  EXPECT_EQ(&again, &w);
  EXPECT_EQ(Boxes().size(), 1u) << "the folder is there now: nothing more is asked";
  const std::vector<std::string> second = CardNumbers(w);
  EXPECT_NE(second, first);
  EXPECT_EQ(RegistryLines().size(), 18u);
  EXPECT_EQ(CardFolder().size(), 13u) << "twelve card files and the registry";
  for (const std::string& n : first) EXPECT_TRUE(Exists(Rel(n + ".txt"))) << n;
  for (const std::string& n : second) EXPECT_TRUE(Exists(Rel(n + ".txt"))) << n;
}

TEST_F(CardSheetTest, TheListOffersTheSavedCustomPatternsAfterTheTwentyGames) {
  Put("CustomGames/GameList.txt", "Mine\r\nYours\r\n");
  PrintPatternV5& w = Open();
  ASSERT_EQ(w.GameList.ListCount(), 22);
  EXPECT_EQ(w.GameList.List(19), "Picture Frame Game");
  EXPECT_EQ(w.GameList.List(20), "Mine");
  EXPECT_EQ(w.GameList.List(21), "Yours");
}

TEST_F(CardSheetTest, AnEmptyOrMissingListOfCustomPatternsLeavesTheTwentyGames) {
  Put("CustomGames/GameList.txt", "");
  EXPECT_EQ(Open().GameList.ListCount(), 20);
  ::PrintPatternV5.Unload();
  forms::testing::FlushUnloaded();
  QFile::remove(QString::fromStdString(PathIn("CustomGames/GameList.txt")));
  EXPECT_EQ(::PrintPatternV5->GameList.ListCount(), 20);
}

TEST_F(CardSheetTest, ExitRewritesTheRegistryButTheCloseBoxDoesNot) {
  Open();
  ::PrintPatternV5.Unload();
  forms::testing::FlushUnloaded();
  // Loaded again: six more numbers registered in the list, not yet in the file.
  PrintPatternV5& w = *::PrintPatternV5;
  ASSERT_EQ(w.lst.ListCount(), 18);
  const QByteArray before = Bytes(bingo::kCardRegistryFile);
  w.HandleCloseBox();
  EXPECT_FALSE(::PrintPatternV5.Loaded());
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), before);
  forms::testing::FlushUnloaded();

  PrintPatternV5& w2 = *::PrintPatternV5;
  w2.Show();
  const std::vector<std::string> list = w2.lst.Items();
  Click(w2.ExitButton);
  EXPECT_FALSE(::PrintPatternV5.Loaded());
  EXPECT_EQ(RegistryLines(), list);
}

// ---- The chooser's entry ----------------------------------------------------------------------------------

TEST_F(CardSheetTest, PrintBingoCardsOpensTheSheetSetToThePatternInPlayOnTheCaller) {
  OpenChooser();
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) {
    SCOPED_TRACE(row.gameName);
    Click(::ChooseGame->ChoicePicture(row.id));
    PrintPatternV5& w = PrintBingoCards();
    EXPECT_EQ(w.NameGameLabel.Caption, row.gameName);
    EXPECT_EQ(ShownBanners(w), std::vector<int>{PrintPatternV5::SheetBanner(row)});
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(GreyCells(w, k), PrintPatternV5::SheetGreyCells(row)) << "card " << k;
    EXPECT_EQ(w.GameList.ListIndex(), 0) << "the sheet's own list keeps its selection";
    EXPECT_TRUE(w.SheetSaved());
    for (const std::string& n : CardNumbers(w)) EXPECT_TRUE(Exists(Rel(n + ".txt"))) << n;
  }
}

TEST_F(CardSheetTest, UnderACustomPatternTheChooserHandsOverTheCustomPatternLastPicked) {
  // Red in the four corners.
  std::string words;
  const bingo::CellSet corners = bingo::CellSet::Parse("1, 5, 21, 25");
  for (int cell = 1; cell <= 25; ++cell) words += corners.Has(cell) ? "red\r\n" : "blue\r\n";
  Put("CustomGames/Corners.txt", QByteArray::fromStdString(words));
  Put("CustomGames/GameList.txt", "Corners\r\n");
  OpenChooser();
  ::bingo1->Caption = bingo::CallerCaption(bingo::kCustomTitle);
  ::ChooseGame->LoadGameNameTXT.Text = "Corners";
  PrintPatternV5& w = PrintBingoCards();
  EXPECT_EQ(w.NameGameLabel.Caption, "Corners");
  EXPECT_TRUE(w.NameGameLabel.Visible);
  EXPECT_TRUE(w.CustomLBLBack.Visible);
  EXPECT_TRUE(ShownBanners(w).empty());
  // The new sheet keeps the custom shading.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(GreyCells(w, k), bingo::CellSet::Parse("1, 5, 21, 25").Complement());
  EXPECT_EQ(w.Header(1, 0).ForeColor, forms::vbButtonText);
  EXPECT_TRUE(w.SheetSaved());
  EXPECT_EQ(Boxes().size(), 1u) << "only the folder's notice";
}

TEST_F(CardSheetTest, UnderACustomPatternWithNoneEverPickedTheHostIsToldAndTheSheetIsPlain) {
  OpenChooser();
  ::bingo1->Caption = bingo::CallerCaption(bingo::kCustomTitle);
  PrintPatternV5& w = PrintBingoCards();
  EXPECT_EQ(w.NameGameLabel.Caption, "Text1");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[1].prompt.find("Text1"), std::string::npos);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(GreyCells(w, k).Empty());
  EXPECT_TRUE(w.SheetSaved()) << "the sheet is generated and saved all the same";
}

}  // namespace
}  // namespace cards_test
