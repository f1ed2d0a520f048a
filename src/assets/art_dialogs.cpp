// Pictures of the small dialogs: the finished-game dialog, the called numbers in call order, the help page,
// the keyboard shortcuts, the about box and the saved-pattern notice. Each background fills its dialog's
// client area and carries most of the dialog's words; the buttons are glossy faces with their word.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <functional>

#include "assets/artwork.h"
#include "assets/dialog_art.h"
#include "assets/dialog_sizes.h"
#include "assets/kit.h"

namespace assets {
namespace {

using namespace kit;
using namespace dialog_art;

// A small view of a caller window: title bar, the current number on a ball, a board of lamps.
void CallerThumbnail(QPainter& p, const QRectF& r, const QString& title, int rows, const QString& number,
                     bool lettered) {
  Panel(p, r, QColor(60, 100, 190), QColor(15, 35, 100), 4, QColor(220, 225, 255));
  // Sizes follow the thumbnail's own box except for the 2-pixel inset, so it can be drawn at
  // another size. At 230 by 150 the bar is 226 wide and 15 high.
  const QRectF bar(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.1);
  p.fillRect(bar, QColor(10, 25, 75));
  FitText(p, bar.adjusted(3, 0, -3, 0), title, Sans(8), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
  // The bar's height is added to the top margin to keep the ball and the board below it. At 150
  // high, the body starts 15 + 12 = 27 pixels down, 10 below the bar's lower edge at 17.
  const QRectF body = r.adjusted(r.width() * 0.04, bar.height() + r.height() * 0.08, -r.width() * 0.04, -r.height() * 0.08);
  // The smaller limit wins, so the ball fits the body and leaves width for the board. For a body
  // of 211.6 by 111 the limits are 77.7 and 55.0, giving a ball 55 across.
  const qreal d = std::min(body.height() * 0.7, body.width() * 0.26);
  // A lettered ball takes the colour of index 2, the N, whatever `number` says, so a number with
  // another letter needs this index changed too.
  Ball(p, QRectF(body.left(), body.top(), d, d), lettered ? ColumnColor(2) : QColor(200, 30, 40), number);
  const QRectF board(body.left() + d + body.width() * 0.05, body.top(), body.right() - body.left() - d - body.width() * 0.05,
                     body.height());
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(5, 12, 40));
  p.drawRoundedRect(board, 2, 2);
  // Fifteen columns are fixed and only the rows vary: 5 rows give 75 lamps, 6 give 90. The cells
  // are not square, so the lamps come out as upright ellipses in both thumbnails.
  const qreal cw = board.width() / 15, ch = board.height() / rows;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < 15; ++col) {
      // A fixed rule instead of random lamps, so the picture is the same each time it is drawn. A
      // lamp is dark when row + col divides by 4: columns 0, 4, 8 and 12 in the top row, shifting
      // one to the left with each row down.
      const bool lit = (row * 11 + col * 7) % 4 != 0;
      // On the lettered board each row is one letter, hence the row as colour index. This relies
      // on a lettered board having five rows; the six-row board takes the plain red instead.
      p.setBrush(!lit ? QColor(30, 45, 90) : lettered ? ColumnColor(row) : QColor(230, 70, 60));
      p.drawEllipse(QRectF(board.left() + col * cw + cw * 0.12, board.top() + row * ch + ch * 0.12, cw * 0.76,
                           ch * 0.76));
    }
  }
  p.restore();
}

// A key of the keyboard with its letter.
void KeyCap(QPainter& p, const QRectF& box, const QString& letter) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  // The shadow goes first so that the key covers all but its lower right edge. It reaches 2 pixels
  // right of and 3 below `box`, which neighbours must leave free.
  p.drawRoundedRect(box.translated(2, 3), 8, 8);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(250, 250, 252));
  g.setColorAt(1, QColor(185, 190, 205));
  p.setBrush(g);
  p.setPen(QPen(QColor(70, 75, 95), 1.5));
  p.drawRoundedRect(box, 8, 8);
  // The bottom inset is larger than the top one, which makes the key look raised. A 52-pixel key
  // loses about 4 pixels above and 10 below, and the letter is centred on this lighter face, not
  // on the whole key.
  const QRectF top = box.adjusted(box.width() * 0.12, box.height() * 0.08, -box.width() * 0.12, -box.height() * 0.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawRoundedRect(top, 6, 6);
  p.restore();
  FitText(p, top, letter, Sans(10, true), QColor(25, 30, 60));
}

