// The 75-ball caller window as designed. Places are Left, Top and sizes Width x Height, in twips, of a
// client area of 14640 x 9015. Controls are listed front first: where two overlap, the one listed first is
// seen. Every control is created visible and both timers enabled; the load hides and stops what must not
// be seen. A picture is named after its control: "bingo1.<control>" or "bingo1.<array>/<index>".

#include "caller75/bingo1.h"

#include "assets/board_places.h"

namespace caller75 {

namespace {

// White text on the window's dark blue, as every label on show has it.
constexpr forms::Colour kWhite = forms::kWhite;

}  // namespace

const bingo1::Layout& bingo1::CardLayout() {
  static const Layout layout{10200, 6210, 10200, 5760, "bingo1.", Stacking::MiddleColumnInFront};
  return layout;
}

void bingo1::Design() {
  Caption = "Orvik Bingo Caller 5.0 - 75 Number Version";
  SetDesign(14640, 9015, forms::BorderStyle::Sizable, /*minButton=*/true, /*maxButton=*/true, /*centred=*/true);

  auto img = [this](forms::Image& c, const std::string& name, float l, float t, float w, float h) -> forms::Image& {
    return Add(c, name, l, t, w, h).Pic("bingo1." + name);
  };
  auto imgIn = [](forms::Container& box, forms::Image& c, const std::string& name, float l, float t, float w,
                  float h) -> forms::Image& { return box.Add(c, name, l, t, w, h).Pic("bingo1." + name); };
  auto member = [this](forms::ControlArray<forms::Image>& a, int i, float l, float t, float w,
                       float h) -> forms::Image& {
    return Add(a, i, l, t, w, h).Pic("bingo1." + a.Name() + "/" + std::to_string(i));
  };
  auto shown = [](forms::Label& l, const char* face, float size, int align) -> forms::Label& {
    return l.Face(face, size, true).Colors(kWhite, forms::kBlack, /*transparent=*/true).Align(align);
  };

  // ---- The two panels lie in front of every picture and label; the language panel covers the menu's top.
  Add(Picture1, "Picture1", 2890, 0, 3300, 1130);
  Picture1.BorderStyle = 0;
  Picture1.BackColor = forms::kPaletteWindow;
  imgIn(Picture1, PickLanguage, "PickLanguage", 1250, 495, 2010, 405);
  shown(Picture1.Add(Label2, "Label2", 0, 480, 1200, 375).Text("English"), "Arial", 14.25f, forms::kAlignCentre);
  shown(Picture1.Add(Label5, "Label5", 480, 900, 2175, 255).Text("Autocaller Is Off"), "Arial", 11.25f,
        forms::kAlignCentre);
  imgIn(Picture1, Image14, "Image14", 0, 0, 3315, 1140);

  // Each plain entry of the menu lies in front of its ticked twin.
  Add(LangaugeMenu, "LangaugeMenu", 2880, 0, 3330, 4575);
  LangaugeMenu.BorderStyle = 1;
  LangaugeMenu.Appearance = 0;
  // The menu's ground is the deep blue at the foot of its backdrop, so nothing light shows round the
  // rounded corners of its last entry.
  LangaugeMenu.BackColor = forms::RGB(8, 20, 70);
  imgIn(LangaugeMenu, SPChoose, "SPChoose", 0, 3120, 3315, 735);
  imgIn(LangaugeMenu, CloseMenuButton, "CloseMenuButton", 0, 3840, 3315, 735);
  imgIn(LangaugeMenu, ENChoose, "ENChoose", 0, 1680, 3315, 735);
  imgIn(LangaugeMenu, FRChoose, "FRChoose", 0, 2400, 3315, 735);
  imgIn(LangaugeMenu, ENChooseCHECK, "ENChooseCHECK", 0, 1680, 3315, 735);
  imgIn(LangaugeMenu, FRChooseCHECK, "FRChooseCHECK", 0, 2400, 3315, 735);
  imgIn(LangaugeMenu, SPChooseCHECK, "SPChooseCHECK", 0, 3120, 3315, 735);
  imgIn(LangaugeMenu, LangaugeMenu1, "LangaugeMenu1", 0, 0, 3315, 4530);

  // ---- State holders, out of sight (right of or below the client area).
  Add(List1_, "List1", 16920, 0, 735, 4155);
  Add(List2_, "List2", 17760, 0, 855, 3960);
  const char* columnTextNames[] = {"DonotcallBtxt", "DonotcallItxt", "DonotcallNtxt", "DonotcallGtxt", "DonotcallOtxt"};
  for (int c = 0; c < 5; ++c) Add(this->*StateTextOf(c), columnTextNames[c], 15000, 6120 + 360.0f * c, 1575, 285);
  Add(GameChosenTXT, "GameChosenTXT", 16440, 2280, 1455, 375);
  Add(NormalORSimpleTXT_, "NormalORSimpleTXT", 120, 9480, 855, 285).Value("normal");
  Add(NumbersUncalledTXT, "NumbersUncalledTXT", 15000, 7800, 1575, 285);
  Add(lastnumtext, "lastnumtext", 15000, 4920, 1215, 375);
  Add(AutoCallSpeedChosen, "AutoCallSpeedChosen", 15000, 8760, 495, 285).Value("0");
  Add(ColorSettingTXT, "ColorSettingTXT", 120, 9120, 855, 285).Value("Text1");
  Add(GameList_, "GameList", 17040, 4800, 1215, 840);
  Add(WildList, "WildList", 16320, 2880, 615, 1815);
  Add(WildNumTXT, "WildNumTXT", 17040, 6720, 855, 375);
  Add(LoadGameNameTXT, "LoadGameNameTXT", 16200, 8640, 1335, 285).Value("Text1");
  Add(PatternList, "PatternList", 15840, 9000, 1335, 1425);
  Add(Command2, "Command2", 17040, 5640, 855, 375).Text("Command2");
  Add(MuteSoundOption, "MuteSoundOption", 15120, 10680, 1095, 495).Text("Mute Sound Option");

  // ---- Left column.
  img(WildNumberIcon_, "WildNumberIcon", 0, 2040, 1620, 735);
  forms::Image* bigs[] = {&b1a,  &b2a,  &b3a,  &b4a,  &b5a,  &b6a,  &b7a,  &b8a,  &b9a,  &b10a, &b11a, &b12a, &b13a,
                          &b14a, &b15a, &i16a, &i17a, &i18a, &i19a, &i20a, &i21a, &i22a, &i23a, &i24a, &i25a, &i26a,
                          &i27a, &i28a, &i29a, &i30a, &n31a, &n32a, &n33a, &n34a, &n35a, &n36a, &n37a, &n38a, &n39a,
                          &n40a, &n41a, &n42a, &n43a, &n44a, &n45a, &g46a, &g47a, &g48a, &g49a, &g50a, &g51a, &g52a,
                          &g53a, &g54a, &g55a, &g56a, &g57a, &g58a, &g59a, &g60a, &o61a, &o62a, &o63a, &o64a, &o65a,
                          &o66a, &o67a, &o68a, &o69a, &o70a, &o71a, &o72a, &o73a, &o74a, &o75a};
  for (int k = 1; k <= 75; ++k) {
    // b1a .. o75a: the lower-case column letter, the number and a final "a".
    std::string name = std::string(1, static_cast<char>(std::tolower(NumberNames()[k - 1][0]))) +
                       std::to_string(k) + "a";
    big_[static_cast<size_t>(k - 1)] = bigs[k - 1];
    img(*bigs[k - 1], name, 120, 240, 2475, 2250);
  }
  Add(Label1, "Label1", 240, 600, 2415, 1695)
      .Face("Times New Roman", 72)
      .Colors(kWhite, forms::kBlack, true)
      .Align(forms::kAlignCentre);
  img(Image2, "Image2", 120, 240, 2475, 2250);

  // The previous-number pictures are designed out of sight; the load stacks them on Image3. The spare at 68
  // stays at its design place; 54 was drawn off the window.
  for (int i = 0; i <= 76; ++i) {
    if (i == 68) member(lastnum75, i, 14880, 0, 2475, 2250);
    else if (i == 54) member(lastnum75, i, 23160, -240, 2475, 2250);
    else member(lastnum75, i, 15240 + 120.0f * (i % 10), 2520, 2475, 2250);
  }
  Add(Label3, "Label3", 120, 2880, 2415, 1695).Face("Arial", 72).Colors(kWhite, forms::kBlack, true).Align(forms::kAlignCentre);
  img(Image3, "Image3", 120, 2520, 2475, 2250);

  img(CallANumberButton, "CallANumberButton", 210, 4830, 2310, 960);
  img(Image16, "Image16", 120, 5880, 1485, 1005);
  img(TurnAutoCallerONButton, "TurnAutoCallerONButton", 1800, 5880, 1485, 1005);
  img(TurnAutoCallerOFFButton, "TurnAutoCallerOFFButton", 1800, 5880, 1485, 1005);
  img(StartNextGameButton, "StartNextGameButton", 120, 6960, 1485, 1005);
  img(ResetGame, "ResetGame", 120, 6990, 1485, 1005);
  img(Image8, "Image8", 1800, 6990, 1485, 1005);

  // ---- Top strip: count, countdown, game list, help and about.
  for (int k = 0; k <= 75; ++k) member(CallCount, k, 7200, k == 18 ? 460 : 480, 465, 420);
  shown(Add(numcount_, "numcount", 7320, 480, 375, 255).Text("75 "), "Arial", 11.25f, forms::kAlignCentre);
  shown(Add(Label4, "Label4", 6240, 880, 2535, 255).Text("Number Have Been Called."), "Arial", 8.25f,
        forms::kAlignCentre);
  img(NumberCalledBack, "NumberCalledBack", 6200, 0, 2565, 1140);

  shown(Add(countdowninterval, "countdowninterval", 8880, 480, 2295, 495)
            .Text("Numbers will be called every 9 seconds."),
        "Arial", 9.75f, forms::kAlignLeft);
  for (int i = 0; i <= 21; ++i) {
    if (i == 0) member(countdownnumber, i, 11160, 525, 810, 495);
    else if (i == 21) member(countdownnumber, i, 16440, 3960, 810, 495);
    else member(countdownnumber, i, 11160, 480, 810, 495);
  }
  img(AutoCallTimerBack, "AutoCallTimerBack", 8760, 0, 3315, 1140);
  Add(Label6, "Label6", 8760, 0, 495, 255);
  Add(Label7, "Label7", 9240, 720, 1335, 255);

  // The next game's name, tags and all, shrunk where it is too long for the label.
  shown(Add(NextGameLBL_, "NextGameLBL", 12240, 720, 2295, 375).Text("Label9").ShrinkToFit(), "Arial", 12, forms::kAlignCentre);
  img(GameListBanner, "GameListBanner", 12120, 0, 2580, 1140);
  img(HelpButton, "HelpButton", 12480, 700, 1920, 570);
  img(Image15, "Image15", 12480, 80, 1920, 570);

  // ---- The board: five rows of fifteen lamps.
  for (int k = 0; k < 75; ++k)
    member(boardnum, k, assets::Lamp75(k).left, assets::Lamp75(k).top, assets::kLamp75Width, assets::kLamp75Height);

  // The side pairs: each re-allow button lies on its column's exclude button.
  img(YesCallBButton2, "YesCallBButton2", 2640, 1320, 690, 615);
  img(YesCalliButton2, "YesCalliButton2", 2640, 2025, 690, 615);
  img(YesCallnButton2, "YesCallnButton2", 2640, 2760, 690, 615);
  img(YesCallgButton2, "YesCallgButton2", 2640, 3480, 690, 615);
  img(YesCalloButton2, "YesCalloButton2", 2640, 4185, 690, 615);
  img(donotcallBbutton2, "donotcallBbutton2", 2640, 1305, 690, 615);
  img(donotcallibutton2, "donotcallibutton2", 2640, 2020, 690, 615);
  img(donotcallnbutton2, "donotcallnbutton2", 2640, 2740, 690, 615);
  img(donotcallgbutton2, "donotcallgbutton2", 2640, 3460, 690, 615);
  img(donotcallobutton2, "donotcallobutton2", 2640, 4180, 690, 615);

  // ---- Column panel: per column the re-allow and exclude buttons at one place, and the two lamps.
  img(YesCallBButton, "YesCallBButton", 3600, 5040, 2250, 525);
  img(donotcallBbutton, "donotcallBbutton", 3600, 5040, 2250, 525);
  img(YesCallIButton, "YesCallIButton", 3600, 5640, 2250, 525);
  img(donotcallibutton, "donotcallibutton", 3600, 5640, 2250, 525);
  img(YesCallNButton, "YesCallNButton", 3600, 6240, 2250, 525);
  img(donotcallnbutton, "donotcallnbutton", 3600, 6240, 2250, 525);
  img(YesCallGButton, "YesCallGButton", 3600, 6840, 2250, 525);
  img(donotcallgbutton, "donotcallgbutton", 3600, 6840, 2250, 525);
  img(YesCallOButton, "YesCallOButton", 3600, 7440, 2250, 525);
  img(donotcallobutton, "donotcallobutton", 3600, 7440, 2250, 525);
  img(dontcallbOFF, "dontcallbOFF", 5880, 5160, 120, 240);
  img(dontcallbON, "dontcallbON", 5880, 5160, 120, 240);
  img(dontcalliOFF, "dontcalliOFF", 5880, 5760, 120, 240);
  img(dontcallION, "dontcallION", 5880, 5760, 120, 240);
  img(dontcallnOFF, "dontcallnOFF", 5880, 6345, 120, 240);
  img(dontcallNON, "dontcallNON", 5880, 6345, 120, 240);
  img(dontcallgOFF, "dontcallgOFF", 5880, 6945, 120, 240);
  img(dontcallGON, "dontcallGON", 5880, 6945, 120, 240);
  img(dontcalloOFF, "dontcalloOFF", 5880, 7545, 120, 240);
  img(dontcallOON, "dontcallOON", 5880, 7545, 120, 240);

  // ---- Views and the speed ladder.
  img(RemoveOtherStuffButton, "RemoveOtherStuffButton", 6240, 4965, 1920, 1470);
  img(BoardOpt, "BoardOpt", 6240, 4965, 1920, 1470);
  img(ShowNumCall, "ShowNumCall", 6240, 6600, 1920, 1470);
  img(ShowNumunCall, "ShowNumunCall", 6240, 6600, 1920, 1470);
  img(SpeedUpButton, "SpeedUpButton", 9330, 4965, 630, 285);
  img(SpeedDownButton, "SpeedDownButton", 9330, 7850, 630, 285);
  img(SpeedSelectedSlider, "SpeedSelectedSlider", 9350, 6360, 600, 120);
  // The marks are designed with index 0 at the bottom; the load stacks them the other way up.
  static const float kDesignMarkTops[19] = {7690, 7560, 7420, 7290, 7160, 7020, 6880, 6750, 6610, 6480,
                                            6350, 6210, 6080, 5940, 5800, 5670, 5540, 5400, 5260};
  for (int i = 0; i <= 18; ++i) member(speedsetting, i, 9400, kDesignMarkTops[i], 480, 120);
  for (int i = 0; i <= 18; ++i) member(AutoCallCountInterval, i, 8520, 6000, 825, 750);
  Add(CountdownTimelbl, "CountdownTimelbl", 8760, 6120, 375, 255).Text("20");

  // ---- Pattern card: banners over the panel; the middle row of cells, then the column bars, then the other
  // cells, then the blank card, then the panel.
  for (int id = 0; id <= 20; ++id) {
    if (id == 18) member(patternbanner, id, 9960, 4965, 2235, 750);
    else member(patternbanner, id, 16680 + 198.0f * id, 4965, 2235, 750);
  }
  PlaceCard(*this, CardLayout());
  img(PatternBoardBack, "PatternBoardBack", 9960, 4965, 2235, 3165);

  // ---- Right column.
  img(Image17, "Image17", 12500, 4965, 1920, 1470);
  img(NormalBoardViewButton, "NormalBoardViewButton", 12480, 4920, 1920, 1470);
  img(BoardOpt2, "BoardOpt2", 12480, 4920, 1920, 1470);
  img(ShowBigPattern, "ShowBigPattern", 12480, 6480, 1905, 675);
  img(turnmuteoff, "turnmuteoff", 12360, 7200, 1035, 885);
  img(turnmuteon, "turnmuteon", 12360, 7200, 1035, 885);
  img(ExitButton, "ExitButton", 13560, 7200, 1035, 885);

  // ---- Bottom bar: the five option buttons and ShortcutsButton on the options bar, which lies over
  // OptionsButton, which lies over the shortcuts strip.
  img(WildNumberButton, "WildNumberButton", 2280, 8235, 1815, 765);
  img(CheckCardNumberButton, "CheckCardNumberButton", 4320, 8230, 3015, 765);
  img(RestoreAllNumbersButton, "RestoreAllNumbersButton", 7560, 8230, 2220, 765);
  img(CallEvenOnlyButton, "CallEvenOnlyButton", 9960, 8230, 2220, 765);
  img(CallODDOnlyButton, "CallODDOnlyButton", 12360, 8230, 2220, 765);
  img(ShortcutsButton, "ShortcutsButton", 0, 8160, 1920, 450);
  img(OptionsBar, "OptionsBar", 0, 8160, 14685, 870);
  img(OptionsButton, "OptionsButton", 0, 8520, 1920, 450);
  img(shortcuts, "shortcuts", 0, 8140, 14685, 870);

  // ---- Label holders out of sight.
  Add(AutoTimerInterval, "AutoTimerInterval", 15000, 4440, 1095, 255).Text("9");
  Add(AutoCallStatus, "AutoCallStatus", 15120, 2880, 1095, 255).Text("OFF");
  Add(PatternBlinkInterval, "PatternBlinkInterval", 14880, 3600, 1095, 255).Text("0");
  for (int i = 0; i <= 24; ++i)
    Add(CustomBlock, i, 8880 + 750.0f * (i / 3), 9960 + 240.0f * (i % 3), 615, 255).Text("Block");

  // ---- Backdrops, behind everything on them.
  img(V42SpeedBar, "V42SpeedBar", 8500, 4965, 1455, 3165);
  img(BackbarLeft, "BackbarLeft", 0, 0, 3495, 8100);
  img(Image1, "Image1", 0, 0, 14685, 8955);

  // ---- Timers and the resizer.
  Add(AutoCall, "AutoCall");
  AutoCall.Interval = 1000;
  Add(PatternBlinker, "PatternBlinker");
  PatternBlinker.Interval = 1000;
  Add(Resizer1, "Resizer1", 2880, 5040, 480, 495);
  Resizer1.ResizeFont = true;
  Resizer1.KeepRatio = false;
}

}  // namespace caller75
