// Loading a chart's series on its loading queue, installing it in the
// container and the panes, recomputing and redrawing them, and keeping it
// current while rates are pushed.
#include <QSignalBlocker>
#include <QThread>
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "chartmodel/bars/ChartDataProvider.h"
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartContainerLoading.h"

#include <QLabel>
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/LocalizedText.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "push/cache/DataProvider.h"
#include "ui/widgets/SliderCustom.h"

namespace {

// No interval counts as shorter than a day, so a search date has no effect on such a chart.
bool isDayOrLonger(const OptionalText &ashi)
{
    return ashi && (*ashi == u"1440" || *ashi == u"43200" || *ashi == u"10080");
}

// The queue of the live refreshes of every chart: the session's work (a
// refresh may load, a hand-over reads the data cache).
platform::OperationQueue &chartRefreshQueue()
{
    // Built on first use and shared by all charts, so the number of refreshes running at once is
    // limited for the whole program, not per chart.
    static platform::OperationQueue queue(QStringLiteral("Corvane.Chart.Refresh"), ChartUtils::getNumProcessor(),
                                          platform::OperationQueue::Tasks::SessionWork);
    return queue;
}

// The bar cache's key of the series of a pair, interval, sides and past
// date (a day or longer interval with a date asks for the past from it).
QString requestKey(const QString &symbol, const OptionalText &interval, bool withAsk, bool withBid,
                   const std::optional<QDate> &search)
{
    const QString making = QString::number(ChartContainerLoading::askbidToMakeingType(withAsk, withBid));
    const QString type =
        interval ? QString::number(ChartContainerLoading::ashiToChartType(interval)) : QStringLiteral("1");
    // Interval "1440" with both sides gives the symbol, then 7, then 9, then the date. On a
    // shorter interval the date is left out, so the key equals the undated one.
    // getDataFromProvider chooses its request by the same condition; the two must change together,
    // or a key would name a series other than the one fetched.
    if (interval && search && isDayOrLonger(interval))
        return symbol + type + making + search->toString(QStringLiteral("yyyy.MM.dd"));
    return ChartDataProvider::seriesKey(symbol, type, making);
}

double priceOf(const OptionalText &text)
{
    return text ? text->toDouble() : 0;
}

} // namespace

// ---- The load state ------------------------------------------------------------------

QString ChartLoadState::chartKey() const
{
    // The key is built from five fields that must belong together, so they are read under one
    // lock. Methods holding this lock call others that take it again, so it has to be re-entrant.
    platform::Locker lock(*synchronizedCandleArr);
    return requestKey(code, ashi, ask, bid, searchDate);
}

// Lets a worker reach the container. The owner is looked up when fn runs on the GUI thread, not
// when the call is made, and the container clears it on that same thread, so fn cannot meet a
// destroyed container. The captured self keeps the state alive until then; fn should capture
// values, not references to the caller's locals.
void ChartLoadState::onOwner(std::function<void(ChartViewContainer &)> fn)
{
    auto self = shared_from_this();
    platform::runOnMain([self, fn = std::move(fn)] {
        if (self->owner)
            fn(*self->owner);
    });
}

ChartLoadState::Ticket::Ticket(std::shared_ptr<ChartLoadState> s)
    : state(std::move(s))
{
    // Counted from the moment the load is queued, not when it starts, so pendingLoads covers
    // waiting loads as well.
    ++state->pendingLoads;
}

ChartLoadState::Ticket::~Ticket()
{
    // Counting down in the destructor covers a load that ran, one that returned early and one
    // dropped from the queue without running. Only the ticket that brings the count to 0 reports
    // the end, so with two loads queued the first one to finish reports nothing.
    if (--state->pendingLoads == 0)
        state->onOwner([](ChartViewContainer &c) { c.loading().endOfLoading(); });
}

