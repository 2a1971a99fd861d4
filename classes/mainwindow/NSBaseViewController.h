#pragma once
// The base of every screen that lives in a tab of the main window (rate
// list, rate panel, order and position lists, position summary, margin
// status, charts, histories, news, swap points, trading conditions, today's
// dealings). It is the contract between a screen and the framework: every
// hook the frame (MovableViewCtr), the tab content area (TabContentView) and
// the fan-out of pushed data send to a screen, each with a default that does
// nothing, the screen's own saved settings, and a reference to the frame
// that hosts it. A screen overrides only the hooks it needs.
//
// Threads:
// - Everything here is called on the GUI thread, the data hooks included.
//   The push layer never calls a screen: while the screen is registered in
//   the fan-out (openFanOut, done by the tab content area when the frame
//   joins a tab), its push receiver adapter (ui/PushReceiverAdapter.h) takes
//   the calls of the push queues and hands them to these hooks on the GUI
//   thread, rates coalesced per pair in one tick. So a screen never runs code
//   on a push thread and needs no lock of its own.
// - The one question the push queues ask a screen, whether it shows a pair
//   (a chart), is answered by the adapter from the pair the screen sets with
//   setScreenCurrencyPair; checkScreenIsMatchCurrency below is the GUI
//   thread's form of the same question (the tab content area asks it).
// - closeFanOut (done by the frame's close path, before the screen is
//   destroyed) takes the screen out of the fan-out at once: later pushed calls
//   are dropped, calls already handed to the GUI thread are dropped there, and
//   a hook that already runs finishes on the live screen (it runs on the GUI
//   thread, where the screen is destroyed). Nothing waits for the GUI thread.
//
// The overloaded data hooks (updateListInScreen, refreshUIWithData) take the
// typed records of the push layer; a screen that overrides one of an
// overload set adds `using NSBaseViewController::name;` to keep the others.
#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include "platform/KeyedArchive.h"
#include "ui/kit/PushReceiverHooks.h"

// The push records are only named here (push/PushRecords.h): a screen
// includes what it reads of them.
class MDIDelegate;
class PushReceiverAdapter;
class QAbstractItemView;

class NSBaseViewController : public QWidget, public PushReceiverHooks
{
    Q_OBJECT
public:
    // The screen's class name, which the frame and the layout know it by
    // (each screen has its own), and its parent widget.
    explicit NSBaseViewController(const QString &nibName = QString(), QWidget *parent = nullptr);
    ~NSBaseViewController() override;

    // The name the screen was made with (its class name).
    QString nibName() const { return m_nibName; }

    // ---- Hooks of the frame and the tab (GUI thread) ----

    // GUI thread's question: the screen shows the pair (code as the rates
    // carry it). NO by default; a chart answers for its pair.
    virtual bool checkScreenIsMatchCurrency(const QString &symbolCode) const;
    // The screen was added to a tab, or its tab was selected.
    virtual void viewWillAppear() {}
    // Its tab was left, or its frame closes (always before viewWillClose).
    virtual void viewWillDisappear() {}
    // The frame closes, right after viewWillDisappear: stop animations and
    // observers here.
    virtual void viewWillClose() {}

    // ---- Data hooks (GUI thread, from the fan-out through the adapter) ----

    // Reload from the data cache's copies for the screens.
    void refreshUI() override {}
    // A fresh snapshot of the screen's list: order list (type 0), positions
    // and orders (1), position summary (9).
    virtual void updateListInScreen(const push::OrderList &list) { Q_UNUSED(list); }
    virtual void updateListInScreen(const push::PositionList &list) { Q_UNUSED(list); }
    virtual void updateListInScreen(const push::SummaryRowList &list) { Q_UNUSED(list); }
    // Refresh with data: the order list snapshot (type 0), the chart's
    // orders and positions (2; nothing: read them), the account figures (5).
    virtual void refreshUIWithData(const push::OrderList &orders) { Q_UNUSED(orders); }
    virtual void refreshUIWithData(const std::optional<push::ChartRefreshData> &chartData) { Q_UNUSED(chartData); }
    virtual void refreshUIWithData(const push::AccountFigures & /*account*/) {}
    // One pushed rate (the newest of its pair in the tick; see
    // PushReceiverHooks::onRatesUpdated for the whole tick at once).
    void onRateUpdated(const push::RateRow &rate) override { Q_UNUSED(rate); }
    // An order of the customer was executed (selected tab only).
    void showDealtMessage(const push::OrderDetails &details) override { Q_UNUSED(details); }
    // Chart: the bars of that pair changed.
    void redrawWithNewData(const QString &symbolCode) override { Q_UNUSED(symbolCode); }

