// Start-up probe: an empty main window, the floor the toolkit sets for any program.

#include <QApplication>
#include <QMainWindow>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  return RunUntilFirstPaint(window);
}
