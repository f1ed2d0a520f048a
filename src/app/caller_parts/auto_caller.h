#pragma once
// What the two callers share of their auto-caller, speed and sound switches. Both name the controls alike:
// the one-second timer AutoCall, the status Label5, the two overlapping ON and OFF buttons, the countdown
// panel AutoCallTimerBack with its caption countdowninterval and its pictures countdownnumber, the interval
// AutoTimerInterval ("2" to "20" seconds) with AdjustAutoCallerSpeedSlider bringing the ladder in line, and
// the two overlapping sound buttons turnmuteon (shown while the sound is on) and turnmuteoff.

#include <string>

#include "bingo/numbers.h"

namespace app {

template <class Caller>
void SwitchAutoCallerOn(Caller& w) {
  w.AutoCall.Interval = 1000;
  w.AutoCall.Enabled = true;
  w.Label5.Caption = "Autocaller Is ON";
  w.TurnAutoCallerONButton.Visible = false;
  w.TurnAutoCallerOFFButton.Visible = true;
  w.AutoCallTimerBack.Visible = true;
  w.countdowninterval.Visible = true;
  w.AdjustAutoCallerSpeedSlider();
}

template <class Caller>
void SwitchAutoCallerOff(Caller& w) {
  w.AutoCall.Enabled = false;
  w.Label5.Caption = "Autocaller Is OFF";
  w.TurnAutoCallerONButton.Visible = true;
  w.TurnAutoCallerOFFButton.Visible = false;
  w.AutoCallTimerBack.Visible = false;
  w.countdowninterval.Visible = false;
  w.countdownnumber.ForEach([](auto& p) { p.Visible = false; });
}

// One step faster (-1) or slower (+1), within 2 to 20 seconds; at a limit nothing changes.
template <class Caller>
void StepAutoCallerSpeed(Caller& w, int step) {
  const int now = bingo::ExactNumber(w.AutoTimerInterval.Caption, 2, 20);
  if (now < 0 || now + step < 2 || now + step > 20) return;
  w.AutoCall.Enabled = false;
  w.AutoTimerInterval.Caption = std::to_string(now + step);
  w.AdjustAutoCallerSpeedSlider();
}

// Sound off (muted) or on: which of the two overlapping buttons shows.
template <class Caller>
void SwitchSound(Caller& w, bool on) {
  w.turnmuteon.Visible = on;
  w.turnmuteoff.Visible = !on;
}

}  // namespace app
