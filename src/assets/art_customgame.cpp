// The pictures of the custom pattern editor and of the question it asks before a pattern is deleted. The
// editor: its backdrop with the panels its controls stand on, the three faces of every grid cell (blue out of
// the pattern, red in it, grey in a column not called; the centre's faces say Free Space), the column letters
// over the grid, the Custom Game banner and its buttons. Its column buttons and lamps are the caller's own
// pictures, so that both windows show a column alike.

#include <QLinearGradient>

#include "assets/artwork.h"
#include "assets/dialog_sizes.h"
#include "assets/kit.h"

namespace assets::customgame {
namespace {

using namespace kit;

bool Single(const std::string& control, double w, double h, Draw draw) {
  return RegisterControl("CustomGame", control, {w, h}, std::move(draw));
}

const QColor kGold(255, 215, 70), kInk(40, 20, 0), kFrame(120, 160, 255);
const QColor kBlueFace(40, 90, 200), kRedFace(220, 30, 35), kGreyFace(140, 140, 146);

// ---- The backdrop -----------------------------------------------------------------------------------------

const QSizeF kWindow(13350, 8130);

// A dark tray for a group of controls.
void Tray(QPainter& p, const QRectF& box) {
  Panel(p, box, QColor(6, 14, 50, 190), QColor(4, 10, 40, 215), std::min(box.width(), box.height()) * 0.06, kFrame);
}

[[maybe_unused]] const bool kBackground =
    Single("background", kWindow.width(), kWindow.height(), [](QPainter& p, const QRectF& r) {
      BlueGrid(p, r, std::max(8.0, r.width() / 40));
      auto at = [&](double l, double t, double w, double h) { return At(r, kWindow, l, t, w, h); };
      // How to, and the columns.
      Tray(p, at(60, 60, 3495, 3915));
      Tray(p, at(60, 3990, 2760, 3300));
      FitText(p, at(180, 3995, 2520, 200), "Columns Called", Sans(10, true), kGold, Qt::AlignCenter, 0, true);
      // The grid on a white card with a gold rim, its last row just above the rim.
      const QRectF card = at(3600, 300, 5610, 5160);
      Panel(p, card, QColor(255, 255, 255), QColor(220, 228, 242), card.width() * 0.03, QColor(200, 150, 20));
      // The buttons below the grid, in a tray that starts under the card's rim.
      Tray(p, at(4680, 5490, 5400, 1830));
      // The saved patterns: a heading over the list, one over the name box, and room at the foot for Delete
      // Pattern.
      const QRectF saved = at(10110, 900, 3180, 7200);
      Panel(p, saved, QColor(40, 85, 180), QColor(12, 35, 100), saved.width() * 0.04, kFrame);
      OutlinedText(p, at(10350, 1020, 2775, 480), "Saved Patterns", Sans(10, true), kGold, kInk, 0.06);
      FitText(p, at(10350, 1560, 2775, 300), "Click a name to load it", Sans(10, true), Qt::white);
      OutlinedText(p, at(10350, 4380, 2775, 420), "Save As", Sans(10, true), kGold, kInk, 0.06);
      FitText(p, at(10350, 4800, 2775, 270), "Type a name, then Save Pattern", Sans(10, true), Qt::white);
    });

// ---- The grid ---------------------------------------------------------------------------------------------

// One face of a cell: a raised tile in its colour; the grey face is crossed out, and the centre's blue and red
// faces say Free Space.
void Face(QPainter& p, const QRectF& r, const QColor& base, bool freeSpace, bool crossed) {
  Tile(p, r, base);
  const QRectF c = r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
  if (crossed) {
    p.save();
    p.setPen(QPen(Darker(base, 45), std::max(1.5, c.width() * 0.05), Qt::SolidLine, Qt::RoundCap));
    const QRectF x = c.adjusted(c.width() * 0.32, c.height() * 0.28, -c.width() * 0.32, -c.height() * 0.28);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
  }
  if (freeSpace) {
    FitText(p, c.adjusted(c.width() * 0.1, c.height() * 0.15, -c.width() * 0.1, -c.height() * 0.15), "Free\nSpace",
            Sans(10, true), kGold, Qt::AlignCenter, 0, true);
  }
}

[[maybe_unused]] const bool kFaces = [] {
  for (int k = 1; k <= 25; ++k) {
    const bool centre = k == 13;
    const std::string index = std::to_string(k - 1);
    Single("blue" + std::to_string(k), 1035, 855,
           [centre](QPainter& p, const QRectF& r) { Face(p, r, kBlueFace, centre, false); });
    Single("SelectedBlock/" + index, 1035, 855,
           [centre](QPainter& p, const QRectF& r) { Face(p, r, kRedFace, centre, false); });
    Single("greyout/" + index, 1035, 855, [](QPainter& p, const QRectF& r) { Face(p, r, kGreyFace, false, true); });
  }
  return true;
}();

// The column letters over the grid, each in its column's colour.
[[maybe_unused]] const bool kLetters = [] {
  for (int c = 0; c < 5; ++c) {
    Single("Image" + std::to_string(c + 1), 615, 735, [c](QPainter& p, const QRectF& r) {
      OutlinedText(p, r.adjusted(r.width() * 0.05, r.height() * 0.05, -r.width() * 0.05, -r.height() * 0.05),
                   QString(QChar("BINGO"[c])), Sans(10, true), ColumnColor(c), Darker(ColumnColor(c), 60), 0.05);
    });
  }
  return true;
}();

[[maybe_unused]] const bool kBanner = Single("patternbanner/20", 2130, 420, [](QPainter& p, const QRectF& r) {
  const QRectF ribbon = r.adjusted(1, 1, -1, -1);
  Panel(p, ribbon, QColor(200, 30, 40), QColor(110, 8, 18), ribbon.height() * 0.3, QColor(255, 215, 60));
  OutlinedText(p, ribbon.adjusted(ribbon.width() * 0.06, ribbon.height() * 0.12, -ribbon.width() * 0.06,
                                  -ribbon.height() * 0.12),
               "Custom Game", Sans(10, true), kGold, QColor(80, 0, 0), 0.05);
});

// ---- The columns: the caller's pictures ---------------------------------------------------------------------

[[maybe_unused]] const bool kColumns = [] {
  auto sameAsCaller = [](const std::string& control, double w, double h) {
    const std::string caller = "bingo1." + control;
    Single(control, w, h, [caller](QPainter& p, const QRectF& r) {
      const QPixmap picture = Render(caller, r.size().toSize());
      p.drawPixmap(r, picture, QRectF(picture.rect()));
    });
  };
  for (const char* button : {"donotcallBbutton", "donotcallibutton", "donotcallnbutton", "donotcallgbutton",
                             "donotcallobutton", "YesCallBButton", "YesCallIButton", "YesCallNButton",
                             "YesCallGButton", "YesCallOButton"})
    sameAsCaller(button, 2250, 525);
  for (const char* lamp : {"dontcallbON", "dontcallION", "dontcallNON", "dontcallGON", "dontcallOON", "dontcallbOFF",
                           "dontcalliOFF", "dontcallnOFF", "dontcallgOFF", "dontcalloOFF"})
    sameAsCaller(lamp, 120, 240);
  return true;
}();

// ---- The buttons ------------------------------------------------------------------------------------------

[[maybe_unused]] const bool kButtons = [] {
  auto button = [](const char* control, double w, double h, QColor base, const char* words) {
    Single(control, w, h, [base, words](QPainter& p, const QRectF& r) { WordButton(p, r, base, words, 0.5); });
  };
  button("Image8", 3045, 480, QColor(225, 120, 0), "Reset Pattern");
  button("Image7", 3045, 480, QColor(120, 40, 170), "Randomize!");
  button("Image9", 2310, 465, QColor(200, 30, 40), "Cancel");
  button("closebutton", 2310, 465, QColor(0, 150, 60), "Done");
  button("SAVEPATTERNBUTTON", 2940, 975, QColor(0, 135, 130), "Save Pattern");
  button("DeletePatternButton", 2940, 975, QColor(170, 20, 30), "Delete Pattern");
  return true;
}();

// ---- The delete confirmation ------------------------------------------------------------------------------

[[maybe_unused]] const bool kConfirm = [] {
  const DialogSize size = kDeletePatternConfirmSize;
  const QSizeF window(size.ClientWidth(), size.ClientHeight());
  RegisterControl("DeletePatternConfirm", "background", window, [window](QPainter& p, const QRectF& r) {
    // Red tiles.
    const int across = 12;
    const qreal tile = r.width() / across;
    for (int row = 0; row * tile < r.height(); ++row) {
      for (int col = 0; col < across; ++col) {
        const QRectF t(r.left() + col * tile, r.top() + row * tile, tile, tile);
        const QColor base = (row + col) % 2 == 0 ? QColor(190, 25, 35) : QColor(150, 12, 22);
        QLinearGradient g(t.topLeft(), t.bottomRight());
        g.setColorAt(0, Lighter(base, 15));
        g.setColorAt(1, Darker(base, 15));
        p.fillRect(t, g);
      }
    }
    // The question, and a darker band behind the name.
    OutlinedText(p, At(r, window, 360, 240, 8565, 1560), "Are you sure you want\nto delete the pattern?",
                 Sans(10, true), kGold, QColor(60, 0, 0), 0.05);
    Panel(p, At(r, window, 960, 1920, 7575, 855), QColor(70, 0, 8, 200), QColor(40, 0, 4, 220),
          r.height() * 0.03, QColor(255, 215, 70));
  });
  RegisterControl("DeletePatternConfirm", "YesButton", {2325, 900}, [](QPainter& p, const QRectF& r) {
    WordButton(p, r, QColor(0, 150, 60), "Yes, Delete It", 0.4);
  });
  RegisterControl("DeletePatternConfirm", "NoButton", {2325, 900}, [](QPainter& p, const QRectF& r) {
    WordButton(p, r, QColor(25, 95, 200), "No, Keep It", 0.4);
  });
  return true;
}();

}  // namespace
}  // namespace assets::customgame
