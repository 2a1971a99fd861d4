#pragma once
// The chart area's answer of the chart family (mainwindow/api/ChartRequests):
// for now the indicator settings window, which a chart screen opens on its
// own settings. The application installs it while a session lives.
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
};

ChartRequestsAnswer &chartRequestsAnswer();
