#include "caller90/value_text.h"

namespace caller90 {

void ShowOnly(forms::ControlArray<forms::Image>& set, int k) {
  ShowAll(set, false);
  if (set.Exists(k)) set(k).Visible = true;
}

void ShowAll(forms::ControlArray<forms::Image>& set, bool visible) {
  set.ForEach([visible](forms::Image& img) { img.Visible = visible; });
}

}  // namespace caller90
