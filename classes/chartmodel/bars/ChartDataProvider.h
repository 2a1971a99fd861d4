#pragma once
// The process-wide bar cache: one series per pair, chart type and making
// type that a chart has asked for, loaded once from the trading service and
// kept current by every pushed rate for the rest of the process's life.
// Charts get deep copies; only the push calculation changes a stored series.
//
// Locks, always taken in this order and never the other way round:
//  1. the data storage lock: lookups, stores and key scans of the storage,
//     and the copy of a series made while it is looked up;
//  2. the series lock of one series (ChartSavedData::chartSavedDataForSync).
// The loading lock (the loading keys and the rates kept for them) is held
// together with another lock only while a loaded series is stored: the data
// storage lock and the new series' own lock are then taken inside it, and
// no one takes the loading lock while holding either.
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/TickDtos.h"
#include "platform/Lock.h"
#include "push/chart/ChartFeed.h"
#include "push/chart/ChartSavedData.h"

class ChartDataRequester;
struct NSCustomResult;
class WebService;

class ChartDataProvider
{
public:
    using DataStorage = QMap<QString, std::shared_ptr<ChartSavedData>>;

    // The one cache of the process, made on first use (also when several
    // threads ask at once).
    static ChartDataProvider *getDataProvider();
    // A snapshot of the data storage, taken under its lock.
    static DataStorage getDataStorage();

    ChartDataProvider(const ChartDataProvider &) = delete;
    ChartDataProvider &operator=(const ChartDataProvider &) = delete;

    // ---- Codes and keys ----
    // "<symbol> <chart type> <making type>".
    static QString seriesKey(const OptionalText &symbolCode, const OptionalText &chartType,
                             const OptionalText &makingType);
    // The past-search key: the three and the base date, without spaces.
    static QString pastSeriesKey(const PastChartDataDtos &info);
    // The interval in minutes as text ("1", "5", ... "1440", "10080",
    // "43200"); nothing for the tick code and for codes outside 2 to 14.
    static OptionalText chartTypeToAshi(int chartType);

    // ---- The cache ----
    // Every cached series of the pair (whole-text match of the key's first
    // part), for the push calculation: the series themselves, not copies.
    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const;
    // Counts the series stored (added or replaced), as ChartFeed::seriesChanges.
    quint64 seriesChanges() const { return m_seriesChanges.load(std::memory_order_acquire); }
    // YES while the key's load runs.
    bool checkDataIsLoading(const QString &key) const;

    // ---- Loading (background threads only: a load blocks for its requests) ----
    // A copy of the series of the request: the cached one, the one another
    // chart is loading (after waiting for it), or a new load. Nothing when
    // the load failed or the chart's key changed meanwhile. Sets the
    // request's cacheTime or cacheSeq to the empty text.
    std::shared_ptr<ChartSavedData> chartDataWithInfo(ChartDataDtos &info, ChartDataRequester *chart);
    // The series of a past-search request, never cached.
    std::shared_ptr<ChartSavedData> chartDataWithPastInfo(const PastChartDataDtos &info, ChartDataRequester *chart);
    // Loads the series of the request: the tick log for chart type "1", the
    // chart log otherwise.
    std::shared_ptr<ChartSavedData> getChartDataFromService(ChartDataDtos &info, ChartDataRequester *chart);
    // The loaders. A chart or tick series is stored in the cache; the stored
    // series is returned while the chart's key still equals the request's.
    std::shared_ptr<ChartSavedData> getChartLog(ChartDataDtos &info, ChartDataRequester *chart);
    std::shared_ptr<ChartSavedData> getTickLog(ChartDataDtos &info, ChartDataRequester *chart);
    std::shared_ptr<ChartSavedData> getPastChartLog(const PastChartDataDtos &info, ChartDataRequester *chart);

    // Keeps a pushed rate for the loading series of its pair (a chart
    // screen hands its pair's rates on the GUI thread, at the screens' rate
    // tick, while its load runs).
    void cacheRateUpdated(const ChartRateRow &rate);

    // ---- Turning points (ChartTurningPoints.cpp) ----
    // Marks the high and low turning points of the bars in place (the drawn
    // high and low; the making type takes no part).
    void calcTurningPoint(QList<CandleData> &data, int bidAsk) const;
    // The alternation pass, the last step of calcTurningPoint().
    void turningPointLogicSettlement(QList<CandleData> &data) const;
    // YES when no bar from start up to but not including end has a low below
    // (a high above) the value; YES for an empty range.
    bool isLowestInRangeStart(int start, int end, double value, const QList<CandleData> &array) const;
    bool isHighestInRangeStart(int start, int end, double value, const QList<CandleData> &array) const;

