// The small dialogs: the finished-game dialog's three ways out, the called numbers in call order as a
// snapshot, the help page's texts, the about box's link, and the frame every dialog shares.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "app/dialogs/callednumberorder.h"
#include "app/dialogs/notices.h"
#include "app/dialogs/startover.h"
#include "app/welcome.h"
#include "assets/artwork.h"
#include "caller75/bingo1.h"
#include "forms/widgets_p.h"
#include "support/draws.h"
#include "support/world.h"

namespace {

using bingo::NumberNames;

// Drives the real windows through their global handles and reads the result back from their
// controls, the list of loaded forms and the recorded links, messages and quit request. FinishGame
// moves the caller away from its starting state in the places ExpectFreshGame later checks, so a
// reset that misses one of them shows. CallOrder gives both the calls fed in and the order
// expected back. Tests that loop over cases with a game or an open window call ResetWorld first,
// so one case does not lean on the last. The table from AllDialogs feeds the closing tests, which
// hold the dialogs to the same rules.
class DialogsTest : public orvik_test::World {};

// The first n names in a call order that is not the board's: B1, B8, B15, I22, ... (7 is prime to 75, so
// all 75 are different).
std::vector<std::string> CallOrder(int n) {
  std::vector<std::string> called;
  // For i = 11 the index is 77 % 75 = 2, so the twelfth call is B3. An n above 75 would start
  // again at B1 and repeat names.
  for (int i = 0; i < n; ++i) called.push_back(NumberNames()[static_cast<size_t>((i * 7) % 75)]);
  return called;
}

// The caller as a finished game leaves it: every number called, a pattern, the language chosen, the sound
// muted and the auto-caller at 5 seconds.
void FinishGame(caller75::bingo1& w, const std::string& language) {
  // The calls go through the caller, while the settings below are written straight into its
  // controls, so no menu or timer has to run first.
  orvik_test::CallInOrder(w, CallOrder(75));
  w.Label2.Caption = language;
  w.turnmuteon.Visible = false;
  w.turnmuteoff.Visible = true;
  w.AutoTimerInterval.Caption = "5";
  w.AutoCallSpeedChosen.Text = "5";
  w.patternbanner(0).Visible = false;
  w.patternbanner(1).Visible = true;
  w.Caption = "Orvik Bingo Caller 5.0 - BIG X";
}

// Leaves the language out, because what it should be differs from case to case; the test checks
// that itself.
void ExpectFreshGame(caller75::bingo1& w) {
  // Compared as multisets: the order of the pool does not matter, but a name missing or present
  // twice fails.
  std::multiset<std::string> pool(w.List1.Items().begin(), w.List1.Items().end());
  EXPECT_EQ(pool, std::multiset<std::string>(NumberNames().begin(), NumberNames().end()));
  EXPECT_EQ(w.List2.ListCount(), 0);
  EXPECT_EQ(w.numcount.Caption, "0");
  EXPECT_TRUE(w.turnmuteon.Visible) << "sound on";
  EXPECT_FALSE(w.turnmuteoff.Visible);
  EXPECT_EQ(w.AutoTimerInterval.Caption, "9");
  EXPECT_EQ(w.AutoCallSpeedChosen.Text, "9");
  // Exactly one banner may show. FinishGame left banner 1 on and banner 0 off, so a reset has to
  // change both.
  for (int id = 0; id <= 20; ++id) EXPECT_EQ(w.patternbanner(id).Visible, id == 0) << id;
  EXPECT_EQ(w.Caption, "Orvik Bingo Caller 5.0 - NO PATTERN");
}

// ---- The finished-game dialog ---------------------------------------------------------------------------

TEST_F(DialogsTest, YesStartsAFreshGameAndKeepsTheLanguage) {
  struct Case {
    const char* language;
    bool callerClosedMeanwhile;  // the caller was closed while the dialog stayed open
    const char* expected;
    // A pointer to member, not to a control, because the caller may be unloaded during the case.
    // It is applied to whichever caller is loaded at the end.
    forms::Image caller75::bingo1::*tick;
  };
  // In the last case the chosen Spanish goes with the closed caller's Label2, so the caller that
  // Yes brings back is expected in English.
  const Case cases[] = {
      {"English", false, "English", &caller75::bingo1::ENChooseCHECK},
      {"French", false, "French", &caller75::bingo1::FRChooseCHECK},
      {"Spanish", false, "Spanish", &caller75::bingo1::SPChooseCHECK},
      {"Spanish", true, "English", &caller75::bingo1::ENChooseCHECK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.callerClosedMeanwhile ? ", caller closed" : ""));
    forms::testing::ResetWorld(Folder());
    bingo1->Show();
    FinishGame(*bingo1, c.language);
    StartOver->Show();
    // Must come after StartOver is shown, so that the dialog is already open when the caller goes
    // away. Yes then has to load and show a caller, not just reset one.
    if (c.callerClosedMeanwhile) bingo1.Unload();

    orvik_test::Click(StartOver->YesButton);

    EXPECT_FALSE(StartOver.Loaded());
    ASSERT_TRUE(bingo1.Loaded());
    EXPECT_TRUE(bingo1->Visible());
    ExpectFreshGame(*bingo1);
    EXPECT_EQ(bingo1->Label2.Caption, c.expected);
    // The ticks are read only once the menu has been opened; Label2 alone would not show that the
    // menu agrees with it.
    bingo1->OpenLanguageMenu();
    EXPECT_TRUE(((*bingo1).*(c.tick)).Visible) << "the language menu ticks the language kept";
  }
}

