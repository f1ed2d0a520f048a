// The card sheet window: opening it from the chooser's Print Bingo Cards, its load, the game list, Exit.

#include "card_sheet_fixture.h"
#include "gamelist/gamemanager.h"
#include "patterns/customgame.h"

namespace cards_test {
namespace {

using orvik_test::Click;

// The counts in this test follow from two sheets made while the window opens: the load draws six
// numbers that get no card files, then the chooser's click draws and saves six more. Hence twelve
// registry lines but only six card files.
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
  // The whole set is compared, seven names in all, so a card file for one of the load's six
  // numbers, or a leftover temporary file, would fail here.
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
  // Cards are numbered from 1 while kCardPlaces and numbers count from 0, hence the k - 1: card 6
  // takes its place from entry 5.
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
  // The element type is spelled out because the controls may be of different classes, and a plain
  // braced list of differing pointer types would not deduce one.
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{
           &w.lst, &w.BList, &w.IList, &w.NList, &w.GList, &w.OList, &w.Command1, &w.Command2,
           &w.GenerateCardButton, &w.PatternEx, &w.ChooseGamePatternButton, &w.CustomGameNameLBL}) {
    EXPECT_FALSE(hidden->Visible) << hidden->Name;
  }
  EXPECT_TRUE(w.GenerateCardButton2.Visible);

  // The twenty premade games in their order, "No Pattern Game" selected.
  ASSERT_EQ(w.GameList.ListCount(), 20);
  // The id of a catalogue row serves as its index in the list, so the list must keep catalogue
  // order. The count is asserted first to keep the indexes 0 to 19 in range.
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
  // Six numbers from the load plus two generated sheets of six make 18. The files stay at 13,
  // since the load's six have none: 2 x 6 cards and the registry.
  EXPECT_EQ(RegistryLines().size(), 18u);
  EXPECT_EQ(CardFolder().size(), 13u) << "twelve card files and the registry";
  for (const std::string& n : first) EXPECT_TRUE(Exists(Rel(n + ".txt"))) << n;
  for (const std::string& n : second) EXPECT_TRUE(Exists(Rel(n + ".txt"))) << n;
}

TEST_F(CardSheetTest, TheListOffersTheSavedCustomPatternsAfterTheTwentyGames) {
  // The list file has to be in place before the window opens, because the names are taken in at
  // the load. With the twenty games at 0 to 19, the first custom name lands at index 20.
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
  // The unloaded window is flushed before the file is removed, so that the next use of
  // ::PrintPatternV5 loads a new window and fills its list without the file.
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
  // The file holds 12 numbers after Open(), and this second load adds six to the list alone: 12 +
  // 6 = 18. That difference is what lets the test tell whether closing wrote the file.
  ASSERT_EQ(w.lst.ListCount(), 18);
  const QByteArray before = Bytes(bingo::kCardRegistryFile);
  w.HandleCloseBox();
  EXPECT_FALSE(::PrintPatternV5.Loaded());
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), before);
  forms::testing::FlushUnloaded();

  PrintPatternV5& w2 = *::PrintPatternV5;
  w2.Show();
  // The items are copied before the click because Exit unloads the window, after which w2 must not
  // be used.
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
    // The sheet window is not closed between rows, so each pass also shows that the name, banner
    // and shading of the previous pattern are replaced.
    PrintPatternV5& w = PrintBingoCards();
    EXPECT_EQ(w.NameGameLabel.Caption, row.gameName);
    EXPECT_EQ(ShownBanners(w), std::vector<int>{PrintPatternV5::SheetBanner(row)});
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(GreyCells(w, k), PrintPatternV5::SheetGreyCells(row)) << "card " << k;
    EXPECT_EQ(w.GameList.ListIndex(), 0) << "the sheet's own list keeps its selection";
    EXPECT_TRUE(w.SheetSaved());
    for (const std::string& n : CardNumbers(w)) EXPECT_TRUE(Exists(Rel(n + ".txt"))) << n;
  }
}

