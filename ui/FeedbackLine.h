#pragma once
// The lines of the status bar: Status says why something could not be done, with an error icon
// on a light red ground; Notes shows doubts, with a warning icon on a light yellow ground; an
// information line says that something asked for was done, in the window's own colours, and
// takes room only while it says so. A message wider than its line wraps, and the status bar
// grows to hold it; such a message is also whole in its tooltip and accessible description.
// Screen readers hear of all of them: each line is a notification whose name is its message, and
// each message is announced as the notification showing.

#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QStatusBar;

class FeedbackLine : public QWidget {
  Q_OBJECT

 public:
  enum class Tone : std::uint8_t { Error, Warning, Information };

  // A line at the end of `bar`; its text is the label `name`, its box `name` + "Line".
  FeedbackLine(QStatusBar* bar, const QString& name, Tone tone);

  // Shows `text`, or nothing when it is empty. A changed message is announced, and so is every
  // error or information shown: one that comes again is the answer to a new action.
  void Show(const QString& text);
  // Shows `text` and, struck out after it, what is `outOfDate`: notes whose results have since
  // changed.
  void Show(const QString& text, const QString& outOfDate);
  QString Text() const;

 private:
  class LineText;

  Tone tone_;
  QLabel* icon_ = nullptr;
  LineText* text_ = nullptr;
  LineText* outOfDate_ = nullptr;
};
