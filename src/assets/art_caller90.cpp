// Pictures of the 90-ball caller window: the backdrop, the panels, the 90 board lamps, the big current and
// previous numbers, the call count, the countdown and interval figures, the speed bar, the game panel with
// its banners and red row bars, and the buttons.

#include "assets/art_caller90.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <string>

#include "assets/artwork.h"
#include "assets/board_places.h"
#include "assets/kit.h"

namespace assets::art90 {

using namespace kit;

// ---- Shared pieces ------------------------------------------------------------------------------------

QColor RowColor(int row) {
  // Rows 0 to 4 have their own case; row 5 and any number outside the range fall to the default,
  // so a call with a wrong row still gets a colour, turquoise.
  switch (row) {
    case 0: return QColor(20, 150, 55);    // green
    case 1: return QColor(205, 30, 40);    // red
    case 2: return QColor(30, 85, 215);    // blue
    case 3: return QColor(135, 45, 185);   // violet
    case 4: return QColor(240, 160, 10);   // yellow shading to amber
    default: return QColor(10, 170, 175);  // turquoise
  }
}

// Everything is laid out as fractions of r, so the tile scales to any size. The title is fitted
// into a darkened band near the top, and the value takes what remains below it. Callers here pass
// figures as false when the value is a phrase instead of a number.
void NumberTile(QPainter& p, const QRectF& r, const QColor& base, const QString& title, const QString& value,
                bool figures) {
  const qreal radius = std::min(r.width(), r.height()) * 0.1;
  Panel(p, r.adjusted(1, 1, -1, -1), Lighter(base, 25), Darker(base, 45), radius, QColor(255, 215, 60));
  // The band covers 5% to 25% of the height. For a tile 2520 high it runs from 126 to 630, and its
  // side margins of 6% match those of the body below.
  QRectF band(r.left() + r.width() * 0.06, r.top() + r.height() * 0.05, r.width() * 0.88, r.height() * 0.2);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(band, band.height() * 0.35, band.height() * 0.35);
  p.restore();
  FitText(p, band.adjusted(band.width() * 0.05, band.height() * 0.08, -band.width() * 0.05, -band.height() * 0.08),
          title, Sans(20), QColor(255, 225, 60), Qt::AlignCenter, 0, true);
  // The body starts 3% of the height under the band. Taking 9% off the remaining height leaves 6%
  // free at the foot: for a tile 2520 high it runs from 705.6 to 2368.8.
  QRectF body(r.left() + r.width() * 0.06, band.bottom() + r.height() * 0.03, r.width() * 0.88,
              r.bottom() - band.bottom() - r.height() * 0.09);
  // Figures are drawn at a large outlined size with narrow margins; words go through FitText with
  // a smaller starting font, since they may run to two lines, as "Press C" over "To Start" does.
  if (figures) {
    OutlinedText(p, body.adjusted(body.width() * 0.05, body.height() * 0.07, -body.width() * 0.05, -body.height() * 0.05),
                 value, Sans(100), Qt::white, Darker(base, 65), 0.05);
  } else {
    FitText(p, body.adjusted(body.width() * 0.04, body.height() * 0.1, -body.width() * 0.04, -body.height() * 0.1),
            value, Sans(40), Qt::white, Qt::AlignCenter, 0, true);
  }
}

void FigureTile(QPainter& p, const QRectF& r, const QColor& ground, const QString& figures, const QColor& outline) {
  // The margin is 5% of the shorter side, so a tile of 1245 by 720 gets 36 all round. It never
  // drops below 1, which keeps a rim around very small tiles.
  const qreal m = std::max(1.0, std::min(r.width(), r.height()) * 0.05);
  QRectF t = r.adjusted(m, m, -m, -m);
  Panel(p, t, Lighter(ground, 20), Darker(ground, 35), std::min(t.width(), t.height()) * 0.18,
        QColor(255, 255, 255, 160));
  OutlinedText(p, t.adjusted(t.width() * 0.08, t.height() * 0.08, -t.width() * 0.08, -t.height() * 0.08), figures,
               Sans(100), Qt::white, outline, 0.06);
}

// Paints the whole box in the frame colour first, then lays the cells on top with gaps between
// them; the grid lines are simply the frame showing through. A null numbers pointer gives an empty
// ticket, and markedRows then has no effect.
void Ticket(QPainter& p, const QRectF& box, const bingo::Ticket* numbers, const TicketLook& look,
            unsigned markedRows) {
  p.save();
  // The line width is 6% of the smaller cell side, and at least 1. All the frame and gap sizes
  // below derive from it, so changing it moves the whole grid.
  const qreal line = std::max(1.0, std::min(box.width() / 9, box.height() / 3) * 0.06);
  p.setPen(Qt::NoPen);
  p.setBrush(look.frame);
  p.drawRoundedRect(box, line * 2, line * 2);
  // The grid is inset by one and a half lines and each cell by half a line more, so the outer
  // frame is two lines thick while neighbouring cells stand one line apart.
  QRectF grid = box.adjusted(line * 1.5, line * 1.5, -line * 1.5, -line * 1.5);
  const qreal cw = grid.width() / bingo::kTicketColumns, ch = grid.height() / bingo::kTicketRows;
  for (int r = 0; r < bingo::kTicketRows; ++r) {
    for (int c = 0; c < bingo::kTicketColumns; ++c) {
      QRectF cell(grid.left() + c * cw + line * 0.5, grid.top() + r * ch + line * 0.5, cw - line, ch - line);
      // Three cases meet in n: a positive value is a number to draw, 0 is a blank cell, and -1
      // stands for a ticket without numbers. The -1 gets the ordinary cell colour, not the blank
      // one, and no figure.
      const int n = numbers != nullptr ? (*numbers)[r][c] : -1;
      p.setPen(Qt::NoPen);
      // The brush must be set anew for each cell, because a dab drawn in the cell before leaves
      // its own colour in the painter.
      p.setBrush(n == 0 ? look.blank : look.cell);
      p.drawRect(cell);
      if (n > 0) {
        // Bit r of the mask belongs to row r, so 0b101 dabs the top and bottom rows. The test sits
        // inside the check for a number, which keeps dabs off blank cells.
        if ((markedRows >> r) & 1u) {
          // The dab is a circle 92% of the cell's shorter side, centred in the cell. It is painted
          // before the number so that the figure stays readable on top of it.
          const qreal d = std::min(cell.width(), cell.height()) * 0.92;
          QRectF dab(cell.center().x() - d / 2, cell.center().y() - d / 2, d, d);
          p.setBrush(look.dab);
          p.drawEllipse(dab);
        }
        FitText(p, cell.adjusted(cell.width() * 0.1, cell.height() * 0.12, -cell.width() * 0.1, -cell.height() * 0.12),
                QString::number(n), Sans(40), look.ink);
      }
    }
  }
  p.restore();
}

// Tiles are laid from the top-left corner of r and are not cut at its right or bottom edge. A
// caller that must keep strictly inside r has to set a clip first. The tile size must be above
// zero, or the loops would never reach their end.
void Tiles(QPainter& p, const QRectF& r, qreal tile, const QColor& a, const QColor& b) {
  p.save();
  p.fillRect(r, b);  // no seam shows between the tiles
  // A row is drawn as long as its top lies inside r. With the window's 9030 height and a tile of
  // 735.75, that makes 13 rows, the last reaching to 9564.75.
  for (int y = 0; y * tile < r.height(); ++y) {
    for (int x = 0; x * tile < r.width(); ++x) {
      QRectF t(r.left() + x * tile, r.top() + y * tile, tile, tile);
      // The parity of column plus row alternates the colours both ways: tile (0,0) takes a, while
      // (1,0) and (0,1) take b.
      QColor base = (x + y) % 2 == 0 ? a : b;
      QLinearGradient g(t.topLeft(), t.bottomRight());
      g.setColorAt(0, Lighter(base, 14));
      g.setColorAt(1, Darker(base, 20));
      p.fillRect(t, g);
      // Light lines on the top and left and dark ones on the bottom and right give each tile its
      // raised look, with the light seeming to come from the top left.
      p.setPen(QColor(255, 255, 255, 34));
      p.drawLine(t.topLeft(), t.topRight());
      p.drawLine(t.topLeft(), t.bottomLeft());
      p.setPen(QColor(0, 0, 20, 60));
      p.drawLine(t.bottomLeft(), t.bottomRight());
      p.drawLine(t.topRight(), t.bottomRight());
    }
  }
  p.restore();
}

// The natural size and panelWidth must be in the same units, because the panel's share of r
// follows from their ratio: 3240 of 14715 is about 22% of the width. The tile size, by contrast,
// is in the painter's units, like r.
QRectF TilesWithSidePanel(QPainter& p, const QRectF& r, QSizeF natural, qreal tile, qreal panelWidth) {
  Tiles(p, r, tile, QColor(22, 62, 160), QColor(30, 80, 190));
  QRectF panel = At(r, natural, 0, 0, panelWidth, natural.height());
  QLinearGradient g(panel.topLeft(), panel.topRight());
  // Both ends of the gradient are slightly transparent, so the chequer drawn beneath still shows
  // faintly through the panel.
  g.setColorAt(0, QColor(6, 16, 60, 235));
  g.setColorAt(1, QColor(10, 26, 85, 215));
  p.fillRect(panel, g);
  p.save();
  // The gold edge grows with the picture, one five-hundredth of its width, but stays at least 1
  // wide so that it does not fade out in a small picture.
  p.setPen(QPen(QColor(255, 210, 60, 200), std::max(1.0, r.width() / 500)));
  p.drawLine(panel.topRight(), panel.bottomRight());
  p.restore();
  return panel;
}

void BlueBanner(QPainter& p, const QRectF& r, const QString& words, const QColor& border) {
  Panel(p, r.adjusted(1, 1, -1, -1), QColor(45, 100, 225), QColor(15, 40, 130), r.height() * 0.2, border);
  FitText(p, r.adjusted(r.width() * 0.06, r.height() * 0.16, -r.width() * 0.06, -r.height() * 0.16), words, Sans(40),
          Qt::white, Qt::AlignCenter, 0, true);
}

namespace {

// ---- The caller window's own pictures ----------------------------------------------------------------

constexpr QSizeF kWindow{14715, 9030};
// This size serves twice: as the picture's registered size and as the scale for the places given
// to At. Using the one constant for both keeps the ticket in proportion to its panel.
constexpr QSizeF kGamePanelSize{4995, 3165};
constexpr QSizeF kSpeedBarSize{1455, 3165};

// The bool exists only so that its initialiser runs Register while the program's statics are set
// up. Nothing here reads it, hence the maybe_unused mark, and the other registrations below work
// the same way.
[[maybe_unused]] const bool kBackground = Register("caller90.background", kWindow, [](QPainter& p, const QRectF& r) {
  // The darker panel down the left edge lies behind the big numbers and the buttons.
  TilesWithSidePanel(p, r, kWindow, r.width() / 20.0, 3240);
  // The board: a dark tray whose slots show where a dark lamp stands, its number faint.
  QRectF tray = At(r, kWindow, 3510, 1110, 10905, 4485);
  Panel(p, tray, QColor(8, 16, 48, 235), QColor(4, 10, 32, 235), tray.height() * 0.03, QColor(255, 210, 60, 180));
  // Board places count from 0 and the printed numbers from 1, so place 0 shows 1 and place 89
  // shows 90. The slot's position comes from Lamp90, not from arithmetic here.
  for (int i = 0; i < 90; ++i) {
    QRectF slot = At(r, kWindow, Lamp90(i).left, Lamp90(i).top, kLamp90Width, kLamp90Height).adjusted(1, 1, -1, -1);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 26), 1));
    p.setBrush(QColor(255, 255, 255, 10));
    p.drawRoundedRect(slot, slot.width() * 0.14, slot.width() * 0.14);
    p.restore();
    FitText(p, slot.adjusted(slot.width() * 0.16, slot.height() * 0.22, -slot.width() * 0.16, -slot.height() * 0.22),
            QString::number(i + 1), Sans(30), QColor(255, 255, 255, 55));
  }
});

