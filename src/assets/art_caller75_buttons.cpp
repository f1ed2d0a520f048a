// The picture buttons of the 75-ball caller: calling and game buttons, the column buttons and lamps, the view
// and pattern buttons, the speed arrows, sound and exit, the options bar's buttons and the language menu.

#include <QLinearGradient>
#include <QPainterPath>
#include <functional>

#include "assets/art_caller75.h"
#include "assets/kit.h"

namespace assets::caller75 {
namespace {

using namespace kit;

// Indexed by column 0 to 4, the same index that ColumnColor takes.
const char* const kLetters[5] = {"B", "I", "N", "G", "O"};

// A glossy button in a colour with its words. Buttons of one group share `textFraction`, the largest size of
// their words as a fraction of the button's height, so that a short word is not drawn larger than its
// neighbours'.
void Labelled(QPainter& p, const QRectF& r, const QColor& base, const QString& text, qreal textFraction,
              qreal roundness, QColor ink = QColor()) {
  // The button is drawn without a caption because the words are fitted separately below, where
  // their size can be capped.
  Button(p, r, base, "", Qt::white, roundness);
  // The margin is 4 percent of the shorter side but at least 1. For an r of 154 by 64 it is 2.56,
  // so the body is 148.88 by 58.88 and the words keep about 10.4 free at either side and 5.9 above
  // and below.
  qreal m = std::max(1.0, std::min(r.width(), r.height()) * 0.04);
  QRectF body = r.adjusted(m, m, -m, -m);
  QRectF words = body.adjusted(body.width() * 0.07, body.height() * 0.1, -body.width() * 0.07, -body.height() * 0.1);
  // A default-constructed QColor is invalid, so a caller that passes no ink gets the colour TextOn
  // picks for the base.
  FitText(p, words, text, Sans(10, true), ink.isValid() ? ink : TextOn(base), Qt::AlignCenter,
          textFraction * r.height(), true);
}

// The auto-caller's two buttons: "Turn Auto-caller" over a large ON or OFF.
void AutoCallerButton(QPainter& p, const QRectF& r, const QColor& base, const QString& state) {
  Button(p, r, base, "", Qt::white, 0.3);
  // The body is split by height: the two small lines take the upper 56 percent, the state takes
  // the lower 40, and 4 percent stays free between them.
  QRectF body = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
  FitText(p, QRectF(body.left(), body.top(), body.width(), body.height() * 0.56), "Turn\nAuto-caller",
          Sans(10, true), Qt::white, Qt::AlignCenter, r.height() * 0.2, true);
  OutlinedText(p, QRectF(body.left(), body.top() + body.height() * 0.6, body.width(), body.height() * 0.4), state,
               Sans(10, true), QColor(255, 230, 90), Darker(base, 60), 0.06);
}

// Registers a Labelled button under a control's name. The lambda holds copies of the colour, text
// and fractions, so the drawing can run after this call has returned.
bool PlainButton(const std::string& control, double w, double h, QColor base, const QString& text,
                 qreal textFraction, qreal roundness = 0.3) {
  return Single(control, w, h, [base, text, textFraction, roundness](QPainter& p, const QRectF& r) {
    Labelled(p, r, base, text, textFraction, roundness);
  });
}

// Standing above the registrations guarantees that these hold their colours when those run, since
// the objects of one file are initialised from top to bottom.
const QColor kGreen(0, 150, 60), kOrange(225, 120, 0), kRed(200, 30, 40), kBlue(25, 95, 200),
    kPurple(120, 40, 170), kTeal(0, 135, 130), kNavy(30, 55, 140);

// The lambda is called on the spot, so the pictures are registered as a side effect of
// initialising this constant; its value is not read, hence maybe_unused. Everything in the unnamed
// namespace is invisible to other files, so the pictures exist only if this object file is linked
// into the program.
[[maybe_unused]] const bool kPlain = [] {
  // Left column.
  PlainButton("CallANumberButton", 2310, 960, kGreen, "Call A Number", 0.3);
  // One cap for the four game buttons that use it: 0.25 of their 1005 twips is about 251 twips,
  // whatever the length of their words.
  const qreal game = 0.25;
  PlainButton("Image16", 1485, 1005, kOrange, "Repeat\nNumber", game);
  Single("TurnAutoCallerONButton", 1485, 1005, [](QPainter& p, const QRectF& r) { AutoCallerButton(p, r, kBlue, "ON"); });
  Single("TurnAutoCallerOFFButton", 1485, 1005, [](QPainter& p, const QRectF& r) { AutoCallerButton(p, r, kRed, "OFF"); });
  PlainButton("ResetGame", 1485, 1005, kPurple, "Reset\nGame", game);
  PlainButton("StartNextGameButton", 1485, 1005, kTeal, "Start\nNext Game", game);
  PlainButton("Image8", 1485, 1005, QColor(170, 20, 30), "Reset\nEverything!", game);
  // Top strip.
  PlainButton("PickLanguage", 2010, 405, kOrange, "Pick Language", 0.6, 0.4);
  PlainButton("HelpButton", 1920, 570, kOrange, "Help!", 0.55, 0.4);
  PlainButton("Image15", 1920, 570, kBlue, "About", 0.55, 0.4);
  // Right column.
  PlainButton("ShowBigPattern", 1905, 675, kPurple, "Show Big Pattern", 0.4, 0.35);
  // Bottom bar.
  PlainButton("OptionsButton", 1920, 450, kPurple, "OPTIONS", 0.55, 0.4);
  PlainButton("ShortcutsButton", 1920, 450, kBlue, "Shortcuts", 0.55, 0.4);
  // The cap depends on height alone. These buttons are all 765 twips high, so it is about 245
  // twips for each of them although their widths run from 1815 to 3015.
  const qreal option = 0.32;
  PlainButton("WildNumberButton", 1815, 765, kPurple, "Wild\nNumber", option);
  PlainButton("CheckCardNumberButton", 3015, 765, kGreen, "Check Winning\nCard Number", option);
  PlainButton("RestoreAllNumbersButton", 2220, 765, kTeal, "Restore All\nNumbers", option);
  PlainButton("CallEvenOnlyButton", 2220, 765, kBlue, "Call Only\nEVEN #'s", option);
  PlainButton("CallODDOnlyButton", 2220, 765, kRed, "Call Only\nODD #'s", option);
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// The large square buttons beside the board: a small picture above the words.

using Icon = std::function<void(QPainter&, const QRectF&)>;

// Draws the button, then hands `icon` a rectangle to fill, then adds the words. The icon routine
// must keep to the rectangle it is given, as nothing clips it here.
void IconButton(QPainter& p, const QRectF& r, const QColor& base, const QString& text, const Icon& icon) {
  Button(p, r, base, "", Qt::white, 0.16);
  // The inner area leaves 10 percent free on each side. The icon takes its upper 44 percent and
  // the words its lower half, with 6 percent between. At 1920 by 1470 the inner area is 1536 by
  // 1176, the icon gets about 1229 by 517, and the words start 588 below the inner top.
  QRectF inner = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
  icon(p, QRectF(inner.left() + inner.width() * 0.1, inner.top(), inner.width() * 0.8, inner.height() * 0.44));
  FitText(p, QRectF(inner.left(), inner.top() + inner.height() * 0.5, inner.width(), inner.height() * 0.5), text,
          Sans(10, true), TextOn(base), Qt::AlignCenter, r.height() * 0.14, true);
}

// A small board of five rows of fifteen lamps; `lit` says which are on.
void MiniBoard(QPainter& p, const QRectF& box, const std::function<bool(int row, int col)>& lit) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 16, 45, 220));
  p.drawRoundedRect(box, box.height() * 0.08, box.height() * 0.08);
  // Fifteen columns and five rows plus a margin of 0.3 cell at each edge. With a box 156 wide a
  // cell is 10; the first lamp runs from 4 to 12 and the last from 144 to 152, which leaves 4 at
  // both ends.
  qreal cw = box.width() / 15.6, ch = box.height() / 5.6;
  for (int row = 0; row < 5; ++row) {
    for (int c = 0; c < 15; ++c) {
      QRectF cell(box.left() + cw * (0.3 + c) + cw * 0.1, box.top() + ch * (0.3 + row) + ch * 0.1, cw * 0.8, ch * 0.8);
      // A row stands for one letter and its fifteen numbers, so the row index is what selects the
      // column colour.
      p.setBrush(lit(row, c) ? ColumnColor(row) : QColor(40, 55, 95));
      p.drawRoundedRect(cell, cw * 0.2, cw * 0.2);
    }
  }
  p.restore();
}

