#pragma once
// What the window tells assistive technology beyond Qt's own interfaces: the caption boxes as
// the labels of the controls beside them, lists whose entries are chosen by selecting them, and
// the sentences that say what Calculate computes, what the readout reads and what the chart
// shows.

#include <QString>
#include <QStringList>

#include "logic/ChartPlan.h"
#include "logic/Panel.h"

class QLabel;
class QWidget;

// Gives the text boxes, lists and slider built on `form` their accessible interfaces
// (AccessibleBoxes.h), makes its lists choosable by selecting an entry and has an arrowed entry
// said.
void ExposeToAssistiveTechnology(QWidget* form);

// Says `text` once to a screen reader as a notification of the window that holds `within`,
// whatever has the focus: the window's one announcement, whose name is its text.
void Announce(QWidget* within, const QString& text);

// "Pressure 111.70184 psi gauge, 770157.04944 pascals": the solved quantity, its two fields'
// texts in their units and the notes on it, as one sentence.
QString ResultSaid(Unknown solved, const QString& first, const QString& second,
                   const QStringList& notes);

// "Chart drawn: 32 to 192 °F, 102.437 to 141.432 psi".
QString ChartDrawnSaid(const ChartPlan& plan);

// "Calculate pressure available": Calculate has come into the Tab order.
QString CalculateAvailableSaid(Unknown unknown);

// Names the status bar's icons by what their line tells: an error, a warning, information.
void NameStatusIcons(QWidget* bar);

// "Calculate pressure": what a click on Calculate computes.
QString CalculateName(Unknown unknown);

// The five readout labels as one sentence, the name of the pressure label and the description
// of the slider; empty while the readout has no pressure. It says so when the readout's gas,
// mass or volume are not the chart's. Returns the sentence.
QString SayReadout(const QLabel& temperature, QLabel& pressure, QWidget& slider,
                   bool differsFromChart);

// The chart in words: its title, its temperature range, the pressures at both ends, its notes,
// and whether it is out of date.
QString ChartDescription(const ChartPlan& plan, bool outOfDate);
