#pragma once
// What the desktop offers the windows besides controls: random numbers, sound, message boxes, the web
// browser, letting pending events run, and capturing a window into a picture.

#include <string>

#include "forms/picture.h"
#include "forms/random.h"

namespace forms {

class Container;
class Form;

// ---- Random numbers: forms/random.h ------------------------------------------------------------------

// ---- Sound ------------------------------------------------------------------------------------------
// Plays one WAV file asynchronously; a new sound cuts off the one still playing. A missing file gives the
// default sound and no error.
void PlayWave(const std::string& path);
// Makes ready in the background what the first sound needs, so that it is not kept waiting. For the program, once
// its first window is up.
void PrepareSound();

// ---- Message boxes ----------------------------------------------------------------------------------
// The buttons a box offers, and the sign beside its text: one of each, added together.
constexpr int kOkOnly = 0;
constexpr int kOkCancel = 1;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kStopSign = 16;
constexpr int kQuestionSign = 32;
constexpr int kWarningSign = 48;
constexpr int kInformationSign = 64;

// The button pressed.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// A modal message box; returns the button pressed.
Answer MsgBox(const std::string& prompt, int buttons = kOkOnly, const std::string& title = "");

// The program's name as message boxes show it.
const std::string& AppTitle();

// ---- Desktop ----------------------------------------------------------------------------------------
// Opens an address in the desktop's browser.
void OpenUrl(const std::string& url);
// Lets pending events (clicks, timers, repaints) run, then returns.
void DoEvents();
// The height of the screen the windows open on, in twips.
float ScreenHeight();

// ---- The pointer ------------------------------------------------------------------------------------
// While it lives, the pointer shows the wait cursor over every window of the program: the host sees that the
// program is busy while some work keeps it from answering. The cursor the windows had comes back when it goes,
// however the work ends.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_ = false;
};

// ---- Capture ----------------------------------------------------------------------------------------
// Draws a window's client area or a container off-screen into a picture of its full size; works for
// hidden windows and windows larger than the screen.
Picture CaptureForm(Form& form);
Picture Capture(Container& container);

}  // namespace forms
