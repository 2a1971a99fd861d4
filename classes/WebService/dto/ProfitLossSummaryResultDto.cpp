#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<ProfitLossSummarySearchConditionDto> kConditionFields[] = {
    {&ProfitLossSummarySearchConditionDto::dateTimeFrom, "dateTimeFrom"},
    {&ProfitLossSummarySearchConditionDto::dateTimeTo, "dateTimeTo"},
    {&ProfitLossSummarySearchConditionDto::sumRange, "sumRange"},
    {&ProfitLossSummarySearchConditionDto::symbolCode, "symbolCode"},
    {&ProfitLossSummarySearchConditionDto::cashFlowType, "cashFlowType"},
    {&ProfitLossSummarySearchConditionDto::cashFlowDivision, "cashFlowDivision"},
};
constexpr JsonFields::TextField<ProfitLossSummaryResultDto> kFields[] = {
    {&ProfitLossSummaryResultDto::depositAmount, "depositAmount"},
    {&ProfitLossSummaryResultDto::withdrawalAmount, "withdrawalAmount"},
    {&ProfitLossSummaryResultDto::netAmount, "netAmount"},
    {&ProfitLossSummaryResultDto::entryExecQty, "entryExecQty"},
    {&ProfitLossSummaryResultDto::exitExecQty, "exitExecQty"},
    {&ProfitLossSummaryResultDto::pipProfitLoss, "pipProfitLoss"},
    {&ProfitLossSummaryResultDto::swapProfitLoss, "swapProfitLoss"},
    {&ProfitLossSummaryResultDto::transactionProfitLoss, "transactionProfitLoss"},
    {&ProfitLossSummaryResultDto::totalSettledProfitLoss, "totalSettledProfitLoss"},
};
} // namespace

QJsonObject ProfitLossSummarySearchConditionDto::toJson() const
{
    return JsonFields::writeFields(*this, kConditionFields);
}

ProfitLossSummaryResultDto ProfitLossSummaryResultDto::fromJson(const QJsonObject &object)
{
    ProfitLossSummaryResultDto r;
    JsonFields::readFields(r, object, kFields);
    return r;
}
