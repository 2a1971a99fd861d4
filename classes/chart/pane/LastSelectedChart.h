#pragma once
// The chart the user worked in last, as the panes see it: the price pane of
// the chart screen that last became the focused one, and that screen's view
// (the automatic scrolling of a chart drag follows the pointer inside it).
// The chart screens set it; a pane or view that goes is forgotten. GUI
// thread.
class ChartView;
class QWidget;

namespace LastSelectedChart {

// Null when there is none.
ChartView *primaryChart();
QWidget *screenView();
// Either may be null.
void set(ChartView *primaryChart, QWidget *screenView);

} // namespace LastSelectedChart
