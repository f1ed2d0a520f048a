// Pictures of the game list and of wild-number bingo: the game manager's backdrop and buttons, and the two
// wild-number windows, the introduction and "Wild Numbers Called". They share the small windows' look: the
// blue grid, gold titles, glossy buttons.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "assets/artwork.h"
#include "assets/dialog_art.h"
#include "assets/kit.h"

namespace assets {
namespace {

using namespace kit;
using namespace dialog_art;

// A rectangle given in twips of a window, in the design pixels its backdrop is drawn in.
QRectF Px(double left, double top, double width, double height) {
  return QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0);
}

// A gold star with a dark edge.
void GoldStar(QPainter& p, const QRectF& box) {
  const QPainterPath star = Star(box);
  p.save();
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(255, 240, 120));
  g.setColorAt(1, QColor(230, 150, 0));
  p.setBrush(g);
  p.setPen(QPen(QColor(110, 60, 0), std::max(1.0, box.width() * 0.03)));
  p.drawPath(star);
  p.restore();
}

// "Wild Number Bingo" with a star on each side, in a title band `height` pixels high.
void WildTitle(QPainter& p, const QRectF& r, qreal height) {
  TitledGround(p, r, height, "");
  const qreal s = height * 0.78;
  GoldStar(p, QRectF(height * 0.3, (height - s) / 2, s, s));
  GoldStar(p, QRectF(r.width() - height * 0.3 - s, (height - s) / 2, s, s));
  OutlinedText(p, QRectF(height * 0.3 + s * 1.2, height * 0.1, r.width() - 2 * (height * 0.3 + s * 1.2), height * 0.8),
               "Wild Number Bingo", Serif(60), kGold, QColor(60, 25, 0), 0.05);
}

// A ball reading a number name in its column's colour, at the one size of the names `alike`.
void NameBall(QPainter& p, const QRectF& box, const QString& name, const QStringList& alike) {
  Ball(p, box, ColumnColor(QString("BINGO").indexOf(name.at(0))), name, alike);
}

// ---------------------------------------------------------------------------------------------------------
// The game manager.

[[maybe_unused]] const bool kGameManager = [] {
  const DialogSize size = kGameManagerSize;
  Background("GameManager", size, [](QPainter& p, const QRectF& r) {
    BlueGrid(p, r, 22);
    // The heading over the catalogue.
    HeaderPanel(p, Px(120, 60, 2655, 520), "List of Games", QColor(150, 25, 60), kGold, 0.9);
    // The title and the instruction.
    const QRectF title = Px(3240, 60, 8280, 1020);
    Panel(p, title, QColor(20, 45, 130, 235), QColor(6, 16, 60, 235), title.height() * 0.25, QColor(255, 215, 40));
    OutlinedText(p, title.adjusted(12, 6, -12, -6), "Bingo Game Manager", Serif(60), kGold, QColor(60, 25, 0), 0.05);
    BingoBalls(p, Px(4800, 1230, 5160, 660));
    TextPane(p, Px(3360, 2010, 8175, 1020));
    FitText(p, Px(3480, 2070, 7935, 900),
            "Here you can make a playlist of games.\nClick on the list of games on the left to add below.", Sans(22),
            Qt::white, Qt::AlignCenter, 22, true);
    // The light strip under the dark blue hint.
    p.save();
    p.setPen(QPen(QColor(200, 170, 60), 1));
    p.setBrush(QColor(255, 247, 205));
    p.drawRoundedRect(Px(3300, 3180, 8295, 375), 6, 6);
    p.restore();
    // The headings over the queue and the option buttons.
    HeaderPanel(p, Px(3720, 3720, 3375, 540), "Your Game List", QColor(0, 110, 105), kGold, 0.9);
    HeaderPanel(p, Px(8040, 3720, 2580, 540), "Game Options", QColor(120, 40, 170), kGold, 0.9);
  });
  ButtonPicture("GameManager.ResetBoardButton", size, 8040, 4320, 2580, 960, kOrange, "NO Number\nBoard Reset", 0.3);
  Shown("GameManager.StartwithWildNumberButton", size, 8040, 5340, 2580, 960, [](QPainter& p, const QRectF& r) {
    Face(p, r, QColor(120, 40, 170), "", 0.3);
    const qreal s = r.height() * 0.5;
    GoldStar(p, QRectF(r.left() + r.width() * 0.06, r.center().y() - s / 2, s, s));
    FitText(p, r.adjusted(r.width() * 0.06 + s * 1.1, r.height() * 0.12, -r.width() * 0.06, -r.height() * 0.12),
            "Start With\nWild Number", Sans(10, true), Qt::white, Qt::AlignCenter, r.height() * 0.3, true);
  });
  ButtonPicture("GameManager.RemoveFromListButton", size, 8040, 6350, 2580, 960, kRed, "Reset\nGame List", 0.3);
  Shown("GameManager.GoBackButton", size, 480, 6360, 1920, 1125, [](QPainter& p, const QRectF& r) {
    Face(p, r, kBlue, "", 0.3);
    // An arrow pointing left, then the words.
    const qreal h = r.height() * 0.42, w = h * 0.9;
    const QPointF tip(r.left() + r.width() * 0.1, r.center().y());
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(w * 0.55, -h / 2));
    arrow.lineTo(tip + QPointF(w * 0.55, -h / 5));
    arrow.lineTo(tip + QPointF(w, -h / 5));
    arrow.lineTo(tip + QPointF(w, h / 5));
    arrow.lineTo(tip + QPointF(w * 0.55, h / 5));
    arrow.lineTo(tip + QPointF(w * 0.55, h / 2));
    arrow.closeSubpath();
    DrawOutlined(p, arrow, kGold, QColor(60, 25, 0), std::max(1.0, h * 0.06));
    FitText(p, QRectF(tip.x() + w * 1.15, r.top() + r.height() * 0.15, r.right() - tip.x() - w * 1.3, r.height() * 0.7),
            "Go Back", Sans(10, true), Qt::white, Qt::AlignCenter, r.height() * 0.32, true);
  });
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// The introduction to wild-number bingo, with I18 as its example.

