#include "forms/printer.h"

#include <QPageLayout>
#include <QPainter>

#include "forms/form.h"
#include "forms/modules_p.h"
#include "forms/runtime_p.h"
#include "forms/services.h"
#include "forms/widgets_p.h"

namespace forms {

struct PrinterObject::Op {
  enum Kind { PictureAt, PictureFitted, Text, LineOp } kind = PictureAt;
  QImage image;
  float x = 0, y = 0, w = 0, h = 0;
  std::string text;
  Colour color = 0;
  bool box = false, filled = false;
};

PrinterObject Printer;

PrinterObject::PrinterObject() = default;
PrinterObject::~PrinterObject() = default;

namespace {
constexpr float kLineTwips = 240.0f;  // one line of the printer's default 12-point text
}

void PrinterObject::PaintPicture(const Picture& pic, float x, float y, float width, float height) {
  if (pages_.empty()) pages_.emplace_back();
  Op op;
  op.kind = Op::PictureAt;
  op.image = pic.Image();
  op.x = x;
  op.y = y;
  op.w = width;
  op.h = height;
  pages_.back().push_back(std::move(op));
}

void PrinterObject::Print(const std::string& text) {
  if (pages_.empty()) pages_.emplace_back();
  if (!text.empty()) {
    Op op;
  op.kind = Op::Text;
    op.text = text;
    op.y = cursorY_;
    pages_.back().push_back(std::move(op));
  }
  cursorY_ += kLineTwips;
}

void PrinterObject::Line(float x1, float y1, float x2, float y2, Colour color, bool box, bool filled) {
  if (pages_.empty()) pages_.emplace_back();
  Op op;
  op.kind = Op::LineOp;
  op.x = x1;
  op.y = y1;
  op.w = x2;
  op.h = y2;
  op.color = color;
  op.box = box;
  op.filled = filled;
  pages_.back().push_back(std::move(op));
}

void PrinterObject::NewPage() {
  pages_.emplace_back();
  cursorY_ = 0;
}

void PrinterObject::KillDoc() {
  pages_.clear();
  cursorY_ = 0;
}

namespace {

constexpr int kTwipsPerInch = 1440;  // a twip is a dot of a 1440-dpi device

// The page of a default set-up: A4, with an edge of a quarter of an inch all round that the printer cannot
// mark, as desktop printers have. A computer with no printer at all has it, and so has the test printer, on
// the paper a test gives it.
QPageLayout DefaultSetUpPage(const QPageSize& paper = QPageSize(QPageSize::A4)) {
  const double edge = 25.4 / 4;
  return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(edge, edge, edge, edge), QPageLayout::Millimeter);
}

// The printer a job goes to, with its page set up: the system's default printer on its default paper, or in
// tests the PDF file standing in for it. Null where there is no printer to go to, and where the print module
// cannot be loaded: then `problem` says why.
std::unique_ptr<modules::PrintTarget> OpenPrinter(std::string* problem) {
  auto& s = runtime::S();
  if (s.testing && (s.printTarget.empty() || s.printTarget == "<none>" || s.printTarget == "<fail>")) return nullptr;
  modules::PrintModule* printing = modules::Print(modules::Folders(), problem);
  if (printing == nullptr) return nullptr;
  if (s.testing) {
    return printing->PdfFile(QString::fromStdString(s.printTarget),
                             DefaultSetUpPage(QPageSize(QSizeF(s.paperWidthMm, s.paperHeightMm),
                                                        QPageSize::Millimeter, {}, QPageSize::ExactMatch)));
  }
  return printing->DefaultPrinter();
}

// Without a printer to ask, and without the print module, a layout is made on the page of a default set-up.
QPageLayout CurrentPage() {
  std::string problem;
  auto printer = OpenPrinter(&problem);
  return printer != nullptr ? printer->Page() : DefaultSetUpPage();
}

// The sheet in twips, turned as printed. Taken from its size in millimetres, which is exact for A4 and Letter
// alike (the size in points is rounded to whole points).
QSize SheetInTwips(const QPageLayout& page) {
  const QSizeF mm = page.pageSize().size(QPageSize::Millimeter);
  const QSize twips(qRound(mm.width() * kTwipsPerInch / 25.4), qRound(mm.height() * kTwipsPerInch / 25.4));
  return page.orientation() == QPageLayout::Landscape ? twips.transposed() : twips;
}

void ReportNoPrinter() {
  MsgBox("No printer is set up on this computer.\r\n\r\nInstall a printer, make it the default printer and try "
         "again. Nothing was printed.",
         kOkOnly | kWarningSign);
}

void ReportNoPrintModule(const std::string& problem) {
  MsgBox(modules::Message(
             "Printing is not available: the program's print module could not be loaded. Nothing was printed.",
             problem),
         kOkOnly | kWarningSign);
}

void ReportPrintFailed() {
  MsgBox("The printer could not print the page.\r\n\r\nCheck that the printer is switched on, has paper and is "
         "ready, then try again.",
         kOkOnly | kWarningSign);
}

}  // namespace

