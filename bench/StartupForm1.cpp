// Start-up probe: the program's window, started as the program starts it.

#include <QApplication>

#include "FirstPaint.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName("io.github.gaseos.gaseos");
  MainWindow window;
  return RunUntilFirstPaint(window);
}
