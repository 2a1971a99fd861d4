// The dispatch of pushed records: rates, executions and events.
#include "push/dispatch/PushManager.h"
#include "push/dispatch/PushManager_p.h"

#include "WebService/WebService.h"
#include "core/AppDelegateInterface.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/SameText.h"
#include "core/settings/OrderSettings.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/SystemConsole.h"
#include "push/cache/PushFastPaths.h"
#include "push/dispatch/PushOrderPositionData.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

// The order windows can be this many at once (three of each of the four
// classes, and three quick-order windows); each gets its own lane.
constexpr int kOrderQueueWidth = 15;

QString textOf(const OptionalText &t)
{
    return t.value_or(QString());
}

// The empty text (made before any code runs: its constructor is constexpr,
// so reading it takes no guard).
const QString kNoText;

// The text, or the empty text, without a copy.
inline const QString &textOrNone(const OptionalText &t)
{
    return t ? *t : kNoText;
}

// sameText for the texts of pairs ("USD/JPY"): of four to eight
// characters, compared as two overlapping words of four.
inline bool samePairText(QStringView a, QStringView b)
{
    const qsizetype n = a.size();
    if (n != b.size() || n < 4 || n > 8)
        return sameText(a, b);
    const char16_t *x = a.utf16();
    const char16_t *y = b.utf16();
    quint64 x0, y0, x1, y1;
    std::memcpy(&x0, x, sizeof x0);
    std::memcpy(&y0, y, sizeof y0);
    std::memcpy(&x1, x + n - 4, sizeof x1);
    std::memcpy(&y1, y + n - 4, sizeof y1);
    return ((x0 ^ y0) | (x1 ^ y1)) == 0;
}

} // namespace

const QStringList &PushManager::screenQueueNames()
{
    static const QStringList names{
        QStringLiteral("Corvane.Chart.Push.RefreshData"), QStringLiteral("Corvane.Chart.Push.UpdateRate"),
        QStringLiteral("Corvane.Order.Push"),             QStringLiteral("Corvane.CloseOrder.Push"),
        QStringLiteral("Corvane.SwapPoint.Push"),         QStringLiteral("Corvane.PackageCloseOrder.Push"),
        QStringLiteral("Corvane.MainWin.Push"),           QStringLiteral("Corvane.PositionSummary.Push"),
        QStringLiteral("Corvane.RatePanel.Push"),         QStringLiteral("Corvane.RateList.Push"),
        QStringLiteral("Corvane.OrderList.Push"),         QStringLiteral("Corvane.PositionList.Push"),
        QStringLiteral("Corvane.Margin.Push"),            QStringLiteral("Corvane.AllCloseOrder.Push"),
        QStringLiteral("Corvane.MultiCloseOrder.Push"),   QStringLiteral("Corvane.DealingAuto.Push"),
        QStringLiteral("Corvane.PackageOrder.Push"),
    };
    return names;
}

QString PushManager::updateUIQueueName()
{
    return QStringLiteral("Corvane.updateUIQueue.Push");
}

PushManager::Services PushManager::servicesOf(WebService *service)
{
    Services s;
    if (!service)
        return s;
    s.getAccountInfo = [service] { return service->getAccountInfo(); };
    s.getProfitLossSummary = [service](bool calendarBase) -> std::optional<ProfitLossSummaryResultDto> {
        NSCustomResult errorMsg;
        return service->getProfitLossSummaryServiceWithCalendarBase(calendarBase, errorMsg);
    };
    s.isCalendarBase = [] {
        const auto settings = OrderSettings::getOrderSettings();
        const auto bar = settings ? settings->marginStatusBarSetting() : nullptr;
        return bar ? bar->isCalendarBase : false;
    };
    return s;
}

// ---------------------------------------------------------------------------
// The face: every call goes to the dispatch's private part.

PushManager::PushManager(PushCalculation &calculation, DataProvider *cache, PushReceiverRegistry *receivers,
                         const MarketConditionLookup *pairs)
    : d(std::make_unique<PushManagerPrivate>(calculation, cache ? cache : dataProvider(),
                                             receivers ? receivers : &PushReceiverRegistry::shared(),
                                             pairs ? pairs : marketConditionLookup()))
{
}

PushManager::~PushManager() = default;

PushCalculation &PushManager::calculator()
{
    return d->calculator();
}
void PushManager::setServices(Services services) { d->setServices(std::move(services)); }
PushReceiverRegistry &PushManager::receivers() { return d->receivers(); }
void PushManager::pushHandler(PushRecord record, bool temporaryData)
{
    d->pushHandler(std::move(record), temporaryData);
}
PushRecordHandler PushManager::handler() { return d->handler(); }
void PushManager::startTimerUpdateUI() { d->startTimerUpdateUI(); }
void PushManager::stopTimerUpdateUI() { d->stopTimerUpdateUI(); }
bool PushManager::isTimerUpdateUIRunning() const { return d->isTimerUpdateUIRunning(); }
void PushManager::copyDataAndUpdateUI() { d->copyDataAndUpdateUI(); }
void PushManager::updateChartScreen() { d->updateChartScreen(); }
bool PushManager::isTemporaryData() const { return d->isTemporaryData(); }
std::shared_ptr<const RatePushData> PushManager::currentRatePush() const { return d->currentRatePush(); }
QStringList PushManager::cachedSymbolCodeUpdate() const { return d->cachedSymbolCodeUpdate(); }
PushManager::MarketConditionRow PushManager::getCurrencyPairInformationFromSymbolCode(const QString &symbolCode) const
{
    return d->getCurrencyPairInformationFromSymbolCode(symbolCode);
}
PushManager::RateRow PushManager::getLastPriceAndQuotationDtos(const QString &symbolCode) const
{
    return d->getLastPriceAndQuotationDtos(symbolCode);
}
void PushManager::updateMagrinInquiry(bool replay) { d->updateMagrinInquiry(replay); }
void PushManager::onUpdatedMargin(bool replay) { d->onUpdatedMargin(replay); }
void PushManager::startRequestProfitLossSummary() { d->startRequestProfitLossSummary(); }
void PushManager::queueProfitLossSummary(std::function<void()> afterStored)
{
    d->queueProfitLossSummary(std::move(afterStored));
}
void PushManager::showMaintenanceFinishedBox() { d->showMaintenanceFinishedBox(); }
void PushManager::startPullDealingAuto() { d->startPullDealingAuto(); }
void PushManager::endPullDealingAuto() { d->endPullDealingAuto(); }
void PushManager::closeWindowDealingAuto() { d->closeWindowDealingAuto(); }
int PushManager::statePullDealingAuto() const { return d->statePullDealingAuto(); }
qint64 PushManager::countWindowDealingAuto() const { return d->countWindowDealingAuto(); }
PushManager::DealingList PushManager::tempArrDealingList() const { return d->tempArrDealingList(); }
double PushManager::autoDealingDelay() const { return d->autoDealingDelay(); }
void PushManager::waitUntilScreenQueuesIdle() { d->waitUntilScreenQueuesIdle(); }
int PushManager::profitLossSummaryRequestCount() const { return d->profitLossSummaryRequestCount(); }

