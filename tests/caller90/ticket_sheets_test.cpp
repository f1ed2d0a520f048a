// The ticket-sheet window: the Generate cycle, and printing the sheet shown.

#include <QRegularExpression>
#include <algorithm>
#include <numeric>
#include <set>

#include "assets/artwork.h"
#include "bingo/tickets90.h"
#include "caller90_fixture.h"
#include "forms/widgets_p.h"

namespace {

using caller90::PrintPattern90;
using caller90_test::Caller90Test;
using caller90_test::Shown;
using orvik_test::Click;

// ---- The window ---------------------------------------------------------------------------------------

class TicketWindowTest : public Caller90Test {
 protected:
  // Opened as the host opens it: caller, game-type chooser, Print Bingo Cards.
  PrintPattern90& OpenSheets() {
    caller90::Bingo90& caller = Open();
    Click(caller.ChooseGameButton);
    Click(::ChooseGame90->PrintBingoCardsButton);
    return *::PrintPattern90;
  }
  static int ShownSheet(PrintPattern90& w) {
    auto shown = Shown(w.Bingo90Card);
    return shown.size() == 1 ? shown[0] : -1;
  }
};

TEST_F(TicketWindowTest, OpensWithAFullShuffledCycleAndNoSheet) {
  PrintPattern90& w = OpenSheets();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption, "Print A Bingo Pattern ");
  EXPECT_EQ(w.Width(), 15000);
  EXPECT_EQ(w.Height(), 8850);
  EXPECT_TRUE(Shown(w.Bingo90Card).empty());
  std::vector<std::string> items = w.CardList.Items();
  ASSERT_EQ(items.size(), 30u);
  std::set<std::string> distinct(items.begin(), items.end());
  EXPECT_EQ(distinct.size(), 30u);
  EXPECT_EQ(*distinct.begin(), "0");
  EXPECT_FALSE(w.CardList.Visible);
  EXPECT_FALSE(w.CurrentNumberLBL.Visible);
  EXPECT_FALSE(w.CardCountLBL.Visible);
  EXPECT_EQ(w.CardCountLBL.Caption, "0");
  EXPECT_TRUE(::ChooseGame90->Visible()) << "the chooser stays open";
}

TEST_F(TicketWindowTest, GenerateShowsAllThirtySheetsOnceBeforeAnyRepeats) {
  PrintPattern90& w = OpenSheets();
  std::set<int> seen;
  for (int n = 1; n <= 30; ++n) {
    Click(w.GenerateCardButton);
    const int sheet = ShownSheet(w);
    ASSERT_GE(sheet, 0) << "exactly one sheet shows";
    EXPECT_EQ(w.CurrentNumberLBL.Caption, std::to_string(sheet));
    EXPECT_EQ(w.CardCountLBL.Caption, std::to_string(30 - n));
    EXPECT_EQ(w.Bingo90Card(sheet).Left, 3120);
    EXPECT_EQ(w.Bingo90Card(sheet).Top, 840);
    EXPECT_TRUE(seen.insert(sheet).second) << "sheet " << sheet << " shown twice in one cycle";
  }
  EXPECT_EQ(w.CardList.ListCount(), 0);
  // The 31st press starts a new cycle of all thirty.
  Click(w.GenerateCardButton);
  EXPECT_GE(ShownSheet(w), 0);
  EXPECT_EQ(w.CardCountLBL.Caption, "29");
  EXPECT_EQ(w.CardList.ListCount(), 29);
  // The chooser's button brings the same window forward with its cycle as it is.
  const std::string shown = w.CurrentNumberLBL.Caption;
  Click(::ChooseGame90->PrintBingoCardsButton);
  EXPECT_EQ(&*::PrintPattern90, &w);
  EXPECT_EQ(w.CurrentNumberLBL.Caption, shown);
  EXPECT_EQ(w.CardList.ListCount(), 29);
  // Exit, then open again: a fresh full cycle and no sheet.
  Click(w.ExitButton);
  EXPECT_FALSE(::PrintPattern90.Loaded());
  forms::testing::FlushUnloaded();
  Click(::ChooseGame90->PrintBingoCardsButton);
  EXPECT_EQ(::PrintPattern90->CardList.ListCount(), 30);
  EXPECT_TRUE(Shown(::PrintPattern90->Bingo90Card).empty());
}