// The 90 lamps: the number in white on its row's colour, light at the top and dark at the bottom.
[[maybe_unused]] const bool kLamps = RegisterFamily(
    "caller90.lamp.", {645, 705},
    [](const std::string& s) { return s.size() <= 2 && std::all_of(s.begin(), s.end(), ::isdigit) && std::stoi(s) >= 1 && std::stoi(s) <= 90; },
    [](QPainter& p, const QRectF& r, const std::string& param) {
      const int n = std::stoi(param);
      // Integer division puts fifteen numbers in a row: 1 to 15 give row 0, 16 to 30 give row 1,
      // and 90 gives 89 / 15 = 5. Without the minus one, 15 would take the second row's colour.
      const QColor base = RowColor((n - 1) / 15);
      QRectF t = r.adjusted(r.width() * 0.02, r.height() * 0.02, -r.width() * 0.02, -r.height() * 0.02);
      p.save();
      QLinearGradient g(t.topLeft(), t.bottomLeft());
      g.setColorAt(0, Lighter(base, 55));
      g.setColorAt(0.45, base);
      g.setColorAt(1, Darker(base, 50));
      p.setBrush(g);
      p.setPen(QPen(Darker(base, 60), std::max(1.0, t.width() / 40)));
      p.drawRoundedRect(t, t.width() * 0.14, t.width() * 0.14);
      // The gloss is a white sheen over roughly the upper third of the lamp, fading to nothing at
      // its lower edge. It goes on after the body and before the number, which therefore stays
      // unveiled.
      QRectF gloss(t.left() + t.width() * 0.1, t.top() + t.height() * 0.05, t.width() * 0.8, t.height() * 0.32);
      QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
      gg.setColorAt(0, QColor(255, 255, 255, 110));
      gg.setColorAt(1, QColor(255, 255, 255, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(gg);
      p.drawRoundedRect(gloss, gloss.height() * 0.4, gloss.height() * 0.4);
      p.restore();
      // One size for every lamp: the size at which two figures fill the tile.
      OutlinedText(p, t.adjusted(t.width() * 0.1, t.height() * 0.16, -t.width() * 0.1, -t.height() * 0.16),
                   QString::number(n), Sans(100), Qt::white, Darker(base, 65), 0.05, Qt::AlignCenter,
                   t.width() * 0.66);
    });

// Accepts a plain decimal number from lo to hi, both included. The length and digit tests come
// before stoi, which would otherwise throw on text without digits or on a value too large for an
// int.
bool IsIndex(const std::string& s, int lo, int hi) {
  if (s.empty() || s.size() > 2 || !std::all_of(s.begin(), s.end(), ::isdigit)) return false;
  // A leading zero is refused, so each number has a single spelling: "7" passes and "07" does not,
  // while "0" alone is still allowed. The painters below rely on this when they compare with "0".
  if (s.size() > 1 && s[0] == '0') return false;
  const int n = std::stoi(s);
  return n >= lo && n <= hi;
}

// The big current number: a blue tile headed New Number; 0 asks the host to start.
[[maybe_unused]] const bool kBigNew = RegisterFamily(
    "caller90.bignew.", {2865, 2520}, [](const std::string& s) { return IsIndex(s, 0, 90); },
    [](QPainter& p, const QRectF& r, const std::string& param) {
      // Zero turns the tile from figures to words, so the flag is passed on inverted as
      // NumberTile's figures argument.
      const bool start = param == "0";
      NumberTile(p, r, QColor(25, 75, 200), "New Number", start ? "Press C\nTo Start" : QString::fromStdString(param),
                 !start);
    });

// The big previous number: a green tile headed Past Number; 0 says there is none yet.
[[maybe_unused]] const bool kBigPrev = RegisterFamily(
    "caller90.bigprev.", {2790, 2460}, [](const std::string& s) { return IsIndex(s, 0, 90); },
    [](QPainter& p, const QRectF& r, const std::string& param) {
      const bool none = param == "0";
      NumberTile(p, r, QColor(20, 130, 60), "Past Number", none ? "None Yet" : QString::fromStdString(param), !none);
    });

// The call count: white figures outlined in red on blue.
[[maybe_unused]] const bool kCount = RegisterFamily(
    "caller90.count.", {1245, 720}, [](const std::string& s) { return IsIndex(s, 0, 90); },
    [](QPainter& p, const QRectF& r, const std::string& param) {
      FigureTile(p, r, QColor(25, 70, 190), QString::fromStdString(param), QColor(200, 20, 30));
    });

// The seconds left, in two figures, white on blue.
[[maybe_unused]] const bool kCountdown = RegisterFamily(
    "caller90.countdown.", {810, 495}, [](const std::string& s) { return IsIndex(s, 0, 20); },
    [](QPainter& p, const QRectF& r, const std::string& param) {
      // The parameter carries no leading zero, as IsIndex refuses one; the padding is added only
      // in the drawing. Parameter "5" shows as 05 and "20" stays 20.
      FigureTile(p, r, QColor(25, 70, 190), QString::asprintf("%02d", std::stoi(param)), QColor(10, 20, 70));
    });

// The auto-caller's interval, 2 to 20 seconds, in large white figures on blue.
[[maybe_unused]] const bool kInterval = RegisterFamily(
    "caller90.interval.", {825, 750}, [](const std::string& s) { return IsIndex(s, 2, 20); },
    [](QPainter& p, const QRectF& r, const std::string& param) {
      // Unlike the countdown, the interval is drawn without padding, so 7 seconds shows as a
      // single figure.
      FigureTile(p, r, QColor(25, 70, 190), QString::fromStdString(param), QColor(10, 20, 70));
    });

// ---- Panels along the top -----------------------------------------------------------------------------

[[maybe_unused]] const bool kLanguageBack = Register("caller90.languageback", {3315, 1140}, [](QPainter& p, const QRectF& r) {
  HeaderPanel(p, r, "Call Numbers In", QColor(60, 40, 150));
});

[[maybe_unused]] const bool kCountBack = Register("caller90.countback", {2565, 1140}, [](QPainter& p, const QRectF& r) {
  HeaderPanel(p, r, "Total Calls Now", QColor(20, 60, 150));
});

[[maybe_unused]] const bool kCountdownBack = Register("caller90.countdownback", {3315, 1140}, [](QPainter& p, const QRectF& r) {
  HeaderPanel(p, r, "Next Number In..", QColor(175, 25, 35));
});

// ---- Buttons ------------------------------------------------------------------------------------------

struct ButtonArt {
  // The full picture name handed to Register, including its "caller90." prefix.
  const char* name;
  QSizeF natural;
  QColor base;
  // The caption, with a line break wherever the words should wrap.
  const char* words;
};

// The language buttons leave a strip at their foot, where the auto-caller's status reads below them.
void LanguageButton(QPainter& p, const QRectF& r, const QColor& base, const QString& words) {
  // Only the bottom edge moves up, by 14% of the height: of 405 twips the button takes about 348
  // and leaves about 57 unpainted.
  Button(p, r.adjusted(0, 0, 0, -r.height() * 0.14), base, words, Qt::white, 0.4);
}

// The lambda is called on the spot, so the whole table is registered in one initialiser. To add an
// ordinary button, add a row with its name, size, colour and caption.
[[maybe_unused]] const bool kButtons = [] {
  static const ButtonArt kArt[] = {
      {"caller90.call", {2310, 960}, QColor(215, 70, 15), "Call A Number"},
      {"caller90.repeat", {1485, 1005}, QColor(120, 50, 175), "Repeat\nNumber"},
      {"caller90.autoon", {1485, 1005}, QColor(20, 145, 55), "Turn\nAuto-caller\nON"},
      {"caller90.autooff", {1485, 1005}, QColor(200, 25, 35), "Turn\nAuto-caller\nOFF"},
      {"caller90.resetgame", {1485, 1005}, QColor(215, 130, 0), "Reset\nGame"},
      {"caller90.reseteverything", {1485, 1005}, QColor(150, 20, 60), "Reset\nEverything"},
      {"caller90.showcalled", {1920, 1470}, QColor(20, 145, 55), "Show\nNumbers\nCalled"},
      {"caller90.showuncalled", {1920, 1470}, QColor(140, 185, 20), "Show\nNumbers\nUncalled"},
      {"caller90.choosegame", {1920, 1470}, QColor(0, 130, 150), "Choose\nGame\nPattern"},
      {"caller90.help", {1920, 570}, QColor(40, 95, 175), "Help"},
      {"caller90.about", {1920, 570}, QColor(40, 95, 175), "About"},
  };
  for (const ButtonArt& b : kArt) {
    const QColor base = b.base;
    const QString words = b.words;
    // Colour and words are captured by value, so each painter keeps its own pair after the loop
    // has moved on.
    Register(b.name, b.natural, [base, words](QPainter& p, const QRectF& r) { Button(p, r, base, words); });
  }
  // The two language buttons stay out of the table because they are drawn by LanguageButton, which
  // leaves the strip at the foot.
  Register("caller90.tryfrench", {2010, 405},
           [](QPainter& p, const QRectF& r) { LanguageButton(p, r, QColor(30, 80, 200), "Try French"); });
  Register("caller90.tryenglish", {2010, 405},
           [](QPainter& p, const QRectF& r) { LanguageButton(p, r, QColor(20, 145, 55), "Try English"); });
  return true;
}();

// A loudspeaker with sound waves, or crossed out, above a word.
void Speaker(QPainter& p, const QRectF& r, bool muted, const QString& word) {
  // The button is drawn with no caption, since the icon and the word are placed separately: the
  // icon from 12% to 62% of the height, the word from 62% to 88%.
  Button(p, r, muted ? QColor(120, 120, 130) : QColor(30, 120, 200), "");
  QRectF icon(r.left() + r.width() * 0.2, r.top() + r.height() * 0.12, r.width() * 0.6, r.height() * 0.5);
  // All the icon's measures, across as well as down, are multiples of its height, so the
  // loudspeaker keeps its shape when the button's proportions change.
  const qreal u = icon.height();
  p.save();
  QPainterPath cone;
  // The outline runs from the narrow back of the speaker to its wide mouth and returns along the
  // bottom, mirrored about the icon's middle: 0.35 answers 0.65, and 0.08 answers 0.92.
  cone.moveTo(icon.left() + u * 0.05, icon.top() + u * 0.35);
  cone.lineTo(icon.left() + u * 0.3, icon.top() + u * 0.35);
  cone.lineTo(icon.left() + u * 0.62, icon.top() + u * 0.08);
  cone.lineTo(icon.left() + u * 0.62, icon.top() + u * 0.92);
  cone.lineTo(icon.left() + u * 0.3, icon.top() + u * 0.65);
  cone.lineTo(icon.left() + u * 0.05, icon.top() + u * 0.65);
  cone.closeSubpath();
  p.setPen(QPen(QColor(10, 20, 50), std::max(1.0, u / 18)));
  p.setBrush(Qt::white);
  p.drawPath(cone);
  // Both the cross and the waves start from this line, a little right of the cone's mouth at 0.62.
  // The cross reaches 1.17 times the icon's height, which still fits the icon's width at the
  // registered size.
  const qreal x = icon.left() + u * 0.75;
  if (muted) {
    p.setPen(QPen(QColor(230, 30, 30), std::max(2.0, u / 9), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, icon.top() + u * 0.28), QPointF(x + u * 0.42, icon.top() + u * 0.72));
    p.drawLine(QPointF(x, icon.top() + u * 0.72), QPointF(x + u * 0.42, icon.top() + u * 0.28));
  } else {
    p.setPen(QPen(Qt::white, std::max(1.5, u / 12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i) {
      const qreal rad = u * 0.2 * i;
      // Qt counts arc angles in sixteenths of a degree from three o'clock. Starting at -50 degrees
      // and sweeping 100 gives an arc open to the left, centred on x, with radii of 0.2 and 0.4 of
      // the icon's height.
      p.drawArc(QRectF(x - rad, icon.center().y() - rad, rad * 2, rad * 2), -50 * 16, 100 * 16);
    }
  }
  p.restore();
  FitText(p, QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.62, r.width() * 0.8, r.height() * 0.26), word,
          Sans(20), Qt::white, Qt::AlignCenter, 0, true);
}

// The picture shows the present state and the word the action: the button that mutes has a
// sounding speaker, and the one that unmutes has a crossed one.
[[maybe_unused]] const bool kMute = Register("caller90.mute", {1035, 885},
                                             [](QPainter& p, const QRectF& r) { Speaker(p, r, false, "Mute"); });
[[maybe_unused]] const bool kUnmute = Register("caller90.unmute", {1035, 885},
                                               [](QPainter& p, const QRectF& r) { Speaker(p, r, true, "Unmute"); });

[[maybe_unused]] const bool kExit = Register("caller90.exit", {1035, 885}, [](QPainter& p, const QRectF& r) {
  Button(p, r, QColor(200, 25, 35), "");
  const qreal u = std::min(r.width(), r.height());
  // The cross is a square of 34% of the shorter side. At 1035 by 885 it ends at 48% of the height,
  // clear of the word that starts at 58%.
  QRectF x(r.center().x() - u * 0.17, r.top() + r.height() * 0.14, u * 0.34, u * 0.34);
  p.save();
  p.setPen(QPen(Qt::white, std::max(2.0, u / 10), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(x.topLeft(), x.bottomRight());
  p.drawLine(x.bottomLeft(), x.topRight());
  p.restore();
  FitText(p, QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.58, r.width() * 0.8, r.height() * 0.28), "Exit",
          Sans(20), Qt::white, Qt::AlignCenter, 0, true);
});

// ---- The speed control --------------------------------------------------------------------------------

[[maybe_unused]] const bool kSpeedBar = Register("caller90.speedbar", kSpeedBarSize, [](QPainter& p, const QRectF& r) {
  Panel(p, r.adjusted(1, 1, -1, -1), QColor(35, 50, 110), QColor(12, 20, 60), r.width() * 0.12,
        QColor(255, 210, 60, 200));
  // The groove the ticks and the slider sit on.
  QRectF groove = At(r, kSpeedBarSize, 1000, 260, 280, 2670);
  p.save();
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  p.setBrush(QColor(5, 10, 30));
  p.drawRoundedRect(groove, groove.width() * 0.4, groove.width() * 0.4);
  p.restore();
  // The three captions share a column from 60 to 820, left of the groove that begins at 1000. The
  // stretch from 540 to 1880 between the first two is left empty.
  FitText(p, At(r, kSpeedBarSize, 60, 120, 760, 420), "Fast", Sans(20), QColor(255, 225, 60), Qt::AlignCenter, 0, true);
  FitText(p, At(r, kSpeedBarSize, 60, 1880, 760, 300), "seconds", Sans(20, false), Qt::white, Qt::AlignCenter, 0, true);
  FitText(p, At(r, kSpeedBarSize, 60, 2620, 760, 420), "Slow", Sans(20), QColor(255, 225, 60), Qt::AlignCenter, 0, true);
});

[[maybe_unused]] const bool kTick = Register("caller90.tick", {480, 120}, [](QPainter& p, const QRectF& r) {
  p.save();
  p.setPen(Qt::NoPen);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(120, 230, 120));
  g.setColorAt(1, QColor(20, 130, 40));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0, r.height() * 0.15, 0, -r.height() * 0.15), r.height() * 0.3, r.height() * 0.3);
  p.restore();
});

[[maybe_unused]] const bool kSlider = Register("caller90.slider", {600, 120}, [](QPainter& p, const QRectF& r) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(255, 240, 120));
  g.setColorAt(1, QColor(230, 120, 0));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 30, 0), 1));
  // The half-unit inset is half the pen's width, which keeps the whole outline inside r.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() * 0.35, r.height() * 0.35);
  p.restore();
});

