#pragma once
// The row models of the history lists, each the service's record whose
// same-named fields hold the texts the list, the CSV file and the print
// show (the codes turned into texts, dates into "yy/MM/dd HH:mm:ss", prices
// into the pair's decimals):
// - OrderHistoryModel: one order of the order history;
// - DealingHistoryRowModel: one execution of the dealing history and of
//   today's dealings (the push layer keeps the plain record,
//   push/cache/DealingHistoryModel.h; this is its display form);
// - TransferHistoryModel: one deposit, withdrawal or transfer;
// - OrderHistoryConfirmModel: an order as it stood after one change.
// The pairs' texts and decimals come from the process-wide pair lookup
// (WebService/MarketConditionLookup.h). Any thread.
#include <utility>

#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "history/HistoryRow.h"

namespace historyrows {
// The pair's display text (nothing for a pair the client does not list) and
// its number of decimals (0 for an unknown pair).
OptionalText pairText(const OptionalText &symbolCode);
int pairDigits(const OptionalText &symbolCode);
// The order method and execution condition texts of a record: method 2 is
// the normal method with the streaming condition, methods 7 and 8 have the
// streaming condition, the rest the condition of the order type.
std::pair<OptionalText, OptionalText> methodAndCondition(const OptionalText &orderSubId, const OptionalText &orderType);
// The expiry and time-specification texts of an order (orderType,
// orderExpireType, orderExpireDate, orderExpireTime of the record): the time
// of a time-specified order, the date and time of expiry kind 6, the date
// of kind 8, else the expiry kind's text. The second text is nothing when
// the rule leaves it unset.
std::pair<OptionalText, OptionalText> expiryAndStartTime(const OrderSearchDtos &record);
// A yen conversion rate with its decimals completed: one digit after the
// point gets "00", two get "0", a number without a point ".0000".
OptionalText convertTo_Number_xxx_ForYenconvert(const OptionalText &rate);
// Every "," removed (nothing stays nothing).
OptionalText removeCommaCharacter(const OptionalText &text);
} // namespace historyrows

class OrderHistoryModel : public OrderSearchDtos, public HistoryRow
{
public:
    static std::shared_ptr<const OrderHistoryModel> initWithDto(const OrderSearchDtos &record);

    OptionalText valueForKey(const QString &identifier) const override;
    QString rowKey() const override;
    OptionalText sideCode() const override { return buySellType; }
};

class DealingHistoryRowModel : public ContractSearchDtos, public HistoryRow
{
public:
    static std::shared_ptr<const DealingHistoryRowModel> initWithDto(const ContractSearchDtos &record);

    OptionalText valueForKey(const QString &identifier) const override;
    QString rowKey() const override;
    OptionalText sideCode() const override { return side; }

    // The record's pair code, the side badge's side and the row's time
    // (settlement, else new execution).
    OptionalText currencyPair;
    OptionalText sellBuy;
    OptionalText dateSort;
};

class TransferHistoryModel : public CashFlowHistoryDtos, public HistoryRow
{
public:
    static std::shared_ptr<const TransferHistoryModel> initWithDto(const CashFlowHistoryDtos &record);

    OptionalText valueForKey(const QString &identifier) const override;
    QString rowKey() const override;
};

class OrderHistoryConfirmModel : public OrderSearchDtos, public HistoryRow
{
public:
    static std::shared_ptr<const OrderHistoryConfirmModel> initWithDto(const OrderSearchDtos &record);

    OptionalText valueForKey(const QString &identifier) const override;
    QString rowKey() const override;
    OptionalText sideCode() const override { return buySellType; }
};
