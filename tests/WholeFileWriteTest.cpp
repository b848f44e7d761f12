// WriteWhole when the disk cannot take the file: on a real filesystem that has run out of space
// (a small tmpfs that with-small-tmpfs.sh mounts for this test alone) and with a sync that
// fails. The file it was to replace keeps its bytes, nothing new stays in the folder, and the
// reason is the system's own.

#include <sys/syscall.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "WorkedExample.h"
#include "ui/CalculationSheet.h"
#include "ui/ChartExport.h"

namespace {

// Fails every sync while not zero. No small filesystem fails a sync on demand, so this stands
// in for the C library's fdatasync throughout the test program.
int syncFailsWith = 0;

const QByteArray OldBytes = QByteArray("the chart saved before\n").repeated(200);

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll()
                                        : QByteArray("cannot read " + path.toUtf8());
}

QString Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
    return path + ": " + file.errorString();
  }
  return {};
}

qint64 Free(const QString& folder) {
  return QStorageInfo(folder).bytesAvailable();
}

}  // namespace

extern "C" int fdatasync(int fd) {
  if (syncFailsWith != 0) {
    errno = syncFailsWith;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fdatasync, fd));
}

class WholeFileWriteTest : public QObject {
  Q_OBJECT

 private slots:
  void fullDiskKeepsTheOldFile_data();
  void fullDiskKeepsTheOldFile();
  void fileThatJustFitsReplacesTheOld();
  void failedSyncKeepsTheOldFile();
  void calculationSheetOnAFullDiskKeepsTheOldFile();

 private:
  // Empty when the small filesystem is there, else why it is not.
  QString NoSmallFs() const;
  // Empties the small filesystem, puts the old file in place if asked, then fills the rest up
  // to `free` bytes.
  QString Prepare(bool withOldFile, qint64 free);

  const QString small = qEnvironmentVariable("GASEOS_SMALL_FS");
  const QString target = small + "/chart.png";
};

QString WholeFileWriteTest::NoSmallFs() const {
  if (!small.isEmpty()) return {};
  return "No small filesystem to fill: " +
         qEnvironmentVariable(
             "GASEOS_NO_SMALL_FS",
             "GASEOS_SMALL_FS is not set; run this test through with-small-tmpfs.sh");
}

QString WholeFileWriteTest::Prepare(bool withOldFile, qint64 free) {
  for (const QString& name : Entries(small)) QFile::remove(small + "/" + name);
  if (withOldFile) {
    if (QString error = Write(target, OldBytes); !error.isEmpty()) return error;
  }
  const QString filler = small + "/filler";
  if (QString error = Write(filler, QByteArray(Free(small) - free, 'f')); !error.isEmpty()) {
    return error;
  }
  if (Free(small) != free) return QString("%1 bytes free, not %2").arg(Free(small)).arg(free);
  return {};
}

void WholeFileWriteTest::fullDiskKeepsTheOldFile_data() {
  QTest::addColumn<bool>("withOldFile");
  QTest::addColumn<qint64>("free");
  QTest::addColumn<qint64>("size");
  struct Case {
    const char* name;
    qint64 free;
    qint64 size;
  };
  // Qt buffers writes up to 16 KiB and writes larger ones at once: both paths are taken.
  const Case cases[] = {{"a few bytes, nothing free", 0, 5},
                        {"more than Qt buffers, nothing free", 0, 4 * 8192},
                        {"one byte more than is free", 8192, 8193},
                        {"four times what is free", 8192, 4 * 8192}};
  for (const bool withOldFile : {true, false}) {
    for (const Case& c : cases) {
      QTest::addRow("%s, %s", c.name, withOldFile ? "over a file" : "no file yet")
          << withOldFile << c.free << c.size;
    }
  }
}

void WholeFileWriteTest::fullDiskKeepsTheOldFile() {
  if (const QString why = NoSmallFs(); !why.isEmpty()) QSKIP(qPrintable(why));
  QFETCH(bool, withOldFile);
  QFETCH(qint64, free);
  QFETCH(qint64, size);
  const QString prepared = Prepare(withOldFile, free);
  QVERIFY2(prepared.isEmpty(), qPrintable(prepared));
  const QStringList before = Entries(small);

  const QString reason = WriteWhole(target, QByteArray(size, 'n'));

  if (withOldFile) QCOMPARE(Read(target), OldBytes);
  QCOMPARE(Entries(small), before);
  // An unnamed temporary file still held open would keep its pages.
  QCOMPARE(Free(small), free);
  QCOMPARE(reason, QString("No space left on device"));
}

void WholeFileWriteTest::fileThatJustFitsReplacesTheOld() {
  if (const QString why = NoSmallFs(); !why.isEmpty()) QSKIP(qPrintable(why));
  const QString prepared = Prepare(true, 8192);
  QVERIFY2(prepared.isEmpty(), qPrintable(prepared));
  const QStringList before = Entries(small);
  const QByteArray bytes(8192, 'n');

  QCOMPARE(WriteWhole(target, bytes), QString());

  QCOMPARE(Read(target), bytes);
  QCOMPARE(Entries(small), before);
}

void WholeFileWriteTest::failedSyncKeepsTheOldFile() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath("chart.csv");
  const QString written = Write(path, OldBytes);
  QVERIFY2(written.isEmpty(), qPrintable(written));

  syncFailsWith = EIO;
  const QString reason = WriteWhole(path, "gas,Nitrogen\n");
  syncFailsWith = 0;

  QCOMPARE(Read(path), OldBytes);
  QCOMPARE(Entries(folder.path()), QStringList{"chart.csv"});
  QCOMPARE(reason, QString("Input/output error"));
}

// The sheet is the largest file the program writes, and it goes through the same write.
void WholeFileWriteTest::calculationSheetOnAFullDiskKeepsTheOldFile() {
  if (const QString why = NoSmallFs(); !why.isEmpty()) QSKIP(qPrintable(why));
  CalculationSheet sheet;
  sheet.program = "Gas EOS Calculator";
  sheet.made = QDateTime(QDate(2026, 12, 24), QTime(12, 0));
  sheet.subject = "Nitrogen, by the Beattie–Bridgeman equation of state";
  for (int i = 0; i < 18; ++i) sheet.rows << SheetRow{"Pressure", WorkedPsiDigits, "psi"};
  sheet.warning = "THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK.";
  const QByteArray pdf = CalculationSheetPdf(sheet, SheetLayout(QPageSize(QPageSize::A4)));
  QVERIFY(pdf.startsWith("%PDF"));
  QVERIFY2(pdf.size() > 8192, "the sheet must not fit into what is left free");
  const QString prepared = Prepare(true, 8192);
  QVERIFY2(prepared.isEmpty(), qPrintable(prepared));
  const QStringList before = Entries(small);

  QCOMPARE(WriteWhole(target, pdf), QString("No space left on device"));

  QCOMPARE(Read(target), OldBytes);
  QCOMPARE(Entries(small), before);
  QCOMPARE(Free(small), 8192);
}

QTEST_MAIN(WholeFileWriteTest)
#include "WholeFileWriteTest.moc"
