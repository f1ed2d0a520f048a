// Pictures of the card sheet and its two warnings. The sheet looks like the 90-ball ticket-sheet window, its
// sister: blue tiles, the dark panel down the left with the pattern list and the buttons (the same Generate,
// Print and Exit faces), a title, the grey swatches' panel and a tray under the six cards. The banners name
// the premade game the sheet is shaded for, in navy on a light band; the custom pattern's name is written on
// the same band without words. The warnings are dialogs of the program's usual look.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "assets/art_caller90.h"
#include "assets/artwork.h"
#include "assets/dialog_art.h"
#include "assets/kit.h"

namespace assets::cards {
namespace {

using namespace kit;

std::string Name(const std::string& control) { return "PrintPatternV5." + control; }

bool Single(const std::string& control, double w, double h, Draw draw) {
  return Register(Name(control), {w, h}, std::move(draw));
}

// A picture that is another window's picture, drawn at this control's size.
bool SameAs(const std::string& control, const std::string& other, double w, double h) {
  return RegisterSameAs(Name(control), other, {w, h});
}

const QColor kGoldText(255, 215, 60), kNavy(14, 30, 90);

// ---- The backdrop ---------------------------------------------------------------------------------------

const QSizeF kWindow(14670, 8565);

// The grey swatches' panel: its heading above the swatches, a word under each.
void GreyPanel(QPainter& p, const QRectF& r) {
  const QRectF panel = At(r, kWindow, 9840, 60, 3735, 1575);
  Panel(p, panel, QColor(8, 18, 62, 235), QColor(5, 12, 45, 235), panel.height() * 0.12, QColor(255, 210, 60, 200));
  FitText(p, At(r, kWindow, 9900, 150, 3615, 390), "Grey For Cells Outside The Pattern", Sans(20), Qt::white,
          Qt::AlignCenter, 0, true);
  struct Word {
    double left, width;
    const char* text;
  };
  // One size for the four words, the one at which "Medium" fits under its swatch.
  const qreal wordPx = At(r, kWindow, 0, 0, 0, 200).height();
  for (const Word& w : {Word{9960, 615, "Dark"}, Word{10680, 615, "Medium"}, Word{11400, 615, "Light"},
                        Word{12720, 735, "In Use"}}) {
    FitText(p, At(r, kWindow, w.left - 50, 1020, w.width + 100, 360), w.text, Sans(16), QColor(220, 230, 255),
            Qt::AlignCenter, wordPx, true);
  }
  // An arrow from the three choices to the grey in use.
  p.save();
  p.setPen(QPen(kGoldText, std::max(1.5, r.width() / 700), Qt::SolidLine, Qt::RoundCap));
  const QRectF a = At(r, kWindow, 12135, 690, 465, 195);
  p.drawLine(QPointF(a.left(), a.center().y()), QPointF(a.right(), a.center().y()));
  p.drawLine(QPointF(a.right() - a.height() * 0.6, a.top()), QPointF(a.right(), a.center().y()));
  p.drawLine(QPointF(a.right() - a.height() * 0.6, a.bottom()), QPointF(a.right(), a.center().y()));
  p.restore();
}

// The tiles with the panel down the left, the title, the grey swatches' panel and the tray under the cards.
void Backdrop(QPainter& p, const QRectF& r) {
  art90::TilesWithSidePanel(p, r, kWindow, r.width() / 24.0, 3360);
  OutlinedText(p, At(r, kWindow, 3840, 180, 5760, 780), "Bingo Card Generator", Sans(10, true), kGoldText,
               QColor(40, 20, 0), 0.06);
  FitText(p, At(r, kWindow, 3840, 960, 5760, 540), "Six cards, each with its own number for the Card Tracker",
          Sans(24), Qt::white, Qt::AlignCenter, 0, true);
  GreyPanel(p, r);
  const QRectF tray = At(r, kWindow, 3720, 1680, 10455, 6780);
  Panel(p, tray, QColor(8, 16, 48, 225), QColor(4, 10, 32, 225), tray.height() * 0.02, QColor(255, 210, 60, 180));
}

[[maybe_unused]] const bool kBackground = Single("background", kWindow.width(), kWindow.height(), Backdrop);

// ---- The banners ----------------------------------------------------------------------------------------

// The band every banner stands on: light, edged in navy.
void BannerBand(QPainter& p, const QRectF& r) {
  const QRectF band = r.adjusted(1, 1, -1, -1);
  Panel(p, band, QColor(250, 252, 255), QColor(175, 200, 240), band.height() * 0.25, kNavy);
}

// The words of the banner of each index.
const char* const kBannerWords[20] = {
    "No Pattern",   "Big X",       "One Line Anyway", "Two Lines Anyway", "All Around The Free",
    "Picture Frame", "Full Card",  "Big T",           "Small t",          "Big Z",
    "Big I",        "Boat Anchor", "Small Diamond",   "BIG DIAMOND",      "Flying Kite",
    "Three Candles", "Palm Tree",  "Arrow",           "Checkered Board",  "Four Corners"};

[[maybe_unused]] const bool kBanners = [] {
  for (int i = 0; i < 20; ++i) {
    Single("PatternLabel/" + std::to_string(i), 2865, 780, [i](QPainter& p, const QRectF& r) {
      BannerBand(p, r);
      const QRectF words = r.adjusted(r.width() * 0.06, r.height() * 0.16, -r.width() * 0.06, -r.height() * 0.16);
      FitText(p, words, kBannerWords[i], Sans(40), kNavy, Qt::AlignCenter, r.height() * 0.5);
    });
  }
  Single("CustomLBLBack", 2865, 780, BannerBand);
  return true;
}();

// ---- The buttons ----------------------------------------------------------------------------------------

[[maybe_unused]] const bool kButtons = [] {
  // The faces the ticket-sheet window has for the same work.
  SameAs("GenerateCardButton2", "printpattern90.generate", 2565, 810);
  SameAs("GenerateCardButton", "printpattern90.generate", 2565, 810);
  SameAs("PrintOutCardButton", "printpattern90.print", 2565, 810);
  SameAs("ExitButton", "printpattern90.exit", 1035, 885);
  // Glossy faces of the sheet's own, all of one size.
  auto face = [](const char* control, const QColor& base, const char* words) {
    Single(control, 2565, 810, [base, words](QPainter& p, const QRectF& r) { Button(p, r, base, words); });
  };
  face("CustomPatternButton", QColor(0, 135, 130), "Custom Pattern\nDesigner");
  face("DeleteGenCardsButton", QColor(215, 95, 0), "Delete\nGenerated Cards");
  face("ChooseGamePatternButton", QColor(120, 40, 170), "Choose Game\nPattern");
  // The card-count buttons and their markers.
  static const char* kCounts[6] = {"One", "Two", "Three", "Four", "Five", "Six"};
  for (int n = 1; n <= 6; ++n) {
    Single(std::string(kCounts[n - 1]) + "Card", 1815, 615, [n](QPainter& p, const QRectF& r) {
      Button(p, r, QColor(30, 80, 200), QString::number(n) + (n == 1 ? " Card" : " Cards"));
    });
    Single(std::string(kCounts[n - 1]) + "CardCHECK", 495, 495, [](QPainter& p, const QRectF& r) {
      const qreal u = std::min(r.width(), r.height());
      const QRectF disc(r.center().x() - u * 0.45, r.center().y() - u * 0.45, u * 0.9, u * 0.9);
      p.save();
      p.setPen(QPen(QColor(0, 70, 25), std::max(1.0, u / 20)));
      p.setBrush(QColor(0, 150, 60));
      p.drawEllipse(disc);
      p.restore();
      Tick(p, disc.adjusted(u * 0.2, u * 0.2, -u * 0.2, -u * 0.2), Qt::white);
    });
  }
  return true;
}();

// ---- The warnings ---------------------------------------------------------------------------------------

using namespace dialog_art;

// A warning sign: a yellow triangle with an exclamation mark.
void WarningSign(QPainter& p, const QRectF& box) {
  const qreal s = std::min(box.width(), box.height());
  const QRectF b(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
  QPainterPath tri;
  tri.moveTo(b.center().x(), b.top() + s * 0.05);
  tri.lineTo(b.right() - s * 0.03, b.bottom() - s * 0.08);
  tri.lineTo(b.left() + s * 0.03, b.bottom() - s * 0.08);
  tri.closeSubpath();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 30, 0), s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 205, 40));
  p.drawPath(tri);
  p.restore();
  FitText(p, QRectF(b.left(), b.top() + s * 0.3, b.width(), s * 0.55), "!", Sans(40), QColor(60, 30, 0));
}

