#include "forms/application.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QThreadPool>
#include <QWidget>
#include <csignal>
#include <thread>

// Qt reads the font configuration only once there is an application object; read directly, it can be read
// while that object is being made.
#include <fontconfig/fontconfig.h>

#include "forms/form.h"
#include "forms/runtime_p.h"
#include "forms/widgets_p.h"

namespace forms {

namespace {

std::thread& FontConfigurationReader() {
  static std::thread reader;
  return reader;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setQuitOnLastWindowClosed(false);  // the process ends when no window is loaded, not when none is visible
  setApplicationName("Orvik Bingo Caller");
  // Under a limit on the size of the files it writes, a write past the limit fails and is reported like a full
  // disk, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Text waits for the font configuration read ahead, rather than reading it a second time alongside; then the
  // fonts installed are listed on the pool while the first window is made.
  if (FontConfigurationReader().joinable()) {
    FontConfigurationReader().join();
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
  }
}

Application::~Application() { DestroyAllForms(); }

namespace {

Form* FormOfWidget(QObject* receiver) {
  auto* w = qobject_cast<QWidget*>(receiver);
  if (w == nullptr) return nullptr;
  auto* top = dynamic_cast<FormWindow*>(w->window());
  return top != nullptr ? top->Owner() : nullptr;
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
  // Key preview: the window sees a key before the control that has the focus; a key it consumes
  // (by setting the code to 0) goes no further.
  if (event->type() == QEvent::KeyPress) {
    Form* form = FormOfWidget(receiver);
    if (form != nullptr && form->Loaded() && form->KeyPreview) {
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = KeyCodeFromQt(ke->key());
      int shift = ShiftFromQt(ke->modifiers());
      if (code != 0) {
        runtime::RunHandler([&] { form->HandleKeyDown(code, shift); });
        if (code == 0) {
          ke->accept();
          return true;
        }
      }
    }
  }
  return QApplication::notify(receiver, event);
}

void DestroyAllForms() {
  for (;;) {
    auto loaded = LoadedForms();
    if (loaded.empty()) break;
    for (Form* f : loaded) f->Unload();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SetUpFontsAhead() {
  if (!FontConfigurationReader().joinable()) FontConfigurationReader() = std::thread([] { FcInit(); });
}

int KeyCodeFromQt(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // 65 to 90
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;  // 48 to 57
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int ShiftFromQt(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= kShiftHeld;
  if (m & Qt::ControlModifier) s |= kCtrlHeld;
  if (m & Qt::AltModifier) s |= kAltHeld;
  return s;
}

}  // namespace forms
