#pragma once
// What the push dispatch hands to the screens and windows that show live
// data: one small interface per kind of receiver. Every call arrives on the
// named screen queue of its kind (see PushManager), never on the GUI thread;
// a receiver moves its view work to the GUI thread itself (runOnMain) and
// guards the fields it shares with the GUI thread.
//
// A list argument given as nothing means "read the data cache's copy for the
// screens yourself". The state queries (isDisplaying, isShowing,
// positionSymbolCode, currencyPair, currencyPairShown, the one-click flags)
// are asked on push threads: receivers answer them from copies they keep
// under their own lock, never from their views.
#include <QList>
#include <QString>
#include <optional>
#include <type_traits>
#include "WebService/dto/AccountMarginInfoDto.h"
#include "core/ScreenKind.h"
#include "push/cache/DataProvider.h"
#include "push/records/PushOrderDetail.h"
#include "push/records/PushRecords.h"

// The records the receivers take (push/records/PushRecords.h) are the
// data cache's.
static_assert(std::is_same_v<push::RateRow, DataProvider::RateRow>);
static_assert(std::is_same_v<push::OrderList, DataProvider::OrderList>);
static_assert(std::is_same_v<push::PositionList, DataProvider::PositionList>);
static_assert(std::is_same_v<push::SummaryRowList, DataProvider::SummaryRowList>);

// ---- Screens of the main window (reached by kind, on every tab) ----

// Kind 3. On "Corvane.RateList.Push".
class RateListPushReceiver
{
public:
    virtual ~RateListPushReceiver() = default;
    virtual void onRateUpdated(const push::RateRow &rate) = 0;
};

// Kind 4. On "Corvane.RatePanel.Push".
class RatePanelPushReceiver
{
public:
    virtual ~RatePanelPushReceiver() = default;
    virtual void onRateUpdated(const push::RateRow &rate) = 0;
};

// Kind 2. Rates and redraws on "Corvane.Chart.Push.UpdateRate", order and
// position data on "Corvane.Chart.Push.RefreshData".
class ChartPushReceiver
{
public:
    virtual ~ChartPushReceiver() = default;
    virtual void onRateUpdated(const push::RateRow &rate) = 0;
    // Codes other than the chart's own pair are ignored.
    virtual void redrawWithNewData(const QString &symbolCode) = 0;
    virtual void refreshUI() = 0;
    // Nothing: read the orders and positions from the data cache.
    virtual void refreshUIWithData(const std::optional<push::ChartRefreshData> &data) = 0;
    // True when the chart shows that pair. Any thread.
    virtual bool checkScreenIsMatchCurrency(const QString &symbolCode) const = 0;
};

// Kind 0. On "Corvane.OrderList.Push".
class OrderListPushReceiver
{
public:
    virtual ~OrderListPushReceiver() = default;
    // Updates the rows of the given orders.
    virtual void updateListInScreen(const push::OrderList &orders) = 0;
    // Rebuilds every row from the list.
    virtual void refreshUIWithData(const push::OrderList &orders) = 0;
};

// Kind 1. On "Corvane.PositionList.Push".
class PositionAndOrderListPushReceiver
{
public:
    virtual ~PositionAndOrderListPushReceiver() = default;
    // The changed position rows.
    virtual void updateListInScreen(const push::PositionList &positions) = 0;
    virtual void refreshUI() = 0;
    // The 1.0 s tick's orders and positions (nothing: read them from the
    // data cache).
    virtual void refreshUIWithData(const std::optional<push::ChartRefreshData> &data) = 0;
    virtual void showDealtMessage(const push::OrderDetails &details) = 0;
};

// Kind 9. Summary rows on "Corvane.PositionSummary.Push", deals on
// "Corvane.PositionList.Push".
class PositionSummaryPushReceiver
{
public:
    virtual ~PositionSummaryPushReceiver() = default;
    virtual void updateListInScreen(const push::SummaryRowList &summary) = 0;
    virtual void refreshUI() = 0;
    virtual void showDealtMessage(const push::OrderDetails &details) = 0;
};

// Kind 5. On "Corvane.Margin.Push". Nothing: read the figures from the data cache.
class MarginStatusPushReceiver
{
public:
    virtual ~MarginStatusPushReceiver() = default;
    virtual void refreshUIWithData(const push::AccountFigures &account) = 0;
};

// Kind 14 (today's dealings). On "Corvane.DealingAuto.Push".
class DealingAutoPushReceiver
{
public:
    virtual ~DealingAutoPushReceiver() = default;
    // Shows the data cache's dealing rows for the screens.
    virtual void refreshUI() = 0;
};

// ---- The main window itself ----

class MainWindowPushReceiver
{
public:
    virtual ~MainWindowPushReceiver() = default;
    // On "Corvane.MainWin.Push": the figures of the margin status bar (the
    // main window's push adapter hands them to the GUI thread; it never
    // waits for it).
    virtual void refreshMainWinUI(const push::AccountFigures &account) = 0;
    // On the rate receive queue: fires and removes the price alerts whose
    // price lies between the old and the new rate. The alert message is
    // shown on the GUI thread without waiting (runOnMain).
    virtual void checkChartAlert(const push::RateRow &newRate, const push::RateRow &oldRate) = 0;
};

