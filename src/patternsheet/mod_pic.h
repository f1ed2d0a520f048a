#pragma once
// Capturing what a picture box shows into a picture: a second, hidden picture box on the same window (the
// scratch box) takes the size of the window's inner area, the source box is drawn off-screen into the
// scratch box's persistent image, and that image is the capture. Nothing is copied from the screen, so the
// source may be hidden, covered or larger than the screen.

#include <string>

#include "forms/forms.h"

namespace modPIC {

// Draws the source box into the scratch box's persistent image and gives that image back. Afterwards the
// scratch box is hidden, flat, without a border and not docked, stands where it stood and has the size of
// its window's inner area; the source box is as it was.
forms::Picture CaptureWindowPicture(forms::PictureBox& source, forms::PictureBox& scratch);

// The same, written to a bitmap file, whole or not at all (a file of that name is replaced). False when the
// file could not be written.
bool SaveWindowPicture(forms::PictureBox& source, forms::PictureBox& scratch, const std::string& fileName);

}  // namespace modPIC
