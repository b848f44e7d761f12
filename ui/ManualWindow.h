#pragma once
// The user manual in a window of its own beside the calculator. The text is built into the
// program, so it needs no browser, no network and no file outside the program.

class QDialog;
class QWidget;

// A new, hidden manual window over `parent`.
QDialog* MakeManualWindow(QWidget* parent);
