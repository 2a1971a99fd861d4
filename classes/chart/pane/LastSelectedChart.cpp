/*
 * Keeps one process-wide pair of guarded pointers in a function-local static: set() replaces both
 * together, and a getter returns null once its widget has been destroyed.
 */
#include "chart/pane/LastSelectedChart.h"

#include <QPointer>
#include "chart/pane/ChartView.h"

namespace {

struct Selected
{
    QPointer<ChartView> primaryChart;
    QPointer<QWidget> screenView;
};

Selected &selected()
{
    static Selected s;
    return s;
}

} // namespace

namespace LastSelectedChart {

ChartView *primaryChart()
{
    return selected().primaryChart.data();
}

QWidget *screenView()
{
    return selected().screenView.data();
}

void set(ChartView *primaryChart, QWidget *screenView)
{
    selected() = {primaryChart, screenView};
}

} // namespace LastSelectedChart
