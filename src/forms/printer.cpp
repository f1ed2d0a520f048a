#include "forms/printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "forms/form.h"
#include "forms/runtime_p.h"
#include "forms/services.h"
#include "forms/widgets_p.h"

namespace forms {

struct PrinterObject::Op {
  enum Kind { PictureAt, PictureFitted, Text, LineOp } kind = PictureAt;
  QImage image;
  float x = 0, y = 0, w = 0, h = 0;
  std::string text;
  OleColor color = 0;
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

void PrinterObject::Line(float x1, float y1, float x2, float y2, OleColor color, bool box, bool filled) {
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

float PrinterObject::PageWidth() const { return 12240.0f; }
float PrinterObject::PageHeight() const { return 15840.0f; }

bool PrinterObject::EndDoc() {
  auto pages = std::move(pages_);
  pages_.clear();
  cursorY_ = 0;
  if (pages.empty()) return true;

  auto& s = runtime::S();
  std::unique_ptr<QPrinter> printer;
  bool simulateFailure = false;
  if (s.testing) {
    if (s.printTarget == "<none>" || s.printTarget.empty()) {
      MsgBox("No printer is set up on this computer.\r\n\r\nInstall a printer, make it the default printer and try "
             "again. Nothing was printed.",
             vbOKOnly | vbExclamation);
      return false;
    }
    if (s.printTarget == "<fail>") {
      simulateFailure = true;
    } else {
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(s.printTarget));
    }
  } else {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      MsgBox("No printer is set up on this computer.\r\n\r\nInstall a printer, make it the default printer and try "
             "again. Nothing was printed.",
             vbOKOnly | vbExclamation);
      return false;
    }
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }

  QPainter p;
  if (simulateFailure || !p.begin(printer.get())) {
    MsgBox("The printer could not print the page.\r\n\r\nCheck that the printer is switched on, has paper and is "
           "ready, then try again.",
           vbOKOnly | vbExclamation);
    return false;
  }
  const double scale = printer->resolution() / 1440.0;  // device dots per twip
  const QRectF paper = printer->pageLayout().paintRectPixels(printer->resolution());
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer->newPage();
    for (const Op& op : pages[i]) {
      switch (op.kind) {
        case Op::PictureAt: {
          double w = op.w > 0 ? op.w : op.image.width() * kTwipsPerPixel;
          double h = op.h > 0 ? op.h : op.image.height() * kTwipsPerPixel;
          p.drawImage(QRectF(op.x * scale, op.y * scale, w * scale, h * scale), op.image);
          break;
        }
        case Op::PictureFitted: {
          QSizeF target = QSizeF(op.image.size()).scaled(paper.size(), Qt::KeepAspectRatio);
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
  bool ok = p.end() && printer->printerState() != QPrinter::Error;
  if (!ok) {
    MsgBox("The printer could not print the page.\r\n\r\nCheck that the printer is switched on, has paper and is "
           "ready, then try again.",
           vbOKOnly | vbExclamation);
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
