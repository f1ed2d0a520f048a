// Pictures of the start window.

#include <QLinearGradient>
#include <QPainterPath>

#include "assets/artwork.h"
#include "assets/kit.h"

namespace assets {
namespace {

using namespace kit;

// A small view of a caller window: frame, a big current number, a board of lamps, a row of buttons.
void MiniCaller(QPainter& p, const QRectF& r, int rows, int cols, const QString& bigNumber, bool lettered) {
  // The pen and brush set below are undone by the restore at the end, so the banner's painter
  // comes back as it was.
  p.save();
  Panel(p, r, QColor(70, 110, 200), QColor(20, 45, 120), r.height() * 0.05, QColor(230, 230, 255));
  QRectF title(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.09);
  p.fillRect(title, QColor(15, 30, 80));
  FitText(p, title.adjusted(4, 0, -4, 0), lettered ? "Orvik Bingo Caller 5.0" : "Orvik 90 Ball Bingo Caller",
          Sans(8), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
  QRectF body = r.adjusted(r.width() * 0.03, title.height() + r.height() * 0.05, -r.width() * 0.03, -r.height() * 0.06);
  QRectF big(body.left(), body.top(), body.width() * 0.24, body.height() * 0.55);
  Panel(p, big, QColor(255, 255, 255), QColor(215, 225, 245), big.width() * 0.1, QColor(10, 20, 60));
  FitText(p, big.adjusted(3, 3, -3, -3), bigNumber, Sans(20), QColor(200, 20, 30));
  // The widths add up: 0.24 for the number, 0.03 gap and 0.73 for the board make 1.00, so the
  // board ends on the body's right edge. Changing one fraction means changing another.
  QRectF board(big.right() + body.width() * 0.03, body.top(), body.width() * 0.73, body.height() * 0.72);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 16, 45));
  p.drawRoundedRect(board.adjusted(-2, -2, 2, 2), 3, 3);
  qreal cw = board.width() / cols, ch = board.height() / rows;
  for (int row = 0; row < rows; ++row) {
    for (int c = 0; c < cols; ++c) {
      QRectF cell(board.left() + c * cw + cw * 0.08, board.top() + row * ch + ch * 0.08, cw * 0.84, ch * 0.84);
      // A fixed pattern rather than a random one, so the picture is the same each time it is
      // drawn. One lamp in five stays dark: in row 0 columns 0, 5 and 10, in row 1 columns 1, 6
      // and 11, which makes the dark lamps run in slants.
      bool lit = ((row * 7 + c * 3) % 5) != 0;
      // On the lettered board a row stands for a letter, so the row picks the column colour and
      // must stay within 0 to 4.
      QColor col = lettered ? ColumnColor(row) : QColor(230, 60, 60);
      p.setPen(Qt::NoPen);
      p.setBrush(lit ? col : QColor(30, 45, 90));
      p.drawRoundedRect(cell, cw * 0.15, cw * 0.15);
    }
  }
  QRectF buttons(body.left(), big.bottom() + body.height() * 0.06, body.width(), body.height() * 0.3);
  QColor bc[] = {QColor(0, 150, 60), QColor(220, 120, 0), QColor(200, 30, 40), QColor(120, 40, 170)};
  // Two buttons take 2 / 2.2 = 0.91 of the number panel's width, which leaves room for the 2 pixel
  // gap between them.
  qreal bw = big.width() / 2.2;
  for (int i = 0; i < 2; ++i) {
    Button(p, QRectF(buttons.left() + i * (bw + 2), buttons.top(), bw, buttons.height() * 0.6), bc[i], "");
  }
  for (int i = 0; i < 4; ++i) {
    // Four buttons of 1 / 4.4 and three gaps of 0.03 take 0.909 + 0.09 = 0.999 of the board's
    // width, so the row ends flush with the board.
    qreal w = board.width() / 4.4;
    Button(p, QRectF(board.left() + i * (w + board.width() * 0.03), board.bottom() + body.height() * 0.06, w,
                     body.height() * 0.18),
           bc[i], "");
  }
  p.restore();
}

void GameBanner(QPainter& p, const QRectF& r, const QString& title, const QString& line, const QString& voices,
                const QColor& base, int rows, int cols, const QString& bigNumber, bool lettered) {
  Panel(p, r.adjusted(2, 2, -2, -2), Lighter(base, 25), Darker(base, 40), r.height() * 0.12, QColor(255, 220, 80));
  QRectF inner = r.adjusted(r.width() * 0.025, r.height() * 0.08, -r.width() * 0.025, -r.height() * 0.08);
  QRectF text(inner.left(), inner.top(), inner.width() * 0.6, inner.height());
  FitText(p, QRectF(text.left(), text.top(), text.width(), text.height() * 0.42), title, Sans(40), QColor(255, 225, 60),
          Qt::AlignLeft | Qt::AlignVCenter, 0, true);
  // Both smaller lines share this height limit, so that the shorter one does not grow taller than
  // the other just because it has room to spare.
  const qreal lineMax = r.height() * 0.105;
  FitText(p, QRectF(text.left(), text.top() + text.height() * 0.46, text.width(), text.height() * 0.22), line,
          Sans(16, false), Qt::white, Qt::AlignLeft | Qt::AlignVCenter, lineMax, true);
  FitText(p, QRectF(text.left(), text.top() + text.height() * 0.72, text.width(), text.height() * 0.22), voices,
          Sans(16, true), QColor(190, 235, 255), Qt::AlignLeft | Qt::AlignVCenter, lineMax, true);
  QRectF view(inner.left() + inner.width() * 0.63, inner.top(), inner.width() * 0.37, inner.height());
  MiniCaller(p, view, rows, cols, bigNumber, lettered);
}

[[maybe_unused]] const bool kBackground = Register("welcome.background", {11400, 8430}, [](QPainter& p, const QRectF& r) {
  // Tiles of two blues, each with a soft bevel.
  qreal tile = r.width() / 19.0;
  // The tiles are square and sized by the width alone, so the last row may be cut by the bottom
  // edge: at the natural size a tile is 600 and 8430 / 600 = 14.05, which takes 15 rows.
  for (int y = 0; y * tile < r.height(); ++y) {
    for (int x = 0; x * tile < r.width(); ++x) {
      QRectF t(r.left() + x * tile, r.top() + y * tile, tile, tile);
      QColor base = (x + y) % 2 == 0 ? QColor(22, 62, 160) : QColor(30, 80, 190);
      QLinearGradient g(t.topLeft(), t.bottomRight());
      g.setColorAt(0, Lighter(base, 12));
      g.setColorAt(1, Darker(base, 18));
      p.fillRect(t, g);
      p.setPen(QColor(255, 255, 255, 30));
      p.drawLine(t.topLeft(), t.topRight());
      p.drawLine(t.topLeft(), t.bottomLeft());
    }
  }
  // Painted after the tiles and partly clear, so the grid still shows through, more so towards the
  // band's lower edge.
  QRectF band(r.left(), r.top(), r.width(), r.height() * 0.145);
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, QColor(5, 15, 60, 230));
  g.setColorAt(1, QColor(5, 15, 60, 120));
  p.fillRect(band, g);
  FitText(p, band.adjusted(r.width() * 0.05, band.height() * 0.12, -r.width() * 0.05, -band.height() * 0.12),
          "Welcome To Orvik Bingo Caller", Serif(60), QColor(255, 215, 40), Qt::AlignCenter, 0, true);
});

