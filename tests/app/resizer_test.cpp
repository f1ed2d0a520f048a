// The resizer: records at the first resize, rescales from the record, never accumulates error.

#include "app/resizer/resizer.h"
#include "support/world.h"

namespace {

// A window with a 9000 by 6000 client area whose controls cover the cases the tests need: text
// with a font, a picture, a label nested in a box and a timer added without a position. Sizes such
// as 987 and 567 halve to 493.5 and 283.5, so any rounding to whole units would show in the
// comparisons.
class Sized : public forms::Form {
 public:
  Sized() : forms::Form("Sized") {
    SetDesign(9000, 6000, forms::BorderStyle::Sizable, true, true);
    Add(Title, "Title", 150, 135, 3005, 377).Face("Arial", 14.25f, true);
    Add(Pic, "Pic", 4321, 987, 1234, 567).Pic("app.icon");
    Add(Panel, "Panel", 3000, 3000, 3333, 1777);
    Panel.Add(Inner, "Inner", 100, 200, 777, 333).Face("Times New Roman", 72);
    Add(Ticker, "Ticker");
    Add(Resizer1, "Resizer1", 2880, 5040, 480, 495);
    Resizer1.ResizeFont = true;
    Resizer1.Resised = [this] { ++resised; };
  }
  forms::Label Title;
  forms::Image Pic;
  forms::PictureBox Panel;
  forms::Label Inner;
  forms::Timer Ticker;
  app::Resizer Resizer1;
  int resised = 0;
};
forms::FormRef<Sized> SizedWindow{"Sized"};

struct Snapshot {
  std::vector<std::array<float, 5>> rows;
  bool operator==(const Snapshot&) const = default;
};

// Rows follow the order of Controls(), and the defaulted == compares floats exactly, so two
// snapshots are equal only when no value has changed at all. The resizer itself and controls
// without geometry are left out, and a control without a font gets size 0.
Snapshot Take(forms::Form& f) {
  Snapshot s;
  for (forms::Control* c : f.Controls()) {
    if (c->HasGeometry() && c != &SizedWindow->Resizer1) {
      float font = c->GetFont() != nullptr ? static_cast<float>(c->GetFont()->Size) : 0.0f;
      s.rows.push_back({c->Left, c->Top, c->Width, c->Height, font});
    }
  }
  return s;
}

class ResizerTest : public orvik_test::World {};

TEST_F(ResizerTest, TheFirstResizeOnlyRecordsAndStillRaisesResised) {
  // The snapshot is taken before Show, whose resize is the first one, so the last comparison
  // proves that recording moves nothing.
  Snapshot before = Take(*SizedWindow);
  SizedWindow->Show();
  EXPECT_EQ(SizedWindow->resised, 1);
  EXPECT_TRUE(SizedWindow->Resizer1.HasRecord());
  EXPECT_EQ(Take(*SizedWindow), before);
}

TEST_F(ResizerTest, ScalesFromTheRecordAndComesBackExactly) {
  Sized& w = *SizedWindow;
  w.Show();
  Snapshot recorded = Take(w);
  // The factors are 0.8 across and 0.5 down. Fonts take the smaller, so 14.25 becomes 7.125 and 72
  // becomes 36.
  w.ResizeClient(9000 * 0.8f, 6000 * 0.5f);
  EXPECT_EQ(w.resised, 2);
  EXPECT_FLOAT_EQ(w.Pic.Left, 4321 * 0.8f);
  EXPECT_FLOAT_EQ(w.Pic.Width, 1234 * 0.8f);
  EXPECT_FLOAT_EQ(w.Pic.Top, 987 * 0.5f);
  EXPECT_FLOAT_EQ(w.Pic.Height, 567 * 0.5f);
  EXPECT_FLOAT_EQ(w.Title.Font.Size, 14.25f * 0.5f) << "fonts follow the smaller factor";
  EXPECT_FLOAT_EQ(w.Inner.Left, 100 * 0.8f) << "controls inside a box are scaled too";
  EXPECT_FLOAT_EQ(w.Inner.Font.Size, 36.0f);
  // A few more sizes, then back to the recorded one: nothing has drifted.
  w.ResizeClient(9000 * 1.5f, 6000);
  EXPECT_FLOAT_EQ(w.Pic.Left, 4321 * 1.5f);
  EXPECT_FLOAT_EQ(w.Pic.Top, 987);
  EXPECT_FLOAT_EQ(w.Title.Font.Size, 14.25f) << "widening alone leaves fonts as they were";
  w.ResizeClient(4455, 7005);
  // Scaling each time from the current values would let float rounding build up over these steps
  // and break the exact comparison below.
  w.ResizeClient(9000, 6000);
  EXPECT_EQ(Take(w), recorded);
}

TEST_F(ResizerTest, AMovedControlGoesBackToItsRecordedPlaceAtTheNextResize) {
  Sized& w = *SizedWindow;
  w.Show();
  w.Pic.Move(10, 10);
  // Both factors are 2, so the picture lands at 8642, 1974; scaling from where it was moved to
  // would give 20, 20.
  w.ResizeClient(18000, 12000);
  EXPECT_FLOAT_EQ(w.Pic.Left, 4321 * 2.0f);
  EXPECT_FLOAT_EQ(w.Pic.Top, 987 * 2.0f);
}

TEST_F(ResizerTest, MinimisedAndEmptySizesChangeNothing) {
  Sized& w = *SizedWindow;
  w.Show();
  w.ResizeClient(12000, 9000);
  Snapshot scaled = Take(w);
  int raised = w.resised;
  w.SetWindowState(forms::WindowState::Minimized);
  EXPECT_EQ(Take(w), scaled);
  w.SetWindowState(forms::WindowState::Normal);
  EXPECT_EQ(Take(w), scaled);
  // A factor of 0 would collapse the controls, so an empty client area, or one with only its
  // height at 0, must leave the last good layout standing.
  w.ResizeClient(0, 0);
  EXPECT_EQ(Take(w), scaled);
  w.ResizeClient(12000, 0);
  EXPECT_EQ(Take(w), scaled);
  for (const auto& row : Take(w).rows)
    for (float v : row) EXPECT_TRUE(std::isfinite(v));
  w.ResizeClient(12000, 9000);
  EXPECT_EQ(Take(w), scaled);
  EXPECT_GE(w.resised, raised);
}

TEST_F(ResizerTest, KeepRatioSetsTheHeightFromTheWidthAndRaisesResisedForTheNestedResize) {
  Sized& w = *SizedWindow;
  w.Resizer1.KeepRatio = true;
  // The ratio is taken at load; a fresh window is needed for it to count.
  float ratio = w.Height() / w.Width();
  w.Show();
  int raised = w.resised;
  // This asks for a client area three times as wide as high. Correcting the height resizes the
  // window again inside the handling of the first resize, so the count rises by two.
  w.ResizeClient(18000, 6000);
  EXPECT_NEAR(w.Height() / w.Width(), ratio, 0.01);
  EXPECT_EQ(w.resised, raised + 2) << "the nested resize raises Resised once, then the outer one";
}

}  // namespace
