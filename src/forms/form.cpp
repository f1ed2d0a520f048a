#include "forms/form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "forms/art_paint_p.h"
#include "forms/artwork_hook.h"
#include "forms/runtime_p.h"
#include "forms/widgets_p.h"

namespace forms {

namespace {

std::vector<FormRefBase*>& Handles() {
  static std::vector<FormRefBase*> handles;
  return handles;
}

std::vector<Form*>& LoadedList() {
  static std::vector<Form*> loaded;
  return loaded;
}

// Unloaded windows wait here until the event that unloaded them has finished.
class Graveyard : public QObject {
 public:
  explicit Graveyard(Form* f) : form_(f) {}
  ~Graveyard() override { form_->Teardown(); }

 private:
  Form* form_;
};

// Frame sizes for the outer size of a window, used until the desktop reports its own.
constexpr float kFrameWidthTwips = 2 * 4 * kTwipsPerPixel;
constexpr float kFrameHeightTwips = (4 + 26) * kTwipsPerPixel;

}  // namespace

std::vector<Form*> LoadedForms() { return LoadedList(); }
const std::vector<FormRefBase*>& AllFormHandles() { return Handles(); }

// ---- FormRefBase --------------------------------------------------------------------------------------

FormRefBase::FormRefBase(const char* name) : name_(name) { Handles().push_back(this); }

namespace {
// The fresh windows one touch may make: the first, and one more when the first one's load unloaded it.
constexpr int kFreshWindowsPerTouch = 2;

// Counts one up for as long as it lives, however its scope is left.
class CountWhileAlive {
 public:
  explicit CountWhileAlive(int& count) : count_(count) { ++count_; }
  ~CountWhileAlive() { --count_; }
  CountWhileAlive(const CountWhileAlive&) = delete;
  CountWhileAlive& operator=(const CountWhileAlive&) = delete;

