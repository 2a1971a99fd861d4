#pragma once
// The bridge between the push layer and one window or screen.
//
// A window (or a screen of the main window) implements PushReceiverHooks,
// overriding only what it shows, and opens a PushReceiverAdapter for itself.
// The adapter is what the window registry holds and what the push layer
// calls: it implements the receiver interface of the window's class
// (push/receivers/PushReceivers.h) on the push threads and hands the data to
// the window's hooks on the GUI thread. So a window never runs code on a push
// thread, and the push layer never touches a widget.
//
// - The state queries of the push layer (isDisplaying, currencyPair,
//   positionSymbolCode, checkScreenIsMatchCurrency, ...) are answered from a
//   copy the adapter keeps under its own lock: whether the window is shown
//   (followed by itself) and the pair the window sets (setCurrencyPair).
// - Rates are coalesced per pair: the push threads only note the newest row
//   of each pair, and one tick on the GUI thread (push/stream/RatePacer.h)
//   hands the window the rows of every pair that moved (onRatesUpdated), at
//   most rateTickMs after the first of them came.
// - Everything else is handed over one call at a time, in order.
//
// A window that closes calls close() (in its close path; the adapter closes
// itself when the widget is destroyed otherwise): the entry leaves the
// registry at once, later calls of the push threads are dropped, and work
// already handed to the GUI thread is dropped there. A call of a push thread
// that is already running finishes on the adapter, which its caller holds;
// the widget it guards is touched only on the GUI thread, by the hooks. No
// call of a push thread ever waits for the GUI thread, so a window that is
// closing cannot block a push queue.
//
// The main window opens one like every window (class MainWindow): its
// account figures come to the GUI thread as refreshAccount, and its price
// alert check (setRateCheck) is the one call that runs on the push thread
// itself. The one-click path and the package order runner are no windows:
// they implement their receiver interfaces themselves.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "core/OrderDialogsSetting.h"
#include "core/WindowRegistry.h"
#include "push/receivers/PushReceivers.h"
#include "push/stream/RatePacer.h"
#include "ui/kit/PushReceiverHooks.h"

class PushReceiverAdapterWatch;

class PushReceiverAdapter final : public std::enable_shared_from_this<PushReceiverAdapter>,
                                  public RateTickClient,
                                  public OpenWindow,
                                  public OrderWindowRestorable,
                                  public RateListPushReceiver,
                                  public RatePanelPushReceiver,
                                  public ChartPushReceiver,
                                  public OrderListPushReceiver,
                                  public PositionAndOrderListPushReceiver,
                                  public PositionSummaryPushReceiver,
                                  public MarginStatusPushReceiver,
                                  public DealingAutoPushReceiver,
                                  public OrderWindowPushReceiver,
                                  public QuickOrderPushReceiver,
                                  public CloseOrderPushReceiver,
                                  public ChangeCloseOrderPushReceiver,
                                  public PackageCloseOrderPushReceiver,
                                  public AllCloseOrderPushReceiver,
                                  public MultiCloseOrderPushReceiver,
                                  public SwapPointTransferPushReceiver,
                                  public PackageOrderPushReceiver,
                                  public MainWindowPushReceiver
{
public:
    // How long the rates of a burst are gathered before the window gets them
    // (at most: one tick serves every window, so a window whose first rate
    // came while the tick ran gets its rates with the others).
    // The tick is the push layer's RatePacer.
    static constexpr int rateTickMs = RatePacer::TickMs;

    // Opens the window in the registry under its class (GUI thread). The
    // hooks are the window's own (usually the widget itself). Nothing when
    // the class already holds as many windows as it may, or when the window
    // is already open.
    static std::shared_ptr<PushReceiverAdapter> open(QWidget *window, PushReceiverHooks *hooks, WindowClass windowClass,
                                                     WindowRegistry &registry = WindowRegistry::shared());
    // The same for a screen of the main window, of that kind on tab `tab`.
    static std::shared_ptr<PushReceiverAdapter> openScreen(QWidget *screen, PushReceiverHooks *hooks, ScreenKind kind,
                                                           int tab, WindowRegistry &registry = WindowRegistry::shared());
    template <class W>
    static std::shared_ptr<PushReceiverAdapter> open(W *window, WindowClass windowClass,
                                                     WindowRegistry &registry = WindowRegistry::shared())
    {
        return open(window, window, windowClass, registry);
    }

    ~PushReceiverAdapter() override;
    PushReceiverAdapter(const PushReceiverAdapter &) = delete;
    PushReceiverAdapter &operator=(const PushReceiverAdapter &) = delete;

    WindowClass windowClass() const { return m_windowClass; }
    // The window or screen (GUI thread); null once it has gone.
    QWidget *widget() const { return m_window.data(); }
    // Leaves the registry; nothing more reaches the hooks. Any thread; the
    // GUI thread in a window's close path.
    void close();
    bool isClosed() const { return m_closed.load(); }

    // ---- The state the push threads ask (GUI thread sets it) ----
    // The pair the window shows: code (as the rates carry it) and display
    // text. A chart answers checkScreenIsMatchCurrency with the code, the
    // order windows currencyPair(Shown) with the text, the settlement dialogs
    // positionSymbolCode with the code.
    void setCurrencyPair(const QString &symbolCode, const QString &symbolText);
    // Whether a dialog counts as showing its data (isDisplaying, isShowing).
    // Until set, it follows whether the window is shown.
    void setDisplaying(bool displaying);

    // A check of every pushed rate against the previous one that runs on
    // the rate receive queue itself, not on the GUI thread (the main
    // window's price alerts, checkChartAlert). It must be safe on any thread
    // and never wait for the GUI thread: close() waits for a check under
    // way, so none runs once close() has returned. Any thread.
    using RateCheck = std::function<void(const push::RateRow &newRate, const push::RateRow &oldRate)>;
    void setRateCheck(RateCheck check);

    // ---- OpenWindow (GUI thread) ----
    // The window's menu entry when it has one (WindowMenuEntry), else its title.
    QString windowTitle() const override;
    int windowMenuTag() const override;
    void bringToFront() override;

    // ---- OrderWindowRestorable (GUI thread): the window's own answers when
    // it implements the interface; otherwise the kind of its class, no
    // record, and showing the window over the given one ----
    qint32 dialogType() const override;
    platform::ObjectPtr orderParamSettingForSave() override;
    void showWindow(QObject *sender) override;

    // ---- The receiver interfaces (push threads) ----
    void onRateUpdated(const push::RateRow &rate) override;
    void redrawWithNewData(const QString &symbolCode) override;
    void refreshUI() override;
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &data) override;
    bool checkScreenIsMatchCurrency(const QString &symbolCode) const override;
    void updateListInScreen(const push::OrderList &orders) override;
    void refreshUIWithData(const push::OrderList &orders) override;
    void updateListInScreen(const push::PositionList &positions) override;
    void showDealtMessage(const push::OrderDetails &details) override;
    void updateListInScreen(const push::SummaryRowList &summary) override;
    void refreshUIWithData(const push::AccountFigures &account) override;
    QString currencyPairShown() const override;
    void updateRate(const push::RateRow &rate) override;
    QString currencyPair() const override;
    void updatePosition(const std::optional<push::SummaryRowList> &summary) override;
    bool isDisplaying() const override;
    bool isWindowLoadedAndVisible() const override;
    QString positionSymbolCode() const override;
    void refreshRateData(const push::RateRow &rate) override;
    void refreshPosList(const std::optional<push::PositionList> &positions) override;
    bool isShowing() const override;
    void refreshGUI(const std::optional<push::SummaryRowList> &summary) override;
    void refreshGUI(const std::optional<push::PositionList> &positions) override;
    void refreshSwapPointData(const std::optional<push::PositionList> &positions) override;
    void refreshMainWinUI(const push::AccountFigures &account) override;
    void checkChartAlert(const push::RateRow &newRate, const push::RateRow &oldRate) override;

