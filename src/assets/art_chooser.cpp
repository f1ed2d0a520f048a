// The pictures of the pattern chooser: its backdrop, the twenty choice pictures (each pattern drawn on a little
// card), the preview card with its cells and column bars, the banners and their panel, and the buttons.
// The preview card and the banners are the caller's own pictures, so that both windows show a pattern alike.

#include <QLinearGradient>

#include "assets/artwork.h"
#include "assets/kit.h"
#include "bingo/catalogue.h"

namespace assets::chooser {
namespace {

using namespace kit;

// Picture names: a control X of the window shows "ChooseGame.X", member i of an array A "ChooseGame.A/i".
std::string Name(const std::string& control) { return "ChooseGame." + control; }

bool Single(const std::string& control, double w, double h, Draw draw) {
  return Register(Name(control), {w, h}, std::move(draw));
}

// A picture that is the caller window's picture of the same part, drawn at this control's size.
bool SameAsCaller(const std::string& control, const std::string& callerPicture, double w, double h) {
  return RegisterSameAs(Name(control), callerPicture, {w, h});
}

// A rectangle given in twips of a picture designed at `design` twips, in the pixels of `r`.
QRectF At(const QRectF& r, QSizeF design, double left, double top, double width, double height) {
  double sx = r.width() / design.width(), sy = r.height() / design.height();
  return QRectF(r.left() + left * sx, r.top() + top * sy, width * sx, height * sy);
}

const QColor kNavy(14, 30, 90), kGold(255, 215, 70);

// ---- The backdrop -----------------------------------------------------------------------------------------

const QSizeF kWindow(15015, 7785);

[[maybe_unused]] const bool kBackground = Single("background", kWindow.width(), kWindow.height(), [](QPainter& p, const QRectF& r) {
  BlueGrid(p, r, std::max(8.0, r.width() / 40));
  // The title between the two top buttons.
  QRectF title = At(r, kWindow, 4440, 120, 3360, 480);
  OutlinedText(p, title, "Pick The Winning Pattern", Sans(10, true), kGold, QColor(40, 20, 0), 0.06);
  // A dark tray under the twenty choices and their descriptions.
  QRectF tray = At(r, kWindow, 120, 720, 12120, 5400);
  Panel(p, tray, QColor(6, 14, 50, 190), QColor(4, 10, 40, 210), tray.height() * 0.03, QColor(120, 160, 255));
  // The preview card's panel, its heading above the card.
  QRectF preview = At(r, kWindow, 12360, 720, 2535, 3780);
  Panel(p, preview, QColor(40, 85, 180), QColor(12, 35, 100), preview.width() * 0.08, QColor(120, 160, 255));
  OutlinedText(p, At(r, kWindow, 12480, 900, 2295, 1080), "Pattern\nPreview", Sans(10, true), kGold,
               QColor(40, 20, 0), 0.06, Qt::AlignCenter, r.height() * 0.045);
});

// ---- The choice pictures ----------------------------------------------------------------------------------

// A little card: the BINGO header in the column colours over 5 x 5 cells; the pattern's cells red, the cells of
// columns that are not called grey, the free centre starred when it is not in the pattern.
void LittleCard(QPainter& p, const QRectF& box, const bingo::CellSet& cells, const bingo::ColumnSet& notCalled) {
  qreal cell = std::min(box.width() / 5.4, box.height() / 6.6);
  QRectF card(box.center().x() - cell * 2.7, box.center().y() - cell * 3.3, cell * 5.4, cell * 6.6);
  p.save();
  p.setPen(QPen(QColor(10, 20, 60), std::max(1.0, cell / 12)));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, cell * 0.35, cell * 0.35);
  qreal left = card.left() + cell * 0.2, top = card.top() + cell * 1.3;
  for (int c = 0; c < 5; ++c) {
    QRectF letter(left + c * cell, card.top() + cell * 0.15, cell, cell);
    FitText(p, letter, QString(QChar("BINGO"[c])), Sans(10, true), ColumnColor(c));
    for (int row = 0; row < 5; ++row) {
      const int k = 5 * c + row + 1;
      QRectF sq(left + c * cell, top + row * cell, cell, cell);
      sq.adjust(cell * 0.06, cell * 0.06, -cell * 0.06, -cell * 0.06);
      QColor fill = cells.Has(k) ? QColor(220, 30, 35) : notCalled.Has(c) ? QColor(150, 150, 155) : QColor(40, 90, 200);
      QLinearGradient g(sq.topLeft(), sq.bottomRight());
      g.setColorAt(0, Lighter(fill, 30));
      g.setColorAt(1, Darker(fill, 20));
      p.setPen(QPen(Darker(fill, 50), std::max(0.5, cell / 20)));
      p.setBrush(g);
      p.drawRoundedRect(sq, cell * 0.15, cell * 0.15);
      if (k == 13 && !cells.Has(k)) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawPath(Star(sq.adjusted(sq.width() * 0.18, sq.height() * 0.18, -sq.width() * 0.18, -sq.height() * 0.18)));
      }
    }
  }
  p.restore();
}

