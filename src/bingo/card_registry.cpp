/*
 * Keeps the list of issued card numbers and clears away the card files. To add numbers, a caller
 * holds LockCardRegistry while it reads the list, merges its additions with MergeRegistry and
 * writes the result whole; the read and write functions do not take the lock themselves.
 * RegistryIndex carries the only state kept between calls.
 */
#include "bingo/card_registry.h"

#include <QFileInfo>
#include <cmath>

#include "bingo/card_files.h"
#include "bingo/line_file.h"

namespace bingo {

int CardNumberOf(float r) {
  // For example, r = 0.5 gives 550000, and the largest float below 1 gives about 999999.95, which
  // floor brings to 999999.
  return static_cast<int>(std::floor(900000.0 * static_cast<double>(r) + 100000.0));
}

LineFileRead ReadCardRegistry() {
  const QString path = QString::fromStdString(forms::ProgramPath(kCardRegistryFile));
  if (!QFileInfo::exists(path)) return {std::vector<std::string>{}, false, {}, false};
  return ReadLineFileOrReason(kCardRegistryFile);
}

forms::WriteResult WriteCardRegistry(const std::vector<std::string>& entries) {
  return WriteLineFile(kCardRegistryFile, entries);
}

forms::PendingWrite PrepareCardRegistry(const std::vector<std::string>& entries) {
  return forms::PendingWrite::OfLines(forms::ProgramPath(kCardRegistryFile), entries);
}

forms::FileLock LockCardRegistry() { return forms::FileLock(forms::ProgramPath(kCardRegistryFile)); }

std::vector<std::string> MergeRegistry(const std::vector<std::string>& file, const std::vector<std::string>& added) {
  std::vector<std::string> merged = file;
  RegistryIndex index;
  for (const std::string& number : added)
    if (!index.Contains(merged, number)) merged.push_back(number);
  return merged;
}

std::string RegistryIndex::Key(std::string_view text) {
  std::string key(text);
  for (char& ch : key)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return key;
}

bool RegistryIndex::Contains(const std::vector<std::string>& entries, std::string_view text) {
  // A list is recognised by its address and length alone, so entries already taken in must not be
  // changed in place.
  if (&entries != followed_ || entries.size() < taken_) {
    keys_.clear();
    followed_ = &entries;
    taken_ = 0;
  }
  for (; taken_ < entries.size(); ++taken_) keys_.insert(Key(entries[taken_]));
  return keys_.count(Key(text)) > 0;
}

bool IsCardFileName(std::string_view fileName) {
  constexpr std::string_view kEnd = ".txt";
  // The length test comes first so that the subtraction cannot wrap below zero.
  if (fileName.size() <= kEnd.size() || fileName.substr(fileName.size() - kEnd.size()) != kEnd) return false;
  return IsCardNumber(fileName.substr(0, fileName.size() - kEnd.size()));
}

bool IsCardsFolderFileName(const std::string& fileName) {
  return fileName == QFileInfo(kCardRegistryFile).fileName().toStdString() || IsCardFileName(fileName);
}

std::vector<std::string> DeleteCardFiles() {
  const std::string folder = forms::ProgramPath(kCardsFolder);
  std::vector<std::string> kept;
  for (const std::string& name : forms::ListFiles(folder, "*.txt")) {
    // The registry also matches "*.txt" in this folder; this test keeps it from being deleted.
    if (!IsCardFileName(name)) continue;
    if (!forms::RemoveFile(folder + "/" + name)) kept.push_back(name);
  }
  return kept;
}

}  // namespace bingo