// ---------------------------------------------------------------------------
// The dispatch

PushManagerPrivate::PushManagerPrivate(PushCalculation &calculation, DataProvider *cache,
                                       PushReceiverRegistry *receivers, const MarketConditionLookup *pairs)
    : m_cache(cache),
      m_receivers(receivers),
      m_pairs(pairs),
      m_calculator(calculation),
      m_summaryQueue(std::make_unique<platform::OperationQueue>(QStringLiteral("Corvane.PushManager.ProfitLossSummary"),
                                                                1, platform::OperationQueue::Tasks::SessionWork)),
      m_mainThread(std::make_unique<platform::MainThreadContext>()),
      m_orderQueue(QStringLiteral("Corvane.Order.Push"), kOrderQueueWidth)
{
    // Made in the order of their names; the order queue is the lane queue above.
    static constexpr Queue order[] = {RefreshDataChart, Chart,       CloseOrder,    SwapPoint,       PackageCloseOrder,
                                      TradeScreen,      PositionSum, RatePanel,     RateList,        OrderList,
                                      PositionList,     Margin,      AllCloseOrder, MultiCloseOrder, DealingAuto,
                                      PackageOrder};
    const QStringList &names = PushManager::screenQueueNames();
    int n = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) == m_orderQueue.name())
            continue;
        m_queues[order[n++]] =
            std::make_unique<platform::OperationQueue>(names.at(i), 1, platform::OperationQueue::Tasks::SessionWork);
    }
}

PushManagerPrivate::~PushManagerPrivate()
{
    stopTimerUpdateUI();
    // A summary request that runs ends before the services it calls can go;
    // one that waits is dropped, and so is every hand-off to the GUI thread.
    // Done on the GUI thread, where the summary timer runs, so that no timer
    // queues a request meanwhile.
    bool stopped = false;
    const auto stopSummary = [this, &stopped] {
        m_summaryQueue->cancelAllOperations();
        m_summaryQueue->waitUntilAllOperationsAreFinished();
        m_mainThread.reset();
        m_summaryQueue.reset();
        stopped = true;
    };
    if (platform::isMainThread())
        stopSummary();
    else
        platform::runOnMainAndWait(stopSummary);
    if (!stopped)
        stopSummary(); // the GUI thread takes no more work
    waitUntilScreenQueuesIdle();
}

void PushManagerPrivate::setServices(Services services)
{
    std::lock_guard lock(m_servicesMutex);
    m_services = std::move(services);
}

PushRecordHandler PushManagerPrivate::handler()
{
    return [this](PushRecord &&record, bool temporaryData) { pushHandler(std::move(record), temporaryData); };
}

void PushManagerPrivate::pushHandler(PushRecord &&record, bool temporaryData)
{
    if (auto *rate = std::get_if<RatePushData>(&record))
        handleRate(std::move(*rate), temporaryData);
    else if (auto *event = std::get_if<EventNotificationPushData>(&record))
        handleEvent(*event, temporaryData);
    else if (auto *execution = std::get_if<DealtingNotificationData>(&record))
        handleExecution(std::move(*execution), temporaryData);
    // Written once: a store at every record would take the line the timers
    // read it from away from them each time (and costs a locked write).
    if (!temporaryData && !m_liveSince.load(std::memory_order_relaxed))
        m_liveSince = true;
}

void PushManagerPrivate::waitUntilScreenQueuesIdle()
{
    // Twice: an operation of one queue may have queued on another.
    for (int round = 0; round < 2; ++round) {
        for (auto &queue : m_queues)
            if (queue)
                queue->waitUntilAllOperationsAreFinished();
        m_orderQueue.waitUntilAllOperationsAreFinished();
    }
}

// ---------------------------------------------------------------------------
// Queued calls

void PushManagerPrivate::add(Queue queue, std::function<void()> task)
{
    // Rates gathered before this call are handed over before it.
    m_rateBatches.close(queueKey(queue));
    if (t_inTimerTick)
        m_queues[queue]->addOperationWithoutWaking(std::move(task));
    else
        m_queues[queue]->addOperation(std::move(task));
}

// ---------------------------------------------------------------------------
// Lookups and shared state

PushManagerPrivate::MarketConditionRow
PushManagerPrivate::getCurrencyPairInformationFromSymbolCode(const QString &symbolCode) const
{
    return m_pairs->searchMarketConditionFromCode(symbolCode);
}

PushManagerPrivate::RateRow PushManagerPrivate::getLastPriceAndQuotationDtos(const QString &symbolCode) const
{
    const DataProvider::RateList rates = m_cache->getSoftArrRateListForCalculating();
    for (auto it = rates.crbegin(); it != rates.crend(); ++it)
        if (*it && (*it)->symbolCode == symbolCode)
            return *it;
    return nullptr;
}

