// The backdrops and panels of the 75-ball caller: the window's grid with the board's sockets, the left bar,
// the speed ladder, the panels of the top strip, the shortcuts strip, the options bar and the language
// menu's backdrop. The window writes its own labels on them, white, so the grounds under labels stay dark.

#include <QLinearGradient>
#include <QPainterPath>

#include "assets/art_caller75.h"
#include "assets/board_places.h"
#include "assets/kit.h"

namespace assets::caller75 {
namespace {

using namespace kit;

// A dark recess in a panel, where a label or a number picture stands.
void Recess(QPainter& p, const QRectF& box, const QColor& colour = QColor(0, 0, 0, 95)) {
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.setBrush(colour);
  qreal rad = std::min(box.width(), box.height()) * 0.25;
  p.drawRoundedRect(box, rad, rad);
  p.restore();
}

// ---------------------------------------------------------------------------------------------------------
// The window's backdrop: the blue grid, and under the board a dark plate with an empty socket at each lamp's
// place, which shows wherever a lamp is dark.

const QSizeF kWindow(14685, 8955);

[[maybe_unused]] const bool kBackdrop = Single("Image1", kWindow.width(), kWindow.height(), [](QPainter& p, const QRectF& r) {
  BlueGrid(p, r, std::max(8.0, r.width() / 40));
  QRectF plate = At(r, kWindow, 2580, 1245, 11580, 3630);
  Panel(p, plate, QColor(12, 22, 60, 235), QColor(4, 10, 35, 235), plate.height() * 0.05, QColor(120, 160, 255));
  p.save();
  for (int k = 0; k < 75; ++k) {
    QRectF socket = At(r, kWindow, Lamp75(k).left, Lamp75(k).top, kLamp75Width, kLamp75Height);
    socket.adjust(socket.width() * 0.05, socket.height() * 0.05, -socket.width() * 0.05, -socket.height() * 0.05);
    p.setPen(QPen(QColor(70, 95, 160), std::max(1.0, socket.width() * 0.03)));
    p.setBrush(QColor(22, 34, 78));
    p.drawRoundedRect(socket, socket.width() * 0.2, socket.width() * 0.2);
  }
  p.restore();
});

const QSizeF kBar(3495, 8100);

[[maybe_unused]] const bool kLeftBar = Single("BackbarLeft", kBar.width(), kBar.height(), [](QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  for (int i = 0; i <= 8; ++i) g.setColorAt(i / 8.0, LeftBarColour(8100.0 * i / 8));
  p.fillRect(r, g);
  // A bevel along the right edge, clear of the tiles that stand on the bar.
  QRectF edge(r.right() - r.width() * 0.02, r.top(), r.width() * 0.02, r.height());
  QLinearGradient e(edge.topLeft(), edge.topRight());
  e.setColorAt(0, QColor(255, 255, 255, 70));
  e.setColorAt(1, QColor(0, 0, 30, 120));
  p.fillRect(edge, e);
});

// ---------------------------------------------------------------------------------------------------------
// The speed ladder's backdrop: Fast at the top, Slow at the foot, the period picture between them on the left
// and the track of the marks on the right.

const QSizeF kLadder(1455, 3165);

[[maybe_unused]] const bool kLadderBar = Single("V42SpeedBar", kLadder.width(), kLadder.height(), [](QPainter& p, const QRectF& r) {
  Panel(p, r.adjusted(1, 1, -1, -1), QColor(30, 60, 140), QColor(10, 25, 75), std::min(r.width(), r.height()) * 0.1,
        QColor(150, 180, 255));
  QRectF track = At(r, kLadder, 870, 250, 560, 2640);
  QLinearGradient g(track.topLeft(), track.bottomLeft());
  g.setColorAt(0, QColor(0, 90, 30));
  g.setColorAt(0.5, QColor(90, 80, 0));
  g.setColorAt(1, QColor(110, 10, 10));
  p.save();
  p.setPen(QPen(QColor(0, 0, 0, 140), 1));
  p.setBrush(g);
  p.drawRoundedRect(track, track.width() * 0.2, track.width() * 0.2);
  p.restore();
  OutlinedText(p, At(r, kLadder, 60, 120, 720, 420), "Fast", Sans(10, true), QColor(120, 255, 120), QColor(0, 40, 0),
               0.05);
  FitText(p, At(r, kLadder, 40, 640, 760, 330), "Call\nevery", Sans(10, true), Qt::white);
  OutlinedText(p, At(r, kLadder, 60, 2620, 720, 420), "Slow", Sans(10, true), QColor(255, 120, 110), QColor(60, 0, 0),
               0.05);
  // A wedge from wide (fast) to narrow (slow) between the period and Slow.
  QRectF wedge = At(r, kLadder, 230, 1900, 380, 640);
  QPainterPath w;
  w.moveTo(wedge.topLeft());
  w.lineTo(wedge.topRight());
  w.lineTo(wedge.center().x(), wedge.bottom());
  w.closeSubpath();
  QLinearGradient wg(wedge.topLeft(), wedge.bottomLeft());
  wg.setColorAt(0, QColor(120, 255, 120, 160));
  wg.setColorAt(1, QColor(255, 120, 110, 160));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(wg);
  p.drawPath(w);
  p.restore();
});

// ---------------------------------------------------------------------------------------------------------
// The panels of the top strip.

// The language panel: the heading, and below it a dark ground for the language, the button and the status.
void LanguagePanel(QPainter& p, const QRectF& r) {
  HeaderPanel(p, r, "Call Numbers In", QColor(25, 55, 150), QColor(255, 230, 90), 0.36);
}

// The panel stands in a box of its own at the top of the window, whose white ground would show at the panel's
// rounded corners: under the panel lies what the window shows round the box, the left bar on the grid.
[[maybe_unused]] const bool kLanguagePanel = Single("Image14", 3315, 1140, [](QPainter& p, const QRectF& r) {
  DrawBackdrops(p, r, QRectF(2890, 0, 3315, 1140),
                {{Name("Image1"), QRectF(QPointF(0, 0), kWindow)},
                 {Name("BackbarLeft"), QRectF(QPointF(0, 0), kBar)}});
  LanguagePanel(p, r);
});

// The language menu's backdrop: the panel's heading at its top (covered by the panel itself), then the heading
// over the list of languages.
[[maybe_unused]] const bool kMenuBack = Single("LangaugeMenu1", 3315, 4530, [](QPainter& p, const QRectF& r) {
  const QSizeF menu(3315, 4530);
  p.fillRect(r, QColor(8, 20, 70));  // the menu's own ground, under the rounded corners
  Panel(p, r, QColor(25, 50, 130), QColor(8, 20, 70), r.width() * 0.04, QColor(150, 180, 255));
  LanguagePanel(p, At(r, menu, 0, 0, 3315, 1140));
  QRectF heading = At(r, menu, 120, 1200, 3075, 420);
  Recess(p, heading, QColor(255, 255, 255, 30));
  FitText(p, heading.adjusted(heading.width() * 0.04, heading.height() * 0.12, -heading.width() * 0.04,
                              -heading.height() * 0.12),
          "Avaliable Languages:", Sans(10, true), QColor(255, 230, 90), Qt::AlignCenter, 0, true);
});

// The count: a yellow panel headed Total Calls Now, a socket for the count picture and a dark strip for the
// status line under it.
[[maybe_unused]] const bool kCountBack = Single("NumberCalledBack", 2565, 1140, [](QPainter& p, const QRectF& r) {
  const QSizeF panel(2565, 1140);
  HeaderPanel(p, r, "Total Calls Now", QColor(235, 170, 0), QColor(90, 35, 0), 0.36);
  Recess(p, At(r, panel, 940, 440, 585, 500), QColor(60, 20, 0, 110));
  Recess(p, At(r, panel, 60, 870, 2445, 240), QColor(80, 30, 0, 190));
});

[[maybe_unused]] const bool kCountdownBack = Single("AutoCallTimerBack", 3315, 1140, [](QPainter& p, const QRectF& r) {
  const QSizeF panel(3315, 1140);
  HeaderPanel(p, r, "Next Number In..", QColor(0, 110, 100), QColor(255, 230, 90), 0.36);
  Recess(p, At(r, panel, 2365, 480, 900, 590));
});

[[maybe_unused]] const bool kGameList = Single("GameListBanner", 2580, 1140, [](QPainter& p, const QRectF& r) {
  const QSizeF panel(2580, 1140);
  HeaderPanel(p, r, "Game List", QColor(150, 25, 60), QColor(255, 230, 90), 0.34);
  FitText(p, At(r, panel, 200, 430, 2180, 270), "Next Game Is..", Sans(10, true), Qt::white, Qt::AlignCenter, 0,
          true);
  Recess(p, At(r, panel, 120, 710, 2340, 395));
});

// ---------------------------------------------------------------------------------------------------------
// The bottom bar's two faces. Both leave their left end to the small button that swaps them.

const QSizeF kStrip(14685, 870);

// The ground of a face of the bar: a vertical gradient with a light line along its top.
void StripGround(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
  p.fillRect(QRectF(r.left(), r.top(), r.width(), std::max(1.0, r.height() * 0.03)), QColor(255, 255, 255, 90));
}

// A key of the keyboard with its letter.
void KeyCap(QPainter& p, const QRectF& box, const QString& letter) {
  qreal s = std::min(box.width(), box.height());
  QRectF k(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 100));
  p.drawRoundedRect(k.translated(s * 0.04, s * 0.06), s * 0.16, s * 0.16);
  QLinearGradient g(k.topLeft(), k.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(190, 198, 215));
  p.setBrush(g);
  p.setPen(QPen(QColor(60, 70, 90), std::max(1.0, s * 0.04)));
  p.drawRoundedRect(k, s * 0.16, s * 0.16);
  p.restore();
  FitText(p, k.adjusted(s * 0.18, s * 0.12, -s * 0.18, -s * 0.16), letter, Sans(10, true), QColor(20, 30, 60));
}

[[maybe_unused]] const bool kShortcuts = Single("shortcuts", kStrip.width(), kStrip.height(), [](QPainter& p, const QRectF& r) {
  StripGround(p, r, QColor(45, 110, 215), QColor(12, 45, 130));
  FitText(p, At(r, kStrip, 80, 40, 1760, 330), "Keyboard Shortcuts", Sans(10, true), QColor(255, 230, 90),
          Qt::AlignCenter, 0, true);
  struct Key {
    const char* letter;
    const char* action;
  };
  const Key keys[] = {{"C", "Call A\nNumber"},  {"G", "Choose\nGame"},       {"R", "Repeat\nNumber"},
                      {"M", "Reset\nGame"},     {"S", "Simple\nView"},       {"V", "Normal\nView"},
                      {"A", "Auto-caller\nON"}, {"O", "Auto-caller\nOFF"}};
  const double first = 2100, pitch = (kStrip.width() - first - 60) / 8;
  for (int i = 0; i < 8; ++i) {
    double left = first + i * pitch;
    KeyCap(p, At(r, kStrip, left, 170, 520, 520), keys[i].letter);
    FitText(p, At(r, kStrip, left + 590, 110, pitch - 620, 650), keys[i].action, Sans(10, true), Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter, r.height() * 0.22, true);
  }
});

[[maybe_unused]] const bool kOptionsBar = Single("OptionsBar", kStrip.width(), kStrip.height(), [](QPainter& p, const QRectF& r) {
  StripGround(p, r, QColor(135, 55, 185), QColor(60, 15, 95));
  OutlinedText(p, At(r, kStrip, 120, 500, 1680, 340), "OPTIONS", Sans(10, true), QColor(255, 230, 90),
               QColor(40, 0, 60), 0.05);
});

}  // namespace
}  // namespace assets::caller75
