#pragma once
// The drawing kit every picture is made with, so that all windows share one look: glossy buttons, panels
// with headers, the blue grid backdrop, bingo balls, text fitted to its box.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace assets::kit {

// Faces: the metric twins of Arial and Times New Roman.
QFont Sans(qreal pixelSize, bool bold = true);
QFont Serif(qreal pixelSize, bool bold = true);

// The whole pixel size FitText draws text at in a box of that size: the largest below maxPx (or the box's height
// when maxPx is 0) at which every line fits, at least 1.
int FittingSize(const QSizeF& box, const QString& text, const QFont& face, qreal maxPx = 0);
// Draws text (lines split on '\n') at the largest size up to maxPx that fits the box.
// Returns the pixel size used.
qreal FitText(QPainter& p, const QRectF& box, const QString& text, const QFont& face, const QColor& color,
              int align = Qt::AlignCenter, qreal maxPx = 0, bool shadow = false);

// The column colours of the 75-ball game: B green, I red, N blue, G purple, O yellow.
QColor ColumnColor(int column);
QColor Lighter(const QColor& c, int percent);
QColor Darker(const QColor& c, int percent);

// The part of a picture drawn in `r` that lies at (left, top, width, height) of its design of `design`.
QRectF At(const QRectF& r, QSizeF design, qreal left, qreal top, qreal width, qreal height);

// A rounded glossy button filling the box, with its text fitted inside.
void Button(QPainter& p, const QRectF& box, const QColor& base, const QString& text,
            const QColor& textColor = Qt::white, qreal radiusFactor = 0.22);
// The face of a glossy button on `body`: the rounded body with its gradient and a border of `borderWidth`
// centred on its edge, and the gloss on its upper half. No shadow, no text.
void ButtonBody(QPainter& p, const QRectF& body, const QColor& base, qreal radius, qreal borderWidth);
// A rounded panel with a vertical gradient and a thin border.
void Panel(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom, qreal radius,
           const QColor& border = QColor(10, 20, 60));
// A header strip: a panel with a title in its upper part.
void HeaderPanel(QPainter& p, const QRectF& box, const QString& title, const QColor& base = QColor(22, 60, 150));
// The blue grid backdrop, lighter in the middle.
void BlueGrid(QPainter& p, const QRectF& box, qreal cell = 24);
// A bingo ball: a shaded sphere with a white disc holding the text, at the one size at which every text of
// `alike` fits (the text itself when empty), so that the balls of a row write their texts at one size.
void Ball(QPainter& p, const QRectF& box, const QColor& color, const QString& text, const QStringList& alike = {});
// Text as a glyph outline: the lines (split on '\n') laid out at the face's own pixel size, each line placed
// by the horizontal part of `align`, the first baseline at y = ascent. Scale and move it as one shape. The outline
// is the same whatever the thread drew before (assets/text_outline.h).
QPainterPath TextPath(const QString& text, const QFont& face, int align = Qt::AlignHCenter);
// Fills a glyph outline with an outline of `outlineWidth` pixels around it (drawn outside the glyphs).
void DrawOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline,
                  qreal outlineWidth);
// Outlined text scaled as one shape to the largest size that fits the box, up to maxPx pixels a line
// (0: no limit). The outline is `outlineFraction` of the pixel size. Returns the pixel size used.
qreal OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& face, const QColor& fill,
                   const QColor& outline, qreal outlineFraction = 0.06, int align = Qt::AlignCenter,
                   qreal maxPx = 0);
// The colour to write on a ground: white on dark and middling grounds, a dark brown on light ones.
QColor TextOn(const QColor& ground);
// A header panel whose title has its own colour, with the title band `bandFraction` of the height.
void HeaderPanel(QPainter& p, const QRectF& box, const QString& title, const QColor& base, const QColor& titleColor,
                 qreal bandFraction);
// A triangle pointing up or down, centred in the box: as tall as the box, as wide as it up to 1.5 times its height.
void Arrow(QPainter& p, const QRectF& box, bool up, const QColor& fill, const QColor& outline = Qt::transparent);
// A five-pointed star filling the box.
QPainterPath Star(const QRectF& box);

// A raised square tile in a colour filling the box, as the cells of the pattern cards are drawn.
void Tile(QPainter& p, const QRectF& box, const QColor& base);
// A glossy button with its words fitted inside, at most `textFraction` of the button's height.
void WordButton(QPainter& p, const QRectF& box, const QColor& base, const QString& words, qreal textFraction);

// A tick mark and an empty circle, for menus.
void Tick(QPainter& p, const QRectF& box, const QColor& color);
void Circle(QPainter& p, const QRectF& box, const QColor& color);

}  // namespace assets::kit
