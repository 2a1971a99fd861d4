/*
 * Turns the rows of one pending order into the three input legs that the change panels edit, and
 * picks the panel that fits the order. loadOrderRows empties the legs and their check copies, asks
 * changePanelOf whether a panel exists, and only then fills the legs row by row. changePanelOf
 * reduces the rows to the sub id and condition of the opening row, which
 * convertOrderSubIdToOrderType maps to an order type and hasChangePanel filters. The check copies
 * are taken after the last row, so they hold the order exactly as loaded while the legs are open
 * to later edits.
 */
#include "orders/change/ChangeOrderPageHost.h"

#include "WebService/dto/OrderSearchDtos.h"
#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "orders/change/IfDoneChangeOrderViewCtrl.h"
#include "orders/change/IfOcoChangeOrderViewCtrl.h"
#include "orders/change/NormalChangeOrderViewCtrl.h"
#include "orders/change/OcoChangeOrderViewCtrl.h"
#include "WebService/dto/OrderLegs.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/change/TimedChangeOrderViewCtrl.h"
#include "ui/widgets/CustomFocusTextField.h"

namespace {

// These three conditions override the sub id: a normal, IFD or IFO order that has one goes to the
// time-specified panel.
bool isTimeSpecifiedCondition(int condition)
{
    return condition == OrderWireCode::TypeTimeMarket || condition == OrderWireCode::TypeTimeLimit
        || condition == OrderWireCode::TypeTimeStop;
}

// The row's fields into the leg: the side is the row's buySellType, the
// price its orderPrice; the others of the same name.
void copyPricesAndKind(InputMultiOrderDto &leg, const OrderSearchDtos &row)
{
    // Shared by opening and follow-up legs, so it sets just the fields they have in common. Prices
    // are left to the caller, because the leg kinds differ in which ones they carry.
    leg.orderSubId = row.orderSubId;
    leg.orderType = row.orderType;
    leg.side = row.buySellType;
    leg.openClose = row.openClose;
}

// withActivation is false for the first row of an OCO order, whose leg then keeps the activation
// price and time of an empty leg.
void copyOpeningLeg(InputMultiOrderDto &leg, const OrderSearchDtos &row, bool withActivation)
{
    copyPricesAndKind(leg, row);
    leg.symbolCode = row.symbolCode;
    leg.orderQty = row.orderQty;
    leg.orderExpireType = row.orderExpireType;
    leg.orderExpireDate = row.orderExpireDate;
    leg.orderExpireTime = row.orderExpireTime;
    leg.price = row.orderPrice;
    leg.triggerPrice = row.triggerPrice;
    leg.adjPrice = row.adjPrice;
    leg.straddle = row.straddle;
    if (withActivation) {
        leg.activatePrice = row.activatePrice;
        leg.activateDateTime = row.activateDateTime;
    }
}

} // namespace

// The check copies start as empty legs, so a comparison made before any order is loaded has
// defined values to read.
ChangeOrderPageHost::ChangeOrderPageHost(OrderWinCtrl &window)
    : OrderPageHost(window),
      m_firstForCheck(orderlegs::emptyLeg()),
      m_secondForCheck(orderlegs::emptyLeg()),
      m_thirdForCheck(orderlegs::emptyLeg())
{
}

ChangeOrderPageHost::~ChangeOrderPageHost() = default;

