// The custom pattern editor as designed. Places are Left, Top and sizes Width x Height, in twips, of a client
// area of 13350 x 8130. Controls are listed front first: where two overlap, the one listed first is seen.
// Every control is created visible; the load hides what must not show. A picture is named after its control:
// "CustomGame.<control>" or "CustomGame.<array>/<index>".

#include "patterns/customgame.h"

namespace patterns {

const std::array<EditorColumn, 5>& EditorColumns() {
  using e = CustomGame;
  static const std::array<EditorColumn, 5> columns = {{
      {&e::donotcallBbutton, &e::YesCallBButton, &e::dontcallbOFF, &e::dontcallbON},
      {&e::donotcallibutton, &e::YesCallIButton, &e::dontcalliOFF, &e::dontcallION},
      {&e::donotcallnbutton, &e::YesCallNButton, &e::dontcallnOFF, &e::dontcallNON},
      {&e::donotcallgbutton, &e::YesCallGButton, &e::dontcallgOFF, &e::dontcallGON},
      {&e::donotcallobutton, &e::YesCallOButton, &e::dontcalloOFF, &e::dontcallOON},
  }};
  return columns;
}

void CustomGame::Design() {
  Caption = "Create A Custom Game Pattern";
  SetDesign(13350, 8130, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  Picture = "CustomGame.background";

  auto img = [this](forms::Image& c, const std::string& name, float l, float t, float w, float h) -> forms::Image& {
    forms::Image& added = Add(c, name, l, t, w, h).Pic("CustomGame." + name);
    added.Stretch = true;
    return added;
  };
  auto member = [this](forms::ControlArray<forms::Image>& a, int i, float l, float t, float w, float h) {
    Add(a, i, l, t, w, h).Pic("CustomGame." + a.Name() + "/" + std::to_string(i)).Stretch = true;
  };
  auto white = [](forms::Label& l, float size) {
    l.Face("Arial", size, true).Colors(forms::kWhite, forms::kBlack, /*transparent=*/true);
    l.WordWrap = true;
  };

  // ---- The grid: in each cell the grey face lies in front of the red face, which lies in front of the blue.
  auto cellLeft = [](int k) { return 3720 + 1080.0f * bingo::ColumnOfCell(k); };
  auto cellTop = [](int k) { return 1200 + 840.0f * (bingo::RowOfCell(k) - 1); };
  for (int k = 1; k <= bingo::kCells; ++k) member(greyout, k - 1, cellLeft(k), cellTop(k), 1035, 855);
  for (int k = 1; k <= bingo::kCells; ++k) member(SelectedBlock, k - 1, cellLeft(k), cellTop(k), 1035, 855);
  for (int k = 1; k <= bingo::kCells; ++k) img(BlueFace(k), "blue" + std::to_string(k), cellLeft(k), cellTop(k), 1035, 855);

  // ---- The column letters and the banner.
  const float letterLefts[] = {3960, 5040, 6000, 7200, 8160};
  forms::Image* letters[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
  for (int c = 0; c < 5; ++c) img(*letters[c], "Image" + std::to_string(c + 1), letterLefts[c], 360, 615, 735);
  member(patternbanner, 20, 1320, 120, 2130, 420);

  // ---- Columns: the do-not-call button in front of the call-again button, the green lamp in front of the red.
  const char* excludeNames[] = {"donotcallBbutton", "donotcallibutton", "donotcallnbutton", "donotcallgbutton",
                                "donotcallobutton"};
  const char* allowNames[] = {"YesCallBButton", "YesCallIButton", "YesCallNButton", "YesCallGButton", "YesCallOButton"};
  const char* excludedLampNames[] = {"dontcallbON", "dontcallION", "dontcallNON", "dontcallGON", "dontcallOON"};
  const char* calledLampNames[] = {"dontcallbOFF", "dontcalliOFF", "dontcallnOFF", "dontcallgOFF", "dontcalloOFF"};
  for (int c = 0; c < 5; ++c) {
    const EditorColumn& col = EditorColumns()[static_cast<size_t>(c)];
    const float top = 4200 + 600.0f * c;
    img(this->*col.exclude, excludeNames[c], 120, top, 2250, 525);
    img(this->*col.allow, allowNames[c], 120, top, 2250, 525);
    img(this->*col.excludedLamp, excludedLampNames[c], 2520, top + 120, 120, 240);
    img(this->*col.calledLamp, calledLampNames[c], 2520, top + 120, 120, 240);
  }

  // ---- Buttons.
  img(Image8, "Image8", 4800, 5520, 3045, 480);
  img(Image7, "Image7", 4800, 6120, 3045, 480);
  img(Image9, "Image9", 5160, 6720, 2310, 465);
  img(closebutton, "closebutton", 7680, 6720, 2310, 465);
  img(SAVEPATTERNBUTTON, "SAVEPATTERNBUTTON", 10270, 6000, 2940, 975);
  img(DeletePatternButton, "DeletePatternButton", 10270, 7080, 2940, 975);

  // ---- The saved patterns and the name to save under.
  Add(CustomGameList, "CustomGameList", 10230, 1920, 3015, 2340).Face("Arial", 12, true);
  Add(CustomGameNameTXT, "CustomGameNameTXT", 10230, 5120, 3015, 405).Face("Arial", 12, true).Value("Enter Name Here");
  CustomGameNameTXT.Alignment = forms::kAlignCentre;

  // ---- How to.
  white(Add(Label1, "Label1", 120, 120, 1335, 375).Text("How To:"), 14.25f);
  white(Add(Label2, "Label2", 120, 600, 3375, 1935)
            .Text("Here you can make your own pattern. To add a block to your pattern, click on it, and it will turn "
                  "red. You can also unselect it by clicking on it again. To remove a column, see the options "
                  "below. "),
        11.25f);
  white(Add(Label3, "Label3", 120, 2640, 3375, 1215)
            .Text("You can also click RANDOMIZE to make a random pattern. When you are done, click DONE! "),
        11.25f);

  // ---- State holders, outside the client area.
  Add(List1, "List1", 13680, 120, 975, 1425);
  Add(Text1, "Text1", 13680, 1680, 975, 285);
  Add(PatternList, "PatternList", 13680, 2160, 975, 1425);
  Add(LoadGameNameTXT, "LoadGameNameTXT", 13680, 3720, 3015, 405).Face("Arial", 12, true);
  LoadGameNameTXT.Alignment = forms::kAlignCentre;
  for (int i = 0; i <= 24; ++i)
    Add(CustomBlock, i, 120 + 720.0f * (i / 3), 8640 + 240.0f * (i % 3), 615, 255).Text("Block");
}

}  // namespace patterns