void ChartLoadState::updateOHLCData()
{
    DataProvider *cache = dataProvider();
    if (!cache)
        return;
    QString pair;
    bool withAsk, withBid;
    {
        // The chart's settings are copied so that the lock is free while the cache is read.
        platform::Locker lock(*synchronizedCandleArr);
        pair = code;
        withAsk = ask;
        withBid = bid;
    }
    const int making = ChartContainerLoading::askbidToMakeingType(withAsk, withBid);
    for (const DataProvider::OHLCRow &row : cache->getSoftChartOHLCDataForUpdatingUI()) {
        // The first row of the pair decides and ends the search. When no row matches, OHLC keeps
        // its former values.
        if (!row || !row->symbolCode || *row->symbolCode != pair)
            continue;
        OpenHighLowClose values;
        // With both sides shown the prices are midpoints: an ask open of 150.04 and a bid open of
        // 150.00 give 150.02.
        if (making == 9) {
            values.open = (priceOf(row->askOpenPrice) + priceOf(row->bidOpenPrice)) * 0.5;
            values.high = (priceOf(row->askHighPrice) + priceOf(row->bidHighPrice)) * 0.5;
            values.low = (priceOf(row->askLowPrice) + priceOf(row->bidLowPrice)) * 0.5;
            values.close = (priceOf(row->askClosePrice) + priceOf(row->bidClosePrice)) * 0.5;
        } else if (making == 4) {
            values = {priceOf(row->askOpenPrice), priceOf(row->askHighPrice), priceOf(row->askLowPrice),
                      priceOf(row->askClosePrice)};
        } else {
            // The bid prices also serve a chart with neither side switched on, for which making is
            // -1.
            values = {priceOf(row->bidOpenPrice), priceOf(row->bidHighPrice), priceOf(row->bidLowPrice),
                      priceOf(row->bidClosePrice)};
        }
        // Locked only for the store, so that a reader gets four prices of one row and not a
        // mixture.
        platform::Locker lock(*synchronizedCandleArr);
        OHLC = values;
        return;
    }
}

// First step of a load, run on the loading queue before the fetch. It empties the chart and puts
// the window back to its starting place, so that nothing of the former series is taken for the new
// one.
void ChartLoadState::resetLocalVariable()
{
    updateOHLCData();
    // Not a move of the user's: the window is set again when the bars come
    // (a move here would take the window to the oldest slots of the bars
    // shown meanwhile).
    onOwner([](ChartViewContainer &c) {
        QSignalBlocker blocker(c.range().slider());
        c.range().slider()->setMaximum(0);
    });
    {
        platform::Locker lock(*synchronizedCandleArr);
        candleArr.clear();
        // Without a key showsSeriesOfChartKey answers no, so a chart whose load brings no bars can
        // be loaded again.
        installedKey.clear();
        validDataCount = 0;
        // With a unitCount of 100 the gap is 90 slots and the window starts at slot 80. The max
        // keeps the start at 0 for counts below 20.
        gapDistance = unitCount - 10;
        unitStart = std::max(unitCount - 20, 0);
        lastPosition = QString(QLatin1String(""));
        QList<std::shared_ptr<ChartViewData>> panes = technical;
        panes.prepend(price);
        for (const auto &pane : panes) {
            pane->bars().setValidDataCount(0);
            pane->bars().setUnitStart(unitStart);
            pane->lastValidUnitMoving = -1;
            pane->curUnitMoving = 0;
        }
        price->setStdType(stdType);
    }
    firstLoaded = false;
    // From here until drawChartWithNewData has finished its fetch, onRateUpdated passes incoming
    // rates to the provider's cache.
    needCachingRate = true;
    handOverOrders(std::nullopt, false);
}

// Gives the price pane its order and position lists, one hand-over at a time under a single
// permit. A worker may block for the permit; the GUI thread does not, and leaves its lists in
// waitingHandOver instead. Without data the lists come from the data cache.
void ChartLoadState::handOverOrders(const std::optional<push::ChartRefreshData> &data, bool needRedraw)
{
    if (!platform::isMainThread()) {
        if (takeHandOverPermit())
            handOverWithPermit(data, needRedraw);
        return;
    }
    // The GUI thread hands over at once when the permit is free and no
    // hand-over it left before still waits (so that the newest lists win);
    // otherwise a worker waits for the permit in its stead.
    {
        QMutexLocker lock(&handOverMutex);
        if (handOverQueued) {
            // There is one waiting place, and the newest call takes it: of three calls made during
            // the wait only the last one's lists are handed over.
            waitingHandOver = WaitingHandOver{data};
            return;
        }
        if (!semaphore.tryAcquire(1)) {
            waitingHandOver = WaitingHandOver{data};
            // Set under the mutex before the operation is queued, so that a further GUI call only
            // replaces the waiting lists and does not queue a second operation.
            handOverQueued = true;
            // Released first because the operation takes the same mutex and may start at once.
            lock.unlock();
            chartRefreshQueue().addOperation([self = shared_from_this()] { self->runWaitingHandOver(); });
            return;
        }
    }
    handOverWithPermit(data, needRedraw);
}

