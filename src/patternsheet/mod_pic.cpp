#include "patternsheet/mod_pic.h"

#include <cmath>

namespace modPIC {

namespace {

// A place or size held as a whole number of twips: to the nearest, halves to the even neighbour.
float WholeTwips(float twips) { return std::nearbyint(twips); }

}  // namespace

forms::Picture CaptureWindowPicture(forms::PictureBox& source, forms::PictureBox& scratch) {
  // A flat, borderless scratch box out of sight, keeping its place.
  scratch.Visible = false;
  scratch.AutoRedraw = true;
  scratch.Appearance = 0;
  scratch.AutoSize = false;
  scratch.BorderStyle = 0;
  const float left = WholeTwips(scratch.Left), top = WholeTwips(scratch.Top);
  // The size of its window's inner area.
  forms::Form& window = *scratch.ParentForm();
  scratch.Height = WholeTwips(window.ScaleHeight());
  scratch.Width = WholeTwips(window.ScaleWidth());
  scratch.Left = left;
  scratch.Top = top;
  // The source drawn off-screen into the scratch box's persistent image; the source is not changed.
  scratch.Cls();
  scratch.PaintPicture(forms::Capture(source), 0, 0);
  return scratch.Image();
}

bool SaveWindowPicture(forms::PictureBox& source, forms::PictureBox& scratch, const std::string& fileName) {
  return CaptureWindowPicture(source, scratch).Save(fileName);
}

}  // namespace modPIC
