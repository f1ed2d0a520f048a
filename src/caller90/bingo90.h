#pragma once
// The 90-ball caller: calls 1 to 90 in random order by button or auto-caller, shows the current and the
// previous number large, counts the calls, marks them on a board of 90 lamps, speaks each number in
// English or French unless muted, and shows the game being played (none, one line, two lines, full house).
//
// The window plays one bingo::Game90 (the pool, the called list and the count) and shows it in hidden list
// boxes and a hidden label, which only this window writes. The current and previous number, the interval
// and the language are held in labels, and the switches (mute, auto-caller, board view, game type) in which
// of the pictures sharing a place is visible.

#include <optional>
#include <string>
#include <vector>

#include "app/resizer/resizer.h"
#include "bingo/game90.h"
#include "forms/forms.h"

namespace caller90 {

// The Tops of the speed bar's ticks, speedsetting(0) (the slowest, 20 seconds) to speedsetting(18) (the
// fastest, 2 seconds): interval n sits on tick 20 - n. They step by 130 or 140 twips, not evenly.
inline constexpr float kSpeedTickTops[19] = {8370, 8240, 8100, 7970, 7830, 7690, 7560, 7420, 7290, 7150,
                                            7020, 6880, 6750, 6620, 6480, 6350, 6210, 6070, 5940};

// The game being played, shown as one of four banners and as red bars over a ticket's rows.
enum class GameType { OneLine, TwoLines, FullHouse, None };
// The order in which the banners are written.
inline constexpr GameType kGameTypes[] = {GameType::OneLine, GameType::TwoLines, GameType::FullHouse, GameType::None};

// The banner of a game type on a window that shows the four (the caller and the chooser name them alike).
template <class Window>
auto& BannerOf(Window& w, GameType type) {
  switch (type) {
    case GameType::OneLine: return w.OneLineAnywayPatternBanner;
    case GameType::TwoLines: return w.TwoLinesAnywayPatternBanner;
    case GameType::FullHouse: return w.FullHousePatternBanner;
    case GameType::None: break;
  }
  return w.NoPatternBanner;
}

class Bingo90 : public forms::Form {
 public:
  Bingo90();

  // The controls, from the front of the stacking order to the back.
  app::Resizer Resizer1;
  forms::Timer AutoCall;
  const forms::ListBox& List2{calledList_};  // the numbers called, in call order
  const forms::ListBox& List1{poolList_};    // the numbers still to call, in the order the draw picks from
  forms::Image HelpButton;
  forms::Image AboutButton;
  forms::Image RedRow3;
  forms::Image RedRow2;
  forms::Image RedRow1;
  forms::Image FullHousePatternBanner;
  forms::Image TwoLinesAnywayPatternBanner;
  forms::Image OneLineAnywayPatternBanner;
  forms::ControlArray<forms::Image> CallCount{"CallCount"};
  forms::Image PickLanguageFR;
  forms::ControlArray<forms::Image> AutoCallCountInterval{"AutoCallCountInterval"};
  forms::Label AutoTimerInterval;  // the auto-caller's interval in seconds, "2" to "20"
  forms::Image SpeedSelectedSlider;
  forms::ControlArray<forms::Image> speedsetting{"speedsetting"};
  forms::Image SpeedUpButton;
  forms::Image SpeedDownButton;
  forms::ControlArray<forms::Image> countdownnumber{"countdownnumber"};
  forms::Image NoPatternBanner;
  forms::Label CountdownTimelbl;  // seconds left to the next automatic call
  forms::Image ChooseGameButton;
  forms::Image PatternBoardBack;
  forms::Label countdowninterval;
  forms::Image ShowNumunCall;
  forms::ControlArray<forms::Image> BigPREVNum{"BigPREVNum"};
  forms::Label Label5;  // the auto-caller's status
  forms::Image PickLanguageEN;
  forms::Label Label2;  // the voice language, "English" or "French"
  forms::ControlArray<forms::Image> BigNumNEW{"BigNumNEW"};
  const forms::Label& numcount{countLabel_};  // the number of calls made, "0" to "90"
  forms::Image TurnAutoCallerONButton;
  forms::Image TurnAutoCallerOFFButton;
  forms::Image RepeatNumberButton;
  forms::Image ResetGame;
  forms::Image RESETEVERYTHINGBUTTON;
  forms::Label PREVNUMBERLBL;  // the number current before the latest press, "X" for none
  forms::Image CallANumberButton;
  forms::Label CurrentNumberLBL;  // the number called last, "X" for none
  forms::Image NumberCalledBack;
  forms::Image AutoCallTimerBack;
  forms::Image Image14;
  forms::ControlArray<forms::Image> BoardNumber{"BoardNumber"};
  forms::Image turnmuteon;
  forms::Image ExitButton;
  forms::Image turnmuteoff;
  forms::Image ShowNumCall;
  forms::Image V42SpeedBar;
  forms::Image Image1;

