#pragma once
// What the pictures of the 75-ball caller window share: its picture names, the numbers and their columns,
// the colours of its left bar (which some tiles repeat in their corners) and drawing in design pixels.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>

#include "assets/artwork.h"

namespace assets::caller75 {

// Picture names: a control X of the window shows "bingo1.X", member i of an array A shows "bingo1.A/i".
inline std::string Name(const std::string& control) { return "bingo1." + control; }
inline std::string Name(const std::string& array, int index) {
  return "bingo1." + array + "/" + std::to_string(index);
}

// Registers one picture under the window's name for it; `w` and `h` are the control's size in twips.
inline bool Single(const std::string& control, double w, double h, Draw draw) {
  return Register(Name(control), {w, h}, std::move(draw));
}
// Registers the members `first` to `last` of an array, all of one size, drawn by one routine given the index.
inline bool Array(const std::string& array, int first, int last, double w, double h,
                  const std::function<void(QPainter&, const QRectF&, int)>& draw) {
  for (int i = first; i <= last; ++i)
    Register(Name(array, i), {w, h}, [draw, i](QPainter& p, const QRectF& r) { draw(p, r, i); });
  return true;
}

// The number k (1 to 75): its column 0 to 4 (B, I, N, G, O), its letter and its name ("B1" .. "O75").
inline int ColumnOf(int k) { return (k - 1) / 15; }
inline QChar LetterOf(int k) { return QChar("BINGO"[ColumnOf(k)]); }
inline QString NumberName(int k) { return QString(LetterOf(k)) + QString::number(k); }

// The window's left bar runs from a light blue at its top to a deep blue at its foot; the tiles that stand
// on it fill their corners with the bar's colour at their height. `yTwips` is a height in the window.
QColor LeftBarColour(double yTwips);

// Sets the painter so that a picture designed at `design` pixels fills the rectangle `r`, stretched.
void InDesignSpace(QPainter& p, const QRectF& r, QSizeF design);

}  // namespace assets::caller75
