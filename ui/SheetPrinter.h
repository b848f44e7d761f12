#pragma once
// The printer the calculation sheet goes to. Qt's print support is a large library that every
// start-up would map and bind, and most sessions never print, so the printer lives in a module of
// its own (gaseos-print.so, beside the window program), loaded the first time Print is chosen.

#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

class SheetPrinter {
 public:
  virtual ~SheetPrinter() = default;

  // The printer itself, for whoever sets it up in place of the print dialog.
  virtual QPrinter& Printer() = 0;
  // The printer as a paged device: its paper, margins and layout, and the sheet drawn on it.
  virtual QPagedPaintDevice& Device() = 0;
  // Whether it prints into a PDF file, and which, rather than on a printer.
  virtual bool IntoFile() const = 0;
  virtual QString FileName() const = 0;
  virtual void SetFileName(const QString& path) = 0;
  virtual void SetDocName(const QString& name) = 0;
  virtual QString Name() const = 0;
  // Whether the last job failed on the printer's side.
  virtual bool Failed() const = 0;
  // Opens the print dialog, window-modal over `parent`; `accepted` runs if the user prints.
  virtual void Ask(QWidget* parent, std::function<void()> accepted) = 0;
};

// The printer of the module in `folder`, or none with the reason in `error`. The window looks
// only beside its own program: a module found by any other path could be anyone's.
std::unique_ptr<SheetPrinter> LoadSheetPrinter(const QString& folder, QString* error);

// The function the module exports under that name.
using MakeSheetPrinter = SheetPrinter* (*)();
inline constexpr const char* MakeSheetPrinterName = "gaseos_make_sheet_printer";
