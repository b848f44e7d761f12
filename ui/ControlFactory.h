#pragma once
// Builds the form's controls from the layout table, each with its objectName, place, text,
// colours, font, alignment and accessible name, and fits every fixed text to its box.

#include <QFont>
#include <QHash>
#include <QString>

class QWidget;

using FormControls = QHash<QString, QWidget*>;

// Every control of form::Controls, created in table order on `area` or on its frame.
FormControls BuildForm(QWidget* area);

// The face the layout was drawn with, then the faces nearest to its widths found on Linux.
QFont SansFont(qreal points, bool bold);
