#pragma once
// One pushed rate of one pair, built from one piece of an "MKT" line's "r".
#include <QList>
#include <memory>
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "push/PushData.h"

struct RatePushData : PushData
{
    OptionalText _symbolCode;
    OptionalText _calcTime;
    OptionalText _askRate;
    OptionalText _bidRate;
    OptionalText _seq;
    // Attached by the push dispatch (null when built).
    std::shared_ptr<const MarketConditionDtos> marketCondition;

    // A piece is "code,time,ask,bid,seq" (further fields ignored). With fewer
    // than five fields the five stay without value; _kind is "MKT" always.
    static RatePushData initWithString(const QString &piece);
    // _symbolCode, _askRate and _bidRate from a rate row; the rest stay unset.
    static RatePushData initWithRate(const PriceAndQuotationDtos &row);
    // One record per ";"-separated piece of the line's "r", in order (an empty
    // piece after a trailing ";" gives a record without fields).
    static QList<RatePushData> listFromLine(const QJsonObject &line);
};
