// The pictures of the pattern sheet: its backdrop, the prepared 75-ball cards (drawn from their numbers, white
// with black figures so that they print clean), the grey squares laid over the cells outside a pattern, the
// card-count buttons and their check marks, the other buttons, and the pattern card and banners, which are
// the caller's own pictures drawn at this window's sizes.

#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "assets/artwork.h"
#include "assets/kit.h"

namespace assets::patternsheet {
namespace {

using namespace kit;

std::string Name(const std::string& control) { return "PrintPattern." + control; }

bool Single(const std::string& control, double w, double h, Draw draw) {
  return Register(Name(control), {w, h}, std::move(draw));
}


const QColor kNavy(14, 30, 90), kGold(255, 215, 70);

// ---- The backdrop ---------------------------------------------------------------------------------------------

const QSizeF kWindow(14925, 8430);  // 995 x 562 pixels

[[maybe_unused]] const bool kBackground = Single("background", kWindow.width(), kWindow.height(),
                                                 [](QPainter& p, const QRectF& r) {
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(30, 80, 190));
  sky.setColorAt(1, QColor(6, 22, 80));
  p.fillRect(r, sky);
  OutlinedText(p, At(r, kWindow, 3960, 120, 7755, 600), "Print A Bingo Pattern", Sans(10, true), kGold,
               QColor(40, 20, 0), 0.06);
  FitText(p, At(r, kWindow, 3960, 780, 7755, 420), "How many cards on the sheet?", Sans(10, true),
          QColor(220, 232, 255), Qt::AlignCenter);
  // The paper the cards are laid out on.
  QRectF paper = At(r, kWindow, 2880, 2280, 8625, 5865);
  Panel(p, paper, QColor(235, 240, 250), QColor(200, 210, 230), paper.height() * 0.02, QColor(120, 160, 255));
  // What the sheet is for, beside the cards.
  QRectF note = At(r, kWindow, 11760, 2400, 3045, 3120);
  Panel(p, note, QColor(40, 85, 180, 200), QColor(12, 35, 100, 220), note.width() * 0.06, QColor(120, 160, 255));
  FitText(p, note.adjusted(note.width() * 0.08, note.height() * 0.1, -note.width() * 0.08, -note.height() * 0.14),
          "The grey squares\ncover the numbers\nthat do not count\nfor this pattern.\nPick how many\ncards, then print\nthe sheet for\nyour players.",
          Sans(10, true), Qt::white, Qt::AlignCenter);
});

// ---- The prepared cards ---------------------------------------------------------------------------------------

constexpr int kSlots = 6, kCardsPerSlot = 30;

// Slots 1 to 4 hold 120 different cards; slot 5 repeats the cards of slot 2 and slot 6 those of slot 3, nearly
// index for index.
int BaseCard(int slot, int i) {
  if (slot == 5) {
    if (i <= 25) return BaseCard(2, i);
    if (i <= 28) return BaseCard(2, i + 1);
    return BaseCard(3, 0);
  }
  if (slot == 6) return i >= 1 ? BaseCard(3, i) : BaseCard(2, 0);
  return (slot - 1) * kCardsPerSlot + i;
}

// The 24 numbers of a card, column by column (the centre is free), each column five different numbers of its
// fifteen, fixed for the card.
std::array<int, 25> CardNumbers(int card) {
  std::uint64_t state = 0x5eedcafe0000ULL + static_cast<std::uint64_t>(card) * 0x9e3779b97f4a7c15ULL;
  auto next = [&state] {
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  };
  std::array<int, 25> numbers{};
  for (int c = 0; c < 5; ++c) {
    std::array<int, 15> column{};
    std::iota(column.begin(), column.end(), 15 * c + 1);
    for (int row = 0; row < 5; ++row) {
      const int pick = row + static_cast<int>(next() % static_cast<std::uint64_t>(15 - row));
      std::swap(column[static_cast<size_t>(row)], column[static_cast<size_t>(pick)]);
      numbers[static_cast<size_t>(5 * c + row)] = column[static_cast<size_t>(row)];
    }
  }
  return numbers;
}

// A card fills its picture: the letters B I N G O in a heading band, then five rows of five cells. The grey
// squares of the sheet lie over these cells.
constexpr double kHeadingShare = 0.172;

void Card(QPainter& p, const QRectF& r, int card) {
  const std::array<int, 25> numbers = CardNumbers(card);
  const qreal line = std::max(1.0, r.width() / 180);
  QRectF face = r.adjusted(line / 2, line / 2, -line / 2, -line / 2);
  p.fillRect(r, Qt::white);
  const qreal cellW = face.width() / 5, heading = face.height() * kHeadingShare;
  const qreal cellH = (face.height() - heading) / 5;
  for (int c = 0; c < 5; ++c) {
    QRectF letter(face.left() + c * cellW, face.top(), cellW, heading);
    OutlinedText(p, letter.adjusted(cellW * 0.16, heading * 0.1, -cellW * 0.16, -heading * 0.1),
                 QString(QChar("BINGO"[c])), Sans(10, true), ColumnColor(c), Darker(ColumnColor(c), 55), 0.05);
    for (int row = 0; row < 5; ++row) {
      QRectF cell(face.left() + c * cellW, face.top() + heading + row * cellH, cellW, cellH);
      QRectF inner = cell.adjusted(cellW * 0.14, cellH * 0.18, -cellW * 0.14, -cellH * 0.18);
      if (c == 2 && row == 2) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        const qreal s = std::min(cell.width(), cell.height()) * 0.8;
        p.drawPath(Star(QRectF(cell.center().x() - s / 2, cell.center().y() - s / 2, s, s)));
        p.restore();
        FitText(p, inner.adjusted(0, inner.height() * 0.2, 0, -inner.height() * 0.2), "FREE", Sans(10, true),
                QColor(120, 20, 20));
      } else {
        FitText(p, inner, QString::number(numbers[static_cast<size_t>(5 * c + row)]), Sans(10, true), Qt::black);
      }
    }
  }
  // The grid, and the card's edge.
  p.save();
  p.setPen(QPen(kNavy, line));
  p.setBrush(Qt::NoBrush);
  for (int c = 1; c < 5; ++c)
    p.drawLine(QPointF(face.left() + c * cellW, face.top() + heading), QPointF(face.left() + c * cellW, face.bottom()));
  for (int row = 0; row < 5; ++row)
    p.drawLine(QPointF(face.left(), face.top() + heading + row * cellH),
               QPointF(face.right(), face.top() + heading + row * cellH));
  p.drawRect(face);
  p.restore();
}

