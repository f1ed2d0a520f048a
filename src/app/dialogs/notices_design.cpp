// The four notice windows as designed: places and sizes in twips (Left, Top, Width, Height).

#include "app/dialogs/notices.h"

namespace app {

namespace {

// White bold Arial on the dark background, as every text label of these windows has it.
forms::Label& WhiteText(forms::Label& label, float size, int align) {
  // The last setter's label is handed back, so a caller can go on chaining, as the about box does
  // with OnClick.
  return label.Face("Arial", size, /*bold=*/true).Colors(forms::kWhite, forms::kBlack, /*transparent=*/true).Align(align);
}

}  // namespace

// Four question and answer pairs, questions at 120 twips from the left and answers set in to 480.
// The tops are fixed numbers, so a longer answer does not push the next question down: Label4
// starts at 2400 and is 975 high, ending at 3375, already 15 past the top of Label5.
void HelpStuff::Design() {
  Frame("Help!", kHelpStuffSize);

  // The window's close box runs this same handler, so anything added to it happens on both ways
  // out.
  AddButton(GoBackButton, "GoBackButton", 7560, 120, 1920, 1125, [this] { GoBackButton_Click(); });

  // One row per label, needed only until the loop below has run; the labels it points to are
  // members and outlive it.
  struct Line {
    forms::Label* label;
    const char* name;
    float left, top, width, height;
    const char* caption;
  };
  const Line lines[] = {
      {&Label1, "Label1", 120, 960, 5055, 375, "Q: Are there more keyboard shortcuts? "},
      {&Label2, "Label2", 480, 1320, 8895, 735,
       "A: Yes, you can access the entire keyboard shortcut menu by clicking on the blue shortcut toolbar at the "
       "bottom of the program."},
      {&Label3, "Label3", 120, 2040, 9255, 375, "Q: How do I find out what numbers were called in order? "},
      {&Label4, "Label4", 480, 2400, 8895, 975,
       "A: If you click on any number on the number board, you will open up a grey window will all numbers that "
       "have been called so far, in the order in which they were called."},
      {&Label5, "Label5", 120, 3360, 9255, 375, "Q:What is the difference between RESET GAME and RESET EVERYTHING?"},
      {&Label6, "Label6", 480, 3720, 8895, 975,
       "A:RESET GAME is for users who wish to play the same game pattern over, but to reset all of the numbers. "
       "RESET EVERYTHING is basically resetting the entire program to what it was like when you first open it. "},
      {&Label7, "Label7", 120, 4680, 9255, 375, "Q: What am I allowed to do with this program?"},
      {&Label8, "Label8", 480, 5040, 8895, 1815,
       "A: You are free to use Orvik Bingo Caller to run bingo games, at home, in a club or in a hall, at no "
       "charge. It comes with no warranty of any kind: the maker takes no responsibility for how it is used or "
       "for the outcome of any game."},
  };
  for (const Line& l : lines) {
    WhiteText(Add(*l.label, l.name, l.left, l.top, l.width, l.height).Text(l.caption), 12, forms::kAlignLeft);
  }
}

void ShortCuts2::Design() {
  Frame("Keyboard Shortcuts Explained", kShortCuts2Size);

  AddButton(GoBackButton, "GoBackButton", 8400, 6120, 1920, 1125, [this] { GoBackButton_Click(); });
}

void about::Design() {
  Frame("About Orvik Bingo Caller", kAboutSize);

  // WhiteText wraps the placed label and returns it, which lets the click handler be attached to
  // the text itself.
  WhiteText(Add(Label3, "Label3", 1440, 1440, 8895, 375).Text("Read about Orvik Bingo Caller: README.md"), 15.75f,
            forms::kAlignCentre)
      .OnClick([this] { Label3_Click(); });
  // The picture and the button share a bottom edge: 5480 + 855 and 5450 + 885 both give 6335.
  AddPicture(Image1, "Image1", 0, 5480, 1755, 855);
  AddButton(ExitButton, "ExitButton", 10680, 5450, 1035, 885, [this] { ExitButton_Click(); });
}

void CustomSaved::Design() {
  Frame("You Game Has Been Saved!", kCustomSavedSize);

  // The control is spelled OkButton and its handler OKButton_Click; this lambda is what joins the
  // two.
  AddButton(OkButton, "OkButton", 2280, 4320, 2325, 900, [this] { OKButton_Click(); });
}

}  // namespace app
