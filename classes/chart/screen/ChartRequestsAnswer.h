#pragma once
// The chart area's answer of the chart family (mainwindow/api/ChartRequests):
// the indicator settings window, which a chart screen opens on its own
// settings, and the price alert and comment windows (chart/alerts/), which
// every screen opens. The application installs it while a session lives.
//
// GUI thread.
#include "mainwindow/api/ChartRequests.h"

class ChartRequestsAnswer : public ChartRequests
{
public:
    // Runs the indicator settings window modally over the parent, on the
    // chart's ChartSettings (anything else opens nothing), opening at the
    // flat row of its outline; `apply` gets the settings at Done and at
    // every Apply, none at Cancel.
    void openChartSettings(const platform::ObjectPtr &settings, int selectedChart, QWidget *parent,
                           std::function<void(const platform::ObjectPtr &settings)> apply) override;
    // The pair of the first chart of the selected tab in the group
    // (ChartViewCtr::currencyPairOfLinkGroup).
    QString currencyPairOfLinkGroup(int group) const override;

    // ---- Price alerts and comments (chart/alerts/ChartDataRequests.cpp) ----
    // A chart screen that opens these names itself with ChartSenderScope.
    void showChartAlertAsAddNew(const QString &code, double alertVal, bool bid, QWidget *parent) override;
    void showCommentChartListDlg() override;
    bool canShowChartAlert() const override { return true; }
    bool canShowCommentChartList() const override { return true; }
    void showCommentAsAddNew(const QString &symbolCode, double barDate, QWidget *parent) override;
    void showOtherChartData(int tabIndex, int selectedIndex, QWidget *parent) override;
    bool canShowComments() const override { return true; }
};

ChartRequestsAnswer &chartRequestsAnswer();
