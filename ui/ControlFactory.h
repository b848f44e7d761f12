#pragma once
// Builds the form's controls from the layout table, each with its objectName, place, text,
// colours, font, alignment, tooltip, accessible name and Tab place, fits every fixed text to
// its box, and hands back the controls the window drives by what they are.

#include <QFont>
#include <QHash>
#include <QString>
#include <string>
#include <vector>

#include "logic/Fields.h"
#include "ui/FormLayout.h"

class ChartBox;
class GasBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The controls by objectName, as the factory builds and paints them.
using FormControls = QHash<QString, QWidget*>;

// The controls the window drives; `fields` holds the text box of every field that has one
// (the gas box's text part for Field::Gas, none for the stop list).
struct FormHandles {
  GasBox* gasBox = nullptr;
  QComboBox* stopList = nullptr;
  PerField<QLineEdit*> fields;
  PerField<QWidget*> controls;  // every field's control: the gas box, the stop list, the boxes
  QPushButton* calculateButton = nullptr;
  QPushButton* rangeButton = nullptr;
  QPushButton* exitButton = nullptr;
  QLabel* readoutTemperature = nullptr;
  QLabel* readoutPressure = nullptr;
  QScrollBar* temperatureSlider = nullptr;
  ChartBox* chartBox = nullptr;
};

// Every control of form::Controls, created in table order on `area` or on its frame, in the
// Tab order the table gives.
FormHandles BuildForm(QWidget* area);

// Replaces every entry of a combo box without raising any of its signals; afterwards no entry
// is chosen and its text is empty.
void ReplaceEntries(QComboBox& box, const std::vector<std::string>& entries);

Qt::Alignment Horizontal(form::Align align);

// The face the layout was drawn with, then the faces nearest to its widths found on Linux.
QFont SansFont(qreal points, bool bold);
