#pragma once
// The chart screen's commands: its answers to its container (the container's
// delegate) and to the alert and comment windows it opened (their sender).
// The context commands: new orders and orders at the clicked price through
// the order family, the alert and comment editors and their list, the
// change and cancel of an order, the templates, printing and CSV; the
// chart's dialogs (indicator settings, design, display, price axis) through
// the chart family; the quick order and the order settings through their
// families; the turning-point alert through the main window (the shell
// family). A command whose window no area has built yet answers
// isCommandAvailable with false, and its menu item and button are disabled.
//
// GUI thread.
#include <QObject>
#include <functional>
#include <memory>
#include "chart/alerts/ChartDataSender.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "core/OpenOrderParam.h"

class ChartSettings;
class ChartViewCtr;

class ChartScreenCommands : public QObject, public ChartViewContainerDelegate, public ChartDataSender
{
    Q_OBJECT
public:
    explicit ChartScreenCommands(ChartViewCtr &screen);

    // The order parameters of an order at a clicked price (side 1 buy, 2
    // sell; p the clicked price, c the newest close).
    static OpenOrderParam orderAtPrice(int side, double price, double currentValue, const QString &pairText);

    // ---- The chart's dialogs ----
    void openChartSettingsDlg(int selectedChart = 2);
    void openChartGeneralSettingDlg();
    void openPriceAxisScaleSettingDlg();
    void openChartDisplaySettingDlg();
    void openOtherChartDataDlg(int index);
    void openPrintDlg(std::function<void(bool printed)> done = {});
    void openCSVDlg();
    // The settings a settings window reported (Done or Apply).
    void applySetting(const std::shared_ptr<ChartSettings> &settings);
    // The choosers, the cross line, the links and the trend-line bar follow
    // a template's settings, which the chart then shows.
    void actApplyTemplate(const std::shared_ptr<ChartSettings> &templateSettings);

    // ---- ChartViewContainerDelegate ----
    void chartSelectMenuQuick() override;
    void chartSelectMenuBuy() override;
    void chartSelectMenuSell() override;
    void chartSelectMenuBuyAt(double value, double currentValue) override;
    void chartSelectMenuSellAt(double value, double currentValue) override;
    void chartSelectMenuAlertAt(double value) override;
    void chartSelectMenuComment(double date) override;
    void chartSelectMenuOrderSettings() override;
    void chartSelectMenuCrossline(bool on, bool needRedraw) override;
    void chartSelectMenuTrendline() override;
    void chartSelectMenuChartSettings() override { openChartSettingsDlg(); }
    void chartSelectMenuGeneralChartSettings() override { openChartGeneralSettingDlg(); }
    void chartSelectMenuPriceAxisScaleSettings() override { openPriceAxisScaleSettingDlg(); }
    void chartSelectMenuDisplaySettings() override { openChartDisplaySettingDlg(); }
    void chartSelectMenuCommentAlertList(int index) override { openOtherChartDataDlg(index); }
    void chartSelectMenuTemplateApply() override;
    void chartSelectMenuTemplateSaving(const std::shared_ptr<ChartSettings> &settings) override;
    void chartSelectMenuPrint() override { openPrintDlg(); }
    void chartSelectMenuCSV() override { openCSVDlg(); }
    void chartResetPriceAxis() override;
    void chartEditComment(int index) override;
    void chartEditAlert(int index) override;
    void chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order, bool isPriceChanged) override;
    void chartOrderDelete(const QString &orderId) override;
    bool isCommandAvailable(int tag) const override;
    bool canChangeOrder(const OrderSearchDtos &order) const override;
    bool showTurningPointAlert(const QString &message) override;
    void openChartSettingsDlgWithSelectedChart(int page) override { openChartSettingsDlg(page); }
    void setSlider(int value) override;

    // ---- ChartDataSender (the alert and comment windows; ChartScreenAlerts.cpp) ----
    void displayAlertsOnChart() override;
    void displayCommentsOnChart() override;
    void showAlertOnChart(const QString &currencyPairText) override;
    void doChartCommentDisplayAction(const std::shared_ptr<ChartCommentData> &comment) override;

private:
    void openOrder(const OpenOrderParam &param);
    void openNewOrder(int side);

    ChartViewCtr &m_screen;
};