// Lines of white words on a pane, each line as large as fits up to `maxPx`.
void Words(QPainter& p, const QRectF& pane, const QString& text, qreal maxPx) {
  TextPane(p, pane);
  FitText(p, pane.adjusted(16, 10, -16, -10), text, Sans(maxPx), Qt::white, Qt::AlignCenter, maxPx, true);
}

[[maybe_unused]] const bool kDeleteWarning = [] {
  const DialogSize size = kDeleteGenCardWarningSize;
  Background("DeleteGenCardWarning", size, [](QPainter& p, const QRectF& r) {
    TitledGround(p, r, 70, "Deleting Generated Cards");
    WarningSign(p, QRectF(30, 96, 150, 150));
    Words(p, QRectF(200, 92, r.width() - 230, 158),
          "Every card made so far will be deleted,\nand the list of card numbers already given.", 26);
    Words(p, QRectF(30, 268, r.width() - 60, 130),
          "Cards printed before cannot be checked with the Card Tracker afterwards.\n"
          "A new sheet of six cards is made and saved at once.",
          22);
    FitText(p, QRectF(20, 400, r.width() - 40,  24), "Do You Wish To Continue?", Serif(30), kGold, Qt::AlignCenter,
            30, true);
  });
  ButtonPicture("DeleteGenCardWarning.YesButton", size, 2400, 6480, 2325, 900, kRed, "Yes, Delete");
  ButtonPicture("DeleteGenCardWarning.NoButton", size, 7200, 6480, 2325, 900, kGreen, "No");
  return true;
}();

[[maybe_unused]] const bool kLimitWarning = [] {
  const DialogSize size = kMaxNumExceedWarnSize;
  Background("MaxNumExceedWarn", size, [](QPainter& p, const QRectF& r) {
    TitledGround(p, r, 56, "Max Number Of Cards Almost Exceeded");
    WarningSign(p, QRectF(18, 70, 96, 96));
    Words(p, QRectF(126, 66, r.width() - 144, 104),
          "More than 32,000 card numbers have been given.\nNo more cards can be made until every\n"
          "generated card is deleted.",
          20);
    FitText(p, QRectF(18, 180, r.width() - 36, 58),
            "Delete All Cards deletes them now: cards printed before\ncannot be checked afterwards. "
            "Cancel keeps them all.",
            Sans(17), QColor(220, 230, 255), Qt::AlignCenter, 17, true);
  });
  ButtonPicture("MaxNumExceedWarn.OKButton", size, 1800, 3720, 2325, 900, kRed, "Delete All Cards", 0.4);
  ButtonPicture("MaxNumExceedWarn.CancelButton", size, 4980, 3720, 2325, 900, kBlue, "Cancel");
  return true;
}();

}  // namespace
}  // namespace assets::cards
