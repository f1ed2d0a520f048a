#pragma once
// The resizer: a control placed on a resizable window that makes every control of the window follow the
// window's size. It records the layout at the window's first resize after its load (when it is first
// shown) and from then on recomputes every control from that record, so that resizing never accumulates
// error and the recorded size gives back the recorded layout. After each resize it raises Resised.

#include <functional>
#include <vector>

#include "forms/forms.h"

namespace app {

class Resizer : public forms::Control {
 public:
  Resizer();

  bool ResizeFont = false;  // scale font sizes too, by the smaller of the two factors
  bool KeepRatio = false;   // keep the window's height-to-width ratio taken at load

  // Raised at the end of every handling of the window's resize.
  std::function<void()> Resised;

  // Takes the record of every control's place, size and font size.
  void Rebuild();
  // Rescales every control from the record.
  void Refresh();

  bool HasRecord() const { return recordedWidth_ != 0 && recordedHeight_ != 0; }
  bool ReceivesMouse() const override { return false; }

 protected:
  void Attach(forms::Container* parent) override;

 private:
  struct ResizerEntry {
    forms::Control* control = nullptr;
    float Left = 0, Top = 0, Width = 0, Height = 0;
    float FontSize = 0;
  };
  void ParentForm_Load();
  void ParentForm_Resize();

  forms::Form* parentForm_ = nullptr;
  std::vector<ResizerEntry> entries_;
  float recordedWidth_ = 0;
  float recordedHeight_ = 0;
  float ratio_ = 0;
  bool busy_ = false;
};

}  // namespace app
