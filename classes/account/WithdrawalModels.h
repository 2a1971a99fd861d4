#pragma once
// The display records of the withdrawal windows: a row of the withdrawal
// list (PaymentDlgModel, from a cash-flow record) and the records of the
// amount input and the confirmation dialogs (PaymentInputDlgModel,
// PaymentInputConfirmDlgModel, from the service's transfer record). Their
// amount fields hold the texts shown (grouped digits), not the service's
// values.
#include <optional>

#include "WebService/dto/CashFlowHistoryDtos.h"

// cashFlowId as received (the acceptance id, the key of a cancellation);
// cashFlowDivision and cashFlowStatus the texts of their codes (empty for a
// code outside their tables); cashFlowAcceptDateTime as "yy/MM/dd HH:mm:ss";
// the requested amount grouped and as a number. The other fields stay empty.
struct PaymentDlgModel : CashFlowHistoryDtos
{
    QString paymentRequestAmount;
    double paymentRequestAmountValue = 0;

    static PaymentDlgModel initWithDto(const CashFlowHistoryDtos &dto);
};

// The sentence of an accepted request ending in its acceptance number, as
// the withdrawal list's box writes it ("ACCOUNT_ACCEPTANCE_NUMBER": the
// lead text, then the number as received in square brackets). The
// real-time transfer's report writes its number between corner brackets.
QString withAcceptanceNumber(const QString &lead, const OptionalText &acceptanceId);

struct PaymentInputDlgModel : BondTransferDto
{
    // The transferable amount as a number (0 without a record).
    double paymentPossibleValue = 0;

    // Nothing (the request failed): "0" and 0.
    static PaymentInputDlgModel initWithDto(const std::optional<BondTransferDto> &dto);
};

struct PaymentInputConfirmDlgModel : BondTransferDto
{
    // The two amounts grouped, the ratio and the institution as received.
    static PaymentInputConfirmDlgModel initWithDto(const std::optional<BondTransferDto> &dto);
};
