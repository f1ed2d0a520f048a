#pragma once
// Hooks through which tests see and steer the desktop: a scripted random generator and clock, recorded
// sounds, web pages and message boxes, printing to a PDF file, a temporary program folder. Nothing here is
// used by the program itself.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/services.h"

namespace forms {

class Control;
class Form;

namespace testing {

// A fresh world: every window unloaded and destroyed, the program folder set, scripts and logs cleared,
// sound, browser and message boxes recorded instead of shown, no quitting of the process.
void ResetWorld(const std::string& programFolder);
// Destroys windows that were unloaded (what the event loop would do once the current event finishes).
void FlushUnloaded();

// Random numbers: scripted values are given out first, in order; then the generator runs on.
void ScriptRandom(const std::vector<float>& values);
int ScriptedRandomLeft();
// Replaces the clock that Randomize mixes in (nanoseconds).
void SetClock(std::function<std::uint64_t()> clock);
// Puts the generator into a known state.
void SeedRandom(std::uint64_t seed);

// Sound: every request, in order; `defaultSound` when the file was missing.
struct SoundRequest {
  std::string path;
  bool defaultSound;
};
const std::vector<SoundRequest>& Sounds();
void ClearSounds();
// The file the default sound plays from (made on first use).
std::string DefaultSoundPath();

// Web pages opened.
const std::vector<std::string>& OpenedUrls();

// Message boxes: every one shown, and the answers given, in order (OK, or the first button, when the
// script has run out).
struct MessageBoxShown {
  std::string prompt;
  int buttons;
  std::string title;
};
const std::vector<MessageBoxShown>& MessageBoxes();
void ScriptMessageBoxAnswers(const std::vector<Answer>& answers);
// Runs as each message box is shown, before it is answered: a test of a helper program may keep the box open
// there, as a host who has not yet pressed OK does. Until the next ResetWorld.
void WhileMessageBoxShown(std::function<void(const MessageBoxShown& box)> hook);

// Printing: to a PDF file on paper of the size given (A4 by default; the printer cannot mark a quarter of an
// inch all round), or as if no printer were installed, or as if the job failed.
void PrintToPdf(const std::string& path, double paperWidthMm = 210, double paperHeightMm = 297);
void NoPrinter();
void FailingPrinter();
int PrintJobs();

// True once the layer has asked the process to end (no window loaded).
bool QuitRequested();

// Timers tick only when a test calls Timer::Tick, never by the clock, so that a long run goes alike on a slow
// machine. Until the next ResetWorld.
void HoldTimers();

// Every file written (by a PendingWrite, WriteLinesAtomic, WriteTextAtomic or Picture::Save) whose absolute path
// the test picks fails as on a full disk, leaving what was there before; an empty function ends it. Until the next
// ResetWorld.
void FailWrites(std::function<bool(const std::string& path)> full);
// Runs before each file is put in its place by a write, and before each file is removed (a test of a helper
// program may end the process there, as a kill would). Until the next ResetWorld.
void BeforeEachCommit(std::function<void(const std::string& path)> hook);
// How long taking a file lock waits for another copy of the program. Until the next ResetWorld.
void SetLockWait(int milliseconds);
// Runs each time a file lock that waits for another copy of the program tries again (a test looks at the screen
// there, or lets the other copy finish). Until the next ResetWorld.
void WhileWaitingForLock(std::function<void()> hook);
// Runs at each step of taking a file lock and of giving it back, with the step's name: "taking" (before anything
// is made at the lock's name), "made" (its file is open, not locked), "locked" (locked, nothing written), "written"
// (the lock is taken), and "removed" (giving back: the file is removed, the lock still held). A test of a helper
// program may end the process there, as a kill would. Until the next ResetWorld.
void AtEachLockStep(std::function<void(const char* step)> hook);
// The sound and print modules are looked for in this folder only, as if the program's folder were it. A module
// already loaded from elsewhere is not used. Until the next ResetWorld.
void LookForModulesIn(const std::string& folder);
// From now on the module `fileName` (orvik-sound.so or orvik-print.so) is taken to be the bytes the file `path`
// holds now, as if this build had linked them: a file at the module's name is checked against their size and
// digest in place of the build's, and loaded only when it is, byte for byte, those bytes. Until the next
// ResetWorld.
void TakeAsBuilt(const std::string& fileName, const std::string& path);
// The folder a test program's sound and print modules were built in: from now on every fresh world looks for
// them there (as LookForModulesIn does), in place of the test program's own folder.
void ModulesBuiltIn(const std::string& folder);

// The screen's height in twips as the program reads it, until the next ResetWorld; 0: the real screen's.
void SetScreenHeight(float twips);

// Window sizes: ends the settling of every window's size now, as when the user has stopped dragging for a
// moment (a window that showed stand-ins is then painted again, sharp).
void SettleSizes();
// The pictures shown from another size, scaled, while a window's size settled, in the order shown.
const std::vector<std::string>& StandInsShown();
void ClearStandInsShown();

}  // namespace testing
}  // namespace forms
