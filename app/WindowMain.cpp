// gaseos-window: the window, as the gaseos launcher starts it (or started by itself).

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <optional>

#include "app/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/Translations.h"

namespace {

int termPipe[2] = {-1, -1};

void OnTerm(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(termPipe[0], &byte, 1);
}

// A SIGTERM (a session ending, a package test) closes the window like the exit button does;
// the handler only wakes the event loop, which is all a signal handler may safely do.
void QuitOnTerm(QApplication& app) {
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, termPipe) != 0) return;
  auto* notifier = new QSocketNotifier(termPipe[1], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, &QApplication::quit);
  std::signal(SIGTERM, OnTerm);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = AnswerBeforeWindow(argc, argv)) return *status;
  QApplication app(argc, argv);
  LoadTranslations(app);
  QGuiApplication::setDesktopFileName("io.github.gaseos.gaseos");
  QuitOnTerm(app);
  MainWindow window;
  window.showMaximized();
  return QApplication::exec();
}
