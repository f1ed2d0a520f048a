// Printing the sheet: the print-size twins and overlays carried over from what the sheet shows, the print
// layout, the page assembled in two columns and three rows, the page drawn off-screen and printed on one page,
// and the window back as it was when the printer fails.

#include <QRegularExpression>

#include "forms/testing.h"
#include "patternsheet/mod_pic.h"
#include "sheet_fixture.h"

namespace {

using bingo::CellSet;
using orvik_test::Click;
using orvik_test::SheetTest;

// Every control's place, size and visibility, and the window's size and background.
std::vector<std::string> Look(forms::Form& w) {
  std::vector<std::string> look;
  for (forms::Control* c : w.Controls())
    look.push_back(c->Name + "/" + std::to_string(c->Index) + " " + std::to_string(c->Left) + "," +
                   std::to_string(c->Top) + " " + std::to_string(c->Width) + "x" + std::to_string(c->Height) +
                   (c->Visible ? " shown" : " hidden"));
  look.push_back(std::to_string(w.ScaleWidth()) + "x" + std::to_string(w.ScaleHeight()) + " " + w.Picture.get());
  return look;
}

int PdfPages(const std::string& path, int* images = nullptr) {
  auto text = forms::ReadAllText(path);
  if (!text) return -1;
  const QString pdf = QString::fromLatin1(text->data(), static_cast<int>(text->size()));
  if (images != nullptr) *images = static_cast<int>(pdf.count(QRegularExpression(R"(/Subtype\s*/Image)")));
  return static_cast<int>(pdf.count(QRegularExpression(R"(/Type\s*/Page[^s])")));
}

TEST_F(SheetTest, EachPreviewPictureHasAPrintTwinShowingTheSameCard) {
  Choose(0);
  patternsheet::PrintPattern& s = S();
  struct Pair {
    int slot, picture;
    const char* twin;
  };
  for (Pair p : {Pair{1, 0, "A1"}, Pair{1, 1, "A30"}, Pair{1, 2, "A2"}, Pair{1, 28, "A15"}, Pair{1, 29, "A16"},
                 Pair{2, 0, "B1"}, Pair{4, 29, "D30"}, Pair{6, 14, "F15"}}) {
    EXPECT_EQ(s.PrintTwin(p.slot, p.picture).Name, p.twin);
  }
  EXPECT_EQ(s.PrintTwin(5, 0).Name, "EBIGCard");
  EXPECT_EQ(s.PrintTwin(5, 0).Index, 0);
  for (int slot = 1; slot <= 6; ++slot)
    for (int i = 0; i < 30; ++i) EXPECT_EQ(s.PrintTwin(slot, i).Picture.get(), s.SlotPicture(slot, i).Picture.get());
}

TEST_F(SheetTest, TheGreyOfEverySlotIsCarriedOntoItsPrintOverlaysOneWay) {
  Choose(19);
  patternsheet::PrintPattern& s = ShownSheet(6);
  s.greyout(3).Visible = true;  // over a cell Picture Frame keeps white: stays
  s.ShowBigGREYBlocks();
  s.ShowBigGREYBlocks();
  for (int slot = 1; slot <= 6; ++slot)
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(s.PrintOverlay(slot, k).Visible, s.SlotOverlay(slot, k).Visible || (slot == 1 && k == 4)) << slot << k;
  // The cell under an overlay is the same on both sides.
  EXPECT_EQ(&s.PrintOverlay(5, 8), &s.greyout(107));
  EXPECT_EQ(&s.PrintOverlay(6, 25), &s.greyout(149));
  // Slot 5's picture.
  s.ShowTheBigCards();
  for (int i = 0; i < 30; ++i) EXPECT_EQ(s.EBIGCard(i).Visible, s.C5Small1(i).Visible) << i;
}

TEST_F(SheetTest, ThePrintLayoutStripsTheWindowAndSizesItByTheNumberOfCards) {
  Choose(16);
  patternsheet::PrintPattern& s = ShownSheet(4);
  const CellSet grey = s.GreyCells(4);
  struct Size {
    const char* count;
    float width, height;
  };
  for (Size k : {Size{"1", 9945, 6075}, Size{"2", 9945, 6075}, Size{"3", 9945, 11235}, Size{"4", 9945, 11235},
                 Size{"5", 9945, 15750}, Size{"6", 9945, 15750}, Size{"CardNumber", 10185, 6345}, Size{"", 10185, 6345},
                 Size{"0", 10185, 6345}, Size{"7", 10185, 6345}, Size{"01", 10185, 6345}, Size{" 1", 10185, 6345}}) {
    SCOPED_TRACE(std::string("count \"") + k.count + "\"");
    s.CardNumTXT.Text = k.count;
    s.PrintSheetNow();
    EXPECT_EQ(s.Width(), k.width);
    EXPECT_EQ(s.Height(), k.height);
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &s.ShowB, &s.HideO, &s.CustomPatternButton, &s.PrintCardsOut, &s.GenerateBingoCards, &s.ExitButton,
           &s.blankbingocard, &s.ChooseGamePatternButton, &s.GameList, &s.CardList, &s.BChoose, &s.OChoose,
           &s.CardNumTXT, &s.FourCardCHECK, &s.OneCard, &s.NoB})
    EXPECT_FALSE(c->Visible) << c->Name;
  EXPECT_TRUE(s.LitCells().Empty());
  for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(ShownPictures(slot).empty());
  for (int i = 0; i <= 20; ++i) EXPECT_FALSE(s.patternbanner(i).Visible);
  EXPECT_EQ(s.GreyCells(4), grey) << "the grey stays";
  EXPECT_EQ(s.GameNameLBL.Left, 3000);
  EXPECT_EQ(s.Picture.get(), "");
}