bool ChartLoadState::handOverWaits() const
{
    QMutexLocker lock(&handOverMutex);
    return handOverQueued;
}

bool ChartLoadState::takeHandOverPermit()
{
    // At most 30 s for the hand-over before. One that waited that long hands
    // nothing over: the pane keeps what it has, and the next refresh brings
    // the lists again.
    if (semaphore.tryAcquire(1, handOverWaitMs.load()))
        return true;
    QString symbol;
    {
        platform::Locker lock(*synchronizedCandleArr);
        symbol = code;
    }
    qWarning("chart %s: order and position hand-over skipped, the one before still runs", qPrintable(symbol));
    return false;
}

void ChartLoadState::runWaitingHandOver()
{
    const bool permit = takeHandOverPermit();
    // Taken with the permit held, so that a later call of the GUI thread
    // waits for this hand-over, not runs before it.
    std::optional<WaitingHandOver> next;
    {
        QMutexLocker lock(&handOverMutex);
        next.swap(waitingHandOver);
        // Cleared even when the permit was not obtained; otherwise later GUI calls would go on
        // leaving lists for an operation that no longer exists. The lists swapped out are dropped
        // in that case.
        handOverQueued = false;
    }
    if (!permit)
        return;
    if (!next) {
        // Every path that got the permit has to give it back, also the one with nothing to hand
        // over, or later hand-overs would wait in vain.
        semaphore.release();
        return;
    }
    // The caller went on without the lists: the pane is drawn again with them.
    handOverWithPermit(next->data, true);
}

// The caller must hold the permit; it is released here as the last step.
void ChartLoadState::handOverWithPermit(const std::optional<push::ChartRefreshData> &data, bool needRedraw)
{
    ChartViewData::OrderList orders;
    ChartViewData::PositionList positions;
    // Data that is present is used as it stands, even with empty lists; only absent data sends the
    // call to the cache. With no cache either, the pane receives empty lists.
    if (data) {
        orders = data->orderList;
        positions = data->positionList;
    } else if (DataProvider *cache = dataProvider()) {
        orders = cache->getSoftArrOrderListForUpdatingUI();
        positions = cache->getSoftArrPositionListForUpdatingUI();
    }
    bool prune;
    {
        platform::Locker lock(*synchronizedCandleArr);
        // The flags are read before setOrderList runs, and the pruning is sent to the GUI thread
        // with its own copies of the lists, since it may run after this method has returned.
        prune = price->icons().needResetOrderData || price->icons().needResetPositionData;
    }
    if (prune)
        onOwner([orders, positions](ChartViewContainer &c) { c.chart()->prunePlacementsOnce(orders, positions); });
    // Lists drawn as before (the push path hands them over every second)
    // leave the pane unpainted.
    const bool marksChanged = price->setOrderList(orders, positions);
    if (needRedraw && (prune || marksChanged))
        onOwner([](ChartViewContainer &c) { c.chart()->redraw(); });
    semaphore.release();
}

