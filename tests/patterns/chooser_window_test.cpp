// The chooser window: opening it from the caller, going back, the list of saved custom patterns, a pattern
// chosen by another window before the chooser was ever opened, and its pictures.

#include <QImage>
#include <fstream>

#include "assets/artwork.h"
#include "caller75/options.h"
#include "chooser_fixture.h"
#include "support/pictures.h"
#include "bingo/catalogue.h"

namespace {

using orvik_test::Shown;
using orvik_test::Lit;
using orvik_test::ChooserTest;
using orvik_test::Click;

// Starts from the base fixture's state, the caller shown and the chooser already open, so a test
// that needs another starting point has to unload the chooser first.
class ChooserWindowTest : public ChooserTest {
 protected:
  // Replaces the whole list file. The folder is made first because an ofstream creates no
  // directories, and binary mode keeps the line ends exactly as given.
  void WriteGameList(const std::string& bytes) {
    forms::MakeDir(PathIn("CustomGames"));
    std::ofstream(PathIn("CustomGames/GameList.txt"), std::ios::binary) << bytes;
  }
  // The unload matters: a chooser that is still loaded keeps its state when opened again, while a
  // new load reads the saved names afresh.
  void Reopen() {
    ChooseGame.Unload();
    patterns::OpenChooserFromCaller();
  }
};

TEST_F(ChooserWindowTest, OpensOnTheCallersBannerWithAnEmptyPreview) {
  EXPECT_TRUE(C().Visible());
  EXPECT_TRUE(W().Visible());
  EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{0});
  EXPECT_EQ(C().GameChosen.Text, "None");
  EXPECT_TRUE(Lit(C()).empty());
  for (int c = 0; c < 5; ++c) EXPECT_FALSE(C().ColumnBar(c).Visible);
  EXPECT_TRUE(C().Image23.Visible);
  EXPECT_FALSE(C().Label21.Visible);
  // All 21 banners, ids 0 to 20, lie on the same spot, so the one left visible is the one seen.
  for (int i = 0; i <= 20; ++i) {
    EXPECT_EQ(C().patternbanner(i).Left, 5280.0f);
    EXPECT_EQ(C().patternbanner(i).Top, 6840.0f);
  }
}

TEST_F(ChooserWindowTest, GoBackForgetsThePreviewAndReopeningTakesThePatternFromTheCaller) {
  Choose(1);
  Click(C().GoBackButton);
  EXPECT_FALSE(ChooseGame.Loaded());
  EXPECT_TRUE(bingo1.Loaded());
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - BIG X");

  patterns::OpenChooserFromCaller();
  // The pattern comes back from the caller, which stayed loaded, but the lit cells went with the
  // unloaded window.
  EXPECT_TRUE(Lit(C()).empty());
  EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{1});
  EXPECT_EQ(C().GameChosen.Text, "BigX");
  EXPECT_EQ(C().GameTypeLBL.Caption, "Game Name");
  // The text a fresh load gives, which shows that the window was built anew.
  EXPECT_EQ(C().LoadGameNameTXT.Text, "Text1");
}

TEST_F(ChooserWindowTest, AChooserLeftOpenShowsOnlyTheCallersBanner) {
  Choose(5);
  Click(W().Image8);  // reset everything: the caller comes back with no pattern, the chooser stays open
  ASSERT_EQ(Shown(W().patternbanner), std::vector<int>{0});
  patterns::OpenChooserFromCaller();
  EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{0});
  EXPECT_EQ(C().patternbanner(0).Left, 5280.0f);
  EXPECT_EQ(C().patternbanner(0).Top, 6840.0f);
  EXPECT_EQ(C().GameChosen.Text, "None");
}

TEST_F(ChooserWindowTest, OpeningDiscardsTheBoardOptionsWindow) {
  Click(W().donotcallBbutton);  // excluding a column writes into the hidden board-options window
  ASSERT_TRUE(options.Loaded());
  patterns::OpenChooserFromCaller();
  EXPECT_FALSE(options.Loaded());
  EXPECT_TRUE(C().Visible());
}

TEST_F(ChooserWindowTest, APatternChosenBeforeTheChooserWasOpenedIsThereWhenItOpens) {
  ChooseGame.Unload();
  // Asked of the holder with a dot, since reaching through the arrow loads the window, as the next
  // step does.
  ASSERT_FALSE(ChooseGame.Loaded());
  // As the caller's Reset Game and game-list playback choose: by the procedure, not by a click.
  ChooseGame->ChoosePattern(13);
  ASSERT_TRUE(ChooseGame.Loaded());
  EXPECT_FALSE(C().Visible());
  EXPECT_EQ(W().Caption, "Orvik Bingo Caller 5.0 - Flying Kite");
  C().LoadGameNameTXT.Text = "seen";  // a second load would put back "Text1"

  patterns::OpenChooserFromCaller();
  EXPECT_TRUE(C().Visible());
  EXPECT_EQ(C().LoadGameNameTXT.Text, "seen");
  EXPECT_EQ(Shown(C().patternbanner), std::vector<int>{13});
  // The cells lit by the earlier choice survive, because opening only showed the window that was
  // already loaded.
  EXPECT_EQ(Lit(C()).size(), 17u);
}

TEST_F(ChooserWindowTest, TheCustomListHoldsTheSavedNamesInFileOrder) {
  struct Case {
    const char* file;  // nullptr: no list file
    std::vector<std::string> names;
  };
  // The case without a file has to come first, as each later case leaves its file in place. A
  // closing line end adds no empty name, and a last name without one still counts.
  const Case cases[] = {
      {nullptr, {}},
      {"", {}},
      {"Zig Zag\r\nLucky 7\r\n", {"Zig Zag", "Lucky 7"}},
      {"Zig Zag\r\nLucky 7", {"Zig Zag", "Lucky 7"}},
      {"Only One\r\n", {"Only One"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file != nullptr ? k.file : "no file");
    if (k.file != nullptr) WriteGameList(k.file);
    Reopen();
    EXPECT_TRUE(C().Visible());
    EXPECT_EQ(C().CustomGameList.Items(), k.names);
  }
}

// ---- Pictures -------------------------------------------------------------------------------------------

TEST_F(ChooserWindowTest, EveryPictureIsDrawnAtItsControlsSize) {
  const auto pictures = orvik_test::PicturesOf(C());
  // The terms add up to 78, so a picture added to the window or taken from it changes this sum.
  EXPECT_EQ(pictures.size(), 1u + 20 + 25 + 5 + 1 + 21 + 1 + 4);
  for (const auto& [name, size] : pictures) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(assets::Has(name));
    EXPECT_EQ(assets::NaturalSize(name), size);
    // Sizes are in twips, 15 to a pixel: 1050 by 1215 is drawn at 70 by 81.
    orvik_test::ExpectDrawnWithoutPlaceholder(assets::RenderImage(name, (size / 15).toSize()));
  }
}

TEST_F(ChooserWindowTest, TheTwentyChoicePicturesAllDiffer) {
  // Equal pictures collapse into one entry, so the set's size counts the distinct ones.
  std::set<std::vector<QRgb>> seen;
  for (int id = 0; id < bingo::kPremadePatterns; ++id) {
    // One common size for all, so that two pictures can differ only in what is drawn.
    QImage img = assets::RenderImage(C().ChoicePicture(id).Picture, QSize(70, 81));
    std::vector<QRgb> px;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) px.push_back(img.pixel(x, y));
    seen.insert(px);
  }
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
