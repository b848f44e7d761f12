#pragma once
// Leaving a field acts only when the user changed it: its text now differs from the text it had
// when it received the focus, or from the text the program last wrote into it, whichever came
// later. Passing through a field therefore never changes data.

#include <QHash>
#include <QObject>
#include <QString>

class StartingTexts {
 public:
  void Remember(const QObject* field, const QString& text) { texts_[field] = text; }
  bool Changed(const QObject* field, const QString& text) const {
    return texts_.value(field) != text;
  }

 private:
  QHash<const QObject*, QString> texts_;
};
