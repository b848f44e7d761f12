#pragma once
// The window benchmarks' set-up steps, on the one window driver. A control that is missing or a
// step that does not land ends the program: a figure measured on a window in the wrong state
// would mean nothing.

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "driver/WindowDriver.h"

[[noreturn]] inline void Abandon(const QString& why) {
  std::fprintf(stderr, "window not as expected: %s\n", qPrintable(why));
  std::exit(EXIT_FAILURE);
}

inline void Must(const QString& error) {
  if (!error.isEmpty()) Abandon(error);
}

template <typename W>
W& Control(const WindowDriver& drive, const char* name) {
  W* w = drive.Find<W>(QLatin1String(name));
  if (w == nullptr) Abandon(QLatin1String(name));
  return *w;
}

// Sends the window's pending update requests now: the dirty widgets paint and the backing
// store is flushed, as the event loop would do next.
inline void PaintPending() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Nitrogen, 70 °F, 10 L, 100 g: Calculate stands on the pressure row.
inline void EnterNitrogenPressureRow(WindowDriver& drive) {
  Must(drive.Type("Gaz", "Nitrogen"));
  Must(drive.Type("Farenheit", "70"));
  Must(drive.Type("Litre", "10"));
  Must(drive.Type("Gram", "100"));
  if (drive.Read("Calcul.shown").value != "yes" || drive.Read("Calcul.top").value != "600") {
    Abandon("Calcul is not on the pressure row");
  }
}

// Leaves Start_F at 32 °F and chooses the stop temperature.
inline void EnterRange(WindowDriver& drive, const char* stop) {
  Must(drive.Type("Start_F", "32"));
  Must(drive.Tab());
  Must(drive.Choose("Stop_F", QLatin1String(stop)));
}
