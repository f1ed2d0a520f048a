#include "caller90/value_text.h"

namespace caller90 {

int ExactNumber(const std::string& text, int lo, int hi) {
  if (text.empty() || text.size() > 9) return -1;
  int n = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    n = n * 10 + (ch - '0');
  }
  if (std::to_string(n) != text) return -1;  // a leading zero
  return n >= lo && n <= hi ? n : -1;
}

void ShowOnly(forms::ControlArray<forms::Image>& set, int k) {
  ShowAll(set, false);
  if (set.Exists(k)) set(k).Visible = true;
}

void ShowAll(forms::ControlArray<forms::Image>& set, bool visible) {
  set.ForEach([visible](forms::Image& img) { img.Visible = visible; });
}

}  // namespace caller90