std::shared_ptr<const RatePushData> PushManagerPrivate::currentRatePush() const
{
    std::lock_guard lock(m_currentRateMutex);
    return m_currentRatePush;
}

void PushManagerPrivate::setCurrentRatePush(std::shared_ptr<const RatePushData> rate)
{
    std::lock_guard lock(m_currentRateMutex);
    m_currentRatePush = std::move(rate);
}

namespace {

// Two texts swapped in place (two set ones without a call).
[[gnu::always_inline]] inline void swapText(OptionalText &a, OptionalText &b)
{
    if (a && b)
        a->swap(*b);
    else
        a.swap(b);
}

// A price that makeRateInPlace keeps as it is, mostly told from its last
// characters: its first "." before exactly that many decimals (any
// other price is left to makeRateInPlace).
[[gnu::always_inline]] inline bool hasDecimals(const OptionalText &price, qsizetype digits)
{
    if (!price || digits <= 0 || price->size() <= digits)
        return false;
    const QChar *const chars = price->constData();
    const QChar *const dot = chars + (price->size() - digits - 1);
    if (*dot != u'.')
        return false;
    const QChar *p = chars;
    while (p != dot && *p != u'.')
        ++p;
    return p == dot;
}

// Both unset, or both set and sharing their characters.
bool sameTextData(const OptionalText &a, const OptionalText &b)
{
    return a.has_value() == b.has_value() && (!a || (a->constData() == b->constData() && a->size() == b->size()));
}

} // namespace

const RatePushData &PushManagerPrivate::becomeCurrentRatePush(RatePushData &&rate, const MarketConditionRow &pair)
{
    std::lock_guard lock(m_currentRateMutex);
    // The last pushed rate's room takes this one when nobody else holds it
    // (a holder takes its copy under this lock), else a new one is made.
    if (m_pushedRateRoom && m_pushedRateRoom == m_currentRatePush && m_pushedRateRoom.use_count() == 2) {
        // Field by field, swapped: the room's last rate goes with the
        // record it came in (a field added to the rate must be added here).
        static_assert(sizeof(RatePushData) == 6 * sizeof(OptionalText) + sizeof(rate.marketCondition));
        RatePushData &room = *m_pushedRateRoom;
        if (!sameTextData(room._kind, rate._kind)) // mostly the one "MKT"
            swapText(room._kind, rate._kind);
        swapText(room._symbolCode, rate._symbolCode);
        swapText(room._calcTime, rate._calcTime);
        swapText(room._askRate, rate._askRate);
        swapText(room._bidRate, rate._bidRate);
        swapText(room._seq, rate._seq);
        if (room.marketCondition != pair)
            room.marketCondition = pair;
    } else {
        m_pushedRateRoom = std::make_shared<RatePushData>(std::move(rate));
        m_pushedRateRoom->marketCondition = pair;
        m_currentRatePush = m_pushedRateRoom;
    }
    // (Only this queue changes the room, and only here: a holder of the
    // current rate keeps it from being written in place.)
    return *m_pushedRateRoom;
}

QStringList PushManagerPrivate::cachedSymbolCodeUpdate() const
{
    std::lock_guard lock(m_cachedSymbolCodeMutex);
    return m_cachedSymbolCodeUpdate;
}

// ---------------------------------------------------------------------------
// Rates

const PushManagerPrivate::MarketConditionRow &PushManagerPrivate::pairOfRate(const QString &code)
{
    const std::optional<quint64> changes = m_pairs->pairChanges();
    if (!changes) {
        m_pairAsked = getCurrencyPairInformationFromSymbolCode(code);
        return m_pairAsked;
    }
    // (Looked up after the count was read: a change under way now moves the
    // count, and a later rate looks again.)
    return m_pairsOfRates.value(code, calc::MemoStamp{m_pairs, 0, *changes},
                                [this](const QString &c) { return getCurrencyPairInformationFromSymbolCode(c); });
}

void PushManagerPrivate::handleRate(RatePushData &&rate, bool replay)
{
    // (Attached to the current rate's room, not to the record.)
    const MarketConditionRow &pair = pairOfRate(textOrNone(rate._symbolCode));
    // The prices cut to the pair's decimals (a price that has them is kept).
    if (pair && pair->decimalEffectiveDigit) {
        const qsizetype digits = qMax(0, leadingInt(pair->decimalEffectiveDigit));
        if (!hasDecimals(rate._askRate, digits))
            makeRateInPlace(rate._askRate, digits);
        if (!hasDecimals(rate._bidRate, digits))
            makeRateInPlace(rate._bidRate, digits);
    }
    // The rate handled last is this one; the chain reads it from there.
    const RatePushData &pushed = becomeCurrentRatePush(std::move(rate), pair);

    // The old row is the pair's last row in the rate list before this rate
    // (getLastPriceAndQuotationDtos), found by the chain as it writes the new one.
    RateRow oldRow;
    // While replaying only the rate row and the day bar change.
    const RateRow newRow = m_calculator.calculatingRateChain(pushed, replay, &oldRow, &pushed.marketCondition);
    if (!newRow || replay)
        return;

    // (The snapshot is held while its plan is used.)
    const FanOut fanOut = fanOutReceivers();
    const FanOutPlan &plan = fanOut.plan;
    if (plan.mainWindow)
        plan.mainWindow->checkChartAlert(newRow, oldRow);
    fanOutRate(plan, newRow);

    listCodeOfRate(textOrNone(newRow->symbolCode));
}

