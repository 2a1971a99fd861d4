#pragma once
// Local setting of the transfer (cash-flow) history screen: columns, paging,
// sort and the filter values of the last search. The settings store keeps a
// copy of it for the payment input.
#include "core/settings/HistorySearchModel.h"
#include "core/settings/LocalScreenSetting.h"
#include "core/settings/OrderListTableSettingModel.h"

class TransferHistorySettingInfo : public LocalScreenSetting
{
    CVN_ARCHIVED(TransferHistorySettingInfo)
public:
    TransferHistorySettingInfo() = default;
    // Column records copied; the search condition is shared.
    TransferHistorySettingInfo(const TransferHistorySettingInfo &other);
    TransferHistorySettingInfo &operator=(const TransferHistorySettingInfo &) = delete;

    // Empty column lists, no search condition.
    static std::shared_ptr<TransferHistorySettingInfo> initTransferHistorySettingInfo()
    { return std::make_shared<TransferHistorySettingInfo>(); }
    static std::shared_ptr<TransferHistorySettingInfo> initWithDefault() { return initTransferHistorySettingInfo(); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<TransferHistorySettingInfo> copyValues() const
    { return std::make_shared<TransferHistorySettingInfo>(*this); }

    ColumnSettingList arrayVisibleColumn;
    ColumnSettingList arrayInvisibleColumn;
    OptionalText cashFlowAcceptDateFrom;
    OptionalText cashFlowAcceptDateTo;
    OptionalText cashFlowDivision;
    OptionalText cashFlowType;
    OptionalText pagingIndex;
    OptionalText pageRowSize;
    qint32 sortCount = 0;          // sort state of the column named by sortName
    OptionalText sortName;         // nothing or empty: not sorted
    OptionalText windowTitle;
    OptionalText paramInfo;
    std::shared_ptr<HistorySearchModel> historySearchModel;
};
CVN_REGISTER_ARCHIVED(TransferHistorySettingInfo)
