// The copies a host keeps of the program's files beside them, under whatever name, are the host's: a start of
// the program, a pattern saved and a card sheet generated leave each of them byte for byte as it was, while the
// temporary files that writes of the program cut short by a kill left beside them are cleared.

#include <QFile>

#include "bingo/card_files.h"
#include "copies_fixture.h"
#include "support/file_faults.h"

namespace copies_test {
namespace {

// Names a host gives copies of the program's files.
const char* const kHostCopies[] = {
    "GameList.txt.backup", "Alpha.txt.oldone", "Alpha.txt.2024v1", "CardNumbersAlreadyGenerated.txt.before",
    "123456.txt.backup",   "GameList (copy).txt", "GameList.txt.bak", "GameList.txt~",
};

std::string Relative(const char* folder, const std::string& name) { return std::string(folder) + "/" + name; }

class HostFilesTest : public CopiesTest {
 protected:
  // A copy in a folder of its own killed just before it puts its `at`-th file in place, in the middle of the
  // command; the temporary files it left, by folder and name.
  std::set<std::string> LeftByKill(const std::string& scratch, const std::string& command, int at) {
    forms::MakeDir(PathIn(scratch + "/" + bingo::kCustomFolder));
    forms::MakeDir(PathIn(scratch + "/" + bingo::kCardsFolder));
    {
      ProgramCopy killed(PathIn(scratch), 21);
      killed.Give("kill-at " + std::to_string(at));
      killed.Give(command);
      EXPECT_TRUE(killed.Killed()) << command << " was not killed at its commit " << at;
    }
    std::set<std::string> left;
    for (const char* folder : {bingo::kCustomFolder, bingo::kCardsFolder})
      for (const std::string& name : orvik_test::TemporaryFilesIn(PathIn(scratch + "/" + folder)))
        left.insert(Relative(folder, name));
    return left;
  }
  // The file each temporary file was being written for.
  static std::set<std::string> WrittenFor(const std::set<std::string>& left) {
    std::set<std::string> files;
    for (const std::string& path : left) {
      const size_t slash = path.find('/');
      files.insert(path.substr(0, slash + 1) + forms::FileOfTemporaryName(path.substr(slash + 1)));
    }
    return files;
  }
  static std::string HostBytes(const std::string& relative) {
    return "a copy the host keeps: " + relative + "\r\n\x01\xff";
  }
};

TEST_F(HostFilesTest, AHostsCopiesOutliveAStartAndSavesWhileTheProgramsLeftTemporaryFilesAreCleared) {
  // Temporary files of each kind the two folders have, each left by a real write cut short.
  const std::set<std::string> list = LeftByKill("killed-list", "save Alpha", 1);
  const std::set<std::string> registry = LeftByKill("killed-registry", "generate", 1);
  const std::set<std::string> card = LeftByKill("killed-card", "generate", 2);
  ASSERT_EQ(WrittenFor(list), (std::set<std::string>{"CustomGames/GameList.txt", "CustomGames/Alpha.txt"}));
  ASSERT_EQ(WrittenFor(registry), std::set<std::string>{"GeneratedCards/CardNumbersAlreadyGenerated.txt"});
  ASSERT_EQ(card.size(), 1u);
  const std::string cardFile = *WrittenFor(card).begin();
  ASSERT_TRUE(bingo::IsCardFileName(cardFile.substr(cardFile.find('/') + 1))) << cardFile;

  // They lie in the program's folder beside the host's copies, every copy in both folders.
  forms::MakeDir(PathIn(bingo::kCustomFolder));
  forms::MakeDir(PathIn(bingo::kCardsFolder));
  std::set<std::string> left;
  for (const auto& [scratch, files] : {std::pair{"killed-list", &list}, std::pair{"killed-registry", &registry},
                                       std::pair{"killed-card", &card}}) {
    for (const std::string& file : *files) {
      ASSERT_TRUE(QFile::rename(QString::fromStdString(PathIn(std::string(scratch) + "/" + file)),
                                QString::fromStdString(PathIn(file))))
          << file;
      left.insert(file);
    }
  }
  std::vector<std::string> copies;
  for (const char* folder : {bingo::kCustomFolder, bingo::kCardsFolder}) {
    for (const char* name : kHostCopies) {
      copies.push_back(Relative(folder, name));
      Put(copies.back(), QByteArray::fromStdString(HostBytes(copies.back())));
    }
  }
  const auto expectCopiesKept = [&](const std::string& after) {
    for (const std::string& copy : copies)
      EXPECT_EQ(Bytes(copy).toStdString(), HostBytes(copy)) << copy << ", after " << after;
  };

  ProgramCopy copy(Folder(), 22);
  ASSERT_TRUE(copy.Ask("commits").answered);
  expectCopiesKept("the start");
  for (const std::string& file : left) EXPECT_FALSE(QFile::exists(QString::fromStdString(PathIn(file)))) << file;

  const ProgramCopy::Reply saved = copy.Ask("save Alpha");
  EXPECT_EQ(saved.result, "Alpha");
  EXPECT_TRUE(saved.messages.empty()) << saved.messages.front();
  const ProgramCopy::Reply generated = copy.Ask("generate");
  const std::vector<std::string> numbers = SavedNumbers(generated);
  ASSERT_EQ(numbers.size(), 6u) << generated.result;
  EXPECT_TRUE(generated.messages.empty()) << generated.messages.front();
  expectCopiesKept("a save and a sheet");

  // Nothing in either folder but the host's copies and the program's own files.
  std::set<std::string> patterns = {"GameList.txt", "Alpha.txt"}, cards = {"CardNumbersAlreadyGenerated.txt"};
  for (const std::string& n : numbers) cards.insert(n + ".txt");
  for (const char* name : kHostCopies) {
    patterns.insert(name);
    cards.insert(name);
  }
  EXPECT_EQ(FilesIn(bingo::kCustomFolder), patterns);
  EXPECT_EQ(FilesIn(bingo::kCardsFolder), cards);
}

}  // namespace
}  // namespace copies_test
