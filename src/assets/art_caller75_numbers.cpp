// Number pictures of the 75-ball caller: the big current-number tiles and the start tile, the previous-number
// tiles, the board lamps, the call count, the countdown seconds and the auto-call periods with the speed
// ladder's marks.

#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "assets/art_caller75.h"
#include "assets/kit.h"
#include "assets/text_outline.h"

namespace assets::caller75 {

QColor LeftBarColour(double yTwips) {
  // Linear from the top of the bar (8100 twips high), through #317DE6 and #2A63DC at the big tile's corners.
  double t = std::clamp(yTwips / 8100.0, 0.0, 1.0);
  auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(mix(50, 23), mix(129, 28), mix(232, 193));
}

void InDesignSpace(QPainter& p, const QRectF& r, QSizeF design) {
  p.translate(r.topLeft());
  p.scale(r.width() / design.width(), r.height() / design.height());
}

namespace {

using namespace kit;

// ---------------------------------------------------------------------------------------------------------
// The 165 x 150 pixel tiles: one template, a caption band above a separator and a body below it.

const QSizeF kTile(165, 150);

struct TileStyle {
  QColor cornerTop, cornerBottom;  // the bar behind the tile's corners
  QColor frameCorner, frameMiddle, highlight;
  QColor centre, rim;  // the body's radial gradient
  QColor separator;
  QColor captionOutline;
};

// The big current number, on the blue of the top of the left bar.
const TileStyle kCurrentStyle{QColor(0x31, 0x7D, 0xE6), QColor(0x2A, 0x63, 0xDC), QColor(0x1E, 0x93, 0xEB),
                              QColor(0x22, 0x9E, 0xEF), QColor(0x26, 0xC9, 0xFA), QColor(0x2D, 0x9D, 0xF3),
                              QColor(0x15, 0x49, 0xD6), QColor(0x28, 0xDB, 0xFF), QColor(0xBD, 0x14, 0x19)};

// The previous number, a green tile lower on the bar (2520 to 4770 twips).
const TileStyle kPreviousStyle{LeftBarColour(2600), LeftBarColour(4690), QColor(0x3A, 0xC0, 0x4A),
                               QColor(0x52, 0xD8, 0x5E), QColor(0x9C, 0xF5, 0x7A), QColor(0x3F, 0xC8, 0x4C),
                               QColor(0x0C, 0x6A, 0x1E), QColor(0xB8, 0xFF, 0x8A), QColor(0x0A, 0x4A, 0x12)};

// The spare previous-number tiles, in the older teal style.
const TileStyle kSpareStyle{LeftBarColour(2600), LeftBarColour(4690), QColor(0x1C, 0x9C, 0x8C),
                            QColor(0x30, 0xB8, 0xA6), QColor(0x7C, 0xEE, 0xDD), QColor(0x2A, 0xB8, 0xA0),
                            QColor(0x0A, 0x55, 0x5A), QColor(0x9A, 0xFF, 0xEE), QColor(0x06, 0x3C, 0x40)};

// A glyph outline scaled to `capHeight` pixels tall and centred on `centre`; a text too wide for `maxWidth` is
// first narrowed (down to 80 %) and then made smaller. The same scale serves every text measured alike.
void PlaceText(QPainter& p, const QPainterPath& path, QPointF centre, qreal capHeight, qreal maxWidth,
               const QColor& fill, const QColor& outline, qreal outlineWidth, qreal widthOfWidest = 0) {
  QRectF b = path.boundingRect();
  if (b.isEmpty()) return;
  qreal sy = capHeight / b.height();
  qreal widest = std::max(widthOfWidest, b.width());
  qreal sx = sy;
  if (widest * sx + 2 * outlineWidth > maxWidth) {
    sx = std::max(sy * 0.8, (maxWidth - 2 * outlineWidth) / widest);
    if (widest * sx + 2 * outlineWidth > maxWidth) {
      qreal shrink = (maxWidth - 2 * outlineWidth) / (widest * sx);
      sx *= shrink;
      sy *= shrink;
    }
  }
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(sx, sy);
  t.translate(-b.center().x(), -b.center().y());
  DrawOutlined(p, t.map(path), fill, outline, outlineWidth);
}

QPainterPath GlyphPath(const QString& text) { return TextPath(text, Sans(100, true), Qt::AlignHCenter); }

void DrawTile(QPainter& p, const QRectF& r, const TileStyle& s, const QString& caption) {
  p.save();
  InDesignSpace(p, r, kTile);
  const QRectF all(0, 0, kTile.width(), kTile.height());
  // The bar behind the corners.
  p.fillRect(QRectF(0, 0, 165, 75), s.cornerTop);
  p.fillRect(QRectF(0, 75, 165, 75), s.cornerBottom);
  const qreal radius = 11;
  QPainterPath shape;
  shape.addRoundedRect(all, radius, radius);
  // Body: darker with the distance from the centre.
  QRadialGradient body(QPointF(82, 74), 105);
  body.setColorAt(0, s.centre);
  body.setColorAt(1, s.rim);
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawPath(shape);
  // Frame, brighter at the middle of each edge.
  QRadialGradient frame(QPointF(82, 74), 105);
  frame.setColorAt(0.68, s.frameMiddle);
  frame.setColorAt(1, s.frameCorner);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(frame), 2));
  p.drawRoundedRect(all.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  // Highlight along the rounded corners.
  p.setPen(QPen(s.highlight, 1.2));
  const qreal d = 2 * (radius - 1);
  p.drawArc(QRectF(1, 1, d, d), 90 * 16, 90 * 16);
  p.drawArc(QRectF(164 - d, 1, d, d), 0, 90 * 16);
  p.drawArc(QRectF(1, 149 - d, d, d), 180 * 16, 90 * 16);
  p.drawArc(QRectF(164 - d, 149 - d, d, d), 270 * 16, 90 * 16);
  // Separator under the caption band.
  p.setPen(QPen(s.separator, 1));
  p.drawLine(QPointF(2, 23.5), QPointF(163, 23.5));
  // Caption, capitals 16 pixels tall between rows 2 and 20.
  PlaceText(p, GlyphPath(caption), QPointF(82, 11.5), 16, 151, Qt::white, s.captionOutline, 1.3);
  p.restore();
}

// The body text of a tile, in design pixels: the column letter, a space and the number, as large as the tile
// allows (the B column a little smaller); every tile of a column gets the same size.
void DrawTileNumber(QPainter& p, const QRectF& r, int k, const QColor& outline, qreal outlineWidth) {
  p.save();
  InDesignSpace(p, r, kTile);
  QString text = QString(LetterOf(k)) + " " + QString::number(k);
  // Two-digit texts of a column share one width; measure with the column's widest.
  QRectF widest = GlyphPath(QString(LetterOf(k)) + " 88").boundingRect();
  qreal cap = ColumnOf(k) == 0 ? 57 : 63;
  PlaceText(p, GlyphPath(text), QPointF(82, 83), cap, 154, Qt::white, outline, outlineWidth, widest.width());
  p.restore();
}

// The outline colours of the big numbers by column.
QColor CurrentOutline(int column) {
  static const QColor kOutline[] = {QColor(0x12, 0x88, 0x1A), QColor(0xF7, 0x16, 0x1A), QColor(0x12, 0x15, 0xFE),
                                    QColor(0xA6, 0x1B, 0xAF), QColor(0xB7, 0x57, 0x26)};
  return kOutline[column];
}

void CurrentNumberTile(QPainter& p, const QRectF& r, int k) {
  DrawTile(p, r, kCurrentStyle, "Current Number");
  DrawTileNumber(p, r, k, CurrentOutline(ColumnOf(k)), 1.5);
}

void PreviousNumberTile(QPainter& p, const QRectF& r, int k, const TileStyle& style) {
  DrawTile(p, r, style, "Last Number");
  // On green the column colours go deeper and the outline wider, so that every column stands clear of the ground.
  DrawTileNumber(p, r, k, Darker(ColumnColor(ColumnOf(k)), 45), 2.4);
}

// Which number each previous-number picture shows: index 0 is O75, going down to B1 at 76, with the spare
// pictures 54 and 68 left out of the run.
int PreviousNumberOf(int index) {
  if (index >= 69) return 77 - index;  // B1 .. B8
  if (index >= 55) return 76 - index;  // B9 .. I21
  return 75 - index;                   // I22 .. O75
}

// Up to three lines of words on a tile body (rows 30 to 146), centred as a block, each line a third of it.
void DrawTileLines(QPainter& p, const QRectF& r, const QStringList& lines, const QColor& outline) {
  p.save();
  InDesignSpace(p, r, kTile);
  const qreal top = 31, bottom = 145, step = (bottom - top) / 3;
  const qreal first = top + (3 - lines.size()) * step / 2;
  for (int i = 0; i < lines.size(); ++i) {
    QRectF line(8, first + i * step, 149, step);
    OutlinedText(p, line.adjusted(0, step * 0.08, 0, -step * 0.08), lines[i], Sans(10, true), Qt::white, outline,
                 0.05);
  }
  p.restore();
}

[[maybe_unused]] const bool kCurrentTiles = [] {
  for (int k = 1; k <= 75; ++k) {
    std::string control = QString(LetterOf(k)).toLower().toStdString() + std::to_string(k) + "a";
    Single(control, 2475, 2250, [k](QPainter& p, const QRectF& r) { CurrentNumberTile(p, r, k); });
  }
  return true;
}();

[[maybe_unused]] const bool kStartTile = Single("Image2", 2475, 2250, [](QPainter& p, const QRectF& r) {
  DrawTile(p, r, kCurrentStyle, "Current Number");
  DrawTileLines(p, r, {"Press C", "To", "START!"}, QColor(0xF6, 0x15, 0x19));
});

[[maybe_unused]] const bool kPreviousTiles = Array("lastnum75", 0, 76, 2475, 2250, [](QPainter& p, const QRectF& r, int i) {
  if (i == 54) PreviousNumberTile(p, r, 21, kSpareStyle);
  else if (i == 68) PreviousNumberTile(p, r, 1, kSpareStyle);
  else PreviousNumberTile(p, r, PreviousNumberOf(i), kPreviousStyle);
});

[[maybe_unused]] const bool kNoneYet = Single("Image3", 2475, 2250, [](QPainter& p, const QRectF& r) {
  DrawTile(p, r, kPreviousStyle, "Last Number");
  DrawTileLines(p, r, {"None", "Yet"}, kPreviousStyle.captionOutline);
});

// ---------------------------------------------------------------------------------------------------------
// Board lamps: a lit tile in the row's colour bearing the number's name, the letter smaller than the number.

void BoardLamp(QPainter& p, const QRectF& r, int k) {
  QColor base = ColumnColor(ColumnOf(k));
  Button(p, r, base, "", Qt::white, 0.2);
  QRectF body = r.adjusted(r.width() * 0.05, r.height() * 0.05, -r.width() * 0.05, -r.height() * 0.05);
  // The name: letter at two thirds of the number's size, on one baseline.
  QFont big = Sans(100, true), small = Sans(66, true);
  const QString letter(LetterOf(k));
  const qreal lw = QFontMetricsF(small).horizontalAdvance(letter) + 4;
  auto namePath = [&](const QString& digits) {
    QPainterPath path;
    AddTextOutline(path, QPointF(0, 0), small, letter);
    AddTextOutline(path, QPointF(lw, 0), big, digits);
    return path;
  };
  QPainterPath name = namePath(QString::number(k));
  QRectF b = name.boundingRect();
  // Every lamp of a row is sized as its widest name (digits are all one width), so the row reads evenly.
  QRectF widest = namePath("88").boundingRect();
  QRectF box = body.adjusted(body.width() * 0.08, body.height() * 0.16, -body.width() * 0.08, -body.height() * 0.16);
  qreal s = std::min(box.width() / widest.width(), box.height() / widest.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-b.center().x(), -b.center().y());
  QColor ink = TextOn(base);
  DrawOutlined(p, t.map(name), ink, ink == Qt::white ? Darker(base, 55) : Lighter(base, 50),
               std::max(0.6, body.height() * 0.025));
}

[[maybe_unused]] const bool kBoard =
    Array("boardnum", 0, 74, 660, 615, [](QPainter& p, const QRectF& r, int i) { BoardLamp(p, r, i + 1); });

// ---------------------------------------------------------------------------------------------------------
// Call count: the count in white digits on a purple tile.

[[maybe_unused]] const bool kCallCount = Array("CallCount", 0, 75, 465, 420, [](QPainter& p, const QRectF& r, int k) {
  Panel(p, r, QColor(150, 70, 200), QColor(80, 20, 120), std::min(r.width(), r.height()) * 0.2, QColor(40, 0, 60));
  OutlinedText(p, r.adjusted(r.width() * 0.1, r.height() * 0.14, -r.width() * 0.1, -r.height() * 0.14),
               QString::number(k), Sans(10, true), Qt::white, QColor(50, 0, 80), 0.04);
});

// ---------------------------------------------------------------------------------------------------------
// Countdown seconds: two digits on a dark display; the last picture shows two dashes.

// Draws `text` at the scale and baseline at which "88" fills the box, centred across it.
void ScoreboardText(QPainter& p, const QRectF& box, const QString& text, const QColor& fill, const QColor& outline,
                    qreal outlineFraction) {
  QPainterPath ref = GlyphPath("88"), path = GlyphPath(text);
  QRectF b = ref.boundingRect();
  qreal s = std::min(box.width() / b.width(), box.height() / b.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-path.boundingRect().center().x(), -b.center().y());
  DrawOutlined(p, t.map(path), fill, outline, outlineFraction * 100 * s);
}

[[maybe_unused]] const bool kCountdown = Array("countdownnumber", 0, 21, 810, 495, [](QPainter& p, const QRectF& r, int i) {
  QString text = i == 21 ? QString("--") : QString("%1").arg(20 - i, 2, 10, QChar('0'));
  Panel(p, r, QColor(30, 34, 48), QColor(6, 8, 16), std::min(r.width(), r.height()) * 0.18, QColor(150, 160, 190));
  QRectF face = r.adjusted(r.width() * 0.14, r.height() * 0.16, -r.width() * 0.14, -r.height() * 0.16);
  // The unlit digits behind the lit ones, as on a scoreboard.
  ScoreboardText(p, face, "88", QColor(255, 210, 60, 24), Qt::transparent, 0);
  ScoreboardText(p, face, text, QColor(255, 222, 80), QColor(150, 60, 0), 0.025);
});

// ---------------------------------------------------------------------------------------------------------
// The auto-call period on the speed ladder: index i is i + 2 seconds.

[[maybe_unused]] const bool kPeriod = Array("AutoCallCountInterval", 0, 18, 825, 750, [](QPainter& p, const QRectF& r, int i) {
  Panel(p, r.adjusted(1, 1, -1, -1), QColor(255, 255, 255), QColor(205, 220, 245),
        std::min(r.width(), r.height()) * 0.2, QColor(20, 50, 140));
  OutlinedText(p, QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.08, r.width() * 0.76,
                         r.height() * 0.58),
               QString::number(i + 2), Sans(10, true), QColor(200, 20, 30), QColor(110, 0, 10), 0.03);
  FitText(p, QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.66, r.width() * 0.8, r.height() * 0.26),
          "seconds", Sans(10, true), QColor(20, 50, 140));
});

// The speed marks (green ticks) and the slider (a white bar) on the ladder.
void Bar(QPainter& p, const QRectF& r, const QColor& base) {
  qreal m = std::max(0.5, r.height() * 0.08);
  Panel(p, r.adjusted(m, m, -m, -m), Lighter(base, 40), Darker(base, 25), r.height() * 0.45, Darker(base, 60));
}

[[maybe_unused]] const bool kMarks = Array("speedsetting", 0, 18, 480, 120,
                                           [](QPainter& p, const QRectF& r, int) { Bar(p, r, QColor(40, 200, 70)); });

[[maybe_unused]] const bool kSlider = Single("SpeedSelectedSlider", 600, 120, [](QPainter& p, const QRectF& r) {
  Bar(p, r, QColor(235, 235, 240));
});

}  // namespace
}  // namespace assets::caller75