// A reading of everything the host sees of the window.
struct Look {
  std::vector<int> sheets;
  std::vector<std::pair<float, float>> places;
  bool generate, print, exit;
  float width, height;
  bool operator==(const Look&) const = default;
};

Look LookOf(PrintPattern90& w) {
  Look l{Shown(w.Bingo90Card), {}, w.GenerateCardButton.Visible, w.PrintOutCardButton.Visible,
         w.ExitButton.Visible, w.Width(), w.Height()};
  w.Bingo90Card.ForEach([&l](forms::Image& s) { l.places.emplace_back(s.Left, s.Top); });
  return l;
}

int PdfPages(const std::string& path) {
  auto text = forms::ReadAllText(path);
  if (!text) return -1;
  QRegularExpression page(R"(/Type\s*/Page[^s])");
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(text->data(), static_cast<int>(text->size()))); it.hasNext();
       it.next()) {
    ++n;
  }
  return n;
}

QImage Rendered(const std::string& name, QSize size) {
  return assets::RenderImage(name, size).convertToFormat(QImage::Format_RGB32);
}

TEST_F(TicketWindowTest, PrintingPrintsTheSheetShownOnOnePageAndLeavesTheWindowAsItWas) {
  PrintPattern90& w = OpenSheets();
  Click(w.GenerateCardButton);
  const int sheet = ShownSheet(w);
  ASSERT_GE(sheet, 0);
  const Look before = LookOf(w);

  // What goes to the printer is the sheet shown, whole.
  const QImage page = w.PrintedPage().Image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(page.size(), QSize(784, 464));
  EXPECT_EQ(page, Rendered("printpattern90.sheet." + std::to_string(sheet), QSize(784, 464)));
  EXPECT_NE(page, Rendered("printpattern90.sheet." + std::to_string((sheet + 1) % 30), QSize(784, 464)));

  forms::testing::PrintToPdf(PathIn("sheet.pdf"));
  Click(w.PrintOutCardButton);
  EXPECT_EQ(forms::testing::PrintJobs(), 1);
  EXPECT_EQ(PdfPages(PathIn("sheet.pdf")), 1);
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
  EXPECT_EQ(LookOf(w), before);
  // Printing again prints the same sheet; the cycle goes on where it was.
  Click(w.PrintOutCardButton);
  EXPECT_EQ(forms::testing::PrintJobs(), 2);
  EXPECT_EQ(w.CurrentNumberLBL.Caption, std::to_string(sheet));
  EXPECT_EQ(w.CardList.ListCount(), 29);
}

TEST_F(TicketWindowTest, WithNoPrinterOrAFailedJobTheHostIsToldAndTheWindowStaysAsItWas) {
  PrintPattern90& w = OpenSheets();
  Click(w.GenerateCardButton);
  const Look before = LookOf(w);
  forms::testing::NoPrinter();
  Click(w.PrintOutCardButton);
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(forms::testing::MessageBoxes()[0].prompt.find("No printer"), std::string::npos);
  EXPECT_EQ(LookOf(w), before);
  forms::testing::FailingPrinter();
  Click(w.PrintOutCardButton);
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 2u);
  EXPECT_NE(forms::testing::MessageBoxes()[1].prompt.find("could not print"), std::string::npos);
  EXPECT_EQ(LookOf(w), before);
  EXPECT_EQ(forms::testing::PrintJobs(), 0);
}

// The window's backdrop at its own size: 999 x 565 pixels.
QImage Backdrop() { return Rendered("printpattern90.background", QSize(999, 565)); }

