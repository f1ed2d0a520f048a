// The card-number registry: drawing a number from a random value, the registry file, exact look-ups in the
// registry list, and deleting card files and nothing else.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "support/world.h"

namespace {

class RegistryTest : public orvik_test::World {
 protected:
  std::string Bytes(const std::string& relative) { return forms::ReadAllText(PathIn(relative)).value_or("<missing>"); }
  void Put(const std::string& relative, const std::string& text) {
    forms::MakeDir(QFileInfo(QString::fromStdString(PathIn(relative))).absolutePath().toStdString());
    ASSERT_TRUE(forms::WriteTextAtomic(PathIn(relative), text));
  }
  bool Exists(const std::string& relative) { return QFileInfo::exists(QString::fromStdString(PathIn(relative))); }
};

TEST(CardNumberTest, EveryRandomValueDrawsASixDigitNumber) {
  struct Case {
    float r;
    int number;
  };
  const Case cases[] = {
      {0.0f, 100000},
      {0.5f, 550000},
      {0.25f, 325000},
      {std::nextafter(1.0f, 0.0f), 999999},  // the largest value below 1
      {1.0f / 3.0f, 400000},                 // 900000 x 0.3333333432674408 + 100000 = 400000.0089
  };
  for (const Case& c : cases) EXPECT_EQ(bingo::CardNumberOf(c.r), c.number) << c.r;
}

TEST_F(RegistryTest, TheRegistryReadsEntryByEntryAndIsRewrittenWhole) {
  // Missing: an empty registry.
  EXPECT_EQ(bingo::ReadCardRegistry().lines, std::vector<std::string>{});
  // A blank line is an entry, and comes back as it was.
  Put(bingo::kCardRegistryFile, "123456\r\n\r\n654321\r\n");
  const auto entries = bingo::ReadCardRegistry().lines;
  ASSERT_TRUE(entries);
  EXPECT_EQ(*entries, (std::vector<std::string>{"123456", "", "654321"}));
  ASSERT_TRUE(bingo::WriteCardRegistry(*entries));
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), "123456\r\n\r\n654321\r\n");
  ASSERT_TRUE(bingo::WriteCardRegistry({}));
  EXPECT_EQ(Bytes(bingo::kCardRegistryFile), "");
}

TEST_F(RegistryTest, ARegistryThatIsThereButCannotBeReadReadsAsNothingNotAsEmpty) {
  forms::MakeDir(PathIn(bingo::kCardRegistryFile));  // a folder where the file should be
  const bingo::LineFileRead read = bingo::ReadCardRegistry();
  EXPECT_EQ(read.lines, std::nullopt);
  EXPECT_EQ(read.error, "Something other than a plain file stands at " + PathIn(bingo::kCardRegistryFile) + ".");
  EXPECT_FALSE(bingo::WriteCardRegistry({"123456"}));
}

TEST(RegistryIndexTest, LooksUpWholeEntriesIgnoringCaseAndFollowsItsList) {
  std::vector<std::string> list = {"123456", "abc", ""};
  bingo::RegistryIndex index;
  EXPECT_TRUE(index.Contains(list, "123456"));
  EXPECT_FALSE(index.Contains(list, "12345")) << "whole entries only";
  EXPECT_FALSE(index.Contains(list, "1234567"));
  EXPECT_TRUE(index.Contains(list, "ABC")) << "letter case is ignored";
  EXPECT_TRUE(index.Contains(list, ""));
  // Appended since the last look-up: taken in.
  list.push_back("777777");
  EXPECT_TRUE(index.Contains(list, "777777"));
  // Emptied and filled anew: the old entries are gone.
  list = {"111111"};
  EXPECT_FALSE(index.Contains(list, "123456"));
  EXPECT_TRUE(index.Contains(list, "111111"));
  // Another list altogether.
  const std::vector<std::string> other = {"222222", "333333", "444444"};
  EXPECT_FALSE(index.Contains(other, "111111"));
  EXPECT_TRUE(index.Contains(other, "333333"));
}

TEST(MergeRegistryTest, TheFileAsItIsNowComesFirstThenTheNumbersOnlyThisCopyGave) {
  using Lines = std::vector<std::string>;
  struct Case {
    Lines file, added, merged;
  };
  const Case cases[] = {
      {{"111111", "222222"}, {"333333"}, {"111111", "222222", "333333"}},
      // Another copy gave a number this one drew too: it stands once, where the file has it.
      {{"111111", "333333"}, {"333333", "444444"}, {"111111", "333333", "444444"}},
      // The file was emptied by another copy's Delete Generated Cards: what this copy gave since stays.
      {{}, {"555555"}, {"555555"}},
      {{"111111", "", "222222"}, {}, {"111111", "", "222222"}},  // blank entries of the file are kept
      {{"111111"}, {"666666", "666666"}, {"111111", "666666"}},
  };
  for (const Case& c : cases) EXPECT_EQ(bingo::MergeRegistry(c.file, c.added), c.merged);
}

TEST_F(RegistryTest, DeletingCardFilesLeavesEveryOtherFile) {
  const char* cards[] = {"123456.txt", "999999.txt", "100000.txt"};
  const char* others[] = {"notes.txt", "12345.txt", "1234567.txt", "012345.txt", "12345a.txt", "123456.TXT",
                          "123456.txt.bak", "123456"};
  for (const char* name : cards) Put(std::string(bingo::kCardsFolder) + "/" + name, "x");
  for (const char* name : others) Put(std::string(bingo::kCardsFolder) + "/" + name, "x");
  Put(bingo::kCardRegistryFile, "123456\r\n");
  EXPECT_TRUE(bingo::DeleteCardFiles().empty());
  for (const char* name : cards) EXPECT_FALSE(Exists(std::string(bingo::kCardsFolder) + "/" + name)) << name;
  for (const char* name : others) EXPECT_TRUE(Exists(std::string(bingo::kCardsFolder) + "/" + name)) << name;
  EXPECT_TRUE(Exists(bingo::kCardRegistryFile));
  // A folder of card files is no card file and stays.
  forms::MakeDir(PathIn(std::string(bingo::kCardsFolder) + "/555555.txt/inner"));
  const auto kept = bingo::DeleteCardFiles();
  EXPECT_TRUE(Exists(std::string(bingo::kCardsFolder) + "/555555.txt/inner"));
  EXPECT_TRUE(kept.empty());
}

}  // namespace
