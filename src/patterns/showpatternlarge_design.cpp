// The large pattern window as designed. Places are Left, Top and sizes Width x Height, in twips, of a client
// area of 8565 x 6765. Controls are listed front first. The 25 cells share one picture, and so do the five
// bars.

#include "patterns/showpatternlarge.h"

namespace patterns {

void ShowPatternLarge::Design() {
  Caption = "BIG PATTERN";
  SetDesign(8565, 6765, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false, /*centred=*/true);
  Picture = "ShowPatternLarge.background";

  auto img = [this](forms::Image& c, const std::string& name, const std::string& picture, float l, float t, float w,
                    float h) {
    Add(c, name, l, t, w, h).Pic("ShowPatternLarge." + picture).Stretch = true;
  };
  // The row tops of the cells are not an even step.
  const float rowTops[5] = {1120, 2250, 3370, 4500, 5630};
  for (int c = 0; c < 5; ++c) {
    const std::string letter(1, "BINGO"[c]);
    img(Bar(c), "No" + letter, "No", 1260.0f * c, 1120, 1260, 5625);
  }
  for (int c = 0; c < 5; ++c) {
    const std::string letter(1, "BINGO"[c]);
    img(LetterMark(c), letter + "x", letter + "x", 1260.0f * c, 0, 1260, 1125);
  }
  for (int k = 1; k <= bingo::kCells; ++k)
    img(Cell(k), "RED" + std::to_string(k), "RED", 1260.0f * bingo::ColumnOfCell(k), rowTops[bingo::RowOfCell(k) - 1],
        1260, 1125);
  img(BlankCard, "BlankCard", "BlankCard", 0, 0, 6300, 6750);
  img(GoBack, "GoBack", "GoBack", 6480, 5520, 1920, 1125);
}

}  // namespace patterns
