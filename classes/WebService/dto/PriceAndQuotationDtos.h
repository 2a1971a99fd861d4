#pragma once
// The price row of one pair, and the current price carried by a tick-log reply.
#include <QJsonObject>
#include <QtGlobal>
#include "WebService/dto/LazyFixedText.h"
#include "platform/Types.h"

struct PriceAndQuotationDtos
{
    // From the service.
    OptionalText symbolCode;
    OptionalText seq;
    OptionalText bidRate;
    OptionalText askRate;
    // The rate chain leaves it to be made when first read.
    LazyFixedText changeRatio;
    OptionalText openPrice;
    OptionalText highPrice;
    OptionalText lowPrice;
    OptionalText closePrice;
    OptionalText highTime;
    OptionalText lowTime;
    OptionalText previousClosePrice;
    OptionalText calcTime;
    // Display fields filled by the client.
    OptionalText strUnit;
    OptionalText currpairText;
    OptionalText strRateTimeHigh;
    OptionalText strRateTimeLow;
    OptionalText strTimeCal;
    // Lot quantity the rate screens attach to the row; never from the service.
    qint64 lot = 0;

    // Reads the thirteen service fields; the display fields stay unset.
    static PriceAndQuotationDtos fromJson(const QJsonObject &object);
};

struct SingleNowPriceDto
{
    OptionalText symbolCode;
    OptionalText seq;
    OptionalText changeRatio;
    OptionalText calcTime;
    OptionalText bidRate;
    OptionalText askRate;
    OptionalText openPrice;
    OptionalText highPrice;
    OptionalText lowPrice;

    static SingleNowPriceDto fromJson(const QJsonObject &object);
};
