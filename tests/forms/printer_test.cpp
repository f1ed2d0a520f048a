// The printer: its page, where pictures land on it, and print jobs that keep out of each other's way. The
// test printer writes a PDF file; the tests read back where each picture was placed on each sheet.

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <functional>

#include "support/world.h"

namespace {

// A rectangle on a sheet, in twips from the sheet's top-left corner.
struct SheetRect {
  double left, top, width, height;
};

// One sheet of a PDF file the test printer wrote: its size and the pictures on it, in twips.
struct PdfSheet {
  double width = 0, height = 0;
  std::vector<SheetRect> pictures;
};

constexpr double kTwipsPerPoint = 20;

// The content stream of PDF object `id`, inflated.
QByteArray ContentStream(const QByteArray& pdf, int id) {
  int at = pdf.indexOf("\n" + QByteArray::number(id) + " 0 obj");
  if (at < 0) return {};
  int start = pdf.indexOf("stream\n", at) + 7;
  int end = pdf.indexOf("\nendstream", start);
  QByteArray deflated = pdf.mid(start, end - start);
  QByteArray sized(4, '\0');  // what qUncompress wants in front: a guess at the inflated size
  qToBigEndian<quint32>(static_cast<quint32>(deflated.size() * 8), sized.data());
  return qUncompress(sized + deflated);
}

// Follows the drawing operators of a sheet and notes where each picture lands: the unit square of an image
// under the transformation in force.
std::vector<SheetRect> PicturesDrawn(const QByteArray& content, double sheetHeightPoints) {
  struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Matrix Then(const Matrix& m) const {  // this transformation, then m
      return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
              e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
    }
  };
  std::vector<Matrix> saved;
  Matrix now;
  std::vector<double> operands;
  std::vector<SheetRect> found;
  for (const QByteArray& word : content.simplified().split(' ')) {
    bool number = false;
    double v = word.toDouble(&number);
    if (number) {
      operands.push_back(v);
      continue;
    }
    if (word == "q") {
      saved.push_back(now);
    } else if (word == "Q" && !saved.empty()) {
      now = saved.back();
      saved.pop_back();
    } else if (word == "cm" && operands.size() >= 6) {
      auto o = operands.end() - 6;
      now = Matrix{o[0], o[1], o[2], o[3], o[4], o[5]}.Then(now);
    } else if (word == "Do") {
      double xs[] = {now.e, now.a + now.e, now.c + now.e, now.a + now.c + now.e};
      double ys[] = {now.f, now.b + now.f, now.d + now.f, now.b + now.d + now.f};
      auto [x0, x1] = std::minmax_element(std::begin(xs), std::end(xs));
      auto [y0, y1] = std::minmax_element(std::begin(ys), std::end(ys));
      found.push_back({*x0 * kTwipsPerPoint, (sheetHeightPoints - *y1) * kTwipsPerPoint,
                       (*x1 - *x0) * kTwipsPerPoint, (*y1 - *y0) * kTwipsPerPoint});
    }
    if (!word.startsWith('/')) operands.clear();
  }
  return found;
}

std::vector<PdfSheet> ReadPdf(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = file.readAll();
  std::vector<PdfSheet> sheets;
  // A page object: its content stream and its sheet size, a line each.
  QRegularExpression page(R"(/Type /Page\n(?:[^>]*\n)*?/Contents (\d+) 0 R\n)"
                          R"((?:[^>]*\n)*?/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
    auto m = it.next();
    PdfSheet s;
    double heightPoints = m.captured(3).toDouble();
    s.width = m.captured(2).toDouble() * kTwipsPerPoint;
    s.height = heightPoints * kTwipsPerPoint;
    s.pictures = PicturesDrawn(ContentStream(pdf, m.captured(1).toInt()), heightPoints);
    sheets.push_back(std::move(s));
  }
  return sheets;
}

forms::Picture Solid(int widthPixels, int heightPixels, Qt::GlobalColor color = Qt::blue) {
  QImage img(widthPixels, heightPixels, QImage::Format_RGB32);
  img.fill(color);
  return forms::Picture(img);
}

// Sizes on paper come back from the PDF file rounded to a point or so.
constexpr double kTolerance = kTwipsPerPoint;

class PrinterTest : public orvik_test::World {
 protected:
  // Prints with the test printer to a file of its own and reads back what was printed.
  std::vector<PdfSheet> PrintedBy(const std::string& name, const std::function<bool()>& print) {
    forms::testing::PrintToPdf(PathIn(name));
    EXPECT_TRUE(print());
    return ReadPdf(PathIn(name));
  }
};

