#pragma once
// Bars, rates and series for the chart model tests. Times are the service's
// Tokyo wall-clock texts ("yyyy.MM.dd.HH.mm.ss").
#include <gtest/gtest.h>
#include <QString>
#include "chartmodel/bars/ChartTime.h"
#include "push/chart/ChartSavedData.h"

inline ChartTime tokyo(const char *text)
{
    const std::optional<ChartTime> time = chartTimeFromServerText(QString::fromLatin1(text));
    EXPECT_TRUE(time.has_value()) << text;
    return time.value_or(0);
}

inline ChartRateRow rateRow(const QString &calcTime, double ask, double bid,
                            const QString &symbolCode = QStringLiteral("1"))
{
    auto row = std::make_shared<PriceAndQuotationDtos>();
    row->symbolCode = symbolCode;
    row->calcTime = calcTime;
    row->askRate = QString::number(ask, 'f', 3);
    row->bidRate = QString::number(bid, 'f', 3);
    return row;
}

inline ChartRateRow rateRow(const char *calcTime, double ask, double bid)
{
    return rateRow(QString::fromLatin1(calcTime), ask, bid);
}

// The service text of a time ("yyyy.MM.dd.HH.mm.ss", Tokyo).
inline QString serverText(ChartTime time)
{
    return chartDateTime(time).toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
}
