// The window as assistive technology sees it: what each input is called, and where the focus
// goes, read through QAccessible rather than from the widgets.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "ui/MainWindow.h"

namespace {

// Each entry: words the spoken text must contain, '|' separating words that may stand in for
// each other. Buttons are not listed here; they must be called by their caption.
struct Naming {
  const char* control;
  QStringList words;
};

const QList<Naming>& Namings() {
  static const QList<Naming> namings{
      {"Gaz", {"gas"}},
      {"Celsius", {"temperature", "celsius|°c"}},
      {"Farenheit", {"temperature", "fahrenheit|°f"}},
      {"Pasc", {"pressure", "pascal"}},
      {"Psi", {"pressure", "psi gauge"}},
      {"Litre", {"volume", "liter|litre"}},
      {"Po_cu", {"volume", "cubic inch|cu.in"}},
      {"Gram", {"mass", "gram"}},
      {"Lb", {"mass", "pound|lb"}},
      {"Newton", {"newton", "molar volume", "liters per mole|litres per mole|l/mol"}},
      {"Start_F", {"start temperature", "fahrenheit|°f"}},
      {"Stop_F", {"stop temperature", "fahrenheit|°f"}},
      {"HScroll1", {"temperature", "fahrenheit|°f"}},
      {"Picture1", {"pressure", "psi", "temperature", "fahrenheit|°f"}},
  };
  return namings;
}

const QStringList Buttons{"Calcul", "calcul_range", "Command2"};

// The named control an accessible object belongs to: a combo box's own text field and list
// have no name of their own.
QObject* ControlOf(QObject* object) {
  while (object != nullptr && object->objectName().isEmpty()) object = object->parent();
  return object;
}

QString ControlName(const QAccessibleInterface* iface) {
  const QObject* control = ControlOf(iface->object());
  return control != nullptr ? control->objectName() : QString();
}

// What a screen reader says for an object: the texts of the labels related to it, then its
// name.
QString Spoken(QAccessibleInterface* iface) {
  QStringList parts;
  for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
    parts << label->text(QAccessible::Name);
  }
  parts << iface->text(QAccessible::Name);
  return parts.join(QLatin1Char(' ')).simplified();
}

bool IsInput(const QAccessibleInterface* iface) {
  const QAccessible::State s = iface->state();
  return s.focusable && !s.disabled && !s.invisible;
}

// Every input the tree offers; nothing below a hidden object, such as a closed drop-down list.
void CollectInputs(QAccessibleInterface* iface, QList<QAccessibleInterface*>& inputs) {
  if (iface->state().invisible) return;
  if (IsInput(iface) && iface->object() != nullptr) inputs << iface;
  for (int i = 0; i < iface->childCount(); ++i) CollectInputs(iface->child(i), inputs);
}

QString Letters(const QString& text) {
  QString letters;
  for (QChar c : text) {
    if (c.isLetter()) letters += c.toLower();
  }
  return letters;
}

QString MissingWords(const QString& spoken, const QStringList& words) {
  QStringList missing;
  for (const QString& word : words) {
    const QStringList choices = word.split(QLatin1Char('|'));
    const bool found = std::any_of(choices.begin(), choices.end(), [&](const QString& choice) {
      return spoken.contains(choice, Qt::CaseInsensitive);
    });
    if (!found) missing << word;
  }
  return missing.join(QStringLiteral(", "));
}

}  // namespace

class AccessibilityTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void everyInputHasANamingRule();
  void everyInputSaysItsQuantityAndUnit_data();
  void everyInputSaysItsQuantityAndUnit();
  void buttonsAreCalledByTheirCaption_data();
  void buttonsAreCalledByTheirCaption();
  void tabMovesTheAccessibleFocusInTheWindowsOrder_data();
  void tabMovesTheAccessibleFocusInTheWindowsOrder();
  void sliderArrowKeysMoveTheTemperatureTheirWay_data();
  void sliderArrowKeysMoveTheTemperatureTheirWay();

 private:
  QWidget* Find(const char* name) const;
  void Type(const char* name, const QString& text);
  // A gas, a temperature, a volume and a mass, so that Calcul shows; a start temperature left
  // and a stop chosen, so that both combo boxes hold a text.
  void FillIn();
  QList<QAccessibleInterface*> InputsOf(const QString& control) const;
};

void AccessibilityTest::init() {
  OpenWindow();
}

void AccessibilityTest::cleanup() {
  CloseWindow();
}

QWidget* AccessibilityTest::Find(const char* name) const {
  auto* w = window->findChild<QWidget*>(QLatin1String(name));
  if (w == nullptr) qFatal("no control %s", name);
  return w;
}

