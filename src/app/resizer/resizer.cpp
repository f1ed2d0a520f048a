#include "app/resizer/resizer.h"

namespace app {

namespace {
// The control's own picture: 32 x 32 pixels.
constexpr float kOwnSize = 32 * forms::kTwipsPerPixel;
}  // namespace

Resizer::Resizer() {
  // The resizer does its work unseen; the host has no use for its picture on the running window.
  Visible.SetQuietly(false);
}

void Resizer::Attach(forms::Container* parent) {
  forms::Control::Attach(parent);
  parentForm_ = parent != nullptr ? parent->OwnerForm() : nullptr;
  if (parentForm_ == nullptr) return;  // not on a window: never rescales anything
  parentForm_->OnLoad([this] { ParentForm_Load(); });
  parentForm_->OnResize([this] { ParentForm_Resize(); });
}

void Resizer::ParentForm_Load() {
  recordedWidth_ = 0;
  recordedHeight_ = 0;
  ratio_ = parentForm_->Width() != 0 ? parentForm_->Height() / parentForm_->Width() : 0;
}

void Resizer::ParentForm_Resize() {
  // A minimised window, or one with no client area, gives no factor to scale by: it is passed over.
  if (parentForm_->WindowState() == forms::WindowState::Minimized || parentForm_->ScaleWidth() <= 0 ||
      parentForm_->ScaleHeight() <= 0) {
    return;
  }
  if (HasRecord()) {
    Refresh();
  } else {
    Rebuild();
  }
  if (Resised) {
    auto f = Resised;
    f();
  }
}

void Resizer::Rebuild() {
  if (parentForm_ == nullptr) return;
  recordedWidth_ = parentForm_->ScaleWidth();
  recordedHeight_ = parentForm_->ScaleHeight();
  const auto& controls = parentForm_->Controls();
  entries_.assign(controls.size(), ResizerEntry{});
  for (size_t i = 0; i < controls.size(); ++i) {
    forms::Control* c = controls[i];
    ResizerEntry& e = entries_[i];
    e.control = c;
    if (c->HasGeometry()) {
      e.Left = c->Left;
      e.Top = c->Top;
      e.Width = c->Width;
      e.Height = c->Height;
    }
    if (forms::Font* f = c->GetFont()) e.FontSize = f->Size;
  }
}

void Resizer::Refresh() {
  if (busy_ || parentForm_ == nullptr) return;
  if (KeepRatio) {
    busy_ = true;
    parentForm_->SetHeight(parentForm_->Width() * ratio_);
    busy_ = false;
  }
  const float xr = parentForm_->ScaleWidth() / recordedWidth_;
  const float yr = parentForm_->ScaleHeight() / recordedHeight_;
  if (!(xr > 0) || !(yr > 0)) return;
  const float fr = xr < yr ? xr : yr;
  for (const ResizerEntry& e : entries_) {
    forms::Control* c = e.control;
    if (c == nullptr) continue;
    if (ResizeFont) {
      if (forms::Font* f = c->GetFont()) f->Size = fr * e.FontSize;
    }
    if (!c->HasGeometry()) continue;
    c->Left = xr * e.Left;
    c->Top = yr * e.Top;
    c->Width = xr * e.Width;
    c->Height = yr * e.Height;
  }
  // The resizer keeps its own size equal to its picture's.
  Width = kOwnSize;
  Height = kOwnSize;
}

}  // namespace app