// Fetches the series for the chart's settings as they stand at the start. The lock covers only the
// copying, so the chart stays usable during the request. The result carries the key of those
// copied settings, by which drawChartWithData notices that the chart has moved on meanwhile.
std::optional<ChartLoadState::Fetched> ChartLoadState::getDataFromProvider()
{
    QString symbol;
    OptionalText interval;
    bool withAsk, withBid;
    std::optional<QDate> search;
    {
        platform::Locker lock(*synchronizedCandleArr);
        symbol = code;
        interval = ashi;
        withAsk = ask;
        withBid = bid;
        search = searchDate;
    }
    const int making = ChartContainerLoading::askbidToMakeingType(withAsk, withBid);
    std::shared_ptr<ChartSavedData> series;
    ChartDataProvider *provider = ChartDataProvider::getDataProvider();
    if (interval && search && isDayOrLonger(interval)) {
        PastChartDataDtos info;
        info.symbolCode = symbol;
        info.chartType = QString::number(ChartContainerLoading::ashiToChartType(interval));
        info.makingType = QString::number(making);
        info.futureCount = QStringLiteral("1000");
        info.pastCount = QStringLiteral("0");
        info.baseDate = search->toString(QStringLiteral("yyyy.MM.dd"));
        series = provider->chartDataWithPastInfo(info, this);
    } else {
        ChartDataDtos info;
        info.symbolCode = symbol;
        info.chartType =
            interval ? QString::number(ChartContainerLoading::ashiToChartType(interval)) : QStringLiteral("1");
        info.makingType = QString::number(making);
        info.maxCount = QStringLiteral("1000");
        series = provider->chartDataWithInfo(info, this);
    }
    if (!series)
        return std::nullopt;
    // The turning points are worked out on this list, not on the one inside the series object that
    // the provider returned.
    QList<CandleData> bars = series->dataArrayChart;
    provider->calcTurningPoint(bars, making);
    return Fetched{chartSlotsFromBars(bars), requestKey(symbol, interval, withAsk, withBid, search)};
}

void ChartLoadState::fetchAndInstall(bool live)
{
    std::optional<Fetched> fetched = getDataFromProvider();
    // closed is read after the fetch because the chart may be closed while it runs. A failed or
    // empty fetch installs nothing, so a live refresh leaves the bars already shown in place.
    if (!fetched || fetched->bars.isEmpty() || closed)
        return;
    if (const auto hook = afterFetch.get())
        hook(fetched->key, live);
    drawChartWithData(std::move(fetched->bars), live, fetched->key);
}

void ChartLoadState::drawChartWithNewData()
{
    if (closed)
        return;
    fetchAndInstall(false);
    // Rates are cached for as long as the fetch and installation take; caching then stops, also
    // when the fetch brought nothing.
    needCachingRate = false;
}

// Unlike a load, a refresh does not call resetLocalVariable: the old bars and the user's window
// stay until the new bars replace them.
void ChartLoadState::refresh()
{
    if (closed)
        return;
    fetchAndInstall(true);
}

// Installs bars in the state and in all panes under one lock, so that no reader finds panes with
// different series. The order matters: count the bars, pad them, hand them out, then recompute.
// The drawing is left to the GUI thread.
void ChartLoadState::drawChartWithData(ChartSlots bars, bool live, const std::optional<QString> &fetchedFor)
{
    if (bars.isEmpty())
        return;
    bool printing;
    {
        platform::Locker lock(*synchronizedCandleArr);
        // Loads and refreshes of one chart run at once: one that fetched the
        // series of a pair, interval or date shown before would put those
        // bars over the ones of the chart's key until the next refresh.
        if (fetchedFor && *fetchedFor != requestKey(code, ashi, ask, bid, searchDate))
            return;
        // Only filled slots count; empty ones that came with the bars are padding and must not
        // enter validDataCount, from which the gap is worked out next.
        int count = 0;
        for (const ChartSlot &slot : bars)
            if (slot)
                ++count;
        validDataCount = count;
        // No recomputing yet, since the panes still hold the former bars; it follows below once
        // they have the new ones.
        recorrectChartDataCount(bars, false);
        candleArr = bars;
        // Bars passed in without a key are taken as the series of the chart's present key.
        installedKey = fetchedFor ? *fetchedFor : requestKey(code, ashi, ask, bid, searchDate);
        const int making = ChartContainerLoading::askbidToMakeingType(ask, bid);
        price->bars().setCandleArr(bars);
        price->setMakingType(making);
        price->bars().setValidDataCount(validDataCount);
        for (const auto &pane : technical) {
            pane->bars().setCandleArr(bars);
            pane->bars().setValidDataCount(validDataCount);
        }
        printing = printMode;
        // In print mode the panes get the bars but are not recomputed here.
        if (!printing) {
            price->liveRefresh = live;
            for (const auto &pane : technical)
                pane->liveRefresh = live;
            price->recalc();
            for (const auto &pane : technical)
                pane->recalc();
        }
    }
    onOwner([printing, bars](ChartViewContainer &c) { c.loading().afterBarsInstalled(printing, bars); });
}