// (Inline in handleRate: the memo mostly answers, and the call cost a third of it.)
[[gnu::always_inline]] inline void PushManagerPrivate::listCodeOfRate(const QString &code)
{
    // A row's code is its pair's one text, shared from row to row: the memo
    // is found by where the characters lie (held by the memo, so no other
    // text comes to lie there while it names them).
    const quint64 at = quint64(quintptr(code.constData()) >> 4) * 0x9E3779B97F4A7C15ull;
    ListedCode &memo = m_listedCodes[size_t(at >> 56) % m_listedCodes.size()];
    // The memo's round was read under the lock the round changes under: a
    // clear since it was written has made another round, so a memo of the
    // round still going names a listed code (a clear under way now comes
    // after this rate, as it would had the rate found the code in the set).
    // (The plain path asks the set every time.)
    if (memo.round == m_cachedSymbolCodeRound.load() && memo.code.constData() == code.constData()
        && memo.code.size() == code.size() && pushfastpaths::enabled())
        return;
    std::lock_guard lock(m_cachedSymbolCodeMutex);
    if (!m_cachedSymbolCodeListed.contains(code)) {
        m_cachedSymbolCodeListed.insert(code);
        m_cachedSymbolCodeUpdate.append(code);
    }
    memo = {code, m_cachedSymbolCodeRound.load()};
}

// Walks the snapshot once for the receivers of rates, in the order the
// fan-out calls them.
std::unique_ptr<const PushManagerPrivate::FanOutPlan> PushManagerPrivate::makeFanOutPlan(
    const WindowRegistry::SnapshotPtr &snapshot, quint64 changes) const
{
    auto plan = std::make_unique<FanOutPlan>();
    plan->snapshot = snapshot;
    plan->changes = changes;
    using List = PushReceiverRegistry::OrderWindowList;
    constexpr List lists[] = {List::Order, List::RepeatDesignated, List::Change, List::ChangeRepeatDesignated};
    std::vector<std::pair<List, FanOutPlan::Receiver<OrderWindowPushReceiver>>> byList[std::size(lists)];
    // The first entry of the class that offers the interface.
    auto first = [](auto *&slot, const WindowRegistry::Entry &e) {
        using R = std::remove_const_t<std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>>;
        if (!slot)
            slot = e.facet<R>();
    };
    for (const WindowRegistry::Entry &e : snapshot->entries()) {
        switch (e.windowClass) {
        case WindowClass::MainWindow:
            first(plan->mainWindow, e);
            break;
        case WindowClass::Screen:
            if (e.screenKind == int(ScreenKind::RatePanel))
                plan->ratePanel = true;
            else if (e.screenKind == int(ScreenKind::RateList))
                plan->rateList = true;
            else if (e.screenKind == int(ScreenKind::Chart))
                if (const auto *chart = e.facet<ChartPushReceiver>())
                    plan->charts.push_back(chart);
            break;
        case WindowClass::PackageOrder:
            plan->packageOrder = plan->packageOrder || e.facet<PackageOrderPushReceiver>();
            break;
        case WindowClass::QuickOrder:
            if (auto *w = e.facet<QuickOrderPushReceiver>())
                plan->quickOrders.push_back({&e, w});
            break;
        case WindowClass::CloseOrder:
            first(plan->closeOrder, e);
            break;
        case WindowClass::ChangeCloseOrder:
            first(plan->changeCloseOrder, e);
            break;
        case WindowClass::PackageCloseOrder:
            first(plan->packageCloseOrder, e);
            break;
        default:
            for (size_t l = 0; l < std::size(lists); ++l) {
                if (e.windowClass == PushReceiverRegistry::windowClassOf(lists[l])) {
                    if (auto *w = e.facet<OrderWindowPushReceiver>())
                        byList[l].push_back({lists[l], {&e, w}});
                }
            }
            break;
        }
    }
    for (auto &windows : byList)
        plan->orderWindows.insert(plan->orderWindows.end(), windows.begin(), windows.end());

    // The slots, in the order fanOutRate and queueOpenedRateBatches walk them.
    auto slot = [&plan](const void *queue, const void *receiver, std::weak_ptr<const void> owner = {}) {
        RateBatches::Slot s;
        s.queue = queue;
        s.receiver = receiver;
        s.owner = std::move(owner);
        plan->rateSlots.push_back(std::move(s));
    };
    if (plan->ratePanel)
        slot(queueKey(RatePanel), receiverKey<RatePanelPushReceiver>());
    if (plan->rateList)
        slot(queueKey(RateList), receiverKey<RateListPushReceiver>());
    if (plan->packageOrder)
        slot(queueKey(PackageOrder), receiverKey<PackageOrderPushReceiver>());
    // A window's batches are on its own lane, and kept apart by its owner.
    for (const auto &w : plan->quickOrders)
        slot(w.facet, w.facet, w.entry->object);
    for (const auto &[list, w] : plan->orderWindows)
        slot(w.facet, w.facet, w.entry->object);
    if (plan->closeOrder)
        slot(queueKey(CloseOrder), receiverKey<CloseOrderPushReceiver>());
    if (plan->changeCloseOrder)
        slot(queueKey(CloseOrder), receiverKey<ChangeCloseOrderPushReceiver>());
    if (plan->packageCloseOrder)
        slot(queueKey(PackageCloseOrder), receiverKey<PackageCloseOrderPushReceiver>());
    if (!plan->charts.empty())
        slot(queueKey(Chart), receiverKey<ChartPushReceiver>());
    return std::unique_ptr<const FanOutPlan>(std::move(plan));
}

PushManagerPrivate::FanOut PushManagerPrivate::remakeFanOutPlan(quint64 changes)
{
    WindowRegistry::SnapshotPtr receivers = m_receivers->snapshot();
    m_fanOutPlan = makeFanOutPlan(receivers, changes);
    return {std::move(receivers), *m_fanOutPlan};
}

