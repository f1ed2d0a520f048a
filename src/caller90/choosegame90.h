#pragma once
// The 90-ball game-type chooser: one line, two lines, full house or none (Reset Pattern), mirrored on the
// caller window as a banner and red row bars; it also opens the ticket-sheet window.

#include "caller90/bingo90.h"
#include "forms/forms.h"

namespace caller90 {

class ChooseGame90 : public forms::Form {
 public:
  ChooseGame90();

  forms::Image OneLineAnywayPatternBanner;
  forms::Image TwoLinesAnywayPatternBanner;
  forms::Image NoPatternBanner;
  forms::Image FullHousePatternBanner;
  forms::Image Image4;
  forms::Image OneLine;
  forms::Image TwoLines;
  forms::Image FullHouse;
  forms::Image PrintBingoCardsButton;
  forms::Image ResetPatternButton;
  forms::Image GoBackButton;

  void OneLine_Click();
  void TwoLines_Click();
  void FullHouse_Click();
  void ResetPatternButton_Click();
  void PrintBingoCardsButton_Click();
  void GoBackButton_Click();

  // The banner that shows a game type on this window.
  forms::Image& Banner(GameType type) { return BannerOf(*this, type); }

 private:
  void Design();
  // Makes `type` the game on this window and on the caller window, then sets the caller's row bars.
  void Choose(GameType type);
};

}  // namespace caller90

extern forms::FormRef<caller90::ChooseGame90> ChooseGame90;