// ---- The bar window --------------------------------------------------------------------

double ChartLoadState::newestClose() const
{
    platform::Locker lock(*synchronizedCandleArr);
    // Empty slots come first, then the bars from newest to oldest. With 390 slots and 300 bars the
    // newest is at 390 - 300 = 90. Without bars the index equals the size, and the result is 0.
    const qsizetype newest = candleArr.size() - validDataCount;
    return newest >= 0 && newest < candleArr.size() && candleArr[newest] ? candleArr[newest]->close : 0;
}

bool ChartLoadState::showsSeriesOfChartKey() const
{
    platform::Locker lock(*synchronizedCandleArr);
    // A matching key alone is not enough; there must be bars as well.
    return validDataCount > 0 && !installedKey.isEmpty()
        && installedKey == requestKey(code, ashi, ask, bid, searchDate);
}

void ChartLoadState::calculateGapDistance()
{
    // For a unitCount of 100, 300 bars give a gap of 90, and 4 bars give 96, which makes 100 slots
    // and fills the window exactly. Both formulas agree at 10 bars.
    gapDistance = validDataCount < 10 ? unitCount - validDataCount : unitCount - 10;
}

void ChartLoadState::recorrectChartDataCount(ChartSlots &bars, bool recalcNow)
{
    platform::Locker lock(*synchronizedCandleArr);
    calculateGapDistance();
    // 300 bars with a gap of 90 need 390 slots. Slots are added and removed at the front, where
    // the empty ones are, so the bars keep their distance from the end of the list.
    const qsizetype wanted = std::max<qsizetype>(0, qsizetype(gapDistance) + validDataCount);
    while (bars.size() < wanted)
        bars.prepend(std::nullopt);
    while (bars.size() > wanted && !bars.isEmpty())
        bars.removeFirst();
    reCalculateUnitStart(bars, recalcNow);
}

// Brings the window back inside the slots after their number has changed. A window that still fits
// is left alone, and the panes are then not told anything new here.
void ChartLoadState::reCalculateUnitStart(ChartSlots &bars, bool recalcNow)
{
    platform::Locker lock(*synchronizedCandleArr);
    const qsizetype total = slotCount();
    if (total < unitCount) {
        for (qsizetype i = 0; i < unitCount - total; ++i)
            bars.prepend(std::nullopt);
        // Too few slots to scroll through: the window starts at the front and the slider loses its
        // range.
        unitStart = 0;
        onOwner([](ChartViewContainer &c) { c.range().slider()->setMaximum(0); });
        setStartCountAndReDrawChart(recalcNow);
    } else if (total < qsizetype(unitStart) + unitCount) {
        // The window reached past the end and is moved back to the last full position. With 390
        // slots, 100 shown and a start of 350, the start becomes 290 and the slider value 390 -
        // 100 - 290 = 0.
        unitStart = int(total) - unitCount;
        const int value = int(total) - unitCount - unitStart;
        onOwner([value](ChartViewContainer &c) { c.range().slider()->setValue(value); });
        setStartCountAndReDrawChart(recalcNow);
    }
}

void ChartLoadState::setStartCountAndReDrawChart(bool recalcNow)
{
    platform::Locker lock(*synchronizedCandleArr);
    const qsizetype total = slotCount();
    // A window that does not lie wholly within the slots is not passed on; the panes keep their
    // former one.
    if (!(unitStart >= 0 && unitCount <= total && qsizetype(unitStart) + unitCount <= total))
        return;
    // Copied because the call below may run later, when unitCount has changed and this thread no
    // longer holds the lock.
    const int count = unitCount;
    onOwner([count](ChartViewContainer &c) {
        if (c.settings())
            c.settings()->unitCount = count;
    });
    QList<std::shared_ptr<ChartViewData>> panes = technical;
    panes.prepend(price);
    for (const auto &pane : panes) {
        pane->bars().setUnitStart(unitStart);
        pane->bars().setUnitCount(unitCount);
    }
    if (recalcNow) {
        // The price pane and every technical pane are recomputed first, under the lock;
        // recalcAndDraw then runs on the GUI thread for the shown panes.
        for (const auto &pane : panes)
            pane->recalc();
        onOwner([](ChartViewContainer &c) { c.loading().recalcAndDraw(); });
    }
}

