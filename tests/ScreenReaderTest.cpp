// The window through the interfaces a screen reader uses: which caption labels which control,
// edits and choices made through them rather than with keys, and the sentences that say what
// Calculate computes, what the readout reads and what the chart shows.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <memory>

#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "logic/Panel.h"
#include "ui/MainWindow.h"

namespace {

// Qt keeps and owns the interface, so callers must not delete it.
QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Collects the names of the interfaces at the other end of a relation, which lets a test check
// what a control claims as its label.
QStringList NamesOf(QAccessibleInterface* iface, QAccessible::Relation relation) {
  QStringList names;
  for (const auto& [other, kind] : iface->relations(relation)) {
    names << other->text(QAccessible::Name);
  }
  return names;
}

// Asks only one side: that "to" would report the reverse relation is not implied. Objects are
// compared rather than interface pointers, as it is the widget that matters.
bool Relates(QAccessibleInterface* from, QAccessible::Relation relation, QAccessibleInterface* to) {
  for (const auto& [other, kind] : from->relations(relation)) {
    if (other->object() == to->object()) return true;
  }
  return false;
}

// A list entry as the accessible tree offers it, below the box.
QAccessibleInterface* EntryOf(QAccessibleInterface* iface, const QString& entry) {
  // Searches depth first. The list itself is never returned but is still searched, and a child
  // that has the right name without any action is passed over, since Toggle needs an action to
  // perform.
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child->role() != QAccessible::List && child->text(QAccessible::Name) == entry &&
        child->actionInterface() != nullptr) {
      return child;
    }
    if (QAccessibleInterface* found = EntryOf(child, entry)) return found;
  }
  return nullptr;
}

}  // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every data row too,
// so each row gets a window of its own. A slot ending in _data supplies the rows for the slot of
// the same name. QObject has to stay the first base class for moc.
class ScreenReaderTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void everyCaptionBoxIsALabelOfTheControlsBesideIt();
  void controlsAreLabelledByTheirCaptions_data();
  void controlsAreLabelledByTheirCaptions();
  void captionsAndReadOnlyBoxesRefuseEditsFromOutside();
  void editWithoutTheFocusLeavesTheField_data();
  void editWithoutTheFocusLeavesTheField();
  void editInTheFocusedFieldWaitsForLeaving();
  void togglingAnEntryChoosesIt();
  void calculateSaysWhatItComputes_data();
  void calculateSaysWhatItComputes();
  void readoutIsOneSentence();
  void aLineEditsTextIsOneAttributeRun();
  void chartDescriptionSummarisesTheChart();

 private:
  template <typename W = QWidget>
  W* Find(const char* name) const {
    // Finds nothing if the name exists but the widget is of another type. The run is aborted then,
    // because callers use the pointer unchecked and QVERIFY cannot be used in a function that
    // returns a value.
    auto* w = window->findChild<W*>(QLatin1String(name));
    if (w == nullptr) qFatal("no control %s", name);
    return w;
  }
  QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
  void Type(const char* name, const QString& text);
  void Edit(const char* name, const QString& text);
  void Toggle(const char* list, const QString& entry);
  void DrawChart();
};

void ScreenReaderTest::init() {
  OpenWindow();
}

void ScreenReaderTest::cleanup() {
  CloseWindow();
}