TEST_F(DialogsTest, NoAndTheCloseBoxLeaveTheGameAsItIs) {
  // Each way looks StartOver up when it runs, so it reaches the dialog opened after that round's
  // ResetWorld.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"No", [] { orvik_test::Click(StartOver->NoButton); }},
      {"close box", [] { StartOver->Window()->close(); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    forms::testing::ResetWorld(Folder());
    bingo1->Show();
    FinishGame(*bingo1, "French");
    StartOver->Show();

    close();

    EXPECT_FALSE(StartOver.Loaded());
    EXPECT_TRUE(bingo1->Visible());
    // With all 75 called, List2 holds them in call order and List1, the pool, is empty. A reset
    // would have turned both round.
    EXPECT_EQ(bingo1->List2.Items(), CallOrder(75));
    EXPECT_EQ(bingo1->List1.ListCount(), 0);
    EXPECT_EQ(bingo1->numcount.Caption, "75");
    EXPECT_EQ(bingo1->Label2.Caption, "French");
    EXPECT_TRUE(bingo1->turnmuteoff.Visible);
    EXPECT_FALSE(forms::testing::QuitRequested());
  }
}

// German is not among the languages Yes is tested to keep. The click must then neither reset the
// game nor close the dialog.
TEST_F(DialogsTest, YesWithNoLanguageItKnowsLeavesEverythingAsItIs) {
  bingo1->Show();
  FinishGame(*bingo1, "German");
  StartOver->Show();
  orvik_test::Click(StartOver->YesButton);
  EXPECT_TRUE(StartOver.Loaded());
  EXPECT_TRUE(StartOver->Visible());
  EXPECT_EQ(bingo1->numcount.Caption, "75");
  EXPECT_EQ(bingo1->List2.ListCount(), 75);
}

TEST_F(DialogsTest, ExitUnloadsEveryWindowAndEndsTheProgram) {
  Welcome->Show();
  orvik_test::Click(Welcome->Choose75NumberBingo);  // the start window is hidden behind the caller now
  // Makes sure one window is loaded but hidden, so the test also covers a window the host cannot
  // see when Exit is clicked.
  ASSERT_FALSE(Welcome->Visible());
  FinishGame(*bingo1, "English");
  HelpStuff->Show();
  StartOver->Show();
  // Hiding the start window must not have asked to quit already, or the check after the click
  // would prove nothing.
  ASSERT_FALSE(forms::testing::QuitRequested());

  orvik_test::Click(StartOver->Exit);

  EXPECT_TRUE(forms::LoadedForms().empty());
  EXPECT_TRUE(forms::testing::QuitRequested());
}

// ---- The called numbers in call order -------------------------------------------------------------------

TEST_F(DialogsTest, TheCallOrderWindowShowsTheCallsInOrder) {
  // No calls, the first label alone, the first label of the second row, and a full grid.
  for (int calls : {0, 1, 16, 75}) {
    SCOPED_TRACE(calls);
    forms::testing::ResetWorld(Folder());
    const std::vector<std::string> called = CallOrder(calls);
    orvik_test::CallInOrder(*bingo1, called);

    CalledNumberORDER->Show();

    app::CalledNumberORDER& w = *CalledNumberORDER;
    EXPECT_EQ(w.TotalCallsLBL.Caption, std::to_string(calls));
    for (int i = 0; i < 75; ++i) {
      EXPECT_EQ(w.CallNum(i).Visible, i < calls) << i;
      // Captions are compared only where a call exists; a hidden label may hold any text.
      if (i < calls) { EXPECT_EQ(w.CallNum(i).Caption, called[static_cast<size_t>(i)]) << i; }
    }
    EXPECT_EQ(bingo1->List2.Items(), called) << "the caller's list is only read";
  }
}

TEST_F(DialogsTest, ACallListLongerThanTheGridShowsItsFirstSeventyFive) {
  // The caller never calls more than 75; should the window's copy hold more, the first 75 show rather than none.
  app::CalledNumberORDER& w = *CalledNumberORDER;
  // Fills the window's own list, not the caller's. The remainder keeps the index in range: entries
  // 75 to 79 reuse the first five names.
  for (int i = 0; i < 80; ++i) w.List2.AddItem(NumberNames()[static_cast<size_t>(i % 75)]);
  w.SeeHowManyNumbersAreCalled();
  // The total counts the whole list, so it may exceed the number of labels showing.
  EXPECT_EQ(w.TotalCallsLBL.Caption, "80");
  for (int i = 0; i < 75; ++i) EXPECT_TRUE(w.CallNum(i).Visible) << i;
}

// Rows hold fifteen labels: indexes 0 to 14 are the first row, and index 15 starts again at the
// same Left, 1200 form units lower, not pixels.
TEST_F(DialogsTest, TheSixteenthCallStartsTheSecondRow) {
  orvik_test::CallInOrder(*bingo1, CallOrder(16));
  CalledNumberORDER->Show();
  const forms::Label& first = CalledNumberORDER->CallNum(0);
  const forms::Label& sixteenth = CalledNumberORDER->CallNum(15);
  EXPECT_FLOAT_EQ(sixteenth.Left, first.Left);
  EXPECT_FLOAT_EQ(sixteenth.Top, first.Top + 1200);
}

TEST_F(DialogsTest, TheCallOrderWindowIsASnapshotUntilItIsOpenedAgain) {
  std::vector<std::string> called = CallOrder(5);
  // The first three calls are made before the window opens and the other two while it is open.
  orvik_test::CallInOrder(*bingo1, {called.begin(), called.begin() + 3});
  CalledNumberORDER->Show();
  orvik_test::CallInOrder(*bingo1, {called.begin() + 3, called.end()});
  CalledNumberORDER->Show();  // a second lamp click while it is open

  EXPECT_EQ(CalledNumberORDER->TotalCallsLBL.Caption, "3");
  EXPECT_FALSE(CalledNumberORDER->CallNum(3).Visible);

  // Going back unloads the window, so the next Show loads it afresh and copies the list again, now
  // with five calls.
  orvik_test::Click(CalledNumberORDER->GoBackButton);
  CalledNumberORDER->Show();
  EXPECT_EQ(CalledNumberORDER->TotalCallsLBL.Caption, "5");
  EXPECT_EQ(CalledNumberORDER->CallNum(4).Caption, called[4]);
  EXPECT_TRUE(CalledNumberORDER->CallNum(4).Visible);
}

// ---- The help page and the about box ------------------------------------------------------------------

// Every text of the help page and the about box's link shows whole: wrapped in its label, it fits in the
// label and in the window.
TEST_F(DialogsTest, EveryTextShowsWhole) {
  std::vector<std::pair<forms::Form*, forms::Label*>> labels;
  app::HelpStuff& help = *HelpStuff;
  for (forms::Label* l : {&help.Label1, &help.Label2, &help.Label3, &help.Label4, &help.Label5, &help.Label6,
                          &help.Label7, &help.Label8})
    labels.emplace_back(&help, l);
  labels.emplace_back(&*about, &about->Label3);
  for (auto [form, label] : labels) {
    SCOPED_TRACE(form->Name() + "." + label->Name);
    EXPECT_FALSE(label->Caption->empty());
    QFontMetrics fm(forms::ToQFont(label->Font));
    const int width = forms::ToPixels(label->Width);
    // The rectangle is far taller than any label so that it does not limit the wrapped height. A
    // single word wider than the label cannot wrap and makes the result wider than asked, which
    // the width check catches.
    QRect text = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, QString::fromStdString(label->Caption));
    // A label may run past the bottom of its window, where its text would be cut. One 3000 high at
    // Top 5000 in a window 7000 high has room for only 2000.
    const float room = std::min<float>(label->Height, form->ScaleHeight() - label->Top);
    EXPECT_LE(text.width(), width);
    EXPECT_LE(text.height(), forms::ToPixels(room));
  }
}

