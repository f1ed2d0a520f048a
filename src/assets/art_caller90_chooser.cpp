// Pictures of the 90-ball game-type chooser: its backdrop, the three game bands with example tickets, the
// Game Pattern Chosen frame with its four banners, and its buttons.

#include <QLinearGradient>
#include <algorithm>
#include <vector>

#include "assets/art_caller90.h"
#include "assets/artwork.h"
#include "assets/kit.h"

namespace assets::art90 {
namespace {

using namespace kit;

// The example tickets are the first tickets of the first sheet, so that they look like the real thing.
const bingo::Ticket& Example(int i) { return bingo::TicketSheets()[0][i]; }

const TicketLook kExampleTicket{QColor(20, 30, 70), Qt::white, QColor(215, 225, 245), QColor(15, 20, 50),
                                QColor(235, 30, 40, 170)};

[[maybe_unused]] const bool kBackground = Register("choosegame90.background", {13155, 8895}, [](QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(30, 80, 190));
  g.setColorAt(1, QColor(12, 35, 110));
  p.fillRect(r, g);
});

// A band for one game: its title and a line of what wins on the left, example tickets on the right.
void GameBand(QPainter& p, const QRectF& r, const QColor& base, const QString& title, const QString& line,
              const std::vector<unsigned>& marks, bool lightGround = false) {
  // Gold words on the dark bands, dark brown ones on the yellow band.
  const QColor titleColor = lightGround ? QColor(120, 35, 0) : QColor(255, 230, 70);
  const QColor lineColor = lightGround ? QColor(70, 35, 0) : QColor(Qt::white);
  Panel(p, r.adjusted(2, 2, -2, -2), Lighter(base, 25), Darker(base, 40), r.height() * 0.12, QColor(255, 220, 80));
  const qreal pad = r.height() * 0.1;
  QRectF text(r.left() + pad * 1.5, r.top() + pad, r.width() * 0.27, r.height() - 2 * pad);
  FitText(p, QRectF(text.left(), text.top(), text.width(), text.height() * 0.66), title, Sans(40),
          titleColor, Qt::AlignLeft | Qt::AlignVCenter, 0, !lightGround);
  FitText(p, QRectF(text.left(), text.top() + text.height() * 0.7, text.width(), text.height() * 0.26), line,
          Sans(20, false), lineColor, Qt::AlignLeft | Qt::AlignVCenter, r.height() * 0.12, !lightGround);
  // Three tickets fill the room right of the words; a single one takes the same size.
  const qreal gap = r.width() * 0.015;
  const qreal room = r.right() - text.right() - 2 * pad;
  const qreal tw = std::min(r.height() * 1.4, (room - 2 * gap) / 3), th = tw * 0.4;
  const qreal count = static_cast<qreal>(marks.size());
  const qreal x = text.right() + pad + (room - count * tw - (count - 1) * gap) / 2;
  for (size_t i = 0; i < marks.size(); ++i) {
    QRectF box(x + static_cast<qreal>(i) * (tw + gap), r.center().y() - th / 2, tw, th);
    Ticket(p, box, &Example(static_cast<int>(i)), kExampleTicket, marks[i]);
  }
}

[[maybe_unused]] const bool kOneLine = Register("choosegame90.oneline", {11640, 2250}, [](QPainter& p, const QRectF& r) {
  GameBand(p, r, QColor(20, 140, 55), "One Line\nAnyway", "Any one row of a ticket wins", {0b001, 0b010, 0b100});
});

[[maybe_unused]] const bool kTwoLines = Register("choosegame90.twolines", {11640, 2250}, [](QPainter& p, const QRectF& r) {
  GameBand(p, r, QColor(120, 45, 175), "Two Lines\nAnyway", "Any two rows of one ticket win", {0b011, 0b101, 0b110});
});

[[maybe_unused]] const bool kFullHouse = Register("choosegame90.fullhouse", {11640, 2250}, [](QPainter& p, const QRectF& r) {
  GameBand(p, r, QColor(225, 165, 10), "Full House /\nFull Card", "Every number of one ticket wins", {0b111},
           /*lightGround=*/true);
});

[[maybe_unused]] const bool kChosenFrame = Register("choosegame90.chosenframe", {4815, 1650}, [](QPainter& p, const QRectF& r) {
  HeaderPanel(p, r, "Game Pattern Chosen", QColor(20, 40, 110), QColor(255, 230, 90), 0.26);
});

[[maybe_unused]] const bool kBanners = [] {
  static const std::pair<const char*, const char*> kWords[] = {
      {"choosegame90.banner.oneline", "One Line Anyway"},
      {"choosegame90.banner.twolines", "Two Lines Anyway"},
      {"choosegame90.banner.none", "No Pattern"},
      {"choosegame90.banner.fullhouse", "Full House"},
  };
  for (const auto& [name, words] : kWords) {
    const QString text = words;
    Register(name, {4395, 780},
             [text](QPainter& p, const QRectF& r) { BlueBanner(p, r, text, QColor(255, 255, 255, 200)); });
  }
  return true;
}();

[[maybe_unused]] const bool kButtons = [] {
  Register("choosegame90.print", {3330, 1140},
           [](QPainter& p, const QRectF& r) { Button(p, r, QColor(20, 140, 55), "Print Bingo\nCards"); });
  Register("choosegame90.reset", {1920, 1125},
           [](QPainter& p, const QRectF& r) { Button(p, r, QColor(215, 130, 0), "Reset\nPattern"); });
  Register("choosegame90.goback", {1920, 1125},
           [](QPainter& p, const QRectF& r) { Button(p, r, QColor(200, 25, 35), "Go\nBack"); });
  return true;
}();

}  // namespace
}  // namespace assets::art90
