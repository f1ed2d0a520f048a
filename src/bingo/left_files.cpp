#include "bingo/left_files.h"

#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "bingo/custom_patterns.h"

namespace bingo {

namespace {

void RemoveIn(const char* folder, const char* lockedFile, bool (*ours)(const std::string&)) {
  const std::string path = forms::ProgramPath(folder);
  if (!forms::DirExists(path)) return;
  // A copy that saves just now holds the lock for a moment: the clearing waits for it as a save would.
  const forms::FileLock lock(forms::ProgramPath(lockedFile));
  if (lock.Held()) forms::RemoveLeftTemporaryFiles(path, ours);
}

}  // namespace

void RemoveLeftTemporaryFiles() {
  RemoveIn(kCustomFolder, kGameListFile, IsStoreFileName);
  RemoveIn(kCardsFolder, kCardRegistryFile, IsCardsFolderFileName);
}

}  // namespace bingo