TEST_F(PrinterTest, ThePageIsTheTestPrintersA4WithItsPrintableAreaInside) {
  const double a4Width = 210 / 25.4 * 1440, a4Height = 297 / 25.4 * 1440;
  // Whatever the printer, a layout can be made: with none, or one that fails, the page is a default set-up's.
  const std::function<void()> printers[] = {[this] { forms::testing::PrintToPdf(PathIn("page.pdf")); },
                                            [] { forms::testing::NoPrinter(); },
                                            [] { forms::testing::FailingPrinter(); }};
  for (const auto& choose : printers) {
    choose();
    EXPECT_NEAR(forms::Printer.PageWidth(), a4Width, 1);
    EXPECT_NEAR(forms::Printer.PageHeight(), a4Height, 1);
    const forms::PageArea area = forms::Printer.PrintableArea();
    EXPECT_GT(area.Left, 0) << "a printer cannot mark the very edge of the sheet";
    EXPECT_GT(area.Top, 0);
    EXPECT_LE(area.Left + area.Width, forms::Printer.PageWidth());
    EXPECT_LE(area.Top + area.Height, forms::Printer.PageHeight());
    EXPECT_GT(area.Width, forms::Printer.PageWidth() * 0.9f);
    EXPECT_GT(area.Height, forms::Printer.PageHeight() * 0.9f);
  }
  EXPECT_FALSE(forms::FileExists(PathIn("page.pdf"))) << "asking for the page prints nothing";
  auto sheets = PrintedBy("page.pdf", [] {
    forms::Printer.PaintPicture(Solid(10, 10), 0, 0);
    return forms::Printer.EndDoc();
  });
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_NEAR(sheets[0].width, forms::Printer.PageWidth(), kTolerance);
  EXPECT_NEAR(sheets[0].height, forms::Printer.PageHeight(), kTolerance);
}

TEST_F(PrinterTest, APictureIsPlacedFromThePrintableAreasCorner) {
  struct Case {
    float x, y, width, height;  // as asked, in twips
    int pixelsWide, pixelsHigh;
    double expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 100, 50, 1500, 750},            // at the corner, at its own size (15 twips a pixel)
      {1440, 2880, 2880, 1440, 100, 50, 2880, 1440},  // an inch across and two down, scaled
      {7200, 360, 0, 0, 40, 80, 600, 1200},
  };
  forms::testing::PrintToPdf(PathIn("placed.pdf"));
  const forms::PageArea area = forms::Printer.PrintableArea();
  auto sheets = PrintedBy("placed.pdf", [&] {
    for (const Case& c : cases) {
      forms::Printer.PaintPicture(Solid(c.pixelsWide, c.pixelsHigh), c.x, c.y, c.width, c.height);
    }
    return forms::Printer.EndDoc();
  });
  ASSERT_EQ(sheets.size(), 1u);
  ASSERT_EQ(sheets[0].pictures.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const SheetRect& r = sheets[0].pictures[i];
    EXPECT_NEAR(r.left, area.Left + cases[i].x, kTolerance);
    EXPECT_NEAR(r.top, area.Top + cases[i].y, kTolerance);
    EXPECT_NEAR(r.width, cases[i].expectedWidth, kTolerance);
    EXPECT_NEAR(r.height, cases[i].expectedHeight, kTolerance);
  }
}

TEST_F(PrinterTest, AFittedPictureFillsThePrintableAreaKeepingItsProportions) {
  const QSize shapes[] = {{400, 100}, {100, 800}, {784, 464}, {30, 40}};
  forms::testing::PrintToPdf(PathIn("fitted.pdf"));
  const forms::PageArea area = forms::Printer.PrintableArea();
  for (QSize shape : shapes) {
    SCOPED_TRACE(testing::Message() << shape.width() << " x " << shape.height());
    auto sheets =
        PrintedBy("fitted.pdf", [&] { return forms::Printer.PrintFitted(Solid(shape.width(), shape.height())); });
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].pictures.size(), 1u);
    const SheetRect& r = sheets[0].pictures[0];
    EXPECT_NEAR(r.left, area.Left, kTolerance);
    EXPECT_NEAR(r.top, area.Top, kTolerance);
    EXPECT_LE(r.width, area.Width + kTolerance);
    EXPECT_LE(r.height, area.Height + kTolerance);
    // It touches two opposite sides of the area and keeps its shape.
    EXPECT_NEAR(std::max(r.width / area.Width, r.height / area.Height), 1.0, 0.005);
    EXPECT_NEAR(r.width / r.height, static_cast<double>(shape.width()) / shape.height(), 0.01);
  }
}

// A small window to print.
class Note : public forms::Form {
 public:
  Note() : forms::Form("Note") {
    SetDesign(3000, 1500, forms::BorderStyle::FixedSingle, false, false);
    Add(Text, "Text", 120, 120, 2000, 300).Text("a note");
  }
  forms::Label Text;
};
forms::FormRef<Note> NoteWindow{"Note"};

TEST_F(PrinterTest, PrintingAWindowOrAFittedPictureLeavesAnotherDocumentBeingCollectedWhole) {
  struct Case {
    const char* what;
    std::function<bool()> print;
  };
  const Case cases[] = {
      {"a window", [] { return forms::Printer.PrintForm(*NoteWindow); }},
      {"a fitted picture", [] { return forms::Printer.PrintFitted(Solid(300, 200, Qt::green)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Another part of the program is half-way through a document of two pages.
    forms::Printer.PaintPicture(Solid(100, 50), 0, 0);
    forms::Printer.NewPage();
    forms::Printer.PaintPicture(Solid(100, 50), 1440, 1440);
    // Meanwhile this print is a job of its own: one sheet with its one picture.
    auto own = PrintedBy("own.pdf", c.print);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].pictures.size(), 1u);
    // The other document goes on and ends whole.
    forms::Printer.PaintPicture(Solid(100, 50), 2880, 2880);
    auto other = PrintedBy("other.pdf", [] { return forms::Printer.EndDoc(); });
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0].pictures.size(), 1u);
    EXPECT_EQ(other[1].pictures.size(), 2u);
  }
}

}  // namespace
