// The catalogues as translators leave them: every entry translated, every argument and every
// menu letter carried over, numbers with their decimal point, and the texts the window puts
// together at run time (gas names, field words, message templates, the manual's headings) there
// to be found. Read from the .ts files themselves, so a fault names its entry.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include "logic/Fields.h"
#include "logic/Message.h"
#include "model/GasTable.h"

namespace {

struct Entry {
  QString context, source;
  QStringList translations;  // one, or one per plural form
  QString type;              // "unfinished", "obsolete", "vanished", or empty when done
};

QList<Entry> ReadCatalogue(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QXmlStreamReader xml(&file);
  QList<Entry> entries;
  QString context;
  bool plural = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto tag = xml.name();
    if (tag == QLatin1String("name")) context = xml.readElementText();
    if (tag == QLatin1String("message")) {
      plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      entries.append({context, {}, {}, {}});
    }
    if (tag == QLatin1String("source")) entries.last().source = xml.readElementText();
    if (tag == QLatin1String("translation")) {
      entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
      if (!plural) entries.last().translations << xml.readElementText();
    }
    if (tag == QLatin1String("numerusform")) entries.last().translations << xml.readElementText();
  }
  if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
  return entries;
}

// %1 to %99 and %n, each once, in the order of their numbers.
QStringList Arguments(const QString& text) {
  static const QRegularExpression argument(QStringLiteral("%(n|[1-9][0-9]?)"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& m : argument.globalMatch(text)) found << m.captured();
  QStringList sorted(found.begin(), found.end());
  sorted.sort();
  return sorted;
}

// The numbers of a text as written, sorted, leaving out arguments and digits that belong to a
// word (F4, Pos1): digits joined by a separator ("101 325", "0,8", "1'000") make one number.
QStringList Numbers(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("(?<![%0-9\\p{L}])[0-9]+(?:[.,'\\x{a0}\\x{202f} ][0-9]+)*"));
  QStringList found;
  for (const QRegularExpressionMatch& m : number.globalMatch(text)) found << m.captured();
  found.sort();
  return found;
}

int Mnemonics(QString text) {
  text.remove(QStringLiteral("&&"));
  return static_cast<int>(text.count(QLatin1Char('&')));
}

QString Where(const Entry& e) {
  return e.context + QStringLiteral(": ") + e.source.left(60);
}

}  // namespace

class CatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void everyEntryIsTranslated_data() { Languages(); }
  void everyEntryIsTranslated();
  void translationsKeepArgumentsLettersAndPoints_data() { Languages(); }
  void translationsKeepArgumentsLettersAndPoints();
  void textsPutTogetherAtRunTimeAreThere_data() { Languages(); }
  void textsPutTogetherAtRunTimeAreThere();

 private:
  static void Languages();
  QList<Entry> entries_;
};

void CatalogueTest::Languages() {
  QTest::addColumn<QString>("language");
  for (const QString& language : QStringLiteral(LANGUAGES).split(u',')) {
    QTest::newRow(qPrintable(language)) << language;
  }
}

void CatalogueTest::init() {
  QFETCH(QString, language);
  entries_ = ReadCatalogue(QStringLiteral(TRANSLATIONS "/gaseos_%1.ts").arg(language));
  QVERIFY(entries_.size() > 200);
}

void CatalogueTest::everyEntryIsTranslated() {
  QStringList open;
  for (const Entry& e : entries_) {
    const bool empty = e.translations.isEmpty() || e.translations.contains(QString());
    if (!e.type.isEmpty() || empty) open << e.type + QLatin1Char(' ') + Where(e);
  }
  QVERIFY2(open.isEmpty(), qPrintable(open.join(u'\n')));
}

// A lost argument drops a number from the message; a stray one shows as "%3". A lost letter
// leaves a menu entry out of reach of the keyboard. A decimal comma would read as two numbers
// here, where every number keeps its point; a number grouped by thousands ("101 325") is not
// what the fields take either, so each number is written as the English one is.
void CatalogueTest::translationsKeepArgumentsLettersAndPoints() {
  static const QRegularExpression decimalComma(QStringLiteral("[0-9],[0-9]"));
  QStringList faults;
  for (const Entry& e : entries_) {
    for (const QString& t : e.translations) {
      if (Arguments(t) != Arguments(e.source)) faults << "arguments of " + Where(e);
      if (Mnemonics(e.source) > 0 && Mnemonics(t) != 1) faults << "menu letter of " + Where(e);
      if (t.contains(decimalComma) && !e.source.contains(decimalComma)) {
        faults << "decimal comma in " + Where(e);
      }
      if (Numbers(t) != Numbers(e.source)) faults << "numbers of " + Where(e);
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The window translates these by their English text, which no marking in the code spells out
// where they are used: a gas renamed in the table, a new field or message, a heading of the
// manual changed would otherwise go untranslated without a word.
void CatalogueTest::textsPutTogetherAtRunTimeAreThere() {
  QSet<QPair<QString, QString>> held;
  for (const Entry& e : entries_) held.insert({e.context, e.source});
  QStringList missing;
  const auto expect = [&](const char* context, const std::string& source) {
    const QPair<QString, QString> key{QLatin1String(context), QString::fromStdString(source)};
    if (!held.contains(key)) missing << key.first + QStringLiteral(": ") + key.second;
  };
  for (std::size_t row = 0; row < GasCount; ++row) {
    expect("Gas", GasWord({row, false}));
    expect("GasInSentence", GasWord({row, true}));
    expect("GasOtherName", GasWord({row, false}));
  }
  for (Field f : AllFields()) expect("Field", FieldWord(f));
  for (auto id = static_cast<int>(MessageId::NotANumber);
       id <= static_cast<int>(MessageId::ChartTitle); ++id) {
    expect("Message", EnglishTemplate(static_cast<MessageId>(id)));
  }
  QFile manual(QStringLiteral(MANUAL));
  QVERIFY(manual.open(QIODevice::ReadOnly));
  static const QRegularExpression heading(QStringLiteral("^#+ (.+)$"),
                                          QRegularExpression::MultilineOption);
  int headings = 0;
  for (const QRegularExpressionMatch& m :
       heading.globalMatch(QString::fromUtf8(manual.readAll()))) {
    expect("Manual", m.captured(1).trimmed().toStdString());
    ++headings;
  }
  QVERIFY(headings > 5);
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

QTEST_APPLESS_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
