// The two UI timers of the push dispatch: snapshots to the lists once a
// second, chart redraws of the moved pairs twice a second.
#include "push/dispatch/PushManager.h"
#include "push/dispatch/PushManager_p.h"

#include <chrono>
#include <optional>

// Shared between the running tick loop and stopTimerUpdateUI. The loop's operation holds its own
// reference, so the state outlives m_timerState being reset. `stopped` only goes from false to
// true; each start makes a fresh state, so a stopped loop can't be revived by a later start.
struct PushManagerPrivate::TimerState
{
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
};

// Per thread, so calls queued by a receive queue while a tick runs still wake their queues.
thread_local bool PushManagerPrivate::t_inTimerTick = false;

// While a tick queues its calls (see add).
struct PushManagerPrivate::TickHandsOver
{
    TickHandsOver() { t_inTimerTick = true; }
    ~TickHandsOver() { t_inTimerTick = false; }
    TickHandsOver(const TickHandsOver &) = delete;
    TickHandsOver &operator=(const TickHandsOver &) = delete;
};

namespace {

constexpr auto kSnapshotInterval = std::chrono::milliseconds(1000);
constexpr auto kChartInterval = std::chrono::milliseconds(500);

} // namespace

// The whole timer is one operation that loops until stopped, on a queue of one thread, so the two
// kinds of tick never overlap.
void PushManagerPrivate::startTimerUpdateUI()
{
    std::lock_guard lock(m_timerMutex);
    if (m_timerState)
        return; // one pair of timers at a time
    m_updateUIQueue = std::make_unique<platform::OperationQueue>(PushManager::updateUIQueueName(), 1);
    auto state = std::make_shared<TimerState>();
    m_timerState = state;
    m_updateUIQueue->addOperation([this, state] {
        using Clock = std::chrono::steady_clock;
        // The first ticks come one full interval after the start, not at once.
        auto nextSnapshot = Clock::now() + kSnapshotInterval;
        auto nextChart = Clock::now() + kChartInterval;
        std::unique_lock l(state->mutex);
        while (!state->stopped) {
            const auto due = std::min(nextSnapshot, nextChart);
            // Returns true only when stopped; a timeout returns false and goes on to the tick. The
            // predicate also absorbs spurious wakeups.
            if (state->wake.wait_until(l, due, [&] { return state->stopped; }))
                break;
            // The tick runs without the mutex, so a stop can set the flag without waiting for the
            // tick while it holds m_timerMutex.
            l.unlock();
            const auto now = Clock::now();
            {
                const TickHandsOver tick;
                if (now >= nextChart) {
                    updateChartScreen();
                    // Stays on the grid when slightly late and drops missed ticks when far behind.
                    // Due at 500 ms and run at 510, the next is max(1000, 510) = 1000; run at
                    // 1700, it is 1700, so one tick follows at once instead of a burst for 1000
                    // and 1500.
                    nextChart = std::max(nextChart + kChartInterval, now);
                }
                if (now >= nextSnapshot) {
                    copyDataAndUpdateUI();
                    nextSnapshot = std::max(nextSnapshot + kSnapshotInterval, now);
                }
            }
            // After the scope above, so the flag is already off: whatever the held calls queue
            // from this thread wakes its queue as usual.
            platform::OperationQueue::handOnHeldOperations();
            l.lock();
        }
    });
}

void PushManagerPrivate::stopTimerUpdateUI()
{
    // Taken out under the lock but destroyed after it is released, so isTimerUpdateUIRunning
    // doesn't block for as long as the last tick takes.
    std::unique_ptr<platform::OperationQueue> queue;
    {
        std::lock_guard lock(m_timerMutex);
        if (m_timerState) {
            std::lock_guard l(m_timerState->mutex);
            // Set under the loop's mutex: otherwise the loop could test the flag, miss the
            // notification and sleep on until its next due time.
            m_timerState->stopped = true;
            m_timerState->wake.notify_all();
        }
        m_timerState.reset();
        // Null when no start came before, so a stop without timers does nothing.
        if (m_updateUIQueue)
            m_updateUIQueue->cancelAllOperations();
        queue = std::move(m_updateUIQueue);
    }
    // Waits for a tick that is running to end.
    queue.reset();
}

bool PushManagerPrivate::isTimerUpdateUIRunning() const
{
    std::lock_guard lock(m_timerMutex);
    return m_timerState != nullptr;
}

namespace {

// A set of the data cache read at most once a tick, when a receiver first
// takes it.
template <class T, class Read>
class TickRead
{
public:
    explicit TickRead(Read read)
        : m_read(std::move(read))
    {
    }
    const T &operator()()
    {
        // The optional tells "not read yet" from "read and empty", so an empty list isn't read
        // again within the tick.
        if (!m_value)
            m_value = m_read();
        return *m_value;
    }

private:
    Read m_read;
    std::optional<T> m_value;
};

// Lets the caller name the set's type while the lambda's type is deduced.
template <class T, class Read>
TickRead<T, Read> tickRead(Read read)
{
    return TickRead<T, Read>(std::move(read));
}

} // namespace

