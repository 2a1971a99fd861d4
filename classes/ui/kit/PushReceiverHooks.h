#pragma once
// What a window or a screen shows of the pushed data: the hooks its push
// receiver adapter (ui/kit/PushReceiverAdapter.h) calls on the GUI thread.
// It names the push records only (push/records/PushRecords.h), so a window's
// header that derives from it needs none of the records' own headers.
#include <QList>
#include <QString>
#include <optional>
#include "push/records/PushRecords.h"

// What a window shows of the pushed data. Every hook runs on the GUI thread,
// only while the window is open; the defaults do nothing.
class PushReceiverHooks
{
public:
    virtual ~PushReceiverHooks() = default;

    // The newest row of each pair that moved since the last tick, in the
    // order the pairs first moved. By default onRateUpdated for each.
    virtual void onRatesUpdated(const QList<push::RateRow> &rates);
    virtual void onRateUpdated(const push::RateRow &rate) { Q_UNUSED(rate); }

    // Deals of the customer's orders.
    virtual void showDealtMessage(const push::OrderDetails &details) { Q_UNUSED(details); }

    // Reload from the data cache's copies for the screens.
    virtual void refreshUI() {}
    // Chart: the bars of that pair changed.
    virtual void redrawWithNewData(const QString &symbolCode) { Q_UNUSED(symbolCode); }
    // Chart: the orders and positions of its markers (nothing: read them).
    virtual void refreshChartData(const std::optional<push::ChartRefreshData> &data) { Q_UNUSED(data); }
    // Order list: the changed rows, and the whole list.
    virtual void updateOrderList(const push::OrderList &changed) { Q_UNUSED(changed); }
    virtual void refreshOrderList(const push::OrderList &orders) { Q_UNUSED(orders); }
    // Positions-and-orders screen: the changed position rows.
    virtual void updatePositionList(const push::PositionList &changed) { Q_UNUSED(changed); }
    // Position summary screen: its rows.
    virtual void updateSummaryList(const push::SummaryRowList &summary) { Q_UNUSED(summary); }
    // The positions a dialog shows (settlement, settle-several, swap-point
    // transfer); nothing: read them from the data cache.
    virtual void refreshPositions(const std::optional<push::PositionList> &positions) { Q_UNUSED(positions); }
    // The summary rows a window shows (quick-order, settle-all); nothing: read them.
    virtual void refreshSummary(const std::optional<push::SummaryRowList> &summary) { Q_UNUSED(summary); }
    // Margin status and the main window: the account figures (nothing: read
    // them).
    virtual void refreshAccount(const push::AccountFigures & /*account*/) {}
};
