#pragma once
// Bar series of the charts and the request blocks that ask for them.
#include <QJsonObject>
#include <QList>
#include "platform/Types.h"

// Request block of the chart log and the tick log.
struct ChartDataDtos
{
    OptionalText maxCount;
    OptionalText cacheTime;
    OptionalText cacheSeq;
    OptionalText symbolCode;
    // Interval code: 1 tick, 2 one minute, ... 7 day, 8 week, 9 month, ...
    OptionalText chartType;
    // Price side: 4 ask, 5 bid, 9 bid and ask.
    OptionalText makingType;

    // As the chart log sends it: "symbolCode", "chartType", "makingType",
    // "maxCount", "cacheTime" (unset fields as "").
    QJsonObject toChartLogJson() const;
    // As the tick log sends it: "symbolCode", "chartType", "makingType",
    // "maxCount", "cacheSeq" (unset fields as "").
    QJsonObject toTickLogJson() const;
};

// Request block of the past chart log.
struct PastChartDataDtos
{
    OptionalText futureCount;
    OptionalText pastCount;
    // "yyyy.MM.dd".
    OptionalText baseDate;
    OptionalText symbolCode;
    OptionalText chartType;
    OptionalText makingType;

    // All six keys (unset fields as "").
    QJsonObject toJson() const;
};

// One bar.
struct ChartLogDtos
{
    // Dotted server date-time text.
    OptionalText logTime;
    // Key "fixedFlg": whether the bar is complete.
    OptionalText fixedFlag;
    OptionalText askOpenPrice;
    OptionalText askHighPrice;
    OptionalText askLowPrice;
    OptionalText askClosePrice;
    OptionalText bidOpenPrice;
    OptionalText bidHighPrice;
    OptionalText bidLowPrice;
    OptionalText bidClosePrice;

    static ChartLogDtos fromJson(const QJsonObject &object);
};

// A bar that knows its pair (today's bar of each pair in the data cache).
struct OHLCData : ChartLogDtos
{
    OptionalText symbolCode;

    // The first bar of a series with the series' pair code.
    static OHLCData fromBar(const ChartLogDtos &bar, const OptionalText &symbolCode);
};

// One bar series of a chart-log or past-chart-log reply.
struct ChartDtos
{
    OptionalText chartLogDtosCnt;
    // One bar per object element of "chartLogDtos", in the order received;
    // the count only sizes the list.
    QList<ChartLogDtos> chartLogDtos;
    OptionalText symbolCode;
    OptionalText chartType;
    OptionalText makingType;

    static ChartDtos fromJson(const QJsonObject &object);
};
