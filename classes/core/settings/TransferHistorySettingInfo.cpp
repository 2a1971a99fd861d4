/*
 * Copies, archives and restores the setting of the cash-flow history screen. The header's
 * copyValues runs the copy constructor, while the two archive functions match each field to the
 * same key constant in both directions. A copy made in memory still shares its search condition
 * with the source; a record read from an archive gets the condition decoded there. Filter dates
 * and paging values pass through as text, with no parsing or range check here.
 */
#include "core/settings/TransferHistorySettingInfo.h"

namespace {
const QString kVisible = QStringLiteral("TRANSFER_HISTORY_SETTING_ARRAY_VISIBLE_COLUMN");
const QString kInvisible = QStringLiteral("TRANSFER_HISTORY_SETTING_ARRAY_INVISIBLE_COLUMN");
const QString kDateFrom = QStringLiteral("TRANSFER_HISTORY_cashFlowAcceptDateFrom");
const QString kDateTo = QStringLiteral("TRANSFER_HISTORY_cashFlowAcceptDateTo");
const QString kDivision = QStringLiteral("TRANSFER_HISTORY_cashFlowDivision");
const QString kType = QStringLiteral("TRANSFER_HISTORY_cashFlowType");
const QString kPagingIndex = QStringLiteral("TRANSFER_HISTORY_pagingIndex");
const QString kPageRowSize = QStringLiteral("TRANSFER_HISTORY_pageRowSize");
const QString kSortCount = QStringLiteral("TRANSFER_HISTORY_sortCount");
const QString kSortName = QStringLiteral("TRANSFER_HISTORY_sortName");
const QString kWindowTitle = QStringLiteral("TRANSFER_HISTORY_windowTitle");
const QString kParamInfo = QStringLiteral("TRANSFER_HISTORY_paramInfo");
const QString kSearchModel = QStringLiteral("TRANSFER_HISTORY_historySearchModel");
} // namespace

// The column lists are rebuilt with copied records, so changing a column in the copy leaves the
// source's layout alone. historySearchModel is copied as a pointer: a change inside the condition
// shows in both records, whereas assigning a new one affects just that record. New fields must be
// added to this list, or copies get their in-class defaults.
TransferHistorySettingInfo::TransferHistorySettingInfo(const TransferHistorySettingInfo &other)
    : LocalScreenSetting(other),
      arrayVisibleColumn(columnsettings::copyColumns(other.arrayVisibleColumn, nullptr, nullptr)),
      arrayInvisibleColumn(columnsettings::copyColumns(other.arrayInvisibleColumn, nullptr, nullptr)),
      cashFlowAcceptDateFrom(other.cashFlowAcceptDateFrom),
      cashFlowAcceptDateTo(other.cashFlowAcceptDateTo),
      cashFlowDivision(other.cashFlowDivision),
      cashFlowType(other.cashFlowType),
      pagingIndex(other.pagingIndex),
      pageRowSize(other.pageRowSize),
      sortCount(other.sortCount),
      sortName(other.sortName),
      windowTitle(other.windowTitle),
      paramInfo(other.paramInfo),
      historySearchModel(other.historySearchModel)
{
}

void TransferHistorySettingInfo::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeArray(arrayVisibleColumn, kVisible);
    coder.encodeArray(arrayInvisibleColumn, kInvisible);
    coder.encodeString(cashFlowAcceptDateFrom, kDateFrom);
    coder.encodeString(cashFlowAcceptDateTo, kDateTo);
    coder.encodeString(cashFlowDivision, kDivision);
    coder.encodeString(cashFlowType, kType);
    // pagingIndex and pageRowSize are held as optional text, so they are written and read as
    // strings; sortCount is the only integer in the record.
    coder.encodeString(pagingIndex, kPagingIndex);
    coder.encodeString(pageRowSize, kPageRowSize);
    coder.encodeInt32(sortCount, kSortCount);
    coder.encodeString(sortName, kSortName);
    coder.encodeString(windowTitle, kWindowTitle);
    coder.encodeString(paramInfo, kParamInfo);
    // Passes a plain pointer and leaves ownership with this record; it is null when no search
    // condition has been set.
    coder.encodeObject(historySearchModel.get(), kSearchModel);
}

void TransferHistorySettingInfo::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // The lists read here replace the current ones rather than adding to them, so loading into a
    // used record doesn't mix two layouts.
    arrayVisibleColumn = coder.decodeArrayForKey<OrderListTableSettingModel>(kVisible);
    arrayInvisibleColumn = coder.decodeArrayForKey<OrderListTableSettingModel>(kInvisible);
    cashFlowAcceptDateFrom = coder.decodeStringForKey(kDateFrom);
    cashFlowAcceptDateTo = coder.decodeStringForKey(kDateTo);
    cashFlowDivision = coder.decodeStringForKey(kDivision);
    cashFlowType = coder.decodeStringForKey(kType);
    pagingIndex = coder.decodeStringForKey(kPagingIndex);
    pageRowSize = coder.decodeStringForKey(kPageRowSize);
    sortCount = coder.decodeInt32ForKey(kSortCount);
    sortName = coder.decodeStringForKey(kSortName);
    windowTitle = coder.decodeStringForKey(kWindowTitle);
    paramInfo = coder.decodeStringForKey(kParamInfo);
    historySearchModel = coder.decodeObjectForKey<HistorySearchModel>(kSearchModel);
}
