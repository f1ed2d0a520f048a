#pragma once
// The program's application object: owns the event loop, gives windows with key preview the keys first,
// and destroys every window before it goes.

#include <QApplication>

namespace forms {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;

  bool notify(QObject* receiver, QEvent* event) override;
};

// Unloads and destroys every window (used at the end of the process and by tests).
void DestroyAllForms();

// Sets the fonts up ahead, for the program's first window: called before the application object is made, reads
// the computer's font configuration on a thread of its own while that object is made (the first text's largest
// cost, which needs no application), and then lists the fonts installed on the pool while the first window is made.
void SetUpFontsAhead();

// The key code the windows' key handlers see for a Qt key: a letter or digit as the character code of its
// capital (C is 67), 0 for keys the windows do not handle.
int KeyCodeFromQt(int qtKey);
int ShiftFromQt(Qt::KeyboardModifiers m);

}  // namespace forms
