#pragma once
// The one driver of the real window for the window tests, the scenario runner and the window
// benchmarks. It drives the window the way a person does: mouse clicks that move the focus, key
// presses one at a time. Every action returns an empty text when it worked, else what went wrong.

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

#include "ui/MainWindow.h"

class QWidget;

// A value as print shows it, or why there is none.
struct Reading {
  QString value;
  QString error;
};

class WindowDriver {
 public:
  WindowDriver();  // a fresh window of its own, shown maximised and active
  // A window the caller owns and has shown; the driver waits until it is active.
  explicit WindowDriver(MainWindow& window);
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  QString StartError() const { return startError_; }
  MainWindow& Window() const { return *form_; }

  // The control of that name, or nullptr when there is none of that type.
  template <typename W>
  W* Find(const QString& name) const {
    QString error;
    return Find<W>(name, error);
  }

  QString Type(const QString& name, const QString& text);
  QString Tab();
  QString Click(const QString& name);
  QString Choose(const QString& name, const QString& entry);
  QString Slide(const QString& name, int value);

  Reading Read(const QString& name) const;
  // The name of the control that has the focus (the box, for the text part of Gaz), or empty.
  QString FocusName() const;

 private:
  bool Activate();
  template <typename W>
  W* Find(const QString& name, QString& error) const;
  Reading ReadLine4(const QString& index, const QString& part) const;
  Reading FieldState(const QString& name, bool mark) const;

  QPointer<MainWindow> form_;
  bool owned_ = false;
  mutable QHash<QString, QPointer<QWidget>> found_;
  QString startError_;
};

// The runner's application. A focus change first delivers FocusOut to the control left, whose
// LostFocus handler runs inside that delivery; AfterLeaving is called with that control (null
// when the delivery deleted it) when the delivery has ended (moving the focus on from a control
// hidden meanwhile is part of it).
class ScenarioApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;

  std::function<void(const QWidget* left)> AfterLeaving;

 private:
  int focusOutDepth_ = 0;
};

template <typename W>
W* WindowDriver::Find(const QString& name, QString& error) const {
  if (!form_) {
    error = "the window is gone";
    return nullptr;
  }
  // Every control lives as long as the window, so a control once found stays valid.
  QPointer<QWidget>& w = found_[name];
  if (!w) w = form_->findChild<QWidget*>(name);
  if (!w) {
    error = "no control named " + name;
    return nullptr;
  }
  W* typed = qobject_cast<W*>(w);
  if (!typed) error = name + " is not a " + W::staticMetaObject.className();
  return typed;
}
