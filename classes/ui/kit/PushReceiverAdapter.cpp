/*
 * Carries pushed data to a widget's hooks on the GUI thread and answers the push layer's questions
 * about that widget. Rates are merged to the newest row per pair and delivered in one batch when
 * the pacer calls deliverRates; other data is posted one call at a time, and the chart alert check
 * runs directly on the caller's thread. The pair and visibility are kept as copies under a mutex,
 * so they can be read without touching the widget. A watch object owned by the widget closes the
 * adapter when the widget goes, and calls still waiting then do nothing.
 */
#include "ui/kit/PushReceiverAdapter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "push/stream/RatePacer.h"

void PushReceiverHooks::onRatesUpdated(const QList<push::RateRow> &rates)
{
    // The default takes a batch apart and hands on its rows one by one in order; a receiver that
    // wants to redraw once per batch overrides this method.
    for (const push::RateRow &rate : rates)
        onRateUpdated(rate);
}

// The adapter's part that lives with the widget, on the GUI thread: it
// follows whether the widget is shown and closes the adapter when the widget
// is destroyed.
class PushReceiverAdapterWatch : public QObject
{
public:
    // Being a child of the window ties the watch's life to it. The adapter has to be held by a
    // shared pointer already, because the watch keeps a weak reference to it.
    PushReceiverAdapterWatch(QWidget *window, const std::shared_ptr<PushReceiverAdapter> &adapter)
        : QObject(window), m_adapter(adapter)
    {
        window->installEventFilter(this);
    }
    ~PushReceiverAdapterWatch() override
    {
        // After discard() this call does nothing, because the adapter is already marked closed.
        if (const auto a = m_adapter.lock())
            a->close();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
                // The state is read from the widget instead of the event type: when the window
                // system hides a minimised window, isVisible() stays true.
                if (const auto a = m_adapter.lock())
                    a->setShown(static_cast<QWidget *>(watched)->isVisible());
            }
        }
        // The event is only observed, so the widget still gets it.
        return false;
    }

private:
    // Weak, so that the widget does not keep its adapter alive.
    std::weak_ptr<PushReceiverAdapter> m_adapter;
};

namespace {

// What the push layer reaches a window of the class through; nothing for
// the classes that are no windows of this kind.
bool openAs(WindowRegistry &registry, WindowClass windowClass, const std::shared_ptr<PushReceiverAdapter> &a)
{
    // The template arguments name the interfaces under which the registry gets the adapter. A
    // false result makes open() discard the adapter, so a class that is to be opened here needs a
    // case of its own.
    switch (windowClass) {
    case WindowClass::Order:
    case WindowClass::RepeatDesignatedOrder:
    case WindowClass::ChangeOrder:
    case WindowClass::ChangeRepeatDesignatedOrder:
        return registry.open<OrderWindowPushReceiver, OpenWindow, OrderWindowRestorable>(windowClass, a);
    case WindowClass::QuickOrder:
        return registry.open<QuickOrderPushReceiver, OpenWindow, OrderWindowRestorable>(windowClass, a);
    case WindowClass::CloseOrder:
        return registry.open<CloseOrderPushReceiver, OpenWindow>(windowClass, a);
    case WindowClass::ChangeCloseOrder:
        return registry.open<ChangeCloseOrderPushReceiver, OpenWindow>(windowClass, a);
    case WindowClass::PackageCloseOrder:
        return registry.open<PackageCloseOrderPushReceiver, OpenWindow>(windowClass, a);
    case WindowClass::AllCloseOrder:
        return registry.open<AllCloseOrderPushReceiver, OpenWindow, OrderWindowRestorable>(windowClass, a);
    case WindowClass::MultiCloseOrder:
        return registry.open<MultiCloseOrderPushReceiver, OpenWindow>(windowClass, a);
    case WindowClass::SwapPointTransfer:
        return registry.open<SwapPointTransferPushReceiver, OpenWindow>(windowClass, a);
    case WindowClass::PackageOrder:
        return registry.open<PackageOrderPushReceiver, OpenWindow, OrderWindowRestorable>(windowClass, a);
    case WindowClass::OtherWindow:
        return registry.open<OpenWindow>(windowClass, a);
    case WindowClass::MainWindow:
        // One at a time: a new main window takes the place of the old.
        return registry.replace<MainWindowPushReceiver>(windowClass, a);
    case WindowClass::Screen:
    case WindowClass::OneClickDeal:
    case WindowClass::PackageOrderRunner:
        return false;
    }
    return false;
}

bool openScreenAs(WindowRegistry &registry, ScreenKind kind, int tab, const std::shared_ptr<PushReceiverAdapter> &a)
{
    // The registry takes the kind as a plain number, next to the tab.
    const int k = int(kind);
    switch (kind) {
    case ScreenKind::OrderList:
        return registry.openScreen<OrderListPushReceiver>(k, tab, a);
    case ScreenKind::PositionAndOrderList:
        return registry.openScreen<PositionAndOrderListPushReceiver>(k, tab, a);
    case ScreenKind::Chart:
        return registry.openScreen<ChartPushReceiver>(k, tab, a);
    case ScreenKind::RateList:
        return registry.openScreen<RateListPushReceiver>(k, tab, a);
    case ScreenKind::RatePanel:
        return registry.openScreen<RatePanelPushReceiver>(k, tab, a);
    case ScreenKind::MarginStatus:
        return registry.openScreen<MarginStatusPushReceiver>(k, tab, a);
    case ScreenKind::PositionSummary:
        return registry.openScreen<PositionSummaryPushReceiver>(k, tab, a);
    case ScreenKind::DealingAuto:
        return registry.openScreen<DealingAutoPushReceiver>(k, tab, a);
    default:
        return registry.openScreen(k, tab, a); // takes no pushed data
    }
}

} // namespace

