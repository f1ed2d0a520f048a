#pragma once
// The board-options window: a small copy of the caller's pattern card, banner and column buttons. Nothing
// shows it; the column operations write into it as a hidden holder, and choosing a game discards it.

#include <array>

#include "forms/forms.h"

namespace caller75 {

class options : public forms::Form {
 public:
  options();

  forms::ControlArray<forms::Image> patternbanner{"patternbanner"};
  forms::Image Red1, Red2, Red3, Red4, Red5, Red6, Red7, Red8, Red9, Red10, Red11, Red12, Red13;
  forms::Image Red14, Red15, Red16, Red17, Red18, Red19, Red20, Red21, Red22, Red23, Red24, Red25;
  forms::Image NoB, NoI, NoN, NoG, NoO;
  forms::Image blankbingocard, PatternBoardBack;
  forms::Image donotcallBbutton, donotcallibutton, donotcallnbutton, donotcallgbutton, donotcallobutton;
  forms::Image YesCallBButton, YesCallIButton, YesCallNButton, YesCallGButton, YesCallOButton;
  forms::Image ShowNormalBoard, ShowSimpleBoard, ChooseGameButton, GoBackButton;
  forms::ControlArray<forms::Image> speedsetting{"speedsetting"};
  forms::ControlArray<forms::Image> speedselected{"speedselected"};

  // The pattern cell Red<k> (1 to 25).
  forms::Image& RedCell(int k) { return *red_[static_cast<size_t>(k - 1)]; }

 private:
  void Design();
  std::array<forms::Image*, 25> red_{};
};

}  // namespace caller75

extern forms::FormRef<caller75::options> options;
