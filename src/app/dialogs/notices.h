#pragma once
// The four small windows that tell the host something and close themselves: the help page, the keyboard
// shortcuts picture, the about box and the notice that a custom pattern has been saved. Each is shown
// modeless by a button elsewhere, holds no state and is unloaded by its own button or its close box.

#include "app/dialogs/small_dialog.h"

namespace app {

// Questions and answers.
class HelpStuff : public SmallDialog {
 public:
  HelpStuff();

  forms::Image GoBackButton;
  forms::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8;

  void GoBackButton_Click();

 protected:
  void Form_CloseBox() override { GoBackButton_Click(); }

 private:
  void Design();
};

// The caller's eight shortcut keys and what each does.
class ShortCuts2 : public SmallDialog {
 public:
  ShortCuts2();

  forms::Image GoBackButton;

  void GoBackButton_Click();

 protected:
  void Form_CloseBox() override { GoBackButton_Click(); }

 private:
  void Design();
};

// The about box, with a link to read about the program.
class about : public SmallDialog {
 public:
  about();

  forms::Label Label3;  // the link
  forms::Image Image1;  // the version mark
  forms::Image ExitButton;

  // Opens the program's own README in the desktop's browser; the about box stays open.
  void Label3_Click();
  void ExitButton_Click();

 protected:
  void Form_CloseBox() override { ExitButton_Click(); }

 private:
  void Design();
};

// The notice that a custom pattern has been saved.
class CustomSaved : public SmallDialog {
 public:
  CustomSaved();

  forms::Image OkButton;

  void OKButton_Click();

 protected:
  void Form_CloseBox() override { OKButton_Click(); }

 private:
  void Design();
};

}  // namespace app

extern forms::FormRef<app::HelpStuff> HelpStuff;
extern forms::FormRef<app::ShortCuts2> ShortCuts2;
extern forms::FormRef<app::about> about;
extern forms::FormRef<app::CustomSaved> CustomSaved;