void PushManagerPrivate::copyDataAndUpdateUI()
{
    if (!m_liveSince.load())
        return;
    // Each set is read only when a receiver open now takes it: reading the
    // positions makes the kept texts of every moved position, which is
    // most of a tick, and nothing needs them while no receiver of the
    // positions is open (the next reader has them made).
    DataProvider *const cache = m_cache;
    auto orders = tickRead<push::OrderList>([cache] { return cache->getSoftArrOrderListForUpdatingUI(); });
    auto positions = tickRead<push::PositionList>([cache] { return cache->getSoftArrPositionListForUpdatingUI(); });
    auto summary =
        tickRead<push::SummaryRowList>([cache] { return cache->getSoftArrOtcPositionSummaryDtosForUpdatingUI(); });
    // Read on every tick, unlike the sets above, because the main window's call below is queued
    // without a check.
    const push::AccountFigures account = m_cache->getAccountDetailForUpdatingUI();
    const PushReceiverRegistry &r = *m_receivers;

    // The check only decides whether the set is read and a call queued; the screens are looked up
    // again when it runs. The lambda takes its own copy, since the tick's sets are gone by then.
    if (r.checkExistScreen(ScreenKind::OrderList))
        toScreens<OrderListPushReceiver>(
            OrderList, [orders = orders()](OrderListPushReceiver &s) { s.updateListInScreen(orders); });
    // The positions screen takes the tick's copies too: the GUI thread
    // reads nothing of the data cache for it.
    if (r.checkExistScreen(ScreenKind::PositionAndOrderList))
        toScreens<PositionAndOrderListPushReceiver>(
            PositionList, [data = push::ChartRefreshData{orders(), positions()}](PositionAndOrderListPushReceiver &s) {
                s.refreshUIWithData(data);
            });
    toDialog<MainWindowPushReceiver>(TradeScreen, [account](MainWindowPushReceiver &m) { m.refreshMainWinUI(account); });
    if (r.checkExistScreen(ScreenKind::MarginStatus))
        toScreens<MarginStatusPushReceiver>(Margin, [](MarginStatusPushReceiver &s) { s.refreshUIWithData(std::nullopt); });
    if (r.checkExistScreen(ScreenKind::PositionSummary))
        toScreens<PositionSummaryPushReceiver>(
            PositionSum, [summary = summary()](PositionSummaryPushReceiver &s) { s.updateListInScreen(summary); });

    for (const auto &window : r.quickOrderWindows())
        toQuickOrderWindow(window, [summary = summary()](QuickOrderPushReceiver &q) { q.updatePosition(summary); });

    // The order of the tests matters: the summary is read only once the dialog is known to be
    // showing.
    if (const auto d = r.receiver<AllCloseOrderPushReceiver>(); d && d->isShowing() && !summary().isEmpty()) {
        const auto rate = currentRatePush();
        // Refreshes only if the pair of the last rate handled has a row in the summary; before any
        // rate there is nothing to match and nothing is queued.
        const bool hasPair = rate
            && std::any_of(summary().cbegin(), summary().cend(),
                           [&](const OtcPositionSummaryDtos &row) { return row.symbolCode == rate->_symbolCode; });
        if (hasPair)
            toDialog<AllCloseOrderPushReceiver>(
                AllCloseOrder, [summary = summary()](AllCloseOrderPushReceiver &a) { a.refreshGUI(summary); });
    }

    if (const auto d = r.receiver<CloseOrderPushReceiver>(); d && d->isWindowLoadedAndVisible())
        toDialog<CloseOrderPushReceiver>(
            CloseOrder, [positions = positions()](CloseOrderPushReceiver &c) { c.refreshPosList(positions); });
    if (const auto d = r.receiver<ChangeCloseOrderPushReceiver>(); d && d->isDisplaying())
        toDialog<ChangeCloseOrderPushReceiver>(
            CloseOrder, [positions = positions()](ChangeCloseOrderPushReceiver &c) { c.refreshPosList(positions); });
    if (const auto d = r.receiver<MultiCloseOrderPushReceiver>(); d && d->isWindowLoadedAndVisible())
        toDialog<MultiCloseOrderPushReceiver>(
            MultiCloseOrder, [positions = positions()](MultiCloseOrderPushReceiver &m) { m.refreshGUI(positions); });
    if (const auto d = r.receiver<PackageCloseOrderPushReceiver>(); d && d->isShowing())
        toDialog<PackageCloseOrderPushReceiver>(
            PackageCloseOrder,
            [positions = positions()](PackageCloseOrderPushReceiver &p) { p.refreshPosList(positions); });

    // Goes to a different queue from the redraws of updateChartScreen, which use Chart, so the two
    // have no fixed order between them.
    if (r.checkExistScreen(ScreenKind::Chart))
        toScreens<ChartPushReceiver>(RefreshDataChart,
                                     [data = push::ChartRefreshData{orders(), positions()}](ChartPushReceiver &c) {
                                         c.refreshUIWithData(data);
                                     });
}

void PushManagerPrivate::updateChartScreen()
{
    if (!m_liveSince.load())
        return; // the moved pairs stay listed
    const PushReceiverRegistry &r = *m_receivers;
    // Held from the loop through the clear: a code listed in between would otherwise be cleared
    // without a redraw. The calls are only queued here, not run.
    std::lock_guard lock(m_cachedSymbolCodeMutex);
    for (const QString &code : std::as_const(m_cachedSymbolCodeUpdate)) {
        if (r.checkScreenIsMatchCurrency(ScreenKind::Chart, code))
            toChartsShowing(code, [code](ChartPushReceiver &c) { c.redrawWithNewData(code); });
    }
    // Codes that no chart shows are dropped too. List and set hold the same codes and must be
    // cleared together.
    m_cachedSymbolCodeUpdate.clear();
    m_cachedSymbolCodeListed.clear();
    // Voids the receive queue's memo of listed codes. A code noted in round 7 counts as listed
    // only while the round is 7; at 8 its next rate lists it again. Without this step its rates
    // would skip the emptied list and its charts would get no more redraws from here.
    ++m_cachedSymbolCodeRound;
}
