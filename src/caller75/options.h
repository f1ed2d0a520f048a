#pragma once
// The board-options window: a small copy of the caller's pattern card, banner and column buttons. Nothing
// shows it; the column operations write into it as a hidden holder, and choosing a game discards it.

#include <array>

#include "app/caller_parts/pattern_card.h"
#include "forms/forms.h"

namespace caller75 {

class options : public forms::Form, public app::PatternCard {
 public:
  options();

  forms::ControlArray<forms::Image> patternbanner{"patternbanner"};
  // Shows column c (B 0 .. O 4) in play or out of play: its bar and its button pair; a column out of play
  // also darkens its cells.
  void ShowColumn(int c, bool inPlay);

  // The cells Red1 .. Red25, the bars NoB .. NoO and blankbingocard come with app::PatternCard.
  forms::Image PatternBoardBack;
  forms::Image donotcallBbutton, donotcallibutton, donotcallnbutton, donotcallgbutton, donotcallobutton;
  forms::Image YesCallBButton, YesCallIButton, YesCallNButton, YesCallGButton, YesCallOButton;
  forms::Image ShowNormalBoard, ShowSimpleBoard, ChooseGameButton, GoBackButton;
  forms::ControlArray<forms::Image> speedsetting{"speedsetting"};
  forms::ControlArray<forms::Image> speedselected{"speedselected"};

 private:
  void Design();
};

}  // namespace caller75

extern forms::FormRef<caller75::options> options;
