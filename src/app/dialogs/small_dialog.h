#pragma once
// The frame the small dialogs share: a fixed single border with a close box and no minimise or maximise
// box, centred on the screen when first shown, a background picture over the whole client area that
// carries most of the dialog's text, and picture buttons. Each dialog has one instance (its global
// handle), is shown modeless and closes by unloading itself; its close box does what its own close
// button does.

#include <functional>
#include <string>

#include "assets/dialog_sizes.h"
#include "forms/forms.h"

namespace app {

using assets::DialogSize;
using assets::kAboutSize;
using assets::kCalledNumberORDERSize;
using assets::kCustomSavedSize;
using assets::kHelpStuffSize;
using assets::kShortCuts2Size;
using assets::kStartOverSize;

class SmallDialog : public forms::Form {
 protected:
  explicit SmallDialog(const std::string& name) : forms::Form(name) {}

  // The frame: caption, outer size, and the background picture "<Name>.background".
  void Frame(const std::string& caption, DialogSize size);
  // A picture button "<Name>.<control>" stretched to its place, running `click`.
  forms::Image& AddButton(forms::Image& button, const std::string& control, float left, float top, float width,
                          float height, std::function<void()> click);
  // A picture without a handler, "<Name>.<control>", stretched to its place.
  forms::Image& AddPicture(forms::Image& image, const std::string& control, float left, float top, float width,
                           float height);
};

}  // namespace app
