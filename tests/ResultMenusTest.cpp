// The menu bar on the real window: when each entry can be used, that every entry is reachable
// from the keyboard, that menus neither take the keys of the fields nor leave them, and the help
// entries.

#include "MenuWindowFixture.h"
#include "WorkedExample.h"

class ResultMenusTest : public QObject, protected MenuWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { MakeHome(); }
  void init() { OpenWithDialog(); }
  void cleanup() { CloseWithDialog(); }

  void entriesSitInTheirMenus();
  void everyEntryHasAMnemonicOfItsOwn();
  void entriesAreEnabledOnlyWithSomethingToActOn();
  void editEntriesActOnTheFocusedField_data();
  void editEntriesActOnTheFocusedField();
  void editEntriesFollowFocusAndSelection();
  void ctrlCStaysTheFieldsCopy();
  void openingAMenuDoesNotLeaveTheField_data();
  void openingAMenuDoesNotLeaveTheField();
  void f1OpensTheManual();
  void aboutAndShortcutsShowWithoutBlocking();
  void shortcutsListEveryKeyTheWindowAnswers();
  void quitClosesTheWindow();
};

void ResultMenusTest::entriesSitInTheirMenus() {
  struct Entry {
    const char* menu;
    const char* action;
    const char* text;
    QList<QKeySequence> keys;
  };
  const auto standard = [](QKeySequence::StandardKey k) { return QKeySequence::keyBindings(k); };
  const Entry entries[] = {
      {"menuFile", "actionPrint", "&Print…", {QKeySequence("Ctrl+P")}},
      {"menuFile", "actionExportSheet", "Export Calculation Sheet as P&DF…", {}},
      {"menuFile", "actionSaveChartImage", "&Save Chart as Image…", {}},
      {"menuFile", "actionExportChartData", "&Export Chart Data…", {}},
      {"menuFile", "actionQuit", "&Quit", {QKeySequence("Ctrl+Q")}},
      {"menuEdit", "actionUndo", "&Undo", standard(QKeySequence::Undo)},
      {"menuEdit", "actionRedo", "&Redo", standard(QKeySequence::Redo)},
      {"menuEdit", "actionCut", "Cu&t", standard(QKeySequence::Cut)},
      {"menuEdit", "actionCopy", "&Copy", standard(QKeySequence::Copy)},
      {"menuEdit", "actionPaste", "&Paste", standard(QKeySequence::Paste)},
      {"menuEdit", "actionSelectAll", "Select &All", standard(QKeySequence::SelectAll)},
      {"menuEdit", "actionCopyResults", "Copy R&esults", {QKeySequence("Ctrl+Shift+C")}},
      {"menuEdit", "actionCopyChartImage", "Copy Chart &Image", {}},
      {"menuEdit", "actionCopyChartData", "Copy Chart &Data", {}},
      {"menuHelp", "actionManual", "&User Manual", {QKeySequence(Qt::Key_F1)}},
      {"menuHelp", "actionShortcuts", "&Keyboard Shortcuts", {}},
      {"menuHelp", "actionAbout", "&About Gas EOS Calculator", {}},
  };
  for (const Entry& e : entries) {
    QAction* action = Action(e.action);
    QVERIFY2(Find<QMenu>(e.menu)->actions().contains(action), e.action);
    QCOMPARE(action->text(), QString(e.text));
    QCOMPARE(action->shortcuts(), e.keys);
  }
  QCOMPARE(window->menuBar()->actions().size(), 3);
  // The form keeps its place inside the central area, below the bar.
  QVERIFY(window->centralWidget()->y() >= window->menuBar()->geometry().bottom());
  QCOMPARE(drive->Read("Picture1.top").value, "3450");
}