TEST_F(SheetTest, ThePageHoldsTheSixPrintBoxesInThreeRowsThatFollowTheScreensHeight) {
  Choose(18);
  patternsheet::PrintPattern& s = S();
  s.AssignToPic();
  EXPECT_EQ(s.Picture1.Left, 10);
  EXPECT_EQ(s.Picture1.Top, 10);
  EXPECT_EQ(s.Picture1.Width, 9940);
  EXPECT_EQ(s.Picture1.Height, 16140);
  EXPECT_EQ(s.Picture2.Width, 9940);
  EXPECT_EQ(s.Picture2.Height, 16140);
  s.picBig.ForEach([](forms::PictureBox& box) { EXPECT_TRUE(box.Visible); });

  // The row height a is a third of the screen less 500 twips, rounded to the nearest (halves to the even);
  // rows that would run past the page box are held to it.
  struct Case {
    float screen;
    int a;
  };
  const Case cases[] = {{11520, 3340}, {16200, 4900}, {8000, 2167}, {7507.5f, 2002}, {21600, 5300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    forms::testing::SetScreenHeight(c.screen);
    // Each run scales the overlays by the row height it finds: the first from the design's 5055.
    const float before = s.picBig(1).Height;
    const float overlay = s.greyout(0).Height;
    s.Resize();
    const float tops[6] = {0, 0, c.a + 120.0f, c.a + 120.0f, 2.0f * c.a + 240, 2.0f * c.a + 240};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(s.picBig(k).Height, c.a);
      EXPECT_EQ(s.picBig(k).Top, tops[k]);
      EXPECT_EQ(s.picBig(k).Left, (k % 2) * 5040);
      EXPECT_EQ(s.picBig(k).Width, 4815);
    }
    s.ForEachTwin([&c](forms::Image& twin) {
      EXPECT_EQ(twin.Height, c.a);
      EXPECT_EQ(twin.Width, 4770);
      EXPECT_TRUE(twin.Stretch);
    });
    // The overlays keep their share of the box's height, their rows at sixths of it.
    EXPECT_NEAR(s.greyout(0).Height, overlay * c.a / before, 0.01);
    EXPECT_NEAR(s.greyout(0).Top, c.a / 6.0 + 50, 0.01);
    EXPECT_NEAR(s.greyout(149).Top, c.a / 6.0 * 5 + 50, 0.01);
    EXPECT_EQ(s.greyout(149).Left, 3840);
  }
  // The figures of a 768-pixel screen, on a sheet loaded afresh.
  forms::testing::SetScreenHeight(11520);
  forms::Unload(PrintPattern);
  forms::testing::FlushUnloaded();
  patternsheet::PrintPattern& loaded = S();
  loaded.AssignToPic();
  loaded.Resize();
  EXPECT_NEAR(loaded.greyout(0).Height, 515.3709, 0.001);
  EXPECT_NEAR(loaded.greyout(7).Top, 1720, 0.001);
  EXPECT_NEAR(loaded.greyout(1).Top, 1163.3334, 0.001);
  EXPECT_EQ(loaded.picBig(5).Top, 6920);
}

// The row height of the page on a 768-pixel screen.
constexpr double kRow = 3340;

// What the page shows at a point of a print box, in twips within the box.
QRgb PageAt(const QImage& page, int box, double x, double y) {
  const double left = (box % 2) * 5040 + x, top = (box / 2) * (kRow + 120) + y;
  return page.pixel(static_cast<int>(left / 15), static_cast<int>(top / 15));
}

