#include "ui/ManualWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>

namespace {

// The manual's headings, for the catalogue; the catalogue test holds these to docs/manual.md.
[[maybe_unused]] constexpr std::array Headings{
    QT_TRANSLATE_NOOP("Manual", "Gas EOS Calculator — User Manual"),
    QT_TRANSLATE_NOOP("Manual", "What it computes"),
    QT_TRANSLATE_NOOP("Manual", "Where the results can be trusted"),
    QT_TRANSLATE_NOOP("Manual", "How far the equation is from the real gas"),
    QT_TRANSLATE_NOOP("Manual", "A worked example"),
    QT_TRANSLATE_NOOP("Manual", "The chart"),
    QT_TRANSLATE_NOOP("Manual", "The keyboard"),
    QT_TRANSLATE_NOOP("Manual", "Notes and failures"),
    QT_TRANSLATE_NOOP("Manual", "When something cannot be computed"),
    QT_TRANSLATE_NOOP("Manual", "Notes"),
    QT_TRANSLATE_NOOP("Manual", "Taking results out"),
    QT_TRANSLATE_NOOP("Manual", "Printing and the calculation sheet"),
    QT_TRANSLATE_NOOP("Manual", "In another language"),
    QT_TRANSLATE_NOOP("Manual", "Themes and window sizes"),
    QT_TRANSLATE_NOOP("Manual", "From the command line"),
    QT_TRANSLATE_NOOP("Manual", "Accessibility"),
    QT_TRANSLATE_NOOP("Manual", "Files and settings"),
};

constexpr const char* LanguageNote =
    QT_TRANSLATE_NOOP("ManualWindow",
                      "This manual is written in English only. The window shows its texts and "
                      "messages in your language; the tables of the manual quote them in English.");

// The manual is one English text, the one the package installs, quoting the window's texts and
// messages as English keeps them; it reads in any language with its headings in the user's, and
// under a note that says so where the window speaks another language than English.
QString Manual() {
  QFile file(QStringLiteral(":/manual.md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  for (QString& line : lines) {
    const qsizetype level = line.indexOf(QLatin1Char(' '));
    if (!line.startsWith(QLatin1Char('#')) || level < 1) continue;
    const QString heading = line.mid(level + 1).trimmed();
    line = line.left(level + 1) + QApplication::translate("Manual", heading.toUtf8().constData());
  }
  const QString note = QApplication::translate("ManualWindow", LanguageNote);
  if (note != QLatin1String(LanguageNote) && !lines.isEmpty()) {
    lines.insert(1, QStringLiteral("\n*") + note + QStringLiteral("*"));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

QDialog* MakeManualWindow(QWidget* parent) {
  Q_INIT_RESOURCE(manual);
  auto* window = new QDialog(parent);
  window->setObjectName(QStringLiteral("ManualWindow"));
  window->setWindowTitle(QApplication::translate("ManualWindow", "Gas EOS Calculator User Manual"));
  window->setWindowFlag(Qt::WindowMaximizeButtonHint);
  // The calculator's form is drawn in a small face of its own; the manual reads in the desktop's.
  window->setFont(QApplication::font());
  auto* text = new QTextBrowser(window);
  text->setObjectName(QStringLiteral("ManualText"));
  text->setAccessibleName(QApplication::translate("ManualWindow", "User manual"));
  text->setSearchPaths({QStringLiteral(":/")});  // the manual's images, built in beside it
  text->setMarkdown(Manual());
  // A caret that the arrow keys move, so that a screen reader reads the manual line by line.
  text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
  auto* column = new QVBoxLayout(window);
  column->addWidget(text);
  column->addWidget(buttons);
  const int em = text->fontMetrics().horizontalAdvance(QLatin1Char('M'));
  window->resize(62 * em, 36 * text->fontMetrics().lineSpacing());
  return window;
}
