// The start window and the way out of the program.

#include "app/unload_all.h"
#include "forms/widgets_p.h"
#include "app/welcome.h"
#include "support/world.h"

namespace {

// An empty window that shares the program with the start window. Its name is how the last test
// tells which window survived.
class Other : public forms::Form {
 public:
  Other() : forms::Form("GameManager") {}
};
forms::FormRef<Other> OtherWindow{"GameManager"};

class WelcomeTest : public orvik_test::World {};

TEST_F(WelcomeTest, StartsAsTheOnlyWindowWithItsHiddenButtonsHidden) {
  Welcome->Show();
  EXPECT_EQ(Welcome->Caption, "Welcome To Orvik Bingo Caller");
  EXPECT_FALSE(Welcome->CardTracker.Visible);
  EXPECT_FALSE(Welcome->CardButton.Visible);
  EXPECT_TRUE(Welcome->Choose75NumberBingo.Visible);
  ASSERT_EQ(forms::LoadedForms().size(), 1u);
  EXPECT_EQ(Welcome->ScaleWidth(), 11400);
  EXPECT_EQ(Welcome->ScaleHeight(), 8430);
}

TEST_F(WelcomeTest, ExitUnloadsEveryWindowAndEndsTheProgram) {
  Welcome->Show();
  OtherWindow->Show();  // a window the fixed list does not name
  // The click must unload both windows, including the one that is open beside the start window,
  // and also request the quit.
  orvik_test::Click(Welcome->Exit);
  EXPECT_TRUE(forms::LoadedForms().empty());
  EXPECT_TRUE(forms::testing::QuitRequested());
}

TEST_F(WelcomeTest, ClosingTheStartWindowActsAsItsExit) {
  Welcome->Show();
  OtherWindow->Show();
  // Hiding leaves the window loaded, so closing it afterwards still has to take the exit path.
  Welcome->Hide();
  Welcome->Window()->close();
  EXPECT_TRUE(forms::LoadedForms().empty());
  EXPECT_TRUE(forms::testing::QuitRequested());
}

TEST_F(WelcomeTest, UnloadAllFormsKeepsOnlyTheWindowGiven) {
  Welcome->Show();
  OtherWindow->Show();
  // The argument is the window to keep, so here the start window itself is unloaded. That must not
  // end the program, unlike its exit button or closing it.
  app::UnloadAllForms(*OtherWindow);
  ASSERT_EQ(forms::LoadedForms().size(), 1u);
  EXPECT_EQ(forms::LoadedForms()[0]->Name(), "GameManager");
  EXPECT_FALSE(forms::testing::QuitRequested());
}

}  // namespace
