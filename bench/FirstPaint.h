#pragma once
// The start-up probes: each shows its window maximised and prints two CLOCK_MONOTONIC times in
// nanoseconds: the window's first paint event, and the end of that first frame (every child
// painted and the backing store flushed), then quits. The driver subtracts the time at which it
// spawned the process.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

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
          std::printf("%lld %lld\n", painting, Now());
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
};

inline int RunUntilFirstPaint(QWidget& window) {
  const FirstPaint probe(window);
  window.showMaximized();
  return QApplication::exec();
}
