#pragma once
// The chart area's answer of the chart family (mainwindow/api/ChartRequests):
// the indicator settings window, which a chart screen opens on its own
// settings, and the chart templates' windows (chart/templates/) with the
// last-chart template. The application installs it while a session lives.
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

    // The new-chart window (its chart goes to the selected tab through the
    // screens family) and the management window, modal over the main window.
    void addChartWithTemplate() override;
    void manageTemplates() override;
    bool canUseTemplates() const override { return true; }
    // The chooser over the parent; `apply` gets the chosen template's
    // settings, `cancelled` runs at its cancel button.
    void showTemplateApply(QWidget *parent, ObjectHandler apply, std::function<void()> cancelled) override;
    // The save dialog on the chart's settings (a ChartSettings).
    void showTemplateSave(const platform::ObjectPtr &settings, QWidget *parent) override;
    // The settings become the last-chart template.
    void saveLastChartTemplate(const platform::ObjectPtr &settings) override;
};

ChartRequestsAnswer &chartRequestsAnswer();