private:
    friend class PushReceiverAdapterWatch;
    PushReceiverAdapter(QWidget *window, PushReceiverHooks *hooks, WindowClass windowClass, WindowRegistry &registry);
    static std::shared_ptr<PushReceiverAdapter> make(QWidget *window, PushReceiverHooks *hooks, WindowClass windowClass,
                                                     WindowRegistry &registry);

    // An adapter that could not be opened (GUI thread).
    void discard();
    // Any thread: the hook runs on the GUI thread while the window is open.
    template <class F>
    void post(F call);
    // Any thread: notes the row; the first of a tick arms the tick.
    void queueRate(const push::RateRow &rate);
    // GUI thread: the tick hands the window the rates gathered.
    void deliverRates() override;
    bool isOpenOnGuiThread() const;
    void setShown(bool shown);

    WindowClass m_windowClass;
    WindowRegistry *m_registry;
    // GUI thread only: the widget and its hooks, valid while the widget is.
    QPointer<QWidget> m_window;
    PushReceiverHooks *m_hooks;
    OrderWindowRestorable *m_restorable;
    WindowMenuEntry *m_menuEntry;
    QPointer<PushReceiverAdapterWatch> m_watch;
    std::atomic<bool> m_closed{false};

    // The copy the push threads read.
    struct State
    {
        bool shown = false;
        std::optional<bool> displaying;
        QString symbolCode;
        QString symbolText;
    };
    mutable QMutex m_stateMutex;
    State m_state;

    // The rate check, and the lock a running check holds (recursive: the
    // check may close its own window's adapter).
    QRecursiveMutex m_rateCheckMutex;
    RateCheck m_rateCheck;

    // Rates waiting for the next tick: the newest row of each pair, in the
    // order the pairs came. A pair's place is found by its code: a code of
    // a short whole number (the service's are) by that number, any other
    // through the hash; both are emptied at the tick.
    QMutex m_rateMutex;
    QList<push::RateRow> m_pendingRates;
    std::vector<qsizetype> m_placeOfNumber; // the place + 1, 0 for none
    QHash<QString, qsizetype> m_placeOfCode;
    bool m_rateTickArmed = false;
    // The rates waiting, and the places emptied (the rate lock held).
    QList<push::RateRow> takePendingRates();
};