// Takes the opening row's sub id and condition. For example, sub id 4 with condition 11 gives 5
// (time-specified), while sub id 4 with condition 1 gives 2 (IFD). For sub id 11 the condition is
// not looked at.
int ChangeOrderPageHost::convertOrderSubIdToOrderType(const OptionalText &orderSubId, const OptionalText &exeCondition)
{
    const int condition = leadingInt(exeCondition);
    switch (leadingInt(orderSubId)) {
    case OrderWireCode::SubNormal:
        switch (condition) {
        case OrderWireCode::TypeMarket:
        case OrderWireCode::TypeLimit:
        case OrderWireCode::TypeStop:
        case OrderWireCode::TypeTrail:
        case OrderWireCode::TypeTriggerLimit:
        case OrderWireCode::TypeTriggerStop:
        case OrderWireCode::TypeBidAskStopLoss:
            return OrderTypePages::kNormal;
        default:
            // A normal order with a condition outside both groups has no page at all, unlike IFD
            // and IFO, which fall back to their own panel.
            return isTimeSpecifiedCondition(condition) ? OrderTypePages::kTimeSpecify : -1;
        }
    case OrderWireCode::SubIfdIf:
        return isTimeSpecifiedCondition(condition) ? OrderTypePages::kTimeSpecify : OrderTypePages::kIfDone;
    case OrderWireCode::SubOcoFirst:
        return OrderTypePages::kOco;
    case OrderWireCode::SubIfoIf:
        return isTimeSpecifiedCondition(condition) ? OrderTypePages::kTimeSpecify : OrderTypePages::kIfOco;
    default:
        // Follow-up sub ids such as 10 or 12 end here too, so callers must pass the opening row's
        // sub id and not that of an arbitrary row.
        return OrderTypePages::kStreaming;
    }
}

// loadOrderRows, through changePanelOf, and hasPage both rely on this list. It must name the same
// types as makePage, or a page would be announced that makePage answers with null.
bool ChangeOrderPageHost::hasChangePanel(int orderType)
{
    switch (orderType) {
    case OrderTypePages::kNormal:
    case OrderTypePages::kOco:
    case OrderTypePages::kIfDone:
    case OrderTypePages::kIfOco:
    case OrderTypePages::kTimeSpecify:
        return true;
    default:
        return false;
    }
}

// Every row is checked, not just the opening one: a single null row or unknown sub id rejects the
// whole order.
int ChangeOrderPageHost::changePanelOf(const QList<OrderRow> &rows)
{
    OptionalText subId;
    OptionalText condition;
    for (const OrderRow &row : rows) {
        if (!row)
            return -1;
        switch (leadingInt(row->orderSubId)) {
        case OrderWireCode::SubNormal:
        case OrderWireCode::SubIfdIf:
        case OrderWireCode::SubIfoIf:
        case OrderWireCode::SubOcoFirst:
            // Only opening rows set these two. With follow-up rows alone, or no rows, both stay
            // unset, the conversion gives the streaming type and the result is -1.
            subId = row->orderSubId;
            condition = row->orderType;
            break;
        case OrderWireCode::SubIfdDone:
        case OrderWireCode::SubOcoSecond:
        case OrderWireCode::SubIfoOcoFirst:
        case OrderWireCode::SubIfoOcoSecond:
            break;
        default:
            return -1;
        }
    }
    const int type = convertOrderSubIdToOrderType(subId, condition);
    return hasChangePanel(type) ? type : -1;
}

ChangeOrderPageHost::OrderRow ChangeOrderPageHost::openingRowOf(const QList<OrderRow> &rows)
{
    for (const OrderRow &row : rows) {
        // A null row counts as sub id 0, which matches no case, so it is passed over.
        switch (row ? leadingInt(row->orderSubId) : 0) {
        case OrderWireCode::SubNormal:
        case OrderWireCode::SubIfdIf:
        case OrderWireCode::SubIfoIf:
        case OrderWireCode::SubOcoFirst:
            return row;
        default:
            break;
        }
    }
    // The fallback can itself be a null pointer when the first row is null, so callers test the
    // result.
    return rows.isEmpty() ? nullptr : rows.first();
}