// Alt and a letter reach every menu, and a letter every entry of an open menu, no letter twice.
void ResultMenusTest::everyEntryHasAMnemonicOfItsOwn() {
  QList<QWidget*> lists{window->menuBar()};
  for (const QAction* entry : window->menuBar()->actions()) lists << entry->menu();
  QCOMPARE(lists.size(), 4);
  for (const QWidget* list : lists) {
    QSet<QKeySequence> taken;
    for (const QAction* action : list->actions()) {
      if (action->isSeparator()) continue;
      const QString text = action->text();
      const QKeySequence letter = QKeySequence::mnemonic(text);
      QVERIFY2(!letter.isEmpty() && text.count('&') == 1, qPrintable(text));
      QVERIFY2(!taken.contains(letter), qPrintable(text + " takes a letter already taken"));
      taken.insert(letter);
    }
  }
}

void ResultMenusTest::entriesAreEnabledOnlyWithSomethingToActOn() {
  QCOMPARE(States({"actionQuit", "actionAbout", "actionShortcuts", "actionManual"}), "on on on on");
  QCOMPARE(States(ChartEntries), "off off off off");
  QCOMPARE(States(ResultEntries), "off off off");

  // A chart that fails and a calculation that fails give nothing to act on.
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Click("calcul_range"));
  QVERIFY(!Status().isEmpty());
  Do(drive->Type("Farenheit", "-300"));
  Do(drive->Type("Gram", "0"));
  Do(drive->Type("Psi", "200"));
  Do(drive->Tab());
  Do(drive->Click("Calcul"));
  QVERIFY(!Status().isEmpty());
  QCOMPARE(States(ChartEntries), "off off off off");
  QCOMPARE(States(ResultEntries), "off off off");

  Do(drive->Type("Psi", "0"));
  Do(drive->Tab());
  WorkedExample();
  QCOMPARE(States(ResultEntries), "on on on");
  QCOMPARE(States(ChartEntries), "off off off off");
  DrawChart();
  QCOMPARE(States(ChartEntries), "on on on on");
}

void ResultMenusTest::editEntriesActOnTheFocusedField_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("selectFrom");
  QTest::addColumn<int>("selectLength");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("copied");
  QTest::newRow("cut") << "Gram"
                       << "12345" << 1 << 2 << "" << QStringList{"actionCut"} << "145"
                       << "23";
  QTest::newRow("copy") << "Psi"
                        << "111.5" << 0 << 3 << "" << QStringList{"actionCopy"} << "111.5"
                        << "111";
  QTest::newRow("paste over a selection")
      << "Litre"
      << "10" << 0 << 1 << "7" << QStringList{"actionPaste"} << "70"
      << "7";
  QTest::newRow("select all and copy in the gas list")
      << "Gaz"
      << "Nitrogen" << 0 << 0 << "" << QStringList{"actionSelectAll", "actionCopy"} << "Nitrogen"
      << "Nitrogen";
  QTest::newRow("undo the typing") << "Gram"
                                   << "123" << 0 << 0 << "x" << QStringList{"actionUndo"} << "0"
                                   << "x";
  QTest::newRow("redo it") << "Gram"
                           << "123" << 0 << 0 << "x" << QStringList{"actionUndo", "actionRedo"}
                           << "123"
                           << "x";
}

// Through the entries as the mouse chooses them, the focus staying in the field.
void ResultMenusTest::editEntriesActOnTheFocusedField() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(int, selectFrom);
  QFETCH(int, selectLength);
  QFETCH(QString, clipboard);
  QFETCH(QStringList, entries);
  QFETCH(QString, text);
  QFETCH(QString, copied);
  QCOMPARE(drive->Read(field).value, field == "Gaz" ? "" : "0");
  Do(drive->Type(field, typed));
  auto* combo = qobject_cast<QComboBox*>(Find<QWidget>(field));
  QLineEdit* edit = combo ? combo->lineEdit() : Find<QLineEdit>(field);
  if (selectLength > 0) edit->setSelection(selectFrom, selectLength);
  QGuiApplication::clipboard()->setText(clipboard);
  for (const QString& entry : entries) {
    QVERIFY2(Action(entry)->isEnabled(), qPrintable(entry));
    Action(entry)->trigger();
  }
  QCOMPARE(edit->text(), text);
  QCOMPARE(Clipboard(), copied);
  QVERIFY(edit->hasFocus() || (combo && combo->hasFocus()));
}