// ---- Windows (reached directly, from their class-level lists) ----

// New-order, repeat, change and change-repeat order windows. On
// "Corvane.Order.Push"; calls for one window arrive one at a time, in order.
class OrderWindowPushReceiver
{
public:
    virtual ~OrderWindowPushReceiver() = default;
    // The pair text the window's pair pop-up shows. Read on the rate receive
    // queue: the window keeps a copy of it under its own lock.
    virtual QString currencyPairShown() const = 0;
    virtual void updateRate(const push::RateRow &rate) = 0;
    // Only the new-order windows are told of executions.
    virtual void showDealtMessage(const push::OrderDetails &details) { Q_UNUSED(details); }
};

// The quick-order windows of all layouts. Rates and positions on
// "Corvane.Order.Push", one at a time per window; executions at once on the
// execution receive queue.
class QuickOrderPushReceiver
{
public:
    virtual ~QuickOrderPushReceiver() = default;
    // The pair text the window shows (any thread).
    virtual QString currencyPair() const = 0;
    virtual void updateRate(const push::RateRow &rate) = 0;
    virtual void updatePosition(const std::optional<push::SummaryRowList> &summary) = 0;
    // The records of an execution frame; returns at once (the window takes
    // them on the GUI thread, after the reply of its own request).
    virtual void showDealtMessage(const push::OrderDetails &details) = 0;
};

// The one-click order path of the order window and the one-click settlement
// of the position list. Called at once on the execution receive queue.
class OneClickDealPushReceiver
{
public:
    virtual ~OneClickDealPushReceiver() = default;
    virtual bool oneClickOrderInProgress() const = 0;
    virtual bool oneClickCloseInProgress() const = 0;
    virtual void staticShowDealtMessage(const push::OrderDetails &details) = 0;
};

// ---- Dialogs (looked up again when the operation runs) ----

// The settlement dialog. On "Corvane.CloseOrder.Push".
class CloseOrderPushReceiver
{
public:
    virtual ~CloseOrderPushReceiver() = default;
    virtual bool isDisplaying() const = 0;
    virtual bool isWindowLoadedAndVisible() const = 0;
    // The pair of the position being settled.
    virtual QString positionSymbolCode() const = 0;
    // Null: use the pair's calculating rate row.
    virtual void refreshRateData(const push::RateRow &rate) = 0;
    virtual void refreshPosList(const std::optional<push::PositionList> &positions) = 0;
    virtual void showDealtMessage(const push::OrderDetails &details) = 0;
};

// The change-settlement dialog. On "Corvane.CloseOrder.Push".
class ChangeCloseOrderPushReceiver
{
public:
    virtual ~ChangeCloseOrderPushReceiver() = default;
    virtual bool isDisplaying() const = 0;
    virtual QString positionSymbolCode() const = 0;
    virtual void refreshRateData(const push::RateRow &rate) = 0;
    virtual void refreshPosList(const std::optional<push::PositionList> &positions) = 0;
};

// The package settlement dialog. On "Corvane.PackageCloseOrder.Push".
class PackageCloseOrderPushReceiver
{
public:
    virtual ~PackageCloseOrderPushReceiver() = default;
    virtual bool isShowing() const = 0;
    virtual QString positionSymbolCode() const = 0;
    virtual void refreshRateData(const push::RateRow &rate) = 0;
    virtual void refreshPosList(const std::optional<push::PositionList> &positions) = 0;
    virtual void showDealtMessage(const push::OrderDetails &details) = 0;
};

// The settle-all dialog. On "Corvane.AllCloseOrder.Push".
class AllCloseOrderPushReceiver
{
public:
    virtual ~AllCloseOrderPushReceiver() = default;
    virtual bool isShowing() const = 0;
    virtual void refreshGUI(const std::optional<push::SummaryRowList> &summary) = 0;
};

// The settle-several dialog. On "Corvane.MultiCloseOrder.Push".
class MultiCloseOrderPushReceiver
{
public:
    virtual ~MultiCloseOrderPushReceiver() = default;
    virtual bool isWindowLoadedAndVisible() const = 0;
    virtual void refreshGUI(const std::optional<push::PositionList> &positions) = 0;
};

// The swap-point transfer dialog. On "Corvane.SwapPoint.Push".
class SwapPointTransferPushReceiver
{
public:
    virtual ~SwapPointTransferPushReceiver() = default;
    virtual bool isWindowLoadedAndVisible() const = 0;
    virtual void refreshSwapPointData(const std::optional<push::PositionList> &positions) = 0;
};

// The package view of the package-order window (registered while the window
// is open). On "Corvane.PackageOrder.Push".
class PackageOrderPushReceiver
{
public:
    virtual ~PackageOrderPushReceiver() = default;
    virtual void onRateUpdated(const push::RateRow &rate) = 0;
};

// The package order runner, which waits for the deals of its orders. On
// "Corvane.PackageOrder.Push".
class PackageOrderDealPushReceiver
{
public:
    virtual ~PackageOrderDealPushReceiver() = default;
    virtual void showDealtMessage(const push::OrderDetails &details) = 0;
};
