/*
 * Paints the shared pieces of the artwork, such as panels, buttons, balls and titles, with
 * margins, borders and corners mostly taken as fractions of the box so that a piece looks alike at
 * different sizes. Text takes one of two paths: FitText measures for a whole pixel size and writes
 * at that size, while OutlinedText builds a glyph path at one reference size and scales it to the
 * box. Larger pieces are built from smaller ones, a button being a shadow, a body and fitted text.
 * Painter state is saved and restored around changes, and nothing is remembered between calls.
 */
#include "assets/kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "assets/text_outline.h"

namespace assets::kit {

// The size is rounded to a whole pixel and kept at 1 or more, since QFont refuses a pixel size of
// 0. Calls that go on to fit text pass 10 only to name the face, as fitting replaces the size.
QFont Sans(qreal pixelSize, bool bold) {
  QFont f("Liberation Sans");
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  return f;
}

QFont Serif(qreal pixelSize, bool bold) {
  QFont f("Liberation Serif");
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  return f;
}

namespace {

// Width is that of the widest line; height counts every line, an empty one included, without the
// font's leading between them.
QSizeF TextSize(const QFont& f, const QStringList& lines) {
  QFontMetricsF fm(f);
  qreal w = 0;
  for (const auto& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  return {w, fm.height() * lines.size()};
}

}  // namespace

namespace {

// A size in pixels text is measured at to guess the size that fits a box: text grows in proportion to its size,
// to within a fraction of a pixel.
constexpr int kGuessPx = 90;

// The largest whole pixel size from 1 to `top` at which the lines fit the box, 0 when none does. Text never
// shrinks as its size grows, so one size that fits with the next that does not settles it: found from a guess
// scaled from the text measured at one size, then confirmed by measuring. A fresh size costs its font engine
// and every glyph loaded at that size, so few sizes are measured, and the guess is measured at one size for all.
int LargestFitting(const QSizeF& box, const QStringList& lines, const QFont& face, int top) {
  // Also keeps the clamp below valid, whose lower bound of 1 must not exceed `top`.
  if (top < 1) return 0;
  QFont f = face;
  auto fits = [&](int px) {
    f.setPixelSize(px);
    const QSizeF s = TextSize(f, lines);
    return s.width() <= box.width() && s.height() <= box.height();
  };
  f.setPixelSize(kGuessPx);
  const QSizeF at = TextSize(f, lines);
  // The tighter of the two ratios decides. Text measuring 450 by 100 at 90 px, for a box of 300 by
  // 45, gives 0.45 and 0.67, so the guess is 90 * 0.45 = 40.5, floored to 40.
  qreal scale = at.height() > 0 ? box.height() / at.height() : 1;
  if (at.width() > 0) scale = std::min(scale, box.width() / at.width());
  int px = static_cast<int>(std::clamp(std::floor(kGuessPx * scale), 1.0, static_cast<double>(top)));
  // A guess that fits may be too small, so it climbs until the next size fails or `top` is
  // reached.
  if (fits(px)) {
    while (px < top && fits(px + 1)) ++px;
    return px;
  }
  while (px > 1 && !fits(px - 1)) --px;
  // Here px itself does not fit and px - 1 does, unless px came down to 1: then the result is 0,
  // meaning that no size fits.
  return px - 1;
}

}  // namespace

// A maxPx of 0 or less makes the box's height the limit. The result is never below 1, even when
// the text overflows the box at that size.
int FittingSize(const QSizeF& box, const QString& text, const QFont& face, qreal maxPx) {
  const QStringList lines = text.split('\n');
  qreal hi = maxPx > 0 ? maxPx : box.height();
  const int largest = LargestFitting(box, lines, face, static_cast<int>(hi));
  // The size a search by halves from 1 to `hi` settles on, probing whole sizes (it stops short of `hi` itself).
  qreal lo = 1;
  // Nothing is measured in this loop; it only compares with `largest`. With hi 40 and everything
  // fitting, lo goes 20.5, 30.25 and so on to 39.695, where the gap is under 0.5, and the result
  // is 39, not 40.
  for (int iter = 0; iter < 12 && hi - lo > 0.5; ++iter) {
    const qreal mid = (lo + hi) / 2;
    if (std::max(1, static_cast<int>(mid)) <= largest) lo = mid;
    else hi = mid;
  }
  return std::max(1, static_cast<int>(lo));
}

namespace {

// The largest whole pixel size, up to maxPx (0: the box's height), at which the lines of `text` fit the box.
qreal FitSize(const QRectF& box, const QString& text, const QFont& face, qreal maxPx) {
  // Callers take 0 as nothing to draw, which is different from the smallest size, 1.
  if (text.isEmpty() || box.width() < 2 || box.height() < 2) return 0;
  return FittingSize(box.size(), text, face, maxPx);
}

// Draws at exactly `px` without measuring, so the caller must have chosen a size that fits.
void DrawSized(QPainter& p, const QRectF& box, const QString& text, const QFont& face, const QColor& color, int px,
               int align, bool shadow) {
  QFont f = face;
  f.setPixelSize(px);
  p.save();
  p.setFont(f);
  if (shadow) {
    p.setPen(QColor(0, 0, 0, 150));
    // The shadow goes down first so that the text covers it. Its offset grows with the text: 2 px
    // at size 32, and at least 1 px for small text.
    qreal d = std::max(1.0, px / 16.0);
    WriteText(p, box.translated(d, d), align, text);
  }
  p.setPen(color);
  WriteText(p, box, align, text);
  p.restore();
}

}  // namespace

// Only the family and style of `face` matter, as its size is replaced. Returns the pixel size
// used, or 0 when nothing was drawn.
qreal FitText(QPainter& p, const QRectF& box, const QString& text, const QFont& face, const QColor& color, int align,
              qreal maxPx, bool shadow) {
  const qreal px = FitSize(box, text, face, maxPx);
  if (px <= 0) return 0;
  DrawSized(p, box, text, face, color, static_cast<int>(px), align, shadow);
  return px;
}

// Maps a place in the design to the picture, each axis with its own scale, so any unit will do if
// `design` uses the same one and is not zero. For a design of 200 by 100 shown at 400 by 300 from
// (10, 20), left 50 and top 10 land at (110, 50).
QRectF At(const QRectF& r, QSizeF design, qreal left, qreal top, qreal width, qreal height) {
  const qreal sx = r.width() / design.width(), sy = r.height() / design.height();
  return QRectF(r.left() + left * sx, r.top() + top * sy, width * sx, height * sy);
}

// Columns count from 0; a number outside 0 to 4 gives grey.
QColor ColumnColor(int column) {
  switch (column) {
    case 0: return QColor(24, 150, 60);    // B green
    case 1: return QColor(210, 30, 40);    // I red
    case 2: return QColor(30, 80, 210);    // N blue
    case 3: return QColor(130, 40, 170);   // G purple
    case 4: return QColor(235, 190, 20);   // O yellow
    default: return QColor(90, 90, 90);
  }
}

// Moves each channel `percent` of the way to 255 and keeps the alpha: 100 at 35 percent becomes
// 100 + 54 = 154. Unlike a plain multiplication, this also lightens black.
QColor Lighter(const QColor& c, int percent) {
  return QColor(std::min(255, c.red() + (255 - c.red()) * percent / 100),
                std::min(255, c.green() + (255 - c.green()) * percent / 100),
                std::min(255, c.blue() + (255 - c.blue()) * percent / 100), c.alpha());
}

// Takes `percent` off each channel, so 100 at 35 percent becomes 65. The percentage must stay
// within 0 to 100, as the result is not clamped.
QColor Darker(const QColor& c, int percent) {
  return QColor(c.red() * (100 - percent) / 100, c.green() * (100 - percent) / 100, c.blue() * (100 - percent) / 100,
                c.alpha());
}

void Panel(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom, qreal radius,
           const QColor& border) {
  p.save();
  // Half a pixel inwards puts the middle of a one-pixel border on pixel centres, so that it stays
  // sharp and inside the box.
  QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setBrush(g);
  p.setPen(QPen(border, std::max(1.0, std::min(box.width(), box.height()) / 60.0)));
  p.drawRoundedRect(r, radius, radius);
  p.restore();
}

// The radius and border width are in pixels here, whereas Button takes its radius as a fraction.
void ButtonBody(QPainter& p, const QRectF& body, const QColor& base, qreal radius, qreal borderWidth) {
  p.save();
  QLinearGradient g(body.topLeft(), body.bottomLeft());
  g.setColorAt(0, Lighter(base, 35));
  g.setColorAt(0.5, base);
  g.setColorAt(1, Darker(base, 35));
  p.setBrush(g);
  p.setPen(QPen(Darker(base, 55), borderWidth));
  p.drawRoundedRect(body, radius, radius);
  // Gloss on the upper half.
  QRectF gloss(body.left() + body.width() * 0.04, body.top() + body.height() * 0.05, body.width() * 0.92,
               body.height() * 0.42);
  QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
  gg.setColorAt(0, QColor(255, 255, 255, 120));
  gg.setColorAt(1, QColor(255, 255, 255, 10));
  // Without this the dark border pen set for the body would outline the gloss too.
  p.setPen(Qt::NoPen);
  p.setBrush(gg);
  p.drawRoundedRect(gloss, radius * 0.8, radius * 0.8);
  p.restore();
}

void Button(QPainter& p, const QRectF& box, const QColor& base, const QString& text, const QColor& textColor,
            qreal radiusFactor) {
  // The margin makes room for the shadow. A box of 200 by 50 gives m = 2, and the shadow moves 1.2
  // right and 1.6 down, so it stays within the box.
  qreal m = std::max(1.0, std::min(box.width(), box.height()) * 0.04);
  QRectF r = box.adjusted(m, m, -m, -m);
  qreal radius = std::min(r.width(), r.height()) * radiusFactor;
  // Drop shadow.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(r.translated(m * 0.6, m * 0.8), radius, radius);
  p.restore();
  ButtonBody(p, r, base, radius, std::max(1.0, m * 0.7));
  QRectF textBox = r.adjusted(r.width() * 0.07, r.height() * 0.1, -r.width() * 0.07, -r.height() * 0.1);
  // Empty text draws nothing here, which WordButton relies on to get the bare face.
  FitText(p, textBox, text, Sans(10, true), textColor, Qt::AlignCenter, 0, true);
}

void Tile(QPainter& p, const QRectF& box, const QColor& base) {
  const qreal m = std::max(0.6, std::min(box.width(), box.height()) * 0.06);
  const QRectF c = box.adjusted(m, m, -m, -m);
  QLinearGradient g(c.topLeft(), c.bottomRight());
  g.setColorAt(0, Lighter(base, 30));
  g.setColorAt(1, Darker(base, 25));
  p.save();
  p.setBrush(g);
  p.setPen(QPen(Darker(base, 55), std::max(0.6, m * 0.6)));
  p.drawRoundedRect(c, c.width() * 0.12, c.height() * 0.12);
  p.restore();
}

// The face is drawn without text so that the words can have their own box, size limit and a colour
// readable on `base`. In a box 60 high, a fraction of 0.5 limits them to 30 px; a fraction of 0
// leaves only the words' box as the limit.
void WordButton(QPainter& p, const QRectF& box, const QColor& base, const QString& words, qreal textFraction) {
  Button(p, box, base, "", Qt::white, 0.3);
  FitText(p, box.adjusted(box.width() * 0.08, box.height() * 0.16, -box.width() * 0.08, -box.height() * 0.16), words,
          Sans(10, true), TextOn(base), Qt::AlignCenter, box.height() * textFraction, true);
}

void HeaderPanel(QPainter& p, const QRectF& box, const QString& title, const QColor& base) {
  HeaderPanel(p, box, title, base, QColor(255, 230, 90), 0.34);
}

// The title is fitted to the band alone, so `bandFraction` sets both the band's height and the
// largest title size.
void HeaderPanel(QPainter& p, const QRectF& box, const QString& title, const QColor& base, const QColor& titleColor,
                 qreal bandFraction) {
  Panel(p, box, Lighter(base, 20), Darker(base, 30), std::min(box.width(), box.height()) * 0.12);
  QRectF band(box.left() + box.width() * 0.04, box.top() + box.height() * 0.04, box.width() * 0.92,
              box.height() * bandFraction);
  p.save();
  p.setPen(Qt::NoPen);
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255, 70));
  g.setColorAt(1, QColor(255, 255, 255, 15));
  p.setBrush(g);
  p.drawRoundedRect(band, band.height() * 0.3, band.height() * 0.3);
  p.restore();
  FitText(p, band.adjusted(band.width() * 0.04, 0, -band.width() * 0.04, 0), title, Sans(10, true), titleColor,
          Qt::AlignCenter, 0, true);
}