void ScreenReaderTest::Type(const char* name, const QString& text) {
  // The driver answers with an error text, empty on success. QVERIFY2 returns from this helper
  // only: the test is marked as failed, but its remaining lines still run.
  const QString error = drive->Type(QLatin1String(name), text);
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Replaces the text as a screen reader does, through the field's editable text.
void ScreenReaderTest::Edit(const char* name, const QString& text) {
  QAccessibleInterface* iface = Face(Find<QLineEdit>(name));
  QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
  QVERIFY(editable != nullptr);
  // The end offset is exclusive, so 0 to the character count covers the whole text.
  editable->replaceText(0, iface->textInterface()->characterCount(), text);
}

// Chooses a list entry through its accessible action, without keys or mouse. The action must be
// among those the entry advertises, as a screen reader can only offer what is listed.
void ScreenReaderTest::Toggle(const char* list, const QString& entry) {
  QAccessibleInterface* item = EntryOf(Face(Find<QComboBox>(list)), entry);
  QVERIFY2(item != nullptr, qPrintable(entry));
  QVERIFY(
      item->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Draws the chart for 100 g of nitrogen in 10 L from 32 to 192 °F. The readout and chart tests
// expect the texts of exactly these inputs, such as 102.437 psi at 32 °F.
void ScreenReaderTest::DrawChart() {
  Type("Gaz", "Nitrogen");
  Type("Litre", "10");
  Type("Gram", "100");
  Type("Start_F", "32");
  // Tab leaves Start_F, which completes its entry before a stop is chosen.
  QVERIFY(drive->Tab().isEmpty());
  Toggle("Stop_F", "192");
  QVERIFY(drive->Click("calcul_range").isEmpty());
}

void ScreenReaderTest::everyCaptionBoxIsALabelOfTheControlsBesideIt() {
  const auto captions = window->findChildren<QLineEdit*>(QRegularExpression(R"(^Text1\(\d+\)$)"));
  // These are the captions named in the data rows of the next test: 0 to 19 without 13 and 16.
  QCOMPARE(captions.size(), 18);
  for (QLineEdit* caption : captions) {
    const QString name = caption->objectName();
    QAccessibleInterface* iface = Face(caption);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), caption->text());
    // The captions are line edits underneath, so each trait of an input field has to be absent: no
    // focus, no editable text, yet not reported as disabled.
    QVERIFY2(!iface->state().disabled && !iface->state().focusable, qPrintable(name));
    QVERIFY2(iface->editableTextInterface() == nullptr, qPrintable(name));
    const auto labelled = iface->relations(QAccessible::Labelled);
    QVERIFY2(!labelled.isEmpty(), qPrintable(name + " labels nothing"));
    for (const auto& [control, kind] : labelled) {
      // The second comparison covers a combo box's text part, whose parent is the combo box and
      // whose grandparent is the caption's parent.
      QVERIFY2(control->object()->parent() == caption->parent() ||
                   control->object()->parent()->parent() == caption->parent(),
               qPrintable(name + " labels a control elsewhere"));
    }
  }
}

void ScreenReaderTest::controlsAreLabelledByTheirCaptions_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QStringList>("captions");
  const auto row = [](const char* control, QStringList captions) {
    QTest::newRow(control) << QString::fromLatin1(control) << captions;
  };
  row("Gaz", {"Text1(8)"});
  row("Celsius", {"Text1(9)", "Text1(10)"});
  row("Farenheit", {"Text1(9)", "Text1(0)"});
  // Two boxes for one quantity share the row's caption, here Text1(5), and each has a second
  // caption of its own. Celsius and Farenheit, Litre and Po_cu, and Gram and Lb are paired in the
  // same way.
  row("Pasc", {"Text1(5)", "Text1(2)"});
  row("Psi", {"Text1(5)", "Text1(1)"});
  row("Litre", {"Text1(6)", "Text1(3)"});
  row("Po_cu", {"Text1(6)", "Text1(12)"});
  row("Gram", {"Text1(7)", "Text1(4)"});
  row("Lb", {"Text1(7)", "Text1(11)"});
  row("Newton", {"Text1(19)"});
  row("Start_F", {"Text1(14)", "Text1(15)"});
  row("Stop_F", {"Text1(17)", "Text1(18)"});
}

// The gas box's text part is the one that takes the text and the focus, so it is the one named.
// The control itself names none of its captions as its label: a screen reader would read the
// first of them, the row's caption ("Pressure :"), in place of the name with the unit.
void ScreenReaderTest::controlsAreLabelledByTheirCaptions() {
  QFETCH(QString, control);
  QFETCH(QStringList, captions);
  QWidget* w = Find(qPrintable(control));
  // A combo box that is not editable has no text part and is checked itself.
  if (auto* box = qobject_cast<QComboBox*>(w); box != nullptr && box->isEditable()) {
    w = box->lineEdit();
  }
  QAccessibleInterface* iface = Face(w);
  for (const QString& name : captions) {
    auto* caption = Find<QLineEdit>(qPrintable(name));
    QVERIFY2(Relates(Face(caption), QAccessible::Labelled, iface), qPrintable(name));
    QVERIFY2(!NamesOf(iface, QAccessible::Label).contains(caption->text()), qPrintable(name));
  }
}

void ScreenReaderTest::captionsAndReadOnlyBoxesRefuseEditsFromOutside() {
  QAccessibleInterface* newton = Face(Find<QLineEdit>("Newton"));
  QVERIFY(newton->state().readOnly);
  QVERIFY(!newton->state().editable);
  // Unlike the captions, Newton does offer the editable interface, so all three ways of writing
  // are tried: replacing, inserting and setting the value. The box starts empty and has to stay
  // so.
  newton->editableTextInterface()->replaceText(0, 0, QStringLiteral("1"));
  newton->editableTextInterface()->insertText(0, QStringLiteral("2"));
  newton->setText(QAccessible::Value, QStringLiteral("3"));
  QCOMPARE(Text("Newton"), QString());
  QCOMPARE(Find<QLineEdit>("Text1(5)")->text(), QStringLiteral("Pressure :"));
  // A caption has no editable interface, which leaves setting the value as the way in to try.
  Face(Find<QLineEdit>("Text1(5)"))->setText(QAccessible::Value, QStringLiteral("x"));
  QCOMPARE(Find<QLineEdit>("Text1(5)")->text(), QStringLiteral("Pressure :"));
}

