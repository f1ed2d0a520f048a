// The card sheet as designed. Places are Left, Top and sizes Width x Height, in twips, of a client area of
// 14670 x 8565; the cards' own controls are placed within their frames. Controls are listed front first.
// Every control is created visible; the load hides what must not show. A picture is named after its
// control: "PrintPatternV5.<control>" or "PrintPatternV5.<array>/<index>". The state holders lie right of
// the client area.

#include "cards/printpatternv5.h"

forms::FormRef<cards::PrintPatternV5> PrintPatternV5{"PrintPatternV5"};

namespace cards {

namespace {

constexpr const char* kPictures = "PrintPatternV5.";

constexpr float kCardSize = 3255;

// Inside a card: the header letters, the cells' columns and rows, the rules.
constexpr float kHeaderLefts[5] = {120, 720, 1320, 1920, 2520};
constexpr float kHeaderTop = 360;
constexpr float kCellLefts[5] = {240, 840, 1440, 2040, 2640};
constexpr float kCellTops[5] = {840, 1320, 1800, 2280, 2760};
constexpr float kCellSize = 375;
constexpr float kRuleLefts[4] = {720, 1320, 1920, 2520};

}  // namespace

PrintPatternV5::PrintPatternV5() : forms::Form("PrintPatternV5") {
  Design();
  BindEvents();
}

void PrintPatternV5::Design() {
  Caption = "Card Generator  - Card Printer - 75 Number Version";
  SetDesign(14670, 8565, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  Picture = std::string(kPictures) + "background";

  frames_ = {&Card1Fr, &Card2Fr, &Card3Fr, &Card4Fr, &Card5Fr, &Card6Fr};
  frees_ = {&Card1Free, &Card2Free, &Card3Free, &Card4Free, &Card5Free, &Card6Free};
  numbers_ = {&RdnLBL1, &RdnLBL2, &RdnLBL3, &RdnLBL4, &RdnLBL5, &RdnLBL6};
  lists_ = {&BList, &IList, &NList, &GList, &OList};
  columns_ = {&C1NumLBLB, &C1NumLBLI, &C1NumLBLN, &C1NumLBLG, &C1NumLBLO};
  marks_ = {&LBLExB, &LBLExI, &LBLExN, &LBLExG, &LBLExO};
  countButtons_ = {&OneCard, &TwoCard, &ThreeCard, &FourCard, &FiveCard, &SixCard};
  countChecks_ = {&OneCardCHECK, &TwoCardCHECK, &ThreeCardCHECK, &FourCardCHECK, &FiveCardCHECK, &SixCardCHECK};

  auto img = [this](forms::Image& c, const std::string& name, float l, float t, float w, float h) -> forms::Image& {
    forms::Image& added = Add(c, name, l, t, w, h).Pic(kPictures + name);
    added.Stretch = true;
    return added;
  };

  // ---- The game's name: the custom name lies in front of its ground; the banners stack at one place. The name
  // keeps clear of the ground's rounded corners (a quarter of its height, 12 pixels in) and of its edge, as the
  // banners' words do.
  Add(NameGameLabel, "NameGameLabel", 200, 120, 2895, 735)
      .Text("Game Name")
      .Face("Arial", 14.25f, true)
      .Colors(forms::kBlack, forms::kWhite, /*transparent=*/true)
      .Align(forms::kAlignCentre)
      .ShrinkToFit()
      .TextInset(180, 15);
  for (int i = 0; i <= 19; ++i) {
    forms::Image& banner = Add(PatternLabel, i, 200, 120, 2865, 780);
    banner.Picture = std::string(kPictures) + "PatternLabel/" + std::to_string(i);
    banner.Stretch = true;
  }
  img(CustomLBLBack, "CustomLBLBack", 200, 120, 2865, 780);

  // ---- The pattern list, the buttons and the greys.
  Add(GameList, "GameList", 120, 1080, 3015, 2340).Face("Arial", 12, true);
  img(CustomPatternButton, "CustomPatternButton", 360, 3720, 2565, 810);
  img(GenerateCardButton2, "GenerateCardButton2", 360, 4680, 2565, 810);
  img(PrintOutCardButton, "PrintOutCardButton", 360, 5640, 2565, 810);
  img(DeleteGenCardsButton, "DeleteGenCardsButton", 360, 6600, 2565, 810);
  img(ExitButton, "ExitButton", 1080, 7560, 1035, 885);
  struct Swatch {
    forms::Label* label;
    const char* name;
    float left, width;
    forms::Colour grey;
  };
  for (const Swatch& s : {Swatch{&GreyDark, "GreyDark", 9960, 615, 0x404040},
                          Swatch{&GreyMedium, "GreyMedium", 10680, 615, 0x808080},
                          Swatch{&GreyLight, "GreyLight", 11400, 615, 0xE0E0E0},
                          Swatch{&GreyChoose, "GreyChoose", 12720, 735, 0x404040}}) {
    Add(*s.label, s.name, s.left, 600, s.width, 375).Colors(forms::kBlack, s.grey, /*transparent=*/false);
    s.label->BorderStyle = 1;
  }

  // ---- The six cards. In each: the header letters, the cells, the centre, then the outline and the rules
  // behind them.
  for (int k = 1; k <= kCards; ++k) {
    forms::Frame& frame = CardFrame(k);
    Add(frame, "Card" + std::to_string(k) + "Fr", kCardPlaces[k - 1].left, kCardPlaces[k - 1].top, kCardSize,
        kCardSize);
    frame.Caption = "Card " + std::to_string(k);
    frame.BackColor = forms::kWhite;
    frame.Font.Set("Arial", 14.25f, true);
    for (int c = 0; c < 5; ++c) {
      const float height = c == 0 ? 375 : 495;
      frame.Add(*columns_[static_cast<size_t>(c)], HeaderIndex(k, c), kHeaderLefts[c], kHeaderTop, 495, height)
          .Text(std::string(1, "BINGO"[c]))
          .Face("Times New Roman", 15.75f, true)
          .Colors(forms::kBlack, forms::kWhite, /*transparent=*/true)
          .Align(forms::kAlignCentre);
    }
    for (int c = 0; c < 5; ++c) {
      for (int row = 1; row <= 5; ++row) {
        const int index = RowIndex(k, c, row);
        if (index < 0) continue;
        frame.Add(*columns_[static_cast<size_t>(c)], index, kCellLefts[c], kCellTops[row - 1], kCellSize, kCellSize)
            .Text("?")
            .Face("Times New Roman", 18, true)
            .Colors(forms::kBlack, forms::kWhite, /*transparent=*/false)
            .Align(forms::kAlignCentre);
      }
    }
    frame.Add(CardFree(k), "Card" + std::to_string(k) + "Free", kCellLefts[2], kCellTops[2], kCellSize, kCellSize)
        .Text("Free")
        .Face("Times New Roman", 9.75f, true)
        .Colors(forms::kBlack, forms::kWhite, /*transparent=*/false)
        .Align(forms::kAlignCentre);
    forms::Shape& outline = frame.Add(CardOutline, k, 120, 360, 3015, 2775);
    outline.BorderColor = forms::kBlack;
    auto rule = [&](int i, float x1, float y1, float x2, float y2) {
      forms::Line& line = frame.Add(CardRule.Create(i), "CardRule");
      line.X1 = x1;
      line.Y1 = y1;
      line.X2 = x2;
      line.Y2 = y2;
      line.BorderColor = forms::kBlack;
    };
    rule(5 * (k - 1), 120, 720, 3135, 720);
    for (int i = 0; i < 4; ++i) rule(5 * (k - 1) + 1 + i, kRuleLefts[i], 360, kRuleLefts[i], 3135);
  }

  // ---- State holders, right of the client area.
  Add(lst, "lst", 15000, 120, 1215, 1425);
  for (int c = 0; c < 5; ++c)
    Add(NumberList(c), std::string(1, "BINGO"[c]) + "List", 15000 + 1320.0f * c, 1680, 1215, 1425);
  for (int k = 1; k <= kCards; ++k)
    Add(NumberLabel(k), "RdnLBL" + std::to_string(k), 15000 + 840.0f * (k - 1), 3240, 735, 255).Text("Label1");
  Add(Command1, "Command1", 15000, 3600, 1215, 495).Text("Command1");
  Add(Command2, "Command2", 16320, 3600, 1215, 495).Text("Command2");
  img(GenerateCardButton, "GenerateCardButton", 360, 4680, 2565, 810);
  Add(CustomGameNameLBL, "CustomGameNameLBL", 15000, 4200, 2415, 255).Text("Label1");
  for (int i = 0; i <= 24; ++i)
    Add(CustomCardLBL, i, 15000 + 600.0f * (i / 5), 4560 + 240.0f * (i % 5), 495, 255).Text("?");
  Add(PatternEx, "PatternEx", 15000, 5880, 2055, 2055);
  PatternEx.Caption = "Pattern";
  for (int c = 0; c < 5; ++c) {
    for (int row = 0; row <= 5; ++row) {
      PatternEx.Add(*marks_[static_cast<size_t>(c)], row, 120 + 375.0f * c, 240 + 300.0f * row, 375, 255)
          .Text(row == 0 ? std::string(1, "BINGO"[c]) : "?")
          .Align(forms::kAlignCentre);
    }
  }
  img(ChooseGamePatternButton, "ChooseGamePatternButton", 17280, 120, 2565, 810);
  static const char* kCounts[kCards] = {"One", "Two", "Three", "Four", "Five", "Six"};
  for (int n = 1; n <= kCards; ++n) {
    img(CountButton(n), std::string(kCounts[n - 1]) + "Card", 17280, 1080 + 720.0f * (n - 1), 1815, 615);
    img(CountCheck(n), std::string(kCounts[n - 1]) + "CardCHECK", 19200, 1080 + 720.0f * (n - 1), 495, 495);
  }
}

int PrintPatternV5::RowIndex(int card, int column, int row) {
  const bool odd = card % 2 == 1;
  if (column == 2) {
    if (row == 3) return -1;
    const int j = row < 3 ? row : row - 1;  // rows 1, 2, 4, 5
    return odd ? 5 * (card - 1) + j : 5 * card - 1 - j;
  }
  return odd ? 6 * (card - 1) + row : 6 * card - 1 - row;
}

int PrintPatternV5::HeaderIndex(int card, int column) {
  const bool odd = card % 2 == 1;
  if (column == 2) return odd ? 5 * (card - 1) : 5 * card - 1;
  return odd ? 6 * (card - 1) : 6 * card - 1;
}

}  // namespace cards
