// Start-up probe: a main window with one line of text, the floor for any window that shows
// text (the font database and one font are loaded).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Pressure :"), &window));
  return RunUntilFirstPaint(window);
}