void ScreenReaderTest::editWithoutTheFocusLeavesTheField_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<Field>("left");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("twin");
  QTest::newRow("Farenheit") << "Farenheit" << Field::Fahrenheit << "70"
                             << "Celsius";
  QTest::newRow("Psi") << "Psi" << Field::Psi << "100"
                       << "Pasc";
  QTest::newRow("Lb") << "Lb" << Field::Pounds << "0.25"
                      << "Gram";
}

// No focus change will ever follow such an edit, so it counts as typing and leaving at once.
void ScreenReaderTest::editWithoutTheFocusLeavesTheField() {
  QFETCH(QString, field);
  QFETCH(Field, left);
  QFETCH(QString, text);
  QFETCH(QString, twin);
  // The precondition of this case: with the focus in the field, the edit would wait until the
  // field is left.
  QVERIFY(!Find(qPrintable(field))->hasFocus());
  Edit(qPrintable(field), text);
  QCOMPARE(Text(qPrintable(field)), text);
  // The expected text comes from the same conversion the session's logic offers, so this checks
  // that the twin was written, not the arithmetic. For 70 °F the Celsius box shows 21.11.
  const Outcome<std::string> expected = TwinText(left, text.toStdString());
  QVERIFY(expected.ok());
  QCOMPARE(Text(qPrintable(twin)), QString::fromStdString(*expected));
  QVERIFY(!Find(qPrintable(field))->hasFocus());
}

void ScreenReaderTest::editInTheFocusedFieldWaitsForLeaving() {
  // Typing leaves the focus in Litre, so the edit below replaces 5 with 10 without completing the
  // entry. Po_cu must keep the conversion of its earlier state until Tab moves on.
  Type("Litre", "5");
  const QString before = Text("Po_cu");
  Edit("Litre", QStringLiteral("10"));
  QCOMPARE(Text("Po_cu"), before);
  QVERIFY(drive->Tab().isEmpty());
  QCOMPARE(Text("Po_cu"), QString::fromStdString(*TwinText(Field::Litres, "10")));
}

void ScreenReaderTest::togglingAnEntryChoosesIt() {
  auto* gas = Find<QComboBox>("Gaz");
  Toggle("Gaz", QStringLiteral("Nitrogen"));
  QCOMPARE(gas->currentText(), QStringLiteral("Nitrogen"));
  QCOMPARE(window->Session().State().GasIndex, 4);
  // Typing another gas in between makes the second toggle a real change, and shows that toggling
  // still works after the box was typed into.
  Type("Gaz", "Argon");
  QCOMPARE(window->Session().State().GasIndex, 2);
  Toggle("Gaz", QStringLiteral("Nitrogen"));
  QCOMPARE(gas->currentText(), QStringLiteral("Nitrogen"));
  QCOMPARE(window->Session().State().GasIndex, 4);

  Type("Start_F", "32");
  QVERIFY(drive->Tab().isEmpty());
  Toggle("Stop_F", QStringLiteral("192"));
  QCOMPARE(Find<QComboBox>("Stop_F")->currentText(), QStringLiteral("192"));
  // A second choice must replace the first rather than be refused because an entry is already
  // chosen.
  Toggle("Stop_F", QStringLiteral("48"));
  QCOMPARE(Find<QComboBox>("Stop_F")->currentText(), QStringLiteral("48"));
}

// In each row the quantity given as 0 is the missing one, and the button has to name it.
void ScreenReaderTest::calculateSaysWhatItComputes_data() {
  QTest::addColumn<QString>("pasc");
  QTest::addColumn<QString>("litre");
  QTest::addColumn<QString>("gram");
  QTest::addColumn<QString>("name");
  QTest::newRow("pressure") << "0"
                            << "10"
                            << "100"
                            << "Calculate pressure";
  QTest::newRow("volume") << "800000"
                          << "0"
                          << "100"
                          << "Calculate volume";
  QTest::newRow("mass") << "800000"
                        << "10"
                        << "0"
                        << "Calculate mass";
}