TEST_F(DialogsTest, TheAboutBoxLinkOpensTheReadme) {
  about->Show();
  orvik_test::Click(about->Label3);
  // Stops the test if nothing was opened, since the next line reads the first entry.
  ASSERT_EQ(forms::testing::OpenedUrls().size(), 1u);
  EXPECT_EQ(forms::testing::OpenedUrls()[0], PathIn("README.md"));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
  EXPECT_TRUE(about->Visible()) << "the about box stays open";
}

// ---- The frame every dialog shares ------------------------------------------------------------------

struct Dialog {
  forms::FormRefBase* handle;
  // A function, not a reference, because the form is unloaded and loaded again; the button has to
  // be looked up on the form loaded at that moment.
  std::function<forms::Control&()> closeButton;
  app::DialogSize size;
};

std::vector<Dialog> AllDialogs() {
  return {
      {&StartOver, []() -> forms::Control& { return StartOver->NoButton; }, app::kStartOverSize},
      {&CalledNumberORDER, []() -> forms::Control& { return CalledNumberORDER->GoBackButton; }, app::kCalledNumberORDERSize},
      {&HelpStuff, []() -> forms::Control& { return HelpStuff->GoBackButton; }, app::kHelpStuffSize},
      {&ShortCuts2, []() -> forms::Control& { return ShortCuts2->GoBackButton; }, app::kShortCuts2Size},
      {&about, []() -> forms::Control& { return about->ExitButton; }, app::kAboutSize},
      {&CustomSaved, []() -> forms::Control& { return CustomSaved->OkButton; }, app::kCustomSavedSize},
  };
}