// The two casts ask whether the widget also implements the optional interfaces, and give null if
// not. The resulting pointers point into the widget and do not notice its destruction, so they may
// be used only after m_window has been checked.
PushReceiverAdapter::PushReceiverAdapter(QWidget *window, PushReceiverHooks *hooks, WindowClass windowClass,
                                         WindowRegistry &registry)
    : m_windowClass(windowClass)
    , m_registry(&registry)
    , m_window(window)
    , m_hooks(hooks)
    , m_restorable(dynamic_cast<OrderWindowRestorable *>(window))
    , m_menuEntry(dynamic_cast<WindowMenuEntry *>(window))
{
    // The watch sees only later show and hide events, so a widget that is already visible must be
    // recorded here.
    m_state.shown = window && window->isVisible();
}

PushReceiverAdapter::~PushReceiverAdapter() = default;

std::shared_ptr<PushReceiverAdapter> PushReceiverAdapter::make(QWidget *window, PushReceiverHooks *hooks,
                                                               WindowClass windowClass, WindowRegistry &registry)
{
    if (!window || !hooks)
        return nullptr;
    // The watch is attached in a second step because no weak reference to the adapter can be had
    // until a shared pointer owns it.
    std::shared_ptr<PushReceiverAdapter> a(new PushReceiverAdapter(window, hooks, windowClass, registry));
    a->m_watch = new PushReceiverAdapterWatch(window, a);
    return a;
}

std::shared_ptr<PushReceiverAdapter> PushReceiverAdapter::open(QWidget *window, PushReceiverHooks *hooks,
                                                               WindowClass windowClass, WindowRegistry &registry)
{
    auto a = make(window, hooks, windowClass, registry);
    // If the registry refuses, the adapter must not stay attached to the widget: discard() takes
    // the watch away and the caller gets null.
    if (a && !openAs(registry, windowClass, a)) {
        a->discard();
        return nullptr;
    }
    return a;
}

std::shared_ptr<PushReceiverAdapter> PushReceiverAdapter::openScreen(QWidget *screen, PushReceiverHooks *hooks,
                                                                     ScreenKind kind, int tab, WindowRegistry &registry)
{
    auto a = make(screen, hooks, WindowClass::Screen, registry);
    // A screen is registered by kind and tab; the class Screen only marks the adapter, as openAs()
    // refuses it.
    if (a && !openScreenAs(registry, kind, tab, a)) {
        a->discard();
        return nullptr;
    }
    return a;
}

void PushReceiverAdapter::discard()
{
    // The flag must be set before the watch is deleted. The watch's destructor calls close(),
    // which would otherwise ask the registry to close an adapter it did not accept.
    m_closed = true;
    delete m_watch.data();
}

// Ends delivery for good, and may be called more than once. The flag goes up first, so new rates,
// posts and checks are turned away while the rest is torn down.
void PushReceiverAdapter::close()
{
    // The exchange lets just one caller through, even when two threads close at the same time.
    if (m_closed.exchange(true))
        return;
    // The registry may hold the last reference.
    const std::shared_ptr<PushReceiverAdapter> self = weak_from_this().lock();
    // This may drop the registry's reference; without the local one above, the mutexes below could
    // already be destroyed.
    m_registry->close(this);
    {
        QMutexLocker l(&m_rateMutex);
        // The returned rows are dropped. A delivery the pacer still makes finds nothing to hand
        // over.
        takePendingRates();
    }
    // A check under way ends before the window may go; what it captured is
    // released here.
    RateCheck check;
    {
        QMutexLocker l(&m_rateCheckMutex);
        // Moved into a variable declared outside the lock's scope, so that the captured objects
        // are destroyed after the mutex is released and before the adapter itself can go.
        check = std::move(m_rateCheck);
        // Set explicitly, so that checkChartAlert() finds no check, whatever the move left behind.
        m_rateCheck = nullptr;
    }
}

