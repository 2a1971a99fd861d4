/*
 * Turns numeric codes into display texts by scanning small constant tables. The public functions
 * mostly pass their table to one shared lookup, which reads the code's leading integer and answers
 * a fixed text or a localised one. List cells come in through columnCellText(), which picks the
 * function by column type. The status test and the side image test read the code themselves and
 * use no table.
 */
#include "core/CodeTables.h"

#include <QDateTime>
#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <utility>
#include "core/NumberText.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"

namespace {

// One row: a code and its fixed text, or (isKey) a string-table key.
struct Row
{
    // Compared with the leading integer of the code text. Rows need no order, because lookup()
    // scans them from the start and takes the first match.
    int code;
    const char *text;
    bool isKey = false;
};

using Table = std::initializer_list<Row>;

// The table is passed by value cheaply: an initializer_list only refers to its rows, and those of
// the tables below live as long as the program. An absent code answers nothing even when notFound
// is given; notFound is for a code that is present but has no row.
OptionalText lookup(const OptionalText &code, Table table, const OptionalText &notFound = std::nullopt)
{
    if (!code)
        return std::nullopt;
    // A text without a leading number becomes 0. No table has a row 0, so such a text ends at
    // notFound.
    const int value = leadingInt(*code);
    for (const Row &row : table) {
        if (row.code == value) {
            const QString text = QString::fromUtf8(row.text);
            // The key is resolved on each call and not when the table is built, so the tables
            // themselves hold no language.
            return row.isKey ? localizedString(text) : text;
        }
    }
    return notFound;
}

// The texts of these tables are string-table keys, so that every list, CSV
// file and print follows the language setting; the Latin texts ("GTC")
// are the same in every language and stay as they are.
const Table kSide = {{1, "CODE_SIDE_1", true}, {2, "CODE_SIDE_2", true}};

const Table kRateAlertCondition = {
    {1, "CODE_RATE_ALERT_1", true}, {2, "CODE_RATE_ALERT_2", true}, {3, "CODE_RATE_ALERT_3", true},
    {4, "CODE_RATE_ALERT_4", true}, {5, "CODE_RATE_ALERT_5", true}, {6, "CODE_RATE_ALERT_6", true},
};

const Table kOrderType = {
    {1, "CODE_ORDER_TYPE_1", true},
    {2, "CODE_ORDER_TYPE_2", true},
    {3, "CODE_ORDER_TYPE_3", true},
    {9, "CODE_ORDER_TYPE_9", true},
    {10, "CODE_ORDER_TYPE_10", true},
    {11, "CODE_ORDER_TYPE_11", true},
    {12, "CODE_ORDER_TYPE_12", true},
    {13, "CODE_ORDER_TYPE_13", true},
    {14, "CODE_ORDER_TYPE_14", true},
    {15, "CODE_ORDER_TYPE_15", true},
    {16, "CODE_ORDER_TYPE_16", true},
    {17, "OLS_BIDASK_STOP_LOSS", true},
    {18, "OLS_OTHER_CURRENCY_TRIGGER", true},
};

// A subset of kOrderType with the same keys. Code 1 has a text in the order lists but gives the
// empty text through chartOrderTypeText().
const Table kChartOrderType = {
    {2, "CODE_ORDER_TYPE_2", true},
    {3, "CODE_ORDER_TYPE_3", true},
    {11, "CODE_ORDER_TYPE_11", true},
    {12, "CODE_ORDER_TYPE_12", true},
    {17, "OLS_BIDASK_STOP_LOSS", true},
    {18, "OLS_OTHER_CURRENCY_TRIGGER", true},
};

// The legs of composite orders are named as the English order window names
// them ("DONE", "OCO 1", an IFO's "IFO OCO 1"); Japanese keeps "IF", "done",
// "OCO1", "IF-OCO1".
const Table kOrderSubId = {
    {1, "CODE_ORDER_SUB_1", true},   {2, "CODE_ORDER_SUB_2", true},   {4, "CODE_ORDER_SUB_IF", true},
    {7, "CODE_ORDER_SUB_IF", true},  {8, "CODE_ORDER_SUB_IF", true},  {13, "CODE_ORDER_SUB_IF", true},
    {10, "CODE_ORDER_SUB_10", true}, {11, "CODE_ORDER_SUB_11", true}, {12, "CODE_ORDER_SUB_12", true},
    {14, "CODE_ORDER_SUB_14", true}, {15, "CODE_ORDER_SUB_15", true},
};

const Table kOrderDivision = {
    {1, "CODE_ORDER_DIV_1", true},
    {2, "CODE_ORDER_DIV_2", true},
    {3, "CODE_ORDER_DIV_3", true},
    {4, "CODE_ORDER_DIV_4", true},
};

// A row here only gives a status its text. Whether the status counts as open is decided separately
// in isOpenOrderStatus(), so a new status may need both places.
const Table kOrderStatus = {
    {1, "CODE_ORDER_STATUS_1", true},
    {3, "CODE_ORDER_STATUS_3", true},
    {8, "CODE_ORDER_STATUS_8", true},
    {9, "CODE_ORDER_STATUS_9", true},
    {10, "CODE_ORDER_STATUS_10", true},
    {17, "CODE_ORDER_STATUS_17", true},
    {18, "CODE_ORDER_STATUS_18", true},
    {19, "CODE_ORDER_STATUS_19", true},
    {20, "CODE_ORDER_STATUS_20", true},
    {23, "CODE_ORDER_STATUS_23", true},
    {24, "CODE_ORDER_STATUS_24", true},
    {25, "CODE_ORDER_STATUS_25", true},
    {26, "CODE_ORDER_STATUS_26", true},
};

// Code 8 is known and answers the empty text, while an unlisted code such as 5 answers nothing.
// Code 3 is a fixed text and skips the string table.
const Table kExpiryType = {{1, "CODE_EXPIRY_1", true}, {3, "GTC"}, {8, ""}};

const Table kExecutionKind = {{1, "CODE_EXECUTION_1", true}, {2, "CODE_EXECUTION_2", true}};

const Table kYesNo = {{1, "CODE_YES_NO_1", true}, {2, "CODE_YES_NO_2", true}};

const Table kCashFlowSubject = {
    {1, "THW_subjectDepositAndSaving", true}, {2, "THW_subjectCCA", true},
    {3, "THW_subjectTransferAmount", true},   {4, "THW_subjectEAM", true},
    {5, "THW_subjectSAM", true},              {6, "THW_subjectCampaign", true},
    {-1, "HSC_subject1", true},
};

const Table kCashFlowStatus = {
    {1, "THW_statusBeingAccepted", true},
    {4, "THW_statusEstablished", true},
    {5, "THW_statusCancel", true},
    {8, "THW_statusCorrect", true},
};

} // namespace

