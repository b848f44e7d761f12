#pragma once
// One page that files a calculation: a title block, the quantities with their units, the
// equation with the constants of the gas, the chart if one is drawn, and the form's warning at
// the foot. It is fed with plain data and texts, so that where they come from can change without
// touching the layout. It paints on any paged device, a printer or a PDF writer, and the chart
// goes onto the page as the chart's own drawing, not as a picture of it.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

struct SheetRow {
  QString quantity, value, unit;
  bool result = false;  // a quantity the calculation solved for
};

struct SheetConstant {
  QString symbol, value, unit;
};

struct CalculationSheet {
  QString program;  // the program's name and version
  QDateTime made;
  QString subject;  // the line under the title: which gas, by which equation
  QList<SheetRow> rows;
  QString gas;
  QList<SheetConstant> constants;
  QString legend;  // the units and constants the equation is written in
  // Draws the chart from 0,0 to chartSize in its own units; empty without a chart.
  std::function<void(QPainter&)> drawChart;
  QSize chartSize;
  QString chartCaption;
  QString warning;
};

// Paints the sheet on the current page of `device`; false when the device cannot be painted on.
bool PrintCalculationSheet(QPagedPaintDevice& device, const CalculationSheet& sheet);

// The sheet as a one-page PDF laid out on `layout`; empty when it could not be made.
QByteArray CalculationSheetPdf(const CalculationSheet& sheet, const QPageLayout& layout);

// The sheet's page: this paper, upright, with margins that office printers reach.
QPageLayout SheetLayout(const QPageSize& paper);

// The paper of the user's locale (LC_PAPER): Letter in the United States and Canada, A4 in most
// other places.
QPageSize LocalePaper();