bool PushReceiverAdapter::isOpenOnGuiThread() const
{
    // Every hook runs behind this check: the widget is the GUI thread's.
    CVN_ASSERT(platform::isMainThread(), return false);
    // Both tests count: discard() closes the adapter while the widget still exists, and the widget
    // pointer turns null once the widget is destroyed.
    return !m_closed.load() && m_window;
}

template <class F>
void PushReceiverAdapter::post(F call)
{
    // Saves queuing a call that would do nothing. It is not enough alone, since the adapter can
    // close before the call runs, hence the second check inside.
    if (m_closed.load())
        return;
    // Guarded by the adapter's own lifetime: the widget is checked on the
    // GUI thread, where it is destroyed.
    platform::runOnMain([weak = weak_from_this(), call = std::move(call)] {
        if (const auto a = weak.lock(); a && a->isOpenOnGuiThread())
            call(*a->m_hooks);
    });
}

namespace {

// The number a pair's code stands for, when it is a short whole number
// written without a leading zero (so that no two codes share one); else -1.
int smallCodeNumber(const QString &code)
{
    // The limit also bounds the table indexed by this number: 9999 is the largest, so it has at
    // most 10000 entries.
    constexpr qsizetype MaxDigits = 4;
    const qsizetype n = code.size();
    // "0" and "7" pass, but "07" does not, as it would share the number 7 with "7".
    if (n == 0 || n > MaxDigits || (n > 1 && code.at(0) == u'0'))
        return -1;
    int number = 0;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9')
            return -1;
        // "123" grows as 1, 12, 123.
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

} // namespace

// Stores a rate for the next delivery, keeping one row per pair. A newer row overwrites the
// waiting one in its place, so rows for the pairs 5, 12 and 5 again leave two: the newer 5, then
// 12. The screen misses the rates in between, but a burst cannot make the list longer than the
// number of distinct pairs.
void PushReceiverAdapter::queueRate(const push::RateRow &rate)
{
    // A row that slips past this check while the adapter closes is still not delivered, because
    // deliverRates() checks again.
    if (!rate || m_closed.load())
        return;
    static const QString noCode;
    // Rows without a code all share one place, so only the newest of them is kept.
    const QString &code = rate->symbolCode ? *rate->symbolCode : noCode;
    const int number = smallCodeNumber(code);
    bool arm = false;
    {
        // The list, both place tables and the armed flag change together under this mutex.
        QMutexLocker l(&m_rateMutex);
        qsizetype *place = nullptr;
        if (number >= 0) {
            // Code "12" on an empty table makes 13 entries. The new ones are 0, which means that
            // no row is waiting.
            if (size_t(number) >= m_placeOfNumber.size())
                m_placeOfNumber.resize(size_t(number) + 1, 0);
            // The pointer stays valid because the table is not resized again before it is used.
            place = &m_placeOfNumber[size_t(number)];
        } else {
            place = &m_placeOfCode[code];
        }
        // Places count from 1 so that 0 can mean none; the row itself is at place - 1.
        if (*place == 0) {
            m_pendingRates.append(rate);
            *place = m_pendingRates.size();
        } else {
            m_pendingRates[*place - 1] = rate;
        }
        // True only for the first row since the last delivery; later rows ride on the wake already
        // asked for.
        arm = !std::exchange(m_rateTickArmed, true);
    }
    // The pacer is called after the mutex is released, so its own work does not hold up other
    // threads that queue rates.
    if (!arm)
        return;
    // The screens a burst feeds cost the GUI thread one wake, not one each.
    RatePacer::shared().request(weak_from_this());
}

// Empties the queue and returns its rows in the order their pairs first arrived. The caller must
// hold m_rateMutex.
QList<push::RateRow> PushReceiverAdapter::takePendingRates()
{
    QList<push::RateRow> rates;
    rates.swap(m_pendingRates);
    for (const push::RateRow &rate : std::as_const(rates)) {
        // The key must be worked out just as in queueRate(). A place left set would point past the
        // emptied list at the pair's next rate.
        const int number = smallCodeNumber(rate->symbolCode.value_or(QString()));
        // Only the places in use are reset, so the cost follows the number of waiting rows and not
        // the size of the table.
        if (number >= 0)
            m_placeOfNumber[size_t(number)] = 0;
    }
    m_placeOfCode.clear();
    return rates;
}

// Hands the waiting rates to the hooks in one call, on the GUI thread.
void PushReceiverAdapter::deliverRates()
{
    QList<push::RateRow> rates;
    {
        QMutexLocker l(&m_rateMutex);
        rates = takePendingRates();
        // Cleared under the same lock that empties the list. Otherwise a rate queued in between
        // would see the flag still set, ask for no wake and stay waiting until another rate came.
        m_rateTickArmed = false;
    }
    // The mutex is free by now, so a slow redraw does not block the threads that queue rates.
    if (!rates.isEmpty() && isOpenOnGuiThread())
        m_hooks->onRatesUpdated(rates);
}

void PushReceiverAdapter::setShown(bool shown)
{
    QMutexLocker l(&m_stateMutex);
    m_state.shown = shown;
}

void PushReceiverAdapter::setCurrencyPair(const QString &symbolCode, const QString &symbolText)
{
    // Code and text change under one lock, so a reader does not meet a half-written string.
    // Matching uses the code, display the text.
    QMutexLocker l(&m_stateMutex);
    m_state.symbolCode = symbolCode;
    m_state.symbolText = symbolText;
}

void PushReceiverAdapter::setDisplaying(bool displaying)
{
    QMutexLocker l(&m_stateMutex);
    // Once set, this value takes precedence over the widget's shown state in isDisplaying().
    m_state.displaying = displaying;
}

void PushReceiverAdapter::setRateCheck(RateCheck check)
{
    QMutexLocker l(&m_rateCheckMutex);
    // Tested under the mutex that close() takes after raising the flag: a check is either refused
    // here or cleared there, and none outlives the close.
    if (!m_closed.load())
        m_rateCheck = std::move(check);
}

// ---- OpenWindow ----

QString PushReceiverAdapter::windowTitle() const
{
    // The widget is tested before m_menuEntry is used, since that pointer dangles once the widget
    // is gone.
    if (!m_window)
        return QString();
    return m_menuEntry ? m_menuEntry->windowMenuTitle() : m_window->windowTitle();
}

int PushReceiverAdapter::windowMenuTag() const
{
    // A window that is no menu entry, or is already destroyed, has the tag 0.
    return m_menuEntry && m_window ? m_menuEntry->windowMenuTag() : 0;
}

void PushReceiverAdapter::bringToFront()
{
    if (QWidget *w = m_window.data(); w && !m_closed.load()) {
        // Only a minimised window is restored this way, because showNormal() would also undo a
        // maximised one.
        if (w->isMinimized())
            w->showNormal();
        w->show();
        w->raise();
        // raise() changes only the stacking order; activation asks for the keyboard focus as well.
        w->activateWindow();
    }
}

// ---- OrderWindowRestorable ----

qint32 PushReceiverAdapter::dialogType() const
{
    if (m_restorable && m_window)
        return m_restorable->dialogType();
    // The window class stands in when the widget has no type of its own to give or no longer
    // exists.
    return OrderDialogsSetting::dialogTypeOfWindowClass(m_windowClass);
}

platform::ObjectPtr PushReceiverAdapter::orderParamSettingForSave()
{
    if (m_restorable && m_window)
        return m_restorable->orderParamSettingForSave();
    // Null tells the caller that this window has no settings to save.
    return nullptr;
}

void PushReceiverAdapter::showWindow(QObject *sender)
{
    if (!m_window || m_closed.load())
        return;
    // A restorable window shows itself in its own way and gets the sender; other windows are just
    // brought forward.
    if (m_restorable) {
        m_restorable->showWindow(sender);
        return;
    }
    bringToFront();
}

// ---- The receiver interfaces ----

void PushReceiverAdapter::onRateUpdated(const push::RateRow &rate)
{
    // The three rate entries share one queue, so a pair's rate that arrives through several
    // interfaces before a delivery reaches the hooks once.
    queueRate(rate);
}

void PushReceiverAdapter::updateRate(const push::RateRow &rate)
{
    queueRate(rate);
}

void PushReceiverAdapter::refreshRateData(const push::RateRow &rate)
{
    queueRate(rate);
}

void PushReceiverAdapter::redrawWithNewData(const QString &symbolCode)
{
    // The capture is a copy, as the caller's string may be gone when the call runs. The other
    // posts do the same.
    post([symbolCode](PushReceiverHooks &h) { h.redrawWithNewData(symbolCode); });
}

void PushReceiverAdapter::refreshUI()
{
    post([](PushReceiverHooks &h) { h.refreshUI(); });
}

void PushReceiverAdapter::refreshUIWithData(const std::optional<push::ChartRefreshData> &data)
{
    post([data](PushReceiverHooks &h) { h.refreshChartData(data); });
}

void PushReceiverAdapter::updateListInScreen(const push::OrderList &orders)
{
    post([orders](PushReceiverHooks &h) { h.updateOrderList(orders); });
}

void PushReceiverAdapter::refreshUIWithData(const push::OrderList &orders)
{
    // Orders pushed as a refresh go to a different hook from those pushed as a list update.
    post([orders](PushReceiverHooks &h) { h.refreshOrderList(orders); });
}

void PushReceiverAdapter::updateListInScreen(const push::PositionList &positions)
{
    post([positions](PushReceiverHooks &h) { h.updatePositionList(positions); });
}

void PushReceiverAdapter::updateListInScreen(const push::SummaryRowList &summary)
{
    post([summary](PushReceiverHooks &h) { h.updateSummaryList(summary); });
}

void PushReceiverAdapter::showDealtMessage(const push::OrderDetails &details)
{
    post([details](PushReceiverHooks &h) { h.showDealtMessage(details); });
}

void PushReceiverAdapter::refreshUIWithData(const push::AccountFigures &account)
{
    post([account](PushReceiverHooks &h) { h.refreshAccount(account); });
}

void PushReceiverAdapter::updatePosition(const std::optional<push::SummaryRowList> &summary)
{
    // The optional is passed on as it is, so the hook must handle a missing summary. refreshGUI()
    // ends in the same hook.
    post([summary](PushReceiverHooks &h) { h.refreshSummary(summary); });
}

void PushReceiverAdapter::refreshGUI(const std::optional<push::SummaryRowList> &summary)
{
    post([summary](PushReceiverHooks &h) { h.refreshSummary(summary); });
}

void PushReceiverAdapter::refreshPosList(const std::optional<push::PositionList> &positions)
{
    // Three interfaces name this differently, but their positions reach the same hook, possibly
    // without a value.
    post([positions](PushReceiverHooks &h) { h.refreshPositions(positions); });
}

void PushReceiverAdapter::refreshGUI(const std::optional<push::PositionList> &positions)
{
    post([positions](PushReceiverHooks &h) { h.refreshPositions(positions); });
}

void PushReceiverAdapter::refreshSwapPointData(const std::optional<push::PositionList> &positions)
{
    post([positions](PushReceiverHooks &h) { h.refreshPositions(positions); });
}

void PushReceiverAdapter::refreshMainWinUI(const push::AccountFigures &account)
{
    post([account](PushReceiverHooks &h) { h.refreshAccount(account); });
}

// Runs the check at once on the calling thread, with each pair of new and old rates it is given
// and not merged as in queueRate(). The mutex is held meanwhile, so close() waits for a running
// check. The check must therefore not wait for the GUI thread, which may be the one closing.
void PushReceiverAdapter::checkChartAlert(const push::RateRow &newRate, const push::RateRow &oldRate)
{
    QMutexLocker l(&m_rateCheckMutex);
    if (m_rateCheck && !m_closed.load())
        m_rateCheck(newRate, oldRate);
}

bool PushReceiverAdapter::checkScreenIsMatchCurrency(const QString &symbolCode) const
{
    QMutexLocker l(&m_stateMutex);
    // A screen with no pair set matches nothing, not even an empty code.
    return !m_state.symbolCode.isEmpty() && m_state.symbolCode == symbolCode;
}

QString PushReceiverAdapter::currencyPairShown() const
{
    QMutexLocker l(&m_stateMutex);
    return m_state.symbolText;
}

QString PushReceiverAdapter::currencyPair() const
{
    return currencyPairShown();
}

QString PushReceiverAdapter::positionSymbolCode() const
{
    QMutexLocker l(&m_stateMutex);
    return m_state.symbolCode;
}

bool PushReceiverAdapter::isDisplaying() const
{
    if (m_closed.load())
        return false;
    QMutexLocker l(&m_stateMutex);
    // An explicit displaying value wins: a shown widget set to false counts as not displaying.
    // Without one, the shown state decides.
    return m_state.displaying.value_or(m_state.shown);
}

bool PushReceiverAdapter::isShowing() const
{
    return isDisplaying();
}

bool PushReceiverAdapter::isWindowLoadedAndVisible() const
{
    if (m_closed.load())
        return false;
    QMutexLocker l(&m_stateMutex);
    // Unlike isDisplaying(), this ignores the value given to setDisplaying() and reports just the
    // widget's visibility.
    return m_state.shown;
}