 private:
  int& count_;
};
}  // namespace

Form& FormRefBase::Get() {
  if (current_ != nullptr) return *current_;
  if (loadsRunning_ == 0) freshThisTouch_ = 0;  // a new touch, not one made by a load of this window
  while (current_ == nullptr && freshThisTouch_ < kFreshWindowsPerTouch) {
    Form* f = Create();
    ++freshThisTouch_;
    newest_ = f;
    f->handle_ = this;
    // Registered before its load runs, so that a load reaching its own window again finds this one.
    current_ = f;
    f->loaded_ = true;
    LoadedList().push_back(f);
    CountWhileAlive running(loadsRunning_);
    f->RunLoad();
  }
  // Every load unloaded its window: the touch goes to the last one made, which lives until the event is over.
  return current_ != nullptr ? *current_ : *newest_;
}

namespace {
// Set while a window is made from its design alone: it and its controls get no widgets.
thread_local bool tlDesignAlone = false;
}  // namespace

bool runtime::DesigningAlone() { return tlDesignAlone; }

void FormRefBase::WithDesign(const std::function<void(Form&)>& use) {
  Form* f = [this] {
    struct Alone {
      bool outer = tlDesignAlone;
      Alone() { tlDesignAlone = true; }
      ~Alone() { tlDesignAlone = outer; }
    } alone;
    return Create();
  }();
  try {
    use(*f);
  } catch (...) {
    f->Teardown();
    throw;
  }
  f->Teardown();
}

void FormRefBase::Show() {
  Form& f = Get();
  if (f.Loaded()) f.Show();
}

// ---- Form ---------------------------------------------------------------------------------------------

Form::Form(std::string name) : name_(std::move(name)) {
  if (runtime::DesigningAlone()) {
    InitSurface(nullptr, this);
    return;
  }
  window_ = new FormWindow(this);
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  InitSurface(window_, this);
  window_->setObjectName(QString::fromStdString(name_));
  ApplyFrame();
}

Form::~Form() {
  // Teardown has deleted the widgets; the controls (fields of the derived window) are gone by now.
}

void Form::SetDesign(float clientWidth, float clientHeight, forms::BorderStyle border, bool minButton, bool maxButton,
                     bool centred) {
  clientW_ = clientWidth;
  clientH_ = clientHeight;
  border_ = border;
  minButton_ = minButton;
  maxButton_ = maxButton;
  centred_ = centred;
  ApplyFrame();
}

void Form::ApplyFrame() {
  if (window_ == nullptr) return;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint;
  if (minButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maxButton_) flags |= Qt::WindowMaximizeButtonHint;
  if (border_ == forms::BorderStyle::None) flags = Qt::Window | Qt::FramelessWindowHint;
  window_->setWindowFlags(flags);
  QSize px(ToPixels(clientW_), ToPixels(clientH_));
  if (border_ == forms::BorderStyle::Sizable) {
    window_->setMinimumSize(1, 1);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->resize(px);
  } else {
    window_->setFixedSize(px);
  }
}

float Form::Width() const { return clientW_ + (border_ == forms::BorderStyle::None ? 0 : kFrameWidthTwips); }
float Form::Height() const { return clientH_ + (border_ == forms::BorderStyle::None ? 0 : kFrameHeightTwips); }

void Form::SetWidth(float twips) {
  ResizeClient(twips - (Width() - clientW_), clientH_);
}

void Form::SetHeight(float twips) {
  ResizeClient(clientW_, twips - (Height() - clientH_));
}

void Form::ResizeClient(float widthTwips, float heightTwips) {
  if (window_ == nullptr) return;
  QSize px(std::max(0, ToPixels(widthTwips)), std::max(0, ToPixels(heightTwips)));
  QSize shown = px.expandedTo(QSize(1, 1));  // the desktop keeps at least a pixel
  resizing_ = true;
  if (border_ != forms::BorderStyle::Sizable) {
    window_->setFixedSize(shown);
  } else {
    window_->resize(shown);
  }
  resizing_ = false;
  if (px != shown && loaded_ && everShown_) {
    // A client area squeezed to nothing is reported as such.
    clientW_ = std::max(0.0f, widthTwips <= 0 ? 0.0f : static_cast<float>(shown.width()) * kTwipsPerPixel);
    clientH_ = std::max(0.0f, heightTwips <= 0 ? 0.0f : static_cast<float>(shown.height()) * kTwipsPerPixel);
    SizeChanging();
    RaiseResize();
    return;
  }
  // A hidden window gets its resize event when shown; report it now.
  HandleResize();
}

forms::WindowState Form::WindowState() const {
  if (window_ == nullptr) return forms::WindowState::Normal;
  if (window_->windowState() & Qt::WindowMinimized) return forms::WindowState::Minimized;
  if (window_->windowState() & Qt::WindowMaximized) return forms::WindowState::Maximized;
  return forms::WindowState::Normal;
}

void Form::SetWindowState(forms::WindowState s) {
  if (window_ == nullptr) return;
  switch (s) {
    case forms::WindowState::Minimized: window_->setWindowState(Qt::WindowMinimized); break;
    case forms::WindowState::Maximized: window_->setWindowState(Qt::WindowMaximized); break;
    default: window_->setWindowState(Qt::WindowNoState); break;
  }
  HandleResize();
}

void Form::PropertyChanged() {
  if (window_ == nullptr) return;
  window_->setWindowTitle(QString::fromStdString(Caption));
  window_->update();
}

void Form::PaintBackground(QPainter& p) {
  QRect r(0, 0, ToPixels(clientW_), ToPixels(clientH_));
  p.fillRect(r, ToQColor(BackColor));
  DrawArt(p, Picture, r);
}

void Form::BackgroundPictures(std::vector<PictureUse>& uses) const {
  if (!Picture->empty()) uses.push_back({Picture, QRect(0, 0, ToPixels(clientW_), ToPixels(clientH_))});
}

void Form::SizeChanging() {
  if (window_ == nullptr) return;
  if (settleTimer_ == nullptr) {
    settleTimer_ = new QTimer(window_);
    settleTimer_->setSingleShot(true);
    settleTimer_->setInterval(kSizeSettlesMs);
    QObject::connect(settleTimer_, &QTimer::timeout, [this] { SizeSettled(); });
  }
  settling_ = true;
  settleTimer_->start();  // a fresh moment from this change
}

void Form::SizeSettled() {
  if (settleTimer_ != nullptr) settleTimer_->stop();
  if (!settling_) return;
  settling_ = false;
  if (standInsShown_ && window_ != nullptr) window_->update();
  standInsShown_ = false;
}

void Form::RunLoad() {
  Form_Load();
  for (auto& f : loadListeners_) f();
}

void Form::HandleResize() {
  if (window_ == nullptr || !loaded_ || resizing_) return;
  float w = static_cast<float>(window_->width()) * kTwipsPerPixel;
  float h = static_cast<float>(window_->height()) * kTwipsPerPixel;
  if (WindowState() == forms::WindowState::Minimized) {
    w = 0;
    h = 0;
  }
  bool changed = w != clientW_ || h != clientH_;
  if (!changed || !everShown_) {
    if (!everShown_) {
      clientW_ = w;
      clientH_ = h;
    }
    return;
  }
  clientW_ = w;
  clientH_ = h;
  SizeChanging();
  RaiseResize();
}

void Form::RaiseResize() {
  runtime::RunHandler([this] { Form_Resize(); });
  for (auto& f : resizeListeners_) runtime::RunHandler(f);
}

void Form::Show() {
  if (!loaded_) {
    // Shown through a stale reference: go through the handle so that a fresh window is created (unless its
    // load unloads it again).
    if (handle_ != nullptr) handle_->Show();
    return;
  }
  bool first = !everShown_;
  visible_ = true;
  if (first) {
    everShown_ = true;
    if (centred_) {
      QScreen* screen = QGuiApplication::primaryScreen();
      if (screen != nullptr) {
        QRect avail = screen->availableGeometry();
        QSize size = window_->size();
        window_->move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
      }
    }
  }
  window_->show();
  if (QGuiApplication::platformName() != "offscreen") {
    window_->raise();
    window_->activateWindow();
  }
  if (first) {
    // A window reports its first resize when it is first shown.
    clientW_ = static_cast<float>(window_->width()) * kTwipsPerPixel;
    clientH_ = static_cast<float>(window_->height()) * kTwipsPerPixel;
    RaiseResize();
  }
}

void Form::Hide() {
  visible_ = false;
  if (window_ != nullptr) window_->hide();
}

void Form::Unload() {
  if (!loaded_) return;
  loaded_ = false;
  visible_ = false;
  auto& loaded = LoadedList();
  loaded.erase(std::remove(loaded.begin(), loaded.end(), this), loaded.end());
  if (handle_ != nullptr && handle_->current_ == this) handle_->current_ = nullptr;
  // Timers stop with their window, and so does the settling of its size.
  if (settleTimer_ != nullptr) settleTimer_->stop();
  settling_ = false;
  for (Control* c : all_) {
    if (auto* t = dynamic_cast<Timer*>(c)) t->Enabled = false;
  }
  if (window_ != nullptr) window_->hide();
  // The object stays alive until the event that unloaded it has finished.
  auto* grave = new Graveyard(this);
  grave->deleteLater();
  runtime::WindowUnloaded();
}

void Form::Teardown() {
  for (Control* c : all_) c->DetachWidget();
  if (window_ != nullptr) {
    window_->Detach();
    delete window_;  // and the settle timer with it
    window_ = nullptr;
    settleTimer_ = nullptr;
  }
  surface_ = nullptr;
  delete this;
}

}  // namespace forms
