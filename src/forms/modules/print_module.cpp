// The print module: the system's default printer, or a PDF file standing in for it, through Qt Print Support.
// Loaded by the layer the first time it needs it.

#include <QPrinter>
#include <QPrinterInfo>

#include "forms/modules_p.h"

namespace {

using forms::modules::PrintTarget;

class PrinterTarget : public PrintTarget {
 public:
  explicit PrinterTarget(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
  QPaintDevice* Device() override { return printer_.get(); }
  QPageLayout Page() const override { return printer_->pageLayout(); }
  int Resolution() const override { return printer_->resolution(); }
  bool NewPage() override { return printer_->newPage(); }
  bool Failed() const override { return printer_->printerState() == QPrinter::Error; }

 private:
  std::unique_ptr<QPrinter> printer_;
};

class Printers : public forms::modules::PrintModule {
 public:
  std::unique_ptr<PrintTarget> DefaultPrinter() override {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Its own paper, printable as far as it can mark: the coordinates start at the first spot it can reach.
    printer->setPageSize(info.defaultPageSize());
    const QPageLayout layout = printer->pageLayout();
    printer->setPageMargins(layout.minimumMargins(), layout.units());
    return std::make_unique<PrinterTarget>(std::move(printer));
  }

  std::unique_ptr<PrintTarget> PdfFile(const QString& path, const QPageLayout& page) override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(page);
    return std::make_unique<PrinterTarget>(std::move(printer));
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT forms::modules::PrintModule* OrvikPrintModule() {
  static Printers printers;
  return &printers;
}