// `cell` must be above 0, since both loops advance by it and would otherwise never end.
void BlueGrid(QPainter& p, const QRectF& box, qreal cell) {
  p.save();
  QRadialGradient g(box.center(), std::max(box.width(), box.height()) * 0.65);
  g.setColorAt(0, QColor(60, 120, 220));
  g.setColorAt(1, QColor(8, 30, 95));
  p.fillRect(box, g);
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  for (qreal x = box.left(); x <= box.right(); x += cell) p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
  for (qreal y = box.top(); y <= box.bottom(); y += cell) p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
  p.restore();
}

// `alike` holds the texts of other balls that should match this one: the smallest size fitting any
// of them is used. If this text fits at 40 and another only at 28, it is drawn at 28. An empty
// string among them gives 0 and leaves the ball without text.
void Ball(QPainter& p, const QRectF& box, const QColor& color, const QString& text, const QStringList& alike) {
  p.save();
  qreal d = std::min(box.width(), box.height());
  // A centred square keeps the ball round in an oblong box.
  QRectF r(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
  r.adjust(d * 0.03, d * 0.03, -d * 0.03, -d * 0.03);
  QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.75);
  g.setColorAt(0, Lighter(color, 55));
  g.setColorAt(0.55, color);
  g.setColorAt(1, Darker(color, 55));
  p.setPen(QPen(Darker(color, 65), std::max(1.0, d / 60)));
  p.setBrush(g);
  p.drawEllipse(r);
  QRectF disc = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(QColor(0, 0, 0, 60), std::max(1.0, d / 90)));
  p.drawEllipse(disc);
  p.restore();
  const QRectF words = disc.adjusted(disc.width() * 0.1, disc.height() * 0.16, -disc.width() * 0.1, -disc.height() * 0.16);
  qreal px = FitSize(words, text, Sans(10, true), 0);
  for (const QString& other : alike) px = std::min(px, FitSize(words, other, Sans(10, true), 0));
  if (px > 0) DrawSized(p, words, text, Sans(10, true), QColor(20, 20, 20), static_cast<int>(px), Qt::AlignCenter, false);
}