    // ---- Set-up ----
    // The service client the loads use (not owned; nullptr: loads give
    // nothing). A load asking the one it replaces is cut short, and this
    // returns once no load uses it any more, so the caller may then destroy it.
    void setService(WebService *service);
    // How long a load keeps asking before it gives up (15 s). Tests: a
    // negative limit is reached only when the test says so
    // (reachLoadTimeLimitsForTesting), so that it is kept on a clock the
    // test controls.
    void setLoadTimeLimit(double seconds);
    // Tests: the loads asking now have reached their limit; each gives up
    // at its next failed attempt.
    void reachLoadTimeLimitsForTesting();
    // How many charts wait for the running load of the key.
    int waitersFor(const QString &key) const;
    // Tests: called on the loading thread with the key of a loaded series
    // just before it is stored (empty: nothing is called).
    void setBeforeStoreForTesting(std::function<void(const QString &key)> hook);
    // Tests: the cache as a new process finds it (no series stored); only
    // while no load runs and no push calculation reads it.
    void forgetStoredSeriesForTesting();

private:
    ChartDataProvider() = default;

    enum class LogKind { Chart, Tick };
    using Attempt = std::function<std::shared_ptr<ChartSavedData>(WebService &, NSCustomResult &)>;
    // Asks again, after a growing pause, until an attempt gives a series, the
    // time limit has passed, stillWanted (when given) says no, or the client
    // is taken back or its requests have ended (nothing without a service
    // client).
    std::shared_ptr<ChartSavedData> askService(const Attempt &attempt,
                                               const std::function<bool()> &stillWanted = {}) const;

    // The series for a chart whose key still is the request's, nothing otherwise.
    static std::shared_ptr<ChartSavedData> forChart(const std::shared_ptr<ChartSavedData> &series,
                                                    ChartDataRequester *chart, const QString &key);
    // Turning points (not for ticks) and the newest bar open.
    void markLoaded(ChartSavedData &series, int makingType, bool turningPoints) const;
    std::shared_ptr<ChartSavedData> copyOfStored(const QString &key) const;
    // Runs a load whose key has been added to the loading keys.
    std::shared_ptr<ChartSavedData> loadClaimed(ChartDataDtos &info, ChartDataRequester *chart, const QString &key);
    std::shared_ptr<ChartSavedData> loadSeries(ChartDataDtos &info, ChartDataRequester *chart, const QString &key,
                                               LogKind kind);
    void addLoadingKey(const QString &key);
    // The key leaves the loading keys, its kept rates are dropped, and the
    // charts waiting for it go on.
    void endLoading(const QString &key);
    // Under the loading lock.
    void removeLoadingKey(const QString &key);
    // The loaded series stored with the rates kept for its key, and its load
    // ended.
    void storeLoaded(const QString &key, const std::shared_ptr<ChartSavedData> &series);
    void store(const QString &key, const std::shared_ptr<ChartSavedData> &series);
    static void deliveredTo(ChartDataRequester *chart);

    mutable platform::LockObject m_dataStorageLock;
    DataStorage m_dataStorage;
    // The pockets of the storage by symbol code (kept with it).
    QHash<QString, QList<ChartPocket>> m_pocketsBySymbol;
    // Moved under the data storage lock after each change of the two above.
    std::atomic<quint64> m_seriesChanges{0};

    // The loading lock guards these; m_loadEnded wakes the charts waiting.
    mutable std::mutex m_loadingLock;
    std::condition_variable m_loadEnded;
    QStringList _processingKeys;
    QHash<QString, int> m_waiters;
    QHash<QString, QList<ChartRateRow>> _dicRateUpdated;

    // The service client, the loads asking it and the source that cuts them
    // short when it is replaced; all under m_serviceLock.
    mutable std::mutex m_serviceLock;
    mutable std::condition_variable m_serviceIdle;
    WebService *m_service = nullptr;
    mutable int m_serviceUsers = 0;
    std::stop_source m_serviceStop;
    std::atomic<double> m_loadTimeLimit{15.0};
    // How often a test has reached the limits (reachLoadTimeLimitsForTesting).
    std::atomic<quint64> m_limitsReached{0};
    platform::Atomic<std::function<void(const QString &)>> m_beforeStore;
};
