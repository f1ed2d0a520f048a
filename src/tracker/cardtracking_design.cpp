// The card tracker as designed. Places are Left, Top and sizes Width x Height, in twips, of a client area of
// 12510 x 8445; the card's parts are placed inside its frame. Controls are listed front first: where two
// overlap, the one listed first is seen. Every control is created visible; the load hides what must not show.
// A picture is named after its control: "CardTracking.<control>".

#include "tracker/cardtracking.h"

forms::FormRef<tracker::CardTracking> CardTracking{"CardTracking"};

namespace tracker {

CardTracking::CardTracking() : forms::Form("CardTracking") {
  Design();
  BindEvents();
}

void CardTracking::Design() {
  Caption = "Orvik Bingo Caller - Card Tracker";
  SetDesign(12510, 8445, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  BackColor = forms::kWhite;
  // The backdrop of No Pattern, which a caption naming no pattern is judged as; it follows the caption from
  // here on.
  Picture = "CardTracking.backgroundNoPattern";

  auto img = [this](forms::Image& c, const std::string& name, float l, float t, float w, float h) -> forms::Image& {
    forms::Image& added = Add(c, name, l, t, w, h).Pic("CardTracking." + name);
    added.Stretch = true;
    return added;
  };

  // ---- The host's pictures and the verdict.
  img(CheckCardButton, "CheckCardButton", 120, 6360, 2310, 960);
  img(ExitButton, "ExitButton", 720, 7440, 1035, 885);
  Add(WinOrNotLBL, "WinOrNotLBL", 4080, 6960, 6855, 1335)
      .Text("Not A Good Bingo")
      .Face("Arial", 36, true)
      .Colors(forms::kWhite, kCalledCell, /*transparent=*/false)
      .Align(forms::kAlignCentre)
      .ShrinkToFit();
  img(Winner, "Winner", 3120, 9240, 8145, 1290);
  img(NotAGoodBingo, "NotAGoodBingo", 3120, 9240, 8145, 1290);
  Add(Label1, "Label1", 2760, 1200, 1455, 375).Text("Number Of Correct Numbers To Win");
  Add(Label2, "Label2", 360, 9120, 1815, 375).Text("Number Of Winning Lines");
  Add(PatternChosenLBL, "PatternChosenLBL", 2760, 840, 975, 255).Text("Pattern");

  // ---- The card.
  Add(CardDemo, "CardDemo", 4080, 240, 6855, 6735);
  CardDemo.Caption = "C Number - ";
  CardDemo.BackColor = forms::kWhite;
  CardDemo.Font.Set("Arial", 14.25f, true);

  // The win lines, in yellow 6 pixels wide, over the cells: rows 1 to 5, columns B to O, the two diagonals.
  struct Stroke {
    forms::Line* line;
    const char* name;
    float x1, y1, x2, y2;
  };
  const Stroke strokes[bingo::kWinLines] = {
      {&HorizontalLine1, "HorizontalLine1", 0, 1680, 6840, 1680},   {&HorizontalLine2, "HorizontalLine2", 0, 2760, 6840, 2760},
      {&HorizontalLine3, "HorizontalLine3", 0, 3840, 6840, 3840},   {&HorizontalLine4, "HorizontalLine4", 0, 4920, 6840, 4920},
      {&HorizontalLine5, "HorizontalLine5", 120, 6000, 6960, 6000}, {&VerticalLine1, "VerticalLine1", 840, 1080, 840, 6600},
      {&VerticalLine2, "VerticalLine2", 2160, 1080, 2160, 6600},    {&VerticalLine3, "VerticalLine3", 3480, 1080, 3480, 6600},
      {&VerticalLine4, "VerticalLine4", 4800, 1080, 4800, 6600},    {&VerticalLine5, "VerticalLine5", 6120, 1080, 6120, 6600},
      {&DiagonalLine1, "DiagonalLine1", 120, 1080, 6720, 6600},     {&DiagonalLine2, "DiagonalLine2", 120, 6600, 6720, 1080},
  };
  for (int i = 0; i < bingo::kWinLines; ++i) {
    const Stroke& s = strokes[i];
    lines_[static_cast<size_t>(i)] = s.line;
    CardDemo.Add(*s.line, s.name);
    s.line->X1 = s.x1;
    s.line->Y1 = s.y1;
    s.line->X2 = s.x2;
    s.line->Y2 = s.y2;
    s.line->BorderColor = forms::kYellow;
    s.line->BorderWidth = 6;
  }

  // The columns: a letter over five cells. Column N has four cell labels; its row 3 is the free centre.
  struct Column {
    forms::ControlArray<forms::Label>* labels;
    const char* letter;
    float letterLeft, letterWidth, cellLeft;
  };
  const Column columns[5] = {
      {&C1NumLBLB, "B", 280, 975, 240},  {&C1NumLBLI, "I", 1600, 975, 1560}, {&C1NumLBLN, "N", 2920, 975, 2880},
      {&C1NumLBLG, "G", 4240, 975, 4200}, {&C1NumLBLO, "O", 5620, 855, 5520},
  };
  constexpr float kRowTops[5] = {1200, 2280, 3360, 4440, 5520};
  for (int c = 0; c < 5; ++c) {
    const Column& col = columns[c];
    CardDemo.Add(*col.labels, 0, col.letterLeft, 360, col.letterWidth, 735)
        .Text(col.letter)
        .Face("Times New Roman", 36, true)
        .Colors(forms::kBlack, forms::kWhite, /*transparent=*/true)
        .Align(forms::kAlignCentre);
    int index = 1;
    for (int row = 1; row <= 5; ++row) {
      const int k = bingo::CellAt(c, row);
      const float top = kRowTops[row - 1];
      forms::Label& cell = k == bingo::kFreeCell
                               ? CardDemo.Add(Card1Free, "Card1Free", col.cellLeft, top, 1095, 975)
                                     .Text("Free")
                                     .Face("Times New Roman", 26.25f, true)
                                     .Align(forms::kAlignLeft)
                               : CardDemo.Add(*col.labels, index++, col.cellLeft, top, 1095, 975)
                                     .Text("?")
                                     .Face("Times New Roman", 48, true)
                                     .Align(forms::kAlignCentre);
      cell.Colors(k == 1 ? forms::kBlack : forms::kPaletteButtonText, kWhiteCell, /*transparent=*/false);
      // A card file edited by hand may hold any text in a cell.
      cell.ShrinkToFit();
      cells_[static_cast<size_t>(k - 1)] = &cell;
    }
  }

  // The rule under the letters, the box round the card and the boxes round columns B to G.
  CardDemo.Add(Line1, "Line1");
  Line1.X1 = 120;
  Line1.Y1 = 1080;
  Line1.X2 = 6720;
  Line1.Y2 = 1080;
  CardDemo.Add(Shape1, "Shape1", 120, 360, 6615, 6255);
  const float boxLefts[4] = {120, 1440, 2760, 4080};
  forms::Shape* boxes[4] = {&Shape2, &Shape3, &Shape4, &Shape5};
  for (int i = 0; i < 4; ++i) CardDemo.Add(*boxes[i], "Shape" + std::to_string(i + 2), boxLefts[i], 360, 1335, 6255);

  // ---- The number box and the hidden check button.
  Add(CardNumberTXT, "CardNumberTXT", 120, 5760, 2295, 525).Face("Times New Roman", 21.75f, true);
  CardNumberTXT.Alignment = forms::kAlignCentre;
  Add(Command1, "Command1", 2880, 2880, 975, 855).Text("Check Card Number");

  // ---- State holders; the lists lie right of the client area, two counts below it.
  Add(NumberList, "NumberList", 13800, 840, 495, 5130);
  Add(CalledNumList, "CalledNumList", 14520, 840, 735, 5130);
  Add(NumCountTXT, "NumCountTXT", 2880, 2280, 1215, 285).Value("0");
  Add(NumToWinTXT, "NumToWinTXT", 2880, 1680, 1215, 285).Value("25");
  Add(NumOfCurrentCorrectTXT, "NumOfCurrentCorrectTXT", 3240, 10560, 1215, 285).Value("0");
  Add(LineNumTXT, "LineNumTXT", 480, 9480, 735, 285).Value("0");
}

}  // namespace tracker
