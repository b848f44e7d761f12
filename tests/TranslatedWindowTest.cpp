// The real window in the language LANGUAGE names, with the catalogues loaded as the program
// loads them: its texts, menus, messages, sheet and manual in that language, Qt's own buttons
// too where Qt's catalogues are installed (built with WITHOUT_QT_CATALOGUES, where they are not);
// every menu letter reachable; the gas named in either language; and what leaves the window as data
// (Copy Results) and every number in it as in English.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "WorkedExample.h"
#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/ResultMenus.h"
#include "ui/Translations.h"

namespace {

// What the window must show in each language, written out here by hand.
struct Language {
  const char* code;
  const char* pressureCaption;
  const char* fileMenu;
  const char* calculate;
  const char* nitrogen;
  const char* commaRefused;  // the status after "12,5" is typed into the grams field
  const char* outsideNote;   // the note on a calculation at 600 °F
  const char* manualTitle;   // the manual's first heading
  const char* sheetTitle;
  const char* gaugeUnit;  // the sheet's unit of the gauge pressure
  const char* close;      // Qt's own Close button
};

constexpr Language Languages[] = {
    {"en", "Pressure :", "&File", "Calculate", "Nitrogen",
     "grams: '12,5' is not a number: write decimals with a point (12.5) and no thousands "
     "separators",
     "The temperature 600 °F lies outside -60 to 500 °F, where the equation is reasonable",
     "Gas EOS Calculator — User Manual", "Calculation sheet", "psi gauge", "Close"},
    {"de", "Druck:", "&Datei", "Berechnen", "Stickstoff",
     "Gramm: '12,5' ist keine Zahl: Dezimalstellen mit Punkt schreiben (12.5), ohne "
     "Tausendertrennzeichen",
     "Die Temperatur 600 °F liegt außerhalb von -60 bis 500 °F, wo die Gleichung brauchbar ist",
     "Gas EOS Calculator — Benutzerhandbuch", "Berechnungsblatt", "psi Überdruck", "Schließen"},
    {"fr", "Pression :", "&Fichier", "Calculer", "Azote",
     "grammes : '12,5' n'est pas un nombre : écrivez les décimales avec un point (12.5) et sans "
     "séparateur de milliers",
     "La température de 600 °F est hors de la plage de -60 à 500 °F où l'équation est valable",
     "Gas EOS Calculator — Manuel d'utilisation", "Note de calcul", "psi relatifs", "Fermer"},
    {"es", "Presión:", "&Archivo", "Calcular", "Nitrógeno",
     "gramos: '12,5' no es un número: escriba los decimales con punto (12.5) y sin separadores "
     "de miles",
     "La temperatura de 600 °F está fuera del rango de -60 a 500 °F en el que la ecuación es "
     "válida",
     "Gas EOS Calculator — Manual de usuario", "Memoria de cálculo", "psi manométricos", "Cerrar"},
};

// Qt's own buttons in the language, or in English where Qt's catalogues are not installed
// (they are only recommended): the window's own texts do not depend on them.
QString QtButton(const char* translated) {
#ifdef WITHOUT_QT_CATALOGUES
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (QDir(folder).exists()) qFatal("Qt's catalogues are at %s", qPrintable(folder));
  Q_UNUSED(translated);
  return QStringLiteral("Close");
#else
  return QString::fromUtf8(translated);
#endif
}

const Language& Current() {
  const QByteArray code = qgetenv("LANGUAGE");
  for (const Language& l : Languages) {
    if (code == l.code) return l;
  }
  qFatal("LANGUAGE names none of the languages of this test: %s", code.constData());
}

}  // namespace

class TranslatedWindowTest : public QObject, public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void formMenusAndMessagesSpeakTheLanguage();
  void everyMenuEntryHasALetterOfItsOwn();
  void gasIsNamedInEitherLanguageAndWrittenAsListed();
  void copyResultsStaysEnglishWhileTheWindowDoesNot();
  void sheetAndManualSpeakTheLanguage();

 private:
  template <typename W>
  W* Find(const QString& name) const {
    W* w = window->findChild<W*>(name);
    if (!w) qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
    return w;
  }
  QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
  void WorkedExample(const QString& gas, const char* fahrenheit = "70");
};

void TranslatedWindowTest::WorkedExample(const QString& gas, const char* fahrenheit) {
  Do(drive->Type("Gaz", gas));
  Do(drive->Type("Farenheit", fahrenheit));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  Do(drive->Click("Calcul"));
}

void TranslatedWindowTest::formMenusAndMessagesSpeakTheLanguage() {
  const Language& l = Current();
  QCOMPARE(Text("Text1(5)"), QString::fromUtf8(l.pressureCaption));
  QCOMPARE(window->menuBar()->actions().first()->text(), QString::fromUtf8(l.fileMenu));
  QCOMPARE(Find<QPushButton>("Calcul")->text(), QString::fromUtf8(l.calculate));
  QCOMPARE(Find<QComboBox>("Gaz")->itemText(4), QString::fromUtf8(l.nitrogen));
  // The caption keeps the program's name and version.
  QVERIFY(window->windowTitle().startsWith(">>>GAS EQUATION OF STATE CODE<<<"));
  QVERIFY(window->windowTitle().endsWith("Ver. Beta test"));
  Do(drive->Type("Gram", "12,5"));
  Do(drive->Tab());
  QCOMPARE(Find<QLabel>("Status")->text(), QString::fromUtf8(l.commaRefused));
}