TEST_F(TicketWindowTest, PrintBeforeAnyGeneratePrintsTheInstructionPanelWithoutTheButtons) {
  PrintPattern90& w = OpenSheets();
  const QImage page = w.PrintedPage().Image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(page, Backdrop().copy(0, 0, 784, 464));
  EXPECT_TRUE(w.GenerateCardButton.Visible);
  EXPECT_TRUE(Shown(w.Bingo90Card).empty());
}

// ---- The window's look before any sheet is generated ---------------------------------------------------

int Luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }
bool IsGold(QRgb c) { return qRed(c) > 180 && qGreen(c) > 150 && qBlue(c) < 140; }
// Light and colourless: white or grey words and lines, never the blue of the tiles.
bool IsLight(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) > 110; }

double MeanLuma(const QImage& img, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) sum += Luma(img.pixel(x, y));
  return sum / (area.width() * area.height());
}

int Count(const QImage& img, const QRect& area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(img.pixel(x, y));
  return n;
}

QRect Pixels(const forms::Control& c) { return forms::PixelRect(c.Left, c.Top, c.Width, c.Height); }

TEST_F(TicketWindowTest, TheBackdropStandsUnscaledInTheTopLeftCorner) {
  PrintPattern90& w = OpenSheets();
  const QImage window = forms::CaptureForm(w).Image().convertToFormat(QImage::Format_RGB32);
  const QImage own = Backdrop();
  // Everything right of the buttons is the backdrop, pixel for pixel from the corner, as far as the window reaches.
  const QRect right = QRect(Pixels(w.GenerateCardButton).right() + 1, 0, own.width(), own.height()) & window.rect();
  ASSERT_FALSE(right.isEmpty());
  EXPECT_EQ(window.copy(right), own.copy(right));
  // Asked for at the window's size, the picture is still the same picture, cut.
  EXPECT_EQ(Rendered("printpattern90.background", window.size()), own.copy(window.rect()));
}

TEST_F(TicketWindowTest, TheBackdropShowsTheInstructionPanelAndPlainTilesWhereTheSheetWillStand) {
  PrintPattern90& w = OpenSheets();
  const QImage back = Backdrop();
  const QRect sheet = Pixels(w.Bingo90Card(0));
  const QRect generate = Pixels(w.GenerateCardButton);
  // The panel from the left edge to a little right of the buttons (its gold edge lies further right).
  const QRect panel(0, 0, generate.right() + 8, back.height());
  const QRect tiles(sheet.left(), 0, back.width() - sheet.left(), back.height());

  // The panel is darker than the tiles; the instruction is at its top, above the first button.
  EXPECT_LT(MeanLuma(back, panel.adjusted(0, generate.top(), 0, 0)), 0.6 * MeanLuma(back, tiles));
  const QRect aboveButtons(0, 0, panel.width(), generate.top());
  EXPECT_GT(Count(back, aboveButtons.adjusted(0, 0, 0, -aboveButtons.height() / 2), IsGold), 300)
      << "the instruction starts in the top of the panel";
  EXPECT_EQ(Count(back, panel.adjusted(0, generate.top(), 0, 0), IsGold), 0) << "and ends above the buttons";

  // Each button has the panel round it.
  for (forms::Image* button : {&w.GenerateCardButton, &w.PrintOutCardButton, &w.ExitButton}) {
    SCOPED_TRACE(button->Name);
    const QRect b = Pixels(*button);
    EXPECT_TRUE(panel.contains(b));
    EXPECT_LT(Luma(back.pixel(b.left() - 3, b.center().y())), 60);
    EXPECT_LT(Luma(back.pixel(b.right() + 3, b.center().y())), 60);
  }

  // Right of the panel only tiles: no words, no title, no frame. The tiles under the sheet's place are as
  // light as those above it.
  EXPECT_EQ(Count(back, tiles, IsGold), 0);
  EXPECT_EQ(Count(back, tiles, IsLight), 0);
  const QRect above(tiles.left(), 0, tiles.width(), sheet.top());
  const QRect under(tiles.left(), sheet.top(), tiles.width(), sheet.top());
  EXPECT_NEAR(MeanLuma(back, under), MeanLuma(back, above), 0.1 * MeanLuma(back, above));
}

}  // namespace