TEST_F(SheetTest, PrintingPutsTheLaidOutCardsOnOnePageAndClosesTheSheet) {
  Choose(16);  // Arrow, on three cards
  forms::testing::SetScreenHeight(11520);
  patternsheet::PrintPattern& s = ShownSheet(3);
  const auto before = Look(s);
  const QImage page = s.PrintedPage().Image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Look(s), before) << "drawn off-screen; the window is as it was";

  EXPECT_EQ(page.width(), 663);
  EXPECT_EQ(page.height(), 1076);
  const QRgb grey = qRgb(192, 192, 192), white = qRgb(255, 255, 255);
  const CellSet arrowGrey = s.GreyCells(1);
  for (int box = 0; box < 6; ++box) {
    for (int k = 1; k <= 25; ++k) {
      // The middle of the cell's overlay: grey where the sheet greys it, the card (not grey) elsewhere, and the
      // plain page where no card is laid out.
      const int col = (k - 1) / 5, row = (k - 1) % 5;
      const double x = 960 * col + 465, y = kRow / 6.0 * (row + 1) + 50 + 780 * kRow / 5055 / 2;
      const QRgb at = PageAt(page, box, x, y);
      if (box >= 3) EXPECT_EQ(at, white) << "box " << box << " cell " << k;
      else if (arrowGrey.Has(k)) EXPECT_EQ(at, grey) << "box " << box << " cell " << k;
      else EXPECT_NE(at, grey) << "box " << box << " cell " << k;
    }
  }
  // The heading of a card in use is drawn; that of an empty box is not.
  int inked = 0, blank = 0;
  for (int x = 0; x < 4770; x += 30) {
    inked += PageAt(page, 2, x, 400 * kRow / 4980) != white;
    blank += PageAt(page, 3, x, 400 * kRow / 4980) != white;
  }
  EXPECT_GT(inked, 40);
  EXPECT_EQ(blank, 0);

  forms::testing::PrintToPdf(PathIn("sheet.pdf"));
  Click(s.PrintCardsOut);
  EXPECT_EQ(forms::testing::PrintJobs(), 1);
  int images = 0;
  EXPECT_EQ(PdfPages(PathIn("sheet.pdf"), &images), 1);
  EXPECT_GE(images, 1);
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
  EXPECT_FALSE(PrintPattern.Loaded()) << "a sheet that printed is closed";
}

TEST_F(SheetTest, WithNoPrinterOrAFailedJobTheHostIsToldAndTheSheetStaysAsItWas) {
  Choose(11);
  patternsheet::PrintPattern& s = ShownSheet(5);
  const auto before = Look(s);
  forms::testing::NoPrinter();
  Click(s.PrintCardsOut);
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(forms::testing::MessageBoxes()[0].prompt.find("No printer"), std::string::npos);
  EXPECT_EQ(Look(s), before);
  forms::testing::FailingPrinter();
  Click(s.PrintCardsOut);
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 2u);
  EXPECT_NE(forms::testing::MessageBoxes()[1].prompt.find("could not print"), std::string::npos);
  EXPECT_EQ(Look(s), before);
  EXPECT_TRUE(PrintPattern.Loaded());
  EXPECT_EQ(forms::testing::PrintJobs(), 0);
  // And it prints once a printer is there.
  forms::testing::PrintToPdf(PathIn("sheet.pdf"));
  Click(s.PrintCardsOut);
  EXPECT_EQ(forms::testing::PrintJobs(), 1);
}

TEST_F(SheetTest, ThePictureRoutinePrintsTheScratchBoxsPictureAndABoxOnOnePage) {
  Choose(0);
  patternsheet::PrintPattern& s = S();
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  s.Picture2.SetPicture(forms::Picture(picture));
  forms::testing::PrintToPdf(PathIn("pic.pdf"));
  s.PrintPic();
  int images = 0;
  EXPECT_EQ(PdfPages(PathIn("pic.pdf"), &images), 1);
  EXPECT_EQ(images, 1);
  forms::testing::NoPrinter();
  s.PrintPic();
  EXPECT_EQ(forms::testing::MessageBoxes().size(), 1u);
}

TEST_F(SheetTest, TheCaptureDrawsABoxOffScreenIntoTheScratchBoxAndWritesItWhole) {
  Choose(19);
  patternsheet::PrintPattern& s = S();  // hidden: nothing of it is on the screen
  s.AssignToPic();
  s.Picture2.Move(600, 900, 300, 200);
  const std::string file = PathIn("page.bmp");
  forms::WriteLinesAtomic(file, {"an older file"});
  ASSERT_TRUE(modPIC::SaveWindowPicture(s.Picture1, s.Picture2, file));
  // The scratch box: hidden, flat, where it stood, as large as the window's inner area.
  EXPECT_FALSE(s.Picture2.Visible);
  EXPECT_TRUE(s.Picture2.AutoRedraw);
  EXPECT_EQ(s.Picture2.BorderStyle, 0);
  EXPECT_EQ(s.Picture2.Appearance, 0);
  EXPECT_EQ(s.Picture2.Left, 600);
  EXPECT_EQ(s.Picture2.Top, 900);
  EXPECT_EQ(s.Picture2.Width, s.ScaleWidth());
  EXPECT_EQ(s.Picture2.Height, s.ScaleHeight());
  // The file is the picture, replacing the older one: slot 1's card at the top left, greyed at its centre.
  const forms::Picture saved = forms::Picture::Load(file);
  ASSERT_FALSE(saved.IsEmpty());
  EXPECT_EQ(saved.PixelWidth(), static_cast<int>(s.ScaleWidth() / 15));
  EXPECT_EQ(saved.PixelHeight(), static_cast<int>(s.ScaleHeight() / 15));
  // A folder that does not exist: nothing written, and said so.
  EXPECT_FALSE(modPIC::SaveWindowPicture(s.Picture1, s.Picture2, PathIn("no/such/folder/page.bmp")));
  EXPECT_FALSE(forms::FileExists(PathIn("no/such/folder/page.bmp")));
}

}  // namespace
