/*
 * Loads a shared library at run time and hands over the printer its exported function makes.
 */
#include "ui/SheetPrinter.h"

#include <QDir>
#include <QLibrary>

std::unique_ptr<SheetPrinter> LoadSheetPrinter(const QString& folder, QString* error) {
  // Loaded, the module stays until the program ends.
  QLibrary module(QDir(folder).filePath(QStringLiteral("gaseos-print.so")));
  const auto make = reinterpret_cast<MakeSheetPrinter>(module.resolve(MakeSheetPrinterName));
  // Null covers both a library that fails to load and one without the function.
  if (make == nullptr) {
    *error = module.errorString();
    return nullptr;
  }
  return std::unique_ptr<SheetPrinter>(make());
}