// ---- The container's side ----------------------------------------------------------------

ChartContainerLoading::ChartContainerLoading(ChartViewContainer &container)
    : m_container(container),
      m_load(std::make_shared<ChartLoadState>(std::make_shared<platform::LockObject>())),
      m_queueGetDataFromServer(std::make_shared<platform::OperationQueue>(
          QStringLiteral("Corvane.Chart.GetDataFromServer"), ChartUtils::getNumProcessor(),
          platform::OperationQueue::Tasks::SessionWork))
{
    // The state is shared with the queued work and can outlive the container, so it refers back by
    // a plain pointer that the destructor clears.
    m_load->owner = &container;
}

ChartContainerLoading::~ChartContainerLoading()
{
    // Later work of the loads finds no owner; queued loads never start.
    m_load->owner = nullptr;
    // A load in the middle of its fetch sees this afterwards and leaves its bars uninstalled.
    m_load->closed = true;
    m_queueGetDataFromServer->cancelAllOperations();
    if (m_queueGetDataFromServer->operationCount() > 0) {
        // A load still runs: its queue is released on another thread once it
        // has finished, so closing never waits for it. Moved, not copied:
        // a copy left here could be the last one, should the release have
        // run already.
        platform::SerialQueue::named(QStringLiteral("Corvane.Chart.ReleaseLoadingQueue"))
            .async([queue = std::move(m_queueGetDataFromServer)]() mutable { queue.reset(); });
    }
}

void ChartContainerLoading::buildLoadingView(int W, int H)
{
    m_loadingView = new NSViewWithoutMouseEvent(&m_container);
    // The view leaves the lowest 30 pixels uncovered: a height of 400 gives a view of 370 and a
    // label of 368. The max keeps the sizes from going negative in a very low container.
    // layoutLoadingView repeats the same sums and must stay in step.
    m_loadingView->setGeometry(0, 0, W, std::max(0, H - 30));
    m_loadingView->setAutoFillBackground(false);
    m_loadingText = new QLabel(localizedString(QStringLiteral("CMW_NOW_LOADING")), m_loadingView);
    m_loadingText->setStyleSheet(QStringLiteral("background: white; color: black;"));
    m_loadingText->setGeometry(1, 1, std::max(0, W - 2), std::max(0, H - 32));
    m_loadingView->raise();
}

void ChartContainerLoading::layoutLoadingView(int W, int H)
{
    if (!m_loadingView)
        return;
    m_loadingView->setGeometry(0, 0, W, std::max(0, H - 30));
    m_loadingText->setGeometry(1, 1, std::max(0, W - 2), std::max(0, H - 32));
}

bool ChartContainerLoading::isLoadingViewShown() const
{
    // isHidden looks at the view's own state, so the answer is right even while the window around
    // it is hidden, when isVisible would say no.
    return m_loadingView && !m_loadingView->isHidden();
}

// Needs the view made by buildLoadingView. Shows it, then queues a load that clears the chart and
// fetches its series; endOfLoading hides the view again.
void ChartContainerLoading::startThread()
{
    m_loadingView->show();
    m_loadingView->raise();
    // Bars of an earlier load may still be cleared by this one: the chart is
    // not loaded again until this load has ended.
    m_load->firstLoaded = false;
    ++m_loadsQueued;
    auto ticket = std::make_shared<ChartLoadState::Ticket>(m_load);
    // The work holds the state through its ticket and not this object, so the container may be
    // destroyed while it runs.
    m_queueGetDataFromServer->addOperation([ticket] {
        ticket->state->resetLocalVariable();
        ticket->state->drawChartWithNewData();
    });
}

