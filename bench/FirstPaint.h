#pragma once
// The start-up probes: each shows its window maximised and prints two CLOCK_MONOTONIC times in
// nanoseconds: the window's first paint event, and the end of that first frame (every child
// painted and the backing store flushed), then the peak resident memory in KiB at that end, and
// quits. The driver subtracts the time at which it spawned the process. With
// GASEOS_PROBE_CONTROLS naming a file, each then writes there how it drew every control it shows
// (place, font, colours and text), which bench/same-controls.sh compares between the window and its
// floor.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    const long long painting = Now();
    watched->removeEventFilter(this);
    const auto* window = static_cast<const QWidget*>(watched);
    // Runs once the event loop is back, after the whole frame.
    QMetaObject::invokeMethod(
        qApp,
        [painting, window] {
          const long long painted = Now();
          std::printf("%lld %lld %ld\n", painting, painted, PeakKb());
          std::fflush(stdout);
          if (const char* path = std::getenv("GASEOS_PROBE_CONTROLS")) Describe(*window, path);
          QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  static long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  }

  static QString TextOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
    if (const auto* list = qobject_cast<const QComboBox*>(w)) return list->currentText();
    return {};
  }

  // One line for every named control shown on the form: where it stands on the form, its font,
  // its colours and its text.
  static void Describe(const QWidget& window, const char* path) {
    const auto* area = window.findChild<const QWidget*>("Area");
    if (area == nullptr) return;
    QStringList lines;
    for (const QWidget* w : area->findChildren<const QWidget*>()) {
      if (w->objectName().isEmpty() || !w->isVisibleTo(&window)) continue;
      const QPoint at = w->mapTo(area, QPoint(0, 0));
      const QFont font = w->font();
      lines
          << QStringLiteral(
                 "%1 at %2,%3 %4x%5 font %6 %7 pt weight %8 spacing %9 ink %10 on %11 text \"%12\"")
                 .arg(w->objectName())
                 .arg(at.x())
                 .arg(at.y())
                 .arg(w->width())
                 .arg(w->height())
                 .arg(font.families().join(','))
                 .arg(font.pointSizeF())
                 .arg(font.weight())
                 .arg(font.letterSpacing())
                 .arg(w->palette().color(w->foregroundRole()).name())
                 .arg(w->palette().color(w->backgroundRole()).name())
                 .arg(TextOf(w));
    }
    lines.sort();
    std::ofstream out(path);
    for (const QString& line : lines) out << line.toStdString() << '\n';
  }

  // VmHWM: what the process has held at most, the fonts, libraries and backing store included.
  static long PeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
  }
};

inline int RunUntilFirstPaint(QWidget& window) {
  const FirstPaint probe(window);
  window.showMaximized();
  return QApplication::exec();
}
