#pragma once
// The login session of the user.
#include <QJsonObject>
#include <optional>
#include "WebService/dto/AgreementDto.h"
#include "platform/Types.h"

struct UserInfoDto
{
    OptionalText sessionId;
    OptionalText loginId;
    OptionalText customerName;
    OptionalText loginDateTime;
    OptionalText inhouseUserId;
    OptionalText inhouseAuthority;
    // Read as an integer: 1 when the service holds a saved setting for the user.
    OptionalText serverSavedSettingFlg;
    OptionalText serverDateTime;
    std::optional<AgreementDto> agreementDto;
    // Service clock minus local clock, in seconds; set by the login.
    double deltaClientServerTime = 0;

    // From a "userInfoDto" object (an "agreementDto" object inside it is read too).
    static UserInfoDto fromJson(const QJsonObject &object);
    // From the whole login reply: the "userInfoDto" object, then the reply's
    // top-level "serverDateTime" and "agreementDto" in place of any values of
    // the same keys inside it. The agreement is always built (all fields
    // without value when the reply has none). The clock difference is left
    // to the login, which knows the local instant.
    static UserInfoDto fromLoginReply(const QJsonObject &reply);
};
