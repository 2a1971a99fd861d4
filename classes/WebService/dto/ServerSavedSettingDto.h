#pragma once
// The order settings the service keeps for the user.
#include <QJsonObject>
#include "platform/Types.h"

struct ServerSavedSettingDto
{
    // Held as the service gives it; nothing reads it.
    OptionalText serverSavedSetting;
    // 1 straddle allowed, 2 not allowed.
    OptionalText straddle;
    OptionalText closeSeq;
    OptionalText closeOption;

    // From the reply's "serverSavedSettingDto" object.
    static ServerSavedSettingDto fromJson(const QJsonObject &object);
};