[[maybe_unused]] const bool kWildNumberBingoInfo = [] {
  const DialogSize size = kWildNumberBingoInfoSize;
  Background("WildNumberBingoInfo", size, [](QPainter& p, const QRectF& r) {
    WildTitle(p, r, 84);
    TextPane(p, QRectF(24, 100, r.width() - 48, 290));
    FitText(p, QRectF(44, 110, r.width() - 88, 92),
            "In Wild Number Bingo, the first number called is the wild number:\nit calls all the numbers with the "
            "same last digit at the same time.",
            Sans(21), Qt::white, Qt::AlignCenter, 21, true);
    FitText(p, QRectF(44, 206, r.width() - 88, 56),
            "For example, when I18 is called, all the numbers ending in 8 are called at the same time:", Sans(19),
            QColor(255, 235, 150), Qt::AlignCenter, 19, true);
    const QStringList names = {"B8", "I18", "I28", "N38", "G48", "G58", "O68"};
    const qreal d = 66, gap = (r.width() - 88 - 7 * d) / 6;
    for (int i = 0; i < 7; ++i) {
      const QRectF ball(44 + i * (d + gap), 290, d, d);
      if (names[i] == "I18") GoldStar(p, ball.adjusted(-14, -14, 14, 14));
      NameBall(p, ball, names[i], names);
    }
  });
  ButtonPicture("WildNumberBingoInfo.OKButton", size, 4200, 6120, 2325, 900, kGreen, "OK", 0.55);
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// "Wild Numbers Called": the title and its line; the labels write the numbers on the plain ground below.

[[maybe_unused]] const bool kShowWildNumbers = [] {
  const DialogSize size = kShowWildNumbersSize;
  Background("ShowWildNumbers", size, [](QPainter& p, const QRectF& r) {
    WildTitle(p, r, 96);
    TextPane(p, QRectF(60, 112, r.width() - 120, 56));
    FitText(p, QRectF(70, 116, r.width() - 140, 48), "The Following Numbers Have Been Called:", Sans(30), Qt::white,
            Qt::AlignCenter, 30, true);
  });
  ButtonPicture("ShowWildNumbers.OKButton", size, 4680, 6600, 2325, 900, kGreen, "OK", 0.55);
  return true;
}();

}  // namespace
}  // namespace assets
