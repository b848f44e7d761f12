// Every text of the window read against the ground it is drawn on, in the colours each kind of
// control paints with: under the default light palette, under dark ones, and after a switch to
// a dark palette while the window is open.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "ui/FormLayout.h"
#include "ui/MainWindow.h"

namespace {

// WCAG 2: relative luminance of sRGB, and (lighter + 0.05) / (darker + 0.05).
double Luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor c = colour.toRgb();
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

enum class Highlighted : std::uint8_t { Light, Dark };

// The dark colours Fusion is commonly given; the highlighted text, which is also the chart's
// ground, comes light or dark, and the bright text red.
QPalette DarkPalette(Highlighted highlighted) {
  const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), grey(0x7f, 0x7f, 0x7f);
  QPalette p;
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
  p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
  p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
  p.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
  p.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
  p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  p.setColor(QPalette::HighlightedText,
             highlighted == Highlighted::Light ? QColor(Qt::white) : QColor(Qt::black));
  p.setColor(QPalette::ToolTipBase, Qt::white);
  p.setColor(QPalette::ToolTipText, Qt::black);
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, grey);
  }
  return p;
}

struct Pair {
  QString control;
  QString what;
  QColor ink;
  QColor ground;
};

QPalette::ColorGroup GroupOf(const QWidget* w) {
  if (!w->isEnabled()) return QPalette::Disabled;
  return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

QColor Colour(const QWidget* w, QPalette::ColorRole role) {
  return w->palette().color(GroupOf(w), role);
}

// The ground of a widget that fills none of its own: the nearest one behind it that does.
QColor Behind(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (p->autoFillBackground() || p->isWindow()) return Colour(p, p->backgroundRole());
  }
  return {};
}

QColor GroundOf(const QWidget* w) {
  return w->autoFillBackground() ? Colour(w, w->backgroundRole()) : Behind(w);
}

// The named control a widget belongs to: a combo box's text field has no name of its own.
QString ControlOf(const QWidget* w) {
  while (w != nullptr && w->objectName().isEmpty()) w = w->parentWidget();
  return w != nullptr ? w->objectName() : QString();
}

void Selected(QList<Pair>& pairs, const QString& name, const QWidget* w) {
  pairs << Pair{name, "selected text", Colour(w, QPalette::HighlightedText),
                Colour(w, QPalette::Highlight)};
}

void PairsOf(const QWidget* w, QList<Pair>& pairs) {
  const QString name = ControlOf(w);
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
    pairs << Pair{name, "text", Colour(edit, QPalette::Text), Colour(edit, QPalette::Base)};
    if (edit->isEnabled()) Selected(pairs, name, edit);
  } else if (auto* list = qobject_cast<const QComboBox*>(w)) {
    // A closed drop-down list draws its text in the text colour on the button.
    if (!list->isEditable()) {
      pairs << Pair{name, "text", Colour(list, QPalette::Text), Colour(list, QPalette::Button)};
    }
    const QAbstractItemView* open = list->view();
    pairs << Pair{name, "open list", open->palette().color(QPalette::Active, QPalette::Text),
                  open->palette().color(QPalette::Active, QPalette::Base)};
    Selected(pairs, name + " list", open);
  } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
    pairs << Pair{name, "caption", Colour(button, QPalette::ButtonText),
                  Colour(button, QPalette::Button)};
  } else if (auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
    pairs << Pair{name, "text", Colour(label, label->foregroundRole()), GroundOf(label)};
  } else if (auto* frame = qobject_cast<const QGroupBox*>(w); frame && !frame->title().isEmpty()) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    const auto ink = static_cast<QRgb>(
        frame->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, frame));
    pairs << Pair{name, "caption", QColor::fromRgba(ink), GroundOf(frame)};
  }
}

// Every control with a text of its own, and the lines and chart labels outside the table.
std::set<QString> ControlsWithText() {
  std::set<QString> names{"Status", "Notes", "Label9", "Label5", "Label6", "Label7"};
  for (int i = 0; i < 10; ++i) names.insert(QString("Label3(%1)").arg(i));
  for (int k = 0; k < 9; ++k) names.insert(QString("Label4(%1)").arg(k));
  for (const form::Control& c : form::Controls) {
    const bool text = c.kind != form::Kind::Slider && c.kind != form::Kind::Chart &&
                      (c.kind != form::Kind::Frame || *c.text != '\0');
    if (text) names.insert(QLatin1String(c.name));
  }
  return names;
}

}  // namespace

class ThemeTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void cleanup();

  void contrastOfKnownPairs();
  void everyTextReadsOnItsGround_data();
  void everyTextReadsOnItsGround();
  void warningMarksComeAndGoWithTheirNotes_data();
  void warningMarksComeAndGoWithTheirNotes();

 private:
  // Every kind of text at once: results, one of them out of date, a chart and its readout, a
  // failure in Status, a note, Calculate shown.
  void ShowEverything();
};

