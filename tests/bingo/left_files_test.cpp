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
  const char* cleared[] = {
      "CustomGames/.GameList.txt.orvik-write-k3Xq9Z",
      "CustomGames/.Lucky 7.txt.orvik-write-AAAAAA",
      "GeneratedCards/.CardNumbersAlreadyGenerated.txt.orvik-write-abc123",
      "GeneratedCards/.123456.txt.orvik-write-Zz09Yy",
  };
  const char* kept[] = {
      "CustomGames/GameList.txt",
      "CustomGames/Lucky 7.txt",
      "CustomGames/GameList.txt.k3Xq9Z",                    // no mark: a host's name, as a write once made them
      "CustomGames/GameList.txt.orvik-write-k3Xq9Z",        // not hidden
      "CustomGames/.GameList.txt.orvik-write-lock1",        // not six letters or digits
      "CustomGames/.GameList.txt.orvik-write-k3-q9Z",
      "CustomGames/...txt.orvik-write-abcdef",              // no pattern's file
      "CustomGames/.notes.doc.orvik-write-abcdef",
      "GeneratedCards/.notes.txt.orvik-write-abcdef",       // the cards folder holds no pattern
      "GeneratedCards/.12345.txt.orvik-write-abcdef",
      "GeneratedCards/123456.txt",
      "elsewhere/.GameList.txt.orvik-write-k3Xq9Z",         // outside the two folders
  };
  for (const char* name : cleared) Put(name, "cut short");
  for (const char* name : kept) Put(name, "kept");
  forms::MakeDir(PathIn("CustomGames/.Folder.txt.orvik-write-abcdef"));
  ASSERT_EQ(::symlink(PathIn("elsewhere/.GameList.txt.orvik-write-k3Xq9Z").c_str(),
                      PathIn("CustomGames/.Link.txt.orvik-write-abcdef").c_str()),
            0);

  bingo::RemoveLeftTemporaryFiles();
  for (const char* name : cleared) EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathIn(name)))) << name;
  for (const char* name : kept) EXPECT_EQ(Bytes(name), QByteArray("kept")) << name;
  EXPECT_TRUE(forms::DirExists(PathIn("CustomGames/.Folder.txt.orvik-write-abcdef")))
      << "a folder is no file left by a write";
  EXPECT_TRUE(QFileInfo(QString::fromStdString(PathIn("CustomGames/.Link.txt.orvik-write-abcdef"))).isSymLink());
  EXPECT_EQ(QDir(QString::fromStdString(PathIn("CustomGames"))).entryList({"*.lock"}, QDir::Files), QStringList())
      << "the lock taken for the clearing is given back";
}

TEST_F(LeftFilesTest, WithoutTheFoldersThereIsNothingToClearAndNothingIsMade) {
  bingo::RemoveLeftTemporaryFiles();
  EXPECT_TRUE(QDir(QString::fromStdString(Folder())).isEmpty());
}

}  // namespace