  // ---- The game ----
  // The game this caller plays. The window shows it after every change: the pool in List1 and the called list
  // in List2, each number as its plain decimal text, and the count in numcount.
  const bingo::Game90& Game() const { return game_; }

  // Number board.
  void PositionTheBoardNumbers();
  void SearchForUnCalledNumbers();  // lights the called numbers
  void SearchForCalledNumbers();    // lights the numbers still to call
  void CheckNumberBoard();
  void RemoveCalledNumbersWhenCalled();
  void ShowNumCall_Click();
  void ShowNumUnCall_Click();
  // Draw and call.
  void GETPreviousNumber();
  void PickALetter();
  void CallCallCountIMG();
  void RandomItUp();
  // Big current and previous numbers.
  void PositionandHideTheBigNEWNumbers();
  void PositionandHideTheBigPREVNumbers();
  void ShowNewBigNumber();
  void ShowPREVBigNumber();
  // Voices and language.
  void ENGLISHNUMBERSFORBINGO();
  void FrenchNumbersFORBINGO();
  void PickLanguageEN_Click();
  // Auto-caller.
  void AdjustAutoCallerSpeedSlider();
  void TurnAutoCallerOFFButton_Click();
  void TurnAutoCallerONButton_Click();
  // Game type.
  void ShowTheRightREDBAR();

  // The banner that shows a game type on this window.
  forms::Image& Banner(GameType type) { return BannerOf(*this, type); }
  // Makes `type` the game shown: its banner visible, the other three hidden, in the order one line, two
  // lines, full house, none.
  void ShowGameType(GameType type);

  // The relative path of a number's voice file in a language ("English" or "French"), empty for any
  // other language or number text.
  static std::string VoiceFile(const std::string& language, const std::string& number);

 protected:
  void Form_Load() override;
  // Closing the window by its close box leads back to the start window, as Exit does.
  void Form_CloseBox() override { ExitButton_Click(); }

 private:
  void Design();

  void ExitButton_Click();
  void AboutButton_Click();
  void HelpButton_Click();
  void AutoCall_Timer();
  void Resizer1_Resised();
  void SpeedDownButton_Click();
  void SpeedUpButton_Click();
  void CallANumberButton_Click();
  void ChooseGameButton_Click();
  void PickLanguageFR_Click();
  void RepeatNumberButton_Click();
  void turnmuteoff_Click();
  void turnmuteon_Click();
  void RESETEVERYTHINGBUTTON_Click();
  void ResetGame_Click();

  // Speaks the current number in the current language, unless muted.
  void SpeakCurrentNumber();
  // Speaks the current number in one language, unless muted.
  void Speak(const std::string& language);
  // What both resets do first: a full pool, nothing called, start pictures, the board rebuilt in its view,
  // English, the count at zero.
  void StartNewGame();
  // Lights (or darkens) every lamp.
  void SetBoard(bool lit);
  // Lights the lamps of the numbers, every other lamp dark.
  void LightNumbers(const std::vector<int>& numbers);
  // Deals a new game and shows it.
  void NewGame();
  // Draws a number of the game and shows the game: the number drawn, none when the pool is empty.
  std::optional<int> DrawNumber();
  // Shows the game on the window's controls.
  void ShowGame();

  bingo::Game90 game_;
  // What shows the game (the load places and hides them; only ShowGame writes what they hold).
  forms::ListBox calledList_;
  forms::ListBox poolList_;
  forms::Label countLabel_;
};

}  // namespace caller90

extern forms::FormRef<caller90::Bingo90> Bingo90;