// The path starts at the origin, whatever size the box will be; lines are aligned against the
// widest one. The y given is a baseline: with an ascent of 90 and a spacing of 115, two lines sit
// at 90 and 205.
QPainterPath TextPath(const QString& text, const QFont& face, int align) {
  QFontMetricsF fm(face);
  QStringList lines = text.split('\n');
  qreal width = 0;
  for (const auto& l : lines) width = std::max(width, fm.horizontalAdvance(l));
  QPainterPath path;
  for (int i = 0; i < lines.size(); ++i) {
    qreal w = fm.horizontalAdvance(lines[i]);
    qreal x = 0;
    if (align & Qt::AlignHCenter) x = (width - w) / 2;
    else if (align & Qt::AlignRight) x = width - w;
    AddTextOutline(path, QPointF(x, fm.ascent() + i * fm.lineSpacing()), face, lines[i]);
  }
  return path;
}

void DrawOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline,
                  qreal outlineWidth) {
  p.save();
  if (outlineWidth > 0) {
    // Twice the width, since the fill covers the inner half of the stroke.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

qreal OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& face, const QColor& fill,
                   const QColor& outline, qreal outlineFraction, int align, qreal maxPx) {
  if (text.isEmpty() || box.width() < 2 || box.height() < 2) return 0;
  const qreal ref = 100;
  QFont f = face;
  f.setPixelSize(static_cast<int>(ref));
  QPainterPath path = TextPath(text, f, align);
  // These are the bounds of the glyph shapes, not the font's metrics, so the visible ink is what
  // gets fitted and centred. Text of spaces alone has no shape and ends at the next check, before
  // the division.
  QRectF b = path.boundingRect();
  if (b.width() <= 0 || b.height() <= 0) return 0;
  // The outline grows the shape by outlineFraction of the pixel size on every side.
  qreal grow = 2 * outlineFraction * ref;
  // Shapes of 400 by 80 with an outline fraction of 0.05 need 410 by 90. A box of 205 by 60 then
  // gives 0.5 and 0.67, so the scale is 0.5 and the text size returned is 50.
  qreal scale = std::min(box.width() / (b.width() + grow), box.height() / (b.height() + grow));
  if (maxPx > 0) scale = std::min(scale, maxPx / ref);
  qreal w = b.width() * scale, h = b.height() * scale;
  qreal x = box.left() + (box.width() - w) / 2, y = box.top() + (box.height() - h) / 2;
  // The outline's width once scaled, kept free at an edge the text is aligned to so that the
  // stroke does not cross it.
  qreal pad = outlineFraction * ref * scale;
  if (align & Qt::AlignLeft) x = box.left() + pad;
  else if (align & Qt::AlignRight) x = box.right() - w - pad;
  if (align & Qt::AlignTop) y = box.top() + pad;
  else if (align & Qt::AlignBottom) y = box.bottom() - h - pad;
  // QTransform applies the last step first: the shape moves to the origin, is scaled there, then
  // goes to its place.
  QTransform t;
  t.translate(x, y);
  t.scale(scale, scale);
  t.translate(-b.left(), -b.top());
  // The path is transformed, not the painter, so the pen does not scale with it and the outline's
  // width is scaled here.
  DrawOutlined(p, t.map(path), fill, outline, outlineFraction * ref * scale);
  return ref * scale;
}

// Weighs the channels by how bright they look. The O column's yellow (235, 190, 20) comes to about
// 184 and gets dark brown text; the B column's green (24, 150, 60) comes to about 102 and gets
// white.
QColor TextOn(const QColor& ground) {
  qreal luma = 0.299 * ground.red() + 0.587 * ground.green() + 0.114 * ground.blue();
  return luma > 170 ? QColor(60, 30, 0) : QColor(Qt::white);
}

void Arrow(QPainter& p, const QRectF& box, bool up, const QColor& fill, const QColor& outline) {
  const qreal h = box.height(), w = std::min(box.width(), h * 1.5);
  const QPointF c = box.center();
  // Y grows downwards, so a negative tip points up; the base uses the opposite sign, which lets
  // one set of points serve both directions.
  const qreal tip = up ? -h / 2 : h / 2;
  QPainterPath tri;
  tri.moveTo(c.x(), c.y() + tip);
  tri.lineTo(c.x() + w / 2, c.y() - tip);
  tri.lineTo(c.x() - w / 2, c.y() - tip);
  tri.closeSubpath();
  p.save();
  // A fully transparent outline colour means no outline.
  if (outline.alpha() > 0) p.setPen(QPen(outline, std::max(1.0, h * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  else p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(tri);
  p.restore();
}

QPainterPath Star(const QRectF& box) {
  QPainterPath star;
  const QPointF c = box.center();
  const qreal outer = std::min(box.width(), box.height()) / 2, inner = outer * 0.45;
  // Ten corners 36 degrees apart, starting straight up, alternate between the points and the
  // notches.
  for (int i = 0; i < 10; ++i) {
    qreal a = -M_PI / 2 + i * M_PI / 5;
    qreal r = i % 2 == 0 ? outer : inner;
    // The lower points reach only 0.81 of the radius below the centre, against 1 for the top one.
    // Moving down by 0.08 gives 0.92 above and 0.89 below, so the star looks centred.
    QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a) + outer * 0.08);
    if (i == 0) star.moveTo(pt);
    else star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

void Tick(QPainter& p, const QRectF& box, const QColor& color) {
  p.save();
  QPainterPath path;
  path.moveTo(box.left() + box.width() * 0.12, box.top() + box.height() * 0.55);
  path.lineTo(box.left() + box.width() * 0.4, box.top() + box.height() * 0.85);
  path.lineTo(box.left() + box.width() * 0.9, box.top() + box.height() * 0.15);
  p.setPen(QPen(color, std::max(2.0, box.width() * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The tick is an open line; a brush would fill the triangle between its ends.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void Circle(QPainter& p, const QRectF& box, const QColor& color) {
  p.save();
  p.setPen(QPen(color, std::max(1.5, box.width() * 0.08)));
  p.setBrush(Qt::NoBrush);
  // Using 0.8 of the shorter side leaves room for the pen: in a box 100 square, a ring of 80 with
  // an 8 px pen reaches 88.
  qreal d = std::min(box.width(), box.height()) * 0.8;
  p.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
  p.restore();
}

}  // namespace assets::kit
