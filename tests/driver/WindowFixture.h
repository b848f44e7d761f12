#pragma once
// What every window test starts from: a window of its own, shown at its restored size and
// active, with the one driver on it; and Do, which fails the test when a driver step fails.

#include <QTest>
#include <memory>
#include <vector>

#include "driver/WindowDriver.h"
#include "ui/MainWindow.h"
#include "ui/MessageText.h"

class WindowFixture {
 protected:
  // From init(): a failure there fails the test about to run.
  void OpenWindow() {
    window = std::make_unique<MainWindow>();
    window->show();
    drive = std::make_unique<WindowDriver>(*window);
    QVERIFY2(drive->StartError().isEmpty(), qPrintable(drive->StartError()));
  }

  void CloseWindow() {
    drive.reset();
    window.reset();
  }

  void Do(const QString& error) { QVERIFY2(error.isEmpty(), qPrintable(error)); }

  // A message as the window words it: a test names the message and its arguments, so that a
  // new wording changes only the table of English texts.
  static QString Says(MessageId id, std::vector<MessageArg> args = {}) {
    return MessageText({id, std::move(args)});
  }

  std::unique_ptr<MainWindow> window;
  std::unique_ptr<WindowDriver> drive;
};
