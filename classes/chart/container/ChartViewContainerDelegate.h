#pragma once
// What a chart container asks of the chart screen that hosts it: the
// commands of its menus, the editors its icons open, the change of a dragged
// order and the turning-point alert. The chart screen implements it (it
// reaches the order windows, the change-order dispatcher, the alert and
// comment editors and the main window); the defaults do nothing and answer
// NO, so a container shown on its own in a frame works without one. GUI
// thread.
#include <QString>
#include <memory>

class ChartSettings;
struct OrderSearchDtos;

class ChartViewContainerDelegate
{
public:
    virtual ~ChartViewContainerDelegate() = default;

    // Chart menu (tags 0 to 7).
    virtual void chartSelectMenuQuick() {}
    virtual void chartSelectMenuBuy() {}
    virtual void chartSelectMenuSell() {}
    virtual void chartSelectMenuBuyAt(double value, double currentValue)
    {
        Q_UNUSED(value);
        Q_UNUSED(currentValue);
    }
    virtual void chartSelectMenuSellAt(double value, double currentValue)
    {
        Q_UNUSED(value);
        Q_UNUSED(currentValue);
    }
    virtual void chartSelectMenuAlertAt(double value) { Q_UNUSED(value); }
    // The bar's start (seconds since 1970).
    virtual void chartSelectMenuComment(double date) { Q_UNUSED(date); }
    virtual void chartSelectMenuOrderSettings() {}
    // Settings menu (tags 8 to 18).
    virtual void chartSelectMenuCrossline(bool on, bool needRedraw)
    {
        Q_UNUSED(on);
        Q_UNUSED(needRedraw);
    }
    virtual void chartSelectMenuTrendline() {}
    virtual void chartSelectMenuChartSettings() {}
    virtual void chartSelectMenuGeneralChartSettings() {}
    virtual void chartSelectMenuPriceAxisScaleSettings() {}
    virtual void chartSelectMenuDisplaySettings() {}
    virtual void chartSelectMenuCommentAlertList(int index) { Q_UNUSED(index); }
    virtual void chartSelectMenuTemplateApply() {}
    virtual void chartSelectMenuTemplateSaving(const std::shared_ptr<ChartSettings> &settings) { Q_UNUSED(settings); }
    virtual void chartSelectMenuPrint() {}
    virtual void chartSelectMenuCSV() {}
    // The price axis was reset.
    virtual void chartResetPriceAxis() {}
    // Editors of a comment or alert (index into the shared list).
    virtual void chartEditComment(int index) { Q_UNUSED(index); }
    virtual void chartEditAlert(int index) { Q_UNUSED(index); }
    // The change of an order: from the order menu (isPriceChanged NO) or an
    // order icon dragged to a new price (YES). The chart screen hands it to
    // the change-order dispatcher.
    virtual void chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order, bool isPriceChanged)
    {
        Q_UNUSED(order);
        Q_UNUSED(isPriceChanged);
    }
    virtual void chartOrderDelete(const QString &orderId) { Q_UNUSED(orderId); }
    // Whether a command of the menus (by its tag) has a window to open; an
    // item without one is shown disabled.
    virtual bool isCommandAvailable(int tag) const
    {
        Q_UNUSED(tag);
        return true;
    }
    // Whether the order has a change window (its menu's change item and the
    // drag of its icon follow it).
    virtual bool canChangeOrder(const OrderSearchDtos &order) const
    {
        Q_UNUSED(order);
        return true;
    }
    // YES when the alert was shown.
    virtual bool showTurningPointAlert(const QString &message)
    {
        Q_UNUSED(message);
        return false;
    }
    virtual void openChartSettingsDlgWithSelectedChart(int page) { Q_UNUSED(page); }
    // The chart screen's price-axis slider back to 0.
    virtual void setSlider(int value) { Q_UNUSED(value); }
};
