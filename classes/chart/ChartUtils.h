#pragma once
// Pushed rates folded into the cached bar series. Every function runs on the
// push calculation thread, the only thread that changes a stored series, and
// makes every change of the bars (bars added, replaced or removed, and the
// marks on them) under the series lock, which chart screens take to copy.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include "platform/Lock.h"
#include "push/ChartSavedData.h"

class ChartUtils
{
public:
    ChartUtils() = delete;

    // Folds one rate (calcTime, askRate, bidRate) into the bars of a series of
    // the making type bidAsk (9 bid and ask, 5 bid, 4 ask) and the chart type
    // ashi (1 tick, 7 day, 8 week, 9 month, the other codes up to 14
    // intraday). A rate without a readable time, a series without bars, or
    // a chart type code outside 1 to 14 changes nothing.
    static void processingRate(const ChartRateRow &rate, QList<CandleData> &resultSavedInto,
                               platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                               const QString &ashi);
    // Replays the rates kept while the series loaded: from the first one not
    // older than the start of the newest bar, in list order.
    static void processingCachedRate(const QList<ChartRateRow> &rates, QList<CandleData> &resultSavedInto,
                                     platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                                     const QString &ashi);

    // Adds a bar under the lock, by time or by number.
    static void addItem(const CandleData &item, QList<CandleData> &array, platform::LockObject &chartSavedDataForSync,
                        bool addByTime);
    // The caller holds the series lock. By time: the same start replaces the
    // newest bar, a later start adds a new newest bar (dropping the oldest at
    // the most bars), an earlier start is dropped. By number: always added
    // as the newest bar, dropping the oldest at the most bars.
    static void addItemByTime(const CandleData &item, QList<CandleData> &array);
    static void addItemByNumber(const CandleData &item, QList<CandleData> &array);

    // The bar length in seconds of a chart type code; 0 for the tick code
    // and for codes outside 2 to 14 (a month counts 30 days).
    static double getRecentIntervalFromAshi(int chartType);

    // Where the day, week and month rules read the business days
    // ("yyyy.MM.dd", the first the current one). The chart model installs
    // the service client's list; without one the rate's own trading day serves.
    static void setBusinessDayListProvider(std::function<QStringList()> provider);
};
