/*
 * Searches the cash-flow history and shows its rows with three totals beneath them. makeSearch
 * returns a closure that brings back rows, count and totals together; the totals travel in the
 * output's extra value, and showResult takes them out to fill the box. Settings store the sort by
 * its sort name, so loadSetting has to turn that back into a column identifier. A newly taken
 * condition is written to the settings store at once, without waiting for another save.
 */
#include "history/TransferHistoryViewCtr.h"

#include "WebService/WebService.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "core/NumberText.h"
#include "core/SettingInfo.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/TransferHistorySettingInfo.h"
#include "history/HistoryConditionTexts.h"
#include "history/HistoryRowModels.h"
#include "history/HistoryTotalsBox.h"

namespace {

using Cell = HistoryColumn::Cell;
using Csv = HistoryColumn::Csv;

HistoryColumn col(const char *id, const char *key, const char *sortName, int width, bool fixed = false,
                  Csv csv = Csv::Text)
{
    return {QString::fromLatin1(id),
            QString::fromLatin1(key),
            QString::fromLatin1(sortName),
            Cell::Text,
            csv,
            width,
            fixed};
}

// A code of -1 stands for all and is sent as an empty text, the same as a missing code.
QString emptyForAll(const OptionalText &code)
{
    return textOrEmpty(code) == u"-1" ? QString() : textOrEmpty(code);
}

} // namespace

const HistoryColumns &TransferHistoryViewCtr::transferColumns()
{
    // The three amounts ask for Csv::WithoutCommas, the other columns for plain text. Each sort
    // name must be unique, because identifierOfSortName returns the first match.
    static const HistoryColumns columns = {
        col("cashFlowId", "THW_ColumnAcceptanceId", "cashFlowId", 100),
        col("cashFlowAcceptDateTime", "THW_ColumnRequestDate", "cashFlowAcceptDateTime", 172),
        col("valueDate", "THW_ColumnEstablishedDate", "cashFlowCompletionDateTime", 172),
        col("cashFlowType", "THW_ColumnSubject", "cashFlowDivision", 110, true),
        col("foundAmount", "THW_ColumnReceptAmount", "foundAmount", 110, true, Csv::WithoutCommas),
        col("bookDepositAmount", "THW_ColumnTransferRequestAmount", "bookDepositAmount", 110, true, Csv::WithoutCommas),
        col("depositAmount", "THW_ColumnTransferEstablishedAmount", "depositAmount", 110, true, Csv::WithoutCommas),
        col("cashFlowStatus", "THW_ColumnStatus", "cashFlowStatus", 90),
    };
    return columns;
}

TransferHistoryViewCtr::TransferHistoryViewCtr(QWidget *parent)
    : HistoryListScreen(
        kScreenType, transferColumns(),
        Texts{QStringLiteral("THW_title"), QString(), QStringLiteral("THW_BtnUpdateCondition"),
              QStringLiteral("THW_BtnUpdate"), QStringLiteral("THW_BtnCSV"), QStringLiteral("DHW_LBL_SearchingStatus"),
              QStringLiteral("THW_CurrentInfo"), QStringLiteral("THW_PrintItem"), QStringLiteral("THW_GearTooltip"),
              QStringLiteral("THW_PrintTooltip"), QStringLiteral("THW_ToolTipBtnUpdateCondition"),
              QStringLiteral("THW_ToolTipBtnUpdate"), QStringLiteral("THW_ToolTipBtnCSV"),
              QStringLiteral("THW_ToolTipBtnTableSetting"), QStringLiteral("THW_period"), QStringLiteral("THW_period")},
        Features{true, true, true, true}, parent)
{
    // The order of the captions is the order of the values array in showResult: received,
    // transferred, balance.
    m_totals =
        new HistoryTotalsBox({QStringLiteral("THW_ReceptSumingUpAmount"), QStringLiteral("THW_TransferSumingUpAmount"),
                              QStringLiteral("THW_ReceptTransferBalance")},
                             QStringLiteral("THW_Info"), this);
    setBottomView(m_totals);
    for (int i = 0; i < m_totals->count(); ++i)
        m_totals->setValue(i, QStringLiteral("0"), Qt::black);
}

QString TransferHistoryViewCtr::totalText(const OptionalText &value)
{
    const std::optional<double> number = parseNumberText(value);
    if (!number || *number == 0)
        return QStringLiteral("0");
    return decimalText(value);
}

// Finds the column for a saved sort name: cashFlowCompletionDateTime gives valueDate, and
// cashFlowDivision gives cashFlowType. A name that no column has falls back to cashFlowStatus.
QString TransferHistoryViewCtr::identifierOfSortName(const QString &sortName)
{
    for (const HistoryColumn &c : transferColumns())
        if (c.sortName == sortName)
            return c.identifier;
    return QStringLiteral("cashFlowStatus");
}

