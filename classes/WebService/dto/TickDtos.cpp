#include "WebService/dto/TickDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
using TickLogDtos_F = JsonFields::TextField<TickLogDtos>;
constexpr TickLogDtos_F kFields[] = {
    {&TickLogDtos::seq, "seq"},
    {&TickLogDtos::calcTime, "calcTime"},
    {&TickLogDtos::askRate, "askRate"},
    {&TickLogDtos::bidRate, "bidRate"},
};
} // namespace

TickLogDtos TickLogDtos::fromJson(const QJsonObject &object)
{
    TickLogDtos r;
    JsonFields::readFields(r, object, kFields);
    return r;
}

TickDtos TickDtos::fromJson(const QJsonObject &object)
{
    TickDtos r;
    r.tickLogDtosCnt = JsonFields::text(object, QStringLiteral("tickLogDtosCnt"));
    r.tickLogDtos = JsonFields::records<TickLogDtos>(object, QStringLiteral("tickLogDtos"));
    r.rateDto = SingleNowPriceDto::fromJson(object);
    r.symbolCode = JsonFields::text(object, QStringLiteral("symbolCode"));
    r.chartType = JsonFields::text(object, QStringLiteral("chartType"));
    r.makingType = JsonFields::text(object, QStringLiteral("makingType"));
    return r;
}
