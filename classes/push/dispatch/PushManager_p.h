#pragma once
// The work and the state of the push dispatch behind PushManager.h: every
// operation of the dispatch runs here, PushManager hands its calls on. Shared
// by PushManager.cpp and PushManagerTimers.cpp; nothing else includes it.
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "platform/SerialQueue.h"
#include "push/memos/CodeMemo.h"
#include "push/cache/PushCalculation.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/records/PushRecord.h"
#include "push/receivers/RateBatches.h"
#include "push/receivers/ReceiverLaneQueue.h"

namespace platform {
class MainThreadContext;
}

class PushManagerPrivate
{
public:
    using RateRow = PushManager::RateRow;
    using MarketConditionRow = PushManager::MarketConditionRow;
    using DealingList = PushManager::DealingList;
    using Services = PushManager::Services;

    PushManagerPrivate(PushCalculation &calculation, DataProvider *cache, PushReceiverRegistry *receivers,
                       const MarketConditionLookup *pairs);
    ~PushManagerPrivate();
    PushManagerPrivate(const PushManagerPrivate &) = delete;
    PushManagerPrivate &operator=(const PushManagerPrivate &) = delete;

    // The operations of the dispatch, each as PushManager.h tells (the face
    // hands every call on to its namesake here).
    PushCalculation &calculator() { return m_calculator; }
    void setServices(Services services);
    PushReceiverRegistry &receivers() { return *m_receivers; }

    void pushHandler(PushRecord &&record, bool temporaryData);
    PushRecordHandler handler();

    void startTimerUpdateUI();
    void stopTimerUpdateUI();
    bool isTimerUpdateUIRunning() const;
    void copyDataAndUpdateUI();
    void updateChartScreen();

    bool isTemporaryData() const { return !m_liveSince.load(); }
    std::shared_ptr<const RatePushData> currentRatePush() const;
    QStringList cachedSymbolCodeUpdate() const;

    MarketConditionRow getCurrencyPairInformationFromSymbolCode(const QString &symbolCode) const;
    RateRow getLastPriceAndQuotationDtos(const QString &symbolCode) const;

    void updateMagrinInquiry(bool replay = false);
    void onUpdatedMargin(bool replay = false);
    void startRequestProfitLossSummary();
    void queueProfitLossSummary(std::function<void()> afterStored);
    void showMaintenanceFinishedBox();

    void startPullDealingAuto();
    void endPullDealingAuto();
    void closeWindowDealingAuto();
    int statePullDealingAuto() const { return m_statePullDealingAuto.load(); }
    qint64 countWindowDealingAuto() const { return m_countWindowDealingAuto.load(); }
    DealingList tempArrDealingList() const;
    double autoDealingDelay() const { return m_autoDealingDelay.load(); }

    void waitUntilScreenQueuesIdle();
    int profitLossSummaryRequestCount() const { return m_summaryRequests.load(); }

private:
    enum Queue {
        RefreshDataChart,
        Chart,
        CloseOrder,
        SwapPoint,
        PackageCloseOrder,
        TradeScreen,
        PositionSum,
        RatePanel,
        RateList,
        OrderList,
        PositionList,
        Margin,
        AllCloseOrder,
        MultiCloseOrder,
        DealingAuto,
        PackageOrder,
        QueueCount
    };

    // Hands a call to its queue, waking the queue's thread at once; during a
    // tick of the timers without waking it (the tick hands its calls on when
    // it ends: run on the timers' thread where nothing else waits on their
    // queues, so a tick wakes no screen queue's thread).
    void add(Queue queue, std::function<void()> task);
    static thread_local bool t_inTimerTick;
    struct TickHandsOver;
    template <class R, class F>
    void toScreens(Queue queue, F call);
    template <class R, class F>
    void toScreensInSelectedTab(Queue queue, F call);
    template <class R, class F>
    void toScreensOf(Queue queue, bool selectedTabOnly, F call);
    // The charts of every tab that show the pair (asked when the call runs).
    template <class F>
    void toChartsShowing(const QString &symbolCode, F call);
    template <class F>
    void toOrderWindow(PushReceiverRegistry::OrderWindowList list, const std::weak_ptr<OrderWindowPushReceiver> &window,
                       F call);
    template <class F>
    void toQuickOrderWindow(const std::weak_ptr<QuickOrderPushReceiver> &window, F call);
    template <class W, class Holds, class F>
    void toWindowOnOrderLane(const std::weak_ptr<W> &window, Holds holds, F call);
    template <class R, class F>
    void toDialog(Queue queue, F call);