// The calls of a rate: the plan tells who takes it (the screens and dialogs
// are looked up again when their calls run). The calls of a burst of rates
// are gathered into one operation per receiver queue (RateBatches), queued
// without waking it: once the receive queue has handled the records waiting
// on it, it runs them itself where nothing else waits on their queue (else
// that queue is woken once), so a burst of rates runs one operation per
// queue, not one per rate, and wakes no thread. The receivers are asked
// first, then the rate joins all their batches under one lock, and the
// operations of the batches it opened are queued after that, in the same
// order.
void PushManagerPrivate::fanOutRate(const FanOutPlan &plan, const RateRow &row)
{
    const QString &code = textOrNone(row->symbolCode);
    const QString &pairText = textOrNone(row->currpairText);

    // (Walked as makeFanOutPlan laid the slots out.)
    RateBatches::Slot *slot = plan.rateSlots.data();
    if (plan.ratePanel)
        (slot++)->wanted = true;
    if (plan.rateList)
        (slot++)->wanted = true;
    if (plan.packageOrder)
        (slot++)->wanted = true;
    for (const auto &w : plan.quickOrders)
        (slot++)->wanted = samePairText(w.facet->currencyPair(), pairText);
    for (const auto &[list, w] : plan.orderWindows)
        (slot++)->wanted = samePairText(w.facet->currencyPairShown(), pairText);
    if (const auto *d = plan.closeOrder)
        (slot++)->wanted = d->isDisplaying() && d->positionSymbolCode() == code;
    if (const auto *d = plan.changeCloseOrder)
        (slot++)->wanted = d->isDisplaying() && d->positionSymbolCode() == code;
    if (const auto *d = plan.packageCloseOrder)
        (slot++)->wanted = d->isShowing() && d->positionSymbolCode() == code;
    // Every chart of the pair, whichever tab holds it.
    if (!plan.charts.empty())
        (slot++)->wanted = std::any_of(plan.charts.cbegin(), plan.charts.cend(), [&](const ChartPushReceiver *chart) {
            return chart->checkScreenIsMatchCurrency(code);
        });

    if (m_rateBatches.add(row, plan.rateSlots))
        queueOpenedRateBatches(plan);
}

void PushManagerPrivate::queueOpenedRateBatches(const FanOutPlan &plan)
{
    RateBatches::Slot *slot = plan.rateSlots.data();
    // The next slot's batch if the rate opened it.
    auto opened = [&slot]() -> std::shared_ptr<RateBatches::Batch> {
        RateBatches::Slot &s = *slot++;
        if (!s.opened)
            return nullptr;
        s.opened = false;
        return s.batch;
    };
    if (plan.ratePanel) {
        if (auto batch = opened())
            rateToScreens<RatePanelPushReceiver>(
                RatePanel, std::move(batch),
                [](RatePanelPushReceiver &s, const RateRow &rate) { s.onRateUpdated(rate); });
    }
    if (plan.rateList) {
        if (auto batch = opened())
            rateToScreens<RateListPushReceiver>(
                RateList, std::move(batch),
                [](RateListPushReceiver &s, const RateRow &rate) { s.onRateUpdated(rate); });
    }
    if (plan.packageOrder) {
        if (auto batch = opened())
            rateToDialog<PackageOrderPushReceiver>(
                PackageOrder, std::move(batch),
                [](PackageOrderPushReceiver &v, const RateRow &rate) { v.onRateUpdated(rate); });
    }
    for (const auto &w : plan.quickOrders) {
        if (auto batch = opened())
            rateToQuickOrderWindow(w.held(), std::move(batch));
    }
    for (const auto &[list, w] : plan.orderWindows) {
        if (auto batch = opened())
            rateToOrderWindow(list, w.held(), std::move(batch));
    }
    if (plan.closeOrder) {
        if (auto batch = opened())
            rateToDialog<CloseOrderPushReceiver>(
                CloseOrder, std::move(batch),
                [](CloseOrderPushReceiver &c, const RateRow &rate) { c.refreshRateData(rate); });
    }
    if (plan.changeCloseOrder) {
        if (auto batch = opened())
            rateToDialog<ChangeCloseOrderPushReceiver>(
                CloseOrder, std::move(batch),
                [](ChangeCloseOrderPushReceiver &c, const RateRow &rate) { c.refreshRateData(rate); });
    }
    if (plan.packageCloseOrder) {
        if (auto batch = opened())
            rateToDialog<PackageCloseOrderPushReceiver>(
                PackageCloseOrder, std::move(batch),
                [](PackageCloseOrderPushReceiver &c, const RateRow &rate) { c.refreshRateData(rate); });
    }
    if (!plan.charts.empty()) {
        if (auto batch = opened())
            rateToCharts(std::move(batch));
    }
}

// The charts showing each rate's pair, asked when the calls run (once for
// every pair of the batch).
void PushManagerPrivate::rateToCharts(std::shared_ptr<RateBatches::Batch> batch)
{
    PushReceiverRegistry *receivers = m_receivers;
    RateBatches *batches = &m_rateBatches;
    m_queues[Chart]->addOperationWithoutWaking([receivers, batches, batch = std::move(batch)] {
        const RateBatches::Taken rows = batches->take(batch);
        std::vector<std::pair<QString, QList<std::shared_ptr<ChartPushReceiver>>>> chartsOf;
        for (const RateRow &rate : rows) {
            const QString &code = textOrNone(rate->symbolCode);
            auto it = std::find_if(chartsOf.begin(), chartsOf.end(), [&](const auto &c) { return c.first == code; });
            if (it == chartsOf.end())
                it = chartsOf.insert(chartsOf.end(), {code, receivers->chartsShowing(code)});
            for (const std::shared_ptr<ChartPushReceiver> &chart : it->second)
                chart->onRateUpdated(rate);
        }
    });
}

// A window closed between queuing and running gets nothing.
void PushManagerPrivate::rateToOrderWindow(PushReceiverRegistry::OrderWindowList list,
                                           const std::shared_ptr<OrderWindowPushReceiver> &held,
                                           std::shared_ptr<RateBatches::Batch> batch)
{
    const std::weak_ptr<OrderWindowPushReceiver> window = held;
    PushReceiverRegistry *receivers = m_receivers;
    RateBatches *batches = &m_rateBatches;
    m_orderQueue.addOperation(
        held.get(),
        [receivers, batches, list, window, batch = std::move(batch)] {
            const RateBatches::Taken rows = batches->take(batch);
            const std::shared_ptr<OrderWindowPushReceiver> w = window.lock();
            // (A window closed during one of the calls gets no more.)
            for (const RateRow &rate : rows) {
                if (!w || !receivers->containsOrderWindow(list, w.get()))
                    return;
                w->updateRate(rate);
            }
        },
        false);
}