// Five rows of 15 give the 75 lamps, one row a letter. N is the third letter and holds 31 to 45,
// so the 42 shown belongs under it.
[[maybe_unused]] const bool kChoose75 = Register("welcome.choose75", {10215, 2640}, [](QPainter& p, const QRectF& r) {
  GameBanner(p, r, "75 Ball Bingo", "15 numbers under each letter of B I N G O",
             "Voices: English, French, Spanish", QColor(10, 120, 70), 5, 15, "N 42", true);
});

// Six rows of 15 give the 90 lamps. There are no letters here, so the lamps share one colour and
// the number stands alone.
[[maybe_unused]] const bool kChoose90 = Register("welcome.choose90", {10215, 2640}, [](QPainter& p, const QRectF& r) {
  GameBanner(p, r, "90 Ball Bingo", "Calls 1 to 90 for tickets of three lines",
             "Voices: English or French", QColor(150, 40, 120), 6, 15, "67", false);
});

[[maybe_unused]] const bool kExit = Register("welcome.exit", {4890, 900}, [](QPainter& p, const QRectF& r) {
  Button(p, r, QColor(200, 25, 35), "Exit", Qt::white, 0.45);
});

[[maybe_unused]] const bool kImage1 = Register("welcome.image1", {1755, 855}, [](QPainter& p, const QRectF& r) {
  // At the natural size the width decides: 1755 / 2.4 = 731, less than the height of 855. Three
  // such balls are wider than the box, so each overlaps its neighbour by about 254, and the order
  // of drawing puts N over B and O over N.
  qreal d = std::min(r.height(), r.width() / 2.4);
  Ball(p, QRectF(r.left() + r.width() * 0.02, r.center().y() - d / 2, d, d), ColumnColor(0), "B");
  Ball(p, QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d), ColumnColor(2), "N");
  Ball(p, QRectF(r.right() - d - r.width() * 0.02, r.center().y() - d / 2, d, d), ColumnColor(4), "O");
});

[[maybe_unused]] const bool kIcon = Register("app.icon", {480, 480}, [](QPainter& p, const QRectF& r) {
  Ball(p, r, QColor(200, 30, 40), "B");
});

}  // namespace
}  // namespace assets
