// Every picture the editor, its delete confirmation and the large pattern window name is drawn for its
// control, and the faces of a grid cell can be told apart.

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

}  // namespace
