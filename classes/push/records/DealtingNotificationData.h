#pragma once
// One pushed execution ("ORD" line).
#include <QList>
#include "push/records/PushData.h"
#include "push/records/PushOrderDetail.h"
#include "push/records/PushPositionSettlement.h"

struct DealtingNotificationData : PushData
{
    // "cf": "1" when the cash balance changed.
    OptionalText cashUpdateFlag;
    // "t".
    OptionalText registrationDateTime;
    // One per object element of "ord" / "pos", in order; empty when absent.
    QList<PushOrderDetail> arrayPushOrderDetail;
    QList<PushPositionSettlement> arrayPushPositionSetlement;

    static DealtingNotificationData initWithData(const QJsonObject &line,
                                                 const MarketConditionLookup *pairs = marketConditionLookup());
};
