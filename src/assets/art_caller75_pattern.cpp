// The small pattern card of the 75-ball caller: its green panel, the banners naming the pattern, the blank
// card, the red pattern cells and the grey bars over columns that are not called.

#include <QLinearGradient>

#include "assets/art_caller75.h"
#include "assets/kit.h"

namespace assets::caller75 {
namespace {

using namespace kit;

// The card's cells, in twips within the blank card (1815 x 2265): the header takes the top 450, then five
// rows of cells 375 square every 360. The red cells and grey bars are placed exactly on these.
const QSizeF kCard(1815, 2265);
const double kCardHeader = 450, kCellPitch = 360, kCell = 375;

QRectF CardCell(const QRectF& card, int column, int row) {
  double sx = card.width() / kCard.width(), sy = card.height() / kCard.height();
  return QRectF(card.left() + column * kCellPitch * sx, card.top() + (kCardHeader + row * kCellPitch) * sy,
                kCell * sx, kCell * sy);
}

[[maybe_unused]] const bool kBack = Single("PatternBoardBack", 2235, 3165, [](QPainter& p, const QRectF& r) {
  Panel(p, r.adjusted(1, 1, -1, -1), QColor(40, 170, 80), QColor(8, 80, 35), std::min(r.width(), r.height()) * 0.08,
        QColor(220, 240, 200));
  // A faint felt pattern of diagonal lines.
  p.save();
  p.setClipRect(r.adjusted(3, 3, -3, -3));
  p.setPen(QPen(QColor(255, 255, 255, 18), 1));
  for (qreal x = r.left() - r.height(); x < r.right(); x += r.width() / 14)
    p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  p.restore();
});

// The pattern names by PatternId; the last is the custom pattern.
const char* const kPatternNames[21] = {
    "No Pattern",   "Big X",          "Four Corners", "One Line",     "Two Lines",
    "Full Card",    "Big T",          "Small t",      "Big Z",        "Big I",
    "Boat Anchor",  "Small Diamond",  "Big Diamond",  "Flying Kite",  "Three Candles /\nPitch Fork",
    "Palm Tree",    "Arrow",          "Checkered Board", "All Around\nThe Free", "Picture Frame",
    "Custom Pattern"};

[[maybe_unused]] const bool kBanners = Array("patternbanner", 0, 20, 2235, 750, [](QPainter& p, const QRectF& r, int id) {
  QRectF ribbon = r.adjusted(r.width() * 0.02, r.height() * 0.05, -r.width() * 0.02, -r.height() * 0.05);
  Panel(p, ribbon, QColor(200, 30, 40), QColor(110, 8, 18), ribbon.height() * 0.25, QColor(255, 215, 60));
  QRectF inner = ribbon.adjusted(ribbon.width() * 0.05, ribbon.height() * 0.08, -ribbon.width() * 0.05,
                                 -ribbon.height() * 0.08);
  FitText(p, QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.3), "Game Pattern",
          Sans(10, true), QColor(255, 240, 200));
  OutlinedText(p, QRectF(inner.left(), inner.top() + inner.height() * 0.32, inner.width(), inner.height() * 0.68),
               kPatternNames[id], Sans(10, true), QColor(255, 225, 60), QColor(80, 0, 0), 0.05, Qt::AlignCenter,
               r.height() * 0.4);
});

[[maybe_unused]] const bool kBlankCard = Single("blankbingocard", 1815, 2265, [](QPainter& p, const QRectF& r) {
  double sy = r.height() / kCard.height();
  // Header: the five letters in their column colours over a white strip.
  QRectF header(r.left(), r.top(), r.width(), (kCardHeader - 30) * sy);
  Panel(p, header, QColor(255, 255, 255), QColor(215, 225, 240), header.height() * 0.2, QColor(10, 30, 90));
  for (int c = 0; c < 5; ++c) {
    QRectF cell = CardCell(r, c, 0);
    QRectF letter(cell.left(), header.top(), cell.width(), header.height());
    OutlinedText(p, letter.adjusted(letter.width() * 0.1, letter.height() * 0.12, -letter.width() * 0.1,
                                    -letter.height() * 0.12),
                 QString(QChar("BINGO"[c])), Sans(10, true), ColumnColor(c), Darker(ColumnColor(c), 50), 0.04);
  }
  // The grid of blue cells, the centre one free.
  for (int c = 0; c < 5; ++c) {
    for (int row = 0; row < 5; ++row) {
      QRectF cell = CardCell(r, c, row);
      Tile(p, cell, QColor(40, 90, 200));
      if (c == 2 && row == 2)
        FitText(p, cell.adjusted(cell.width() * 0.1, cell.height() * 0.25, -cell.width() * 0.1, -cell.height() * 0.25),
                "FREE", Sans(10, true), QColor(255, 230, 90));
    }
  }
});

[[maybe_unused]] const bool kRedCells = [] {
  for (int n = 1; n <= 25; ++n) {
    Single("Red" + std::to_string(n), 375, 375, [](QPainter& p, const QRectF& r) { Tile(p, r, QColor(220, 30, 35)); });
  }
  return true;
}();

// A column that is not called: its five cells greyed, with a dark stroke through each.
void GreyBar(QPainter& p, const QRectF& r) {
  const QSizeF bar(375, 1815);
  double sx = r.width() / bar.width(), sy = r.height() / bar.height();
  for (int row = 0; row < 5; ++row) {
    QRectF cell(r.left(), r.top() + row * kCellPitch * sy, kCell * sx, kCell * sy);
    Tile(p, cell, QColor(135, 135, 140));
    p.save();
    p.setPen(QPen(QColor(70, 70, 75), std::max(1.0, cell.width() * 0.08), Qt::SolidLine, Qt::RoundCap));
    QRectF x = cell.adjusted(cell.width() * 0.3, cell.height() * 0.3, -cell.width() * 0.3, -cell.height() * 0.3);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
  }
}

[[maybe_unused]] const bool kBars = [] {
  for (const char* c : {"NoB", "NoI", "NoN", "NoG", "NoO"}) Single(c, 375, 1815, GreyBar);
  return true;
}();

}  // namespace
}  // namespace assets::caller75
