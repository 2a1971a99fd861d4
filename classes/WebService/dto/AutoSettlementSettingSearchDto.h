#pragma once
// The account's automatic-settlement setting (by amount and by time).
#include <QJsonObject>
#include <QString>
#include "platform/Types.h"

struct AutoSettlementSettingSearchDto
{
    // Settlement by amount switched on when 1.
    OptionalText autoSettlementFlg;
    // Criterion of settlement by amount (a choice code).
    OptionalText autoSettlementCriterion;
    // 1: pending orders are cancelled when settlement by amount runs.
    OptionalText orderDeleteFlg;
    OptionalText upperBaseAmount;
    OptionalText lowerBaseAmount;
    // Whether locked positions take part (1 or 2).
    OptionalText includeLockPositionFlg;
    // Settlement at a specified time switched on when 1.
    OptionalText timeAutoSettlementFlg;
    // "yyyy.MM.dd".
    OptionalText specifiedSettlementDate;
    // "HH:mm".
    OptionalText specifiedSettlementTime;
    // 1: pending orders are cancelled when the timed settlement runs.
    OptionalText timeOrderDeleteFlg;
    // 1 every day, 2 every week.
    OptionalText timeOrderRepeatInterval;
    OptionalText timeOrderRepeatEndDate;

    // All twelve fields, the first argument being autoSettlementFlg.
    static AutoSettlementSettingSearchDto initWithFlg(
        const OptionalText &autoSettlementFlg,
        const OptionalText &autoSettlementCriterion,
        const OptionalText &orderDeleteFlg,
        const OptionalText &upperBaseAmount,
        const OptionalText &lowerBaseAmount,
        const OptionalText &timeAutoSettlementFlg,
        const OptionalText &specifiedSettlementDate,
        const OptionalText &specifiedSettlementTime,
        const OptionalText &timeOrderDeleteFlg,
        const OptionalText &includeLockPositionFlg,
        const OptionalText &timeOrderRepeatInterval,
        const OptionalText &timeOrderRepeatEndDate);
    // From the reply's "autoSettlementSettingSearchDto" object.
    static AutoSettlementSettingSearchDto fromJson(const QJsonObject &object);

    // Takes over the other setting's twelve values unless every one of them
    // is the very same text as held here (the same shared text, or both
    // without value); equal characters in separately made texts count as a
    // change. Returns whether anything was taken over. A copy of this setting
    // therefore merges as unchanged, a setting freshly read from a reply or a
    // push as changed.
    bool updateWithAutoSettlementSettingSearchDto(const AutoSettlementSettingSearchDto &other);

    // The request object: exactly ten keys, never the repeat interval or its
    // end date (unset fields as "").
    QJsonObject toJson() const;
};
