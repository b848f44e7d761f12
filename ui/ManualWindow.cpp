/*
 * Builds the manual's dialog around a text browser that loads a built-in Markdown resource, and
 * returns it unshown for the caller to open.
 */
#include "ui/ManualWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QDialog* MakeManualWindow(QWidget* parent) {
  // A non-null parent owns the dialog. Closing only hides it, since deletion on close is not
  // requested.
  auto* window = new QDialog(parent);
  window->setObjectName(QStringLiteral("ManualWindow"));
  window->setWindowTitle(QApplication::translate("ManualWindow", "Gas EOS Calculator User Manual"));
  window->setWindowFlag(Qt::WindowMaximizeButtonHint);
  // The calculator's form is drawn in a small face of its own; the manual reads in the desktop's.
  window->setFont(QApplication::font());
  auto* text = new QTextBrowser(window);
  text->setObjectName(QStringLiteral("ManualText"));
  text->setAccessibleName(QApplication::translate("ManualWindow", "User manual"));
  text->setSource(QUrl(QStringLiteral("qrc:/manual.md")), QTextDocument::MarkdownResource);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  // The Close button has the reject role, so it raises rejected.
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
  auto* column = new QVBoxLayout(window);
  column->addWidget(text);
  column->addWidget(buttons);
  // Measured after the font is set: an M of 10 px and lines of 16 px give 620 by 576.
  const int em = text->fontMetrics().horizontalAdvance(QLatin1Char('M'));
  window->resize(62 * em, 36 * text->fontMetrics().lineSpacing());
  return window;
}