// Counts by name over all loaded forms, so a second instance made by a repeated Show would be
// seen.
int LoadedNamed(const std::string& name) {
  const auto loaded = forms::LoadedForms();
  return static_cast<int>(std::count_if(loaded.begin(), loaded.end(), [&](forms::Form* f) { return f->Name() == name; }));
}

TEST_F(DialogsTest, EachDialogOpensOnceCentredAndClosesByItsButtonAndItsCloseBox) {
  for (const Dialog& d : AllDialogs()) {
    const std::string name = d.handle->Name();
    SCOPED_TRACE(name);
    forms::testing::ResetWorld(Folder());
    bingo1->Show();  // the caller behind the dialogs

    d.handle->Show();
    d.handle->Show();
    d.handle->Show();
    // Valid only until the button click below unloads the form; from there on the test goes
    // through the handle again.
    forms::Form& f = d.handle->Get();
    EXPECT_EQ(LoadedNamed(name), 1);
    EXPECT_TRUE(f.Visible());
    // Fixed frame around the designed area, centred on the screen.
    EXPECT_EQ(f.Border(), forms::BorderStyle::FixedSingle);
    EXPECT_FLOAT_EQ(f.ScaleWidth(), d.size.width);
    EXPECT_FLOAT_EQ(f.ScaleHeight(), d.size.height);
    EXPECT_FALSE(f.Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Measures the window with its frame against the part of the screen left free by panels, using
    // fractions so half pixels are not lost.
    const QPointF offCentre = QRectF(f.Window()->frameGeometry()).center() -
                              QRectF(QGuiApplication::primaryScreen()->availableGeometry()).center();
    // Whole pixels cannot always centre exactly: a frame 401 wide in an area 1000 wide would need
    // its left edge at 299.5.
    EXPECT_LE(std::abs(offCentre.x()), 2.0);
    EXPECT_LE(std::abs(offCentre.y()), 2.0);

    orvik_test::Click(d.closeButton());
    EXPECT_FALSE(d.handle->Loaded()) << "closed by its button";

    d.handle->Show();
    d.handle->Get().Window()->close();
    EXPECT_FALSE(d.handle->Loaded()) << "closed by its close box";
    EXPECT_TRUE(bingo1->Visible()) << "only the dialog closes";
    EXPECT_FALSE(forms::testing::QuitRequested());
  }
}

TEST_F(DialogsTest, EveryPictureTheDialogsNameIsDrawn) {
  for (const Dialog& d : AllDialogs()) {
    forms::Form& f = d.handle->Get();
    SCOPED_TRACE(f.Name());
    EXPECT_TRUE(assets::Has(f.Picture)) << f.Picture.get();
    for (forms::Control* c : f.Controls()) {
      // Controls that are not images have no picture to look up and are passed over.
      if (auto* image = dynamic_cast<forms::Image*>(c)) { EXPECT_TRUE(assets::Has(image->Picture)) << image->Picture.get(); }
    }
  }
}

// What the host can click is all button: the picture of every button of every dialog, drawn at its control's
// size, is painted solid up to each of its four edges.
TEST_F(DialogsTest, EveryButtonIsDrawnOverTheWholeOfItsControl) {
  int buttons = 0;
  for (const Dialog& d : AllDialogs()) {
    forms::Form& f = d.handle->Get();
    for (forms::Control* c : f.Controls()) {
      auto* button = dynamic_cast<forms::Image*>(c);
      // A button here is an image with a click handler. Plain pictures are skipped, and so is the
      // about box's link, which is a label.
      if (button == nullptr || !button->Click) continue;
      SCOPED_TRACE(f.Name() + "." + button->Name);
      ++buttons;
      // Without Stretch, the rendering below at the control's size would not be what the window
      // shows.
      ASSERT_TRUE(button->Stretch) << "the picture is drawn at the control's size";
      const QRect area = forms::PixelRect(button->Left, button->Top, button->Width, button->Height);
      const QImage picture = assets::RenderImage(button->Picture, area.size());
      const QPoint middle(picture.width() / 2, picture.height() / 2);
      // Samples the middle of each edge, so rounded corners pass. For a picture 80 by 30 the
      // points are (40,0), (40,29), (0,15) and (79,15).
      for (const QPoint edge : {QPoint(middle.x(), 0), QPoint(middle.x(), picture.height() - 1), QPoint(0, middle.y()),
                                QPoint(picture.width() - 1, middle.y())}) {
        EXPECT_GE(qAlpha(picture.pixel(edge)), 250) << "clear at " << edge.x() << "," << edge.y() << " of "
                                                    << picture.width() << "x" << picture.height();
      }
    }
  }
  // Three ways out of StartOver and one closing button on each of the other five dialogs. The
  // count also fails if the loop finds no buttons, and has to change when a dialog gains or loses
  // one.
  EXPECT_EQ(buttons, 8);
}

}  // namespace
