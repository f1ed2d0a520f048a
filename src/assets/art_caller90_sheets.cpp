// Pictures of the ticket-sheet window: its backdrop with the instruction panel, its three buttons and the
// thirty sheets of six tickets, drawn from the sheets' numbers so that they print clean on white paper.

#include <algorithm>
#include <string>

#include "assets/art_caller90.h"
#include "assets/artwork.h"
#include "assets/kit.h"

namespace assets::art90 {
namespace {

using namespace kit;

constexpr QSizeF kBackground{14985, 8475};  // 999 x 565 pixels
constexpr QSizeF kSheet{11760, 6960};

// The window's backdrop stands at its own size in the top-left corner of the client area, unscaled, whatever
// size the window asks for: the blue tiles, and down the left the darker panel whose top carries the
// instruction and in which the buttons stand. The sheet area right of the panel is plain tiles until a sheet
// is generated.
[[maybe_unused]] const bool kBack = Register("printpattern90.background", kBackground, [](QPainter& p, const QRectF& r) {
  const QRectF own(r.topLeft(), kBackground / 15.0);  // 15 twips a pixel
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  TilesWithSidePanel(p, own, kBackground, own.width() / 24.0, 3000);
  FitText(p, At(own, kBackground, 150, 240, 2700, 2880), "Click\nGENERATE\nBINGO CARDS\nTo Make\nA Card.", Sans(40),
          QColor(255, 225, 60), Qt::AlignCenter, 0, true);
  p.restore();
});

[[maybe_unused]] const bool kButtons = [] {
  Register("printpattern90.generate", {2565, 810},
           [](QPainter& p, const QRectF& r) { Button(p, r, QColor(30, 80, 200), "Generate\nBingo Cards"); });
  Register("printpattern90.print", {2565, 810},
           [](QPainter& p, const QRectF& r) { Button(p, r, QColor(20, 140, 55), "Print Out\nBingo Cards"); });
  Register("printpattern90.exit", {1035, 885}, [](QPainter& p, const QRectF& r) {
    const qreal u = std::min(r.width(), r.height());
    QRectF sq(r.center().x() - u * 0.48, r.center().y() - u * 0.48, u * 0.96, u * 0.96);
    Button(p, sq, QColor(200, 25, 35), "");
    QRectF x = sq.adjusted(u * 0.28, u * 0.28, -u * 0.28, -u * 0.28);
    p.save();
    p.setPen(QPen(Qt::white, std::max(2.0, u / 9), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.bottomLeft(), x.topRight());
    p.restore();
  });
  return true;
}();

const TicketLook kSheetTicket{QColor(25, 45, 120), Qt::white, QColor(222, 230, 246), QColor(10, 15, 40), Qt::transparent};

// Sheet k: the heading above six tickets in three rows of two.
[[maybe_unused]] const bool kSheets = RegisterFamily(
    "printpattern90.sheet.", kSheet,
    [](const std::string& s) {
      if (s.empty() || s.size() > 2 || !std::all_of(s.begin(), s.end(), ::isdigit)) return false;
      if (s.size() > 1 && s[0] == '0') return false;
      return std::stoi(s) < bingo::kSheetCount;
    },
    [](QPainter& p, const QRectF& r, const std::string& param) {
      const int k = std::stoi(param);
      p.fillRect(r, Qt::white);
      p.save();
      p.setPen(QPen(QColor(25, 45, 120), std::max(1.0, r.width() / 400)));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(1, 1, -1, -1));
      p.restore();
      QRectF head = At(r, kSheet, 300, 90, 11160, 600);
      FitText(p, head, "90 Number BINGO", Serif(60), QColor(180, 20, 30), Qt::AlignCenter);
      FitText(p, QRectF(head.right() - head.width() * 0.2, head.top(), head.width() * 0.2, head.height()),
              QString("Sheet %1").arg(k + 1), Sans(20, false), QColor(25, 45, 120), Qt::AlignRight | Qt::AlignVCenter,
              head.height() * 0.45);
      const bingo::TicketSheet& sheet = bingo::TicketSheets()[k];
      for (int t = 0; t < bingo::kTicketsPerSheet; ++t) {
        QRectF box = At(r, kSheet, 300 + (t % 2) * 5640, 780 + (t / 2) * 2040, 5520, 1920);
        FitText(p, QRectF(box.left(), box.top(), box.width(), box.height() * 0.12),
                QString("Ticket %1").arg(k * bingo::kTicketsPerSheet + t + 1), Sans(20, false), QColor(90, 100, 130),
                Qt::AlignLeft | Qt::AlignVCenter);
        Ticket(p, box.adjusted(0, box.height() * 0.13, 0, 0), &sheet[t], kSheetTicket);
      }
    });

}  // namespace
}  // namespace assets::art90
