#pragma once
// What the window tells assistive technology beyond Qt's own interfaces: the caption boxes as
// the labels of the controls beside them, lists whose entries are chosen by selecting them, and
// the sentences that say what Calculate computes, what the readout reads and what the chart
// shows.

#include <QString>

#include "logic/ChartPlan.h"
#include "logic/Panel.h"

class QLabel;
class QWidget;

// Gives the text boxes built on `form` their accessible interfaces (AccessibleBoxes.h) and
// makes its lists choosable by selecting an entry.
void ExposeToAssistiveTechnology(QWidget* form);

// "Calculate pressure": what a click on Calculate computes.
QString CalculateName(Unknown unknown);

// The five readout labels as one sentence, the name of the pressure label and the description
// of the slider; empty while the readout has no pressure. It says so when the readout's gas,
// mass or volume are not the chart's.
void SayReadout(const QLabel& temperature, QLabel& pressure, QWidget& slider,
                bool differsFromChart);

// The chart in words: its title, its temperature range, the pressures at both ends, its notes,
// and whether it is out of date.
QString ChartDescription(const ChartPlan& plan, bool outOfDate);