int ChangeOrderPageHost::loadOrderRows(const QList<OrderRow> &rows)
{
    InputMultiOrderDto &first = inputOrderDtoFirst();
    InputMultiOrderDto &second = inputOrderDtoSecond();
    InputMultiOrderDto &third = inputOrderDtoThird();
    // Emptied before the check below, so a rejected order leaves blank legs and copies and nothing
    // of the order loaded before.
    first = orderlegs::emptyLeg();
    second = orderlegs::emptyLeg();
    third = orderlegs::emptyLeg();
    m_firstForCheck = first;
    m_secondForCheck = second;
    m_thirdForCheck = third;
    // This check also guarantees that no row is null, which lets the loop dereference each one
    // without a test.
    if (changePanelOf(rows) < 0)
        return -1;
    for (const OrderRow &row : rows) {
        switch (leadingInt(row->orderSubId)) {
        case OrderWireCode::SubNormal:
        case OrderWireCode::SubIfdIf:
        case OrderWireCode::SubIfoIf:
            copyOpeningLeg(first, *row, true);
            // Runs before the copies are taken, so whatever a derived host adds counts as loaded
            // data and not as a user's change.
            copyOpeningRowExtras(first, *row);
            break;
        case OrderWireCode::SubOcoFirst:
            copyOpeningLeg(first, *row, false);
            copyOpeningRowExtras(first, *row);
            break;
        // The second leg takes no pair, quantity or expiry date and time from its row; those
        // fields keep their emptyLeg values.
        case OrderWireCode::SubIfdDone:
            copyPricesAndKind(second, *row);
            second.orderExpireType = row->orderExpireType;
            second.price = row->orderPrice;
            second.triggerPrice = row->triggerPrice;
            second.adjPrice = row->adjPrice;
            second.pipSpread = row->pipSpread;
            break;
        case OrderWireCode::SubOcoSecond:
            copyPricesAndKind(second, *row);
            second.price = row->orderPrice;
            second.triggerPrice = row->triggerPrice;
            second.adjPrice = row->adjPrice;
            break;
        // An IFO order spreads its exit over two legs: this row brings the price to the second,
        // and the row of the next case brings the trigger and trail prices to the third.
        case OrderWireCode::SubIfoOcoFirst:
            copyPricesAndKind(second, *row);
            second.orderExpireType = row->orderExpireType;
            second.price = row->orderPrice;
            second.pipSpread = row->pipSpread;
            break;
        case OrderWireCode::SubIfoOcoSecond:
            copyPricesAndKind(third, *row);
            third.triggerPrice = row->triggerPrice;
            third.adjPrice = row->adjPrice;
            third.pipSpread = row->pipSpread;
            break;
        default:
            break;
        }
    }
    // Taken once all rows are in, since rows come in any order and a leg is complete only after
    // the loop.
    m_firstForCheck = first;
    m_secondForCheck = second;
    m_thirdForCheck = third;
    return changePanelOf(rows);
}

// Gives the caller ownership of a new page, or null for a tag without a change panel.
std::unique_ptr<BaseOrderTypeViewCtrl> ChangeOrderPageHost::makePage(int tag)
{
    switch (tag) {
    case OrderTypePages::kNormal:
        return std::make_unique<NormalChangeOrderViewCtrl>();
    case OrderTypePages::kOco:
        return std::make_unique<OcoChangeOrderViewCtrl>();
    case OrderTypePages::kIfDone:
        return std::make_unique<IfDoneChangeOrderViewCtrl>();
    case OrderTypePages::kIfOco:
        return std::make_unique<IfOcoChangeOrderViewCtrl>();
    case OrderTypePages::kTimeSpecify:
        return std::make_unique<TimeSpecifyChangeOrderViewCtrl>();
    default:
        return nullptr;
    }
}

void ChangeOrderPageHost::loadHourAndMinute()
{
    BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl();
    // Not every page has an expiry view, and one that hides its time has nothing to fill; both
    // cases leave the fields alone.
    ExpirationOrderViewCtrl *expiry = page ? page->expirationOrderViewCtrl() : nullptr;
    if (!expiry || !expiry->isShowTime())
        return;
    const auto [hour, minute] = changecheck::splitTimeText(inputOrderDtoFirst().orderExpireTime);
    expiry->tfTimeHour()->setText(hour);
    // A time text without a minute part clears the minute field, so no minute of an earlier order
    // stays in it.
    expiry->tfTimeMinute()->setText(minute.value_or(QString()));
}