void ScreenReaderTest::calculateSaysWhatItComputes() {
  QFETCH(QString, pasc);
  QFETCH(QString, litre);
  QFETCH(QString, gram);
  QFETCH(QString, name);
  Type("Gaz", "Nitrogen");
  Type("Farenheit", "70");
  Type("Pasc", pasc);
  Type("Litre", litre);
  Type("Gram", gram);
  auto* calculate = Find<QPushButton>("Calcul");
  QVERIFY(calculate->isVisible());
  QCOMPARE(Face(calculate)->text(QAccessible::Name), name);
}

void ScreenReaderTest::readoutIsOneSentence() {
  DrawChart();
  // The readout for DrawChart's inputs, with the slider still at the start of the range.
  const QString sentence = QStringLiteral("At 32 °F the pressure is 102.437 psi");
  QCOMPARE(Face(Find("Label12"))->text(QAccessible::Name), sentence);
  // The slider's description adds the reference equation's pressure of the same tank.
  const QString described = Face(Find("HScroll1"))->text(QAccessible::Description);
  QVERIFY2(described.startsWith(sentence + "; the reference equation gives 102."),
           qPrintable(described));
  // The slider's position is the temperature plus 100, so 133 stands for 33 °F.
  QVERIFY(drive->Slide("HScroll1", 133).isEmpty());
  QVERIFY(Face(Find("Label12"))
              ->text(QAccessible::Name)
              .startsWith(QStringLiteral("At 33 °F the pressure is 102.")));
  // Without a mass there is no pressure to read. The slider has to move again for the readout to
  // be worked out anew, and both the label and its accessible name must then be empty.
  Type("Gram", "0");
  QVERIFY(drive->Slide("HScroll1", 134).isEmpty());
  QCOMPARE(Find<QLabel>("Label12")->text(), QString());
  QCOMPARE(Face(Find("Label12"))->text(QAccessible::Name), QString());
  // Without a pressure the slider describes itself again (its tooltip), not an old reading.
  QVERIFY(!Face(Find("HScroll1"))->text(QAccessible::Description).startsWith("At "));
}

void ScreenReaderTest::chartDescriptionSummarisesTheChart() {
  const QString title = Says(MessageId::ChartTitle, {"100", "Nitrogen", "10"});
  // Checked before drawing, so that the match below can only come from the chart.
  QVERIFY(!Face(Find("Picture1"))->text(QAccessible::Description).startsWith(title));
  DrawChart();
  const QString description = Face(Find("Picture1"))->text(QAccessible::Description);
  // The title is escaped because it is plain text inside a pattern. The starting pressure is
  // fixed, while the final one is captured with one to three decimals.
  const QRegularExpression summary(
      "^" + QRegularExpression::escape(title) +
      QStringLiteral(R"( From 32 °F to 192 °F the gauge pressure goes from 102\.437 psi to )"
                     R"((\d+\.\d{1,3}) psi\.$)"));
  const QRegularExpressionMatch match = summary.match(description);
  QVERIFY2(match.hasMatch(), qPrintable(description));
  // Only the whole psi are compared, so anything from 141 up to but not including 142 passes.
  QCOMPARE(std::floor(match.captured(1).toDouble()), 141.0);
}

// A reader joins the attribute runs from the first start to the last end to find the text's
// language; an empty run at each offset ended one short and dropped the last character. So for
// a form's field and for any other line edit, a file dialog's name say.
void ScreenReaderTest::aLineEditsTextIsOneAttributeRun() {
  Type("Gram", "100");
  // The window is the parent, but this box is a local: it is destroyed when the test returns,
  // before cleanup() closes the window, and so is not deleted twice.
  QLineEdit other(window.get());
  other.setText(QStringLiteral("1000 g.pdf"));
  for (QLineEdit* box : {Find<QLineEdit>("Gram"), &other}) {
    QAccessibleTextInterface* text = Face(box)->textInterface();
    QVERIFY(text != nullptr);
    const int count = text->characterCount();
    QCOMPARE(count, box->text().size());
    for (int offset = 0; offset < count; ++offset) {
      // Starting at -1 makes the comparison fail if attributes() leaves either value unset.
      int start = -1, end = -1;
      text->attributes(offset, &start, &end);
      // The same run is expected at every offset: for "100" that is 0 to 3, the end being
      // exclusive.
      QCOMPARE(std::pair(start, end), std::pair(0, count));
    }
    QCOMPARE(text->text(0, count), box->text());
  }
}

// Supplies main() with an application object for the widgets. As the class is declared in a source
// file, its moc output has to be included after it.
QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
