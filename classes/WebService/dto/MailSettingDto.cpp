#include "WebService/dto/MailSettingDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<MailSettingDto> kMailSettingDtoFields[] = {
    {&MailSettingDto::mailAddress, "mailAddress"},
    {&MailSettingDto::mobileMailAddress, "mobileMailAddress"},
    {&MailSettingDto::orderWebFlg, "orderWebFlg"},
    {&MailSettingDto::orderMobileFlg, "orderMobileFlg"},
    {&MailSettingDto::executeDeliveryWebFlg, "executeDeliveryWebFlg"},
    {&MailSettingDto::executeDeliveryMobileFlg, "executeDeliveryMobileFlg"},
    {&MailSettingDto::executeDeliveryRangeWebFlg, "executeDeliveryRangeWebFlg"},
    {&MailSettingDto::executeDeliveryRangeMobileFlg, "executeDeliveryRangeMobileFlg"},
    {&MailSettingDto::cancelOrderWebFlg, "cancelOrderWebFlg"},
    {&MailSettingDto::cancelOrderMobileFlg, "cancelOrderMobileFlg"},
    {&MailSettingDto::depositWebFlg, "depositWebFlg"},
    {&MailSettingDto::depositMobileFlg, "depositMobileFlg"},
    {&MailSettingDto::mailadressWebFlg, "mailadressWebFlg"},
    {&MailSettingDto::mailadressMobileFlg, "mailadressMobileFlg"},
    {&MailSettingDto::passwordWebFlg, "passwordWebFlg"},
    {&MailSettingDto::passwordMobileFlg, "passwordMobileFlg"},
    {&MailSettingDto::alarmDeliveryWebFlg, "alarmDeliveryWebFlg"},
    {&MailSettingDto::alarmDeliveryMobileFlg, "alarmDeliveryMobileFlg"},
    {&MailSettingDto::lossCutDeliveryWebFlg, "lossCutDeliveryWebFlg"},
    {&MailSettingDto::lossCutDeliveryMobileFlg, "lossCutDeliveryMobileFlg"},
    {&MailSettingDto::cashFlowWebFlg, "cashFlowWebFlg"},
    {&MailSettingDto::cashFlowMobileFlg, "cashFlowMobileFlg"},
    {&MailSettingDto::marginCheckConflictWebFlg, "marginCheckConflictWebFlg"},
    {&MailSettingDto::marginCheckConflictMobileFlg, "marginCheckConflictMobileFlg"},
    {&MailSettingDto::marginCallDeliveryWebFlg, "marginCallDeliveryWebFlg"},
    {&MailSettingDto::marginCallDeliveryMobileFlg, "marginCallDeliveryMobileFlg"},
    {&MailSettingDto::revocationDeliveryWebFlg, "revocationDeliveryWebFlg"},
    {&MailSettingDto::revocationDeliveryMobileFlg, "revocationDeliveryMobileFlg"},
    {&MailSettingDto::executeInstSettleWebFlg, "executeInstSettleWebFlg"},
    {&MailSettingDto::executeInstSettleMobileFlg, "executeInstSettleMobileFlg"},
    {&MailSettingDto::autoSettlementSettingWebFlg, "autoSettlementSettingWebFlg"},
    {&MailSettingDto::autoSettlementSettingMobileFlg, "autoSettlementSettingMobileFlg"},
    {&MailSettingDto::autoSettlementWebFlg, "autoSettlementWebFlg"},
    {&MailSettingDto::autoSettlementMobileFlg, "autoSettlementMobileFlg"},
    {&MailSettingDto::swapTransferWebFlg, "swapTransferWebFlg"},
    {&MailSettingDto::swapTransferMobileFlg, "swapTransferMobileFlg"},
};
constexpr JsonFields::TextField<SpecifiedRateSettingDtos> kSpecifiedRateSettingDtosFields[] = {
    {&SpecifiedRateSettingDtos::settingId, "settingId"},
    {&SpecifiedRateSettingDtos::symbolCode, "symbolCode"},
    {&SpecifiedRateSettingDtos::triggerCondition, "triggerCondition"},
    {&SpecifiedRateSettingDtos::settingPrice, "settingPrice"},
    {&SpecifiedRateSettingDtos::expireDate, "expireDate"},
    {&SpecifiedRateSettingDtos::mailAddress, "mailAddress"},
    {&SpecifiedRateSettingDtos::registDateTime, "registDateTime"},
};
} // namespace

MailSettingDto MailSettingDto::fromJson(const QJsonObject &object)
{
    MailSettingDto r;
    JsonFields::readFields(r, object, kMailSettingDtoFields);
    return r;
}

QJsonObject MailSettingDto::toJson() const
{
    return JsonFields::writeFields(*this, kMailSettingDtoFields);
}

SpecifiedRateSettingDtos SpecifiedRateSettingDtos::fromJson(const QJsonObject &object)
{
    SpecifiedRateSettingDtos r;
    JsonFields::readFields(r, object, kSpecifiedRateSettingDtosFields);
    return r;
}
