#pragma once
// The printer: the system's default printer takes the job. Drawing collects the page; EndDoc sends the
// document. Where no printer exists, or the job fails, the user gets a clear message, nothing is sent and
// EndDoc reports false.
//
// The page is the default printer's default paper (A4 on a default set-up; the test printer's PDF is A4 too).
// Places and sizes are in twips. The printer's coordinates start at the top-left
// corner of the printable area, not of the sheet: a picture drawn at (0, 0) lands on the first spot the
// printer can mark, PrintableArea().Left twips in from the sheet's left edge and PrintableArea().Top down from
// its top edge. A layout that must fit the page fits PrintableArea().Width by PrintableArea().Height.

#include <string>
#include <vector>

#include "forms/color.h"
#include "forms/picture.h"

namespace forms {

class Form;

// A rectangle on a sheet of paper, in twips from the sheet's top-left corner.
struct PageArea {
  float Left = 0, Top = 0, Width = 0, Height = 0;
};

class PrinterObject {
 public:
  PrinterObject();
  ~PrinterObject();
  PrinterObject(const PrinterObject&) = delete;
  PrinterObject& operator=(const PrinterObject&) = delete;

  // Draws a picture at X, Y with a size in twips; a size of 0 or less prints the picture at its own size.
  void PaintPicture(const Picture& pic, float x, float y, float width = 0, float height = 0);
  // Prints a line of text (an empty line opens the job without drawing anything).
  void Print(const std::string& text = "");
  // Draws a line or a box between two corners, in twips.
  void Line(float x1, float y1, float x2, float y2, Colour color, bool box = false, bool filled = false);
  void NewPage();
  // Ends the document and sends it to the printer.
  bool EndDoc();
  // Abandons the document being collected.
  void KillDoc();
  // Prints a window's client area at its own size. Each of these two is a print job of its own: a document
  // being collected on any printer object is left as it is.
  static bool PrintForm(Form& form);
  // Prints a picture scaled to fill the printable area, keeping its proportions, from the area's top-left corner.
  static bool PrintFitted(const Picture& pic);

  // The whole sheet of the default printer's default paper, in twips. Where no printer exists it is the
  // sheet of a default set-up (A4), so that a layout can still be made.
  float PageWidth() const;
  float PageHeight() const;
  // The part of the sheet the printer can mark, in twips from the sheet's top-left corner; drawing places
  // are measured from its top-left corner.
  PageArea PrintableArea() const;

  struct Op;

 private:
  std::vector<std::vector<Op>> pages_;
  float cursorY_ = 0;
};

extern PrinterObject Printer;

}  // namespace forms
