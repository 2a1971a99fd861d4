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

// One row: a code and its fixed text, or (key == true) a string-table key.
struct Row
{
    int code;
    const char *text;
    bool isKey = false;
};

using Table = std::initializer_list<Row>;

OptionalText lookup(const OptionalText &code, Table table, const OptionalText &notFound = std::nullopt)
{
    if (!code)
        return std::nullopt;
    const int value = leadingInt(*code);
    for (const Row &row : table) {
        if (row.code == value) {
            const QString text = QString::fromUtf8(row.text);
            return row.isKey ? localizedString(text) : text;
        }
    }
    return notFound;
}

const Table kSide = {{1, "買"}, {2, "売"}};

const Table kRateAlertCondition = {
    {1, "指定値段以上になったら"}, {2, "指定値段以下になったら"}, {3, "前日高値以上になったら"},
    {4, "前日高値以下になったら"}, {5, "前日安値以上になったら"}, {6, "前日安値以下になったら"},
};

const Table kOrderType = {
    {1, "成行"},
    {2, "指値"},
    {3, "逆指"},
    {9, "トレール"},
    {10, "時間指定成行"},
    {11, "時間指定指値"},
    {12, "時間指定逆指"},
    {13, "ロスカット"},
    {14, "トリガー指値"},
    {15, "トリガー逆指"},
    {16, "トリガートレール"},
    {17, "OLS_BIDASK_STOP_LOSS", true},
    {18, "OLS_OTHER_CURRENCY_TRIGGER", true},
};

const Table kChartOrderType = {
    {2, "指値"},
    {3, "逆指"},
    {11, "時間指定指値"},
    {12, "時間指定逆指"},
    {17, "OLS_BIDASK_STOP_LOSS", true},
    {18, "OLS_OTHER_CURRENCY_TRIGGER", true},
};

const Table kOrderSubId = {
    {1, "通常"}, {2, "ストリーミング"}, {4, "IF"},      {7, "IF"},       {8, "IF"},       {13, "IF"},
    {10, "done"}, {11, "OCO1"},        {12, "OCO2"}, {14, "IF-OCO1"}, {15, "IF-OCO2"},
};

const Table kOrderDivision = {{1, "売買"}, {2, "指定決済"}, {3, "決済"}, {4, "決済（検索用）"}};

const Table kOrderStatus = {
    {1, "有効注文"},
    {3, "注文中"},
    {8, "取消"},
    {9, "待機中"},
    {10, "不成立"},
    {17, "成立 (新規)"},
    {18, "成立 (決済)"},
    {19, "成立 (ドテン)"},
    {20, "期限切れ"},
    {23, "注文中（変更済）"},
    {24, "待機中（変更済）"},
    {25, "レート配信待ち"},
    {26, "レート配信待ち（変更）"},
};

const Table kExpiryType = {{1, "当日"}, {3, "GTC"}, {8, ""}};

const Table kExecutionKind = {{1, "新規約定"}, {2, "決済約定"}};

const Table kYesNo = {{1, "あり"}, {2, "なし"}};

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
    if (!code || code->isEmpty())
        return std::nullopt;
    return lookup(code, kRateAlertCondition);
}

OptionalText orderTypeText(const OptionalText &code)
{
    return lookup(code, kOrderType, QStringLiteral(""));
}

OptionalText chartOrderTypeText(const OptionalText &code)
{
    return lookup(code, kChartOrderType, QStringLiteral(""));
}

OptionalText orderSubIdText(const OptionalText &code) { return lookup(code, kOrderSubId); }
OptionalText orderDivisionText(const OptionalText &code) { return lookup(code, kOrderDivision); }
OptionalText orderStatusText(const OptionalText &code) { return lookup(code, kOrderStatus); }
OptionalText expiryTypeText(const OptionalText &code) { return lookup(code, kExpiryType); }
OptionalText executionKindText(const OptionalText &code) { return lookup(code, kExecutionKind); }
OptionalText yesNoText(const OptionalText &code) { return lookup(code, kYesNo); }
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

QStringList codeTableTextKeys()
{
    QStringList keys;
    for (const Table *table : {&kOrderType, &kCashFlowSubject, &kCashFlowStatus})
        for (const Row &row : *table)
            if (row.isKey && !keys.contains(QString::fromUtf8(row.text)))
                keys.append(QString::fromUtf8(row.text));
    return keys;
}
