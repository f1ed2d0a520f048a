// Fitting a label's text into the label: the largest size of its font, from the font's own size down to the
// smallest the label allows, at which the whole text shows. Words stay whole where any size allows it; where
// none does (a word wider than the label), lines break inside words; where even that cannot hold the text at
// the smallest size, the part that shows ends with "…", so that the cut can be seen.

#include "forms/label_fit_p.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

bool Fits(const QFont& font, int flags, const QSize& room, const QString& text) {
  const QFontMetricsF fm(font);
  // Laid out in the label's width, with all the height it could want.
  const QRectF laid = fm.boundingRect(QRectF(0, 0, room.width(), 1e6), flags, text);
  return laid.width() <= room.width() && laid.height() <= room.height();
}

int PixelsOfPoints(float points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

}  // namespace

FittedText FitLabelText(const QFont& font, int align, const QSize& room, const QString& text, float smallestPoints) {
  const int wordWrap = align | Qt::AlignTop | Qt::TextWordWrap;
  FittedText fitted{font, wordWrap, text};
  if (smallestPoints <= 0 || text.isEmpty() || room.isEmpty()) return fitted;
  const int largest = font.pixelSize();
  const int smallest = std::min(largest, PixelsOfPoints(smallestPoints));
  const int wrapAnywhere = align | Qt::AlignTop | Qt::TextWrapAnywhere;
  for (int flags : {wordWrap, wrapAnywhere}) {
    fitted.flags = flags;
    for (int px = largest; px >= smallest; --px) {
      fitted.font.setPixelSize(px);
      if (Fits(fitted.font, flags, room, text)) return fitted;
    }
  }
  // Not even the smallest size holds it all: as much as shows, and the ellipsis; words are kept whole unless one
  // of them is wider than the label.
  const QFontMetricsF fm(fitted.font);
  qreal widestWord = 0;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
    widestWord = std::max(widestWord, fm.horizontalAdvance(word));
  fitted.flags = widestWord > room.width() ? wrapAnywhere : wordWrap;
  int shown = 0;
  for (int lo = 0, hi = static_cast<int>(text.size()) - 1; lo <= hi;) {
    const int mid = (lo + hi) / 2;
    if (Fits(fitted.font, fitted.flags, room, text.left(mid) + kEllipsis)) {
      shown = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  fitted.text = text.left(shown) + kEllipsis;
  return fitted;
}

}  // namespace forms