void SpeedArrow(QPainter& p, const QRectF& r, bool up) {
  Button(p, r, QColor(230, 150, 0), "", Qt::white, 0.3);
  const qreal h = r.height() * 0.42;
  // The arrow is 42% of the button's height and half as wide again, centred; only its direction
  // differs between the two buttons.
  kit::Arrow(p, QRectF(r.center().x() - h * 0.75, r.center().y() - h / 2, h * 1.5, h), up, Qt::white);
}

[[maybe_unused]] const bool kSpeedUp = Register("caller90.speedup", {630, 285},
                                                [](QPainter& p, const QRectF& r) { SpeedArrow(p, r, true); });
[[maybe_unused]] const bool kSpeedDown = Register("caller90.speeddown", {630, 285},
                                                  [](QPainter& p, const QRectF& r) { SpeedArrow(p, r, false); });

// ---- The game panel -----------------------------------------------------------------------------------

// The empty ticket of the game panel, where the red row bars lie over its rows.
const TicketLook kPanelTicket{QColor(240, 240, 255), QColor(30, 80, 200), QColor(30, 80, 200), Qt::white, Qt::red};

[[maybe_unused]] const bool kGamePanel = Register("caller90.gamepanel", kGamePanelSize, [](QPainter& p, const QRectF& r) {
  Panel(p, r.adjusted(1, 1, -1, -1), QColor(40, 165, 75), QColor(10, 95, 40), r.height() * 0.05,
        QColor(255, 210, 60, 220));
  // With no numbers every cell takes the plain cell colour, so the blank, ink and dab colours of
  // kPanelTicket are not used here. The ticket starts 1000 twips down, which leaves the top of the
  // panel clear.
  Ticket(p, At(r, kGamePanelSize, 140, 1000, 4715, 1940), nullptr, kPanelTicket);
});

