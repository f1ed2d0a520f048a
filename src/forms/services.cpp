#include "forms/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cmath>

#include "forms/art_paint_p.h"
#include "forms/container.h"
#include "forms/form.h"
#include "forms/modules_p.h"
#include "forms/runtime_p.h"
#include "forms/widgets_p.h"

namespace forms {

void RenderContainer(Container& c, QPainter& p);

namespace runtime {

State& S() {
  static State s;
  return s;
}

void WindowUnloaded() {
  if (!LoadedForms().empty()) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        if (!LoadedForms().empty()) return;
        S().quitRequested = true;
        if (!S().testing) QCoreApplication::quit();
      },
      Qt::QueuedConnection);
}

}  // namespace runtime

using runtime::S;

// ---- The pointer --------------------------------------------------------------------------------------

WaitCursor::WaitCursor() {
  // Only a program with windows has a pointer to show it on.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  shown_ = true;
}

WaitCursor::~WaitCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

// ---- Random numbers -----------------------------------------------------------------------------------

namespace {

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t NextRaw() {
  S().rngState += 0x9e3779b97f4a7c15ULL;
  return Mix(S().rngState);
}

std::uint64_t ClockNow() {
  if (S().clock) return S().clock();
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

float Rnd() {
  auto& q = S().scriptedRandom;
  if (!q.empty()) {
    float r = q.front();
    q.pop_front();
    return r;
  }
  return static_cast<float>(NextRaw() >> 40) / 16777216.0f;
}

void Randomize() {
  // The clock and a count of reseeds are mixed into the current state, never put in its place, so a
  // reseed within the same clock tick still moves the generator somewhere new.
  auto& s = S();
  ++s.reseeds;
  s.rngState = Mix(s.rngState ^ Mix(ClockNow() + s.reseeds * 0xD1B54A32D192ED03ULL)) + s.reseeds;
}

int RandomPick(int n) {
  float r = Rnd();
  return static_cast<int>(std::floor(static_cast<double>(static_cast<float>(n)) * static_cast<double>(r)));
}

// ---- Sound --------------------------------------------------------------------------------------------

namespace {

// Writes the default sound, a short two-note chime, into an open file.
void WriteChime(QIODevice& file) {
  const int rate = 22050;
  const int samples = rate * 35 / 100;
  QByteArray pcm;
  pcm.resize(samples * 2);
  for (int i = 0; i < samples; ++i) {
    double t = static_cast<double>(i) / rate;
    double freq = i < samples / 2 ? 880.0 : 660.0;
    double env = std::exp(-6.0 * t);
    auto v = static_cast<qint16>(12000.0 * env * std::sin(2 * M_PI * freq * t));
    pcm[2 * i] = static_cast<char>(v & 0xFF);
    pcm[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  auto le32 = [](QByteArray& b, quint32 v) {
    for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  auto le16 = [](QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
  };
  QByteArray wav("RIFF");
  le32(wav, static_cast<quint32>(36 + pcm.size()));
  wav.append("WAVEfmt ");
  le32(wav, 16);
  le16(wav, 1);
  le16(wav, 1);
  le32(wav, rate);
  le32(wav, rate * 2);
  le16(wav, 2);
  le16(wav, 16);
  wav.append("data");
  le32(wav, static_cast<quint32>(pcm.size()));
  wav.append(pcm);
  file.write(wav);
}

void ReportNoSoundModule(const std::string& problem) {
  MsgBox(modules::Message(
             "Sound is not available: the program's sound module could not be loaded, so calls are not heard. The "
             "game goes on.",
             problem),
         kOkOnly | kWarningSign);
}

}  // namespace

// Made once per run, in a private temporary file that lives until the process ends, whatever becomes of the
// application object.
QString runtime::DefaultSoundFile() {
  static QTemporaryFile file(QDir::tempPath() + "/orvik-chime-XXXXXX.wav");
  static const bool made = [] {
    if (!file.open()) return false;
    WriteChime(file);
    return file.flush();
  }();
  return made ? file.fileName() : QString();
}

void PlayWave(const std::string& path) {
  bool exists = QFileInfo(QString::fromStdString(path)).isFile();
  if (S().testing) {
    S().sounds.push_back({path, !exists});
    return;
  }
  if (QCoreApplication::instance() == nullptr) return;  // nothing plays without an application
  runtime::PlayOut(exists ? QString::fromStdString(path) : runtime::DefaultSoundFile());
}

void runtime::PlayOut(const QString& file) {
  std::string problem;
  modules::SoundModule* sound = modules::Sound(modules::Folders(), &problem);
  if (sound != nullptr) {
    sound->Play(file);
    return;
  }
  // Said once a run: the calls go on in silence. The host is told once the event that asked for the sound has
  // run to its end, so that the window shows what it did (a call: its number, its count, its lamp) behind the
  // message, not the screen as it stood before.
  if (!S().soundModuleMissingTold) {
    S().soundModuleMissingTold = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [problem] { ReportNoSoundModule(problem); }, Qt::QueuedConnection);
  }
}

void PrepareSound() {
  if (QCoreApplication::instance() == nullptr) return;
  // Loading the module is the sound's largest first cost; a thread of the pool takes it, ahead of the pictures
  // drawn ahead there. A load still under way when the first sound is asked for is waited for.
  QThreadPool::globalInstance()->start(
      [folders = modules::Folders()] {
        std::string problem;
        modules::Sound(folders, &problem);
      },
      /*priority=*/1);
}

// ---- Message boxes ------------------------------------------------------------------------------------

const std::string& AppTitle() {
  static const std::string title = "Orvik Bingo Caller";
  return title;
}

Answer MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  const std::string& t = title.empty() ? AppTitle() : title;
  int kind = buttons & 7;
  if (S().testing) {
    S().messageBoxes.push_back({prompt, buttons, t});
    if (const auto hook = S().whileMessageBox) {
      const testing::MessageBoxShown shown = S().messageBoxes.back();
      hook(shown);
    }
    if (!S().messageBoxAnswers.empty()) {
      const Answer a = S().messageBoxAnswers.front();
      S().messageBoxAnswers.pop_front();
      return a;
    }
    return kind == kYesNo || kind == kYesNoCancel ? Answer::Yes : Answer::Ok;
  }
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(t));
  box.setText(QString::fromStdString(prompt));
  switch (buttons & 0x70) {
    case kStopSign: box.setIcon(QMessageBox::Critical); break;
    case kQuestionSign: box.setIcon(QMessageBox::Question); break;
    case kWarningSign: box.setIcon(QMessageBox::Warning); break;
    case kInformationSign: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (kind) {
    case kOkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case kYesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case kYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Ok;
  }
}

void runtime::ReportFailedHandler(const std::string& what) {
  // While the report is on screen its modal loop goes on running timers; one that fails again meanwhile is
  // written to the log instead of piling up boxes.
  static bool showing = false;
  if (showing) {
    qWarning("Something went wrong: %s", what.c_str());
    return;
  }
  showing = true;
  MsgBox("Something went wrong: " + what + "\r\n\r\nThe program goes on.", kOkOnly | kStopSign);
  showing = false;
}

// ---- Desktop ------------------------------------------------------------------------------------------

float ScreenHeight() {
  if (S().screenHeight > 0) return S().screenHeight;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, the smallest one the windows are laid out for: 768 pixels.
  const int pixels = screen != nullptr ? screen->geometry().height() : 768;
  return static_cast<float>(pixels) * kTwipsPerPixel;
}

void OpenUrl(const std::string& url) {
  if (S().testing) {
    S().urls.push_back(url);
    return;
  }
  QString u = QString::fromStdString(url);
  QUrl target = QFileInfo::exists(u) ? QUrl::fromLocalFile(u) : QUrl::fromUserInput(u);
  if (!QDesktopServices::openUrl(target)) {
    MsgBox("The page could not be opened: no web browser is set up on this computer.\r\n\r\n" + url,
           kOkOnly | kWarningSign);
  }
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// ---- Capture ------------------------------------------------------------------------------------------

Picture Capture(Container& container) {
  QSize size(std::max(1, ToPixels(container.InnerWidth())), std::max(1, ToPixels(container.InnerHeight())));
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  PaintPass pass(container, img.devicePixelRatioF(), PaintPass::Mode::Exact);
  QPainter p(&img);
  RenderContainer(container, p);
  p.end();
  return Picture(img);
}

Picture CaptureForm(Form& form) { return Capture(form); }

// ---- Picture ------------------------------------------------------------------------------------------

float Picture::WidthTwips() const { return static_cast<float>(image_.width()) * kTwipsPerPixel; }
float Picture::HeightTwips() const { return static_cast<float>(image_.height()) * kTwipsPerPixel; }

}  // namespace forms