[[maybe_unused]] const bool kCards = [] {
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int i = 0; i < kCardsPerSlot; ++i) {
      const int card = BaseCard(slot, i);
      Single("card/" + std::to_string(slot) + "/" + std::to_string(i), 2625, 2745,
             [card](QPainter& p, const QRectF& r) { Card(p, r, card); });
    }
  }
  return true;
}();

// ---- The grey squares -----------------------------------------------------------------------------------------

[[maybe_unused]] const bool kOverlay = Single("overlay", 510, 435, [](QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(128, 128, 132));
});

// The print-size square: light grey with a thin black edge.
[[maybe_unused]] const bool kGreyout = Single("greyout", 930, 780, [](QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(192, 192, 192));
  p.save();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
});

// ---- The card-count buttons and their check marks ---------------------------------------------------------

void CountFace(QPainter& p, const QRectF& r, int n, bool chosen) {
  const QColor base = chosen ? QColor(235, 175, 20) : QColor(30, 80, 200);
  Button(p, r, base, "", Qt::white, 0.2);
  QRectF number = At(r, {1155, 1035}, 120, 60, 915, 600);
  QRectF words = At(r, {1155, 1035}, 90, 640, 975, 300);
  FitText(p, number, QString::number(n), Sans(10, true), TextOn(base), Qt::AlignCenter, 0, true);
  FitText(p, words, n == 1 ? "Card" : "Cards", Sans(10, true), TextOn(base), Qt::AlignCenter, 0, true);
  if (chosen) Tick(p, At(r, {1155, 1035}, 720, 60, 400, 400), QColor(0, 120, 30));
}

[[maybe_unused]] const bool kCounts = [] {
  const char* const counts[6] = {"One", "Two", "Three", "Four", "Five", "Six"};
  for (int n = 1; n <= 6; ++n) {
    Single(std::string(counts[n - 1]) + "Card", 1155, 1035,
           [n](QPainter& p, const QRectF& r) { CountFace(p, r, n, false); });
    Single(std::string(counts[n - 1]) + "CardCHECK", 1155, 1035,
           [n](QPainter& p, const QRectF& r) { CountFace(p, r, n, true); });
  }
  return true;
}();

// ---- The other buttons -----------------------------------------------------------------------------------------

// A glossy button with its words.
bool WordButton(const std::string& control, double w, double h, const QColor& base, const QString& words) {
  return Single(control, w, h, [base, words](QPainter& p, const QRectF& r) { Button(p, r, base, words); });
}

[[maybe_unused]] const bool kButtons = [] {
  WordButton("ChooseGamePatternButton", 2565, 810, QColor(120, 40, 170), "Choose A\nGame Pattern");
  WordButton("GenerateBingoCards", 2565, 810, QColor(30, 80, 200), "New Set Of\nBingo Cards");
  WordButton("PrintCardsOut", 2565, 810, QColor(20, 140, 55), "Print Out\nThe Sheet");
  WordButton("CustomPatternButton", 2565, 810, QColor(0, 135, 130), "Make A\nCustom Pattern");
  for (int c = 0; c < 5; ++c) {
    const QString letter(QChar("BINGO"[c]));
    WordButton(c == 0 ? "hideB" : std::string("Hide") + "BINGO"[c], 2310, 465, QColor(150, 150, 160), "Hide " + letter);
    WordButton(std::string("Show") + "BINGO"[c], 2310, 465, ColumnColor(c), "Show " + letter);
  }
  Single("ExitButton", 1035, 885, [](QPainter& p, const QRectF& r) {
    QPixmap cross = Render("printpattern90.exit", r.size().toSize());
    p.drawPixmap(r, cross, QRectF(cross.rect()));
  });
  return true;
}();

// ---- The pattern card and the banners -------------------------------------------------------------------------

[[maybe_unused]] const bool kPatternCard = [] {
  RegisterSameAs(Name("blankbingocard"), "bingo1.blankbingocard", {1815, 2265});
  for (int k = 1; k <= 25; ++k) RegisterSameAs(Name("Red" + std::to_string(k)), "bingo1.Red" + std::to_string(k), {375, 375});
  for (const char* bar : {"NoB", "NoI", "NoN", "NoG", "NoO"})
    RegisterSameAs(Name(bar), std::string("bingo1.") + bar, {375, 1815});
  for (int id = 0; id <= 20; ++id) {
    const std::string member = "patternbanner/" + std::to_string(id);
    RegisterSameAs(Name(member), "bingo1." + member, {3480, 705});
  }
  return true;
}();

}  // namespace
}  // namespace assets::patternsheet
