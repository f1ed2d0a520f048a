// The pictures of the large pattern window: its blue backdrop, the blank card (the B I N G O header over 5 x 5
// blue cells, the centre free), the red cell and the grey column laid over it, the crossed-out letters and the
// Go Back button. Cells and bars are drawn exactly where the card's own cells lie, so that they cover them.

#include <QRadialGradient>

#include "assets/artwork.h"
#include "assets/kit.h"

namespace assets::showpatternlarge {
namespace {

using namespace kit;

bool Single(const std::string& control, double w, double h, Draw draw) {
  return RegisterControl("ShowPatternLarge", control, {w, h}, std::move(draw));
}

// The card's cells are 1260 x 1125 twips; the rows start at these tops (not an even step) below a header.
const QSizeF kCard(6300, 6750), kCell(1260, 1125);
const double kRowTops[5] = {1120, 2250, 3370, 4500, 5630};

// A header letter in its column's colour.
void Letter(QPainter& p, const QRectF& r, int c) {
  OutlinedText(p, r.adjusted(r.width() * 0.2, r.height() * 0.12, -r.width() * 0.2, -r.height() * 0.12),
               QString(QChar("BINGO"[c])), Sans(10, true), ColumnColor(c), Darker(ColumnColor(c), 60), 0.05);
}

[[maybe_unused]] const bool kBackground = Single("background", 8565, 6765, [](QPainter& p, const QRectF& r) {
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
  g.setColorAt(0, QColor(70, 130, 235));
  g.setColorAt(0.6, QColor(20, 55, 160));
  g.setColorAt(1, QColor(5, 15, 70));
  p.fillRect(r, g);
});

[[maybe_unused]] const bool kBlankCard = Single("BlankCard", kCard.width(), kCard.height(), [](QPainter& p, const QRectF& r) {
  const double sx = r.width() / kCard.width(), sy = r.height() / kCard.height();
  Panel(p, r, QColor(255, 255, 255), QColor(220, 228, 242), r.width() * 0.02, QColor(10, 30, 90));
  for (int c = 0; c < 5; ++c) {
    Letter(p, QRectF(r.left() + c * kCell.width() * sx, r.top(), kCell.width() * sx, kCell.height() * sy), c);
    for (int row = 0; row < 5; ++row) {
      const QRectF cell(r.left() + c * kCell.width() * sx, r.top() + kRowTops[row] * sy, kCell.width() * sx,
                        kCell.height() * sy);
      Tile(p, cell, QColor(40, 90, 200));
      if (c == 2 && row == 2) {
        FitText(p, cell.adjusted(cell.width() * 0.15, cell.height() * 0.25, -cell.width() * 0.15, -cell.height() * 0.25),
                "FREE", Sans(10, true), QColor(255, 215, 70), Qt::AlignCenter, 0, true);
      }
    }
  }
});

[[maybe_unused]] const bool kRed = Single("RED", kCell.width(), kCell.height(),
                                          [](QPainter& p, const QRectF& r) { Tile(p, r, QColor(220, 30, 35)); });

[[maybe_unused]] const bool kBar = Single("No", 1260, 5625, [](QPainter& p, const QRectF& r) {
  const double sy = r.height() / 5625;
  for (int row = 0; row < 5; ++row) {
    const QRectF cell(r.left(), r.top() + (kRowTops[row] - kRowTops[0]) * sy, r.width(), kCell.height() * sy);
    Tile(p, cell, QColor(80, 80, 86));
    // Crossed out, as on the caller's small card.
    p.save();
    p.setPen(QPen(QColor(40, 40, 44), std::max(2.0, cell.width() * 0.05), Qt::SolidLine, Qt::RoundCap));
    const QRectF x = cell.adjusted(cell.width() * 0.32, cell.height() * 0.3, -cell.width() * 0.32, -cell.height() * 0.3);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
  }
});

[[maybe_unused]] const bool kMarks = [] {
  for (int c = 0; c < 5; ++c) {
    Single(std::string(1, "BINGO"[c]) + "x", kCell.width(), kCell.height(), [c](QPainter& p, const QRectF& r) {
      Letter(p, r, c);
      p.save();
      p.setPen(QPen(QColor(225, 20, 25), std::max(2.0, r.width() * 0.07), Qt::SolidLine, Qt::RoundCap));
      const QRectF x = r.adjusted(r.width() * 0.2, r.height() * 0.15, -r.width() * 0.2, -r.height() * 0.15);
      p.drawLine(x.topLeft(), x.bottomRight());
      p.drawLine(x.topRight(), x.bottomLeft());
      p.restore();
    });
  }
  return true;
}();

[[maybe_unused]] const bool kGoBack = Single("GoBack", 1920, 1125, [](QPainter& p, const QRectF& r) {
  WordButton(p, r, QColor(200, 30, 40), "Go Back", 0.45);
});

}  // namespace
}  // namespace assets::showpatternlarge
