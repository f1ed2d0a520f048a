/*
 * Builds the texts of 0 to 90 once, and switches stacked pictures on or off by index.
 */
#include "caller90/value_text.h"

#include <array>

namespace caller90 {

const std::string& DecimalText(int n) {
  static const std::array<std::string, 91> texts = [] {
    std::array<std::string, 91> t;
    for (int k = 0; k <= 90; ++k) t[static_cast<size_t>(k)] = std::to_string(k);
    return t;
  }();
  // n must lie in 0 to 90: this index is not checked.
  return texts[static_cast<size_t>(n)];
}

void ShowOnly(forms::ControlArray<forms::Image>& set, int k) {
  ShowAll(set, false);
  if (set.Exists(k)) set(k).Visible = true;
}

void ShowAll(forms::ControlArray<forms::Image>& set, bool visible) {
  set.ForEach([visible](forms::Image& img) { img.Visible = visible; });
}

}  // namespace caller90
