/*
 * Runs the load after login on its own thread: blocking service calls in a fixed order fill the
 * data cache and the loader's own lists, while progress, alerts and the main window's start are
 * handed to the GUI thread. The load thread waits for most of these hand-offs, so a GUI thread
 * that waits for the load must keep running pending main-thread work, as the wait methods here do.
 * An atomic state tells other threads how far the load is, and a mutex guards the thread and poll
 * pointers. After the hand-over the same thread runs the notice poll until it is stopped.
 */
#include "session/InitialDataLoader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <iterator>
#include "WebService/WebService.h"
#include "core/AppDelegateInterface.h"
#include "core/AppState.h"
#include "core/Configuration.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "core/TextHelpers.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "platform/Assert.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/SessionWork.h"
#include "calculation/Calculation.h"
#include "push/cache/DataProvider.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "session/DealFigures.h"
#include "session/NoticePoll.h"

namespace {

const QString kOK = QStringLiteral("OK");

// An absent result is neither OK nor a failure: this function and isFailure both answer false for
// it. The load's own check uses this strict test, while isFailure lets such a reply through.
bool isOK(const NSCustomResult &envelope)
{
    return envelope.result && *envelope.result == kOK;
}

// Present and not "OK".
bool isFailure(const NSCustomResult &envelope)
{
    return envelope.result && *envelope.result != kOK;
}

// Sets a re-entry guard for a scope; false when it was set already.
class Guard
{
public:
    // The exchange sets the flag and yields its former value in one atomic step, so of two threads
    // arriving together just one reads false and owns the guard. The other does not wait.
    explicit Guard(std::atomic<bool> &flag) : m_flag(flag), m_owned(!flag.exchange(true)) {}
    ~Guard()
    {
        // Only the owner clears the flag. If a turned-away request cleared it, a third could enter
        // while the first is still running.
        if (m_owned)
            m_flag = false;
    }
    bool owned() const { return m_owned; }

private:
    std::atomic<bool> &m_flag;
    bool m_owned;
};

class LoadThread : public QThread
{
public:
    explicit LoadThread(std::function<void()> body) : m_body(std::move(body))
    {
        setObjectName(QStringLiteral("Corvane.InitialLoad"));
    }

protected:
    // The load and the notice poll are the session's work; the session's
    // end stops the poll and joins the thread (stopAndWait).
    void run() override
    {
        const platform::SessionWork::Scope work;
        m_body();
    }

private:
    std::function<void()> m_body;
};

// Copies the fields one by one into a new record for the configuration's pair lists. A field added
// to MarketConditionDtos needs its own line here, or it keeps its default in those lists.
std::shared_ptr<const MarketConditionDtos> pairRecordOf(const MarketCondition &mc)
{
    auto dto = std::make_shared<MarketConditionDtos>();
    dto->symbolCode = mc.symbolCode;
    dto->symbolText = mc.symbolText;
    dto->symbolSequence = mc.symbolSequence;
    dto->lotAmount = mc.lotAmount;
    dto->orderMaxLot = mc.orderMaxLot;
    dto->positionMaxLot = mc.positionMaxLot;
    dto->sellMargin = mc.sellMargin;
    dto->buyMargin = mc.buyMargin;
    dto->marginRate = mc.marginRate;
    dto->decimalEffectiveDigit = mc.decimalEffectiveDigit;
    dto->decimalEffectiveDigitBasicPips = mc.decimalEffectiveDigitBasicPips;
    dto->priceQuotation = mc.priceQuotation;
    dto->yenEvaluationSymbolCode = mc.yenEvaluationSymbolCode;
    return dto;
}

} // namespace

// ---------------------------------------------------------------------------
// Progress display

int LoadProgress::advanced(int value)
{
    // The result stays in range whatever comes in: -5 gives 0, and a step past kMaximum stays at
    // kMaximum.
    return std::clamp(value + 1, 0, kMaximum);
}

QString LoadProgress::statusText(int value)
{
    static const char *const keys[] = {
        "LOAD_STATUS_LOGIN",      "LOAD_STATUS_MASTER_1_1", "LOAD_STATUS_MASTER_1_2", "LOAD_STATUS_MASTER_2_1",
        "LOAD_STATUS_MASTER_2_2", "LOAD_STATUS_MASTER_2_3", "LOAD_STATUS_MASTER_2_4", "LOAD_STATUS_MASTER_2_5",
    };
    // Values 0 to 7 pick the key at that index, 8 and above give the connecting text, and a
    // negative value gives an empty one.
    if (value < 0)
        return QString();
    if (value < int(std::size(keys)))
        return localizedString(QString::fromLatin1(keys[value]));
    return localizedString(QStringLiteral("LOAD_STATUS_CONNECTING"));
}

