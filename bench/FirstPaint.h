#pragma once
// The start-up probes: each shows its window maximised and prints two CLOCK_MONOTONIC times in
// nanoseconds: the window's first paint event, and the end of that first frame (every child
// painted and the backing store flushed), then the peak resident memory in KiB at that end, and
// quits. The driver subtracts the time at which it spawned the process.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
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
    // Runs once the event loop is back, after the whole frame.
    QMetaObject::invokeMethod(
        qApp,
        [painting] {
          const long long painted = Now();
          std::printf("%lld %lld %ld\n", painting, painted, PeakKb());
          std::fflush(stdout);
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