// Alt and a letter open each menu, a letter chooses each entry of an open one, no letter twice;
// the list of keys names the menus' letters as they are.
void TranslatedWindowTest::everyMenuEntryHasALetterOfItsOwn() {
  QList<const QWidget*> lists{window->menuBar()};
  QStringList menuKeys;
  for (const QAction* entry : window->menuBar()->actions()) {
    lists << entry->menu();
    menuKeys << QKeySequence::mnemonic(entry->text()).toString(QKeySequence::NativeText);
  }
  for (const QWidget* list : lists) {
    QSet<QKeySequence> taken;
    for (const QAction* action : list->actions()) {
      if (action->isSeparator()) continue;
      const QKeySequence letter = QKeySequence::mnemonic(action->text());
      QVERIFY2(!letter.isEmpty(), qPrintable(action->text()));
      QVERIFY2(!taken.contains(letter), qPrintable(action->text() + " takes a letter taken"));
      taken.insert(letter);
    }
  }
  Find<QAction>("actionShortcuts")->trigger();
  const QString keys = Find<QMessageBox>("ShortcutsBox")->text();
  QVERIFY2(keys.contains(menuKeys.join(", ")), qPrintable(menuKeys.join(", ")));
}

// The list shows the names in the language; a name typed in it or in English, in any letter
// case, is the gas, and leaving the box writes the list's spelling.
void TranslatedWindowTest::gasIsNamedInEitherLanguageAndWrittenAsListed() {
  const QString listed = QString::fromUtf8(Current().nitrogen);
  for (const QString& typed : {QString("nitrogen"), listed.toUpper(), listed.toLower()}) {
    Do(drive->Type("Gaz", typed));
    Do(drive->Tab());
    QCOMPARE(Find<QComboBox>("Gaz")->currentText(), listed);
  }
  // The language's other name of a gas, here carbon dioxide's, names it too.
  const QString other = QCoreApplication::translate("GasOtherName", "Carbon Dioxide");
  Do(drive->Type("Gaz", other.toLower()));
  Do(drive->Tab());
  QCOMPARE(Find<QComboBox>("Gaz")->currentText(), Find<QComboBox>("Gaz")->itemText(7));
  WorkedExample(listed.toUpper());
  QCOMPARE(Text("Psi"), WorkedPsiText);
  QCOMPARE(Text("Pasc"), "770157.049441");
}

// Other programs read the summary: its words, units and notes stay English and its numbers
// keep their point, whatever the window shows.
void TranslatedWindowTest::copyResultsStaysEnglishWhileTheWindowDoesNot() {
  WorkedExample(QString::fromUtf8(Current().nitrogen), "600");
  QCOMPARE(Find<QLabel>("Notes")->text(), QString::fromUtf8(Current().outsideNote));
  Find<QAction>("actionCopyResults")->trigger();
  const QString summary = QGuiApplication::clipboard()->text();
  for (const char* line : {"Gas\tNitrogen\t\n", "Temperature\t600\t°F\n", "Pressure\t",
                           "\tpsi gauge\n", "Computed\tpressure\t\n",
                           "Last Newton step\tnone: the pressure is computed directly\t\n"}) {
    QVERIFY2(summary.contains(QString::fromUtf8(line)), line);
  }
  const std::string note = EnglishText({MessageId::OutsideRange, {"600"}});
  QVERIFY2(summary.contains(QString::fromStdString("Notes\t" + note + "\t\n")), note.c_str());
  QVERIFY2(!summary.contains(QRegularExpression("[0-9],[0-9]")), qPrintable(summary));
}

void TranslatedWindowTest::sheetAndManualSpeakTheLanguage() {
  const Language& l = Current();
  WorkedExample(QString::fromUtf8(l.nitrogen));
  const QTemporaryDir folder;
  const QString pdf = folder.filePath("sheet.pdf");
  Find<ResultMenus>("ResultMenus")
      ->SetSaveDialog(
          [&pdf](const QString&, const QString&, const QString&, QString*) { return pdf; });
  Find<QAction>("actionExportSheet")->trigger();
  QProcess text;
  text.start(PDFTOTEXT, {pdf, "-"});
  QVERIFY(text.waitForFinished(30000));
  // The page's face sets "ff" as one ligature, which poppler reads back as one letter.
  const QString sheet =
      QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
  for (const char* part : {l.sheetTitle, l.nitrogen, l.gaugeUnit, WorkedPsiDigits}) {
    QVERIFY2(sheet.contains(QString::fromUtf8(part)), part);
  }
  Find<QAction>("actionManual")->trigger();
  auto* manual = Find<QDialog>("ManualWindow");
  const QString shown = manual->findChild<QTextBrowser*>("ManualText")->toPlainText();
  QVERIFY2(shown.startsWith(QString::fromUtf8(l.manualTitle)), qPrintable(shown.left(80)));
  QVERIFY(shown.contains(WorkedPsiText));
  QPushButton* close = manual->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  QCOMPARE(close->text().remove('&'), QtButton(l.close));
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  LoadTranslations(app);
  TranslatedWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TranslatedWindowTest.moc"
