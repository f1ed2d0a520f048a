#pragma once
// State the layer's services share with the test hooks. Private to the layer.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "forms/testing.h"

namespace forms::runtime {

// A copy of the program holds a lock for no longer than a save takes; one that waits longer than this for it
// tells the host.
inline constexpr int kLockWaitMs = 10000;

struct State {
  // Set by testing::ResetWorld: the desktop is recorded instead of used.
  bool testing = false;
  bool quitRequested = false;
  std::string programFolder;  // empty: the executable's folder

  // Random numbers.
  std::uint64_t rngState = 0x853c49e6748fea9bULL;
  std::uint64_t reseeds = 0;
  std::deque<float> scriptedRandom;
  std::function<std::uint64_t()> clock;

  // Recorders.
  std::vector<testing::SoundRequest> sounds;
  std::vector<std::string> urls;
  std::vector<testing::MessageBoxShown> messageBoxes;
  std::deque<Answer> messageBoxAnswers;
  // Runs while a message box is shown, before it is answered.
  std::function<void(const testing::MessageBoxShown&)> whileMessageBox;

  // Printing in tests: "" real printer; otherwise a PDF path, "<none>" or "<fail>".
  std::string printTarget;
  int printJobs = 0;
  // The test printer's paper, in millimetres (A4 unless a test asks for another).
  double paperWidthMm = 210, paperHeightMm = 297;

  // Timers tick only through Timer::Tick.
  bool timersHeld = false;
  // Picks the files whose writes fail as on a full disk (none when empty).
  std::function<bool(const std::string&)> failWrites;
  // Runs before each file is put in its place or removed.
  std::function<void(const std::string&)> beforeCommit;
  // How long taking a file lock waits for another copy of the program (milliseconds).
  int lockWaitMs = kLockWaitMs;
  // Runs each time a file lock that waits for another copy tries again.
  std::function<void()> whileWaitingForLock;
  // Runs at each step of taking and giving back a file lock, with the step's name.
  std::function<void(const char*)> atLockStep;
  // Pictures shown from another size while a window's size settled.
  std::vector<std::string> standIns;
  // Where the sound and print modules are looked for (empty: the program's own folder).
  std::vector<std::string> moduleFolders;
  // Where a fresh world looks for them: the folder a test program's modules were built in (empty: the
  // program's own folder). Kept across worlds.
  std::vector<std::string> builtModuleFolders;
  // The host was told that the sound module could not be loaded.
  bool soundModuleMissingTold = false;
  // The screen's height in twips as a test sets it; 0: the real screen's.
  float screenHeight = 0;
};

// The reason a write to `path` fails, should a test have made its folder full; empty when it may go ahead.
std::string WriteRefusedByTest(const std::string& path);

State& S();

// A window was unloaded: when none is loaded any more once the current event is over, the process ends.
void WindowUnloaded();

// True while a window is made from its design alone (FormRefBase::WithDesign): it and its controls get no widgets.
bool DesigningAlone();

// The file the default sound plays from, made on first use.
QString DefaultSoundFile();
// Plays a file through the sound module; where the module cannot be loaded, the host is told once a run.
void PlayOut(const QString& file);

// Tells the user that a handler failed, and that the program goes on.
void ReportFailedHandler(const std::string& what);

// Runs a handler the event loop called for: a click, a key, a timer tick, a list choice, a text change, a
// resize, the close box. Nothing it throws reaches the event loop: the user is told what failed and the
// program goes on.
template <class Handler>
void RunHandler(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportFailedHandler(e.what());
  } catch (...) {
    ReportFailedHandler("an error of unknown kind");
  }
}

}  // namespace forms::runtime
