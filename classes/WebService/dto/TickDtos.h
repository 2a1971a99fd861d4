#pragma once
// Tick series of the tick-log reply.
#include <QJsonObject>
#include <QList>
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "platform/Types.h"

// One tick.
struct TickLogDtos
{
    OptionalText seq;
    // Dotted date-time text.
    OptionalText calcTime;
    OptionalText askRate;
    OptionalText bidRate;

    static TickLogDtos fromJson(const QJsonObject &object);
};

// One tick series.
struct TickDtos
{
    // One tick per object element of "tickLogDtos", in the order received.
    QList<TickLogDtos> tickLogDtos;
    OptionalText tickLogDtosCnt;
    // The pair's current price, read from the series object itself.
    SingleNowPriceDto rateDto;
    OptionalText symbolCode;
    OptionalText chartType;
    OptionalText makingType;

    static TickDtos fromJson(const QJsonObject &object);
};
