#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include <limits>

namespace {
using F = JsonFields::TextField<AccountMarginInfoDto>;
constexpr F kFields[] = {
    {&AccountMarginInfoDto::receivedMargin, "receivedMargin"},
    {&AccountMarginInfoDto::marginMaintenanceRatio, "marginMaintenanceRatio"},
    {&AccountMarginInfoDto::cashAmount, "cashAmount"},
    {&AccountMarginInfoDto::paymentScheduledAmount, "paymentScheduledAmount"},
    {&AccountMarginInfoDto::positionProfitLoss, "positionProfitLoss"},
    {&AccountMarginInfoDto::openSwapProfitLoss, "openSwapProfitLoss"},
    {&AccountMarginInfoDto::orderRequiredMargin, "orderRequiredMargin"},
    {&AccountMarginInfoDto::onOrderRequirdMargin, "onOrderRequirdMargin"},
    {&AccountMarginInfoDto::orderCapacity, "orderCapacity"},
    {&AccountMarginInfoDto::paymentPossibleAmount, "paymentPossibleAmount"},
    {&AccountMarginInfoDto::alarmBaseAmount, "alarmBaseAmount"},
    {&AccountMarginInfoDto::lossCutBaseAmount, "lossCutBaseAmount"},
    {&AccountMarginInfoDto::nowLeverage, "nowLeverage"},
    {&AccountMarginInfoDto::marginCallAmount, "marginCallAmount"},
    {&AccountMarginInfoDto::appropriationAmount, "appropriationAmount"},
    {&AccountMarginInfoDto::insufficientAmount, "insufficientAmount"},
    {&AccountMarginInfoDto::positionProfitLossWithoutLockPosition, "positionProfitLossWithoutLockPosition"},
    {&AccountMarginInfoDto::openSwapProfitLossWithoutLockPosition, "openSwapProfitLossWithoutLockPosition"},
};
} // namespace

AccountMarginInfoDto AccountMarginInfoDto::fromJson(const QJsonObject &object)
{
    AccountMarginInfoDto r;
    JsonFields::readFields(r, object, kFields);
    r.positionProfitLoss = QString::number(
        saturatingAdd(leadingInt64(r.positionProfitLoss), leadingInt64(r.openSwapProfitLoss)));
    return r;
}
