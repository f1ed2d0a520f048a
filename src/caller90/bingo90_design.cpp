// The 90-ball caller as designed: places and sizes in twips (Left, Top, Width, Height), the first control
// added lying in front. Every control is visible in the design; the load hides what must not show.

#include "caller90/bingo90.h"

#include "assets/board_places.h"

namespace caller90 {

// Builds the caller window: its caption, size and background, then each control with its place,
// picture or text and, where it reacts, a handler that calls back into this form. The order of the
// calls is the stacking order, so it runs from overlays through buttons and labels to the panels,
// and ends with a background picture. Alternatives share one rectangle and are told apart by
// visibility alone. ShowGame later fills the two lists and the count label made here.
void Bingo90::Design() {
  Caption = "Orvik Bingo Caller - 90 Number Edition";
  SetDesign(18135, 9015, forms::BorderStyle::Sizable, /*minButton=*/true, /*maxButton=*/true, /*centred=*/true);
  Picture = "caller90.background";

  Add(Resizer1, "Resizer1", 4800, 5400, 480, 495);
  Resizer1.ResizeFont = false;
  Resizer1.KeepRatio = false;
  Resizer1.Resised = [this] { Resizer1_Resised(); };

  Add(AutoCall, "AutoCall");
  AutoCall.Interval = 1000;
  AutoCall.OnTimer = [this] { AutoCall_Timer(); };

  // ShowGame fills this list with the called numbers and the next with the pool. Both stand right
  // of Image1, whose right edge is at 14715.
  Add(calledList_, "List2", 16320, 480, 735, 2790);
  Add(poolList_, "List1", 15240, 1200, 735, 2010);

  Add(HelpButton, "HelpButton", 12600, 600, 1920, 570)
      .Pic("caller90.help")
      .OnClick([this] { HelpButton_Click(); });
  Add(AboutButton, "AboutButton", 12600, 50, 1920, 570)
      .Pic("caller90.about")
      .OnClick([this] { AboutButton_Click(); });

  // The three row bars lie within PatternBoardBack (5640 to 8805 from the top), so they must be
  // added before it or the panel would cover them.
  Add(RedRow3, "RedRow3", 7245, 7900, 4635, 660).Pic("caller90.redrow");
  Add(RedRow2, "RedRow2", 7245, 7280, 4635, 660).Pic("caller90.redrow");
  Add(RedRow1, "RedRow1", 7240, 6650, 4635, 660).Pic("caller90.redrow");
  // This banner, the next two and NoPatternBanner fill the same rectangle. If several are visible
  // the one added first hides the rest, so a game type must show its own and hide the others.
  Add(FullHousePatternBanner, "FullHousePatternBanner", 7080, 5640, 4995, 1005).Pic("caller90.banner.fullhouse");
  Add(TwoLinesAnywayPatternBanner, "TwoLinesAnywayPatternBanner", 7080, 5640, 4995, 1005)
      .Pic("caller90.banner.twolines");
  Add(OneLineAnywayPatternBanner, "OneLineAnywayPatternBanner", 7080, 5640, 4995, 1005).Pic("caller90.banner.oneline");

  // The index is the number itself, 0 to 90, so the set holds 91 pictures. Picture 0 sits 5 twips
  // higher than the rest.
  for (int k = 0; k <= 90; ++k) {
    Add(CallCount, k, 7200, k == 0 ? 400 : 405, 1245, 720).Pic("caller90.count." + std::to_string(k));
  }

  // PickLanguageEN has this same rectangle and is added later, so it can be seen and clicked only
  // while this one is hidden.
  Add(PickLanguageFR, "PickLanguageFR", 4440, 480, 2010, 405)
      .Pic("caller90.tryfrench")
      .OnClick([this] { PickLanguageFR_Click(); });

  // The picture is numbered two above its index: index 0 takes interval.2, index 7 interval.9 and
  // index 18 interval.20.
  for (int i = 0; i <= 18; ++i) {
    Add(AutoCallCountInterval, i, 5640, 6720, 825, 750).Pic("caller90.interval." + std::to_string(i + 2));
  }

  // The starting 9 is repeated in CountdownTimelbl and in the sentence of countdowninterval;
  // change all three together.
  Add(AutoTimerInterval, "AutoTimerInterval", 15360, 360, 1095, 255)
      .Text("9")
      .Colors(forms::kBlack, forms::kWhite, /*transparent=*/false);

  // Added before the ticks so that the slider stays in front of them. The loop below reads
  // kSpeedTickTops from 0 to 18, so that table needs at least 19 entries.
  Add(SpeedSelectedSlider, "SpeedSelectedSlider", 6480, 7080, 600, 120).Pic("caller90.slider");
  for (int i = 0; i <= 18; ++i) Add(speedsetting, i, 6540, kSpeedTickTops[i], 480, 120).Pic("caller90.tick");

  Add(SpeedUpButton, "SpeedUpButton", 6465, 5640, 630, 285)
      .Pic("caller90.speedup")
      .OnClick([this] { SpeedUpButton_Click(); });
  Add(SpeedDownButton, "SpeedDownButton", 6465, 8520, 630, 285)
      .Pic("caller90.speeddown")
      .OnClick([this] { SpeedDownButton_Click(); });

  // Here the index equals the picture's number, with no offset; 0 to 20 reaches the highest
  // interval picture, interval.20.
  for (int k = 0; k <= 20; ++k) {
    Add(countdownnumber, k, 11400, 480, 810, 495).Pic("caller90.countdown." + std::to_string(k));
  }

  Add(NoPatternBanner, "NoPatternBanner", 7080, 5640, 4995, 1005).Pic("caller90.banner.none");
  Add(CountdownTimelbl, "CountdownTimelbl", 9240, 5400, 375, 255).Text("9");
  Add(ChooseGameButton, "ChooseGameButton", 12480, 5760, 1920, 1470)
      .Pic("caller90.choosegame")
      .OnClick([this] { ChooseGameButton_Click(); });
  Add(PatternBoardBack, "PatternBoardBack", 7080, 5640, 4995, 3165).Pic("caller90.gamepanel");

  Add(countdowninterval, "countdowninterval", 9120, 480, 2295, 495)
      .Text("Numbers will be called every 9 seconds.")
      .Face("Arial", 9.75f, true)
      .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true);

