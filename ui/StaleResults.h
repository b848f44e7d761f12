#pragma once
// After a calculation the fields it wrote hold its results. When the gas or a field the
// results were computed from changes, they no longer belong to what the window shows: they
// are struck out and described as out of date, until the next calculation or until the user
// types into them. Only the look changes; readiness and Calculate read the texts as they are.

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include "logic/Panel.h"

class QLineEdit;

class StaleResults : public QObject {
  Q_OBJECT

 public:
  // Watches the boxes a calculation reads (the unit fields and the gas text) and `written`,
  // which a calculation may write but never reads (Newton).
  StaleResults(QObject* parent, const QList<QLineEdit*>& read, const QList<QLineEdit*>& written);

  // A calculation for `forWhat` has just written `results`; nothing is out of date.
  void Computed(const QList<QLineEdit*>& results, const QString& forWhat);

  bool IsStale(const QLineEdit* box) const { return stale_.contains(box); }

 private:
  void Changed(QLineEdit* box, bool read);
  void Mark(QLineEdit* box, bool stale);

  QList<QLineEdit*> results_;  // the results of the last calculation not yet overwritten
  QSet<const QLineEdit*> stale_;
  QString forWhat_;
};

// "Nitrogen at 70 °F, 10 liters, 100 grams": the gas and the texts a calculation read.
QString ComputedFor(const QString& gas, Unknown unknown, const CalcTexts& in);
