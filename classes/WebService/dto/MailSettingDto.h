#pragma once
// The notification-mail setting and the target-rate mail settings.
#include <QJsonObject>
#include "platform/Types.h"

struct MailSettingDto
{
    // PC mail address; the "Web" flags mail to it.
    OptionalText mailAddress;
    // Mobile mail address; the "Mobile" flags mail to it.
    OptionalText mobileMailAddress;
    // Flags: integer codes as text, one pair per kind of notification.
    OptionalText orderWebFlg;
    OptionalText orderMobileFlg;
    OptionalText executeDeliveryWebFlg;
    OptionalText executeDeliveryMobileFlg;
    OptionalText executeDeliveryRangeWebFlg;
    OptionalText executeDeliveryRangeMobileFlg;
    OptionalText cancelOrderWebFlg;
    OptionalText cancelOrderMobileFlg;
    OptionalText depositWebFlg;
    OptionalText depositMobileFlg;
    OptionalText mailadressWebFlg;
    OptionalText mailadressMobileFlg;
    OptionalText passwordWebFlg;
    OptionalText passwordMobileFlg;
    OptionalText alarmDeliveryWebFlg;
    OptionalText alarmDeliveryMobileFlg;
    OptionalText lossCutDeliveryWebFlg;
    OptionalText lossCutDeliveryMobileFlg;
    OptionalText cashFlowWebFlg;
    OptionalText cashFlowMobileFlg;
    OptionalText marginCheckConflictWebFlg;
    OptionalText marginCheckConflictMobileFlg;
    OptionalText marginCallDeliveryWebFlg;
    OptionalText marginCallDeliveryMobileFlg;
    OptionalText revocationDeliveryWebFlg;
    OptionalText revocationDeliveryMobileFlg;
    OptionalText executeInstSettleWebFlg;
    OptionalText executeInstSettleMobileFlg;
    OptionalText autoSettlementSettingWebFlg;
    OptionalText autoSettlementSettingMobileFlg;
    OptionalText autoSettlementWebFlg;
    OptionalText autoSettlementMobileFlg;
    OptionalText swapTransferWebFlg;
    OptionalText swapTransferMobileFlg;

    // From the reply object "mailSettingDto".
    static MailSettingDto fromJson(const QJsonObject &object);
    // The request object "mailSettingDto": all 36 keys (unset fields as "").
    QJsonObject toJson() const;
};

struct SpecifiedRateSettingDtos
{
    OptionalText settingId;
    OptionalText symbolCode;
    // 1/2 at or above / at or below the target rate, 3/4 the same for the previous day's high, 5/6 for its low.
    OptionalText triggerCondition;
    OptionalText settingPrice;
    OptionalText expireDate;
    OptionalText mailAddress;
    OptionalText registDateTime;

    // One element of "specifiedRateSettingDtos", or the reply object "specifiedRateSettingDto".
    static SpecifiedRateSettingDtos fromJson(const QJsonObject &object);
};
