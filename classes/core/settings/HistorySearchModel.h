#pragma once
// The condition of one history search, as the search-condition dialog left
// it: the titles the user saw, the period and the codes the requests send
// ("-1" means all).
#include <QDateTime>
#include "platform/KeyedArchive.h"

class HistorySearchModel : public platform::ArchivedObject
{
    CVN_ARCHIVED(HistorySearchModel)
public:
    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    // Every field refers to the same (immutable) value.
    std::shared_ptr<HistorySearchModel> copyValues() const
    { return std::make_shared<HistorySearchModel>(*this); }

    OptionalText searchingHistory;
    OptionalText duration;
    OptionalText currencyPair;
    OptionalText dealingType;
    OptionalText sellBuyType;
    OptionalText recepTransferType;
    OptionalText subject;
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> fromTime;
    std::optional<QDateTime> toDate;
    std::optional<QDateTime> toTime;
    OptionalText strTimeFrom;     // "yyyy.MM.dd.HH.mm.ss"
    OptionalText strTimeTo1;
    OptionalText dealingTypeEnum;
    OptionalText currencyPairEnum;
    OptionalText sellBuyTypeEnum;
    OptionalText recepTransferTypeEnum;
    OptionalText subjectEnum;
    OptionalText durationEnum;    // "0" explicit, "1" this month, "2" today
};
CVN_REGISTER_ARCHIVED(HistorySearchModel)
