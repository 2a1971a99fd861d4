/*
 * Turns the notification-mail record into editable rows and back, and maps the pop-up choices to
 * the codes in those rows. One table pairs each kind's number with its two record fields, so
 * loading, saving and adding a second address walk the same fields. The execution pop-up is the
 * special case: its one cell stands for the codes of kinds 2 and 22 together, which choiceIndex
 * reads and choose writes. No state is kept here; the caller holds the rows and the record.
 */
#include "account/ChangeMailModel.h"

#include "core/LocalizedText.h"
#include "core/NumberText.h"

namespace changemail {

namespace {

using Field = OptionalText MailSettingDto::*;

// A kind with its record fields as member pointers: first for address 1, second for address 2. A
// null labelKey marks a kind that has no label of its own.
struct Kind
{
    int number;
    const char *labelKey;
    Field first;
    Field second;
};

const QList<Kind> &kinds()
{
    static const QList<Kind> table = {
        {1, "CM_orderWebFlg", &MailSettingDto::orderWebFlg, &MailSettingDto::orderMobileFlg},
        {2, "CM_executeDeliveryWebFlg", &MailSettingDto::executeDeliveryWebFlg,
         &MailSettingDto::executeDeliveryMobileFlg},
        {22, nullptr, &MailSettingDto::executeDeliveryRangeWebFlg, &MailSettingDto::executeDeliveryRangeMobileFlg},
        {3, "CM_cancelOrderWebFlg", &MailSettingDto::cancelOrderWebFlg, &MailSettingDto::cancelOrderMobileFlg},
        {4, "CM_depositWebFlg", &MailSettingDto::depositWebFlg, &MailSettingDto::depositMobileFlg},
        {5, "CM_cashFlowWebFlg", &MailSettingDto::cashFlowWebFlg, &MailSettingDto::cashFlowMobileFlg},
        {6, "CM_mailadressWebFlg", &MailSettingDto::mailadressWebFlg, &MailSettingDto::mailadressMobileFlg},
        {7, "CM_passwordWebFlg", &MailSettingDto::passwordWebFlg, &MailSettingDto::passwordMobileFlg},
        {8, "CM_alarmDeliveryWebFlg", &MailSettingDto::alarmDeliveryWebFlg, &MailSettingDto::alarmDeliveryMobileFlg},
        {9, "CM_lossCutDeliveryWebFlg", &MailSettingDto::lossCutDeliveryWebFlg,
         &MailSettingDto::lossCutDeliveryMobileFlg},
        {10, "CM_marginCheckConflictWebFlg", &MailSettingDto::marginCheckConflictWebFlg,
         &MailSettingDto::marginCheckConflictMobileFlg},
        {11, "CM_marginCallDeliveryWebFlg", &MailSettingDto::marginCallDeliveryWebFlg,
         &MailSettingDto::marginCallDeliveryMobileFlg},
        {14, "CM_autoSettlementSettingWebFlg", &MailSettingDto::autoSettlementSettingWebFlg,
         &MailSettingDto::autoSettlementSettingMobileFlg},
        {15, "CM_autoSettlementWebFlg", &MailSettingDto::autoSettlementWebFlg,
         &MailSettingDto::autoSettlementMobileFlg},
        {16, "CM_swapTransferWebFlg", &MailSettingDto::swapTransferWebFlg, &MailSettingDto::swapTransferMobileFlg},
    };
    return table;
}

// Kinds 12 and 13 have no row: always "2".
const QList<Field> &alwaysNotSent()
{
    static const QList<Field> fields = {
        &MailSettingDto::revocationDeliveryWebFlg, &MailSettingDto::revocationDeliveryMobileFlg,
        &MailSettingDto::executeInstSettleWebFlg, &MailSettingDto::executeInstSettleMobileFlg};
    return fields;
}

constexpr int kExecution = 2;
constexpr int kExecutionRange = 22;

} // namespace

// Kinds 6, 7, 10 and 11 are in kinds() but not here. Their codes still pass through the rows into
// the new record, so a save returns the codes that were loaded for them.
const QList<int> &arrMailKey()
{
    static const QList<int> keys = {1, 2, 3, 4, 5, 8, 9, 14, 15, 16};
    return keys;
}

OptionalText getNotificationMailName(int kind)
{
    static const QHash<int, const char *> extra = {{12, "CM_revocationDeliveryWebFlg"},
                                                   {13, "CM_executeInstSettleWebFlg"}};
    if (extra.contains(kind))
        return localizedString(QString::fromLatin1(extra.value(kind)));
    // Kind 22 matches by number but has no label, so it ends as nothing, like an unknown number.
    for (const Kind &k : kinds())
        if (k.number == kind && k.labelKey)
            return localizedString(QString::fromLatin1(k.labelKey));
    return std::nullopt;
}

QMap<int, ChangeMailModel> mailSettingDtoToTableData(const std::optional<MailSettingDto> &dto)
{
    QMap<int, ChangeMailModel> rows;
    for (const Kind &k : kinds()) {
        ChangeMailModel row;
        row.notificationMailName = k.labelKey ? localizedString(QString::fromLatin1(k.labelKey)) : QString();
        // Without a record the labels are still filled in and both codes are 0.
        row.valueForMailAddress1 = dto ? leadingInt((*dto).*(k.first)) : 0;
        row.valueForMailAddress2 = dto ? leadingInt((*dto).*(k.second)) : 0;
        rows.insert(k.number, row);
    }
    return rows;
}

MailSettingDto tableDataToMailSettingDto(const QMap<int, ChangeMailModel> &rows, const OptionalText &mailAddress,
                                         const OptionalText &mobileMailAddress)
{
    MailSettingDto dto;
    dto.mailAddress = mailAddress;
    dto.mobileMailAddress = mobileMailAddress;
    // Kind 22 writes 0 as empty text, which loads as 0 again; another kind writes 0 as "0".
    const auto code = [](int kind, int value) {
        return kind == kExecutionRange && value == 0 ? QString() : QString::number(value);
    };
    for (const Kind &k : kinds()) {
        // A kind missing from the rows yields a default row: "0" in both fields, or empty text for
        // kind 22.
        const ChangeMailModel row = rows.value(k.number);
        dto.*(k.first) = code(k.number, row.valueForMailAddress1);
        dto.*(k.second) = code(k.number, row.valueForMailAddress2);
    }
    for (Field field : alwaysNotSent())
        dto.*field = QStringLiteral("2");
    return dto;
}

void addSecondAddress(MailSettingDto &dto, const QString &address)
{
    dto.mobileMailAddress = address;
    // Kind 22 is included, so the execution cell of address 2 then has codes 1 and 1, which is
    // choice 0.
    for (const Kind &k : kinds())
        dto.*(k.second) = QStringLiteral("1");
    // Kinds 12 and 13 are outside kinds(), so the loop does not reach them.
    dto.revocationDeliveryMobileFlg = QStringLiteral("1");
    dto.executeInstSettleMobileFlg = QStringLiteral("1");
}

// The order is a contract with choiceIndex and choose, which work by position: a title moved here
// would store another code.
QStringList choicesOf(int kind)
{
    if (kind == kExecution)
        return {localizedString(QStringLiteral("Change_Mail_Popup_SendAll_Title")),
                localizedString(QStringLiteral("Change_Mail_Popup_Streaming_NotSend_Title")),
                localizedString(QStringLiteral("Change_Mail_Popup_NotSendAll_Title"))};
    return {localizedString(QStringLiteral("Change_Mail_Popup_Send_Title")),
            localizedString(QStringLiteral("Change_Mail_Popup_NotSend_Title"))};
}

namespace {

int codeOf(const ChangeMailModel &row, int address)
{
    return address == 1 ? row.valueForMailAddress1 : row.valueForMailAddress2;
}

void setCode(ChangeMailModel &row, int address, int value)
{
    (address == 1 ? row.valueForMailAddress1 : row.valueForMailAddress2) = value;
}

} // namespace

int choiceIndex(const QMap<int, ChangeMailModel> &rows, int kind, int address)
{
    const int code = codeOf(rows.value(kind), address);
    // Any code but 1 shows as not sent, so a 0 from an empty field gives index 1.
    if (kind != kExecution)
        return code == 1 ? 0 : 1;
    const int range = codeOf(rows.value(kExecutionRange), address);
    if (code == 1 && range == 1)
        return 0;
    if (code == 1 && range == 2)
        return 1;
    // Also for a pair such as 1 and 0, which no choice writes.
    return 2;
}

void choose(QMap<int, ChangeMailModel> &rows, int kind, int address, int index)
{
    if (kind != kExecution) {
        // Indexing adds a row with an empty label when the kind is missing.
        setCode(rows[kind], address, index == 0 ? 1 : 2);
        return;
    }
    // The codes of kinds 2 and 22 by choice, the reverse of choiceIndex. Index 1 writes 1 and 2
    // and reads back as index 1; index 2 writes 2 and 0, saved as "2" and empty text.
    const int codes[3][2] = {{1, 1}, {1, 2}, {2, 0}};
    // The index reads the array below, so -1 becomes 0 and 5 becomes 2.
    const int i = std::clamp(index, 0, 2);
    setCode(rows[kExecution], address, codes[i][0]);
    setCode(rows[kExecutionRange], address, codes[i][1]);
}

} // namespace changemail