// A small card of 5 x 5 cells under a header; `red` says which cells are in the pattern, `grey` which
// columns are not called.
void MiniCard(QPainter& p, const QRectF& area, const std::function<bool(int col, int row)>& red,
              const std::function<bool(int col)>& grey) {
  // The card is 1.2 times as high as it is wide, so the height allows a width of at most five
  // sixths of itself. An area of 120 by 60 gives a side of 50 and a card of 50 by 60, centred.
  qreal side = std::min(area.width(), area.height() * 5.0 / 6.0);
  QRectF box(area.center().x() - side / 2, area.center().y() - side * 0.6, side, side * 1.2);
  p.save();
  p.setPen(QPen(QColor(10, 20, 60), std::max(1.0, side / 60)));
  p.setBrush(Qt::white);
  p.drawRoundedRect(box, side * 0.06, side * 0.06);
  // Five cells and a margin of 0.3 at either side make up the width. Downwards, the header letters
  // lie within the first cell height and the five rows start at 1.0.
  qreal cell = side / 5.6;
  for (int c = 0; c < 5; ++c) {
    FitText(p, QRectF(box.left() + cell * (0.3 + c), box.top() + cell * 0.05, cell, cell * 0.9), kLetters[c],
            Sans(10, true), ColumnColor(c));
    for (int row = 0; row < 5; ++row) {
      QRectF sq(box.left() + cell * (0.3 + c) + cell * 0.06, box.top() + cell * (1.0 + row) + cell * 0.06,
                cell * 0.88, cell * 0.88);
      // Grey is tested first, so a column that is not called stays grey even where the pattern
      // would make a cell red.
      QColor fill = grey(c) ? QColor(140, 140, 145) : red(c, row) ? QColor(220, 30, 35) : QColor(40, 90, 200);
      p.setPen(Qt::NoPen);
      p.setBrush(fill);
      p.drawRect(sq);
    }
  }
  p.restore();
}

