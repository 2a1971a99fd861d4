#pragma once
// The chart area's answer of the chart family (mainwindow/api/ChartRequests):
// the indicator settings window, which a chart screen opens on its own
// settings, the chart templates' windows (chart/templates/) with the
// last-chart template, and the price alert and comment windows
// (chart/alerts/), which every screen opens, the chart screen's design,
// display and price-axis windows (chart/design/), and the trend-line limit
// dialog (chart/tools/) that a price pane runs. The application installs it
// while a session lives.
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
    // ---- Price alerts and comments (ChartRequestsAlerts.cpp) ----
    // A chart screen that opens these names itself with ChartSenderScope.
    void showChartAlertAsAddNew(const QString &code, double alertVal, bool bid, QWidget *parent) override;
    void showCommentChartListDlg() override;
    bool canShowChartAlert() const override { return true; }
    bool canShowCommentChartList() const override { return true; }
    void showCommentAsAddNew(const QString &symbolCode, double barDate, QWidget *parent) override;
    void showOtherChartData(int tabIndex, int selectedIndex, QWidget *parent) override;
    bool canShowComments() const override { return true; }
    // ---- Design, display switches, price axis (ChartRequestsDesign.cpp) ----
    // The design window on the chart's ChartSettings, centred over the
    // parent and run modally on its own.
    void showChartDesignSetting(const platform::ObjectPtr &settings, QWidget *parent, ObjectHandler apply) override;
    bool canShowChartDesignSetting() const override { return true; }
    // The switches dialog on the chart's switches record, modal over the
    // parent; a chart without one gets the record at Decide.
    void showChartDisplaySetting(const platform::ObjectPtr &settings, QWidget *parent,
                                 std::function<void()> decided) override;
    bool canShowChartDisplaySetting() const override { return true; }
    // The scale dialog on the record (a ChartSettingsPriceAxisScale), modal
    // over the parent; `done` gets it at Done.
    void showPriceAxisScaleSetting(const platform::ObjectPtr &axis, QWidget *parent, ObjectHandler done) override;
    bool canShowPriceAxisScaleSetting() const override { return true; }
    // ---- The trend-line limit (chart/tools/TrendlineLimitationDlg) ----
    // Modal over the parent's window; what the user chose.
    TrendlineLimitation runTrendlineLimitationDlg(QWidget *parent, const QString &currencyText) override;
    bool canRunTrendlineLimitationDlg() const override { return true; }
};

ChartRequestsAnswer &chartRequestsAnswer();
