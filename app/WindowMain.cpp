// gaseos-window: the window, as the gaseos launcher starts it (or started by itself).

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSocketNotifier>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The names of the platform plugins in the folders Qt looks in.
std::vector<std::string> PlatformPlugins() {
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
  folders += qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
    folders += path + "/platforms";
  std::vector<std::string> names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QPluginLoader plugin(dir.filePath(file));
      for (const QJsonValue key : plugin.metaData()["MetaData"].toObject()["Keys"].toArray()) {
        const std::string name = key.toString().toStdString();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
    }
  }
  return names;
}

// The program's arguments as given: QApplication takes Qt's own out of argv.
struct StartArguments {
  std::vector<std::string> texts;
  std::vector<const char*> argv;
};
StartArguments* starting = nullptr;

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> held;

// While the application starts, Qt's messages wait: a platform that cannot start ends in a fatal
// message and an abort, after advice to reinstall the program. Then one line says what is
// wrong instead, and the program ends as it does without a display.
void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && starting) {
    const std::string why = PlatformFailure(static_cast<int>(starting->argv.size()),
                                            starting->argv.data(), std::getenv, PlatformPlugins());
    std::fputs(why.c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
  }
  held.push_back({type, context.category ? context.category : "", text});
}

std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]) {
  StartArguments given;
  given.texts.assign(argv, argv + argc);
  for (const std::string& text : given.texts) given.argv.push_back(text.c_str());
  starting = &given;
  const QtMessageHandler previous = qInstallMessageHandler(WhileStarting);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  starting = nullptr;
  for (const HeldMessage& message : std::exchange(held, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    if (previous) previous(message.type, context, message.text);
  }
  return app;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = AnswerBeforeWindow(argc, argv)) return *status;
  const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
  LoadTranslations(*app);
  QGuiApplication::setDesktopFileName("io.github.gaseos.gaseos");
  QuitOnTerm(*app);
  MainWindow window;
  window.showMaximized();
  return QApplication::exec();
}