void PushManagerPrivate::rateToQuickOrderWindow(const std::shared_ptr<QuickOrderPushReceiver> &held,
                                                std::shared_ptr<RateBatches::Batch> batch)
{
    const std::weak_ptr<QuickOrderPushReceiver> window = held;
    PushReceiverRegistry *receivers = m_receivers;
    RateBatches *batches = &m_rateBatches;
    m_orderQueue.addOperation(
        held.get(),
        [receivers, batches, window, batch = std::move(batch)] {
            const RateBatches::Taken rows = batches->take(batch);
            const std::shared_ptr<QuickOrderPushReceiver> w = window.lock();
            for (const RateRow &rate : rows) {
                if (!w || !receivers->containsQuickOrderWindow(w.get()))
                    return;
                w->updateRate(rate);
            }
        },
        false);
}

// ---------------------------------------------------------------------------
// Executions

void PushManagerPrivate::markOpeningDeals(QList<PushOrderDetail> &details) const
{
    QHash<QString, std::shared_ptr<PushOrderPositionData>> tallies;
    for (PushOrderDetail &detail : details) {
        if (!detail.positionId || detail.positionId->isEmpty())
            continue;
        const QString code = textOf(detail.symbolCode);
        std::shared_ptr<PushOrderPositionData> &tally = tallies[code];
        if (!tally)
            tally = std::make_shared<PushOrderPositionData>(code, m_cache);
        tally->addObject(detail);
        if (tally->checkPushOrderIsOpen(detail))
            detail.positionId = QStringLiteral("");
    }
}

std::shared_ptr<const RatePushData> PushManagerPrivate::rateForAccountFigures()
{
    if (auto rate = currentRatePush())
        return rate;
    const DataProvider::RateList rates = m_cache->getSoftArrRateListForCalculating();
    if (rates.isEmpty() || !rates.first())
        return nullptr;
    RatePushData made = RatePushData::initWithRate(*rates.first());
    made.marketCondition = m_pairs->searchMarketConditionFromCode(textOf(made._symbolCode));
    auto shared = std::make_shared<const RatePushData>(std::move(made));
    setCurrentRatePush(shared);
    return shared;
}

void PushManagerPrivate::handleExecution(DealtingNotificationData execution, bool replay)
{
    if (leadingInt(execution.cashUpdateFlag) == 1)
        updateMagrinInquiry(replay);

    QList<PushOrderDetail> &details = execution.arrayPushOrderDetail;
    const QList<PushPositionSettlement> &settled = execution.arrayPushPositionSetlement;
    if (details.size() > 1)
        markOpeningDeals(details);

    std::shared_ptr<const RatePushData> rate;
    if (!details.isEmpty() || !settled.isEmpty())
        rate = rateForAccountFigures();
    const PushCalculation::ExecutionBatchResult batch = m_calculator.calculatingExecutionBatch(execution, rate.get());

    if (!details.isEmpty()) {
        processingPushDealingHistory(batch.settleDealings, details.size(), false, replay);
        if (!m_receivers->checkExistScreen(ScreenKind::DealingAuto))
            scheduleProfitLossSummary(details.size());
    }
    if (!settled.isEmpty() && !replay)
        onUpdatedPositionList(batch.positions);
    if (!details.isEmpty() && !replay)
        onOrderListUpdated(details, batch.orders);
    if (!details.isEmpty())
        processingPushDealingHistory(batch.openDealings, details.size(), true, replay);
}

// Positions changed (the list), or added or removed (nothing).
void PushManagerPrivate::onUpdatedPositionList(const std::optional<push::PositionList> &changed)
{
    const PushReceiverRegistry &r = *m_receivers;
    const std::nullopt_t none = std::nullopt;
    if (r.checkExistScreen(ScreenKind::PositionAndOrderList)) {
        if (changed) {
            toScreens<PositionAndOrderListPushReceiver>(
                PositionList, [list = *changed](PositionAndOrderListPushReceiver &s) { s.updateListInScreen(list); });
        } else {
            toScreens<PositionAndOrderListPushReceiver>(PositionList,
                                                        [](PositionAndOrderListPushReceiver &s) { s.refreshUI(); });
            toDialog<SwapPointTransferPushReceiver>(
                SwapPoint, [none](SwapPointTransferPushReceiver &d) { d.refreshSwapPointData(none); });
        }
    }

    if (r.checkExistScreen(ScreenKind::PositionSummary))
        toScreens<PositionSummaryPushReceiver>(PositionSum, [](PositionSummaryPushReceiver &s) { s.refreshUI(); });
    for (const auto &window : r.quickOrderWindows())
        toQuickOrderWindow(window, [none](QuickOrderPushReceiver &q) { q.updatePosition(none); });
    if (const auto d = r.receiver<AllCloseOrderPushReceiver>(); d && d->isShowing())
        toDialog<AllCloseOrderPushReceiver>(AllCloseOrder, [none](AllCloseOrderPushReceiver &a) { a.refreshGUI(none); });
    if (r.checkExistScreen(ScreenKind::Chart))
        toScreens<ChartPushReceiver>(RefreshDataChart, [](ChartPushReceiver &c) { c.refreshUI(); });
    if (const auto d = r.receiver<PackageCloseOrderPushReceiver>(); d && d->isShowing())
        toDialog<PackageCloseOrderPushReceiver>(PackageCloseOrder,
                                                [none](PackageCloseOrderPushReceiver &p) { p.refreshPosList(none); });
    if (const auto d = r.receiver<MultiCloseOrderPushReceiver>(); d && d->isWindowLoadedAndVisible())
        toDialog<MultiCloseOrderPushReceiver>(MultiCloseOrder,
                                              [none](MultiCloseOrderPushReceiver &m) { m.refreshGUI(none); });
    if (const auto d = r.receiver<SwapPointTransferPushReceiver>(); d && d->isWindowLoadedAndVisible())
        toDialog<SwapPointTransferPushReceiver>(SwapPoint,
                                                [none](SwapPointTransferPushReceiver &s) { s.refreshSwapPointData(none); });
}

