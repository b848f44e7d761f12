#pragma once
// Drives the real window as a person does, through QTest events, for the window benchmarks and
// the memory probe. A control that is missing or a step that does not land ends the program:
// a figure measured on a window in the wrong state would mean nothing.

#include <QString>

#include "Form1.h"

[[noreturn]] void Abandon(const char* why);

// Shows the window maximised and waits until it is active, so focus changes are delivered.
void ShowActive(Form1& window);

// Sends the window's pending update requests now: the dirty widgets paint and the backing
// store is flushed, as the event loop would do next.
void PaintPending();

class WindowDriver {
 public:
  explicit WindowDriver(Form1& window) : window_(window) {}

  template <typename T>
  T& Find(const char* name) const {
    T* w = window_.findChild<T*>(QLatin1String(name));
    if (w == nullptr) Abandon(name);
    return *w;
  }

  // Clicks into the box, selects its text and types the new one.
  void Type(const char* name, const QString& text);
  void Click(const char* name);
  void Tab();

  // Nitrogen, 70 °F, 10 L, 100 g: Calcul stands on the pressure row.
  void EnterNitrogenPressureRow();
  // Leaves Start_F at 32 °F and chooses the stop temperature.
  void EnterRange(const char* stop);
  void ChooseStop(const char* stop);

 private:
  Form1& window_;
};
