#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<AutoSettlementSettingSearchDto> kFields[] = {
    {&AutoSettlementSettingSearchDto::autoSettlementFlg, "autoSettlementFlg"},
    {&AutoSettlementSettingSearchDto::autoSettlementCriterion, "autoSettlementCriterion"},
    {&AutoSettlementSettingSearchDto::orderDeleteFlg, "orderDeleteFlg"},
    {&AutoSettlementSettingSearchDto::upperBaseAmount, "upperBaseAmount"},
    {&AutoSettlementSettingSearchDto::lowerBaseAmount, "lowerBaseAmount"},
    {&AutoSettlementSettingSearchDto::includeLockPositionFlg, "includeLockPositionFlg"},
    {&AutoSettlementSettingSearchDto::timeAutoSettlementFlg, "timeAutoSettlementFlg"},
    {&AutoSettlementSettingSearchDto::specifiedSettlementDate, "specifiedSettlementDate"},
    {&AutoSettlementSettingSearchDto::specifiedSettlementTime, "specifiedSettlementTime"},
    {&AutoSettlementSettingSearchDto::timeOrderDeleteFlg, "timeOrderDeleteFlg"},
    {&AutoSettlementSettingSearchDto::timeOrderRepeatInterval, "timeOrderRepeatInterval"},
    {&AutoSettlementSettingSearchDto::timeOrderRepeatEndDate, "timeOrderRepeatEndDate"},
};
constexpr JsonFields::TextField<AutoSettlementSettingSearchDto> kWireFields[] = {
    {&AutoSettlementSettingSearchDto::autoSettlementFlg, "autoSettlementFlg"},
    {&AutoSettlementSettingSearchDto::autoSettlementCriterion, "autoSettlementCriterion"},
    {&AutoSettlementSettingSearchDto::orderDeleteFlg, "orderDeleteFlg"},
    {&AutoSettlementSettingSearchDto::upperBaseAmount, "upperBaseAmount"},
    {&AutoSettlementSettingSearchDto::lowerBaseAmount, "lowerBaseAmount"},
    {&AutoSettlementSettingSearchDto::timeAutoSettlementFlg, "timeAutoSettlementFlg"},
    {&AutoSettlementSettingSearchDto::specifiedSettlementDate, "specifiedSettlementDate"},
    {&AutoSettlementSettingSearchDto::specifiedSettlementTime, "specifiedSettlementTime"},
    {&AutoSettlementSettingSearchDto::timeOrderDeleteFlg, "timeOrderDeleteFlg"},
    {&AutoSettlementSettingSearchDto::includeLockPositionFlg, "includeLockPositionFlg"},
};

// The same text object: both without value, or texts sharing one buffer.
bool isSameText(const OptionalText &a, const OptionalText &b)
{
    if (!a || !b)
        return !a && !b;
    return a->constData() == b->constData() && a->size() == b->size();
}
} // namespace

AutoSettlementSettingSearchDto AutoSettlementSettingSearchDto::initWithFlg(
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
    const OptionalText &timeOrderRepeatEndDate)
{
    AutoSettlementSettingSearchDto r;
    r.autoSettlementFlg = autoSettlementFlg;
    r.autoSettlementCriterion = autoSettlementCriterion;
    r.orderDeleteFlg = orderDeleteFlg;
    r.upperBaseAmount = upperBaseAmount;
    r.lowerBaseAmount = lowerBaseAmount;
    r.timeAutoSettlementFlg = timeAutoSettlementFlg;
    r.specifiedSettlementDate = specifiedSettlementDate;
    r.specifiedSettlementTime = specifiedSettlementTime;
    r.timeOrderDeleteFlg = timeOrderDeleteFlg;
    r.includeLockPositionFlg = includeLockPositionFlg;
    r.timeOrderRepeatInterval = timeOrderRepeatInterval;
    r.timeOrderRepeatEndDate = timeOrderRepeatEndDate;
    return r;
}

AutoSettlementSettingSearchDto AutoSettlementSettingSearchDto::fromJson(const QJsonObject &object)
{
    AutoSettlementSettingSearchDto r;
    JsonFields::readFields(r, object, kFields);
    return r;
}

bool AutoSettlementSettingSearchDto::updateWithAutoSettlementSettingSearchDto(const AutoSettlementSettingSearchDto &other)
{
    bool same = true;
    for (const auto &f : kFields)
        same = same && isSameText(this->*(f.member), other.*(f.member));
    if (same)
        return false;
    for (const auto &f : kFields)
        this->*(f.member) = other.*(f.member);
    return true;
}

QJsonObject AutoSettlementSettingSearchDto::toJson() const
{
    return JsonFields::writeFields(*this, kWireFields);
}
