// The print module: the one part of the window that needs Qt's print support.

#include <QPrintDialog>
#include <QPrinter>

#include "ui/SheetPrinter.h"

namespace {

// Holds one QPrinter for its whole life, so what the dialog sets is what Device() later draws
// with.
class QtSheetPrinter : public SheetPrinter {
 public:
  QPrinter& Printer() override { return printer_; }
  QPagedPaintDevice& Device() override { return printer_; }
  bool IntoFile() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
  QString FileName() const override { return printer_.outputFileName(); }
  void SetFileName(const QString& path) override { printer_.setOutputFileName(path); }
  void SetDocName(const QString& name) override { printer_.setDocName(name); }
  QString Name() const override { return printer_.printerName(); }
  bool Failed() const override { return printer_.printerState() == QPrinter::Error; }

  void Ask(QWidget* parent, std::function<void()> accepted) override {
    // The dialog works on printer_ through a pointer, so this object must outlive it.
    auto* dialog = new QPrintDialog(&printer_, parent);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling the dialog runs nothing.
    QObject::connect(dialog, &QDialog::accepted, dialog, std::move(accepted));
    dialog->open();
  }

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

// extern "C" keeps the name unmangled; it must match MakeSheetPrinterName, which the loader looks
// up as text. The caller owns the new object.
extern "C" Q_DECL_EXPORT SheetPrinter* gaseos_make_sheet_printer() {
  return new QtSheetPrinter;
}
