#include "WebService/dto/UserInfoDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
using F = JsonFields::TextField<UserInfoDto>;
constexpr F kFields[] = {
    {&UserInfoDto::sessionId, "sessionId"},
    {&UserInfoDto::loginId, "loginId"},
    {&UserInfoDto::customerName, "customerName"},
    {&UserInfoDto::loginDateTime, "loginDateTime"},
    {&UserInfoDto::inhouseUserId, "inhouseUserId"},
    {&UserInfoDto::inhouseAuthority, "inhouseAuthority"},
    {&UserInfoDto::serverSavedSettingFlg, "serverSavedSettingFlg"},
    {&UserInfoDto::serverDateTime, "serverDateTime"},
};
} // namespace

UserInfoDto UserInfoDto::fromJson(const QJsonObject &object)
{
    UserInfoDto r;
    JsonFields::readFields(r, object, kFields);
    if (JsonFields::hasObject(object, QStringLiteral("agreementDto")))
        r.agreementDto = AgreementDto::fromJson(JsonFields::object(object, QStringLiteral("agreementDto")));
    return r;
}

UserInfoDto UserInfoDto::fromLoginReply(const QJsonObject &reply)
{
    UserInfoDto r = fromJson(JsonFields::object(reply, QStringLiteral("userInfoDto")));
    r.serverDateTime = JsonFields::text(reply, QStringLiteral("serverDateTime"));
    r.agreementDto = AgreementDto::fromJson(JsonFields::object(reply, QStringLiteral("agreementDto")));
    return r;
}