    // ---- Settings (GUI thread) ----

    // The screen's own setting (a LocalScreenSetting, or whatever record the
    // screen keeps): a copy of the stored one (null when none); two calls
    // give two distinct copies.
    platform::ObjectPtr localSetting() const;
    // Stores a copy (null stores null).
    void setLocalSetting(const platform::ObjectPtr &setting);
    // Called by the frame right before it reads localSetting to capture its
    // record: an override builds its current settings and stores them.
    virtual void saveLocalSetting() {}
    // The order settings changed columns or buttons.
    virtual void updateScreenLayout() {}

    // ---- Frame state (GUI thread) ----

    // After the screen was attached back into its tab / moved into a window
    // of its own.
    virtual void viewDidChangedToMDI() {}
    virtual void viewDidChangedToSDI() {}
    // The frame became / stopped being the active frame of its tab.
    virtual void viewBecomeKey() {}
    virtual void viewResignKey() {}
    // Around a minimise, maximise or restore; the code is the frame's new
    // window-state code (101 normal, 102 minimised, 103 minimised from
    // maximised, 104 maximised).
    virtual void willUpdateViewWhenClickButton(int state) { Q_UNUSED(state); }
    virtual void didUpdateViewWhenClickButton(int state) { Q_UNUSED(state); }
    // A truncated cell of the screen's tables never shows its expansion.
    virtual bool tableView(QAbstractItemView *table, int column, int row) const;
    // YES keeps the closed screen's placement record (with its local setting)
    // for the next screen of its type.
    virtual bool isSavedAfterClose() const { return false; }
    virtual bool isChartViewCtrl() const { return false; }
    // While a border or corner is dragged: the rectangle about to be applied
    // (tab coordinates, origin top-left, y down); needChangeY when the top
    // edge moves. The base returns it unchanged.
    virtual QRectF editRectBeforeChange(const QRectF &rect, bool needChangeY) const;

    // The frame that hosts the screen (not owned; null before it is installed).
    MDIDelegate *mdiDelegate() const { return m_mdiDelegate; }
    void setMdiDelegate(MDIDelegate *delegate) { m_mdiDelegate = delegate; }

    // ---- The fan-out (GUI thread) ----

    // Registers the screen in the fan-out as a screen of that type on tab
    // slot `tab` (types without pushed data register too: the menu and the
    // push layer's queries see every open screen). Again with another tab
    // moves it. The tab content area calls it when the frame joins the tab.
    void openFanOut(int screenType, int tab);
    // Leaves the fan-out (see the threads above). The frame's close path
    // calls it before the screen goes; the destructor calls it otherwise.
    void closeFanOut();
    bool isInFanOut() const;
    // The pair the screen shows, for the push queues' question above.
    void setScreenCurrencyPair(const QString &symbolCode, const QString &symbolText = QString());
    // The adapter (null when not in the fan-out); tests and the frame.
    const std::shared_ptr<PushReceiverAdapter> &pushAdapter() const { return m_adapter; }

private:
    // The adapter's hooks, mapped to the screen's (out of line: choosing an
    // overload needs the records).
    void updateOrderList(const push::OrderList &changed) final;
    void refreshOrderList(const push::OrderList &orders) final;
    void updatePositionList(const push::PositionList &changed) final;
    void updateSummaryList(const push::SummaryRowList &summary) final;
    void refreshChartData(const std::optional<push::ChartRefreshData> &chartData) final;
    void refreshAccount(const push::AccountFigures &account) final;

    QString m_nibName;
    platform::ObjectPtr m_localSetting;
    MDIDelegate *m_mdiDelegate = nullptr;
    std::shared_ptr<PushReceiverAdapter> m_adapter;
    QString m_symbolCode;
    QString m_symbolText;
};
