#include "WebService/dto/InformationDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<InformationDtos> kRowFields[] = {
    {&InformationDtos::informationId, "informationId"},
    {&InformationDtos::displayStartDateTime, "displayStartDateTime"},
    {&InformationDtos::headLine, "headLine"},
    {&InformationDtos::channel, "channel"},
};
constexpr JsonFields::TextField<InformationDto> kHeaderFields[] = {
    {&InformationDto::informationId, "informationId"},
    {&InformationDto::displayStartDateTime, "displayStartDateTime"},
    {&InformationDto::headLine, "headLine"},
    {&InformationDto::channel, "channel"},
};
} // namespace

InformationDtos InformationDtos::fromJson(const QJsonObject &object)
{
    InformationDtos r;
    JsonFields::readFields(r, object, kRowFields);
    return r;
}

InformationDto InformationDto::fromJson(const QJsonObject &object)
{
    InformationDto r;
    JsonFields::readFields(r, object, kHeaderFields);
    return r;
}

InformationDetail InformationDetail::fromReply(const QJsonObject &reply)
{
    InformationDetail r;
    r.operationNumber = JsonFields::text(reply, QStringLiteral("operationNumber"));
    r.informationContent = JsonFields::text(reply, QStringLiteral("informationContent"));
    if (JsonFields::hasObject(reply, QStringLiteral("informationDto")))
        r.informationDto = InformationDto::fromJson(JsonFields::object(reply, QStringLiteral("informationDto")));
    return r;
}
