#pragma once
// The printer: the system's default printer takes the job. Drawing collects the page; EndDoc sends the
// document. Where no printer exists, or the job fails, the user gets a clear message, nothing is sent and
// EndDoc reports false.

#include <string>
#include <vector>

#include "forms/color.h"
#include "forms/picture.h"

namespace forms {

class Form;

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
  void Line(float x1, float y1, float x2, float y2, OleColor color, bool box = false, bool filled = false);
  void NewPage();
  // Ends the document and sends it to the printer.
  bool EndDoc();
  // Abandons the document being collected.
  void KillDoc();
  // Prints a window's client area at its own size. Each of these two is a print job of its own: a document
  // being collected on any printer object is left as it is.
  static bool PrintForm(Form& form);
  // Prints a picture scaled to fill the printable page, keeping its proportions.
  static bool PrintFitted(const Picture& pic);

  // The printable page in twips.
  float PageWidth() const;
  float PageHeight() const;

  struct Op;

 private:
  std::vector<std::vector<Op>> pages_;
  float cursorY_ = 0;
};

extern PrinterObject Printer;

}  // namespace forms
