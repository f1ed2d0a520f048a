// Every picture the editor, its delete confirmation and the large pattern window name is drawn for its
// control, the faces of a grid cell can be told apart, and the editor's trays hold their buttons without
// covering the grid's card.

#include <QImage>

#include "assets/artwork.h"
#include "custom_fixture.h"
#include "support/pictures.h"
#include "patterns/showpatternlarge.h"

namespace {

using orvik_test::CustomTest;

using orvik_test::CheckPictures;

TEST_F(CustomTest, EveryPictureOfTheThreeWindowsIsDrawnForItsControl) {
  CheckPictures(*::CustomGame);
  CheckPictures(*::DeletePatternConfirm);
  CheckPictures(*::ShowPatternLarge);
}

TEST_F(CustomTest, TheThreeFacesOfACellAndTheFreeCentreLookDifferent) {
  const QSize px(69, 57);
  const QImage blue = assets::RenderImage("CustomGame.blue1", px);
  const QImage red = assets::RenderImage("CustomGame.SelectedBlock/0", px);
  const QImage grey = assets::RenderImage("CustomGame.greyout/0", px);
  EXPECT_NE(blue, red);
  EXPECT_NE(blue, grey);
  EXPECT_NE(red, grey);
  EXPECT_NE(assets::RenderImage("CustomGame.blue13", px), blue) << "the centre says Free Space";
  EXPECT_NE(assets::RenderImage("CustomGame.SelectedBlock/12", px), red);
  EXPECT_EQ(assets::RenderImage("CustomGame.blue25", px), blue);
  // The middle of a face has the face's colour.
  const QColor b = blue.pixelColor(20, 28), r = red.pixelColor(20, 28), g = grey.pixelColor(10, 28);
  EXPECT_GT(b.blue(), b.red() + 60);
  EXPECT_GT(r.red(), r.blue() + 60);
  EXPECT_LT(std::abs(g.red() - g.blue()), 20);
}

TEST_F(CustomTest, TheButtonTrayLeavesTheGridsRimShownAndDeletePatternLiesInsideItsPanel) {
  // The editor as the host sees it with a saved pattern loaded: Delete Pattern shown.
  OpenEditor();
  ::CustomGame->DeletePatternButton.Visible = true;
  const QImage shown = forms::CaptureForm(*::CustomGame).Image().convertToFormat(QImage::Format_RGB32);
  auto px = [](double twips) { return static_cast<int>(twips / 15); };
  // Under the middle of every column of the grid, between its last row (ending at 5415 twips) and the Reset
  // Pattern button (from 5520), the card's gold rim shows.
  for (int c = 0; c < 5; ++c) {
    const int x = px(3720 + 1080 * c + 517);
    bool gold = false;
    for (int y = px(5415); y < px(5520); ++y) {
      const QColor k = shown.pixelColor(x, y);
      gold = gold || (k.red() > 150 && k.green() > 100 && k.blue() < 90);
    }
    EXPECT_TRUE(gold) << "column " << c;
  }
  // Delete Pattern (10270, 7080, 2940 x 975) lies inside the saved patterns' panel: the panel's light blue rim
  // runs below the button and right of it, not through it.
  auto rim = [&shown](int x, int y) {
    const QColor k = shown.pixelColor(x, y);
    return std::abs(k.red() - 120) < 25 && std::abs(k.green() - 160) < 25 && k.blue() > 225;
  };
  bool below = false, right = false;
  for (int y = px(7080 + 975); y < shown.height(); ++y) below = below || rim(px(10270 + 1470), y);
  for (int x = px(10270 + 2940); x < shown.width(); ++x) right = right || rim(x, px(7080 + 487));
  EXPECT_TRUE(below);
  EXPECT_TRUE(right);
}

}  // namespace
