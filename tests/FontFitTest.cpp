// The window as a clean system draws it: fontconfig sees only the font files of the packages
// the .deb depends on (FONT_FILES, colon-separated), and every fixed text must fit its box in
// the face the window gets from them. Controls are found by objectName only.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/MainWindow.h"

namespace {

QStringList FontFiles() {
  return QString::fromLocal8Bit(qgetenv("FONT_FILES")).split(':', Qt::SkipEmptyParts);
}

// A fontconfig set-up with the system's rules but no font folder except one holding links to
// the given files; the user's own fonts and settings are kept out as well.
bool ExposeOnly(const QStringList& files, const QString& root) {
  const QDir dir(root);
  if (!dir.mkpath("fonts") || !dir.mkpath("cache") || !dir.mkpath("home")) return false;
  for (const QString& file : files) {
    if (!QFile::link(file, dir.filePath("fonts/" + QFileInfo(file).fileName()))) return false;
  }
  QFile conf(dir.filePath("fonts.conf"));
  if (!conf.open(QIODevice::WriteOnly)) return false;
  conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                            "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                            "<fontconfig>\n"
                            "  <dir>%1</dir>\n"
                            "  <cachedir>%2</cachedir>\n"
                            "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                            "</fontconfig>\n")
                 .arg(dir.filePath("fonts"), dir.filePath("cache"))
                 .toUtf8());
  conf.close();
  const QByteArray home = dir.filePath("home").toLocal8Bit();
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    qputenv(name, home);
  }
  qputenv("FONTCONFIG_FILE", dir.filePath("fonts.conf").toLocal8Bit());
  return true;
}

// QLineEdit keeps this much space of its own on either side of its text.
constexpr int LineEditTextMargin = 2;

QRect LineEditRoom(const QLineEdit* box) {
  QStyleOptionFrame panel;
  panel.initFrom(box);
  panel.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box);
  const QMargins text = box->textMargins();
  return box->style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, box)
      .adjusted(text.left() + LineEditTextMargin, text.top(), -text.right() - LineEditTextMargin,
                -text.bottom());
}

// A line edit scrolls its text, cutting off its start, unless the rounded width of the text,
// one pixel and the cursor fit: the text alone fitting is not enough.
QSize LineEditNeeds(const QLineEdit* box, const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  const int cursor = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box);
  return {qRound(line.naturalTextWidth()) + 1 + cursor, QFontMetrics(font).height()};
}

QRect ButtonRoom(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

QRect LabelRoom(const QLabel* label) {
  const int m = label->margin();
  return label->contentsRect().adjusted(m, m, -m, -m);
}

// The space a text takes when drawn into ROOM, wrapped or not, as the widget draws it.
QSize Needed(const QFont& font, const QRect& room, int flags, const QString& text) {
  return QFontMetrics(font).boundingRect(room, flags, text).size();
}

// A single line may stand taller than its box as long as no letter is cut: the height needed
// is the box's own plus what the ink of the letters reaches beyond it, above or below.
QSize NeededOnOneLine(const QFont& font, const QRect& room, Qt::Alignment align,
                      const QString& text) {
  const QFontMetricsF metrics(font);
  const qreal line = metrics.ascent() + metrics.descent();
  qreal baseline = room.top() + (room.height() - line) / 2 + metrics.ascent();
  if (align & Qt::AlignTop) baseline = room.top() + metrics.ascent();
  if (align & Qt::AlignBottom) baseline = room.top() + room.height() - metrics.descent();
  const QRectF ink = metrics.tightBoundingRect(text).translated(0, baseline);
  const qreal above = std::max<qreal>(0, room.top() - ink.top());
  const qreal below = std::max<qreal>(0, ink.bottom() - (room.top() + room.height()));
  const int width = QFontMetrics(font).boundingRect(room, int(align), text).width();
  return {width, room.height() + int(std::ceil(above)) + int(std::ceil(below))};
}

QString Misfit(const QString& control, const QString& text, QSize needed, QRect room) {
  const QString shown = text.size() > 40 ? text.left(37).replace('\n', ' ') + "..." : text;
  return QStringLiteral("%1 \"%2\": needs %3 x %4 px, has %5 x %6 (%7 px too wide, %8 too tall)")
      .arg(control, shown)
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height())
      .arg(std::max(0, needed.width() - room.width()))
      .arg(std::max(0, needed.height() - room.height()));
}

void Check(QStringList& misfits, const QString& control, QSize needed, const QRect& room,
           const QString& text) {
  if (needed.width() > room.width() || needed.height() > room.height()) {
    misfits << Misfit(control, text, needed, room);
  }
}

// Every misfit on a line of its own, as a test message would be cut short.
void ExpectNone(const QStringList& misfits) {
  for (const QString& misfit : misfits) qWarning("does not fit: %s", qPrintable(misfit));
  QVERIFY2(misfits.isEmpty(), qPrintable(QString::number(misfits.size()) + " texts do not fit"));
}

void CheckLineEdit(QStringList& misfits, const QString& control, const QLineEdit* box,
                   const QString& text) {
  Check(misfits, control, LineEditNeeds(box, box->font(), text), LineEditRoom(box), text);
}

}  // namespace

class FontFitTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void captionBoxesAndFields();
  void labels();
  void chartLabels();
  void buttons();
  void gasNames();
  void windowUsesOnlyTheExposedFonts();

 private:
  QWidget* Find(const QString& name) const;
  void CheckLabels();
  std::unique_ptr<MainWindow> window_;
};

void FontFitTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->showMaximized();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void FontFitTest::cleanup() {
  window_.reset();
}

QWidget* FontFitTest::Find(const QString& name) const {
  return window_->findChild<QWidget*>(name);
}

// Without this the other cases could pass on faces a clean system does not have. Runs last:
// it registers the files once more to learn the families Qt gives them.
void FontFitTest::windowUsesOnlyTheExposedFonts() {
  const QStringList seen = QFontDatabase::families();
  QStringList drawn{QFontInfo(window_->font()).family()};
  for (const char* name : {"Text1(8)", "Label1(23)", "Label2(0)", "Command2"}) {
    QWidget* w = Find(name);
    QVERIFY2(w != nullptr, name);
    drawn << QFontInfo(w->font()).family();
  }
  QSet<QString> exposed;
  for (const QString& file : FontFiles()) {
    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY2(id >= 0, qPrintable("cannot read the font file " + file));
    for (const QString& family : QFontDatabase::applicationFontFamilies(id)) exposed << family;
  }
  QVERIFY2(!exposed.isEmpty(), "FONT_FILES names no font file");
  // Qt offers fontconfig's generic families under these names as well.
  exposed << "Sans Serif"
          << "Serif"
          << "Monospace";
  QStringList more;
  for (const QString& family : seen + drawn) {
    if (!exposed.contains(family)) more << family;
  }
  QVERIFY2(more.isEmpty(), qPrintable("drawn or seen but not exposed: " + more.join(", ")));
}

// Caption boxes and the fields as the window opens; a field the program writes a long number
// into scrolls to its start instead.
void FontFitTest::captionBoxesAndFields() {
  QStringList misfits;
  for (const QLineEdit* box : window_->findChildren<QLineEdit*>()) {
    if (box->text().isEmpty()) continue;
    CheckLineEdit(misfits, box->objectName(), box, box->text());
  }
  ExpectNone(misfits);
}

// Word-wrapped labels must hold all their lines; the others their one line.
void FontFitTest::labels() {
  CheckLabels();
}

// The chart's axis labels, its title and the slider readout, for the carbon dioxide chart from
// -60 to 500 °F, whose pressure labels run up to 2540.
void FontFitTest::chartLabels() {
  auto* gaz = qobject_cast<QComboBox*>(Find("Gaz"));
  auto* start = qobject_cast<QLineEdit*>(Find("Start_F"));
  auto* stop = qobject_cast<QComboBox*>(Find("Stop_F"));
  auto* draw = qobject_cast<QPushButton*>(Find("calcul_range"));
  QVERIFY(gaz && start && stop && draw);
  // Typed over, as the window hears only what the user does.
  const auto type = [](QLineEdit* box, const char* text) {
    box->selectAll();
    QTest::keyClicks(box, text);
  };
  type(gaz->lineEdit(), "Carbon Dioxide");
  type(qobject_cast<QLineEdit*>(Find("Gram")), "500");
  type(qobject_cast<QLineEdit*>(Find("Litre")), "5");
  type(start, "-60");
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(start, &leave);
  QVERIFY(stop->count() > 0);
  stop->setCurrentIndex(stop->findText("500"));
  QCOMPARE(stop->currentText(), QString("500"));
  draw->click();
  QVERIFY(!qobject_cast<QLabel*>(Find("Label12"))->text().isEmpty());
  CheckLabels();
}

void FontFitTest::CheckLabels() {
  QStringList misfits;
  // The status bar's lines hold messages of any length, cut at the window's edge by design.
  const QWidget* bar = window_->statusBar();
  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    if (label->isHidden() || label->text().isEmpty() || bar->isAncestorOf(label)) continue;
    const QRect room = LabelRoom(label);
    const QSize needed =
        label->wordWrap()
            ? Needed(label->font(), room, int(label->alignment()) | Qt::TextWordWrap, label->text())
            : NeededOnOneLine(label->font(), room, label->alignment(), label->text());
    Check(misfits, label->objectName(), needed, room, label->text());
  }
  ExpectNone(misfits);
}

// Calculate is hidden as the window opens, but must fit wherever it is shown.
void FontFitTest::buttons() {
  QStringList misfits;
  for (const char* name : {"Calcul", "calcul_range", "Command2"}) {
    const auto* button = qobject_cast<QPushButton*>(Find(name));
    QVERIFY2(button != nullptr, name);
    const QRect room = ButtonRoom(button);
    Check(misfits, name, Needed(button->font(), room, Qt::TextShowMnemonic, button->text()), room,
          button->text());
  }
  ExpectNone(misfits);
}

// Each gas name shows whole in the gas box once chosen.
void FontFitTest::gasNames() {
  const auto* gaz = qobject_cast<QComboBox*>(Find("Gaz"));
  QVERIFY(gaz != nullptr && gaz->lineEdit() != nullptr);
  QCOMPARE(gaz->count(), 10);
  QStringList misfits;
  const QLineEdit* edit = gaz->lineEdit();
  for (int i = 0; i < gaz->count(); ++i) {
    CheckLineEdit(misfits, "Gaz", edit, gaz->itemText(i));
  }
  ExpectNone(misfits);
}

int main(int argc, char* argv[]) {
  const QTemporaryDir root;
  if (FontFiles().isEmpty() || !root.isValid() || !ExposeOnly(FontFiles(), root.path())) {
    std::fputs("cannot set up the font folder for FONT_FILES\n", stderr);
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  FontFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FontFitTest.moc"
