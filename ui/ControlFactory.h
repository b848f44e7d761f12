#pragma once
// Builds the form's controls from the layout table, each with its objectName, place, text,
// colours, font, alignment and accessible name, and fits every fixed text to its box.

#include <QFont>
#include <QHash>
#include <QString>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

using FormControls = QHash<QString, QWidget*>;

// Every control of form::Controls, created in table order on `area` or on its frame.
FormControls BuildForm(QWidget* area);

// The form's Tab order, as the layout gives it.
void SetFormTabOrder(const FormControls& controls);

// Replaces every entry of a combo box without raising any of its signals; afterwards no entry
// is chosen and its text is empty.
void ReplaceEntries(QComboBox& box, const std::vector<std::string>& entries);

// The face the layout was drawn with, then the faces nearest to its widths found on Linux.
QFont SansFont(qreal points, bool bold);
