#pragma once
// Windows by name. Each window is a class named as the window is, derived from Form; a global handle of
// the same spelling (a FormRef) reaches it from anywhere. Touching the handle creates the window if it is
// not loaded and runs its Form_Load before the touch goes on; the window stays hidden until shown.
//
// A window may unload itself inside its own handler and be shown again in the same handler: the old object
// stays alive, unloaded, until the event finishes, and every later reference made through the handle
// reaches the new window. The process ends when no window is loaded.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "forms/artwork_hook.h"
#include "forms/container.h"

class QTimer;

namespace forms {

class FormRefBase;
class FormWindow;

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Shift state of a key event: kShiftHeld, kCtrlHeld, kAltHeld.
constexpr int kShiftHeld = 1;
constexpr int kCtrlHeld = 2;
constexpr int kAltHeld = 4;
// The key code of Return and Enter (a letter's code is its capital's character code: 'C').
constexpr int kKeyReturn = 13;

class Form : public PropOwner, public Container {
 public:
  explicit Form(std::string name);
  ~Form() override;

  const std::string& Name() const { return name_; }

  Prop<std::string> Caption{this};
  Prop<bool> KeyPreview{this, false};
  Prop<Colour> BackColor{this, kPaletteButtonFace};
  Prop<std::string> Picture{this};  // the window's own background picture, stretched to the client area

  // The frame, set by the design before the window is first shown.
  void SetDesign(float clientWidth, float clientHeight, BorderStyle border, bool minButton, bool maxButton,
                 bool centred = true);
  forms::BorderStyle Border() const { return border_; }

  // The client area in twips (what the window's controls are placed in).
  float ScaleWidth() const { return clientW_; }
  float ScaleHeight() const { return clientH_; }
  float InnerWidth() const override { return clientW_; }
  float InnerHeight() const override { return clientH_; }
  // The outer size in twips (client area and frame).
  float Width() const;
  float Height() const;
  void SetHeight(float twips);
  void SetWidth(float twips);
  // Resizes the client area, as the user would by dragging the frame.
  void ResizeClient(float widthTwips, float heightTwips);
  forms::WindowState WindowState() const;
  void SetWindowState(forms::WindowState s);

  bool Visible() const { return visible_; }
  bool Loaded() const { return loaded_; }
  void Show();
  void Hide();
  // Unloads the window: its controls' state is discarded; the handle creates a fresh one on the next touch.
  void Unload();

  // Every control of the window, containers' members included, in design order.
  const std::vector<Control*>& Controls() const { return all_; }

  // Events for controls that follow the window (the resizer).
  void OnLoad(std::function<void()> f) { loadListeners_.push_back(std::move(f)); }
  void OnResize(std::function<void()> f) { resizeListeners_.push_back(std::move(f)); }

  void PropertyChanged() override;

  // For the layer.
  FormWindow* Window() const { return window_; }
  void RunLoad();
  void HandleResize();
  void HandleCloseBox() { Form_CloseBox(); }
  void HandleKeyDown(int& keyCode, int& shift) { Form_KeyDown(keyCode, shift); }
  void Teardown();
  void PaintBackground(QPainter& p) override;

  // The size settles: a window being resized shows pictures not yet drawn at their new size from the nearest
  // size drawn, scaled, until its size has not changed for this long; then it is painted afresh, sharp.
  static constexpr int kSizeSettlesMs = 120;
  bool SizeSettling() const { return settling_; }
  // A stand-in was shown on the window while its size settled.
  void StandInShown() { standInsShown_ = true; }
  // Ends the settling now, as when the size has not changed for a moment.
  void SizeSettled();

 protected:
  friend class Container;
  // The window's own procedures.
  virtual void Form_Load() {}
  virtual void Form_Resize() {}
  virtual void Form_KeyDown(int& /*KeyCode*/, int& /*Shift*/) {}
  // The close box. By default it unloads the window.
  virtual void Form_CloseBox() { Unload(); }

