#pragma once
// One pushed event ("EVE" line).
#include <QStringList>
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "push/records/PushData.h"

struct EventNotificationPushData : PushData
{
    // Event types the dispatch acts on.
    enum Type {
        MarginChanged = 2,
        ServiceState = 9,
        MarketState = 10,
        AutoSettlementChanged = 11,
        ServerSettingChanged = 12,
    };

    OptionalText _type;
    OptionalText _status;
    // The arrays of "target", "targetSub", "targetSub2" … "targetSub9": every
    // element that has a text other than "" and "null", in order. Each list
    // exists (empty when its key is absent).
    QStringList _target;
    QStringList _targetSub;
    QStringList _targetSub2;
    QStringList _targetSub3;
    QStringList _targetSub4;
    QStringList _targetSub5;
    QStringList _targetSub6;
    QStringList _targetSub7;
    QStringList _targetSub8;
    QStringList _targetSub9;
    OptionalText _registrationDateTime;

    static EventNotificationPushData initWithData(const QJsonObject &line);

    // The automatic-settlement setting carried by an event of type 11: the
    // status and the first element of each list ("" for an empty list; the
    // criterion "1" when its list is empty). The date and time come from
    // characters 1-10 and 12-16 of the first element of _targetSub5, as far
    // as that text reaches.
    AutoSettlementSettingSearchDto autoSettlementSetting() const;
};