void ChartContainerLoading::startThreadUnlessLoaded()
{
    // A queued or running load fetches the series of the chart's key as it
    // stands when it runs.
    if (m_load->pendingLoads > 0 || m_load->showsSeriesOfChartKey())
        return;
    startThread();
}

void ChartContainerLoading::stopThread()
{
    // Takes away only loads that have not started; a running one goes on to its end.
    m_queueGetDataFromServer->cancelAllOperations();
}

void ChartContainerLoading::resetData()
{
    // While this is set, endOfLoading returns early: the loading view stays up and
    // firstLoadFinished is not emitted.
    m_load->isResetData = true;
    stopThread();
    startThread();
}

void ChartContainerLoading::installBars(const ChartSlots &bars)
{
    m_load->drawChartWithData(bars);
}

bool ChartContainerLoading::firstLoaded() const
{
    return m_load->firstLoaded;
}

bool ChartContainerLoading::isResetData() const
{
    return m_load->isResetData;
}

QString ChartContainerLoading::chartKey() const
{
    return m_load->chartKey();
}

ChartSlots ChartContainerLoading::candleArr() const
{
    // The copy is made under the lock, so the caller can go through it freely while a load
    // installs other bars.
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->candleArr;
}

OpenHighLowClose ChartContainerLoading::OHLC() const
{
    platform::Locker lock(*m_load->synchronizedCandleArr);
    return m_load->OHLC;
}

void ChartContainerLoading::updateOHLCData()
{
    m_load->updateOHLCData();
}

void ChartContainerLoading::onRateUpdated(const push::RateRow &rate)
{
    // Outside the fetch of a load, and for a null rate, nothing is cached.
    if (m_load->needCachingRate && rate)
        ChartDataProvider::getDataProvider()->cacheRateUpdated(rate);
}

// Called for a pushed rate: updates the day's prices at once and leaves the bars to a refresh on
// the shared queue. Pushes for another pair are ignored.
void ChartContainerLoading::redrawChartWithNewData(const QString &symbolCode)
{
    std::shared_ptr<ChartLoadState> state = m_load;
    bool pastDays;
    {
        platform::Locker lock(*state->synchronizedCandleArr);
        if (symbolCode != state->code)
            return;
        pastDays = state->searchDate && isDayOrLonger(state->ashi);
    }
    state->updateOHLCData();
    // A chart of past days is not fetched again on a push; only the newly stored prices are
    // redrawn.
    if (pastDays) {
        state->onOwner([](ChartViewContainer &c) { c.redraw(); });
        return;
    }
    // exchange returns the former value, so the first push queues a refresh and those after it
    // return here until that refresh starts. Ten pushes during the wait cost one refresh.
    if (state->refreshQueued.exchange(true))
        return;
    chartRefreshQueue().addOperation([state] {
        // Cleared before the refresh and not after it: a push arriving during the fetch then
        // queues another one, where it would otherwise be lost. Two refreshes of a chart may
        // therefore overlap.
        state->refreshQueued = false;
        state->refresh();
    });
}

void ChartContainerLoading::notificationDataUpdateAndRedraw(bool needRedraw,
                                                            const std::optional<push::ChartRefreshData> &lists)
{
    m_load->handOverOrders(lists, needRedraw);
}

void ChartContainerLoading::endOfLoading()
{
    // The end of a load reaches the GUI thread later than it happened: a load
    // queued meanwhile clears the bars again and ends the loading itself.
    if (m_load->isResetData || m_load->pendingLoads > 0)
        return;
    m_loadingView->hide();
    m_load->firstLoaded = true;
    // Emitted whenever the last pending load has ended, not just after the first load, and also
    // when that load brought no bars.
    emit firstLoadFinished();
}

