#pragma once
// Drives one fresh, active Form1 the way a person does: mouse clicks that move the focus, key
// presses one at a time. Every action returns an empty text when it worked, else what went wrong.

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

class Form1;
class QWidget;

// A value as print shows it, or why there is none.
struct Reading {
  QString value;
  QString error;
};

class WindowDriver {
 public:
  WindowDriver();  // shows the window maximised and waits until it is active
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  QString StartError() const { return startError_; }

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

  QPointer<Form1> form_;
  mutable QHash<QString, QPointer<QWidget>> found_;
  QString startError_;
};

// The runner's application. A focus change first delivers FocusOut to the control left, whose
// LostFocus handler runs inside that delivery; AfterLeaving is called when the delivery has
// ended (moving the focus on from a control hidden meanwhile is part of it).
class ScenarioApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;

  std::function<void()> AfterLeaving;

 private:
  int focusOutDepth_ = 0;
};
