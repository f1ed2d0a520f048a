#pragma once
// Switching a caller's auto-caller on. Both callers name the controls alike: the one-second timer
// AutoCall, the status Label5, the two overlapping ON and OFF buttons, the countdown panel and its
// caption, and the speed ladder that AdjustAutoCallerSpeedSlider brings in line and restarts.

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

}  // namespace app
