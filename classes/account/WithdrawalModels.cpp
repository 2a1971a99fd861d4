/*
 * Fills fresh display records field by field from the service's records, so a source field not
 * assigned here is not carried over.
 */
#include "account/WithdrawalModels.h"

#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"

namespace {

QString grouped(const OptionalText &amount)
{
    return textOrEmpty(columnCellText(amount, 12));
}

} // namespace

PaymentDlgModel PaymentDlgModel::initWithDto(const CashFlowHistoryDtos &dto)
{
    PaymentDlgModel row;
    row.cashFlowId = dto.cashFlowId;
    row.cashFlowDivision = cashFlowSubjectKey(dto.cashFlowDivision).value_or(QString());
    row.cashFlowAcceptDateTime = textOrEmpty(columnCellText(dto.cashFlowAcceptDateTime, 4));
    row.paymentRequestAmount = grouped(dto.bookDepositAmount);
    // Parsed from the amount as received, not the grouped text, so digit separators play no part
    // in the number.
    row.paymentRequestAmountValue = leadingDouble(dto.bookDepositAmount);
    row.cashFlowStatus = cashFlowKeyForType(dto.cashFlowStatus, 2).value_or(QString());
    return row;
}

QString withAcceptanceNumber(const QString &lead, const OptionalText &acceptanceId)
{
    // One arg call substitutes both values in a single pass: a lead containing %2 keeps it, where
    // chained calls would put the number there too.
    return localizedString(QStringLiteral("ACCOUNT_ACCEPTANCE_NUMBER")).arg(lead, textOrEmpty(acceptanceId));
}

PaymentInputDlgModel PaymentInputDlgModel::initWithDto(const std::optional<BondTransferDto> &dto)
{
    PaymentInputDlgModel model;
    // A missing record and a record without the amount become the same empty optional, so both
    // give the same text and number.
    const OptionalText possible = dto ? dto->paymentPossibleAmount : std::nullopt;
    model.paymentPossibleAmount = grouped(possible);
    model.paymentPossibleValue = leadingDouble(possible);
    return model;
}

PaymentInputConfirmDlgModel PaymentInputConfirmDlgModel::initWithDto(const std::optional<BondTransferDto> &dto)
{
    PaymentInputConfirmDlgModel model;
    model.paymentPossibleAmount = grouped(dto ? dto->paymentPossibleAmount : std::nullopt);
    model.transferAmount = grouped(dto ? dto->transferAmount : std::nullopt);
    model.validRatio = dto ? dto->validRatio : std::nullopt;
    model.registFinancial = dto ? dto->registFinancial : std::nullopt;
    return model;
}
