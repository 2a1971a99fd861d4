// The rules of the account windows that need no service: the display
// records of the withdrawal windows, the page pop-up's items, the band text
// of the real-time transfer and the period of the profit-and-loss
// statement.
#include <gtest/gtest.h>

#include "account/AccountServiceCall.h"
#include "account/PaymentDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "account/TradeReportDlgCtrl.h"
#include "account/WithdrawalModels.h"
#include "core/LocalizedText.h"

namespace {

TEST(WithdrawalModels, AmountsAreGroupedAndTheRatioAndBankShownAsReceived)
{
    BondTransferDto dto;
    dto.paymentPossibleAmount = QStringLiteral("1234567");
    dto.transferAmount = QStringLiteral("50000.5");
    dto.validRatio = QStringLiteral("1234.50");
    dto.registFinancial = QStringLiteral("BANK 0001 1234567");
    dto.instantlyLowerLimitAmount = QStringLiteral("10000");
    const PaymentInputDlgModel input = PaymentInputDlgModel::initWithDto(dto);
    EXPECT_EQ(input.paymentPossibleAmount, OptionalText(QStringLiteral("1,234,567")));
    EXPECT_DOUBLE_EQ(input.paymentPossibleValue, 1234567.0);
    EXPECT_FALSE(input.transferAmount) << "the other fields stay empty";
    EXPECT_FALSE(input.instantlyLowerLimitAmount);
    const PaymentInputConfirmDlgModel confirm = PaymentInputConfirmDlgModel::initWithDto(dto);
    EXPECT_EQ(confirm.paymentPossibleAmount, OptionalText(QStringLiteral("1,234,567")));
    EXPECT_EQ(confirm.transferAmount, OptionalText(QStringLiteral("50,000.5")));
    EXPECT_EQ(confirm.validRatio, dto.validRatio) << "no grouping, no rounding";
    EXPECT_EQ(confirm.registFinancial, dto.registFinancial);
    EXPECT_FALSE(confirm.instantlyLowerLimitAmount);

    // A failed request: "0" and 0.
    const PaymentInputDlgModel none = PaymentInputDlgModel::initWithDto(std::nullopt);
    EXPECT_EQ(none.paymentPossibleAmount, OptionalText(QStringLiteral("0")));
    EXPECT_DOUBLE_EQ(none.paymentPossibleValue, 0.0);
    const PaymentInputConfirmDlgModel noConfirm = PaymentInputConfirmDlgModel::initWithDto(std::nullopt);
    EXPECT_EQ(noConfirm.transferAmount, OptionalText(QStringLiteral("0")));
    EXPECT_EQ(textOrEmpty(noConfirm.validRatio), QString());
}

TEST(WithdrawalModels, AListRowShowsTheTextsOfItsCodesAndKeepsItsId)
{
    CashFlowHistoryDtos dto;
    dto.cashFlowId = QStringLiteral("CF-0042");
    dto.cashFlowDivision = QStringLiteral("3");
    dto.cashFlowAcceptDateTime = QStringLiteral("2025.03.14.09.30.05");
    dto.cashFlowStatus = QStringLiteral("1");
    dto.bookDepositAmount = QStringLiteral("250000");
    const PaymentDlgModel row = PaymentDlgModel::initWithDto(dto);
    EXPECT_EQ(row.cashFlowId, dto.cashFlowId);
    EXPECT_EQ(row.cashFlowDivision, OptionalText(localizedString(QStringLiteral("THW_subjectTransferAmount"))));
    EXPECT_EQ(row.cashFlowStatus, OptionalText(localizedString(QStringLiteral("THW_statusBeingAccepted"))));
    EXPECT_EQ(row.cashFlowAcceptDateTime, OptionalText(QStringLiteral("25/03/14 09:30:05")));
    EXPECT_EQ(row.paymentRequestAmount, QStringLiteral("250,000"));
    EXPECT_DOUBLE_EQ(row.paymentRequestAmountValue, 250000.0);

    dto.cashFlowDivision = QStringLiteral("99");
    dto.cashFlowStatus = QStringLiteral("7");
    const PaymentDlgModel unknown = PaymentDlgModel::initWithDto(dto);
    EXPECT_EQ(unknown.cashFlowDivision, OptionalText(QString())) << "a code outside the table";
    EXPECT_EQ(unknown.cashFlowStatus, OptionalText(QString()));
}

TEST(PaymentDlgCtrl, ThePagePopUpHasAnItemPerPageOf100)
{
    const QString q = localizedString(QStringLiteral("OHW_Quantity"));
    const QString t = QString(QChar(0xFF5E));
    struct Case
    {
        qint64 total;
        QStringList items;
    } const cases[] = {
        {0, {QStringLiteral("0") + q}},
        {1, {QStringLiteral("1") + t + QStringLiteral("1") + q}},
        {100, {QStringLiteral("1") + t + QStringLiteral("100") + q}},
        {101, {QStringLiteral("1") + t + QStringLiteral("100") + q, QStringLiteral("101") + q}},
        {257,
         {QStringLiteral("1") + t + QStringLiteral("100") + q, QStringLiteral("101") + t + QStringLiteral("200") + q,
          QStringLiteral("201") + t + QStringLiteral("257") + q}},
        {300,
         {QStringLiteral("1") + t + QStringLiteral("100") + q, QStringLiteral("101") + t + QStringLiteral("200") + q,
          QStringLiteral("201") + t + QStringLiteral("300") + q}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(PaymentDlgCtrl::pageItemTexts(c.total), c.items);
    }
}

TEST(RealTimePaymentInputDlg, ALimitOf10000OrMoreIsShownInUnitsOf10000Yen)
{
    const QString yen = localizedString(QStringLiteral("ACCOUNT_UNIT_YEN"));
    const QString man = localizedString(QStringLiteral("RTP_Unit_TenThousandYen"));
    struct Case
    {
        const char *limit;
        QString shown;
    } const cases[] = {
        {"5000", QStringLiteral("5,000 ") + yen},  {"9999", QStringLiteral("9,999 ") + yen},
        {"10000", QStringLiteral("1 ") + man},     {"15000", QStringLiteral("1.5 ") + man},
        {"3000000", QStringLiteral("300 ") + man}, {"123456789", QStringLiteral("12,345.679 ") + man},
        {"", QStringLiteral("0 ") + yen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(RealTimePaymentInputDlg::bandText(QString::fromLatin1(c.limit)), c.shown);
    }
}

TEST(TradeReportDlgCtrl, TheStatementCoversTwelveMonthsAtMostInOrder)
{
    struct Case
    {
        const char *beginYear, *beginMonth, *endYear, *endMonth;
        const char *refusal;
    } const cases[] = {
        {"2023", "06", "2024", "05", nullptr},
        {"2024", "01", "2024", "12", nullptr},
        {"2024", "05", "2024", "05", nullptr},
        {"2023", "06", "2024", "06", "TRS_Error_Content_1"},
        {"2008", "01", "2025", "12", "TRS_Error_Content_1"},
        {"2024", "05", "2024", "03", "TRS_Error_Content"},
        {"2025", "01", "2024", "12", "TRS_Error_Content"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.beginYear) + c.beginMonth + "-" + c.endYear + c.endMonth);
        const TradeReportDlgCtrl::Period period =
            TradeReportDlgCtrl::profitPeriod(QString::fromLatin1(c.beginYear), QString::fromLatin1(c.beginMonth),
                                             QString::fromLatin1(c.endYear), QString::fromLatin1(c.endMonth));
        EXPECT_STREQ(period.refusal, c.refusal);
        EXPECT_EQ(period.from, QStringLiteral("%1.%2").arg(c.beginYear, c.beginMonth));
        EXPECT_EQ(period.to, QStringLiteral("%1.%2").arg(c.endYear, c.endMonth));
    }
}

TEST(AccountServiceCall, AResultIsSuccessNoReplyACentralCodeOrARefusal)
{
    using accountservice::Outcome;
    struct Case
    {
        OptionalText code;
        Outcome outcome;
    } const cases[] = {
        {QStringLiteral("OK"), Outcome::Success},
        {std::nullopt, Outcome::NoReply},
        {QString(), Outcome::NoReply},
        {QStringLiteral("WCDA_COMMON_0003"), Outcome::Handled},
        {QStringLiteral("ECDA_INTERCEPTOR_0000"), Outcome::Handled},
        {QStringLiteral("FRMA_X"), Outcome::Handled},
        {QStringLiteral("WCDA_PAYMENT_0015"), Outcome::Refused},
    };
    for (const Case &c : cases) {
        NSCustomResult result;
        result.result = c.code;
        EXPECT_EQ(accountservice::outcomeOf(result), c.outcome) << textOrEmpty(c.code).toStdString();
    }
}

} // namespace
