#pragma once
// Other copies of the program at work in the test's program folder: each a process of its own (the program's
// windows, driven by commands on its standard input, see support/program_copy.cpp), started, asked and ended
// by the test. Beside them, what the folder holds.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bingo/card_registry.h"
#include "bingo/custom_patterns.h"
#include "support/world.h"

namespace copies_test {

// One copy of the program, in a folder, its generator seeded.
class ProgramCopy {
 public:
  // `through`: a program the copy is started by, and its arguments before the copy's own command line.
  // `lockWaitMs`: how long the copy's file locks wait for another copy, from its start on (else the program's wait).
  ProgramCopy(const std::string& folder, int seed, const std::vector<std::string>& through = {},
              std::optional<int> lockWaitMs = std::nullopt) {
    QStringList arguments;
    for (size_t i = 1; i < through.size(); ++i) arguments << QString::fromStdString(through[i]);
    if (!through.empty()) arguments << ORVIK_COPY_PROGRAM;
    arguments << QString::fromStdString(folder) << QString::number(seed);
    if (lockWaitMs) arguments << QString::number(*lockWaitMs);
    process_.setProgram(through.empty() ? QString(ORVIK_COPY_PROGRAM) : QString::fromStdString(through.front()));
    process_.setArguments(arguments);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start();
    started_ = process_.waitForStarted(30000);
  }
  ~ProgramCopy() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("quit\n");
    if (!process_.waitForFinished(30000)) process_.kill();
    process_.waitForFinished(5000);
  }
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;

  bool Started() const { return started_; }

  struct Reply {
    bool answered = false;  // false: the copy ended, is waiting at a message, or took too long, before it answered
    std::string result;
    std::vector<std::string> messages;
    std::string waitingAt;  // the message the copy keeps open, once told to stop at messages
  };
  // Gives a command without waiting for its answer.
  void Give(const std::string& command) {
    process_.write(QByteArray::fromStdString(command + "\n"));
    process_.waitForBytesWritten(5000);
  }
  // The answer to the oldest command given and not yet answered.
  Reply Answer(int timeoutMs = 120000) {
    Reply reply;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
      while (process_.canReadLine()) {
        const std::string line = process_.readLine().trimmed().toStdString();
        if (line.starts_with("message ")) reply.messages.push_back(line.substr(8));
        if (line.starts_with("waiting ")) {
          reply.waitingAt = line.substr(8);
          return reply;
        }
        if (line == "done" || line.starts_with("done ")) {
          reply.answered = true;
          reply.result = line.size() > 5 ? line.substr(5) : std::string();
          return reply;
        }
      }
      if (process_.state() == QProcess::NotRunning) return reply;
      process_.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
    }
    return reply;
  }
  Reply Ask(const std::string& command) {
    Give(command);
    return Answer();
  }
  // Kills the copy (SIGKILL) and waits until it has ended.
  void Kill() {
    process_.kill();
    process_.waitForFinished(30000);
  }
  // Waits until the copy has ended; true when it ended as killed.
  bool Killed(int timeoutMs = 120000) {
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(timeoutMs);
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::CrashExit;
  }

 private:
  QProcess process_;
  bool started_ = false;
};

class CopiesTest : public orvik_test::World {
 protected:
  // The files below a folder of the program's, by name.
  std::set<std::string> FilesIn(const std::string& folder) const {
    std::set<std::string> names;
    for (const QString& n : QDir(QString::fromStdString(PathIn(folder))).entryList(QDir::Files | QDir::Hidden))
      names.insert(n.toStdString());
    return names;
  }
  std::vector<std::string> Lines(const std::string& relative) const {
    auto lines = forms::ReadLines(PathIn(relative));
    return lines ? *lines : std::vector<std::string>{"<missing>"};
  }
  static std::vector<std::string> Split(const std::string& joined) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (from <= joined.size()) {
      const size_t bar = joined.find('|', from);
      parts.push_back(joined.substr(from, bar - from));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    return parts;
  }
  // The six numbers of a "generate" answer ("saved 123456|..."), or none when the sheet was not saved.
  static std::vector<std::string> SavedNumbers(const ProgramCopy::Reply& reply) {
    if (!reply.answered || !reply.result.starts_with("saved ")) return {};
    return Split(reply.result.substr(6));
  }
};

}  // namespace copies_test