// A choice: a framed tile with the pattern's card; No Pattern crosses its empty card out.
void ChoiceTile(QPainter& p, const QRectF& r, const bingo::PatternRow& row) {
  QRectF tile = r.adjusted(1, 1, -1, -1);
  Panel(p, tile, QColor(255, 240, 170), QColor(215, 160, 30), std::min(tile.width(), tile.height()) * 0.12,
        QColor(90, 50, 0));
  QRectF inner = tile.adjusted(tile.width() * 0.08, tile.height() * 0.06, -tile.width() * 0.08, -tile.height() * 0.06);
  LittleCard(p, inner, row.callerCard, row.doNotCall);
  if (row.id == 0) {
    p.save();
    p.setPen(QPen(QColor(200, 20, 30, 220), std::max(2.0, inner.width() * 0.07), Qt::SolidLine, Qt::RoundCap));
    QRectF x = inner.adjusted(inner.width() * 0.18, inner.height() * 0.25, -inner.width() * 0.18,
                              -inner.height() * 0.12);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
  }
}

[[maybe_unused]] const bool kChoices = [] {
  for (const bingo::PatternRow& row : bingo::PatternCatalogue()) {
    Single(row.choicePicture, 1050, 1215, [&row](QPainter& p, const QRectF& r) { ChoiceTile(p, r, row); });
  }
  return true;
}();

// ---- The preview card, the banners and their panel -------------------------------------------------------

[[maybe_unused]] const bool kPreview = [] {
  SameAsCaller("blankbingocard", "bingo1.blankbingocard", 1815, 2265);
  for (int k = 1; k <= 25; ++k) SameAsCaller("Red" + std::to_string(k), "bingo1.Red" + std::to_string(k), 375, 375);
  for (const char* bar : {"NoB", "NoI", "NoN", "NoG", "NoO"}) SameAsCaller(bar, std::string("bingo1.") + bar, 375, 1815);
  for (int id = 0; id <= 20; ++id) {
    const std::string member = "patternbanner/" + std::to_string(id);
    SameAsCaller(member, "bingo1." + member, 2235, 750);
  }
  return true;
}();

[[maybe_unused]] const bool kBannerPanel = Single("Image4", 4815, 1650, [](QPainter& p, const QRectF& r) {
  HeaderPanel(p, r.adjusted(1, 1, -1, -1), "The Game Being Played", QColor(150, 20, 30), kGold, 0.36);
});

// ---- The buttons ------------------------------------------------------------------------------------------

[[maybe_unused]] const bool kButtons = [] {
  struct Face {
    const char* control;
    double w, h;
    QColor base;
    const char* words;
  };
  static const Face faces[] = {
      {"customgamebutton", 4080, 480, QColor(0, 135, 130), "Make Your Own Custom Pattern"},
      {"Image23", 4080, 480, QColor(0, 150, 60), "Print Bingo Cards"},
      {"BingoGameManagerButton", 3330, 1140, QColor(120, 40, 170), "Bingo Game\nManager"},
      {"GoBackButton", 1920, 1125, QColor(200, 30, 40), "Go Back"},
  };
  for (const Face& f : faces) {
    Single(f.control, f.w, f.h, [f](QPainter& p, const QRectF& r) {
      Button(p, r, f.base, "", Qt::white, 0.3);
      QRectF words = r.adjusted(r.width() * 0.08, r.height() * 0.14, -r.width() * 0.08, -r.height() * 0.14);
      FitText(p, words, f.words, Sans(10, true), TextOn(f.base), Qt::AlignCenter, std::min(r.height() * 0.5, 28.0), true);
    });
  }
  return true;
}();

}  // namespace
}  // namespace assets::chooser
