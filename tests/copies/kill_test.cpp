// A copy of the program killed in the middle of a session, at every point where a file is put in its place or
// removed, then started again in the same folder. Whatever the point, the folder holds only whole files of the
// program's: no pattern file that no list names (a listed name whose file is missing is the one loss a kill may
// leave, and the windows report it), no card file whose number is not registered, no number registered twice, and
// no temporary or lock file once the copy is started again, which then saves and generates as usual.

#include <QDir>

#include "bingo/card_files.h"
#include "copies_fixture.h"

namespace copies_test {
namespace {

const std::vector<std::string> kSession = {
    "save Alpha", "save Beta",  "save Alpha",   "delete Beta", "generate",
    "generate",   "exit-sheet", "delete-cards", "save Gamma",
};

// What is wrong with the files of a program folder, as a kill may not leave them.
std::vector<std::string> Problems(const std::string& program) {
  std::vector<std::string> problems;
  const QDir custom(QString::fromStdString(program + "/" + bingo::kCustomFolder));
  std::set<std::string> patternFiles;
  for (const QString& entry : custom.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const std::string name = entry.toStdString();
    const auto lines = forms::ReadLines(program + "/" + bingo::kCustomFolder + "/" + name);
    if (name == "GameList.txt") continue;
    if (!name.ends_with(".txt") || !lines || !bingo::ParsePatternLines(*lines).words) {
      problems.push_back("CustomGames/" + name + " is no pattern file");
      continue;
    }
    patternFiles.insert(name.substr(0, name.size() - 4));
  }
  const auto listed = forms::ReadLines(program + "/" + bingo::kGameListFile);
  for (const std::string& name : patternFiles)
    if (!listed || std::count(listed->begin(), listed->end(), name) != 1)
      problems.push_back("the pattern " + name + " is not listed once");

  const QDir cards(QString::fromStdString(program + "/" + bingo::kCardsFolder));
  const auto registry = forms::ReadLines(program + "/" + bingo::kCardRegistryFile);
  std::set<std::string> registered;
  if (registry)
    for (const std::string& n : *registry)
      if (!registered.insert(n).second) problems.push_back(n + " is registered twice");
  for (const QString& entry : cards.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const std::string name = entry.toStdString();
    if (name == "CardNumbersAlreadyGenerated.txt") continue;
    const auto lines = forms::ReadLines(program + "/" + bingo::kCardsFolder + "/" + name);
    if (!bingo::IsCardFileName(name) || !lines || !bingo::ParseCardLines(*lines).card) {
      problems.push_back("GeneratedCards/" + name + " is no card file");
    } else if (registered.count(name.substr(0, 6)) == 0) {
      problems.push_back("the card " + name + " is not registered");
    }
  }
  return problems;
}

TEST_F(CopiesTest, ACopyKilledAtAnyCommitOfASessionLeavesNothingUnreachableAndStartsCleanAgain) {
  int commits = 0;
  {
    ProgramCopy dry(PathIn("dry"), 11);
    ASSERT_TRUE(dry.Started());
    for (const std::string& command : kSession) ASSERT_TRUE(dry.Ask(command).answered) << command;
    commits = std::stoi(dry.Ask("commits").result);
    EXPECT_TRUE(Problems(PathIn("dry")).empty());
  }
  ASSERT_GT(commits, 40) << "every save, deletion and sheet of the session commits files";

  constexpr int kAtOnce = 8;
  for (int first = 1; first <= commits; first += kAtOnce) {
    std::vector<std::unique_ptr<ProgramCopy>> killed;
    const int last = std::min(commits, first + kAtOnce - 1);
    for (int k = first; k <= last; ++k) {
      const std::string folder = PathIn("kill" + std::to_string(k));
      forms::MakeDir(folder);
      killed.push_back(std::make_unique<ProgramCopy>(folder, 11));
      killed.back()->Give("kill-at " + std::to_string(k));
      for (const std::string& command : kSession) killed.back()->Give(command);
    }
    for (int k = first; k <= last; ++k)
      EXPECT_TRUE(killed[static_cast<size_t>(k - first)]->Killed()) << "the copy was not killed at commit " << k;
    killed.clear();

    // Each started again, all at once.
    std::vector<std::unique_ptr<ProgramCopy>> again;
    for (int k = first; k <= last; ++k)
      again.push_back(std::make_unique<ProgramCopy>(PathIn("kill" + std::to_string(k)), 12));
    for (int k = first; k <= last; ++k) {
      SCOPED_TRACE("killed at commit " + std::to_string(k));
      const std::string folder = PathIn("kill" + std::to_string(k));
      ProgramCopy& copy = *again[static_cast<size_t>(k - first)];
      ASSERT_TRUE(copy.Ask("commits").answered);
      for (const std::string& p : Problems(folder)) ADD_FAILURE() << p;
      for (const char* sub : {bingo::kCustomFolder, bingo::kCardsFolder}) {
        const QDir dir(QString::fromStdString(folder + "/" + sub));
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
          EXPECT_FALSE(entry.endsWith(".lock")) << entry.toStdString() << " is left";
          EXPECT_TRUE(forms::FileOfTemporaryName(entry.toStdString()).empty()) << entry.toStdString() << " is left";
        }
      }
      // The copy started again saves and generates as usual: no lock is left that stops it.
      copy.Give("save Omega");
      copy.Give("generate");
    }
    for (int k = first; k <= last; ++k) {
      SCOPED_TRACE("killed at commit " + std::to_string(k));
      ProgramCopy& copy = *again[static_cast<size_t>(k - first)];
      const ProgramCopy::Reply saved = copy.Answer();
      EXPECT_TRUE(saved.answered && saved.messages.empty()) << (saved.messages.empty() ? "" : saved.messages.front());
      EXPECT_EQ(SavedNumbers(copy.Answer()).size(), 6u);
      for (const std::string& p : Problems(PathIn("kill" + std::to_string(k))))
        ADD_FAILURE() << "after saving again: " << p;
    }
  }
}

}  // namespace
}  // namespace copies_test
