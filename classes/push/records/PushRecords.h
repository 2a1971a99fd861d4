#pragma once
// The records the push layer hands to the screens and windows, by name
// only: the rows are shared pointers and lists of service records that this
// header declares and does not define, so a header that passes them on
// (a screen base, a receiver's hooks) need not include the records
// themselves. push/receivers/PushReceivers.h checks that they are the data
// cache's own types.
#include <QList>
#include <memory>
#include <optional>

struct AccountMarginInfoDto;
struct OrderSearchDtos;
struct OtcPositionSummaryDtos;
struct PositionSearchDtos;
struct PriceAndQuotationDtos;
struct PushOrderDetail;

namespace push {
using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;
using OrderList = QList<std::shared_ptr<const OrderSearchDtos>>;
using PositionList = QList<std::shared_ptr<const PositionSearchDtos>>;
using SummaryRowList = QList<OtcPositionSummaryDtos>;
using OrderDetails = QList<PushOrderDetail>;
using AccountFigures = std::optional<AccountMarginInfoDto>;

// The order and position rows of a tick: what a chart draws its markers
// from, and what the positions-and-orders screen shows.
struct ChartRefreshData
{
    OrderList orderList;
    PositionList positionList;
};
} // namespace push