QString LoadProgress::percentText(int value)
{
    // One step counts as ten percent: 3 gives 30.
    return platform::format(localizedString(QStringLiteral("LOAD_PERCENT_DONE")), value * 10);
}

// ---------------------------------------------------------------------------
// Life of the loader

InitialDataLoader::InitialDataLoader(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

InitialDataLoader::~InitialDataLoader()
{
    stopAndWait();
}

void InitialDataLoader::stopAndWait()
{
    // Set first and never cleared: a running load sees it at its next check, and a load started
    // later on this object fails at its first check.
    m_cancelled = true;
    stopTimerGetNotification();
    QThread *thread = nullptr;
    {
        // The pointer is taken out under the lock, so of two callers only one deletes the thread.
        // The wait runs without the lock, which leaves waitUntilFinished and
        // stopTimerGetNotification usable from other threads meanwhile.
        std::lock_guard<std::mutex> l(m_threadMutex);
        thread = m_thread;
        m_thread = nullptr;
    }
    if (thread) {
        // The load may be waiting for the GUI thread, which may be this one.
        while (!thread->wait(10))
            platform::runPendingMainThreadWork();
        delete thread;
    }
}

void InitialDataLoader::setFinishPull(bool value)
{
    m_isFinishPullAtInitial = value;
    if (m_deps.setIsFinishPullAtInitial)
        m_deps.setIsFinishPullAtInitial(value);
}

void InitialDataLoader::joinFinishedThread()
{
    // The caller holds m_threadMutex. A running thread is left in place, which is how
    // startInitialLoad recognises it. The wait makes sure the thread has really ended before its
    // object is deleted.
    if (m_thread && m_thread->isFinished()) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void InitialDataLoader::startInitialLoad(const LoginInputs &inputs, InitialLoadView *view)
{
    std::lock_guard<std::mutex> l(m_threadMutex);
    joinFinishedThread();
    if (m_thread) {
        writeLog(QStringLiteral("Load: "), QStringLiteral("a load is running already"), true);
        return;
    }
    // A new poll for this load. The thread's body holds its own shared pointer to it, so the poll
    // lives as long as the thread needs it, while stopTimerGetNotification reaches it through
    // m_poll.
    m_poll = std::make_shared<NoticePoll>(m_deps.getDataNotify);
    // Set before the thread starts: after an earlier failure, a waitUntilLoaded called right away
    // would otherwise see the old Failed and return at once.
    moveTo(State::Loading);
    m_thread = new LoadThread([this, inputs, view, poll = m_poll] {
        if (!doLoad(inputs, view)) {
            moveTo(State::Failed);
            return;
        }
        moveTo(State::HandedOver);
        // The rest of the session this thread runs the notice poll.
        poll->startTimerGetNotification();
        moveTo(State::Finished);
    });
    m_thread->start();
}

bool InitialDataLoader::isStep(State from, State to)
{
    switch (to) {
    case State::Idle:
        return false;
    case State::Loading:
        // Loading to Loading is a legal step because startInitialLoad sets Loading and doLoad sets
        // it again, with nothing in between when there is no start-up to wait for.
        return from == State::Idle || from == State::Failed || from == State::Finished || from == State::Loading
            || from == State::WaitingForStartup;
    case State::WaitingForStartup:
        return from == State::Loading;
    case State::Failed:
        // A load fails from WaitingForStartup when it was cancelled during the wait.
        return from == State::Loading || from == State::WaitingForStartup;
    case State::HandedOver:
        return from == State::Loading;
    case State::Finished:
        return from == State::HandedOver;
    }
    return false;
}

void InitialDataLoader::moveTo(State next)
{
    // The check and the store are two separate operations. That is enough because there is one
    // writer at a time: startInitialLoad writes when no load thread is left, and from then on the
    // load thread does.
    CVN_ASSERT(isStep(m_state.load(), next), (void)0);
    m_state = next;
}

void InitialDataLoader::stopTimerGetNotification()
{
    // Copied under the lock and called outside it, so the call does not hold up other users of the
    // mutex. The copy also keeps the poll alive if a new load replaces m_poll meanwhile.
    std::shared_ptr<NoticePoll> poll;
    {
        std::lock_guard<std::mutex> l(m_threadMutex);
        poll = m_poll;
    }
    if (poll)
        poll->stopTimerGetNotification();
}

bool InitialDataLoader::waitUntilLoaded(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Finished counts too, as the poll may end between two looks. Idle does not, so a call
        // before any load lasts until the time-out.
        const State s = m_state.load();
        if (s == State::Failed || s == State::HandedOver || s == State::Finished)
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        // The load thread blocks in runOnMainAndWait until the GUI thread has run its work.
        // Without this line a wait on the GUI thread would hold up the very load it waits for.
        platform::runPendingMainThreadWork();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

bool InitialDataLoader::waitUntilFinished(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        {
            // Locked for the look only, not for the sleep below. After a hand-over the thread runs
            // on with the notice poll, so the answer becomes true once the poll has ended, not
            // when the data is there. With no thread it is true at once.
            std::lock_guard<std::mutex> l(m_threadMutex);
            if (!m_thread || m_thread->isFinished())
                return true;
        }
        if (timer.elapsed() > timeoutMs)
            return false;
        platform::runPendingMainThreadWork();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

SettingInfo *InitialDataLoader::settings() const
{
    return m_deps.settingInfo ? m_deps.settingInfo() : SettingInfo::getSettingInfo();
}

Calculation &InitialDataLoader::calculation()
{
    if (m_deps.calculation)
        return *m_deps.calculation;
    // Built when first needed. There is no lock here: the one caller, kind 6 of
    // getDataFromService, holds the m_isUpdatingPosSum guard, so two threads cannot build it
    // together.
    if (!m_ownCalculation)
        m_ownCalculation = std::make_unique<Calculation>(m_deps.cache, m_deps.service);
    return *m_ownCalculation;
}

bool InitialDataLoader::checked(const NSCustomResult &errorMsg, InitialLoadView *view) const
{
    if (isOK(errorMsg))
        return true;
    // Reached for a missing result as well as for an error code. The application delegate sees the
    // result first, and a text it returns is shown in place of the service's own message.
    const OptionalText central = appDelegate()->processPullError(errorMsg.result);
    view->showError(central ? central : errorMsg.message);
    return false;
}

void InitialDataLoader::advance(InitialLoadView *view)
{
    // Waits until the bar has moved, so the next query starts only after that.
    platform::runOnMainAndWait([view] { view->updateProgressBar(); });
}

// ---------------------------------------------------------------------------
// The load

bool InitialDataLoader::doLoad(const LoginInputs &inputs, InitialLoadView *view)
{
    if (m_deps.waitUntilStartupComplete) {
        moveTo(State::WaitingForStartup);
        m_deps.waitUntilStartupComplete();
    }
    // A stop during the start-up wait ends the load here, before the login inputs are written to
    // the settings store.
    if (m_cancelled)
        return false;
    moveTo(State::Loading);
    WebService &service = *m_deps.service;
    DataProvider &cache = *m_deps.cache;

    // 1. The login inputs (the password reaches the file only when the user
    // asked for it).
    if (SettingInfo *store = settings())
        inputs.writeToStore(*store);
    advance(view);

    // 2. Server-saved setting.
    {
        NSCustomResult errorMsg;
        // Stored before the envelope is looked at and taken back on failure, so a setting from an
        // earlier load does not survive a failed one. The call of checked below serves just to
        // show the error.
        m_serverSavedSettingDto.set(service.getServerSavedSettingDto(errorMsg));
        if (!isOK(errorMsg)) {
            m_serverSavedSettingDto.set(std::nullopt);
            checked(errorMsg, view);
            return false;
        }
    }

    // 3. Pairs.
    {
        NSCustomResult errorMsg;
        const std::optional<PairList> pairs = service.getMarketCondition(errorMsg);
        if (!checked(errorMsg, view))
            return false;
        updateMarketConditions(pairs);
        advance(view);
    }

    // 4. Business days.
    {
        NSCustomResult errorMsg;
        const std::optional<QStringList> days = service.getBusinessDayList(QString(), QStringLiteral("2"), errorMsg);
        if (!checked(errorMsg, view))
            return false;
        updateBusinessDayList(days);
        advance(view);
    }

    // From the push start on, a load that does not hand over stops the push
    // (its stream, beacon check and network monitor) again.
    struct PushStopper
    {
        const std::function<void()> &stop;
        bool handedOver = false;
        ~PushStopper()
        {
            // Runs on each return after the push start, including a failure of the start itself,
            // so a step added below needs no stop call of its own.
            if (!handedOver && stop)
                stop();
        }
    };

    // 5. Push start (subscribes to the pairs stored in step 3).
    PushStopper pushStopper{m_deps.stopService};
    {
        NSCustomResult errorMsg;
        const bool started = m_deps.startService && m_deps.startService(errorMsg);
        // The start can answer false while its envelope says OK. Clearing the result makes checked
        // refuse it; otherwise the load would go on without the push.
        if (!started && isOK(errorMsg))
            errorMsg.result = std::nullopt;
        if (!checked(errorMsg, view))
            return false;
        advance(view);
        setFinishPull(false);
    }

    // 6. Account (never stops the load).
    {
        NSCustomResult errorMsg;
        // The account query keeps its own envelope, so errorMsg stays untouched and there is
        // nothing to check here.
        getDataFromService(4, errorMsg);
        advance(view);
    }

    // 7. Orders and positions.
    {
        NSCustomResult errorMsg;
        getDataFromService(1, errorMsg);
        if (!checked(errorMsg, view))
            return false;
        advance(view);
    }

    // 8. Profit and loss summary (not checked).
    {
        NSCustomResult errorMsg;
        const ProfitLossSummaryResultDto summary = dealfigures::profitLossSummary(service, errorMsg);
        // The load does not wait for this hand-off, so the summary is captured by value: this
        // block may have ended before the GUI thread stores it.
        DataProvider *cachePtr = &cache;
        platform::runOnMain(m_mainThreadContext.get(),
                            [cachePtr, summary] { cachePtr->setProfitlossSummary(summary); });
    }

    // 9. Notices (never stop the load).
    {
        NSCustomResult errorMsg;
        setValueToNotificationList(errorMsg, view);
        advance(view);
    }

    // 10. Market status.
    {
        NSCustomResult errorMsg;
        getMarketStatus(errorMsg);
        if (!checked(errorMsg, view))
            return false;
        advance(view);
    }

    // 11. Today's bar of each pair.
    {
        NSCustomResult errorMsg;
        getChartLog(errorMsg);
        if (!checked(errorMsg, view))
            return false;
    }

    // 12. Initial prices.
    {
        NSCustomResult errorMsg;
        getInitPriceAndSetting(errorMsg);
        if (!checked(errorMsg, view))
            return false;
        advance(view);
    }

    // 13. Position summary.
    {
        NSCustomResult errorMsg;
        // Has to follow step 7, because the summary is recomputed for the positions the cache
        // holds.
        getDataFromService(6, errorMsg);
        if (!checked(errorMsg, view))
            return false;
        advance(view);
    }

    // 14. Automatic-settlement setting (stored whatever the outcome).
    {
        NSCustomResult errorMsg;
        const AutoSettlementSettingSearchDto setting = service.getAutoSettlementSettingSearchDto(errorMsg);
        // Comes before the check, so a failing query still replaces the cached setting.
        cache.setAutoSettlementSettingSearchDtoForCalculating(setting);
        if (!checked(errorMsg, view))
            return false;
    }

    // 15. From now on pushed records are processed; the held ones replay.
    setFinishPull(true);

    // 16. Order settings and the configured default pairs.
    OrderSettings::restore();
    // Matches against the stored pair list, which step 3 has brought up to date.
    createFileConfig();
    advance(view);

    // The last point at which a stop takes effect. Returning here still lets pushStopper stop the
    // push.
    if (m_cancelled)
        return false;
    // 17. The hand-over.
    pushStopper.handedOver = true;
    // Waits for the main window's start, so the HandedOver state and the notice poll come after
    // it.
    platform::runOnMainAndWait([view] { view->startMainWindow(); });
    return true;
}

// ---------------------------------------------------------------------------
// Steps

void InitialDataLoader::getDataFromService(int kind, NSCustomResult &errorMsg)
{
    // There is one guard for each kind: an account query does not turn away an orders query, while
    // a second orders query returns at once with errorMsg untouched.
    WebService &service = *m_deps.service;
    DataProvider &cache = *m_deps.cache;
    switch (kind) {
    case 1: {
        Guard guard(m_isUpdatingOrdPos);
        if (!guard.owned())
            return;
        const OrdersAndPositionsSearch found = OrdersAndPositionsSearch::search(service, errorMsg);
        // A refusal leaves both cached lists as they were; otherwise both are replaced from the
        // same search, so orders and positions belong together.
        if (isFailure(errorMsg))
            return;
        cache.setSoftArrPositionListForCalculating(found.positions);
        cache.setSoftArrOrderListForCalculating(found.orders);
        return;
    }
    case 4: {
        Guard guard(m_isUpdatingMargin);
        if (!guard.owned())
            return;
        dealfigures::readAccount(service, cache);
        return;
    }
    case 6: {
        Guard guard(m_isUpdatingPosSum);
        if (!guard.owned())
            return;
        dealfigures::readPositionSummary(service, cache, calculation(), errorMsg);
        return;
    }
    default:
        return;
    }
}

void InitialDataLoader::getMarketStatus(NSCustomResult &errorMsg)
{
    // Without a status the cache keeps the former one, and the caller learns the outcome from
    // errorMsg.
    if (const std::optional<MarketStatus> status = m_deps.service->getMarketStatus(errorMsg, std::nullopt))
        m_deps.cache->setMarketStatus(*status);
}

void InitialDataLoader::getChartLog(NSCustomResult &errorMsg)
{
    DataProvider &cache = *m_deps.cache;
    QList<ChartDataDtos> items;
    // Builds one request item per pair of the server list, which updateMarketConditions must have
    // stored before.
    for (const auto &pair : cache.getSoftArrMarketConditionServerForCalculating()) {
        if (!pair)
            continue;
        ChartDataDtos item;
        item.symbolCode = pair->symbolCode;
        item.makingType = QStringLiteral("9");
        item.chartType = QStringLiteral("7");
        item.maxCount = QStringLiteral("1");
        items.append(item);
    }
    const std::optional<QList<ChartDtos>> reply = m_deps.service->getChartLog(
        items, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1"), errorMsg, std::nullopt);
    if (!isOK(errorMsg))
        return;
    // The old bars go only after an OK answer, so a refused query keeps them. An OK answer without
    // a list leaves no bars at all.
    cache.chartOHLCDataForCalculatingRemoveAllObjects();
    if (!reply)
        return;
    for (const ChartDtos &series : *reply) {
        // first() needs a non-empty list, so a pair without a bar gets no entry.
        if (series.chartLogDtos.isEmpty())
            continue;
        cache.chartOHLCDataForCalculatingAddObject(OHLCData::fromBar(series.chartLogDtos.first(), series.symbolCode));
    }
}

void InitialDataLoader::getInitPriceAndSetting(NSCustomResult &errorMsg)
{
    DataProvider &cache = *m_deps.cache;
    QStringList codes;
    // Asks for the stored pairs, not for the server list as getChartLog does, so a stored pair
    // that the service no longer lists is asked for too.
    for (const auto &pair : cache.getSoftArrMarketConditionStoredForCalculating()) {
        if (pair && pair->symbolCode)
            codes.append(*pair->symbolCode);
    }
    const std::optional<WebService::RateList> rates = m_deps.service->getInitPriceListAndSettings(
        codes, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1"), errorMsg);
    if (!rates)
        return;
    // Each row is the pair's current rate (the rate dictionary, which the
    // order operations read) and the list becomes the rate list.
    for (const auto &row : *rates) {
        // Null rows are skipped for the dictionary but remain in the list stored below.
        if (row)
            cache.setRateBySymbolCode(textOrEmpty(row->symbolCode), row);
    }
    cache.setSoftArrRateListForCalculating(*rates);
}

void InitialDataLoader::updateMarketConditions(const std::optional<PairList> &list)
{
    if (!list)
        return;
    DataProvider &cache = *m_deps.cache;
    cache.setSoftArrMarketConditionServerForCalculating(*list);

    SettingInfo *store = settings();
    // Without a store this is false, so the added pairs are recorded as new.
    const bool isDefaultSetting = store && store->isDefaultSetting();
    // The list is extended here and written back at the end. With A, B, C from the service and A,
    // C, X stored, it becomes A, C, X, B, and B is the new pair. X stays although the service does
    // not list it.
    DataProvider::StoredMarketConditionList stored = cache.getSoftArrMarketConditionStoredForCalculating();
    StoredPairList newPairs;
    for (const auto &pair : *list) {
        if (!pair)
            continue;
        bool known = false;
        for (const auto &mine : stored) {
            if (mine && mine->symbolCode == pair->symbolCode) {
                known = true;
                break;
            }
        }
        if (known)
            continue;
        const std::shared_ptr<MarketCondition> added = MarketCondition::initWithMarketConditionDto(*pair);
        // Appended to the very list that is searched, so a code that comes twice from the service
        // is added once.
        stored.append(added);
        if (!isDefaultSetting)
            newPairs.append(added);
    }
    if (!newPairs.isEmpty()) {
        AppState::setIsHadNewCurrencyPair(true);
        // The new pairs join those already recorded, so pairs from an earlier update that are
        // still held there are not lost.
        StoredPairList all = AppState::getArrNewCurrencyPairIsUpdated();
        all.append(newPairs);
        AppState::setArrNewCurrencyPairIsUpdated(all);
    }
    cache.setSoftArrMarketConditionStoredForCalculating(stored);
    if (store)
        store->saveMarketConditionStored(stored);
}

void InitialDataLoader::updateBusinessDayList(const std::optional<QStringList> &list)
{
    // A reply without a list keeps the business days held so far.
    if (list)
        m_arrBusinessDayList.set(list);
}

OptionalText InitialDataLoader::noticeDisplayDate(const OptionalText &serverDateTime, int languageType)
{
    const std::optional<QDateTime> date = dateFromTextEnUS(serverDateTime, QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
    if (!date || !date->isValid())
        return serverDateTime;
    // Japanese for 0, the English form for any other language.
    return enUSLocale().toString(*date, localizedStringForLanguage(QStringLiteral("NOTICE_DATE_FORMAT"),
                                                                   languageType == 0 ? 0 : 1));
}

std::optional<std::optional<InitialDataLoader::NoticeList>>
InitialDataLoader::searchNotices(WebService &service, bool customer, int languageType, NSCustomResult &errorMsg,
                                 const OptionalText &screenId)
{
    TableResultConditionDto page;
    std::optional<NoticeList> notices =
        service.searchInformation(QString(), QString(), QString(), QString(), page, errorMsg, customer, screenId);
    // A reply without a result passes this test and counts as an answered search.
    if (isFailure(errorMsg))
        return std::nullopt;
    if (notices) {
        for (InformationDtos &notice : *notices)
            notice.displayStartDateTime = noticeDisplayDate(notice.displayStartDateTime, languageType);
    }
    // The return wraps the list in the outer optional, which then holds a value even when notices
    // is empty. This is how a caller tells a reply without a list from a failed search.
    return notices;
}

void InitialDataLoader::setValueToNotificationList(NSCustomResult errorMsg, InitialLoadView *view)
{
    SettingInfo *store = settings();
    const int language = store ? store->languageType() : 0;
    // Both searches share this helper and the method's own copy of the envelope. When the company
    // search fails, the customer search is not made.
    const auto search = [&](bool customer) -> std::optional<std::optional<NoticeList>> {
        auto notices = searchNotices(*m_deps.service, customer, language, errorMsg, std::nullopt);
        if (!notices) {
            const OptionalText title = localizedString(QStringLiteral("ERR_PROCCESS_TITLE"));
            const OptionalText message = errorMsg.message;
            // The texts are captured by value, and the thread goes on once showAlert has returned.
            // Without a view the failure shows no alert.
            if (view)
                platform::runOnMainAndWait([view, title, message] { view->showAlert(title, message); });
        }
        return notices;
    };
    const auto general = search(false);
    if (!general)
        return;
    m_notificationList.set(*general);
    const auto customer = search(true);
    if (!customer)
        return;
    m_notificationListCustomer.set(*customer);
}

void InitialDataLoader::createFileConfig()
{
    // Only the presence of the resource is tested here; this method does not open it.
    if (!platform::Bundle::resourcePath(QStringLiteral("config"), QStringLiteral("xml")).isNull())
        settingCurrencyPairRightFormat();
}

void InitialDataLoader::settingCurrencyPairRightFormat()
{
    Configuration &config = Configuration::getConfiguration();
    const DataProvider::StoredMarketConditionList stored = m_deps.cache->getSoftArrMarketConditionStoredForCalculating();
    const auto toRecords = [](const DataProvider::StoredMarketConditionList &found) {
        Configuration::PairRecordList records;
        for (const auto &mc : found)
            records.append(pairRecordOf(*mc));
        return records;
    };
    // Both default lists take the same path: matched with the stored pairs, turned into records,
    // then set as the configuration's current list.
    config.setRatePanelCurrencyPair(toRecords(Configuration::matchPairs(config.getRatePanelCurrencyPairDefault(), stored)));
    config.setRateListCurrencyPair(toRecords(Configuration::matchPairs(config.getRateListCurrencyPairDefault(), stored)));
}
