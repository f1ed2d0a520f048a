// The drawing steps the small windows' pictures share.

#include "assets/dialog_art.h"

#include <QLinearGradient>
#include <algorithm>

#include "assets/artwork.h"
#include "assets/kit.h"
#include "forms/twips.h"

namespace assets::dialog_art {

using namespace kit;

// The client area in pixels of the design.
QSizeF DesignPixels(DialogSize size) {
  return {size.ClientWidth() / forms::kTwipsPerPixel, size.ClientHeight() / forms::kTwipsPerPixel};
}

// Registers "<window>.background" at the dialog's client size; `draw` paints in the design's pixels.
bool Background(const std::string& window, DialogSize size, std::function<void(QPainter&, const QRectF&)> draw) {
  return Register(window + ".background", {size.ClientWidth(), size.ClientHeight()},
                  [size, draw](QPainter& p, const QRectF& r) {
                    const QSizeF design = DesignPixels(size);
                    p.save();
                    p.translate(r.topLeft());
                    p.scale(r.width() / design.width(), r.height() / design.height());
                    draw(p, QRectF(QPointF(0, 0), design));
                    p.restore();
                  });
}

// Registers a picture of a control at its design place and size (twips). Some controls reach past the
// bottom or right edge of their dialog's client area; their picture is drawn in the part that shows, and
// the rest stays clear.
bool Shown(const std::string& name, DialogSize window, double left, double top, double width, double height,
           std::function<void(QPainter&, const QRectF&)> draw) {
  const double shownW = std::min(width, window.ClientWidth() - left);
  const double shownH = std::min(height, window.ClientHeight() - top);
  return Register(name, {width, height}, [=](QPainter& p, const QRectF& r) {
    draw(p, QRectF(r.left(), r.top(), r.width() * shownW / width, r.height() * shownH / height));
  });
}

// A glossy button with its word filling the whole of its control, so that all the host can click looks like
// the button: the border's outer edge lies on the control's edge. The word is at most `textFraction` of the
// face's height.
void Face(QPainter& p, const QRectF& r, const QColor& base, const QString& word, qreal textFraction) {
  const qreal border = std::max(1.0, std::min(r.width(), r.height()) * 0.03);
  const QRectF body = r.adjusted(border / 2, border / 2, -border / 2, -border / 2);
  ButtonBody(p, body, base, std::min(body.width(), body.height()) * 0.35, border);
  FitText(p, body.adjusted(body.width() * 0.08, body.height() * 0.12, -body.width() * 0.08, -body.height() * 0.12),
          word, Sans(10, true), TextOn(base), Qt::AlignCenter, textFraction * r.height(), true);
}

// Registers the picture of a dialog's button at its design place and size (twips): the face and its word.
bool ButtonPicture(const std::string& name, DialogSize window, double left, double top, double width, double height,
                   const QColor& base, const QString& word, qreal textFraction) {
  return Shown(name, window, left, top, width, height,
               [=](QPainter& p, const QRectF& r) { Face(p, r, base, word, textFraction); });
}

// The title band across the top of a dialog: dark, fading down, with the words in gold.
void TitleBand(QPainter& p, const QRectF& band, const QString& title) {
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, QColor(5, 15, 60, 235));
  g.setColorAt(1, QColor(5, 15, 60, 120));
  p.fillRect(band, g);
  p.fillRect(QRectF(band.left(), band.bottom() - 2, band.width(), 2), QColor(255, 215, 40, 160));
  FitText(p, band.adjusted(band.height() * 0.3, band.height() * 0.14, -band.height() * 0.3, -band.height() * 0.14),
          title, Serif(60), kGold, Qt::AlignCenter, 0, true);
}

// The dialogs' ground: the program's blue grid under a title band `bandHeight` pixels high.
void TitledGround(QPainter& p, const QRectF& r, qreal bandHeight, const QString& title) {
  BlueGrid(p, r, 22);
  TitleBand(p, QRectF(r.left(), r.top(), r.width(), bandHeight), title);
}

// A darker pane under white text, so that the words read well over the lighter middle of the grid.
void TextPane(QPainter& p, const QRectF& box) {
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 50), 1));
  p.setBrush(QColor(0, 10, 45, 150));
  p.drawRoundedRect(box, 10, 10);
  p.restore();
}

// The five balls of B I N G O in a row across the box.
void BingoBalls(QPainter& p, const QRectF& box) {
  const qreal d = std::min(box.height(), box.width() / 5.6);
  const qreal gap = (box.width() - 5 * d) / 4;
  for (int c = 0; c < 5; ++c)
    Ball(p, QRectF(box.left() + c * (d + gap), box.center().y() - d / 2, d, d), ColumnColor(c), QString("BINGO"[c]));
}

}  // namespace assets::dialog_art
