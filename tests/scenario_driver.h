#pragma once
// Drives one fresh, active Form1 the way a person does: mouse clicks that move the focus, key
// presses one at a time. Every action returns an empty text when it worked, else what went wrong.

#include <QPointer>
#include <QString>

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

 private:
  bool Activate();
  template <typename W>
  W* Find(const QString& name, QString& error) const;
  Reading ReadLine4(const QString& index, const QString& part) const;

  QPointer<Form1> form_;
  QString startError_;
};
