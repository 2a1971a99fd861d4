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
//
// The kit. A screen made for its type (NSBaseViewController(type)) needs no
// code of its own for what every screen does:
// - threading and its registry entry: the push adapter above, opened when
//   the frame joins a tab, closed by the close path;
// - chrome: the frame's title-bar buttons and the standard items of its gear
//   and paint menus come from the type's row of the screen-type table
//   (mainwindow/api/ScreenTypes.h), given to the frame when it installs the
//   screen; the screen adds only its own items (gearMenu, paintMenu);
// - set-up once: awakeFromNib runs at the first show (ensureLoaded);
// - persistence: its working record (settingRecord<T>: the stored setting,
//   or T's defaults) is written by writeSetting and stored by the base's
//   saveLocalSetting, only once the screen has been set up;
// - observers: observe() hands each notification to the GUI thread while
//   the screen is open;
// - closing: closeScreen, the frame's one call, tells the screen
//   (viewWillDisappear, viewWillClose) and takes back its observers and its
//   fan-out entry.
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include "core/ScreenKind.h"
#include "platform/KeyedArchive.h"
#include "ui/kit/PushReceiverHooks.h"

// The push records are only named here (push/records/PushRecords.h): a screen
// includes what it reads of them.
class MDIDelegate;
class PushReceiverAdapter;
class QAbstractItemView;
class QMenu;

class NSBaseViewController : public QWidget, public PushReceiverHooks
{
    Q_OBJECT
public:
    // The screen's class name, which the frame and the layout know it by
    // (each screen has its own), and its parent widget.
    explicit NSBaseViewController(const QString &nibName = QString(), QWidget *parent = nullptr);
    // A screen of a type of the screen-type table: its class name and its
    // frame chrome are the type's. Such a screen names its type as
    // `static constexpr int kScreenType = int(ScreenKind::...);`.
    explicit NSBaseViewController(int screenType, QWidget *parent = nullptr);
    ~NSBaseViewController() override;

    // The name the screen was made with (its class name).
    QString nibName() const { return m_nibName; }
    // The type it was made for; -1 for a screen made by name alone.
    int screenType() const { return m_screenType; }

    // ---- Set-up (GUI thread) ----

    // Runs awakeFromNib once, at the first show or when a caller needs the
    // screen set up before it shows; the frame has handed over the setting
    // and itself by then.
    void ensureLoaded();
    bool isLoaded() const { return m_isLoaded; }

    // The frame's close path: viewWillDisappear, viewWillClose, then the
    // screen's observers go and it leaves the fan-out.
    void closeScreen();

    // ---- Hooks of the frame and the tab (GUI thread) ----

    // GUI thread's question: the screen shows the pair (code as the rates
    // carry it). false by default; a chart answers for its pair.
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
    // record. The base has writeSetting fill the working record and stores a
    // copy of it, once the screen has been set up (a screen never shown
    // keeps the setting it came with); a screen that keeps its setting
    // otherwise overrides it.
    virtual void saveLocalSetting();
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
    // true keeps the closed screen's placement record (with its local setting)
    // for the next screen of its type.
    virtual bool isSavedAfterClose() const { return false; }
    virtual bool isChartViewCtrl() const { return false; }
    // While a border or corner is dragged: the rectangle about to be applied
    // (tab coordinates, origin top-left, y down); needChangeY when the top
    // edge moves. The base returns it unchanged.
    virtual QRectF editRectBeforeChange(const QRectF &rect, bool needChangeY) const;
    // The least height the screen needs to show what it lists whole at the
    // font in force: its bars, its list's titles and one row (a rate panel:
    // one row of cells). 0: the screen does not tell (its frame neither
    // grows for it nor gives room to a neighbour, TabContentView).
    virtual int heightForOneRow() const { return 0; }
    // The height it would rather have: every list of the screen with one
    // row each (a screen of one list: heightForOneRow).
    virtual int heightForOneRowEach() const { return heightForOneRow(); }

    // The frame that hosts the screen (not owned; null before it is installed).
    // A screen of a type gives a new frame its type and chrome.
    MDIDelegate *mdiDelegate() const { return m_mdiDelegate; }
    void setMdiDelegate(MDIDelegate *delegate);

    // The menus of the frame's gear and paint buttons (null when the type
    // has no such button). The screen adds its own items in its
    // constructor; the type's standard item comes after them.
    QMenu *gearMenu() const { return m_gearMenu; }
    QMenu *paintMenu() const { return m_paintMenu; }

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

protected:
    // The screen's set-up (see ensureLoaded).
    virtual void awakeFromNib() {}
    void showEvent(QShowEvent *event) override;

    // The screen's working settings record, made at the first call: a copy
    // of the stored setting when it is a T, else T::initWithDefault(). Null
    // when an earlier call made it of another type.
    template <class T>
    std::shared_ptr<T> settingRecord()
    {
        if (!m_record) {
            std::shared_ptr<T> stored = std::dynamic_pointer_cast<T>(localSetting());
            m_hasStoredSetting = stored != nullptr;
            m_record = stored ? std::shared_ptr<T>(stored) : std::shared_ptr<T>(T::initWithDefault());
        }
        return std::dynamic_pointer_cast<T>(m_record);
    }
    // The working record came from a stored setting.
    bool hasStoredSetting() const { return m_hasStoredSetting; }
    // Writes the screen's state into its working record (saveLocalSetting).
    virtual void writeSetting() {}

    // Calls `handler` on the GUI thread for each notification of that name
    // (from any sender, on any thread) until the screen closes.
    void observe(const QString &name, std::function<void()> handler);

private:
    void installChrome();
    // The adapter's hooks, mapped to the screen's (out of line: choosing an
    // overload needs the records).
    void updateOrderList(const push::OrderList &changed) final;
    void refreshOrderList(const push::OrderList &orders) final;
    void updatePositionList(const push::PositionList &changed) final;
    void updateSummaryList(const push::SummaryRowList &summary) final;
    void refreshChartData(const std::optional<push::ChartRefreshData> &chartData) final;
    void refreshAccount(const push::AccountFigures &account) final;

    QString m_nibName;
    int m_screenType = -1;
    bool m_isLoaded = false;
    bool m_chromeItemsAdded = false;
    platform::ObjectPtr m_localSetting;
    platform::ObjectPtr m_record;
    bool m_hasStoredSetting = false;
    MDIDelegate *m_mdiDelegate = nullptr;
    QMenu *m_gearMenu = nullptr;
    QMenu *m_paintMenu = nullptr;
    std::shared_ptr<PushReceiverAdapter> m_adapter;
    QString m_symbolCode;
    QString m_symbolText;
};
