// What saves cut short leave behind, cleared as the program starts: the temporary files of the program's own
// writes in its two folders of saved patterns and generated cards, and nothing else.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "bingo/left_files.h"
#include "support/world.h"

namespace {

using LeftFilesTest = orvik_test::World;

TEST_F(LeftFilesTest, OnlyTheTemporaryFilesOfTheProgramsOwnWritesAreCleared) {
  const char* cleared[] = {"CustomGames/GameList.txt.k3Xq9Z", "CustomGames/Lucky 7.txt.AAAAAA",
                           "GeneratedCards/CardNumbersAlreadyGenerated.txt.abc123", "GeneratedCards/123456.txt.Zz09Yy"};
  const char* kept[] = {
      "CustomGames/GameList.txt",
      "CustomGames/Lucky 7.txt",
      "CustomGames/GameList.txt.lock1",     // not six letters or digits
      "CustomGames/GameList.txt.k3-q9Z",
      "CustomGames/..txt.abcdef",           // no pattern's file
      "CustomGames/notes.doc.abcdef",
      "GeneratedCards/notes.txt.abcdef",    // the cards folder holds no pattern
      "GeneratedCards/12345.txt.abcdef",
      "GeneratedCards/123456.txt",
      "elsewhere/GameList.txt.k3Xq9Z",      // outside the two folders
  };
  for (const char* name : cleared) Put(name, "cut short");
  for (const char* name : kept) Put(name, "kept");
  forms::MakeDir(PathIn("CustomGames/Folder.txt.abcdef"));
  ASSERT_EQ(
      ::symlink(PathIn("elsewhere/GameList.txt.k3Xq9Z").c_str(), PathIn("CustomGames/Link.txt.abcdef").c_str()), 0);

  bingo::RemoveLeftTemporaryFiles();
  for (const char* name : cleared) EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathIn(name)))) << name;
  for (const char* name : kept) EXPECT_EQ(Bytes(name), QByteArray("kept")) << name;
  EXPECT_TRUE(forms::DirExists(PathIn("CustomGames/Folder.txt.abcdef"))) << "a folder is no file left by a write";
  EXPECT_TRUE(QFileInfo(QString::fromStdString(PathIn("CustomGames/Link.txt.abcdef"))).isSymLink());
  EXPECT_EQ(QDir(QString::fromStdString(PathIn("CustomGames"))).entryList({"*.lock"}, QDir::Files), QStringList())
      << "the lock taken for the clearing is given back";
}

TEST_F(LeftFilesTest, WithoutTheFoldersThereIsNothingToClearAndNothingIsMade) {
  bingo::RemoveLeftTemporaryFiles();
  EXPECT_TRUE(QDir(QString::fromStdString(Folder())).isEmpty());
}

}  // namespace