// GUI thread part of drawChartWithData, run after its lock has been released. It chooses the
// smallest repaint that still shows the new bars.
void ChartContainerLoading::afterBarsInstalled(bool printModeNow, const ChartSlots &bars)
{
    bool live = false;
    m_container.chart()->checkAndShowTurningPointAlert(bars);
    const QList<ChartView *> panes = m_container.stack().shownPanes();
    if (printModeNow) {
        for (ChartView *pane : panes)
            pane->setIsPrintMode(true);
    } else {
        // A live refresh that moved only the newest values repaints what it
        // changed (each pane's columns, legend and price line, and the value
        // bar); anything else the whole chart.
        live = true;
        for (ChartView *pane : panes) {
            pane->setNeedReDrawing(true);
            bool paneLive;
            {
                platform::Locker lock(*pane->synchronizedCandleArr());
                // The flag is read under the pane's lock because a worker may be recomputing the
                // same pane at this moment.
                paneLive = pane->data()->lastRecalcWasLive();
            }
            if (paneLive) {
                pane->redrawLive();
            } else {
                // One pane that was fully recomputed is enough to have the whole chart redrawn
                // below. Print mode ends there too, as live is false from the start.
                live = false;
                pane->redraw();
            }
        }
    }
    if (live)
        m_container.range().redrawValueBar();
    else
        m_container.redraw();
    emit barsInstalled();
}

void ChartContainerLoading::recalcAndDraw()
{
    for (ChartView *pane : m_container.stack().shownPanes()) {
        pane->recalc();
        // Set before redraw so that the pane finds the mark when it is drawn again.
        pane->setNeedReDrawing(true);
        pane->redraw();
    }
}

void ChartContainerLoading::recalcMinMaxAndDraw()
{
    // Held over the whole loop, so that no load can change the bars between two panes and leave
    // them on different series.
    platform::Locker lock(*m_load->synchronizedCandleArr);
    for (ChartView *pane : m_container.stack().shownPanes()) {
        pane->setCandleArr(m_load->candleArr);
        pane->recalcMinMax();
        pane->setNeedReDrawing(true);
        pane->redraw();
    }
}

void ChartContainerLoading::setAfterFetchForTesting(std::function<void(const QString &key, bool live)> hook)
{
    m_load->afterFetch.set(std::move(hook));
}

void ChartContainerLoading::waitForRefreshesForTesting()
{
    // The queue is shared, so this waits for the refreshes of all charts, not just this one.
    chartRefreshQueue().waitUntilAllOperationsAreFinished();
}

void ChartContainerLoading::setHandOverWaitForTesting(int milliseconds)
{
    // The limit is static and therefore applies to every chart; 0 brings back the usual 30
    // seconds.
    ChartLoadState::handOverWaitMs = milliseconds != 0 ? milliseconds : 30000;
}

bool ChartContainerLoading::handOverWaitsForTesting() const
{
    return m_load->handOverWaits();
}

int ChartContainerLoading::pendingLoadsForTesting() const
{
    return m_load->pendingLoads;
}

bool ChartContainerLoading::holdHandOverForTesting(bool hold)
{
    // Takes the permit as a running hand-over would, and returns false if it is already taken.
    // Call with false only after a hold that succeeded: an extra release would add a second permit
    // and let two hand-overs run at once.
    if (hold)
        return m_load->semaphore.tryAcquire(1);
    m_load->semaphore.release();
    return true;
}

int ChartContainerLoading::ashiToChartType(const OptionalText &ashi)
{
    if (!ashi)
        return 1;
    static const QHash<QString, int> types = {
        {QStringLiteral("1"), 2},    {QStringLiteral("5"), 3},    {QStringLiteral("10"), 10},
        {QStringLiteral("15"), 4},   {QStringLiteral("30"), 5},   {QStringLiteral("60"), 6},
        {QStringLiteral("120"), 11}, {QStringLiteral("240"), 12}, {QStringLiteral("480"), 13},
        {QStringLiteral("720"), 14}, {QStringLiteral("1440"), 7}, {QStringLiteral("10080"), 8},
        {QStringLiteral("43200"), 9}};
    // "60" gives 6, while a text that is not in the table gives -1. No interval at all has already
    // given 1.
    return types.value(*ashi, -1);
}

// Both sides give 9, bid alone 5, ask alone 4 and neither -1. The values go into the requests and
// the series key as text, and updateOHLCData compares against them, so they cannot be renumbered
// here alone.
int ChartContainerLoading::askbidToMakeingType(bool ask, bool bid)
{
    if (ask && bid)
        return 9;
    if (bid)
        return 5;
    if (ask)
        return 4;
    return -1;
}