TEST_F(CardSheetTest, UnderACustomPatternTheSheetShowsThePatternInPlayAsTheCallerNamesIt) {
  // Saved patterns: red in the four corners, and red down column B.
  auto file = [](const bingo::CellSet& red) {
    std::string words;
    // One word per cell in cell order, 25 lines in all. Cells run down the columns, so "1-5" gives
    // five red lines and then twenty blue ones.
    for (int cell = 1; cell <= 25; ++cell) words += red.Has(cell) ? "red\r\n" : "blue\r\n";
    return QByteArray::fromStdString(words);
  };
  Put("CustomGames/Corners.txt", file(bingo::CellSet::Parse("1, 5, 21, 25")));
  Put("CustomGames/Column B.txt", file(bingo::CellSet::Parse("1-5")));
  // The order matters below: Corners is custom row 0 and Column B custom row 1, and the clicks go
  // by row.
  Put("CustomGames/GameList.txt", "Corners\r\nColumn B\r\n");
  forms::MakeDir(PathIn(bingo::kCardsFolder));  // no notice of a new folder
  enum class Road { PickedInTheList, MadeInTheEditor, StartedByAGameList, KeptByResetGame };
  struct Case {
    const char* what;
    Road road;
    const char* name;     // the name over the sheet
    const char* white;    // the cells the sheet leaves white
  };
  const Case cases[] = {
      {"picked in the chooser's list", Road::PickedInTheList, "Corners", "1, 5, 21, 25"},
      {"made in the editor after another was picked", Road::MadeInTheEditor, "CUSTOM PATTERN", "3, 9, 13"},
      {"started by a game list", Road::StartedByAGameList, "Column B", "1-5"},
      {"kept by Reset Game", Road::KeptByResetGame, "Corners", "1, 5, 21, 25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forms::testing::FlushUnloaded();
    OpenChooser();
    patterns::ChooseGame& chooser = *::ChooseGame;
    // Every road starts from Corners, so the editor and game list cases also prove that an earlier
    // pick leaves neither its name nor its cells behind.
    orvik_test::ClickRow(chooser.CustomGameList, 0);  // Corners
    switch (c.road) {
      case Road::PickedInTheList:
        break;
      case Road::MadeInTheEditor: {
        orvik_test::Click(chooser.customgamebutton);
        patterns::CustomGame& editor = *::CustomGame;
        for (int cell : {3, 9, 13}) orvik_test::Click(editor.BlueFace(cell));
        orvik_test::Click(editor.closebutton);
        break;
      }
      case Road::StartedByAGameList:
        orvik_test::Click(chooser.BingoGameManagerButton);
        // The manager's list has the premade patterns first, so row kPremadePatterns is Corners
        // and the next one is Column B.
        orvik_test::ClickRow(::GameManager->GameList, bingo::kPremadePatterns + 1);  // Column B
        orvik_test::Click(::GameManager->GoBackButton);
        orvik_test::Click(::bingo1->StartNextGameButton);
        break;
      case Road::KeptByResetGame:
        orvik_test::Click(::bingo1->ResetGame);
        break;
    }
    forms::testing::FlushUnloaded();
    // The caller's state is asserted before the sheet opens, so a later failure points at the
    // sheet and not at the road taken. The caption is the same on all four roads; only the sheet's
    // name tells them apart.
    ASSERT_EQ(::bingo1->Caption, bingo::CallerCaption(bingo::kCustomTitle));
    ASSERT_EQ(::bingo1->Pattern().Card(), bingo::CellSet::Parse(c.white));
    for (int k = 1; k <= bingo::kCells; ++k)
      ASSERT_EQ(::bingo1->RedCell(k).Visible, bingo::CellSet::Parse(c.white).Has(k)) << k;
    // Messages add up over the cases, so the count is taken just before the sheet opens and
    // compared with itself.
    const size_t boxes = Boxes().size();
    patterns::OpenChooserFromCaller();
    PrintPatternV5& w = PrintBingoCards();
    EXPECT_EQ(Boxes().size(), boxes) << "no message";
    EXPECT_EQ(w.NameGameLabel.Caption, c.name);
    EXPECT_TRUE(w.NameGameLabel.Visible);
    EXPECT_TRUE(w.CustomLBLBack.Visible);
    EXPECT_TRUE(ShownBanners(w).empty());
    // The new sheet keeps the custom shading.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(GreyCells(w, k), bingo::CellSet::Parse(c.white).Complement()) << k;
    EXPECT_EQ(w.Header(1, 0).ForeColor, forms::kPaletteButtonText);
    EXPECT_TRUE(w.SheetSaved());
    // Sheet, caller and chooser are all closed so that no pattern carries over; the flush at the
    // top of the loop completes this for the next case.
    w.HandleCloseBox();
    ::bingo1.Unload();
    ::ChooseGame.Unload();
  }
}

TEST_F(CardSheetTest, NoDesignTextReachesTheSheetWhateverTheCallerLoadedBefore) {
  // A custom pattern in play on a caller whose pattern came from nowhere the program knows: the sheet is named
  // as the caller names it, never by a design text.
  OpenChooser();
  ::bingo1->SetPattern(bingo::PatternInPlay::Custom(bingo::CustomPattern{bingo::CellSet::Parse("7"), {}}));
  ::bingo1->ShowCells(bingo::CellSet::Parse("7"));
  PrintPatternV5& w = PrintBingoCards();
  EXPECT_EQ(w.NameGameLabel.Caption, "CUSTOM PATTERN");
  // Unlike the test before, the cards folder is not made in advance, so its notice is the one
  // message expected.
  EXPECT_EQ(Boxes().size(), 1u) << "only the folder's notice";
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(GreyCells(w, k), bingo::CellSet::Parse("7").Complement());
  EXPECT_TRUE(w.SheetSaved()) << "the sheet is generated and saved all the same";
}

}  // namespace
}  // namespace cards_test