void ResultMenusTest::editEntriesFollowFocusAndSelection() {
  QCOMPARE(drive->FocusName(), "Gaz");
  QCOMPARE(States(EditEntries), "off off off off on off");  // an empty gas box
  Do(drive->Type("Gram", "12"));
  QCOMPARE(States(EditEntries), "on off off off on on");
  auto* gram = Find<QLineEdit>("Gram");
  gram->setSelection(0, 1);
  QCOMPARE(States(EditEntries), "on off on on on on");
  Action("actionUndo")->trigger();  // back to the 0 that the typing replaced, selected again
  QCOMPARE(gram->selectedText(), "0");
  QCOMPARE(States(EditEntries), "off on on on on on");

  // Opening the Edit menu from the keyboard moves the focus into the bar, not off the field.
  gram->selectAll();
  QGuiApplication::clipboard()->setText("5");
  QTest::keyClick(gram, Qt::Key_E, Qt::AltModifier);
  QTRY_COMPARE(QApplication::activePopupWidget(), Find<QMenu>("menuEdit"));
  QCOMPARE(States(EditEntries), "off on on on on on");
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  if (QApplication::focusWidget() == window->menuBar()) {
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
  }
  window->activateWindow();  // as a desktop does when the menu has closed
  QTRY_COMPARE(QApplication::focusWidget(), gram);
  QCOMPARE(gram->selectedText(), "0");

  // A button is no text field.
  Do(drive->Click("calcul_range"));
  QCOMPARE(drive->FocusName(), "calcul_range");
  QCOMPARE(States(EditEntries), "off off off off off off");

  // The read-only Newton box gives its text and takes none.
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Psi", WorkedPsiText));
  Do(drive->Type("Gram", "100"));
  Do(drive->Type("Litre", "0"));
  Do(drive->Tab());
  Do(drive->Click("Calcul"));
  Do(drive->Click("Newton"));
  QCOMPARE(States(EditEntries), "off off off off off on");
  Action("actionSelectAll")->trigger();
  QCOMPARE(States(EditEntries), "off off off on off on");
}

void ResultMenusTest::ctrlCStaysTheFieldsCopy() {
  WorkedExample();
  Do(drive->Click("Psi"));
  QWidget* psi = QApplication::focusWidget();
  QTest::keyClick(psi, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(psi, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(), Text("Psi"));
  QTest::keyClick(psi, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Cell(Clipboard(), "Gas", ""), "Nitrogen");
  QCOMPARE(Text("Psi").left(7), QString(WorkedPsiText).left(7));  // the field kept its text
}

void ResultMenusTest::openingAMenuDoesNotLeaveTheField_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("mouse") << "mouse";
  QTest::newRow("Alt+F") << "Alt+F";
  QTest::newRow("Alt alone") << "Alt";
}

