#pragma once
// The check that a label shows all of its text, or as much as it can: the window drawn off-screen, the text's ink
// found by drawing it once with its caption and once without, and the text as the label lays it out measured
// against the room the label lays it into.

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

// The room `label` lays its text into, in pixels of its container: the label, or the part of it inside its
// border and insets.
inline QRect Room(const forms::Label::DrawnText& drawn) {
  return QRect(drawn.roomLeft, drawn.roomTop, drawn.roomWidth, drawn.roomHeight);
}

// The text as `label` lays it out now, in pixels: what it draws, in the font and the line breaking it is drawn
// with, laid into the width of its room.
inline QRectF LaidOut(const forms::Label& label, const forms::Label::DrawnText& drawn) {
  QFont font = forms::ToQFont(label.Font);
  font.setPixelSize(drawn.pixelSize);
  const int align = label.Alignment == forms::kAlignCentre ? Qt::AlignHCenter
                    : label.Alignment == forms::kAlignRight ? Qt::AlignRight
                                                               : Qt::AlignLeft;
  const int flags = align | Qt::AlignTop | (drawn.breaksWords ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
  return QFontMetricsF(font).boundingRect(QRectF(0, 0, drawn.roomWidth, 1e6), flags,
                                          QString::fromStdString(drawn.text));
}

// `label` lays out within its room, at no less than the smallest readable size, all of its caption or, where
// that size cannot hold it all, its start followed by "…".
inline void ExpectLaidOutWithin(const forms::Label& label) {
  const std::string caption = label.Caption;
  SCOPED_TRACE(label.Name + ": \"" + caption + "\"");
  const forms::Label::DrawnText drawn = label.Drawn();
  const std::string mark = "\u2026";
  if (drawn.text != caption) {
    ASSERT_TRUE(drawn.text.ends_with(mark)) << "cut without its mark: " << drawn.text;
    EXPECT_TRUE(caption.starts_with(drawn.text.substr(0, drawn.text.size() - mark.size()))) << drawn.text;
  }
  EXPECT_GE(drawn.pixelSize, static_cast<int>(std::lround(forms::kSmallestReadablePoints * 96.0 / 72.0)));
  const QRect room = Room(drawn);
  EXPECT_TRUE(forms::PixelRect(label.Left, label.Top, label.Width, label.Height).contains(room));
  const QRectF laid = LaidOut(label, drawn);
  EXPECT_LE(laid.width(), room.width());
  EXPECT_LE(laid.height(), room.height());
}

// `label` lays all of its caption out within its room: drawn whole (not cut short), at no less than the
// smallest readable size.
inline void ExpectLaidOutWhole(const forms::Label& label) {
  EXPECT_EQ(label.Drawn().text, label.Caption.get()) << label.Name << ": cut short";
  ExpectLaidOutWithin(label);
}

// On the window `w` drawn off-screen, the ink of `label`'s text, a label placed straight on the window: drawn
// (some of it inside the label's room), none of it outside the room, and, when `ground` is given, none of it on
// a pixel that `ground` refuses as the window shows it without the text. `show` makes the window show a text in
// the label. The ink's box.
inline QRect ExpectInkWithinRoom(forms::Form& w, const forms::Label& label,
                                 const std::function<void(const std::string&)>& show,
                                 const std::function<bool(QRgb)>& ground = {}) {
  const std::string caption = label.Caption;
  SCOPED_TRACE(label.Name + ": \"" + caption + "\"");
  const QRect room = Room(label.Drawn());
  const QImage with = forms::CaptureForm(w).Image().convertToFormat(QImage::Format_RGB32);
  show("");
  const QImage without = forms::CaptureForm(w).Image().convertToFormat(QImage::Format_RGB32);
  show(caption);
  const Ink ink = InkBetween(with, without, room);
  EXPECT_GT(ink.inside, 0) << "the text is drawn";
  EXPECT_EQ(ink.outside, 0);
  if (ground) {
    int off = 0;
    for (int y = ink.box.top(); y <= ink.box.bottom(); ++y)
      for (int x = ink.box.left(); x <= ink.box.right(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y) && !ground(without.pixel(x, y))) ++off;
    EXPECT_EQ(off, 0) << "pixels of the text off its ground";
  }
  return ink.box;
}

// `label`, a label placed straight on the window `w`, shows the whole of its caption: laid out whole, and on the
// window drawn off-screen its ink lies inside the label's room, as wide and as tall as the text laid out.
// `show` makes the window show a text in the label, for a label that only its window writes.
inline void ExpectWholeTextShown(forms::Form& w, const forms::Label& label,
                                 const std::function<void(const std::string&)>& show) {
  ExpectLaidOutWhole(label);
  const std::string caption = label.Caption;
  SCOPED_TRACE(label.Name + ": \"" + caption + "\"");
  const QRectF laid = LaidOut(label, label.Drawn());
  const QRect box = ExpectInkWithinRoom(w, label, show);
  // The glyphs' ink fills most of the laid-out width and lies within its height; a text cut at the room's
  // edge would be laid out larger than the room, as checked above.
  EXPECT_GE(box.width(), laid.width() * 0.8);
  EXPECT_LE(box.height(), std::ceil(laid.height()) + 1);
}

inline void ExpectWholeTextShown(forms::Form& w, forms::Label& label) {
  ExpectWholeTextShown(w, label, [&label](const std::string& text) { label.Caption = text; });
}

}  // namespace orvik_test