// ---------------------------------------------------------------------------------------------------------
// The finished-game dialog.

[[maybe_unused]] const bool kStartOver = [] {
  // This lambda runs once, during static initialisation before the dialog is needed, and the calls
  // inside are its purpose; the constant only gives them a place to run from. The other dialogs
  // below work the same way.
  const DialogSize size = kStartOverSize;
  Background("StartOver", size, [](QPainter& p, const QRectF& r) {
    TitledGround(p, r, 52, "All Numbers Have Been Called!");
    // The bands are stacked by hand: title to 52, balls from 60 to 104, question from 110 to 152,
    // first buttons at 160. Making one taller means moving those below it.
    BingoBalls(p, QRectF(r.width() * 0.14, 60, r.width() * 0.72, 44));
    FitText(p, QRectF(16, 110, r.width() - 32, 42), "Would You Like To Play Again?", Sans(26), Qt::white,
            Qt::AlignCenter, 26, true);
  });
  // Button places are in twips, fifteen to a pixel, while the background is drawn in pixels. This
  // one is at 64, 160 and measures 123 by 48.
  ButtonPicture("StartOver.YesButton", size, 960, 2400, 1845, 720, kGreen, "Yes");
  ButtonPicture("StartOver.NoButton", size, 3360, 2400, 1845, 720, kOrange, "No");
  ButtonPicture("StartOver.Exit", size, 1200, 3240, 3690, 720, kRed, "Exit The Program", 0.6);
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// The called numbers in call order: a dark grey ground with a place for each of the 75 calls.

[[maybe_unused]] const bool kCalledNumberORDER = [] {
  const DialogSize size = kCalledNumberORDERSize;
  Background("CalledNumberORDER", size, [](QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(95, 98, 104));
    g.setColorAt(0.35, QColor(52, 54, 58));
    g.setColorAt(1, QColor(16, 16, 18));
    p.fillRect(r, g);
    FitText(p, QRectF(20, 8, r.width() - 40, 54), "All Previously Called Numbers, In The Order They Were Called",
            Serif(40), QColor(245, 245, 245), Qt::AlignCenter, 34, true);
    // Each call's place, where its label writes the number: a plate for the number, its place below it.
    p.save();
    for (int i = 0; i < 75; ++i) {
      // Five rows of fifteen, in twips turned to pixels: i % 15 is the column, and the
      // whole-number division i / 15 is the row. For i = 17, the 18th call, that is column 2, row
      // 1, so left = 136 and top = 152. These places must stay in step with the labels that write
      // the numbers.
      const QRectF place((360 + 840 * (i % 15)) / 15.0, (1080 + 1200 * (i / 15)) / 15.0, 49, 49);
      QLinearGradient plate(place.topLeft(), place.bottomLeft());
      plate.setColorAt(0, QColor(255, 255, 255, 38));
      plate.setColorAt(1, QColor(255, 255, 255, 12));
      p.setBrush(plate);
      p.setPen(QPen(QColor(255, 255, 255, 60), 1));
      // The plate is 53 pixels wide in a step of 56, so neighbours stay 3 pixels apart. It ends 30
      // below the place's top, leaving room for the small figure that starts at 33.
      p.drawRoundedRect(QRectF(place.left() - 2, place.top() - 1, place.width() + 4, 31), 6, 6);
      FitText(p, QRectF(place.left(), place.top() + 33, place.width(), 14), QString::number(i + 1), Sans(11, false),
              QColor(175, 178, 185), Qt::AlignCenter, 11);
    }
    p.restore();
  });
  // The top edge is at pixel 440, just under the last row's small figures, which end at 439.
  ButtonPicture("CalledNumberORDER.GoBackButton", size, 5640, 6600, 1920, 1125, kBlue, "Go Back");
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// The help page: its labels hold the questions and answers.

[[maybe_unused]] const bool kHelpStuff = [] {
  const DialogSize size = kHelpStuffSize;
  Background("HelpStuff", size, [](QPainter& p, const QRectF& r) {
    // The band gets no title of its own because the heading is set separately at the left, ending
    // at 494, before the Go Back button that starts at 504.
    TitledGround(p, r, 60, "");
    FitText(p, QRectF(14, 6, 480, 48), "Need Help? Find Your Question Below", Serif(40), kGold,
            Qt::AlignLeft | Qt::AlignVCenter, 0, true);
    // The height takes off the 62 pixels above and 3 below, so the pane keeps the same 3-pixel
    // margin at the left, right and bottom.
    TextPane(p, QRectF(3, 62, r.width() - 6, r.height() - 65));
  });
  ButtonPicture("HelpStuff.GoBackButton", size, 7560, 120, 1920, 1125, kBlue, "Go Back");
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// The keyboard shortcuts: the eight keys of the 75-ball caller and what each does.

[[maybe_unused]] const bool kShortCuts2 = [] {
  const DialogSize size = kShortCuts2Size;
  Background("ShortCuts2", size, [](QPainter& p, const QRectF& r) {
    TitledGround(p, r, 64, "Keyboard Shortcuts");
    FitText(p, QRectF(20, 70, r.width() - 40, 30), "Your game is easier to run with these shortcut keys:",
            Sans(20), Qt::white, Qt::AlignCenter, 20, true);
    struct Key {
      const char* letter;
      const char* action;
    };
    // The order sets the places: the first four fill the left column from top to bottom, the last
    // four the right. The letters here are only drawn, so changing one does not change what a key
    // does.
    static const Key keys[8] = {{"C", "Call a number"},   {"G", "Choose a game"},   {"R", "Repeat the number"},
                                {"M", "Reset the game"},  {"S", "Simple view"},     {"V", "Normal view"},
                                {"A", "Auto-caller ON"},  {"O", "Auto-caller OFF"}};
    TextPane(p, QRectF(14, 106, r.width() - 28, 290));
    for (int k = 0; k < 8; ++k) {
      // Key 5, "V", gets left = 364 and top = 118 + 1 * 68 = 186. The last row's keys end at 374,
      // inside the pane that ends at 396.
      const qreal left = k < 4 ? 34 : 364, top = 118 + (k % 4) * 68;
      KeyCap(p, QRectF(left, top, 52, 52), keys[k].letter);
      FitText(p, QRectF(left + 66, top, 230, 52), keys[k].action, Sans(22), Qt::white,
              Qt::AlignLeft | Qt::AlignVCenter, 22, true);
    }
    // The width stops the text at 540, clear of the Go Back button, which starts at 560 and shares
    // this height.
    FitText(p, QRectF(20, 404, 520, 44), "Capital or small letters alike, with or without Shift or Ctrl,\n"
                                         "while the caller window is in front.",
            Sans(15, false), QColor(210, 225, 255), Qt::AlignLeft | Qt::AlignVCenter, 15, true);
  });
  ButtonPicture("ShortCuts2.GoBackButton", size, 8400, 6120, 1920, 1125, kBlue, "Go Back");
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// The about box. Its label Label3, written over the dark band below the title, is the link.

[[maybe_unused]] const bool kAbout = [] {
  const DialogSize size = kAboutSize;
  Background("about", size, [](QPainter& p, const QRectF& r) {
    TitledGround(p, r, 84, "Orvik Bingo Caller 5.0");
    TextPane(p, QRectF(90, 92, 606, 33));
    FitText(p, QRectF(30, 132, r.width() - 60, 26),
            "The maker of this program takes no responsibility for any usage of this program.", Sans(17, false),
            Qt::white, Qt::AlignCenter, 17, true);
    // The two thumbnails span 150 to 630, so their middle is 390, the same as that of the gold
    // line below them.
    CallerThumbnail(p, QRectF(150, 170, 230, 150), "Orvik Bingo Caller 5.0", 5, "N42", true);
    CallerThumbnail(p, QRectF(400, 170, 230, 150), "Orvik 90 Ball Bingo Caller", 6, "67", false);
    FitText(p, QRectF(140, 330, 500, 28), "Made by Orvik", Serif(24), kGold, Qt::AlignCenter, 24, true);
  });
  Shown("about.Image1", size, 0, 5480, 1755, 855, [](QPainter& p, const QRectF& r) {
    // The right inset is a quarter of the width, so the badge fills only the left part of its
    // picture: about 82 of 117 pixels.
    const QRectF badge = r.adjusted(6, 2, -r.width() * 0.25, -3);
    Panel(p, badge, QColor(255, 225, 90), QColor(200, 140, 10), badge.height() * 0.45, QColor(90, 55, 0));
    FitText(p, badge.adjusted(4, 2, -4, -2), "V 5.0", Serif(20), QColor(70, 35, 0));
  });
  ButtonPicture("about.ExitButton", size, 10680, 5450, 1035, 885, kRed, "Close");
  return true;
}();

// ---------------------------------------------------------------------------------------------------------
// The notice that a custom pattern has been saved: a card with its pattern and a tick.

[[maybe_unused]] const bool kCustomSaved = [] {
  const DialogSize size = kCustomSavedSize;
  Background("CustomSaved", size, [](QPainter& p, const QRectF& r) {
    TitledGround(p, r, 60, "Your Custom Game Has Been Saved!");
    // A card with the pattern in red.
    const QRectF card(r.width() / 2 - 80, 76, 130, 150);
    // The card's middle is 15 pixels left of the dialog's, since the disc later hangs 40 pixels
    // past its right edge. Together they reach from 80 left of the middle to 90 right of it.
    Panel(p, card, QColor(255, 255, 255), QColor(225, 230, 240), 8, QColor(10, 20, 60));
    const QRectF head(card.left() + 5, card.top() + 5, card.width() - 10, 22);
    for (int c = 0; c < 5; ++c)
      FitText(p, QRectF(head.left() + c * head.width() / 5, head.top(), head.width() / 5, head.height()),
              QString("BINGO"[c]), Sans(16), ColumnColor(c));
    // Cells are 24 wide and, at nine tenths of that, 21.6 high. The five rows take 108 pixels and
    // end 11 above the card's lower edge.
    const qreal cell = (card.width() - 10) / 5;
    p.save();
    p.setPen(QPen(QColor(120, 130, 160), 1));
    for (int c = 0; c < 5; ++c) {
      for (int row = 0; row < 5; ++row) {
        // The pattern is an X: column 1 is red in rows 1 and 3, and the centre lies on both
        // diagonals, so nine cells are red.
        const bool in = c == row || c == 4 - row;
        p.setBrush(in ? QColor(210, 30, 40) : QColor(255, 255, 255));
        p.drawRect(QRectF(card.left() + 5 + c * cell, head.bottom() + 4 + row * cell * 0.9, cell, cell * 0.9));
      }
    }
    p.restore();
    // The tick on a green disc over the card's corner.
    const QRectF disc(card.right() - 22, card.bottom() - 48, 62, 62);
    p.save();
    p.setPen(QPen(QColor(0, 70, 25), 2));
    p.setBrush(kGreen);
    // The disc must follow the card and its cells, as it covers their lower right corner, and come
    // before the tick, which is drawn on top of it.
    p.drawEllipse(disc);
    p.restore();
    Tick(p, disc.adjusted(12, 12, -12, -12), Qt::white);
    FitText(p, QRectF(20, 238, r.width() - 40, 40), "Press OK To Continue", Sans(24), Qt::white, Qt::AlignCenter, 24,
            true);
  });
  ButtonPicture("CustomSaved.OkButton", size, 2280, 4320, 2325, 900, kGreen, "OK");
  return true;
}();

}  // namespace
}  // namespace assets