void ResultMenusTest::openingAMenuDoesNotLeaveTheField() {
  QFETCH(QString, how);
  Do(drive->Type("Celsius", "37"));
  QWidget* celsius = QApplication::focusWidget();
  QMenuBar* bar = window->menuBar();
  if (how == "mouse") {
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(Find<QMenu>("menuFile")->menuAction()).center());
  } else if (how == "Alt+F") {
    QTest::keyClick(celsius, Qt::Key_F, Qt::AltModifier);
  } else {
    QTest::keyPress(celsius, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(celsius, Qt::Key_Alt);
  }
  if (how != "Alt") {
    QTRY_COMPARE(QApplication::activePopupWidget(), Find<QMenu>("menuFile"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  } else {
    QTRY_VERIFY(bar->hasFocus());
  }
  QCOMPARE(Text("Farenheit"), "");
  // The bar may still hold the keyboard after its menu closed; Escape hands it back.
  if (QApplication::focusWidget() == bar) QTest::keyClick(bar, Qt::Key_Escape);
  // The offscreen platform leaves the closed menu active; a desktop gives the window back.
  window->activateWindow();
  QTRY_VERIFY(window->isActiveWindow());
  QTRY_COMPARE(QApplication::focusWidget(), celsius);
  QCOMPARE(Text("Farenheit"), "");
  Do(drive->Tab());
  QCOMPARE(Text("Farenheit"), "98.6");
}

void ResultMenusTest::f1OpensTheManual() {
  Do(drive->Click("Gram"));
  QVERIFY(window->findChild<QDialog*>("ManualWindow") == nullptr);  // made when first asked for
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  auto* manual = Find<QDialog>("ManualWindow");
  QVERIFY(manual->isVisible());
  const QString text = manual->findChild<QTextBrowser*>("ManualText")->toPlainText();
  for (const char* part :
       {"Nitrogen", WorkedPsiText, "−60 °F to 500 °F", "Mass must not be zero",
        "Choose a gas from the list", "is read as 100", "Calculation Sheet", "Ctrl+Shift+C"}) {
    QVERIFY2(text.contains(part), part);
  }
  // Read as Markdown, not shown as its source.
  QVERIFY(!text.contains("## "));
  QVERIFY(!text.contains("|---"));
  manual->close();
  Action("actionManual")->trigger();
  QCOMPARE(window->findChildren<QDialog*>("ManualWindow").size(), 1);
  QVERIFY(manual->isVisible());
}

void ResultMenusTest::aboutAndShortcutsShowWithoutBlocking() {
  Action("actionAbout")->trigger();
  auto* about = Find<QMessageBox>("AboutBox");
  QVERIFY(about->isVisible());
  QCOMPARE(about->windowTitle(), "About Gas EOS Calculator");
  for (const char* part : {"Gas EOS Calculator 0.", "Beattie–Bridgeman", "−60 °F to 500 °F",
                           "P = R·T·(1 − ε)·(v + B)/v² − A/v²", "Licence: MIT"}) {
    QVERIFY2(about->text().contains(part), part);
  }
  about->close();
  Action("actionShortcuts")->trigger();
  auto* keys = Find<QMessageBox>("ShortcutsBox");
  QVERIFY(keys->isVisible());
  keys->close();
}

// The keys of the form and its controls, and every key of every entry, read from the entries.
void ResultMenusTest::shortcutsListEveryKeyTheWindowAnswers() {
  Action("actionShortcuts")->trigger();
  const QString text = Find<QMessageBox>("ShortcutsBox")->text();
  for (const char* key :
       {"Tab",  "Shift+Tab", "Return", "Enter",  "Left",   "Right",  "Page Up",      "Page Down",
        "Home", "End",       "Alt+F",  "Alt+E",  "Alt+H",  "Ctrl+Q", "Ctrl+Shift+C", "Ctrl+P",
        "F1",   "Ctrl+Z",    "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+A"}) {
    QVERIFY2(text.contains(key), key);
  }
  int entryKeys = 0;
  for (const QAction* entry : window->menuBar()->actions()) {
    for (const QAction* action : entry->menu()->actions()) {
      for (const QKeySequence& k : action->shortcuts()) {
        ++entryKeys;
        const QString native = k.toString(QKeySequence::NativeText).toHtmlEscaped();
        QVERIFY2(text.contains(native), qPrintable(native + " of " + action->objectName()));
      }
    }
  }
  QVERIFY(entryKeys >= 10);
}

void ResultMenusTest::quitClosesTheWindow() {
  Do(drive->Type("Gram", "5"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!window->isVisible());
}

QTEST_MAIN(ResultMenusTest)
#include "ResultMenusTest.moc"