  Add(ShowNumunCall, "ShowNumunCall", 3480, 7320, 1920, 1470)
      .Pic("caller90.showuncalled")
      .OnClick([this] { ShowNumUnCall_Click(); });

  // One picture for each value 0 to 90, all in one place. PREVNUMBERLBL lies inside this rectangle
  // but is added later, so a visible picture stands in front of it.
  for (int k = 0; k <= 90; ++k) {
    Add(BigPREVNum, k, 240, 3120, 2790, 2460).Pic("caller90.bigprev." + std::to_string(k));
  }

  Add(Label5, "Label5", 3720, 840, 2175, 255)
      .Text("Autocaller Is Off")
      .Face("Arial", 11.25f, true)
      .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true)
      .Align(forms::kAlignCentre);
  Add(PickLanguageEN, "PickLanguageEN", 4440, 480, 2010, 405)
      .Pic("caller90.tryenglish")
      .OnClick([this] { PickLanguageEN_Click(); });
  Add(Label2, "Label2", 3240, 480, 1200, 375)
      .Text("English")
      .Face("Arial", 14.25f, true)
      .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true)
      .Align(forms::kAlignCentre);

  // Stacked like BigPREVNum, with CurrentNumberLBL behind. Picture 0 starts 40 twips further left
  // than the others.
  for (int k = 0; k <= 90; ++k) {
    Add(BigNumNEW, k, k == 0 ? 200 : 240, 240, 2865, 2520).Pic("caller90.bignew." + std::to_string(k));
  }

  Add(countLabel_, "numcount", 6600, 480, 375, 375).Text("0");

  // The ON and OFF buttons share one rectangle, with ON in front; OFF takes clicks only once ON is
  // hidden.
  Add(TurnAutoCallerONButton, "TurnAutoCallerONButton", 1680, 6720, 1485, 1005)
      .Pic("caller90.autoon")
      .OnClick([this] { TurnAutoCallerONButton_Click(); });
  Add(TurnAutoCallerOFFButton, "TurnAutoCallerOFFButton", 1680, 6720, 1485, 1005)
      .Pic("caller90.autooff")
      .OnClick([this] { TurnAutoCallerOFFButton_Click(); });
  Add(RepeatNumberButton, "RepeatNumberButton", 0, 6720, 1485, 1005)
      .Pic("caller90.repeat")
      .OnClick([this] { RepeatNumberButton_Click(); });
  Add(ResetGame, "ResetGame", 0, 7830, 1485, 1005)
      .Pic("caller90.resetgame")
      .OnClick([this] { ResetGame_Click(); });
  Add(RESETEVERYTHINGBUTTON, "RESETEVERYTHINGBUTTON", 1680, 7800, 1485, 1005)
      .Pic("caller90.reseteverything")
      .OnClick([this] { RESETEVERYTHINGBUTTON_Click(); });

  Add(PREVNUMBERLBL, "PREVNUMBERLBL", 480, 3480, 2055, 1575)
      .Text("X")
      .Face("Arial", 72, true)
      .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true)
      .Align(forms::kAlignCentre);
  Add(CallANumberButton, "CallANumberButton", 360, 5640, 2310, 960)
      .Pic("caller90.call")
      .OnClick([this] { CallANumberButton_Click(); });
  Add(CurrentNumberLBL, "CurrentNumberLBL", 600, 480, 2055, 1575)
      .Text("X")
      .Face("Arial", 72, true)
      .Colors(forms::kWhite, forms::kBlack, /*transparent=*/true)
      .Align(forms::kAlignCentre);

  // These three panels back the controls along the top edge, so they come after them. Neighbours
  // overlap slightly: this one starts at 6500, while Image14 runs to 6555.
  Add(NumberCalledBack, "NumberCalledBack", 6500, 0, 2565, 1140).Pic("caller90.countback");
  Add(AutoCallTimerBack, "AutoCallTimerBack", 9050, 0, 3315, 1140).Pic("caller90.countdownback");
  Add(Image14, "Image14", 3240, 0, 3315, 1140).Pic("caller90.languageback");

  // The lamps stand one row higher in the design; the load puts them on their rows.
  for (int i = 0; i < 90; ++i) {
    // Unlike the picture sets above, the index is one below the number: lamp 0 shows 1 and lamp 89
    // shows 90.
    Add(BoardNumber, i, assets::Lamp90(i).left, assets::Lamp90(i).top - assets::kLamp90DesignRaise, assets::kLamp90Width,
        assets::kLamp90Height)
        .Pic("caller90.lamp." + std::to_string(i + 1));
  }

  Add(turnmuteon, "turnmuteon", 12360, 8040, 1035, 885)
      .Pic("caller90.mute")
      .OnClick([this] { turnmuteon_Click(); });
  Add(ExitButton, "ExitButton", 13560, 8040, 1035, 885)
      .Pic("caller90.exit")
      .OnClick([this] { ExitButton_Click(); });
  Add(turnmuteoff, "turnmuteoff", 12360, 8040, 1035, 885)
      .Pic("caller90.unmute")
      .OnClick([this] { turnmuteoff_Click(); });
  Add(ShowNumCall, "ShowNumCall", 3480, 5760, 1920, 1470)
      .Pic("caller90.showcalled")
      .OnClick([this] { ShowNumCall_Click(); });
  // Spans 5640 to 8805 from the top, so the speed buttons sit flush with its two ends: the lower
  // one ends at 8520 + 285 = 8805.
  Add(V42SpeedBar, "V42SpeedBar", 5640, 5640, 1455, 3165).Pic("caller90.speedbar");
  Add(Image1, "Image1", 0, 0, 14715, 9030).Pic("caller90.background");
}

}  // namespace caller90
