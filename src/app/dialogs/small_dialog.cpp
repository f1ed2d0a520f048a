/*
 * Builds what the small dialogs share: the window frame, and picture controls whose image names
 * are derived from the form's own name.
 */
#include "app/dialogs/small_dialog.h"

namespace app {

void SmallDialog::Frame(const std::string& caption, DialogSize size) {
  Caption = caption;
  SetDesign(size.ClientWidth(), size.ClientHeight(), forms::BorderStyle::FixedSingle, /*minButton=*/false,
            /*maxButton=*/false, /*centred=*/true);
  Form::Picture = Name() + ".background";
}

forms::Image& SmallDialog::AddButton(forms::Image& button, const std::string& control, float left, float top,
                                     float width, float height, std::function<void()> click) {
  // The handler goes on the same image that AddPicture has just placed and stretched.
  return AddPicture(button, control, left, top, width, height).OnClick(std::move(click));
}

forms::Image& SmallDialog::AddPicture(forms::Image& image, const std::string& control, float left, float top,
                                      float width, float height) {
  // In the dialog named "StartOver", the control "Exit" gets the picture "StartOver.Exit".
  Add(image, control, left, top, width, height).Pic(Name() + "." + control);
  image.Stretch = true;
  return image;
}

}  // namespace app