// A fixed sample for the icons, independent of any game. Since 7 and 11 both leave 3 when divided
// by 4, a lamp is on exactly when row + c is a multiple of 4: columns 0, 4, 8 and 12 in row 0,
// columns 3, 7 and 11 in row 1. That lights 19 of the 75 lamps.
bool SomeCalled(int row, int c) { return (row * 7 + c * 11) % 4 == 0; }

[[maybe_unused]] const bool kIconButtons = [] {
  auto board = [](QPainter& p, const QRectF& r) { MiniBoard(p, r, [](int, int) { return true; }); };
  // `board` is captured by copy because `simple` outlives this initialiser inside the registered
  // pictures.
  auto simple = [board](QPainter& p, const QRectF& r) {
    IconButton(p, r, QColor(20, 110, 170), "Simple\nBoard View", board);
  };
  // Two controls show the same picture, so one drawing is registered under both names.
  Single("RemoveOtherStuffButton", 1920, 1470, simple);
  Single("BoardOpt", 1920, 1470, simple);
  Single("ShowNumCall", 1920, 1470, [](QPainter& p, const QRectF& r) {
    IconButton(p, r, QColor(0, 130, 70), "Show Numbers\nCalled", [](QPainter& p, const QRectF& b) {
      MiniBoard(p, b, SomeCalled);
    });
  });
  // Uses the negated sample, so the 56 lamps lit here are exactly those left dark in the picture
  // for ShowNumCall.
  Single("ShowNumunCall", 1920, 1470, [](QPainter& p, const QRectF& r) {
    IconButton(p, r, QColor(190, 90, 0), "Show Numbers\nUncalled", [](QPainter& p, const QRectF& b) {
      MiniBoard(p, b, [](int row, int c) { return !SomeCalled(row, c); });
    });
  });
  // Both diagonals of the 5 x 5 card: c == row gives one and c + row == 4 the other. They share
  // the centre cell, so nine cells are red.
  auto bigX = [](int c, int row) { return c == row || c + row == 4; };
  Single("Image17", 1920, 1470, [bigX](QPainter& p, const QRectF& r) {
    IconButton(p, r, kPurple, "Choose Game\nPattern", [bigX](QPainter& p, const QRectF& b) {
      MiniCard(p, b, bigX, [](int) { return false; });
    });
  });
  // The normal view: the board with the panels and buttons below it.
  auto fullView = [](QPainter& p, const QRectF& r) {
    // By height the board takes 64 percent, the gap below it 8 and the coloured tiles 28, so the
    // tiles end at the foot of the rectangle.
    QRectF top(r.left(), r.top(), r.width(), r.height() * 0.64);
    MiniBoard(p, top, [](int, int) { return true; });
    const QColor parts[] = {QColor(0, 150, 60), QColor(225, 120, 0), QColor(40, 170, 80), QColor(120, 40, 170)};
    qreal w = r.width() / 4.6;
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    for (int i = 0; i < 4; ++i) {
      p.setBrush(parts[i]);
      p.drawRoundedRect(QRectF(r.left() + i * (w + r.width() * 0.2 / 3), top.bottom() + r.height() * 0.08, w,
                               r.height() * 0.28),
                        w * 0.12, w * 0.12);
    }
    p.restore();
  };
  Single("NormalBoardViewButton", 1920, 1470, [fullView](QPainter& p, const QRectF& r) {
    IconButton(p, r, QColor(20, 110, 170), "Show Normal\nBoard", fullView);
  });
  // Combines both predicates of MiniCard: the X pattern with the middle column greyed. Grey wins
  // at the centre cell, which leaves eight red cells, five grey and twelve blue.
  Single("BoardOpt2", 1920, 1470, [bigX](QPainter& p, const QRectF& r) {
    IconButton(p, r, kNavy, "Board\nOptions", [bigX](QPainter& p, const QRectF& b) {
      MiniCard(p, b, bigX, [](int c) { return c == 2; });
    });
  });
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// Column buttons: beside each board row a ball with the letter (crossed out in red while the column is not
// called), and below the board a Remove / Call pair in the column's colour with a small lamp beside it.

void RedCross(QPainter& p, const QRectF& box, qreal width) {
  // The pen is changed twice, so the painter's state is saved for callers that go on drawing.
  p.save();
  // Both dark strokes come before both red ones. They are 1.4 times as wide, so an edge of 0.2
  // width shows on each side of the red; drawn afterwards they would tint the red itself.
  p.setPen(QPen(QColor(0, 0, 0, 90), width * 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
  p.setPen(QPen(QColor(225, 20, 25), width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
  p.restore();
}

// A lamp bar standing upright: the column's called (red) or not-called (green) light.
void LampBar(QPainter& p, const QRectF& r, const QColor& base) {
  // The inset keeps the outline inside r, with a floor of 0.5 for very narrow lamps. For a width
  // of 8 it is 0.64, which leaves a bar 6.72 wide.
  qreal m = std::max(0.5, r.width() * 0.08);
  QRectF b = r.adjusted(m, m, -m, -m);
  p.save();
  // The gradient runs across the bar, dark at both edges and lightest at 40 percent, which makes
  // the lamp look round.
  QLinearGradient g(b.topLeft(), b.topRight());
  g.setColorAt(0, Darker(base, 25));
  g.setColorAt(0.4, Lighter(base, 45));
  g.setColorAt(1, Darker(base, 35));
  p.setBrush(g);
  p.setPen(QPen(Darker(base, 60), std::max(0.6, m * 0.8)));
  p.drawRoundedRect(b, b.width() * 0.45, b.width() * 0.45);
  p.restore();
}

// Registers six pictures for each of the five columns, thirty in all.
[[maybe_unused]] const bool kColumns = [] {
  // The letters as the control names spell them.
  const char* mixed[5] = {"B", "i", "n", "g", "o"};  // donotcall?button, donotcall?button2, YesCall?Button2
  // The spelling has to match the control names letter by letter, case included, because the
  // picture name is built from it. For c = 1 the loop registers donotcallibutton2,
  // YesCalliButton2, donotcallibutton, YesCallIButton, dontcalliOFF and dontcallION, each with the
  // prefix "bingo1.".
  const char* upper[5] = {"B", "I", "N", "G", "O"};  // YesCall?Button
  const char* lower[5] = {"b", "i", "n", "g", "o"};  // dontcall?OFF
  const char* onLamp[5] = {"b", "I", "N", "G", "O"};  // dontcall?ON
  for (int c = 0; c < 5; ++c) {
    // The colour and letter are locals of one pass of the loop, so the drawings below capture them
    // by value.
    const QColor colour = ColumnColor(c);
    const QString letter = kLetters[c];
    Single(std::string("donotcall") + mixed[c] + "button2", 690, 615, [colour, letter](QPainter& p, const QRectF& r) {
      Ball(p, r, colour, letter);
    });
    Single(std::string("YesCall") + mixed[c] + "Button2", 690, 615, [letter](QPainter& p, const QRectF& r) {
      Ball(p, r, QColor(120, 120, 128), letter);
      // The cross is sized from the shorter side, so it stays square and centred on a control that
      // is not. At 690 by 615, d is 615 and the cross box about 418 on a side.
      qreal d = std::min(r.width(), r.height());
      QRectF x(r.center().x() - d * 0.34, r.center().y() - d * 0.34, d * 0.68, d * 0.68);
      RedCross(p, x, d * 0.055);
    });
    Single(std::string("donotcall") + mixed[c] + "button", 2250, 525, [colour, letter](QPainter& p, const QRectF& r) {
      Labelled(p, r, colour, "Remove " + letter, 0.5, 0.4);
    });
    Single(std::string("YesCall") + upper[c] + "Button", 2250, 525, [colour, letter, c](QPainter& p, const QRectF& r) {
      // An explicit ink is passed here, so the words take the column's colour on the near-white
      // button instead of the one TextOn would pick. The last column passes 35 to Darker, the
      // others 0.
      Labelled(p, r, QColor(240, 240, 244), "Call " + letter, 0.5, 0.4, Darker(colour, c == 4 ? 35 : 0));
    });
    // The lamp's colour does not depend on the column, so this drawing and the next capture
    // nothing.
    Single(std::string("dontcall") + lower[c] + "OFF", 120, 240,
           [](QPainter& p, const QRectF& r) { LampBar(p, r, QColor(225, 30, 30)); });
    Single(std::string("dontcall") + onLamp[c] + "ON", 120, 240,
           [](QPainter& p, const QRectF& r) { LampBar(p, r, QColor(40, 200, 60)); });
  }
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// Speed arrows, sound switch, exit and the wild-number badge.

void SpeedArrow(QPainter& p, const QRectF& r, bool up) {
  // `up` selects both the button's colour, green or red, and the direction of the arrow.
  Button(p, r, up ? QColor(0, 150, 60) : QColor(200, 30, 40), "", Qt::white, 0.35);
  // The arrow's box is 42 percent of the height and 40 percent of the width, centred on the
  // button.
  const qreal h = r.height() * 0.42;
  Arrow(p, QRectF(r.center().x() - r.width() * 0.2, r.center().y() - h / 2, r.width() * 0.4, h), up, Qt::white,
        QColor(0, 0, 0, 120));
}

// The two registrations are joined by &&, so the second runs only if the first returned true,
// unlike the blocks above, which ignore the results.
[[maybe_unused]] const bool kArrows =
    Single("SpeedUpButton", 630, 285, [](QPainter& p, const QRectF& r) { SpeedArrow(p, r, true); }) &&
    Single("SpeedDownButton", 630, 285, [](QPainter& p, const QRectF& r) { SpeedArrow(p, r, false); });

// A loudspeaker, with sound waves, or crossed out when muted.
void Speaker(QPainter& p, const QRectF& box, bool muted) {
  qreal s = std::min(box.width(), box.height());
  // The drawing area is 1.5 times as wide as it is high and centred in the box. All later
  // positions are fractions of it, so the loudspeaker keeps its proportions in a box of any shape;
  // a box narrower than 1.5 times its height would be overrun at the sides.
  QRectF b(box.center().x() - s * 0.75, box.center().y() - s / 2, s * 1.5, s);
  QPainterPath body;
  // The outline goes along the top of the magnet, out to the cone's upper edge, down its mouth and
  // back. Heights mirror each other about the middle (0.33 with 0.67, 0.08 with 0.92), so a change
  // to one needs the same change to its partner.
  body.moveTo(b.left() + b.width() * 0.05, b.top() + s * 0.33);
  body.lineTo(b.left() + b.width() * 0.22, b.top() + s * 0.33);
  body.lineTo(b.left() + b.width() * 0.45, b.top() + s * 0.08);
  body.lineTo(b.left() + b.width() * 0.45, b.top() + s * 0.92);
  body.lineTo(b.left() + b.width() * 0.22, b.top() + s * 0.67);
  body.lineTo(b.left() + b.width() * 0.05, b.top() + s * 0.67);
  body.closeSubpath();
  p.save();
  p.setPen(QPen(QColor(20, 30, 60), std::max(1.0, s * 0.04)));
  p.setBrush(Qt::white);
  p.drawPath(body);
  p.setBrush(Qt::NoBrush);
  if (muted) {
    // The cross stands to the right of the cone, which ends at 45 percent of the width, in the
    // space the sound waves take otherwise.
    QRectF x(b.left() + b.width() * 0.58, b.top() + s * 0.3, s * 0.4, s * 0.4);
    RedCross(p, x, s * 0.1);
  } else {
    p.setPen(QPen(Qt::white, std::max(1.0, s * 0.07), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
      // The arcs share a centre at the cone's mouth and have radii of 0.16, 0.32 and 0.48 s. The
      // widest reaches 0.675 s + 0.48 s = 1.155 s, inside the area's 1.5 s.
      qreal rad = s * 0.16 * i;
      QRectF arc(b.left() + b.width() * 0.45 - rad, b.center().y() - rad, rad * 2, rad * 2);
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: from -45
      // degrees over a span of 90, so the waves open to the right.
      p.drawArc(arc, -45 * 16, 90 * 16);
    }
  }
  p.restore();
}

// The picture shows the present state while the word names what a click brings: a sounding
// loudspeaker goes with "Mute", a crossed-out one with "Unmute".
void SoundButton(QPainter& p, const QRectF& r, bool muted) {
  QColor base = muted ? QColor(200, 30, 40) : kBlue;
  Button(p, r, base, "", Qt::white, 0.2);
  QRectF inner = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
  // The loudspeaker gets the upper 58 percent of the inner area and the word the lower 38, with 4
  // percent between them.
  Speaker(p, QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.58), muted);
  FitText(p, QRectF(inner.left(), inner.top() + inner.height() * 0.62, inner.width(), inner.height() * 0.38),
          muted ? "Unmute" : "Mute", Sans(10, true), Qt::white, Qt::AlignCenter, 0, true);
}

// The name ending in "on" gets the picture for sound that is not muted, and the one ending in
// "off" the muted picture; swapping the flags would reverse what the host reads.
[[maybe_unused]] const bool kSound =
    Single("turnmuteon", 1035, 885, [](QPainter& p, const QRectF& r) { SoundButton(p, r, false); }) &&
    Single("turnmuteoff", 1035, 885, [](QPainter& p, const QRectF& r) { SoundButton(p, r, true); });

[[maybe_unused]] const bool kExit = Single("ExitButton", 1035, 885, [](QPainter& p, const QRectF& r) {
  Button(p, r, QColor(245, 245, 248), "", Qt::black, 0.2);
  qreal d = std::min(r.width(), r.height());
  // At 1035 by 885 the shorter side is 885, so the cross box is about 478 square and starts about
  // 124 below the top, centred across the button.
  QRectF x(r.center().x() - d * 0.27, r.top() + r.height() * 0.14, d * 0.54, d * 0.54);
  RedCross(p, x, d * 0.14);
  FitText(p, QRectF(r.left(), r.top() + r.height() * 0.7, r.width(), r.height() * 0.2), "Exit", Sans(10, true),
          QColor(190, 20, 25));
});

// A gold star with a red badge reading Wild; around them the picture is clear.
[[maybe_unused]] const bool kWild = Single("WildNumberIcon", 1620, 735, [](QPainter& p, const QRectF& r) {
  // The badge is drawn first because the star overlaps its left end. At 1620 by 735 the badge
  // starts at about 454 and the star reaches about 761; the word's inset of 30 percent puts its
  // start at about 794, clear of the star.
  QRectF badge(r.left() + r.width() * 0.28, r.top() + r.height() * 0.2, r.width() * 0.7, r.height() * 0.6);
  Panel(p, badge, QColor(230, 40, 50), QColor(140, 10, 20), badge.height() * 0.5, QColor(255, 220, 70));
  OutlinedText(p, badge.adjusted(badge.width() * 0.3, badge.height() * 0.12, -badge.width() * 0.08,
                                 -badge.height() * 0.12),
               "Wild", Sans(10, true), QColor(255, 230, 80), QColor(90, 0, 0), 0.05);
  // The star is limited by the height and by 45 percent of the width, whichever is smaller: at
  // 1620 by 735 that is 729 from the width.
  qreal s = std::min(r.height(), r.width() * 0.45);
  QRectF starBox(r.left() + r.width() * 0.02, r.center().y() - s / 2, s, s);
  QPainterPath star = Star(starBox);
  p.save();
  QLinearGradient g(starBox.topLeft(), starBox.bottomLeft());
  g.setColorAt(0, QColor(255, 240, 120));
  g.setColorAt(1, QColor(230, 150, 0));
  p.setBrush(g);
  p.setPen(QPen(QColor(120, 60, 0), std::max(1.0, s * 0.04), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(star);
  p.restore();
});

// ---------------------------------------------------------------------------------------------------------
// The language menu's entries: the language beside a box, empty or ticked, in the entry's colour.

void LanguageEntry(QPainter& p, const QRectF& r, const QColor& base, const QString& language, bool ticked) {
  Button(p, r, base, "", Qt::white, 0.3);
  // Box and words are laid out from left to right. At 3315 by 735 the box is about 412 square and
  // runs from 265 to 677, and the words run from 876 to 3050. The 0.14 subtracted from their width
  // is the gap of 0.06 after the box plus a right margin of 0.08, equal to the margin left of the
  // box.
  qreal s = r.height() * 0.56;
  QRectF box(r.left() + r.width() * 0.08, r.center().y() - s / 2, s, s);
  p.save();
  p.setPen(QPen(QColor(30, 30, 40), std::max(1.0, s * 0.06)));
  p.setBrush(Qt::white);
  p.drawRoundedRect(box, s * 0.18, s * 0.18);
  p.restore();
  // The tick is inset by 10 percent of the box and the grey circle by 15, so both stay inside the
  // box's outline.
  if (ticked) Tick(p, box.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1), QColor(0, 140, 40));
  else Circle(p, box.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15), QColor(150, 150, 160));
  QRectF words(box.right() + r.width() * 0.06, r.top() + r.height() * 0.18, r.right() - box.right() - r.width() * 0.14,
               r.height() * 0.64);
  FitText(p, words, language, Sans(10, true), TextOn(base), Qt::AlignLeft | Qt::AlignVCenter, r.height() * 0.4, true);
}

// Registers two pictures for each language, plain and ticked, under separate control names. A
// further language needs one more row in the table and controls with the names given there.
[[maybe_unused]] const bool kLanguages = [] {
  struct Entry {
    const char* plain;
    const char* ticked;
    const char* language;
    QColor colour;
  };
  const Entry entries[] = {{"ENChoose", "ENChooseCHECK", "English", kGreen},
                           {"FRChoose", "FRChooseCHECK", "French", kBlue},
                           {"SPChoose", "SPChooseCHECK", "Spanish", ColumnColor(4)}};
  for (const Entry& e : entries) {
    QColor colour = e.colour;
    QString language = e.language;
    Single(e.plain, 3315, 735, [=](QPainter& p, const QRectF& r) { LanguageEntry(p, r, colour, language, false); });
    Single(e.ticked, 3315, 735, [=](QPainter& p, const QRectF& r) { LanguageEntry(p, r, colour, language, true); });
  }
  // Has the size, corner roundness and text cap of the entries above, so it matches them as the
  // last item of the menu.
  PlainButton("CloseMenuButton", 3315, 735, kRed, "Close Menu", 0.4);
  return true;
}();

}  // namespace
}  // namespace assets::caller75