void AccessibilityTest::Type(const char* name, const QString& text) {
  const QString error = drive->Type(QLatin1String(name), text);
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

void AccessibilityTest::FillIn() {
  Type("Gaz", "Nitrogen");
  Type("Farenheit", "70");
  Type("Litre", "10");
  Type("Gram", "100");
  Type("Start_F", "32");
  QTest::mouseClick(Find("Litre"), Qt::LeftButton);
  auto* stop = qobject_cast<QComboBox*>(Find("Stop_F"));
  stop->setCurrentIndex(stop->findText(QStringLiteral("192")));
  QCOMPARE(stop->currentText(), QStringLiteral("192"));
  QVERIFY(Find("Calcul")->isVisible());
}

QList<QAccessibleInterface*> AccessibilityTest::InputsOf(const QString& control) const {
  QList<QAccessibleInterface*> inputs;
  CollectInputs(QAccessible::queryAccessibleInterface(window.get()), inputs);
  QList<QAccessibleInterface*> own;
  for (QAccessibleInterface* iface : inputs) {
    if (ControlName(iface) == control) own << iface;
  }
  return own;
}

void AccessibilityTest::everyInputHasANamingRule() {
  FillIn();
  QList<QAccessibleInterface*> inputs;
  CollectInputs(QAccessible::queryAccessibleInterface(window.get()), inputs);
  std::set<QString> found;
  for (QAccessibleInterface* iface : inputs) found.insert(ControlName(iface));
  std::set<QString> known(Buttons.begin(), Buttons.end());
  for (const Naming& naming : Namings()) known.insert(QLatin1String(naming.control));
  QCOMPARE(QStringList(found.begin(), found.end()), QStringList(known.begin(), known.end()));
}

void AccessibilityTest::everyInputSaysItsQuantityAndUnit_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QStringList>("words");
  for (const Naming& naming : Namings()) {
    QTest::newRow(naming.control) << QString::fromLatin1(naming.control) << naming.words;
  }
}

// Every accessible part of the control that takes input is checked, the text field inside the
// gas box as well: it is the part that reports the focus.
void AccessibilityTest::everyInputSaysItsQuantityAndUnit() {
  QFETCH(QString, control);
  QFETCH(QStringList, words);
  FillIn();
  const QList<QAccessibleInterface*> parts = InputsOf(control);
  QVERIFY(!parts.isEmpty());
  QStringList faults;
  for (QAccessibleInterface* part : parts) {
    const QString spoken = Spoken(part);
    const QString missing = MissingWords(spoken, words);
    if (missing.isEmpty()) continue;
    faults << QStringLiteral("%1 is spoken as \"%2\", lacking: %3")
                  .arg(QLatin1String(part->object()->metaObject()->className()), spoken, missing);
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void AccessibilityTest::buttonsAreCalledByTheirCaption_data() {
  QTest::addColumn<QString>("control");
  for (const QString& button : Buttons) QTest::newRow(qPrintable(button)) << button;
}

// "E X I T" may be spoken as "Exit", and Calculate says what it computes after its caption; the
// letters must begin with the caption's.
void AccessibilityTest::buttonsAreCalledByTheirCaption() {
  QFETCH(QString, control);
  FillIn();
  const QList<QAccessibleInterface*> parts = InputsOf(control);
  QCOMPARE(parts.size(), 1);
  QCOMPARE(parts[0]->role(), QAccessible::Button);
  const auto* button = qobject_cast<QAbstractButton*>(parts[0]->object());
  QVERIFY(button != nullptr);
  const QString spoken = Letters(Spoken(parts[0]));
  QVERIFY2(spoken.startsWith(Letters(button->text())), qPrintable(spoken));
}

void AccessibilityTest::tabMovesTheAccessibleFocusInTheWindowsOrder_data() {
  QTest::addColumn<bool>("calculShown");
  QTest::newRow("Calcul shown") << true;
  QTest::newRow("Calcul hidden") << false;
}

void AccessibilityTest::tabMovesTheAccessibleFocusInTheWindowsOrder() {
  QFETCH(bool, calculShown);
  if (calculShown) {
    FillIn();
  } else {
    QVERIFY(!Find("Calcul")->isVisible());
  }
  QTest::mouseClick(qobject_cast<QComboBox*>(Find("Gaz"))->lineEdit(), Qt::LeftButton);
  QStringList expected{"Gaz",     "Psi",    "Litre",    "Gram",    "Farenheit",    "Pasc",
                       "Celsius", "Lb",     "Po_cu",    "Start_F", "calcul_range", "Command2",
                       "Calcul",  "Newton", "Picture1", "Stop_F",  "HScroll1",     "Gaz"};
  if (!calculShown) expected.removeOne(QStringLiteral("Calcul"));
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    if (i > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QAccessibleInterface* focus = root->focusChild();
    QVERIFY2(focus != nullptr, qPrintable(QStringLiteral("no accessible focus at step %1").arg(i)));
    QVERIFY2(focus->state().focused, qPrintable(ControlName(focus)));
    visited << ControlName(focus);
  }
  QCOMPARE(visited, expected);
}

void AccessibilityTest::sliderArrowKeysMoveTheTemperatureTheirWay_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("degrees");
  QTest::newRow("Right") << int{Qt::Key_Right} << 1;
  QTest::newRow("Left") << int{Qt::Key_Left} << -1;
}

// The arrow keys move the thumb their way, and the temperature with it. (Up, Down and the page
// keys have no direction both scroll bars and sliders agree on.)
void AccessibilityTest::sliderArrowKeysMoveTheTemperatureTheirWay() {
  QFETCH(int, key);
  QFETCH(int, degrees);
  FillIn();
  QTest::mouseClick(Find("calcul_range"), Qt::LeftButton);
  auto* slider = qobject_cast<QScrollBar*>(Find("HScroll1"));
  const int middle = (slider->minimum() + slider->maximum()) / 2;
  slider->setValue(middle);
  slider->setFocus();
  QAccessibleValueInterface* value =
      QAccessible::queryAccessibleInterface(slider)->valueInterface();
  QVERIFY(value != nullptr);
  QTest::keyClick(slider, static_cast<Qt::Key>(key));
  // The value is the temperature the readout shows, not the thumb's place.
  const int temperature = qobject_cast<QLabel*>(Find("Label11"))->text().toInt();
  QCOMPARE(slider->value(), middle + degrees);
  QCOMPARE(value->currentValue().toInt(), temperature);
  QCOMPARE(temperature, middle + degrees - 100);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