HistoryListScreen::Search TransferHistoryViewCtr::makeSearch(const SearchInput &input) const
{
    const HistorySearchModel &model = *input.condition;
    const QString from = textOrEmpty(model.strTimeFrom);
    const QString to = textOrEmpty(model.strTimeTo1);
    // The subject is sent as the division and the receipt or transfer kind as the type. Both are
    // plain strings passed by position, so the compiler would not notice a swap; writeSetting uses
    // the same pairing.
    const QString division = emptyForAll(model.subjectEnum);
    const QString type = emptyForAll(model.recepTransferTypeEnum);
    TableResultConditionDto paging;
    paging.pageRowSize = input.pageRowSize;
    // An empty index is not replaced here, unlike in the order history's request; loadSetting sets
    // the index to 1 whether or not a setting was stored.
    paging.pageIndex = input.pageIndex;
    paging.sortname = input.sortName;
    paging.sortorder = input.sortOrder;
    // The body names only local variables, so they are copied and this is not captured. Using a
    // member here would tie the search to the lifetime of the screen. It is mutable because the
    // call gets the captured paging to write the total count into.
    return [=](WebService &service) mutable {
        SearchOutput out;
        TransferTotal totals;
        const auto records = service.searchCashFlowHistory(
            from, to, division, type, QString(), totals, paging, out.result,
            methodTag(QStringLiteral("TransferHistoryViewCtr"), QStringLiteral("getDataFromWebService")));
        out.totalCount = records ? paging.totalCount : OptionalText();
        for (const CashFlowHistoryDtos &record : records.value_or(QList<CashFlowHistoryDtos>()))
            out.rows.append(TransferHistoryModel::initWithDto(record));
        // The totals are passed on only with records, so showResult can tell a failed search by
        // the empty extra value.
        if (records)
            out.extra = totals;
        return out;
    };
}

QList<HistoryListScreen::ConditionField> TransferHistoryViewCtr::conditionFields(HistorySearchModel &model) const
{
    const QString type = historytexts::transferTypeText(model);
    const QString subject = historytexts::subjectText(model);
    model.recepTransferType = type;
    model.subject = subject;
    return {{QStringLiteral("THW_ReceptTransferType"), QStringLiteral("THW_ReceptTransferType"), type},
            {QStringLiteral("THW_Subject"), QStringLiteral("THW_Subject"), subject}};
}

void TransferHistoryViewCtr::showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent)
{
    dialog.showSearchHistoryFormTransferDlg(historySearchModel(), parent);
}

void TransferHistoryViewCtr::showResult(const SearchOutput &output)
{
    // The pointer form of any_cast gives null for an empty or different value and does not throw.
    const TransferTotal *totals = std::any_cast<TransferTotal>(&output.extra);
    // A count of 0 or missing totals makes all three values missing, which totalText shows as 0.
    // The test also keeps a null totals pointer from being dereferenced below.
    const bool none = leadingInt64(output.totalCount) == 0 || !totals;
    const OptionalText values[] = {none ? OptionalText() : totals->totalFoundAmount,
                                   none ? OptionalText() : totals->totalDepositAmount,
                                   none ? OptionalText() : totals->totalNetAmount};
    // The box decides the number of rounds, so a further caption needs a further entry in values,
    // or the loop would read past the array.
    for (int i = 0; i < m_totals->count(); ++i)
        m_totals->setValue(i, totalText(values[i]), Qt::black);
}

void TransferHistoryViewCtr::newConditionTaken()
{
    saveParamForPaymentInput();
}

void TransferHistoryViewCtr::saveParamForPaymentInput()
{
    const std::shared_ptr<TransferHistorySettingInfo> setting = settingRecord<TransferHistorySettingInfo>();
    if (!setting)
        return;
    // The record is brought up to date first, since the store is given this same record and would
    // otherwise save the earlier condition.
    writeSetting();
    // If no settings store exists, the condition stays in the record and nothing is saved.
    if (SettingInfo *store = SettingInfo::existingSettingInfo())
        store->saveTransferHistorySettingInfo(setting);
}

void TransferHistoryViewCtr::loadSetting()
{
    const std::shared_ptr<TransferHistorySettingInfo> setting = settingRecord<TransferHistorySettingInfo>();
    if (!setting || !hasStoredSetting()) {
        applyColumnLayout(contentTable()->defaultLayout());
    } else {
        ColumnLayout layout = ColumnLayout::ofLists(setting->arrayVisibleColumn, setting->arrayInvisibleColumn);
        const QString sortName = textOrEmpty(setting->sortName);
        // The saved sort state counts only together with a sort name; without one the layout keeps
        // the sort it was made with.
        if (!sortName.isEmpty()) {
            layout.sortColumn = identifierOfSortName(sortName);
            layout.sortState = setting->sortCount;
        }
        applyColumnLayout(std::move(layout));
        takeSettingModel(setting->historySearchModel);
    }
    // A restored screen starts on the first page.
    setPageIndex(QStringLiteral("1"));
}

void TransferHistoryViewCtr::writeSetting()
{
    const std::shared_ptr<TransferHistorySettingInfo> setting = settingRecord<TransferHistorySettingInfo>();
    if (!setting)
        return;
    const ColumnLayout layout = columnLayout();
    const std::shared_ptr<HistorySearchModel> &model = historySearchModel();
    setting->arrayVisibleColumn = layout.shown;
    setting->arrayInvisibleColumn = layout.hidden;
    // With no model the four condition texts keep what they held before, though the model itself
    // is stored as null below.
    if (model) {
        setting->cashFlowAcceptDateFrom = textOrEmpty(model->strTimeFrom);
        setting->cashFlowAcceptDateTo = textOrEmpty(model->strTimeTo1);
        setting->cashFlowDivision = emptyForAll(model->subjectEnum);
        setting->cashFlowType = emptyForAll(model->recepTransferTypeEnum);
    }
    setting->windowTitle = titleStr();
    setting->paramInfo = conditionLine();
    setting->historySearchModel = model;
    setting->pagingIndex = pageIndex();
    setting->pageRowSize = QString::number(kPageRowSize);
    setting->sortCount = layout.sortColumn.isEmpty() ? ColumnLayout::Unsorted : layout.sortState;
    // What is stored is the sort name, not the column identifier, and loadSetting reverses this
    // with identifierOfSortName.
    setting->sortName = currentSortName();
}
