#include "push/records/DealtingNotificationData.h"
#include "WebService/dto/JsonFields.h"

DealtingNotificationData DealtingNotificationData::initWithData(const QJsonObject &line,
                                                                const MarketConditionLookup *pairs)
{
    DealtingNotificationData execution;
    execution.PushData::initWithData(line);
    execution.cashUpdateFlag = JsonFields::text(line, QStringLiteral("cf"));
    execution.registrationDateTime = JsonFields::text(line, QStringLiteral("t"));
    execution.arrayPushOrderDetail = JsonFields::records<PushOrderDetail>(
        line, QStringLiteral("ord"),
        [pairs](const QJsonObject &o) { return PushOrderDetail::initWithNSDictionnary(o, pairs); });
    execution.arrayPushPositionSetlement = JsonFields::records<PushPositionSettlement>(
        line, QStringLiteral("pos"),
        [pairs](const QJsonObject &o) { return PushPositionSettlement::initWithNSDictionnary(o, pairs); });
    return execution;
}
