#pragma once
// The check that a label shows all of its text: the window drawn off-screen, the text's ink found by drawing it
// once with its caption and once without, and the text as the label lays it out measured against the label.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <cmath>
#include <functional>
#include <string>

#include "forms/forms.h"
#include "forms/widgets_p.h"

namespace orvik_test {

// The longest names a host can give a custom pattern (100 characters): words, and one word without a blank.
inline const std::string kLongestName =
    "Grandma Rose's Saturday Night Double Diamond Special With Extra Corners For The Whole Village Halls";
inline const std::string kLongestWord = "Supercalifragilistic" "Supercalifragilistic" "Supercalifragilistic"
                                        "Supercalifragilistic" "Supercalifragilistic";

// The pixels where two drawings of a window differ, inside and outside a rectangle.
struct Ink {
  int inside = 0, outside = 0;
  QRect box;  // the smallest rectangle holding every differing pixel
};

inline Ink InkBetween(const QImage& with, const QImage& without, const QRect& label) {
  Ink ink;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      ++(label.contains(x, y) ? ink.inside : ink.outside);
      ink.box |= QRect(x, y, 1, 1);
    }
  return ink;
}

// The text as `label` lays it out now, in pixels: its caption in the font and the line breaking it is drawn
// with, laid into the label's width.
inline QRectF LaidOut(const forms::Label& label, const forms::Label::DrawnText& drawn) {
  QFont font = forms::ToQFont(label.Font);
  font.setPixelSize(drawn.pixelSize);
  const int align = label.Alignment == forms::kAlignCentre ? Qt::AlignHCenter
                    : label.Alignment == forms::kAlignRight ? Qt::AlignRight
                                                               : Qt::AlignLeft;
  const int flags = align | Qt::AlignTop | (drawn.breaksWords ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
  const QRect rect = forms::PixelRect(label.Left, label.Top, label.Width, label.Height);
  return QFontMetricsF(font).boundingRect(QRectF(0, 0, rect.width(), 1e6), flags,
                                          QString::fromStdString(label.Caption));
}

// `label` lays all of its caption out within its rectangle: drawn whole (not cut short), at no less than the
// smallest readable size.
inline void ExpectLaidOutWhole(const forms::Label& label) {
  const std::string caption = label.Caption;
  SCOPED_TRACE(label.Name + ": \"" + caption + "\"");
  const forms::Label::DrawnText drawn = label.Drawn();
  EXPECT_EQ(drawn.text, caption) << "cut short";
  EXPECT_GE(drawn.pixelSize, static_cast<int>(std::lround(forms::kSmallestReadablePoints * 96.0 / 72.0)));
  const QRect rect = forms::PixelRect(label.Left, label.Top, label.Width, label.Height);
  const QRectF laid = LaidOut(label, drawn);
  EXPECT_LE(laid.width(), rect.width());
  EXPECT_LE(laid.height(), rect.height());
}

// `label`, a label placed straight on the window `w`, shows the whole of its caption: laid out whole, and on the
// window drawn off-screen its ink lies inside the label's rectangle, as wide and as tall as the text laid out.
// `show` makes the window show a text in the label, for a label that only its window writes.
inline void ExpectWholeTextShown(forms::Form& w, const forms::Label& label,
                                 const std::function<void(const std::string&)>& show) {
  ExpectLaidOutWhole(label);
  const std::string caption = label.Caption;
  SCOPED_TRACE(label.Name + ": \"" + caption + "\"");
  const QRect rect = forms::PixelRect(label.Left, label.Top, label.Width, label.Height);
  const QRectF laid = LaidOut(label, label.Drawn());
  const QImage with = forms::CaptureForm(w).Image().convertToFormat(QImage::Format_RGB32);
  show("");
  const QImage without = forms::CaptureForm(w).Image().convertToFormat(QImage::Format_RGB32);
  show(caption);
  const Ink ink = InkBetween(with, without, rect);
  EXPECT_GT(ink.inside, 0) << "the text is drawn";
  EXPECT_EQ(ink.outside, 0);
  // The glyphs' ink fills most of the laid-out width and lies within its height; a text cut at the label's
  // edge would be laid out larger than the label, as checked above.
  EXPECT_GE(ink.box.width(), laid.width() * 0.8);
  EXPECT_LE(ink.box.height(), std::ceil(laid.height()) + 1);
}

inline void ExpectWholeTextShown(forms::Form& w, forms::Label& label) {
  ExpectWholeTextShown(w, label, [&label](const std::string& text) { label.Caption = text; });
}

}  // namespace orvik_test