    // The calls of the rates, gathered (RateBatches): the first rate of a
    // batch queues one operation without waking the queue
    // (OperationQueue::addOperationWithoutWaking), which makes the calls of
    // every rate of the batch. Each queues the operation of a batch a rate
    // has opened.
    template <class R, class F>
    void rateToScreens(Queue queue, std::shared_ptr<RateBatches::Batch> batch, F call);
    template <class R, class F>
    void rateToDialog(Queue queue, std::shared_ptr<RateBatches::Batch> batch, F call);
    void rateToCharts(std::shared_ptr<RateBatches::Batch> batch);
    void rateToOrderWindow(PushReceiverRegistry::OrderWindowList list,
                           const std::shared_ptr<OrderWindowPushReceiver> &window,
                           std::shared_ptr<RateBatches::Batch> batch);
    void rateToQuickOrderWindow(const std::shared_ptr<QuickOrderPushReceiver> &window,
                                std::shared_ptr<RateBatches::Batch> batch);
    const void *queueKey(Queue queue) const { return m_queues[queue].get(); }
    template <class R>
    static const void *receiverKey()
    {
        static const char key = 0;
        return &key;
    }

    // On the rate receive queue (one thread at a time): the memos and rooms
    // below said to be the receive queue's own are used there only.
    void handleRate(RatePushData &&rate, bool replay);
    void handleEvent(const EventNotificationPushData &event, bool replay);
    void handleExecution(DealtingNotificationData execution, bool replay);

    // Who of a registry snapshot may take a rate, found once for the
    // snapshot: the screens and dialogs by kind, and the windows whose pair
    // is asked at each rate. It points into the snapshot's entries and holds
    // none of them: it is used only while its snapshot is held.
    struct FanOutPlan
    {
        template <class R>
        struct Receiver
        {
            const WindowRegistry::Entry *entry = nullptr;
            R *facet = nullptr;
            // The facet, sharing the entry's ownership.
            std::shared_ptr<R> held() const { return std::shared_ptr<R>(entry->object, facet); }
        };
        std::weak_ptr<const WindowRegistry::Snapshot> snapshot;
        quint64 changes = 0; // the registry's change count the snapshot was taken at
        MainWindowPushReceiver *mainWindow = nullptr;
        bool ratePanel = false;
        bool rateList = false;
        bool packageOrder = false;
        std::vector<Receiver<QuickOrderPushReceiver>> quickOrders;
        std::vector<std::pair<PushReceiverRegistry::OrderWindowList, Receiver<OrderWindowPushReceiver>>> orderWindows;
        const CloseOrderPushReceiver *closeOrder = nullptr;
        const ChangeCloseOrderPushReceiver *changeCloseOrder = nullptr;
        const PackageCloseOrderPushReceiver *packageCloseOrder = nullptr;
        std::vector<const ChartPushReceiver *> charts; // of every tab
        // The rate batches' slot of each receiver above that is there, in
        // the order of the calls: the rate panels, the rate lists, the
        // package order, each quick-order window, each order window, the
        // three settlement dialogs, the charts (one for all). They hold the
        // batches they joined last and the windows' owners weakly (the
        // control blocks, not the windows); changed by the fan-out alone.
        mutable std::vector<RateBatches::Slot> rateSlots;
    };
    std::unique_ptr<const FanOutPlan> makeFanOutPlan(const WindowRegistry::SnapshotPtr &snapshot,
                                                     quint64 changes) const;
    // The registry's current snapshot and its plan (which stays until the
    // next call).
    struct FanOut
    {
        WindowRegistry::SnapshotPtr snapshot;
        const FanOutPlan &plan;
    };
    FanOut fanOutReceivers();
    // The current snapshot and a plan made for it.
    FanOut remakeFanOutPlan(quint64 changes);
    void fanOutRate(const FanOutPlan &plan, const RateRow &row);
    // Queues the operations of the batches the last rate opened.
    void queueOpenedRateBatches(const FanOutPlan &plan);
    void onUpdatedPositionList(const std::optional<push::PositionList> &changed);
    void onOrderListUpdated(const push::OrderDetails &details, const std::optional<push::OrderList> &changed);
    void processingPushDealingHistory(const std::optional<DealingList> &rows, qsizetype detailCount, bool isOpen, bool replay);
    void scheduleProfitLossSummary(qsizetype detailCount);
    void requestProfitLossSummary(const Services &services, std::function<void()> afterStored = {});
    Services services() const;
    void markOpeningDeals(QList<PushOrderDetail> &details) const;
    std::shared_ptr<const RatePushData> rateForAccountFigures();
    void setCurrentRatePush(std::shared_ptr<const RatePushData> rate);
    // Makes the pushed rate, with its pair record, the current one (on the
    // receive queue). The answer is the receive queue's room of the rate:
    // it stays as it is until the next call.
    const RatePushData &becomeCurrentRatePush(RatePushData &&rate, const MarketConditionRow &pair);
    void showServerSavedSettingBox();

