// The rules of the account windows that need no service: the display
// records of the withdrawal windows, the page pop-up's items, the band text
// of the real-time transfer, the period of the profit-and-loss statement;
// the swap amount's bound and the transfer's checks, the password's and the
// mail address's checks, the notification mails' record, and the
// target-rate mails' conditions, expiries and prices.
#include <gtest/gtest.h>

#include "account/AccountServiceCall.h"
#include "account/AddAndEditMailAddressCtrl.h"
#include "account/ChangeMailModel.h"
#include "account/PasswordChangeWinCtrl.h"
#include "account/SwapPointTransferCtrl.h"
#include "account/SwapTextStepperView.h"
#include "account/TargetMailSettingInputWinCtrl.h"
#include "account/TargetMailSettingListWinCtrl.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "account/PaymentDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "account/TradeReportDlgCtrl.h"
#include "account/WithdrawalModels.h"
#include "core/LocalizedText.h"

namespace {

// Both records are built from the same dto, so the checks also show which fields each one takes.
// The input record takes only the possible amount, as text and as a number. The confirm record
// adds the transfer amount, the ratio and the bank.
TEST(WithdrawalModels, AmountsAreGroupedAndTheRatioAndBankShownAsReceived)
{
    BondTransferDto dto;
    dto.paymentPossibleAmount = QStringLiteral("1234567");
    dto.transferAmount = QStringLiteral("50000.5");
    // The text would change under number formatting: grouping would give "1,234.50", and a round
    // trip through a double could drop the last zero.
    dto.validRatio = QStringLiteral("1234.50");
    dto.registFinancial = QStringLiteral("BANK 0001 1234567");
    // Filled on purpose although neither record takes it: were it empty here, the two EXPECT_FALSE
    // checks on it would pass even if initWithDto copied it.
    dto.instantlyLowerLimitAmount = QStringLiteral("10000");
    const PaymentInputDlgModel input = PaymentInputDlgModel::initWithDto(dto);
    EXPECT_EQ(input.paymentPossibleAmount, OptionalText(QStringLiteral("1,234,567")));
    EXPECT_DOUBLE_EQ(input.paymentPossibleValue, 1234567.0);
    EXPECT_FALSE(input.transferAmount) << "the other fields stay empty";
    EXPECT_FALSE(input.instantlyLowerLimitAmount);
    const PaymentInputConfirmDlgModel confirm = PaymentInputConfirmDlgModel::initWithDto(dto);
    EXPECT_EQ(confirm.paymentPossibleAmount, OptionalText(QStringLiteral("1,234,567")));
    // Grouping touches the integer part only; the single decimal is neither padded nor rounded
    // away.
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
    // textOrEmpty makes a missing text and an empty one equal, so either passes here. The amounts
    // above must hold a real "0".
    EXPECT_EQ(textOrEmpty(noConfirm.validRatio), QString());
}

TEST(WithdrawalModels, AListRowShowsTheTextsOfItsCodesAndKeepsItsId)
{
    CashFlowHistoryDtos dto;
    dto.cashFlowId = QStringLiteral("CF-0042");
    dto.cashFlowDivision = QStringLiteral("3");
    // Six parts joined by dots. The row drops the century and shows the date with slashes and the
    // time with colons.
    dto.cashFlowAcceptDateTime = QStringLiteral("2025.03.14.09.30.05");
    dto.cashFlowStatus = QStringLiteral("1");
    // This field supplies the row's paymentRequestAmount and its numeric twin; the names differ
    // between the dto and the row.
    dto.bookDepositAmount = QStringLiteral("250000");
    const PaymentDlgModel row = PaymentDlgModel::initWithDto(dto);
    EXPECT_EQ(row.cashFlowId, dto.cashFlowId);
    // The expected text is looked up by its key, so the check is on the mapping from code "3" to
    // that key and holds in whatever language is set.
    EXPECT_EQ(row.cashFlowDivision, OptionalText(localizedString(QStringLiteral("THW_subjectTransferAmount"))));
    EXPECT_EQ(row.cashFlowStatus, OptionalText(localizedString(QStringLiteral("THW_statusBeingAccepted"))));
    EXPECT_EQ(row.cashFlowAcceptDateTime, OptionalText(QStringLiteral("25/03/14 09:30:05")));
    EXPECT_EQ(row.paymentRequestAmount, QStringLiteral("250,000"));
    EXPECT_DOUBLE_EQ(row.paymentRequestAmountValue, 250000.0);

    // The same dto is reused with only the two codes changed. An unknown code must give a text
    // that is present but empty, neither the raw code nor a missing value.
    dto.cashFlowDivision = QStringLiteral("99");
    dto.cashFlowStatus = QStringLiteral("7");
    const PaymentDlgModel unknown = PaymentDlgModel::initWithDto(dto);
    EXPECT_EQ(unknown.cashFlowDivision, OptionalText(QString())) << "a code outside the table";
    EXPECT_EQ(unknown.cashFlowStatus, OptionalText(QString()));
}

// The totals sit on the page edges. 257 gives pages starting at 1, 101 and 201, the last cut to
// end at 257; 300 must not gain an empty fourth page. A last page of one row shows a bare "101",
// yet a total of 1 shows the range from 1 to 1. A total of 0 still gives one item.
TEST(PaymentDlgCtrl, ThePagePopUpHasAnItemPerPageOf100)
{
    const QString q = localizedString(QStringLiteral("OHW_Quantity"));
    // U+FF5E is the fullwidth tilde, built from its code point because an ASCII "~" or the similar
    // wave dash U+301C would look right and not match.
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

// The switch of unit includes 10000 itself: 9999 stays in yen and 10000 becomes 1. The division
// keeps decimals, at most three and rounded, without padding: 15000 gives 1.5, and 123456789 gives
// 12345.6789, shown as 12,345.679. An empty limit reads as 0 yen.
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

// Both end months count: 2023.06 to 2024.05 is twelve months and passes, while 2024.06 makes
// thirteen. The same month twice is a period of one. 2025.01 to 2024.12 shows that year and month
// are compared together, since the months alone would look in order.
TEST(TradeReportDlgCtrl, TheStatementCoversTwelveMonthsAtMostInOrder)
{
    struct Case
    {
        const char *beginYear, *beginMonth, *endYear, *endMonth;
        // The key of the message to show, or nullptr when the period is accepted.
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
        // EXPECT_STREQ compares the characters and treats nullptr as equal only to nullptr, so an
        // accepted period may not return an empty string instead.
        EXPECT_STREQ(period.refusal, c.refusal);
        // Checked for refused periods too: from and to are filled as given, not swapped or
        // shortened, so a caller has to look at refusal before using them.
        EXPECT_EQ(period.from, QStringLiteral("%1.%2").arg(c.beginYear, c.beginMonth));
        EXPECT_EQ(period.to, QStringLiteral("%1.%2").arg(c.endYear, c.endMonth));
    }
}

TEST(AccountServiceCall, AResultIsSuccessNoReplyACentralCodeOrARefusal)
{
    using accountservice::Outcome;
    struct Case
    {
        // Missing and empty are separate cases, and both must count as no reply.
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
        // Fresh for each case with nothing but the code set, so the outcome has to follow from the
        // code alone.
        NSCustomResult result;
        result.result = c.code;
        EXPECT_EQ(accountservice::outcomeOf(result), c.outcome) << textOrEmpty(c.code).toStdString();
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The settings windows' rules

namespace {

// Typed text past the swap, or on the wrong side of 0, becomes the swap itself: with 120, both
// "150" and "-5" turn into "120". Empty text stays empty so the field can be cleared. A lone minus
// becomes "0" when the swap is 0.
TEST(SwapTextStepperView, AnAmountStaysBetween0AndTheSwapOnTheSwapsSide)
{
    struct Case
    {
        qint64 swap;
        // When false the typed text is kept as it is, even on the side away from the swap, as "-5"
        // with 120.
        bool bounded;
        const char *typed;
        const char *shown;
    } const cases[] = {
        {120, true, "150", "120"}, {120, true, "-5", "120"},   {120, true, "80", "80"},   {120, true, "0", "0"},
        {-80, true, "5", "-80"},   {-80, true, "-100", "-80"}, {-80, true, "-30", "-30"}, {0, true, "5", "0"},
        {0, true, "-", "0"},       {0, false, "5000", "5000"}, {120, false, "-5", "-5"},  {120, true, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.swap) + " " + c.typed);
        EXPECT_EQ(SwapTextStepperView::boundedText(QString::fromLatin1(c.typed), c.bounded, c.swap),
                  QString::fromLatin1(c.shown));
    }
    // The stepper, the arrows and the wheel.
    EXPECT_EQ(SwapTextStepperView::bounded(-1, true, 120), 0);
    // Stepping differs from typing on the far side of 0: with 120, a step to -1 stops at 0, while
    // a typed "-5" jumps to 120. With -80 the range is mirrored, -80 to 0.
    EXPECT_EQ(SwapTextStepperView::bounded(121, true, 120), 120);
    EXPECT_EQ(SwapTextStepperView::bounded(-81, true, -80), -80);
    EXPECT_EQ(SwapTextStepperView::bounded(1, true, -80), 0);
    // Without the swap's bound a stepped value still stays within 0 and 999999999, so it never
    // grows past nine digits.
    EXPECT_EQ(SwapTextStepperView::bounded(1000000000, false, 0), 999999999);
    EXPECT_EQ(SwapTextStepperView::bounded(-1, false, 0), 0);

    // The bound is set once; a new swap always moves it.
    SwapTextStepperView editor;
    editor.setTransferAmount(120);
    // This second amount must leave the bound at 120; only updateNewSwapPoint below brings it down
    // to 50.
    editor.setTransferAmount(50);
    EXPECT_EQ(editor.swapPoint(), 120);
    editor.updateNewSwapPoint(50);
    EXPECT_EQ(editor.swapPoint(), 50);
    // Leading zeros do not matter to the number, and 7 lies within the bound of 50 set just
    // before.
    editor.setValue(QStringLiteral("007"));
    EXPECT_EQ(editor.valueNum(), 7);
    editor.setValue(std::nullopt);
    EXPECT_EQ(editor.value(), QString());
}

// The result is a code: 3 for no rows at all, 1 for rows with none ticked, 2 for a ticked row
// whose amount counts as 0, and 0 when the transfer may go on.
TEST(SwapPointTransferCtrl, TheChecksNeedATickedRowAndNoTickedAmountOf0)
{
    const auto row = [](bool check, const char *amount) {
        SwapPointTransferModel r;
        r.check = check;
        r.transferAmount = QString::fromLatin1(amount);
        return r;
    };
    EXPECT_EQ(SwapPointTransferCtrl::checkIsValid({}), 3);
    EXPECT_EQ(SwapPointTransferCtrl::checkIsValid({row(false, "10"), row(false, "5")}), 1);
    // One bad ticked row is enough, even after a good one. Empty text counts as 0, and so does the
    // lone minus in the next check.
    EXPECT_EQ(SwapPointTransferCtrl::checkIsValid({row(true, "10"), row(true, "")}), 2);
    EXPECT_EQ(SwapPointTransferCtrl::checkIsValid({row(true, "-")}), 2);
    EXPECT_EQ(SwapPointTransferCtrl::checkIsValid({row(true, "0"), row(false, "5")}), 2);
    // The unticked "0" is ignored, and a negative amount is a valid one, since a swap can be
    // negative.
    EXPECT_EQ(SwapPointTransferCtrl::checkIsValid({row(false, "0"), row(true, "-30")}), 0);
}

// The first failing check decides. With all three fields empty the current password is named, and
// a blank new password is reported before its mismatch with "x". Blank means nothing but
// whitespace, yet otherwise the text is not trimmed: "newpass12 " differs from "newpass12", and "
// eight8 " reaches the eight characters only through its two spaces.
TEST(PasswordChangeWinCtrl, TheFieldsAreCheckedInOrderAsTyped)
{
    struct Case
    {
        const char *current, *fresh, *again;
        const char *refusal;
    } const cases[] = {
        {"", "", "", "PCW_Notice_Current_Password_Blank"},
        {"   ", "newpass12", "newpass12", "PCW_Notice_Current_Password_Blank"},
        {"old", "\t ", "x", "PCW_Notice_New_Password_Blank"},
        {"old", "newpass12", "", "PCW_Notice_New_Password_Confirmation"},
        {"old", "newpass12", "newpass12 ", "PCW_Notice_New_Password_Diff_New_Password_Confirmation"},
        {"old", "seven77", "seven77", "PCW_Notice_New_Password_Min_Digit"},
        {"old", " eight8 ", " eight8 ", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.current) + "|" + c.fresh + "|" + c.again);
        EXPECT_STREQ(PasswordChangeWinCtrl::refusalOf(QString::fromLatin1(c.current), QString::fromLatin1(c.fresh),
                                                      QString::fromLatin1(c.again)),
                     c.refusal);
    }
}

TEST(AddAndEditMailAddressCtrl, ABlankAddressOrAForbiddenCharacterIsRefused)
{
    const char *blank = "DecideMailAddr_textWarningForBlank";
    // Expected for characters such as "(", a comma, a double quote and U+00A5. Spaces inside or
    // around an address do not bring it, as the last case shows.
    const char *forbidden = "DecideMailAddr_textWarning_Has_Space_Content";
    struct Case
    {
        // A QString rather than a Latin-1 literal, because U+FFE5 lies outside Latin-1. The two
        // yen signs are told apart: U+00A5 is refused, the fullwidth U+FFE5 passes.
        QString address;
        const char *refusal;
    } const cases[] = {
        {QString(), blank},
        {QStringLiteral("   "), blank},
        {QStringLiteral("  ("), forbidden},
        {QStringLiteral("a,b@example.com"), forbidden},
        {QStringLiteral("a\"b@example.com"), forbidden},
        {QStringLiteral("ab@example.com") + QChar(0x00A5), forbidden},
        {QStringLiteral("ab@example.com") + QChar(0xFFE5), nullptr},
        {QStringLiteral("a\\b@example.com"), nullptr},
        {QStringLiteral(" a b@example.com "), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_STREQ(AddAndEditMailAddressCtrl::refusalOf(c.address), c.refusal);
    }
}

// Follows one record from the service's flags to table rows, through two choices, and back to
// flags. In choiceIndex and choose the first number is the row and the second the column: 1 for
// the Web flags, 2 for the Mobile ones.
TEST(ChangeMailModel, TheRecordAndTheRowsConvertAsTheServiceExpects)
{
    MailSettingDto loaded;
    loaded.mailAddress = QStringLiteral("pc@example.com");
    loaded.mobileMailAddress = QString();
    loaded.executeDeliveryWebFlg = QStringLiteral("1");
    loaded.executeDeliveryRangeWebFlg = QStringLiteral("2");
    loaded.orderWebFlg = QStringLiteral("2");
    loaded.passwordWebFlg = QString(); // a hidden kind, empty
    // Loaded as "1" so that the "2" expected after the round trip can't be a value merely carried
    // over.
    loaded.revocationDeliveryWebFlg = QStringLiteral("1");
    QMap<int, ChangeMailModel> rows = changemail::mailSettingDtoToTableData(loaded);
    // Two flags fold into one choice here. Row 2 therefore has a choice more than row 1, and index
    // 1 means something different in each: do not send in row 1, a narrower range in row 2.
    EXPECT_EQ(changemail::choiceIndex(rows, 2, 1), 1) << "1 and 2: all but streaming";
    EXPECT_EQ(changemail::choiceIndex(rows, 1, 1), 1) << "2: do not send";
    EXPECT_EQ(changemail::choiceIndex(rows, 3, 1), 1) << "missing: do not send";
    // Index 2 is "do not send" for this row: the flag goes out as "2" and its range is emptied.
    // Index 0 on row 1 turns the order flag from "2" to "1".
    changemail::choose(rows, 2, 1, 2);
    changemail::choose(rows, 1, 1, 0);
    // The addresses are handed in beside the rows to make up the whole record.
    const MailSettingDto sent =
        changemail::tableDataToMailSettingDto(rows, loaded.mailAddress, loaded.mobileMailAddress);
    EXPECT_EQ(sent.executeDeliveryWebFlg, OptionalText(QStringLiteral("2")));
    EXPECT_EQ(sent.executeDeliveryRangeWebFlg, OptionalText(QString())) << "no range: empty";
    EXPECT_EQ(sent.orderWebFlg, OptionalText(QStringLiteral("1")));
    EXPECT_EQ(sent.passwordWebFlg, OptionalText(QStringLiteral("0"))) << "kept and sent back re-encoded";
    EXPECT_EQ(sent.revocationDeliveryWebFlg, OptionalText(QStringLiteral("2"))) << "always 2";
    // Never set in loaded, yet it goes out as "2" rather than missing, unlike the empty password
    // flag, which becomes "0".
    EXPECT_EQ(sent.executeInstSettleMobileFlg, OptionalText(QStringLiteral("2")));

    // A copy, because addSecondAddress changes the record it is given.
    MailSettingDto added = sent;
    changemail::addSecondAddress(added, QStringLiteral("m@example.com"));
    EXPECT_EQ(added.mobileMailAddress, OptionalText(QStringLiteral("m@example.com")));
    // Pointers to members let one loop check five Mobile flags. The revocation flag is "1" here
    // too, although the conversion above writes its Web twin as "2".
    for (OptionalText MailSettingDto::*f :
         {&MailSettingDto::orderMobileFlg, &MailSettingDto::executeDeliveryRangeMobileFlg,
          &MailSettingDto::passwordMobileFlg, &MailSettingDto::swapTransferMobileFlg,
          &MailSettingDto::revocationDeliveryMobileFlg})
        EXPECT_EQ(added.*f, OptionalText(QStringLiteral("1")));
    // Read back from the record, row 2 of the Mobile column is at its first choice: a range of "1"
    // gives index 0, where the Web column's "2" gave index 1.
    EXPECT_EQ(changemail::choiceIndex(changemail::mailSettingDtoToTableData(added), 2, 2), 0);
}

TEST(TargetMailSettingWindows, ConditionsExpiriesAndPricesAreShownAndTypedAsTheServiceKnowsThem)
{
    // The codes run in pairs, kind * 2 + 1 for true and kind * 2 + 2 for false: kind 1 with true
    // gives 3, kind 2 with false gives 6.
    EXPECT_EQ(TargetMailSettingInputWinCtrl::triggerCondition(0, true), 1);
    EXPECT_EQ(TargetMailSettingInputWinCtrl::triggerCondition(0, false), 2);
    EXPECT_EQ(TargetMailSettingInputWinCtrl::triggerCondition(1, true), 3);
    EXPECT_EQ(TargetMailSettingInputWinCtrl::triggerCondition(2, false), 6);
    const QString today = localizedString(QStringLiteral("TMS_Expire_Today"));
    EXPECT_EQ(TargetMailSettingListModel::stllDate(QStringLiteral("5")),
              localizedString(QStringLiteral("TMS_Expire_Days")).arg(5));
    // Zero, a negative number, text that is no number and empty text all fall back to today
    // instead of showing a count of days.
    for (const char *none : {"0", "-3", "abc", ""})
        EXPECT_EQ(TargetMailSettingListModel::stllDate(QString::fromLatin1(none)), today) << none;
    ValidateWithCustomeFormat price;
    // The argument is the number of decimals: with 3, "150.123" passes and "150.1234" does not.
    // The integer part takes up to seven digits.
    price.setNumberFormat(TargetMailSettingInputWinCtrl::pricePattern(3));
    using D = CustomNSFormatter::Decision;
    // Partial text is judged while it is being typed, so empty text has to pass or the field could
    // not be cleared.
    for (const char *ok : {"1234567", "150.123", "0.001", ""})
        EXPECT_EQ(price.isPartialStringValid(QString::fromLatin1(ok), QString()), D::accept()) << ok;
    // In order: an eighth integer digit, a fourth decimal, a second leading zero and an exponent.
    // A single 0 before the point is fine, as "0.001" shows above.
    for (const char *refused : {"12345678", "150.1234", "00", "1e3"})
        EXPECT_EQ(price.isPartialStringValid(QString::fromLatin1(refused), QString()), D::refuse()) << refused;
}

} // namespace
