// Start-up probe: the program's window, started as the program starts it.

#include <QApplication>

#include "FirstPaint.h"
#include "Form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName("io.github.gaseos.GasEosCalculator");
  Form1 window;
  return RunUntilFirstPaint(window);
}
