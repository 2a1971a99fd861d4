#pragma once
// Printing a chart and exporting its data as a CSV file, as the chart
// screen's print and CSV commands do them. GUI thread.
#include <QString>
#include <functional>
#include <optional>

class ChartViewContainer;
class QPrinter;
class QWidget;

namespace ChartPrinting {

// Makes an off-screen print copy of the shown chart (800 x 500 points, a
// copy of its settings, its trend lines, bar count and legends, no cross
// line), waits for the copy's first load, then runs the print panel (top,
// bottom, left and right margins of 30, 35, 30 and 30 points, landscape)
// and prints the copy on one page, the print named `jobName` (the chart's
// pair and interval; none: the default name). `done` learns whether it
// printed. The load is awaited at most 30 s without blocking the GUI
// thread; after that the copy goes, the user is told and nothing prints.
void openPrintDlg(ChartViewContainer &shown, const QString &jobName, std::function<void(bool printed)> done = {});
// The wait for the copy's first load, for tests: 0 the 30 s again; a
// negative value keeps the limit from being reached until the test reaches
// it (reachFirstLoadLimitsForTesting), so that it is kept on a clock the
// test controls.
void setFirstLoadLimitForTesting(int milliseconds);
// The limits of the print copies waiting now are reached (tests).
void reachFirstLoadLimitsForTesting();

// YES for a printer that prints in shades of grey.
bool isGrayscaleMode(const QPrinter &printer);

// The save panel of a chart's CSV file (file types "csv" and "CSV", the
// encoding chooser below the file name); on OK the chart writes the file,
// and a failure is told in the standard alert box. Answers the file written,
// or nothing.
std::optional<QString> openCSVDlg(ChartViewContainer &shown, QWidget *parent);

} // namespace ChartPrinting
