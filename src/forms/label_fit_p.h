#pragma once
// How a label lays its text into its rectangle when it shrinks its text to fit. Private to the layer.

#include <QFont>
#include <QSize>
#include <QString>

namespace forms {

struct FittedText {
  QFont font;     // the label's font at the size the text is drawn in
  int flags;      // the alignment and how lines break
  QString text;   // what is drawn: the whole text, or its start and "…"
};

// The text laid into `room` pixels, from the font's size down to `smallestPoints` (0: the font as it is, lines
// broken between words, whatever does not fit cut).
FittedText FitLabelText(const QFont& font, int align, const QSize& room, const QString& text, float smallestPoints);

}  // namespace forms
