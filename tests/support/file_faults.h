#pragma once
// Real faults of the file system for tests. A limit on the size of the files the process writes makes a write
// past it fail, as a full disk does (the program ignores the signal such a write raises, so the write returns
// an error); the limit is lifted again when it goes out of scope, so no later test meets it.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <set>
#include <string>

#include "forms/files.h"

namespace orvik_test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    held_ = ::getrlimit(RLIMIT_FSIZE, &before_) == 0;
    rlimit lowered = before_;
    lowered.rlim_cur = bytes;
    held_ = held_ && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    EXPECT_TRUE(held_) << "the file size limit could not be set";
  }
  ~FileSizeLimit() {
    if (held_) ::setrlimit(RLIMIT_FSIZE, &before_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  bool held_ = false;
};

// The temporary files of writes left in a folder.
inline std::set<std::string> TemporaryFilesIn(const std::string& folder) {
  std::set<std::string> left;
  for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden))
    if (!forms::FileOfTemporaryName(name.toStdString()).empty()) left.insert(name.toStdString());
  return left;
}

}  // namespace orvik_test
