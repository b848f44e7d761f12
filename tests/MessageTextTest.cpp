// The window's own wording with no catalogue loaded: every message as the table writes it out,
// the fields and gases named through the translations, as English as the command line's.

#include <QTest>

#include "EnglishMessages.h"
#include "ui/MessageText.h"

class MessageTextTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMessageReadsAsTheTableWritesIt();
};

void MessageTextTest::everyMessageReadsAsTheTableWritesIt() {
  for (const EnglishCase& c : EnglishCases()) {
    QCOMPARE(MessageText(c.message), QString::fromUtf8(c.english));
  }
}

QTEST_GUILESS_MAIN(MessageTextTest)
#include "MessageTextTest.moc"