// Deal reports, then the order lists (changed rows, or nothing when orders
// were added or removed).
void PushManagerPrivate::onOrderListUpdated(const push::OrderDetails &details,
                                            const std::optional<push::OrderList> &changed)
{
    const PushReceiverRegistry &r = *m_receivers;
    using List = PushReceiverRegistry::OrderWindowList;
    for (const auto &window : r.orderWindows(List::Order))
        toOrderWindow(List::Order, window, [details](OrderWindowPushReceiver &o) { o.showDealtMessage(details); });
    if (const auto d = r.receiver<CloseOrderPushReceiver>(); d && d->isDisplaying())
        toDialog<CloseOrderPushReceiver>(CloseOrder, [details](CloseOrderPushReceiver &c) { c.showDealtMessage(details); });
    if (const auto oneClick = r.receiver<OneClickDealPushReceiver>();
        oneClick && (oneClick->oneClickCloseInProgress() || oneClick->oneClickOrderInProgress()))
        oneClick->staticShowDealtMessage(details);
    // Every tab's positions-and-orders screens: a one-click settlement waits
    // for its execution in its own screen, whichever tab is selected.
    if (r.checkExistScreen(ScreenKind::PositionAndOrderList))
        toScreens<PositionAndOrderListPushReceiver>(
            PositionList, [details](PositionAndOrderListPushReceiver &s) { s.showDealtMessage(details); });
    if (r.checkExistInCurrentScreen(ScreenKind::PositionSummary))
        toScreensInSelectedTab<PositionSummaryPushReceiver>(
            PositionList, [details](PositionSummaryPushReceiver &s) { s.showDealtMessage(details); });
    if (const auto d = r.receiver<PackageCloseOrderPushReceiver>(); d && d->isShowing())
        toDialog<PackageCloseOrderPushReceiver>(PackageCloseOrder,
                                                [details](PackageCloseOrderPushReceiver &p) { p.showDealtMessage(details); });
    toDialog<PackageOrderDealPushReceiver>(PackageOrder,
                                           [details](PackageOrderDealPushReceiver &p) { p.showDealtMessage(details); });
    // In the window's own lane, after the position refresh queued before:
    // the window's adapter takes them to the GUI thread in that order (and
    // holds an execution there until the reply of the window's own request
    // has been handled); nothing here waits for a window.
    for (const auto &window : r.quickOrderWindows())
        toQuickOrderWindow(window, [details](QuickOrderPushReceiver &q) { q.showDealtMessage(details); });

    if (r.checkExistScreen(ScreenKind::OrderList)) {
        if (changed)
            toScreens<OrderListPushReceiver>(OrderList,
                                             [list = *changed](OrderListPushReceiver &s) { s.updateListInScreen(list); });
        else
            toScreens<OrderListPushReceiver>(OrderList, [list = m_cache->getSoftArrOrderListForUpdatingUI()](
                                                            OrderListPushReceiver &s) { s.refreshUIWithData(list); });
    }
    if (r.checkExistScreen(ScreenKind::Chart))
        toScreens<ChartPushReceiver>(RefreshDataChart, [](ChartPushReceiver &c) { c.refreshUIWithData(std::nullopt); });
    if (r.checkExistScreen(ScreenKind::PositionAndOrderList))
        toScreens<PositionAndOrderListPushReceiver>(PositionList, [](PositionAndOrderListPushReceiver &s) { s.refreshUI(); });
}

// ---------------------------------------------------------------------------
// Today's dealings

namespace {

// Newest first: by the execution date, then position, then order (texts).
bool dealingNewerFirst(const DataProvider::DealingRow &a, const DataProvider::DealingRow &b)
{
    const auto key = [](const DataProvider::DealingRow &row) {
        const ContractSearchDtos &d = row->dto();
        const QString date = textOf(d.settleExecDate).isEmpty() ? textOf(d.newsExecDate) : textOf(d.settleExecDate);
        return std::make_tuple(date, textOf(d.positionId), textOf(d.orderId));
    };
    return key(a) > key(b);
}

bool sameDealing(const DataProvider::DealingRow &a, const DataProvider::DealingRow &b)
{
    return textOf(a->dto().positionId) == textOf(b->dto().positionId) &&
           textOf(a->dto().orderId) == textOf(b->dto().orderId);
}

} // namespace

void PushManagerPrivate::processingPushDealingHistory(const std::optional<DealingList> &made, qsizetype detailCount,
                                                      bool isOpen, bool replay)
{
    Q_UNUSED(isOpen);
    m_autoDealingDelay = detailCount < 31 ? 1.5 : 3.0;
    const int state = m_statePullDealingAuto.load();
    if (state == 0)
        return;
    DealingList rows;
    for (const auto &row : made.value_or(DealingList()))
        if (row)
            rows.append(row);
    if (state == 1) {
        if (rows.isEmpty())
            return;
        std::lock_guard lock(m_tempDealingMutex);
        m_tempArrDealingList = rows + m_tempArrDealingList;
        return;
    }
    if (rows.isEmpty())
        return;
    DealingList list = m_cache->getSoftArrDealingListForCalculating();
    {
        std::lock_guard lock(m_tempDealingMutex);
        if (!m_tempArrDealingList.isEmpty()) {
            DealingList remaining;
            for (const auto &row : std::as_const(m_tempArrDealingList)) {
                const bool present = std::any_of(list.cbegin(), list.cend(),
                                                 [&](const DataProvider::DealingRow &held) { return held && sameDealing(held, row); });
                if (!present)
                    remaining.append(row);
            }
            list = remaining + list;
            m_tempArrDealingList.clear();
        }
    }
    if (rows.size() > 1)
        std::stable_sort(rows.begin(), rows.end(), dealingNewerFirst);
    list = rows + list;
    m_cache->setSoftArrDealingListForCalculating(list);
    if (!replay)
        toScreens<DealingAutoPushReceiver>(DealingAuto, [](DealingAutoPushReceiver &s) { s.refreshUI(); });
}