void ThemeTest::cleanup() {
  CloseWindow();
  QApplication::setPalette(QApplication::style()->standardPalette());
}

void ThemeTest::ShowEverything() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Click("Calcul"));
  Do(drive->Type("Start_F", "32"));
  Do(drive->Choose("Stop_F", "192"));
  Do(drive->Click("calcul_range"));
  Do(drive->Type("Litre", "abc"));
  Do(drive->Type("Start_F", "abc"));
  Do(drive->Click("calcul_range"));
  QVERIFY(!drive->Read("Status").value.isEmpty());
  QVERIFY(!drive->Read("Notes").value.isEmpty());
  QVERIFY(!drive->Read("Label12").value.isEmpty());
  QCOMPARE(drive->Read("Calcul.shown").value, "yes");
}

void ThemeTest::contrastOfKnownPairs() {
  QCOMPARE(qRound(Contrast(Qt::black, Qt::white) * 100), 2100);
  QCOMPARE(qRound(Contrast(QColor(0x77, 0x77, 0x77), Qt::white) * 100), 448);
  QCOMPARE(qRound(Contrast(QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0)) * 100), 372);
}

void ThemeTest::everyTextReadsOnItsGround_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<bool>("switchWhileOpen");
  const QPalette light = QApplication::style()->standardPalette();
  QTest::newRow("light") << light << false;
  QTest::newRow("dark, light highlighted text") << DarkPalette(Highlighted::Light) << false;
  QTest::newRow("dark, dark highlighted text") << DarkPalette(Highlighted::Dark) << false;
  QTest::newRow("switched to dark while open") << DarkPalette(Highlighted::Dark) << true;
}

void ThemeTest::everyTextReadsOnItsGround() {
  QFETCH(QPalette, palette);
  QFETCH(bool, switchWhileOpen);
  if (!switchWhileOpen) QApplication::setPalette(palette);
  OpenWindow();
  ShowEverything();
  if (switchWhileOpen) {
    // The new palette reaches the controls in posted events; the window paints its own colours
    // again once they have.
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  QList<Pair> pairs;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isVisible()) PairsOf(w, pairs);
  }
  std::set<QString> unchecked = ControlsWithText();
  QStringList faults;
  for (const Pair& p : pairs) {
    unchecked.erase(p.control);
    const double ratio = Contrast(p.ink, p.ground);
    if (ratio >= 4.5) continue;
    faults << QString("%1 %2: %3 on %4 is %5:1")
                  .arg(p.control, p.what, p.ink.name(), p.ground.name())
                  .arg(ratio, 0, 'f', 2);
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
  QVERIFY2(unchecked.empty(),
           qPrintable("not checked: " + QStringList(unchecked.begin(), unchecked.end()).join(' ')));
}

// A mark is no text: it needs 3:1 against what surrounds it, somewhere in its drawing.
double StrongestContrast(const QImage& image, const QColor& ground) {
  double strongest = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      strongest = std::max(strongest, Contrast(image.pixelColor(x, y), ground));
    }
  }
  return strongest;
}

void ThemeTest::warningMarksComeAndGoWithTheirNotes_data() {
  everyTextReadsOnItsGround_data();
}

// A wide field carries its mark inside, a narrow one just below it; each goes with its note.
void ThemeTest::warningMarksComeAndGoWithTheirNotes() {
  QFETCH(QPalette, palette);
  QFETCH(bool, switchWhileOpen);
  if (!switchWhileOpen) QApplication::setPalette(palette);
  OpenWindow();
  if (switchWhileOpen) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
  }
  Do(drive->Type("Gram", "100 g"));
  Do(drive->Type("Celsius", "21c"));
  Do(drive->Tab());
  auto* grams = window->findChild<QLineEdit*>("Gram");
  const auto insideMarks = [grams] {
    QList<QWidget*> shown;
    for (QWidget* button : grams->findChildren<QToolButton*>()) {
      if (button->isVisible()) shown << button;
    }
    return shown;
  };
  const QList<QWidget*> inside = insideMarks();
  QCOMPARE(inside.size(), 1);
  const QColor fieldGround = grams->palette().color(QPalette::Base);
  QVERIFY(StrongestContrast(inside.front()->grab().toImage(), fieldGround) >= 3);
  auto* beside = window->findChild<QLabel*>("CelsiusMark");
  QVERIFY(beside != nullptr && beside->isVisible());
  QCOMPARE(beside->toolTip(), Says(MessageId::ReadInPart, {Field::Celsius, "'21c'", "21"}));
  const QColor formGround = beside->parentWidget()->palette().color(QPalette::Window);
  QVERIFY(StrongestContrast(beside->grab().toImage(), formGround) >= 3);

  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Celsius", "21"));
  Do(drive->Tab());
  QVERIFY(insideMarks().isEmpty());
  QVERIFY(!beside->isVisible());
}

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