float PrinterObject::PageWidth() const { return static_cast<float>(SheetInTwips(CurrentPage()).width()); }

float PrinterObject::PageHeight() const { return static_cast<float>(SheetInTwips(CurrentPage()).height()); }

PageArea PrinterObject::PrintableArea() const {
  const QPageLayout page = CurrentPage();
  const QSize sheet = SheetInTwips(page);
  const QMargins edge = page.marginsPixels(kTwipsPerInch);
  return {static_cast<float>(edge.left()), static_cast<float>(edge.top()),
          static_cast<float>(sheet.width() - edge.left() - edge.right()),
          static_cast<float>(sheet.height() - edge.top() - edge.bottom())};
}

bool PrinterObject::EndDoc() {
  auto pages = std::move(pages_);
  pages_.clear();
  cursorY_ = 0;
  if (pages.empty()) return true;

  auto& s = runtime::S();
  const bool simulateFailure = s.testing && s.printTarget == "<fail>";
  std::string problem;
  std::unique_ptr<modules::PrintTarget> printer = OpenPrinter(&problem);
  if (!problem.empty()) {
    ReportNoPrintModule(problem);
    return false;
  }
  if (printer == nullptr && !simulateFailure) {
    ReportNoPrinter();
    return false;
  }

  // The painter's origin is the printable area's top-left corner (the printer does not print the full page).
  QPainter p;
  if (simulateFailure || !p.begin(printer->Device())) {
    ReportPrintFailed();
    return false;
  }
  const double scale = printer->Resolution() / static_cast<double>(kTwipsPerInch);  // device dots per twip
  const QRectF printable = printer->Page().paintRectPixels(printer->Resolution());
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer->NewPage();
    for (const Op& op : pages[i]) {
      switch (op.kind) {
        case Op::PictureAt: {
          double w = op.w > 0 ? op.w : op.image.width() * kTwipsPerPixel;
          double h = op.h > 0 ? op.h : op.image.height() * kTwipsPerPixel;
          p.drawImage(QRectF(op.x * scale, op.y * scale, w * scale, h * scale), op.image);
          break;
        }
        case Op::PictureFitted: {
          QSizeF target = QSizeF(op.image.size()).scaled(printable.size(), Qt::KeepAspectRatio);
          p.drawImage(QRectF(QPointF(0, 0), target), op.image);
          break;
        }
        case Op::Text: {
          QFont f("Liberation Sans");
          f.setPointSizeF(12);
          p.setFont(f);
          p.setPen(Qt::black);
          p.drawText(QPointF(0, (op.y + kLineTwips * 0.8) * scale), QString::fromStdString(op.text));
          break;
        }
        case Op::LineOp: {
          QColor c = ToQColor(op.color);
          p.setPen(QPen(c, std::max(1.0, scale * 15)));
          if (op.box) {
            QRectF r(QPointF(op.x * scale, op.y * scale), QPointF(op.w * scale, op.h * scale));
            if (op.filled) p.fillRect(r.normalized(), c);
            else p.drawRect(r.normalized());
          } else {
            p.drawLine(QPointF(op.x * scale, op.y * scale), QPointF(op.w * scale, op.h * scale));
          }
          break;
        }
      }
    }
  }
  bool ok = p.end() && !printer->Failed();
  if (!ok) {
    ReportPrintFailed();
    return false;
  }
  ++s.printJobs;
  return true;
}

bool PrinterObject::PrintForm(Form& form) {
  PrinterObject job;
  job.PaintPicture(CaptureForm(form), 0, 0);
  return job.EndDoc();
}

bool PrinterObject::PrintFitted(const Picture& pic) {
  PrinterObject job;
  job.pages_.emplace_back();
  Op op;
  op.kind = Op::PictureFitted;
  op.image = pic.Image();
  job.pages_.back().push_back(std::move(op));
  return job.EndDoc();
}

}  // namespace forms