void PushManagerPrivate::startPullDealingAuto()
{
    int idle = 0;
    m_statePullDealingAuto.compare_exchange_strong(idle, 1);
    ++m_countWindowDealingAuto;
}

void PushManagerPrivate::endPullDealingAuto()
{
    int pulling = 1;
    m_statePullDealingAuto.compare_exchange_strong(pulling, 2);
}

void PushManagerPrivate::closeWindowDealingAuto()
{
    const qint64 before = m_countWindowDealingAuto.fetch_sub(1);
    if (before > 1)
        return;
    m_countWindowDealingAuto = 0;
    m_statePullDealingAuto = 0;
    m_cache->arrDealingListForCalculatingRemoveAllObjects();
    std::lock_guard lock(m_tempDealingMutex);
    m_tempArrDealingList.clear();
}

PushManagerPrivate::DealingList PushManagerPrivate::tempArrDealingList() const
{
    std::lock_guard lock(m_tempDealingMutex);
    return m_tempArrDealingList;
}

// ---------------------------------------------------------------------------
// Profit-and-loss summary and margin

void PushManagerPrivate::requestProfitLossSummary(const Services &services, std::function<void()> afterStored)
{
    if (!services.getProfitLossSummary)
        return;
    const bool calendarBase = services.isCalendarBase ? services.isCalendarBase() : false;
    const std::optional<ProfitLossSummaryResultDto> summary = services.getProfitLossSummary(calendarBase);
    DataProvider *cache = m_cache;
    platform::runOnMain(m_mainThread->get(), [cache, summary, afterStored = std::move(afterStored)] {
        cache->setProfitlossSummary(summary);
        if (afterStored)
            afterStored();
    });
}

PushManagerPrivate::Services PushManagerPrivate::services() const
{
    std::lock_guard lock(m_servicesMutex);
    return m_services;
}

void PushManagerPrivate::scheduleProfitLossSummary(qsizetype detailCount)
{
    const double delay = detailCount < 31 ? 1.5 : 3.0;
    platform::writeToSystemConsole(QString::asprintf("Delay: %f", delay));
    const QObject *gui = m_mainThread->get();
    platform::runOnMain(gui, [this, gui, delay] {
        // A newer execution voids the pending request.
        const quint64 tick = ++m_profitLossSummaryTick;
        platform::runOnMainAfter(int(delay * 1000), gui, [this, tick] {
            if (tick != m_profitLossSummaryTick)
                return;
            ++m_summaryRequests;
            m_summaryQueue->addOperation([this, services = services()] { requestProfitLossSummary(services); });
        });
    });
}

void PushManagerPrivate::startRequestProfitLossSummary()
{
    requestProfitLossSummary(services());
}

void PushManagerPrivate::queueProfitLossSummary(std::function<void()> afterStored)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_summaryQueue->addOperation([this, services = services(), afterStored = std::move(afterStored)] {
        requestProfitLossSummary(services, afterStored);
    });
}

void PushManagerPrivate::updateMagrinInquiry(bool replay)
{
    std::function<std::optional<AccountMarginInfoDto>()> query;
    {
        std::lock_guard lock(m_servicesMutex);
        query = m_services.getAccountInfo;
    }
    if (query) {
        if (const std::optional<AccountMarginInfoDto> account = query())
            m_cache->setAccountDetailForCalculating(*account);
    }
    onUpdatedMargin(replay);
}

void PushManagerPrivate::onUpdatedMargin(bool replay)
{
    if (replay)
        return;
    const push::AccountFigures account = m_cache->getAccountDetailForUpdatingUI();
    toDialog<MainWindowPushReceiver>(TradeScreen, [account](MainWindowPushReceiver &m) { m.refreshMainWinUI(account); });
    if (m_receivers->checkExistScreen(ScreenKind::MarginStatus))
        toScreens<MarginStatusPushReceiver>(Margin, [account](MarginStatusPushReceiver &s) { s.refreshUIWithData(account); });
}

// ---------------------------------------------------------------------------
// Events

void PushManagerPrivate::handleEvent(const EventNotificationPushData &event, bool replay)
{
    const int status = leadingInt(event._status);
    switch (leadingInt(event._type)) {
    case EventNotificationPushData::MarginChanged:
        add(Margin, [this, replay] { updateMagrinInquiry(replay); });
        break;
    case EventNotificationPushData::ServiceState:
        if (status == 1) {
            platform::writeToSystemConsole(QStringLiteral("offline notification"));
        } else if (status == 2) {
            platform::writeToSystemConsole(QStringLiteral("online notification"));
            showMaintenanceFinishedBox();
        }
        break;
    case EventNotificationPushData::MarketState:
        if (status == 2)
            platform::writeToSystemConsole(QStringLiteral("market open"));
        else if (status == 3)
            platform::writeToSystemConsole(QStringLiteral("market close"));
        break;
    case EventNotificationPushData::AutoSettlementChanged:
        m_cache->setAutoSettlementSettingSearchDtoForCalculating(event.autoSettlementSetting());
        break;
    case EventNotificationPushData::ServerSettingChanged:
        showServerSavedSettingBox();
        break;
    default:
        break;
    }
}

void PushManagerPrivate::showMaintenanceFinishedBox()
{
    platform::runOnMainAndWait([] { appDelegate()->showMaintenaceFishedMessageBox(); });
}

// The box is made and shown on the GUI thread; the receive queue goes on.
void PushManagerPrivate::showServerSavedSettingBox()
{
    platform::runOnMain([] {
        AppDelegateInterface *delegate = appDelegate();
        const int closedWith = delegate->showServerSavedSettingBox(localizedString(QStringLiteral("Server_Saved_Setting_Title")),
                                                                   localizedString(QStringLiteral("Server_Saved_Setting_Msg")),
                                                                   localizedString(QStringLiteral("Server_Saved_Setting_OkButton")));
        if (closedWith != 0)
            delegate->serverSavedSettingChanged();
    });
}
