#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
using ChartLogDtos_F = JsonFields::TextField<ChartLogDtos>;
constexpr ChartLogDtos_F kFields[] = {
    {&ChartLogDtos::logTime, "logTime"},
    {&ChartLogDtos::fixedFlag, "fixedFlg"},
    {&ChartLogDtos::askOpenPrice, "askOpenPrice"},
    {&ChartLogDtos::askHighPrice, "askHighPrice"},
    {&ChartLogDtos::askLowPrice, "askLowPrice"},
    {&ChartLogDtos::askClosePrice, "askClosePrice"},
    {&ChartLogDtos::bidOpenPrice, "bidOpenPrice"},
    {&ChartLogDtos::bidHighPrice, "bidHighPrice"},
    {&ChartLogDtos::bidLowPrice, "bidLowPrice"},
    {&ChartLogDtos::bidClosePrice, "bidClosePrice"},
};
using ChartDataDtos_F = JsonFields::TextField<ChartDataDtos>;
constexpr ChartDataDtos_F kChartLogFields[] = {
    {&ChartDataDtos::symbolCode, "symbolCode"},
    {&ChartDataDtos::chartType, "chartType"},
    {&ChartDataDtos::makingType, "makingType"},
    {&ChartDataDtos::maxCount, "maxCount"},
    {&ChartDataDtos::cacheTime, "cacheTime"},
};
using ChartDataDtos_F = JsonFields::TextField<ChartDataDtos>;
constexpr ChartDataDtos_F kTickLogFields[] = {
    {&ChartDataDtos::symbolCode, "symbolCode"},
    {&ChartDataDtos::chartType, "chartType"},
    {&ChartDataDtos::makingType, "makingType"},
    {&ChartDataDtos::maxCount, "maxCount"},
    {&ChartDataDtos::cacheSeq, "cacheSeq"},
};
using PastChartDataDtos_F = JsonFields::TextField<PastChartDataDtos>;
constexpr PastChartDataDtos_F kPastFields[] = {
    {&PastChartDataDtos::futureCount, "futureCount"},
    {&PastChartDataDtos::pastCount, "pastCount"},
    {&PastChartDataDtos::baseDate, "baseDate"},
    {&PastChartDataDtos::symbolCode, "symbolCode"},
    {&PastChartDataDtos::chartType, "chartType"},
    {&PastChartDataDtos::makingType, "makingType"},
};
} // namespace

QJsonObject ChartDataDtos::toChartLogJson() const
{
    return JsonFields::writeFields(*this, kChartLogFields);
}

QJsonObject ChartDataDtos::toTickLogJson() const
{
    return JsonFields::writeFields(*this, kTickLogFields);
}

QJsonObject PastChartDataDtos::toJson() const
{
    return JsonFields::writeFields(*this, kPastFields);
}

ChartLogDtos ChartLogDtos::fromJson(const QJsonObject &object)
{
    ChartLogDtos r;
    JsonFields::readFields(r, object, kFields);
    return r;
}

OHLCData OHLCData::fromBar(const ChartLogDtos &bar, const OptionalText &symbolCode)
{
    OHLCData r;
    static_cast<ChartLogDtos &>(r) = bar;
    r.symbolCode = symbolCode;
    return r;
}

ChartDtos ChartDtos::fromJson(const QJsonObject &object)
{
    ChartDtos r;
    r.chartLogDtosCnt = JsonFields::text(object, QStringLiteral("chartLogDtosCnt"));
    r.chartLogDtos = JsonFields::records<ChartLogDtos>(object, QStringLiteral("chartLogDtos"));
    r.symbolCode = JsonFields::text(object, QStringLiteral("symbolCode"));
    r.chartType = JsonFields::text(object, QStringLiteral("chartType"));
    r.makingType = JsonFields::text(object, QStringLiteral("makingType"));
    return r;
}
