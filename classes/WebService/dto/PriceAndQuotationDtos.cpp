#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
using F = JsonFields::TextField<PriceAndQuotationDtos>;
constexpr F kFields[] = {
    {&PriceAndQuotationDtos::symbolCode, "symbolCode"},
    {&PriceAndQuotationDtos::seq, "seq"},
    {&PriceAndQuotationDtos::bidRate, "bidRate"},
    {&PriceAndQuotationDtos::askRate, "askRate"},
    {&PriceAndQuotationDtos::openPrice, "openPrice"},
    {&PriceAndQuotationDtos::highPrice, "highPrice"},
    {&PriceAndQuotationDtos::lowPrice, "lowPrice"},
    {&PriceAndQuotationDtos::closePrice, "closePrice"},
    {&PriceAndQuotationDtos::highTime, "highTime"},
    {&PriceAndQuotationDtos::lowTime, "lowTime"},
    {&PriceAndQuotationDtos::previousClosePrice, "previousClosePrice"},
    {&PriceAndQuotationDtos::calcTime, "calcTime"},
};

using N = JsonFields::TextField<SingleNowPriceDto>;
constexpr N kNowFields[] = {
    {&SingleNowPriceDto::symbolCode, "symbolCode"},
    {&SingleNowPriceDto::seq, "seq"},
    {&SingleNowPriceDto::changeRatio, "changeRatio"},
    {&SingleNowPriceDto::calcTime, "calcTime"},
    {&SingleNowPriceDto::bidRate, "bidRate"},
    {&SingleNowPriceDto::askRate, "askRate"},
    {&SingleNowPriceDto::openPrice, "openPrice"},
    {&SingleNowPriceDto::highPrice, "highPrice"},
    {&SingleNowPriceDto::lowPrice, "lowPrice"},
};
} // namespace

PriceAndQuotationDtos PriceAndQuotationDtos::fromJson(const QJsonObject &object)
{
    PriceAndQuotationDtos r;
    JsonFields::readFields(r, object, kFields);
    r.changeRatio = JsonFields::textOf(object.value(QLatin1StringView("changeRatio")));
    return r;
}

SingleNowPriceDto SingleNowPriceDto::fromJson(const QJsonObject &object)
{
    SingleNowPriceDto r;
    JsonFields::readFields(r, object, kNowFields);
    return r;
}
