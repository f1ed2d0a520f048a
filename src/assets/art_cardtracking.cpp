// The pictures of the card tracker: its backdrop (the blue grid with the tracker's title, how to check a card
// and what the colours of the card mean), in a second form for No Pattern, which says under the card that No
// Pattern has no winning card; the Check Card and Exit buttons, and the two verdict banners.

#include <QLinearGradient>

#include "assets/artwork.h"
#include "assets/kit.h"

namespace assets::cardtracking {
namespace {

using namespace kit;

std::string Name(const std::string& control) { return "CardTracking." + control; }

bool Single(const std::string& control, double w, double h, Draw draw) {
  return Register(Name(control), {w, h}, std::move(draw));
}

const QColor kGold(255, 215, 70), kBrown(40, 20, 0);
const QSizeF kWindow(12510, 8445);

// A key to one state of a card cell: a little cell in its colours, then what it means.
void KeyRow(QPainter& p, const QRectF& row, const QColor& ground, const QColor& figures, const QString& meaning) {
  const qreal s = row.height();
  QRectF cell(row.left(), row.top(), s * 1.1, s);
  p.save();
  p.setPen(QPen(QColor(10, 20, 60), std::max(1.0, s / 18)));
  p.setBrush(ground);
  p.drawRect(cell);
  p.restore();
  FitText(p, cell.adjusted(1, 1, -1, -1), "12", Serif(40, true), figures);
  FitText(p, QRectF(cell.right() + s * 0.3, row.top(), row.width() - cell.width() - s * 0.3, s), meaning,
          Sans(20, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter, s * 0.42, true);
}

void Backdrop(QPainter& p, const QRectF& r, bool noPattern) {
  BlueGrid(p, r, std::max(8.0, r.width() / 34));

  // The left column: the tracker's title, the two steps and the key to the card's colours.
  QRectF panel = At(r, kWindow, 120, 240, 3720, 5040);
  Panel(p, panel, QColor(6, 14, 50, 215), QColor(4, 10, 40, 235), panel.width() * 0.05, QColor(120, 160, 255));
  OutlinedText(p, At(r, kWindow, 240, 360, 3480, 1140), "Card\nTracker", Serif(40, true), kGold, kBrown, 0.05);
  FitText(p, At(r, kWindow, 300, 1620, 3360, 1200),
          "1. Type the number printed\n    on the card below.\n2. Press Check Card\n    (or the Enter key).",
          Sans(20, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter, r.height() * 0.024);
  const double keyTop = 3060, keyStep = 600, keyHeight = 420;
  KeyRow(p, At(r, kWindow, 360, keyTop, 3240, keyHeight), QColor(255, 0, 0), Qt::black, "Called");
  KeyRow(p, At(r, kWindow, 360, keyTop + keyStep, 3240, keyHeight), Qt::white, Qt::black, "In the pattern,\nnot called yet");
  KeyRow(p, At(r, kWindow, 360, keyTop + 2 * keyStep, 3240, keyHeight), QColor(64, 64, 64), QColor(64, 64, 64),
         "Not in the pattern");
  FitText(p, At(r, kWindow, 300, 4740, 3360, 420), "Yellow lines show the complete lines\nof a line game.",
          Sans(20, false), QColor(255, 240, 150), Qt::AlignLeft | Qt::AlignVCenter, r.height() * 0.02);

  // The number box's heading, just above it.
  OutlinedText(p, At(r, kWindow, 120, 5370, 2295, 360), "Card Number", Sans(20, true), kGold, kBrown, 0.05);

  // The place of the verdict under the card, waiting for the first check.
  QRectF verdict = At(r, kWindow, 4080, 6975, 6855, 1320);
  Panel(p, verdict.adjusted(0, verdict.height() * 0.08, 0, 0), QColor(20, 40, 110, 200), QColor(8, 16, 60, 220),
        verdict.height() * 0.15, QColor(120, 160, 255));
  FitText(p, verdict.adjusted(verdict.width() * 0.05, verdict.height() * 0.2, -verdict.width() * 0.05, -verdict.height() * 0.1),
          noPattern ? "No Pattern has no winning card:\nno verdict shows here" : "Winner or not shows here",
          Sans(20, true), QColor(170, 190, 240), Qt::AlignCenter, verdict.height() * 0.26);

  // Right of the card: the five balls of BINGO, one under the other.
  const double ballLeft = 11160, ballSize = 1080;
  for (int c = 0; c < 5; ++c) {
    QRectF ball = At(r, kWindow, ballLeft, 480 + c * 1320, ballSize, ballSize);
    Ball(p, ball, ColumnColor(c), QString(QChar("BINGO"[c])));
  }
}

[[maybe_unused]] const bool kBackground =
    Single("background", kWindow.width(), kWindow.height(), [](QPainter& p, const QRectF& r) { Backdrop(p, r, false); });
[[maybe_unused]] const bool kNoPatternBackground = Single(
    "backgroundNoPattern", kWindow.width(), kWindow.height(), [](QPainter& p, const QRectF& r) { Backdrop(p, r, true); });

[[maybe_unused]] const bool kCheck = Single("CheckCardButton", 2310, 960, [](QPainter& p, const QRectF& r) {
  const QColor base(0, 150, 60);
  Button(p, r, base, "", Qt::white, 0.3);
  QRectF words = r.adjusted(r.width() * 0.08, r.height() * 0.14, -r.width() * 0.08, -r.height() * 0.14);
  FitText(p, words, "Check Card", Sans(10, true), TextOn(base), Qt::AlignCenter, r.height() * 0.36, true);
});

// The Exit button looks as the caller's does.
[[maybe_unused]] const bool kExit = Single("ExitButton", 1035, 885, [](QPainter& p, const QRectF& r) {
  QPixmap picture = Render("bingo1.ExitButton", r.size().toSize());
  p.drawPixmap(r, picture, QRectF(picture.rect()));
});

// A banner with its words large and outlined.
void Banner(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, const QString& words) {
  QRectF box = r.adjusted(1, 1, -1, -1);
  Panel(p, box, top, bottom, box.height() * 0.3, kGold);
  OutlinedText(p, box.adjusted(box.width() * 0.06, box.height() * 0.14, -box.width() * 0.06, -box.height() * 0.14),
               words, Sans(10, true), kGold, kBrown, 0.05);
}

[[maybe_unused]] const bool kWinner = Single("Winner", 8145, 1290, [](QPainter& p, const QRectF& r) {
  Banner(p, r, QColor(20, 160, 70), QColor(5, 90, 35), "WINNER!");
});

[[maybe_unused]] const bool kNotGood = Single("NotAGoodBingo", 8145, 1290, [](QPainter& p, const QRectF& r) {
  Banner(p, r, QColor(210, 40, 45), QColor(120, 10, 20), "Not A Good Bingo");
});

}  // namespace
}  // namespace assets::cardtracking