 private:
  friend class FormRefBase;
  void ApplyFrame();
  // Runs the window's resize procedure and every resize listener.
  void RaiseResize();
  // The shown window changed size: its size settles from now.
  void SizeChanging();
  void BackgroundPictures(std::vector<PictureUse>& uses) const override;
  std::string name_;
  FormWindow* window_ = nullptr;
  std::vector<Control*> all_;
  std::vector<std::function<void()>> loadListeners_;
  std::vector<std::function<void()>> resizeListeners_;
  float clientW_ = 4800, clientH_ = 3600;
  forms::BorderStyle border_ = forms::BorderStyle::Sizable;
  bool minButton_ = true, maxButton_ = true, centred_ = true;
  bool visible_ = false;
  bool loaded_ = false;
  bool everShown_ = false;
  bool resizing_ = false;
  bool settling_ = false;
  bool standInsShown_ = false;
  QTimer* settleTimer_ = nullptr;  // owned by the window's widget
  FormRefBase* handle_ = nullptr;
};

// The handle of a window: reaches the loaded window, creating and loading it on first touch.
//
// A load may unload its own window (say, when its data cannot be read). The touch then goes on against one more
// fresh window; if that one's load unloads it too, the touch reaches that last window, unloaded, which stays alive
// until the current event is over as every unloaded window does. A touch therefore always reaches a live window
// and never loads more than two.
class FormRefBase {
 public:
  explicit FormRefBase(const char* name);
  FormRefBase(const FormRefBase&) = delete;
  FormRefBase& operator=(const FormRefBase&) = delete;
  virtual ~FormRefBase() = default;

  const char* Name() const { return name_; }
  bool Loaded() const { return current_ != nullptr; }
  // The loaded window, created and loaded first if needed.
  Form& Get();
  // The loaded window or null, never creating it.
  Form* IfLoaded() const { return current_; }
  void Unload() {
    if (current_ != nullptr) current_->Unload();
  }
  void Show();
  void Hide() {
    if (current_ != nullptr) current_->Hide();
  }
  // A throwaway window of this kind made from its design alone: not loaded, never shown, not reached by the
  // handle, and gone when `use` returns. It has no widgets, so that making it costs the desktop nothing (the
  // first widget a program makes sets up the desktop's accessibility, which takes a while). For what the design
  // shows, before the window is needed.
  void WithDesign(const std::function<void(Form&)>& use);

 protected:
  virtual Form* Create() = 0;

 private:
  friend class Form;
  const char* name_;
  Form* current_ = nullptr;
  int loadsRunning_ = 0;  // loads of this handle's windows under way (a load may touch the handle again)
  int freshThisTouch_ = 0;  // windows made since the touch from outside the loads began
  Form* newest_ = nullptr;  // the last window made, alive at least until the current event is over
};

template <class T>
class FormRef : public FormRefBase {
 public:
  explicit FormRef(const char* name) : FormRefBase(name) {}
  T* operator->() { return static_cast<T*>(&Get()); }
  T& operator*() { return static_cast<T&>(Get()); }
  T* IfLoadedAs() const { return static_cast<T*>(IfLoaded()); }

 protected:
  Form* Create() override { return new T(); }
};

// Draws ahead, in the background, the pictures the windows' designs show at their design sizes, so that the
// windows open at once when they are asked for (the callers while the start window waits for a choice).
void DrawPicturesAhead(std::initializer_list<FormRefBase*> windows);
// Draws ahead, in the background, the pictures of the design of a window about to be shown for the first time (as
// DesignPictureRequests gives them, the largest first) that are not kept yet, on three threads, while the window
// is made and mapped: its first paint then waits only for what is not drawn by then. For the program's first
// window: text drawn on a thread sets its fonts up on that thread, one size at a time across all threads, which on
// a fresh start costs more than the drawing; three threads let the start window's three large pictures be drawn
// side by side, and more gain nothing.
void DrawPicturesAheadOf(const std::vector<ArtRequest>& design);
// The pictures a window's design shows at their design sizes, for a screen of `dpr` device pixels a pixel, the
// largest first.
std::vector<ArtRequest> DesignPictureRequests(FormRefBase& window, qreal dpr);
// Runs `task` once, just after `shown` has first been painted: what the host sees first is not kept waiting.
void AfterFirstPaint(Form& shown, std::function<void()> task);
// Paints a shown window and everything on it again, as after the pictures it shows were drawn anew.
void PaintAgain(Form& shown);

// The loaded windows, in load order.
std::vector<Form*> LoadedForms();
// Every window handle of the program.
const std::vector<FormRefBase*>& AllFormHandles();
// Unloads a window through its handle; a window that is not loaded is not created for this.
inline void Unload(FormRefBase& f) { f.Unload(); }

}  // namespace forms
