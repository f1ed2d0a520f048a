// Printing the sheet: the page the six cards are copied onto, drawn off-screen, and the print job.

#include <QImage>
#include <QRegularExpression>

#include "card_sheet_fixture.h"

namespace cards_test {
namespace {

using orvik_test::Click;

// ---- The page ---------------------------------------------------------------------------------------------

TEST_F(CardSheetTest, ThePageCarriesTheSixCardsTwoARowWithTheirNumbersAndGreyCells) {
  PrintPatternV5& w = Open();
  ChooseInList(w, "4 Corners Game");
  Click(w.GreyMedium);
  cards::PrintOutCardsV5& page = *::PrintOutCardsV5;
  EXPECT_FALSE(page.Visible()) << "the page is drawn off-screen, never shown";
  const QImage image = page.Picture2.Image().Image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.size(), QSize(816, 1248)) << "8.5 x 13 inches at 96 dots an inch";

  for (int p = 1; p <= 6; ++p) {
    SCOPED_TRACE("card " + std::to_string(p));
    EXPECT_EQ(page.NumberLabel(p).Caption, "C Number - " + w.NumberLabel(p).Caption.get());
    for (int c = 0; c < 5; ++c) {
      for (int row = 1; row <= 5; ++row) {
        const int cell = bingo::CellAt(c, row);
        const forms::Label& big = page.Cell(p, c, row);
        EXPECT_EQ(big.Caption, w.Cell(p, cell).Caption);
        const bool corner = (c == 0 || c == 4) && (row == 1 || row == 5);
        EXPECT_EQ(big.BackColor.get(), corner ? forms::kWhite : kMedium) << cell;
        if (!corner) { EXPECT_EQ(big.ForeColor.get(), kMedium); }
        // What the picture shows at the cell's corner, inside its ground.
        const QPoint at(static_cast<int>((big.Left + 30) / 15), static_cast<int>((big.Top + 30) / 15));
        EXPECT_EQ(image.pixel(at), corner ? qRgb(255, 255, 255) : qRgb(0x80, 0x80, 0x80)) << cell;
      }
    }
  }
  // Card 1 stands top left, card 2 top right, card 6 bottom right; the drawing ends well inside the page.
  EXPECT_LT(page.Cell(1, 0, 1).Left, page.Cell(2, 0, 1).Left);
  EXPECT_EQ(page.Cell(1, 0, 1).Top, page.Cell(2, 0, 1).Top);
  EXPECT_GT(page.Cell(6, 4, 5).Top, page.Cell(4, 4, 5).Top);
  EXPECT_EQ(page.Cell(1, 2, 3).Caption, "Free");
  // Below the last row of cards the page is blank.
  const QImage below = image.copy(0, 15600 / 15, image.width(), image.height() - 15600 / 15);
  for (int y = 0; y < below.height(); y += 7)
    for (int x = 0; x < below.width(); x += 7) ASSERT_EQ(below.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  page.Unload();
}

// ---- The print job ------------------------------------------------------------------------------------------

// The pages of a PDF file and where its images stand on them, in points from the page's lower left corner.
struct PdfLayout {
  int pages = 0;
  QRectF page;
  std::vector<QRectF> images;
};

// A PDF transformation [a b c d e f]: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // This transformation, then `then`.
  Matrix Then(const Matrix& then) const {
    return {a * then.a + b * then.c,     a * then.b + b * then.d,     c * then.a + d * then.c,
            c * then.b + d * then.d,     e * then.a + f * then.c + then.e, e * then.b + f * then.d + then.f};
  }
  QPointF Map(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
};

// Follows the graphics state of a content stream (q, Q, cm) to each image it draws (Do).
void ReadContent(const QByteArray& content, std::vector<QRectF>& images) {
  std::vector<Matrix> saved;
  Matrix ctm;
  std::vector<double> operands;
  for (const QByteArray& token : content.simplified().split(' ')) {
    bool number = false;
    const double v = token.toDouble(&number);
    if (number) {
      operands.push_back(v);
      continue;
    }
    if (token == "q") {
      saved.push_back(ctm);
    } else if (token == "Q" && !saved.empty()) {
      ctm = saved.back();
      saved.pop_back();
    } else if (token == "cm" && operands.size() >= 6) {
      const auto* m = &operands[operands.size() - 6];
      ctm = Matrix{m[0], m[1], m[2], m[3], m[4], m[5]}.Then(ctm);
    } else if (token == "Do") {
      images.push_back(QRectF(ctm.Map(0, 0), ctm.Map(1, 1)).normalized());
    }
    if (!token.startsWith('/')) operands.clear();
  }
}

PdfLayout ReadPdf(const std::string& path) {
  PdfLayout layout;
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return layout;
  const QByteArray pdf = f.readAll();
  const QString text = QString::fromLatin1(pdf);
  for (auto it = QRegularExpression(R"(/Type\s*/Page[^s])").globalMatch(text); it.hasNext(); it.next()) ++layout.pages;
  const QRegularExpressionMatch box =
      QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(text);
  if (box.hasMatch()) layout.page = QRectF(0, 0, box.captured(1).toDouble(), box.captured(2).toDouble());
  // The content streams: every stream but the images', inflated where compressed.
  qsizetype from = 0;
  while (true) {
    const qsizetype start = pdf.indexOf("stream\n", from);
    if (start < 0) break;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    const qsizetype open = std::max<qsizetype>(0, pdf.lastIndexOf("<<", start));
    const QByteArray dict = pdf.mid(open, start - open);
    if (!dict.contains("/Subtype /Image")) {
      QByteArray data = pdf.mid(start + 7, end - start - 7);
      if (dict.contains("/FlateDecode")) {
        QByteArray sized(4, '\0');
        const quint32 room = 64u << 20;
        for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((room >> (24 - 8 * i)) & 0xFF);
        data = qUncompress(sized + data);
      }
      ReadContent(data, layout.images);
    }
    from = end + 9;
  }
  return layout;
}

TEST_F(CardSheetTest, PrintingPrintsOnePageWithTheSixCardsInsideThePrintablePage) {
  PrintPatternV5& w = Open();
  ChooseInList(w, "Big X Game");
  const auto captions = CardCaptions(w, 1);
  const std::string pdf = PathIn("cards.pdf");
  forms::testing::PrintToPdf(pdf);
  Click(w.PrintOutCardButton);
  EXPECT_EQ(forms::testing::PrintJobs(), 1);
  EXPECT_EQ(Boxes().size(), 1u) << "no message but the folder's";
  EXPECT_FALSE(::PrintOutCardsV5.Loaded()) << "the page closes after printing";
  EXPECT_TRUE(w.PrintOutCardButton.Enabled);
  EXPECT_EQ(CardCaptions(w, 1), captions);

  const PdfLayout layout = ReadPdf(pdf);
  EXPECT_EQ(layout.pages, 1);
  ASSERT_EQ(layout.images.size(), 1u);
  const QRectF& page = layout.page;
  const QRectF& image = layout.images[0];
  EXPECT_TRUE(page.contains(image)) << "image " << image.x() << "," << image.y() << " " << image.width() << "x"
                                    << image.height() << " on a page of " << page.width() << "x" << page.height();
  // Its proportions are the page's: 8.5 by 13.
  EXPECT_NEAR(image.width() / image.height(), 12240.0 / 18720.0, 0.01);
  EXPECT_GT(image.height(), 0.8 * page.height()) << "as large as the page takes";

  // Printing again prints the same sheet again, from a page rebuilt afresh.
  Click(w.PrintOutCardButton);
  EXPECT_EQ(forms::testing::PrintJobs(), 2);
}

TEST_F(CardSheetTest, ThePagePrintsAtFullSizeWhereThePaperTakesItAndScaledDownKeepingItsShapeWhereNot) {
  // The page is 8.5 by 13 inches, 612 by 936 points; every printer here leaves a quarter inch (18 points) it
  // cannot mark all round, and the page stands at the printable area's top-left corner.
  struct Paper {
    const char* what;
    double widthMm, heightMm;
    double width;  // the width the page prints at, in points
  };
  const Paper papers[] = {
      {"A3", 297, 420, 612},
      {"12 by 14 inches", 304.8, 355.6, 612},
      {"Legal", 215.9, 355.6, 8 * 72},               // as wide as the printable area
      {"A4", 210, 297, (297 / 25.4 - 0.5) * 72 * 8.5 / 13},  // as high as the printable area
  };
  PrintPatternV5& w = Open();
  for (const Paper& p : papers) {
    SCOPED_TRACE(p.what);
    const std::string pdf = PathIn(std::string(p.what) + ".pdf");
    forms::testing::PrintToPdf(pdf, p.widthMm, p.heightMm);
    Click(w.PrintOutCardButton);
    const PdfLayout layout = ReadPdf(pdf);
    ASSERT_EQ(layout.images.size(), 1u);
    const QRectF& image = layout.images[0];
    EXPECT_NEAR(image.width(), p.width, 1.0);
    EXPECT_NEAR(image.height(), p.width * 13 / 8.5, 1.5);
    EXPECT_NEAR(image.left(), 18, 1.0);
    EXPECT_NEAR(layout.page.height() - image.bottom(), 18, 1.0) << "from the top of the printable area";
  }
}

TEST_F(CardSheetTest, WithNoPrinterOrAFailedJobTheHostIsToldAndNothingIsLeftChanged) {
  PrintPatternV5& w = Open();
  ChooseInList(w, "Arrow Game");
  const auto captions = CardCaptions(w, 2);
  const bingo::CellSet grey = GreyCells(w, 2);
  forms::testing::NoPrinter();
  Click(w.PrintOutCardButton);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[1].prompt.find("No printer"), std::string::npos);
  forms::testing::FailingPrinter();
  Click(w.PrintOutCardButton);
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_NE(Boxes()[2].prompt.find("could not print"), std::string::npos);
  EXPECT_EQ(forms::testing::PrintJobs(), 0);
  EXPECT_FALSE(::PrintOutCardsV5.Loaded());
  EXPECT_EQ(CardCaptions(w, 2), captions);
  EXPECT_EQ(GreyCells(w, 2), grey);
  EXPECT_TRUE(w.PrintOutCardButton.Enabled);
  EXPECT_FALSE(w.Busy());
}

}  // namespace
}  // namespace cards_test
