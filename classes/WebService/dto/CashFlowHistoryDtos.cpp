#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<CashFlowHistoryDtos> kCashFlowHistoryDtosFields[] = {
    {&CashFlowHistoryDtos::cashFlowId, "cashFlowId"},
    {&CashFlowHistoryDtos::cashFlowAcceptDateTime, "cashFlowAcceptDateTime"},
    {&CashFlowHistoryDtos::valueDate, "valueDate"},
    {&CashFlowHistoryDtos::cashFlowType, "cashFlowType"},
    {&CashFlowHistoryDtos::cashFlowDivision, "cashFlowDivision"},
    {&CashFlowHistoryDtos::cashFlowStatus, "cashFlowStatus"},
    {&CashFlowHistoryDtos::foundAmount, "foundAmount"},
    {&CashFlowHistoryDtos::bookDepositAmount, "bookDepositAmount"},
    {&CashFlowHistoryDtos::depositAmount, "depositAmount"},
};
constexpr JsonFields::TextField<TransferTotal> kTransferTotalFields[] = {
    {&TransferTotal::totalFoundAmount, "totalFoundAmount"},
    {&TransferTotal::totalDepositAmount, "totalDepositAmount"},
    {&TransferTotal::totalNetAmount, "totalNetAmount"},
};
constexpr JsonFields::TextField<BondTransferDto> kBondTransferDtoFields[] = {
    {&BondTransferDto::paymentPossibleAmount, "paymentPossibleAmount"},
    {&BondTransferDto::transferAmount, "transferAmount"},
    {&BondTransferDto::validRatio, "validRatio"},
    {&BondTransferDto::registFinancial, "registFinancial"},
    {&BondTransferDto::instantlyLowerLimitAmount, "instantlyLowerLimitAmount"},
    {&BondTransferDto::instantlyUpperLimitAmount, "instantlyUpperLimitAmount"},
};
} // namespace

CashFlowHistoryDtos CashFlowHistoryDtos::fromJson(const QJsonObject &object)
{
    CashFlowHistoryDtos r;
    JsonFields::readFields(r, object, kCashFlowHistoryDtosFields);
    return r;
}

TransferTotal TransferTotal::fromJson(const QJsonObject &object)
{
    TransferTotal r;
    JsonFields::readFields(r, object, kTransferTotalFields);
    return r;
}

BondTransferDto BondTransferDto::fromJson(const QJsonObject &object)
{
    BondTransferDto r;
    JsonFields::readFields(r, object, kBondTransferDtoFields);
    return r;
}