    DataProvider *m_cache;
    PushReceiverRegistry *m_receivers;
    const MarketConditionLookup *m_pairs;
    PushCalculation &m_calculator;

    mutable std::mutex m_servicesMutex;
    Services m_services;

    // The plan of the registry's snapshot as the rates' fan-out last read
    // it (fanOutReceivers): the receive queue's own.
    std::unique_ptr<const FanOutPlan> m_fanOutPlan;

    std::atomic<bool> m_liveSince{false};
    // (Qt's lock, which takes and frees an uncontended lock inline: every
    // rate takes it.)
    mutable QMutex m_currentRateMutex;
    std::shared_ptr<const RatePushData> m_currentRatePush;
    // The room of the last pushed rate (the receive queue's own).
    std::shared_ptr<RatePushData> m_pushedRateRoom;
    mutable std::mutex m_cachedSymbolCodeMutex;
    QStringList m_cachedSymbolCodeUpdate;
    QSet<QString> m_cachedSymbolCodeListed; // the same codes, to look them up
    // Counts the clears of the two above (changed under their lock).
    std::atomic<quint64> m_cachedSymbolCodeRound{1};
    // The receive queue's own memo of codes it saw listed and the round it
    // saw them in: a code listed in the round still going is listed, so a
    // rate of it needs neither the lock nor the set (listCodeOfRate; the
    // plain path, pushfastpaths switched off, asks the set every time).
    struct ListedCode
    {
        QString code;
        quint64 round = 0;
    };
    std::array<ListedCode, 256> m_listedCodes;
    void listCodeOfRate(const QString &code);
    // The pair record of a rate's code: the receive queue's own memo of the
    // records looked up, kept while the lookup's change count stays.
    const MarketConditionRow &pairOfRate(const QString &code);
    calc::CodeMemo<MarketConditionRow> m_pairsOfRates;
    MarketConditionRow m_pairAsked; // a lookup's that does not count its changes

    std::atomic<int> m_statePullDealingAuto{0};
    std::atomic<qint64> m_countWindowDealingAuto{0};
    mutable std::mutex m_tempDealingMutex;
    DealingList m_tempArrDealingList;
    std::atomic<double> m_autoDealingDelay{1.5};

    // The delayed summary: touched on the GUI thread only; a newer request
    // voids the older ones.
    quint64 m_profitLossSummaryTick = 0;
    std::atomic<int> m_summaryRequests{0};
    // The summary requests, one at a time; stopped (a request that runs is
    // waited for) before the dispatcher and the service client go.
    std::unique_ptr<platform::OperationQueue> m_summaryQueue;
    // Work handed to the GUI thread runs only while the dispatcher exists.
    std::unique_ptr<platform::MainThreadContext> m_mainThread;

    // The rates gathered for the queues below (which use it until they are gone).
    RateBatches m_rateBatches;
    std::unique_ptr<platform::OperationQueue> m_queues[QueueCount];
    ReceiverLaneQueue m_orderQueue;

    struct TimerState;
    mutable std::mutex m_timerMutex;
    std::shared_ptr<TimerState> m_timerState;
    std::unique_ptr<platform::OperationQueue> m_updateUIQueue;
};

// The registry's current snapshot with its plan, both made again only when
// the registry has changed since the last rate: a weak reference to the
// snapshot the registry still holds spares every rate the registry's lock.
// It never keeps a closed window's receiver alive. (Inline: every rate asks.)
inline PushManagerPrivate::FanOut PushManagerPrivate::fanOutReceivers()
{
    // Read before the snapshot is taken: a later change shows as a new count.
    const quint64 changes = m_receivers->windows().changeCount();
    if (m_fanOutPlan && changes == m_fanOutPlan->changes) {
        if (WindowRegistry::SnapshotPtr receivers = m_fanOutPlan->snapshot.lock())
            return {std::move(receivers), *m_fanOutPlan};
    }
    return remakeFanOutPlan(changes);
}

