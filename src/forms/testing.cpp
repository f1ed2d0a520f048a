/*
 * Steers and observes the runtime for tests, mostly through the one shared state object that S()
 * returns. A test starts with ResetWorld, which empties scripts, logs and hooks, so values set up
 * earlier are lost; the other functions then arrange single fields or read back what was recorded.
 * The log getters return references into that live state, so a later clear or reset also empties
 * what the caller holds.
 */
#include "forms/testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <stdexcept>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/modules_p.h"
#include "forms/printer.h"
#include "forms/runtime_p.h"

namespace forms::testing {

using runtime::S;

// The event type has to be named: a plain sendPostedEvents() may leave deferred deletions queued
// for the event loop. The null receiver means the events of all objects.
void FlushUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The testing flag goes up before the forms come down, and the logs are emptied afterwards, so
// whatever is recorded during the teardown does not reach the next test. The random generator's
// state is not set here; a repeatable run needs SeedRandom as well.
void ResetWorld(const std::string& programFolder) {
  auto& s = S();
  s.testing = true;
  DestroyAllForms();
  QCoreApplication::sendPostedEvents();
  FlushUnloaded();
  // Cleared only after the pending events have run, since those could still raise it.
  s.quitRequested = false;
  s.programFolder = programFolder;
  s.scriptedRandom.clear();
  s.clock = nullptr;
  s.sounds.clear();
  s.urls.clear();
  s.messageBoxes.clear();
  s.messageBoxAnswers.clear();
  s.whileMessageBox = nullptr;
  s.printTarget = "<none>";
  s.printJobs = 0;
  s.paperWidthMm = 210;
  s.paperHeightMm = 297;
  s.timersHeld = false;
  s.failWrites = nullptr;
  s.beforeCommit = nullptr;
  s.lockWaitMs = runtime::kLockWaitMs;
  s.whileWaitingForLock = nullptr;
  s.atLockStep = nullptr;
  s.standIns.clear();
  s.moduleFolders = s.builtModuleFolders;
  modules::ForgetTakenAsBuilt();
  s.soundModuleMissingTold = false;
  s.screenHeight = 0;
  Printer.KillDoc();
}

void SetScreenHeight(float twips) { S().screenHeight = twips; }

// Appends to what is still queued: scripting two values and then one leaves three.
void ScriptRandom(const std::vector<float>& values) {
  for (float v : values) S().scriptedRandom.push_back(v);
}

int ScriptedRandomLeft() { return static_cast<int>(S().scriptedRandom.size()); }

void SetClock(std::function<std::uint64_t()> clock) { S().clock = std::move(clock); }

void SeedRandom(std::uint64_t seed) {
  S().rngState = seed;
  S().reseeds = 0;
}

const std::vector<SoundRequest>& Sounds() { return S().sounds; }
void ClearSounds() { S().sounds.clear(); }
std::string DefaultSoundPath() { return runtime::DefaultSoundFile().toStdString(); }

const std::vector<std::string>& OpenedUrls() { return S().urls; }

const std::vector<MessageBoxShown>& MessageBoxes() { return S().messageBoxes; }
void ScriptMessageBoxAnswers(const std::vector<Answer>& answers) {
  for (Answer a : answers) S().messageBoxAnswers.push_back(a);
}
void WhileMessageBoxShown(std::function<void(const MessageBoxShown& box)> hook) {
  S().whileMessageBox = std::move(hook);
}

void PrintToPdf(const std::string& path, double paperWidthMm, double paperHeightMm) {
  S().printTarget = path;
  S().paperWidthMm = paperWidthMm;
  S().paperHeightMm = paperHeightMm;
}
void NoPrinter() { S().printTarget = "<none>"; }
void FailingPrinter() { S().printTarget = "<fail>"; }
int PrintJobs() { return S().printJobs; }

void HoldTimers() { S().timersHeld = true; }

void FailWrites(std::function<bool(const std::string& path)> full) { S().failWrites = std::move(full); }
void BeforeEachCommit(std::function<void(const std::string& path)> hook) { S().beforeCommit = std::move(hook); }
void SetLockWait(int milliseconds) { S().lockWaitMs = milliseconds; }
void WhileWaitingForLock(std::function<void()> hook) { S().whileWaitingForLock = std::move(hook); }
void AtEachLockStep(std::function<void(const char* step)> hook) { S().atLockStep = std::move(hook); }
void LookForModulesIn(const std::string& folder) { S().moduleFolders = {folder}; }
void TakeAsBuilt(const std::string& fileName, const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no module to take as built at " + path);
  // Size and digest come from this single read, so they describe the same bytes even if the file
  // changes later.
  const QByteArray bytes = file.readAll();
  modules::TakeAsBuilt(fileName, static_cast<std::uint64_t>(bytes.size()),
                       QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString());
}
// Sets both lists: the current one so that it counts at once, the built one because ResetWorld
// copies it back.
void ModulesBuiltIn(const std::string& folder) { S().builtModuleFolders = S().moduleFolders = {folder}; }

void SettleSizes() {
  for (Form* f : LoadedForms()) f->SizeSettled();
}

const std::vector<std::string>& StandInsShown() { return S().standIns; }
void ClearStandInsShown() { S().standIns.clear(); }

// Delivers waiting events first, so that a request still in the queue is counted.
bool QuitRequested() {
  QCoreApplication::sendPostedEvents();
  return S().quitRequested;
}

}  // namespace forms::testing
