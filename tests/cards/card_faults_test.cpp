// Generating a sheet under real faults: the registry or the card files running out of room part-way through a
// write, and links planted where the registry or a card file is written. The host is told, the registry keeps
// every number it held, no card file is left short or empty, and nothing is written outside the folder.

#include <unistd.h>

#include "card_sheet_fixture.h"
#include "support/file_faults.h"

namespace cards_test {
namespace {

using orvik_test::Click;

// Every card file of the folder whole, with its number registered.
void ExpectCardsWholeAndRegistered(const std::set<std::string>& folder, const std::vector<std::string>& registry,
                                   const std::string& cardsFolder) {
  for (const std::string& name : folder) {
    if (!bingo::IsCardFileName(name)) continue;
    const auto lines = forms::ReadLines(cardsFolder + "/" + name);
    EXPECT_TRUE(lines && bingo::ParseCardLines(*lines).card) << name << " is not a whole card";
    EXPECT_EQ(std::count(registry.begin(), registry.end(), name.substr(0, 6)), 1) << name << " is not registered";
  }
}

TEST_F(CardSheetTest, ARegistryThatRunsOutOfRoomIsReportedKeepsItsNumbersAndNoCardIsSaved) {
  PutRegistry(42);
  PrintPatternV5& w = Open();  // 54 numbers registered by now
  const QByteArray registry = Bytes(bingo::kCardRegistryFile);
  const std::set<std::string> folder = CardFolder();
  const size_t shown = Boxes().size();
  {
    orvik_test::FileSizeLimit limit(300);
    Click(w.GenerateCardButton2);
  }
  ASSERT_EQ(Boxes().size(), shown + 1);
  EXPECT_NE(Boxes().back().prompt.find("could not be saved"), std::string::npos) << Boxes().back().prompt;
  EXPECT_NE(Boxes().back().prompt.find("File too large"), std::string::npos) << Boxes().back().prompt;
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), registry) << "all 54 numbers kept";
  EXPECT_EQ(CardFolder(), folder) << "no card file, no temporary file";
  EXPECT_FALSE(w.SheetSaved());
  // With room again, the next sheet is saved as usual.
  Click(w.GenerateCardButton2);
  EXPECT_TRUE(w.SheetSaved());
  ExpectCardsWholeAndRegistered(CardFolder(), RegistryLines(), PathIn(bingo::kCardsFolder));
}

TEST_F(CardSheetTest, CardFilesThatRunOutOfRoomAreReportedAndNoneIsLeftShort) {
  // The registry of twelve numbers takes 96 bytes, which fits; a card file takes 97 to 102, which does not.
  forms::MakeDir(PathIn(bingo::kCardsFolder));
  PrintPatternV5& w = *::PrintPatternV5;
  w.Show();
  {
    orvik_test::FileSizeLimit limit(96);
    Click(w.GenerateCardButton2);
  }
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt.rfind("Error Number: 75\r\nError Description: The card file ", 0), 0u)
      << Boxes()[0].prompt;
  EXPECT_NE(Boxes()[0].prompt.find("File too large"), std::string::npos) << Boxes()[0].prompt;
  EXPECT_EQ(CardFolder(), std::set<std::string>{"CardNumbersAlreadyGenerated.txt"}) << "no card file, short or empty";
  EXPECT_EQ(RegistryLines().size(), 12u);
  EXPECT_FALSE(w.SheetSaved());
}

TEST_F(CardSheetTest, NoRegistryOrCardIsWrittenThroughALink) {
  Put("outside/kept.txt", "outside\r\n");
  forms::MakeDir(PathIn(bingo::kCardsFolder));
  auto link = [this](const std::string& target, const std::string& at) {
    ASSERT_EQ(::symlink(PathIn(target).c_str(), PathIn(at).c_str()), 0) << at;
  };

  // The registry's name a link leading nowhere: nothing is made where it leads.
  link("outside/registry.txt", bingo::kCardRegistryFile);
  PrintPatternV5& w = *::PrintPatternV5;
  w.Show();
  Click(w.GenerateCardButton2);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].prompt.find("symbolic link"), std::string::npos) << Boxes()[0].prompt;
  EXPECT_FALSE(Exists("outside/registry.txt"));
  EXPECT_TRUE(CardFolder().empty()) << "no file beside the link";
  EXPECT_TRUE(QFileInfo(QString::fromStdString(PathIn(bingo::kCardRegistryFile))).isSymLink());
  EXPECT_FALSE(w.SheetSaved());

  // A card file's name a link leading out of the folder: the card is not saved through it.
  ASSERT_TRUE(forms::RemoveFile(PathIn(bingo::kCardRegistryFile)));
  link("outside/card.txt", Rel("111111.txt"));
  forms::testing::ScriptRandom(std::vector<float>(kSheetFillDraws, 0.5f));
  forms::testing::ScriptRandom({DrawOf(111111), DrawOf(222222), DrawOf(333333), DrawOf(444444), DrawOf(555555),
                                DrawOf(666666)});
  Click(w.GenerateCardButton2);
  ASSERT_EQ(CardNumbers(w)[0], "111111");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[1].prompt.find("symbolic link"), std::string::npos) << Boxes()[1].prompt;
  EXPECT_FALSE(Exists("outside/card.txt"));
  EXPECT_EQ(Bytes("outside/kept.txt"), QByteArray("outside\r\n"));
  EXPECT_FALSE(w.SheetSaved());
}

}  // namespace
}  // namespace cards_test
