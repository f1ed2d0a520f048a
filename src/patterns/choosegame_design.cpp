// The pattern chooser as designed. Places are Left, Top and sizes Width x Height, in twips, of a client area
// of 15015 x 7785. Controls are listed front first: where two overlap, the one listed first is seen. Every
// control is created visible; the load hides what must not show at first. A picture is named after its
// control: "ChooseGame.<control>" or "ChooseGame.<array>/<index>".

#include "patterns/choosegame.h"

forms::FormRef<patterns::ChooseGame> ChooseGame{"ChooseGame"};

namespace patterns {

ChooseGame::ChooseGame() : forms::Form("ChooseGame") { Design(); }

void ChooseGame::Design() {
  Caption = "Choose A Game From The Options Below - Click On It To Set The Game  Up.";
  SetDesign(15015, 7785, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  Picture = "ChooseGame.background";

  auto img = [this](forms::Image& c, const std::string& name, float l, float t, float w, float h) -> forms::Image& {
    forms::Image& added = Add(c, name, l, t, w, h).Pic("ChooseGame." + name);
    added.Stretch = true;
    return added;
  };

  // ---- The banners lie in front of their panel. At design they wait below the client area.
  for (int id = 0; id <= 20; ++id) {
    forms::Image& b = Add(patternbanner, id, 5280, 8400, 2235, 750);
    b.Picture = "ChooseGame.patternbanner/" + std::to_string(id);
    b.Stretch = true;
  }
  img(Image4, "Image4", 3960, 6120, 4815, 1650);

  // ---- The preview card: the column bars lie in front of the cells, the cells in front of the blank card.
  PlaceCard(*this, {12720, 2610, 12720, 2160, "ChooseGame.", Stacking::BarsInFront});

  // ---- The twenty choices: a picture, and under it its description (white, transparent, Arial 8.25 bold,
  // centred, 975 wide; the first one left-aligned and 1095 wide). The pictures lie in front of the
  // descriptions of the row above them. The descriptions of Full Card and Big T are 1215 high, so that their
  // last words are not cut off.
  struct Choice {
    int id;
    forms::Image* picture;
    const char* name;
    float left, top;
    forms::Label* label;
    const char* labelName;
    float labelHeight;
    const char* caption;
  };
  const Choice choices[] = {
      {0, &NoPattern, "NoPattern", 240, 840, &Label1, "Label1", 1335,
       "No Pattern (Note: This will reset all settings.)"},
      {1, &BIGX, "BIGX", 1440, 840, &Label2, "Label2", 735, R"(BIG "X". No "N's" Called.)"},
      {2, &Image5, "Image5", 2640, 840, &Label3, "Label3", 1095,
       R"(Four Corners. No "I's, N's, or "G's" Called)"},
      {3, &Image6, "Image6", 3840, 840, &Label4, "Label4", 1455,
       "One Line Anyway. Can be Vertical, Horizontal, or Diagonal."},
      {4, &Image7, "Image7", 5040, 840, &Label5, "Label5", 1335,
       "Two Lines Anyway. Can be Vertical, Horizontal, or Diagonal."},
      {18, &Image8, "Image8", 6240, 840, &Label6, "Label6", 1455,
       R"(All Around The Free. You. No "B's, or O's" Called.)"},
      {19, &Image9, "Image9", 7440, 840, &Label7, "Label7", 1095,
       "Picture Frame. All Around the Outside."},
      {5, &Image17, "Image17", 8640, 840, &Label8, "Label8", 1215,
       "FULL CARD. You know you won if you filled your card!"},
      {6, &Image14, "Image14", 9840, 840, &Label9, "Label9", 1215,
       R"(BIG "T". Can be upright, sideways, or upside down.)"},
      {7, &Image20, "Image20", 11040, 840, &Label10, "Label10", 855,
       R"(SMALL "t". What you see is how you win :))"},
      {8, &Image19, "Image19", 240, 3480, &Label11, "Label11", 1215,
       R"(BIG "Z". Can be upright, sideways, or upside down.)"},
      {9, &Image13, "Image13", 1440, 3480, &Label12, "Label12", 1335,
       R"(BIG "I".  Can be upright or sideways to look like a "H".)"},
      {10, &Image15, "Image15", 2640, 3480, &Label13, "Label13", 735, "BOAT ANCHOR. "},
      {11, &Image22, "Image22", 3840, 3480, &Label14, "Label14", 1335,
       R"(SMALL "Diamond". No "B's", or "O's" are called. )"},
      {12, &Image12, "Image12", 5040, 3480, &Label15, "Label15", 495, R"(BIG "Diamond")"},
      {13, &Image18, "Image18", 6240, 3480, &Label16, "Label16", 975,
       R"(FLYING KITE. No "N's" Are Called.)"},
      {14, &Image10, "Image10", 7440, 3480, &Label17, "Label17", 1335,
       R"(3 "Candles". Also called "The Pitch Fork".)"},
      {15, &Image21, "Image21", 8640, 3480, &Label18, "Label18", 1335, "PALM TREE"},
      {16, &Image11, "Image11", 9840, 3480, &Label19, "Label19", 495, "ARROW"},
      {17, &Image16, "Image16", 11040, 3480, &Label20, "Label20", 615, "Checkered Board."},
  };
  for (const Choice& c : choices) {
    choice_[static_cast<size_t>(c.id)] = c.picture;
    const int id = c.id;
    img(*c.picture, c.name, c.left, c.top, 1050, 1215).OnClick([this, id] { ChoosePattern(id); });
  }
  for (const Choice& c : choices) {
    label_[static_cast<size_t>(c.id)] = c.label;
    const bool first = c.label == &Label1;
    Add(*c.label, c.labelName, c.left + (c.label == &Label2 ? 120.0f : 0.0f), c.top + 1320, first ? 1095 : 975,
        c.labelHeight)
        .Text(c.caption)
        .Face("Arial", 8.25f, true)
        .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true)
        .Align(first ? forms::kAlignLeft : forms::kAlignCentre);
    c.label->WordWrap = true;
  }

  // ---- Buttons and the list of saved custom patterns. The custom-editor, Print Bingo Cards and game-manager
  // buttons open windows of their own.
  img(customgamebutton, "customgamebutton", 120, 120, 4080, 480).OnClick([this] { customgamebutton_Click(); });
  img(Image23, "Image23", 8040, 120, 4080, 480).OnClick([this] { Image23_Click(); });
  img(BingoGameManagerButton, "BingoGameManagerButton", 240, 6600, 3330, 1140)
      .OnClick([this] { BingoGameManagerButton_Click(); });
  img(GoBackButton, "GoBackButton", 10200, 6600, 1920, 1125).OnClick([this] { GoBackButton_Click(); });
  Add(CustomGameList, "CustomGameList", 12360, 4560, 2535, 3195).Face("Arial", 12, true);
  CustomGameList.OnClickItem = [this] { CustomGameList_Click(); };

  // ---- State holders, outside the client area.
  Add(GameChosen, "GameChosen", 600, 10920, 1215, 285);
  Add(GameTypeLBL, "GameTypeLBL", 15720, 2520, 1215, 255).Text("Game Name");
  Add(LoadGameNameTXT, "LoadGameNameTXT", 15120, 3600, 1215, 285).Value("Text1");
  Add(PatternList, "PatternList", 15240, 6000, 1215, 1425);
  for (int i = 0; i <= 24; ++i)
    Add(CustomBlock, i, 120 + 720.0f * (i / 3), 8640 + 240.0f * (i % 3), 615, 255).Text("Block");
  Add(Label21, "Label21", 240, 8040, 3495, 975)
      .Text("To print a set of bingo cards, click on the pattern you want, and click on the Print Bingo Cards "
            "button.")
      .Face("Arial", 9.75f, true)
      .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true);
  Label21.WordWrap = true;
}

}  // namespace patterns