// ---- Queued calls (used by the dispatch and the timers) ----

// The screens of the kind (of every tab, or of the selected one) are looked
// up when the operation runs.
template <class R, class F>
inline void PushManagerPrivate::toScreensOf(Queue queue, bool selectedTabOnly, F call)
{
    PushReceiverRegistry *receivers = m_receivers;
    add(queue, [receivers, selectedTabOnly, call = std::move(call)] {
        const QList<std::shared_ptr<R>> screens =
            selectedTabOnly ? receivers->screensInSelectedTab<R>() : receivers->screens<R>();
        for (const std::shared_ptr<R> &screen : screens)
            call(*screen);
    });
}

template <class R, class F>
inline void PushManagerPrivate::toScreens(Queue queue, F call)
{
    toScreensOf<R>(queue, false, std::move(call));
}

template <class R, class F>
inline void PushManagerPrivate::toScreensInSelectedTab(Queue queue, F call)
{
    toScreensOf<R>(queue, true, std::move(call));
}

template <class F>
inline void PushManagerPrivate::toChartsShowing(const QString &symbolCode, F call)
{
    PushReceiverRegistry *receivers = m_receivers;
    add(Chart, [receivers, symbolCode, call = std::move(call)] {
        for (const std::shared_ptr<ChartPushReceiver> &chart : receivers->chartsShowing(symbolCode))
            call(*chart);
    });
}

// A window closed between queuing and running, or no longer held by the
// registry (`holds`), gets nothing.
template <class W, class Holds, class F>
inline void PushManagerPrivate::toWindowOnOrderLane(const std::weak_ptr<W> &window, Holds holds, F call)
{
    const std::shared_ptr<W> held = window.lock();
    if (!held)
        return;
    m_rateBatches.close(held.get());
    m_orderQueue.addOperation(
        held.get(),
        [window, holds = std::move(holds), call = std::move(call)] {
            const std::shared_ptr<W> w = window.lock();
            if (w && holds(w.get()))
                call(*w);
        },
        !t_inTimerTick);
}

template <class F>
inline void PushManagerPrivate::toOrderWindow(PushReceiverRegistry::OrderWindowList list,
                                              const std::weak_ptr<OrderWindowPushReceiver> &window, F call)
{
    PushReceiverRegistry *receivers = m_receivers;
    toWindowOnOrderLane(
        window, [receivers, list](OrderWindowPushReceiver *w) { return receivers->containsOrderWindow(list, w); },
        std::move(call));
}

template <class F>
inline void PushManagerPrivate::toQuickOrderWindow(const std::weak_ptr<QuickOrderPushReceiver> &window, F call)
{
    PushReceiverRegistry *receivers = m_receivers;
    toWindowOnOrderLane(
        window, [receivers](QuickOrderPushReceiver *w) { return receivers->containsQuickOrderWindow(w); },
        std::move(call));
}

// The dialog is asked for again when the operation runs.
template <class R, class F>
inline void PushManagerPrivate::toDialog(Queue queue, F call)
{
    PushReceiverRegistry *receivers = m_receivers;
    add(queue, [receivers, call = std::move(call)] {
        if (const std::shared_ptr<R> dialog = receivers->receiver<R>())
            call(*dialog);
    });
}

template <class R, class F>
inline void PushManagerPrivate::rateToScreens(Queue queue, std::shared_ptr<RateBatches::Batch> batch, F call)
{
    PushReceiverRegistry *receivers = m_receivers;
    RateBatches *batches = &m_rateBatches;
    m_queues[queue]->addOperationWithoutWaking([receivers, batches, batch = std::move(batch), call = std::move(call)] {
        const RateBatches::Taken rows = batches->take(batch);
        for (const std::shared_ptr<R> &screen : receivers->screens<R>()) {
            for (const RateRow &r : rows)
                call(*screen, r);
        }
    });
}

template <class R, class F>
inline void PushManagerPrivate::rateToDialog(Queue queue, std::shared_ptr<RateBatches::Batch> batch, F call)
{
    PushReceiverRegistry *receivers = m_receivers;
    RateBatches *batches = &m_rateBatches;
    m_queues[queue]->addOperationWithoutWaking([receivers, batches, batch = std::move(batch), call = std::move(call)] {
        const RateBatches::Taken rows = batches->take(batch);
        if (const std::shared_ptr<R> dialog = receivers->receiver<R>()) {
            for (const RateRow &r : rows)
                call(*dialog, r);
        }
    });
}
