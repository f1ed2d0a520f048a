// The sheet's pictures: every picture its design names is drawn, at its control's size; the prepared cards are
// 120 different cards, of which slots 5 and 6 repeat those of slots 2 and 3; a print-size twin is its card
// drawn larger.

#include <QCryptographicHash>
#include <QImage>
#include <set>

#include "assets/artwork.h"
#include "forms/widgets_p.h"
#include "sheet_fixture.h"

namespace {

using orvik_test::SheetTest;

QImage Drawn(const std::string& name, QSize size) {
  return assets::RenderImage(name, size).convertToFormat(QImage::Format_RGB32);
}

QByteArray Digest(const QImage& img) {
  return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
                                  QCryptographicHash::Md5);
}

TEST_F(SheetTest, EveryPictureTheDesignNamesIsDrawnAtItsControlsSize) {
  Choose(0);
  int pictures = 0;
  for (forms::Control* c : S().Controls()) {
    auto* image = dynamic_cast<forms::Image*>(c);
    if (image == nullptr || image->Picture->empty()) continue;
    ++pictures;
    ASSERT_TRUE(assets::Has(image->Picture)) << image->Picture.get();
    const QSizeF natural = assets::NaturalSize(image->Picture);
    // The prepared cards and their twins show one card picture at two sizes.
    if (image->Picture->rfind("PrintPattern.card/", 0) == 0) continue;
    EXPECT_EQ(natural, QSizeF(image->Width, image->Height)) << image->Name << " " << image->Picture.get();
  }
  EXPECT_EQ(pictures, 10 + 21 + 12 + 150 + 180 + 31 + 5 + 150 + 180);
  EXPECT_TRUE(assets::Has(S().Picture));
}

TEST_F(SheetTest, ThePreparedCardsAre120CardsAndSlotsFiveAndSixRepeatSlotsTwoAndThree) {
  const QSize size(175, 183);
  auto card = [&](int slot, int i) {
    return Digest(Drawn("PrintPattern.card/" + std::to_string(slot) + "/" + std::to_string(i), size));
  };
  std::set<QByteArray> different;
  for (int slot = 1; slot <= 4; ++slot)
    for (int i = 0; i < 30; ++i) different.insert(card(slot, i));
  EXPECT_EQ(different.size(), 120u);
  for (int j = 0; j <= 25; ++j) EXPECT_EQ(card(5, j), card(2, j)) << j;
  for (int j = 26; j <= 28; ++j) EXPECT_EQ(card(5, j), card(2, j + 1)) << j;
  EXPECT_EQ(card(5, 29), card(3, 0));
  EXPECT_EQ(card(6, 0), card(2, 0));
  for (int j = 1; j <= 29; ++j) EXPECT_EQ(card(6, j), card(3, j)) << j;
  // So that the six slots show six different cards for every pick but the first and the last.
  for (int i = 1; i <= 28; ++i) {
    std::set<QByteArray> sheet = {card(1, i), card(2, i), card(3, i), card(4, i), card(5, 29 - i), card(6, 29 - i)};
    EXPECT_EQ(sheet.size(), 6u) << i;
  }
}

TEST_F(SheetTest, ACardsGreySquaresLieOverItsCells) {
  // Inside each grey square of slot 1, a little in from its edges, the card shows one cell: white round a
  // black figure, with no line of the card's grid and nothing of its heading.
  Choose(0);
  const QImage card = Drawn("PrintPattern.card/1/0", QSize(175, 183));
  for (int k = 1; k <= 25; ++k) {
    const QRect square = forms::PixelRect(S().SlotOverlay(1, k).Left - 3000, S().SlotOverlay(1, k).Top - 2400,
                                          S().SlotOverlay(1, k).Width, S().SlotOverlay(1, k).Height);
    int white = 0, coloured = 0;
    for (int y = square.top() + 3; y <= square.bottom() - 3; ++y) {
      for (int x = square.left() + 3; x <= square.right() - 3; ++x) {
        const QRgb c = card.pixel(x, y);
        white += c == qRgb(255, 255, 255);
        coloured += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 40;
      }
    }
    EXPECT_GT(white, square.width() * square.height() / 3) << "cell " << k;
    if (k != 13) { EXPECT_EQ(coloured, 0) << "cell " << k; }
  }
}

}  // namespace