[[maybe_unused]] const bool kBanners = [] {
  static const std::pair<const char*, const char*> kWords[] = {
      {"caller90.banner.none", "No Game Chosen"},
      {"caller90.banner.oneline", "Any 1 Line"},
      {"caller90.banner.twolines", "Any 2 Lines"},
      {"caller90.banner.fullhouse", "Full House All Lines"},
  };
  for (const auto& [name, words] : kWords) {
    // The words are copied into a QString because the painter needs its own text, and C++17 does
    // not let a lambda capture a structured binding directly.
    const QString text = words;
    Register(name, {4995, 1005},
             [text](QPainter& p, const QRectF& r) { BlueBanner(p, r, text, QColor(255, 210, 60)); });
  }
  return true;
}();

// Nine red cells in a row, one over each cell of a ticket row.
[[maybe_unused]] const bool kRedRow = Register("caller90.redrow", {4635, 660}, [](QPainter& p, const QRectF& r) {
  // Nine equal columns match the ticket's. At 4635 twips each is 515 wide, close to the roughly
  // 513 of a column in the game panel's ticket, so changing either width would shift the red cells
  // off the ticket's cells.
  const qreal cw = r.width() / 9;
  p.save();
  for (int c = 0; c < 9; ++c) {
    // Each red cell fills 84% of its column and 76% of the bar's height, centred both ways; the
    // margins between the cells are left unpainted.
    QRectF cell(r.left() + c * cw + cw * 0.08, r.top() + r.height() * 0.12, cw * 0.84, r.height() * 0.76);
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    g.setColorAt(0, QColor(255, 90, 90));
    g.setColorAt(1, QColor(170, 0, 10));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.drawRoundedRect(cell, cell.width() * 0.15, cell.width() * 0.15);
  }
  p.restore();
});

}  // namespace
}  // namespace assets::art90
