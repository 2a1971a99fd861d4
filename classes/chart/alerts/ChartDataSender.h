#pragma once
// What the alert and comment windows ask of the chart screen that opened
// them (the chart screen implements it). GUI thread.
#include <QString>
#include <memory>

class ChartCommentData;
class QWidget;

class ChartDataSender
{
public:
    virtual ~ChartDataSender() = default;
    // The chart's alert or comment display on, in both of its settings
    // references, and the panes redrawn.
    virtual void displayAlertsOnChart() = 0;
    virtual void displayCommentsOnChart() = 0;
    // The chart switched to the pair (display text) with its alerts shown.
    virtual void showAlertOnChart(const QString &currencyPairText) = 0;
    // The comment's place shown: its pair, daily bars from three months
    // before its date, the comments shown.
    virtual void doChartCommentDisplayAction(const std::shared_ptr<ChartCommentData> &comment) = 0;
};
