#include "chartmodel/bars/ChartDataProvider.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <chrono>
#include <condition_variable>
#include <limits>
#include "WebService/ConnectionUtils.h"
#include "WebService/WebService.h"
#include "chartmodel/bars/ChartDataRequester.h"
#include "chartmodel/bars/ChartTime.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "platform/Cancellation.h"

namespace {

const QString kClassName = QStringLiteral("ChartDataProvider");
// The pause after a failed or empty answer doubles from the first to the
// longest, so that a request the service has no data for is asked a few
// times a second at first and once a second later, not as fast as the
// replies come back.
constexpr auto kFirstRetryPause = std::chrono::milliseconds(50);
constexpr auto kLongestRetryPause = std::chrono::milliseconds(1000);

enum class LabelFormat { YearMonth, MonthDay, Hour };

LabelFormat labelFormatOf(int chartType)
{
    switch (chartType) {
    case 7:
    case 8:
    case 9:
        return LabelFormat::YearMonth;
    case 5:
    case 6:
    case 11:
    case 12:
    case 13:
    case 14:
        return LabelFormat::MonthDay;
    default:
        return LabelFormat::Hour;
    }
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "yy/MM", "MM/dd" or "HH" of the Tokyo wall clock.
QString labelText(ChartTime time, LabelFormat format)
{
    const ChartWallClock wall = chartWallClock(time);
    switch (format) {
    case LabelFormat::YearMonth:
        return twoDigits(wall.year % 100) + u'/' + twoDigits(wall.month);
    case LabelFormat::MonthDay:
        return twoDigits(wall.month) + u'/' + twoDigits(wall.day);
    case LabelFormat::Hour:
        break;
    }
    return twoDigits(wall.hour);
}

// The bar of one chart-log entry by making type: 9 the midpoints with the
// bid and ask values beside them, 5 the bid, any other code the ask.
CandleData barFromEntry(const ChartLogDtos &entry, int makingType, ChartTime start)
{
    const double askOpen = leadingDouble(entry.askOpenPrice);
    const double askHigh = leadingDouble(entry.askHighPrice);
    const double askLow = leadingDouble(entry.askLowPrice);
    const double askClose = leadingDouble(entry.askClosePrice);
    const double bidOpen = leadingDouble(entry.bidOpenPrice);
    const double bidHigh = leadingDouble(entry.bidHighPrice);
    const double bidLow = leadingDouble(entry.bidLowPrice);
    const double bidClose = leadingDouble(entry.bidClosePrice);
    if (makingType == 9) {
        CandleData bar((bidLow + askLow) / 2, (bidHigh + askHigh) / 2, (bidOpen + askOpen) / 2,
                       (bidClose + askClose) / 2, start);
        bar.bidLow = bidLow;
        bar.bidHigh = bidHigh;
        bar.bidOpen = bidOpen;
        bar.bidClose = bidClose;
        bar.askLow = askLow;
        bar.askHigh = askHigh;
        bar.askOpen = askOpen;
        bar.askClose = askClose;
        return bar;
    }
    if (makingType == 5)
        return CandleData(bidLow, bidHigh, bidOpen, bidClose, start);
    return CandleData(askLow, askHigh, askOpen, askClose, start);
}

CandleData barFromTick(const TickLogDtos &tick, int makingType, ChartTime time)
{
    const double ask = leadingDouble(tick.askRate);
    const double bid = leadingDouble(tick.bidRate);
    CandleData bar;
    if (makingType == 9) {
        bar.open = bar.high = bar.low = bar.close = (ask + bid) / 2;
        bar.askOpen = bar.askHigh = bar.askLow = bar.askClose = ask;
        bar.bidOpen = bar.bidHigh = bar.bidLow = bar.bidClose = bid;
    } else {
        bar.open = bar.high = bar.low = bar.close = makingType == 5 ? bid : ask;
    }
    bar.date = time;
    bar.dateMax = time + 1;
    return bar;
}

// The newest kChartSeriesMaxBars of the bars (oldest first) as a series,
// index 0 the newest; nothing for no bars.
std::shared_ptr<ChartSavedData> seriesOf(const QList<CandleData> &oldestFirst)
{
    if (oldestFirst.isEmpty())
        return nullptr;
    auto series = std::make_shared<ChartSavedData>();
    platform::Locker locker(series->chartSavedDataForSync);
    const qsizetype count = std::min(oldestFirst.size(), kChartSeriesMaxBars);
    series->dataArrayChart.reserve(count);
    for (qsizetype i = oldestFirst.size() - 1; i >= oldestFirst.size() - count; --i)
        series->dataArrayChart.append(oldestFirst.at(i));
    return series;
}

struct ChartLogRules
{
    int chartType = 0;
    int makingType = 0;
    LabelFormat labels = LabelFormat::Hour;
    bool takeFixedFlag = true;
};

// The bars of a chart-log reply, or nothing when the attempt failed: no
// series, no entries, a last entry without its time, or no entry whose time
// reads. Entries whose time does not read are left out.
std::shared_ptr<ChartSavedData> seriesFromChartLog(const std::optional<QList<ChartDtos>> &reply,
                                                   const ChartLogRules &rules)
{
    if (!reply || reply->isEmpty())
        return nullptr;
    const QList<ChartLogDtos> &entries = reply->first().chartLogDtos;
    if (entries.isEmpty() || !entries.last().logTime)
        return nullptr;
    const double length = leadingInt(ChartDataProvider::chartTypeToAshi(rules.chartType)) * 60.0;
    QList<CandleData> bars;
    bars.reserve(entries.size());
    QString label;
    for (const ChartLogDtos &entry : entries) {
        const std::optional<ChartTime> start = chartTimeFromServerText(entry.logTime);
        if (!start)
            continue;
        CandleData bar = barFromEntry(entry, rules.makingType, *start);
        const QString text = labelText(*start, rules.labels);
        if (text != label) {
            label = text;
            bar.sDate = rules.labels == LabelFormat::Hour ? text + QStringLiteral(":00") : text;
        }
        bar.dateMax = *start + length;
        if (rules.takeFixedFlag)
            bar.fixedFlag = leadingInt(entry.fixedFlag);
        bars.append(bar);
    }
    return seriesOf(bars);
}

std::shared_ptr<ChartSavedData> seriesFromTickLog(const std::optional<QList<TickDtos>> &reply, int makingType)
{
    if (!reply || reply->isEmpty())
        return nullptr;
    const QList<TickLogDtos> &ticks = reply->first().tickLogDtos;
    if (ticks.isEmpty() || !ticks.last().calcTime)
        return nullptr;
    QList<CandleData> bars;
    bars.reserve(ticks.size());
    for (const TickLogDtos &tick : ticks)
        if (const std::optional<ChartTime> time = chartTimeFromServerText(tick.calcTime))
            bars.append(barFromTick(tick, makingType, *time));
    return seriesOf(bars);
}

bool isLater(const ChartRateRow &rate, const ChartRateRow &than)
{
    const std::optional<ChartTime> a = rate ? chartTimeFromServerText(rate->calcTime) : std::nullopt;
    const std::optional<ChartTime> b = than ? chartTimeFromServerText(than->calcTime) : std::nullopt;
    return a && b && *a > *b;
}

} // namespace

ChartDataProvider *ChartDataProvider::getDataProvider()
{
    static ChartDataProvider provider;
    return &provider;
}

ChartDataProvider::DataStorage ChartDataProvider::getDataStorage()
{
    ChartDataProvider *provider = getDataProvider();
    platform::Locker locker(provider->m_dataStorageLock);
    return provider->m_dataStorage;
}

QString ChartDataProvider::seriesKey(const OptionalText &symbolCode, const OptionalText &chartType,
                                     const OptionalText &makingType)
{
    return textOrEmpty(symbolCode) + u' ' + textOrEmpty(chartType) + u' ' + textOrEmpty(makingType);
}

QString ChartDataProvider::pastSeriesKey(const PastChartDataDtos &info)
{
    return textOrEmpty(info.symbolCode) + textOrEmpty(info.chartType) + textOrEmpty(info.makingType)
        + textOrEmpty(info.baseDate);
}

OptionalText ChartDataProvider::chartTypeToAshi(int chartType)
{
    switch (chartType) {
    case 2:
        return QStringLiteral("1");
    case 3:
        return QStringLiteral("5");
    case 4:
        return QStringLiteral("15");
    case 5:
        return QStringLiteral("30");
    case 6:
        return QStringLiteral("60");
    case 7:
        return QStringLiteral("1440");
    case 8:
        return QStringLiteral("10080");
    case 9:
        return QStringLiteral("43200");
    case 10:
        return QStringLiteral("10");
    case 11:
        return QStringLiteral("120");
    case 12:
        return QStringLiteral("240");
    case 13:
        return QStringLiteral("480");
    case 14:
        return QStringLiteral("720");
    default:
        return std::nullopt;
    }
}

QList<ChartPocket> ChartDataProvider::chartDataPocketsWithSymbolCode(const QString &symbolCode) const
{
    platform::Locker locker(m_dataStorageLock);
    return m_pocketsBySymbol.value(symbolCode);
}

bool ChartDataProvider::checkDataIsLoading(const QString &key) const
{
    std::lock_guard<std::mutex> locker(m_loadingLock);
    return _processingKeys.contains(key);
}

std::shared_ptr<ChartSavedData> ChartDataProvider::copyOfStored(const QString &key) const
{
    platform::Locker locker(m_dataStorageLock);
    const auto it = m_dataStorage.constFind(key);
    return it == m_dataStorage.cend() ? nullptr : it.value()->copy();
}

void ChartDataProvider::deliveredTo(ChartDataRequester *chart)
{
    if (!chart)
        return;
    chart->setNeedCachingRate(false);
    chart->setIsResetData(false);
}

std::shared_ptr<ChartSavedData> ChartDataProvider::chartDataWithInfo(ChartDataDtos &info, ChartDataRequester *chart)
{
    const QString key = seriesKey(info.symbolCode, info.chartType, info.makingType);
    if (auto stored = copyOfStored(key)) {
        deliveredTo(chart);
        return stored;
    }
    {
        // Testing for a running load and starting one is one step, so two
        // charts asking at once share one load.
        std::unique_lock<std::mutex> locker(m_loadingLock);
        if (_processingKeys.contains(key)) {
            ++m_waiters[key];
            m_loadEnded.wait(locker, [&] { return !_processingKeys.contains(key); });
            if (--m_waiters[key] == 0)
                m_waiters.remove(key);
            locker.unlock();
            deliveredTo(chart);
            return copyOfStored(key);
        }
        _processingKeys.append(key);
    }
    // A load that ended between the lookup and the start has stored the series.
    if (auto stored = copyOfStored(key)) {
        endLoading(key);
        deliveredTo(chart);
        return stored;
    }
    const auto loaded = loadClaimed(info, chart, key);
    return loaded ? loaded->copy() : nullptr;
}

std::shared_ptr<ChartSavedData> ChartDataProvider::chartDataWithPastInfo(const PastChartDataDtos &info,
                                                                         ChartDataRequester *chart)
{
    return getPastChartLog(info, chart);
}

std::shared_ptr<ChartSavedData> ChartDataProvider::getChartDataFromService(ChartDataDtos &info,
                                                                           ChartDataRequester *chart)
{
    if (textOrEmpty(info.chartType) == u"1")
        return getTickLog(info, chart);
    return getChartLog(info, chart);
}

std::shared_ptr<ChartSavedData> ChartDataProvider::getChartLog(ChartDataDtos &info, ChartDataRequester *chart)
{
    const QString key = seriesKey(info.symbolCode, info.chartType, info.makingType);
    addLoadingKey(key);
    return loadSeries(info, chart, key, LogKind::Chart);
}

std::shared_ptr<ChartSavedData> ChartDataProvider::getTickLog(ChartDataDtos &info, ChartDataRequester *chart)
{
    const QString key = seriesKey(info.symbolCode, info.chartType, info.makingType);
    addLoadingKey(key);
    return loadSeries(info, chart, key, LogKind::Tick);
}

std::shared_ptr<ChartSavedData> ChartDataProvider::loadClaimed(ChartDataDtos &info, ChartDataRequester *chart,
                                                               const QString &key)
{
    return loadSeries(info, chart, key, textOrEmpty(info.chartType) == u"1" ? LogKind::Tick : LogKind::Chart);
}

std::shared_ptr<ChartSavedData> ChartDataProvider::askService(const Attempt &attempt,
                                                              const std::function<bool()> &stillWanted) const
{
    WebService *service = nullptr;
    std::stop_token takenBack;
    {
        std::lock_guard<std::mutex> locker(m_serviceLock);
        if (!m_service)
            return nullptr;
        service = m_service;
        takenBack = m_serviceStop.get_token();
        ++m_serviceUsers;
    }
    // The client stays while this load uses it: setService waits for the
    // count to drop, and stops the token first so that a request under way
    // ends at once.
    const auto release = qScopeGuard([this] {
        std::lock_guard<std::mutex> locker(m_serviceLock);
        if (--m_serviceUsers == 0)
            m_serviceIdle.notify_all();
    });
    // The load gives up as well once the client's requests have ended (the
    // program ends: every attempt would be refused), so that the session's
    // end, which waits for the loads, does not wait through their retries.
    const platform::EitherStop either(takenBack, service->mConnector().endOfRequests());
    const std::stop_token stop = either.token();
    const platform::CancelScope scope(stop);
    const double limit = m_loadTimeLimit.load();
    const qint64 limitMs = qint64(limit * 1000.0);
    const quint64 reachedBefore = m_limitsReached.load();
    QElapsedTimer started;
    started.start();
    // (A negative limit: reached when a test says so.)
    const auto msLeft = [&]() -> qint64 {
        if (limit >= 0)
            return limitMs - started.elapsed();
        return m_limitsReached.load() != reachedBefore ? 0 : std::numeric_limits<qint64>::max();
    };
    auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(kFirstRetryPause);
    std::mutex pauseLock;
    std::condition_variable_any pauseEnded;
    for (;;) {
        // Each attempt starts afresh: nothing of a failed one is kept.
        NSCustomResult errorMsg;
        if (std::shared_ptr<ChartSavedData> series = attempt(*service, errorMsg))
            return series;
        const qint64 left = msLeft();
        if (stop.stop_requested() || left <= 0 || (stillWanted && !stillWanted()))
            return nullptr;
        // The pause ends early when the service client is taken back or its
        // requests end.
        std::unique_lock<std::mutex> locker(pauseLock);
        pauseEnded.wait_for(locker, stop, std::min(pause, std::chrono::milliseconds(left)), [] { return false; });
        if (stop.stop_requested())
            return nullptr;
        pause = std::min(pause * 2, std::chrono::duration_cast<std::chrono::milliseconds>(kLongestRetryPause));
    }
}

std::shared_ptr<ChartSavedData> ChartDataProvider::forChart(const std::shared_ptr<ChartSavedData> &series,
                                                            ChartDataRequester *chart, const QString &key)
{
    if (!chart || chart->chartKey() != key)
        return nullptr;
    deliveredTo(chart);
    return series;
}

void ChartDataProvider::markLoaded(ChartSavedData &series, int makingType, bool turningPoints) const
{
    platform::Locker locker(series.chartSavedDataForSync);
    if (turningPoints)
        calcTurningPoint(series.dataArrayChart, makingType);
    series.dataArrayChart.first().fakeFixedFlag = 0;
}

std::shared_ptr<ChartSavedData> ChartDataProvider::loadSeries(ChartDataDtos &info, ChartDataRequester *chart,
                                                              const QString &key, LogKind kind)
{
    ChartLogRules rules;
    rules.chartType = leadingInt(info.chartType);
    rules.makingType = leadingInt(info.makingType);
    rules.labels = labelFormatOf(rules.chartType);
    const OptionalText screenId = methodTag(kClassName,
                                            kind == LogKind::Tick ? QStringLiteral("getTickLog:forChart:")
                                                                  : QStringLiteral("getChartLog:forChart:"));
    const QString none = QStringLiteral("");
    // A chart that moved on to another series wants this one no more; the
    // load still ends with the answer in hand, for the cache, but asks no
    // more once no chart waits for it.
    const auto stillWanted = [&] { return !chart || chart->chartKey() == key || waitersFor(key) > 0; };
    const std::shared_ptr<ChartSavedData> series = askService(
        [&](WebService &service, NSCustomResult &errorMsg) {
            if (kind == LogKind::Tick) {
                info.cacheSeq = QStringLiteral("");
                return seriesFromTickLog(service.getTickLog({info}, none, none, none, errorMsg, screenId),
                                         rules.makingType);
            }
            info.cacheTime = QStringLiteral("");
            return seriesFromChartLog(service.getChartLog({info}, none, none, none, errorMsg, screenId), rules);
        },
        stillWanted);
    if (!series) {
        endLoading(key);
        return nullptr;
    }
    markLoaded(*series, rules.makingType, kind == LogKind::Chart);
    if (const auto hook = m_beforeStore.get())
        hook(key);
    storeLoaded(key, series);
    return forChart(series, chart, key);
}

void ChartDataProvider::storeLoaded(const QString &key, const std::shared_ptr<ChartSavedData> &series)
{
    {
        // The rates kept during the load go with the series; the push
        // calculation replays them on the next rate of the pair. Taking them,
        // storing the series and ending the load are one step for
        // cacheRateUpdated: a rate it kept after the take but before the
        // store would be dropped with the loading key, though the push
        // calculation, finding no series, had not folded it either. (The
        // series is new: nobody else can hold its lock.)
        std::lock_guard<std::mutex> locker(m_loadingLock);
        {
            platform::Locker seriesLocker(series->chartSavedDataForSync);
            series->cachedRate = _dicRateUpdated.take(key);
            series->isFirstCaculatedData = !series->cachedRate.isEmpty();
        }
        store(key, series);
        removeLoadingKey(key);
    }
    m_loadEnded.notify_all();
}

std::shared_ptr<ChartSavedData> ChartDataProvider::getPastChartLog(const PastChartDataDtos &info,
                                                                   ChartDataRequester *chart)
{
    ChartLogRules rules;
    rules.chartType = leadingInt(info.chartType);
    rules.makingType = leadingInt(info.makingType);
    rules.labels = LabelFormat::YearMonth;
    rules.takeFixedFlag = false;
    const OptionalText screenId = methodTag(kClassName, QStringLiteral("getPastChartLog:forChart:"));
    const QString none = QStringLiteral("");
    const std::shared_ptr<ChartSavedData> series = askService([&](WebService &service, NSCustomResult &errorMsg) {
        return seriesFromChartLog(service.getPastChartLog({info}, none, none, none, errorMsg, screenId), rules);
    });
    if (!series)
        return nullptr;
    markLoaded(*series, rules.makingType, true);
    return forChart(series, chart, pastSeriesKey(info));
}

void ChartDataProvider::cacheRateUpdated(const ChartRateRow &rate)
{
    if (!rate || !rate->symbolCode)
        return;
    const QString &symbolCode = *rate->symbolCode;
    std::lock_guard<std::mutex> locker(m_loadingLock);
    for (const QString &key : std::as_const(_processingKeys)) {
        if (QStringView(key).left(key.indexOf(u' ')) != symbolCode)
            continue;
        auto kept = _dicRateUpdated.find(key);
        if (kept == _dicRateUpdated.end()) {
            // The first rate kept goes to this key only.
            _dicRateUpdated.insert(key, {rate});
            return;
        }
        if (isLater(rate, kept->last()))
            kept->append(rate);
    }
}

int ChartDataProvider::waitersFor(const QString &key) const
{
    std::lock_guard<std::mutex> locker(m_loadingLock);
    return m_waiters.value(key);
}

void ChartDataProvider::addLoadingKey(const QString &key)
{
    std::lock_guard<std::mutex> locker(m_loadingLock);
    _processingKeys.append(key);
}

void ChartDataProvider::endLoading(const QString &key)
{
    {
        std::lock_guard<std::mutex> locker(m_loadingLock);
        removeLoadingKey(key);
    }
    m_loadEnded.notify_all();
}

void ChartDataProvider::removeLoadingKey(const QString &key)
{
    _processingKeys.removeOne(key);
    if (!_processingKeys.contains(key))
        _dicRateUpdated.remove(key);
}

void ChartDataProvider::store(const QString &key, const std::shared_ptr<ChartSavedData> &series)
{
    const QStringList parts = key.split(u' ');
    platform::Locker locker(m_dataStorageLock);
    const bool isNew = !m_dataStorage.contains(key);
    m_dataStorage.insert(key, series);
    QList<ChartPocket> &pockets = m_pocketsBySymbol[parts.value(0)];
    if (isNew) {
        pockets.append(ChartPocket{parts.value(1), parts.value(2), key, series});
    } else {
        for (ChartPocket &pocket : pockets)
            if (pocket.key == key)
                pocket.savedData = series;
    }
    m_seriesChanges.fetch_add(1, std::memory_order_acq_rel);
}

void ChartDataProvider::setService(WebService *service)
{
    std::unique_lock<std::mutex> locker(m_serviceLock);
    if (service == m_service)
        return;
    m_serviceStop.request_stop();
    m_serviceIdle.wait(locker, [this] { return m_serviceUsers == 0; });
    m_service = service;
    m_serviceStop = std::stop_source();
}

void ChartDataProvider::setBeforeStoreForTesting(std::function<void(const QString &key)> hook)
{
    m_beforeStore.set(std::move(hook));
}

void ChartDataProvider::forgetStoredSeriesForTesting()
{
    platform::Locker locker(m_dataStorageLock);
    m_dataStorage.clear();
    m_pocketsBySymbol.clear();
    m_seriesChanges.fetch_add(1, std::memory_order_acq_rel);
}

void ChartDataProvider::setLoadTimeLimit(double seconds)
{
    m_loadTimeLimit.store(seconds);
}

void ChartDataProvider::reachLoadTimeLimitsForTesting()
{
    m_limitsReached.fetch_add(1);
}