OptionalText sideText(const OptionalText &code)
{
    return lookup(code, kSide);
}

// The answer has three states, so a caller must test for presence before reading the value: a sell
// is a present false, not an absent one.
std::optional<bool> sideImageIsBuy(const OptionalText &code)
{
    if (!code)
        return std::nullopt;
    const int value = leadingInt(*code);
    if (value == 1)
        return true;
    if (value == 2)
        return false;
    return std::nullopt;
}

OptionalText rateAlertConditionText(const OptionalText &code)
{
    // An empty text would otherwise be read as code 0. The table has no such row, so the result is
    // the same today; the check keeps it so if one is added.
    if (!code || code->isEmpty())
        return std::nullopt;
    return lookup(code, kRateAlertCondition);
}

OptionalText orderTypeText(const OptionalText &code)
{
    // Code "4" has no row and gives the empty text, but an absent code still gives nothing.
    return lookup(code, kOrderType, QStringLiteral(""));
}

OptionalText chartOrderTypeText(const OptionalText &code)
{
    return lookup(code, kChartOrderType, QStringLiteral(""));
}

OptionalText orderSubIdText(const OptionalText &code) { return lookup(code, kOrderSubId); }
OptionalText orderDivisionText(const OptionalText &code) { return lookup(code, kOrderDivision); }
OptionalText orderStatusText(const OptionalText &code) { return lookup(code, kOrderStatus); }

bool isOpenOrderStatus(const OptionalText &orderStatus)
{
    switch (leadingInt(orderStatus)) {
    case 3:
    case 9:
    case 23:
    case 24:
    case 25:
    case 26:
        return true;
    default:
        return false;
    }
}

OptionalText expiryTypeText(const OptionalText &code) { return lookup(code, kExpiryType); }
OptionalText executionKindText(const OptionalText &code) { return lookup(code, kExecutionKind); }
OptionalText yesNoText(const OptionalText &code) { return lookup(code, kYesNo); }
// The answer is the localised text and not the key, since lookup() resolves each row marked as a
// key.
OptionalText cashFlowSubjectKey(const OptionalText &code) { return lookup(code, kCashFlowSubject); }
OptionalText cashFlowStatusKey(const OptionalText &code) { return lookup(code, kCashFlowStatus); }

OptionalText cashFlowKeyForType(const OptionalText &code, int kind)
{
    if (kind == 1)
        return cashFlowSubjectKey(code);
    if (kind == 2)
        return cashFlowStatusKey(code);
    return std::nullopt;
}

OptionalText columnCellText(const OptionalText &value, int columnType)
{
    // Each cell keeps its table's own answer for an unknown code: type 11 gives the empty text,
    // type 9 gives nothing. A caller that treats the two differently must allow for both.
    switch (columnType) {
    case 2: return orderSubIdText(value);
    case 4:
    case 26: return serverDateDisplayText(value, QStringLiteral("yy/MM/dd HH:mm:ss"));
    case 7: return sideText(value);
    case 9: return orderStatusText(value);
    case 11: return orderTypeText(value);
    case 12:
    case 19: return decimalText(value);
    case 13: return orderDivisionText(value);
    case 16: return expiryTypeText(value);
    case 22: return yesNoText(value);
    case 25: return executionKindText(value);
    default: return std::nullopt;
    }
}

// Collects each key once, in order of first appearance. Repeats do occur: "CODE_ORDER_SUB_IF"
// stands in four rows, and all the chart order keys are also in kOrderType. Fixed texts such as
// "GTC" are left out, as they have no string-table entry to look up.
QStringList codeTableTextKeys()
{
    QStringList keys;
    // The tables are listed by hand, so a new table must be added here or its keys will be missing
    // from the result.
    for (const Table *table : {&kSide, &kRateAlertCondition, &kOrderType, &kChartOrderType, &kOrderSubId,
                               &kOrderDivision, &kOrderStatus, &kExpiryType, &kExecutionKind, &kYesNo,
                               &kCashFlowSubject, &kCashFlowStatus})
        for (const Row &row : *table)
            if (row.isKey && !keys.contains(QString::fromUtf8(row.text)))
                keys.append(QString::fromUtf8(row.text));
    return keys;
}
