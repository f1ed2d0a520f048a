#pragma once
// The fixture of the sweep's tables: each case a fresh run of the program in a fresh folder of its own, with
// the checks every case ends with.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <string>

#include "support/world.h"
#include "sweep/sweep_support.h"

namespace sweep {

class CaseTest : public orvik_test::World {
 protected:
  // A fresh run of the program in a fresh folder: the case's own folder, or `inner` below it (so that what a
  // name could reach beside the program's folder lies in the case's folder too). The generator is seeded by
  // the case's number.
  std::string StartCase(const std::string& inner = "") {
    const std::string folder = PathIn("case" + std::to_string(++cases_));
    program_ = inner.empty() ? folder : folder + "/" + inner;
    QDir().mkpath(QString::fromStdString(program_));
    forms::testing::ResetWorld(program_);
    forms::testing::SeedRandom(static_cast<std::uint64_t>(cases_));
    return program_;
  }
  // A file written whole, with its folders, at a full path.
  static void WriteFile(const std::string& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
    f.write(bytes);
  }
  // The files of the program's folder.
  std::map<std::string, QByteArray> ProgramFiles() const { return FilesBelow(program_); }
  static size_t Messages() { return forms::testing::MessageBoxes().size(); }
  // No handler failed, and the games of the callers are sound.
  static void ExpectNoFault() {
    for (const auto& box : forms::testing::MessageBoxes())
      EXPECT_FALSE(box.prompt.starts_with("Something went wrong")) << box.prompt;
    for (const std::string& p : GameProblems()) ADD_FAILURE() << p;
  }

  std::string program_;
  int cases_ = 0;
};

}  // namespace sweep
