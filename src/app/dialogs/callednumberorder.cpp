/*
 * Copies the running game's calls into a list when the window loads, then takes the count, the
 * number of visible labels and their captions from that list.
 */
#include "app/dialogs/callednumberorder.h"

#include <algorithm>

#include "caller75/bingo1.h"

forms::FormRef<app::CalledNumberORDER> CalledNumberORDER{"CalledNumberORDER"};

namespace app {

namespace {

void HideAll(forms::ControlArray<forms::Label>& labels) {
  labels.ForEach([](forms::Label& l) { l.Visible = false; });
}

}  // namespace

CalledNumberORDER::CalledNumberORDER() : SmallDialog("CalledNumberORDER") { Design(); }

void CalledNumberORDER::Form_Load() {
  HideAll(CallNum);
  // copyListBox only appends, so entries left here would come before the fresh ones.
  List2.Clear();
  copyListBox();
  SeeHowManyNumbersAreCalled();
  // The same cap as for visibility: with 80 calls, 75 labels are captioned while the total still
  // reads 80.
  const int shown = std::min(List2.ListCount(), kPlaces);
  for (int i = 0; i < shown; ++i) CallNum(i).Caption = List2.List(i);
}

void CalledNumberORDER::copyListBox() {
  for (int k : ::bingo1->Game().Called()) List2.AddItem(bingo::NumberName(k));
}

void CalledNumberORDER::SeeHowManyNumbersAreCalled() {
  HideAll(CallNum);
  TotalCallsLBL.Caption = std::to_string(List2.ListCount());
  // A called list longer than the grid shows its first 75 calls rather than nothing.
  const int shown = std::min(List2.ListCount(), kPlaces);
  for (int i = 0; i < shown; ++i) CallNum(i).Visible = true;
}

void CalledNumberORDER::GoBackButton_Click() { Unload(); }

}  // namespace app
