/*
 * Turns one order element of an execution line into a record, checks its figures and copies it
 * into an order row. A table of member pointers and keys drives the reading; the prices are then
 * rewritten with the pair's digits, so reading has to come first, as it supplies the symbol code
 * for the lookup. An unusable price passes through unchanged, so refusedFigure() can still find it
 * before the record is used.
 */
#include "push/records/PushOrderDetail.h"
#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "push/records/RefusedFigures.h"
#include <array>

namespace {

using Field = JsonFields::TextField<PushOrderDetail>;

// Built once, on the first call, and shared by all later ones. A new field needs its row here, a
// larger size in both array types, and its own line in getOrderSearchDtos().
const std::array<Field, 36> &fields()
{
    static const std::array<Field, 36> table{{
        {&PushOrderDetail::orderId, "id"},
        {&PushOrderDetail::versionId, "v"},
        {&PushOrderDetail::orderSubId, "ids"},
        {&PushOrderDetail::orderReceivedDate, "od"},
        {&PushOrderDetail::executeDate, "ed"},
        {&PushOrderDetail::symbolCode, "s"},
        {&PushOrderDetail::orderQty, "q"},
        {&PushOrderDetail::orderType, "t"},
        {&PushOrderDetail::orderPrice, "p"},
        {&PushOrderDetail::orderDiv, "dv"},
        {&PushOrderDetail::triggerPrice, "tr"},
        {&PushOrderDetail::buySellType, "bs"},
        {&PushOrderDetail::openClose, "oc"},
        {&PushOrderDetail::orderStatus, "os"},
        {&PushOrderDetail::slippage, "sl"},
        {&PushOrderDetail::pipSpread, "ps"},
        {&PushOrderDetail::orderExpireType, "ety"},
        {&PushOrderDetail::orderExpireDate, "eda"},
        {&PushOrderDetail::orderExpireTime, "eti"},
        {&PushOrderDetail::adjPrice, "a"},
        {&PushOrderDetail::activatePrice, "ac"},
        {&PushOrderDetail::activateDateTime, "ad"},
        {&PushOrderDetail::execPrice, "ep"},
        {&PushOrderDetail::execQty, "eq"},
        {&PushOrderDetail::positionId, "pid"},
        {&PushOrderDetail::orderCancelDateTime, "cd"},
        {&PushOrderDetail::straddle, "st"},
        {&PushOrderDetail::correctableFlag, "co"},
        {&PushOrderDetail::cancelableFlag, "ca"},
        {&PushOrderDetail::closeSeq, "cs"},
        {&PushOrderDetail::closeOption, "cop"},
        {&PushOrderDetail::acceptSpread, "as"},
        {&PushOrderDetail::triggerSymbolCode, "asc"},
        {&PushOrderDetail::triggerMonitorRate, "ar"},
        {&PushOrderDetail::repeatInterval, "ri"},
        {&PushOrderDetail::repeatEndDate, "red"},
    }};
    return table;
}

// Absent and empty text count alike here, although the record itself keeps them apart.
bool isEmpty(const OptionalText &t) { return !t || t->isEmpty(); }

// (A price that is no finite decimal stays as sent, for refusedFigure to find.)
void reformat(OptionalText &price, int digits)
{
    // With 3 digits, "101.5" becomes "101.500" and "101.23456" becomes "101.235".
    if (const std::optional<double> value = finiteDecimal(price))
        price = formatFixed(digits, *value);
}

} // namespace

PushOrderDetail PushOrderDetail::initWithNSDictionnary(const QJsonObject &element, const MarketConditionLookup *pairs)
{
    PushOrderDetail detail;
    JsonFields::readFields(detail, element, fields());
    // Without a lookup or a symbol code there is no pair, and every price then stays as sent.
    const auto pair = pairs && detail.symbolCode ? pairs->searchMarketConditionFromCode(*detail.symbolCode) : nullptr;
    if (pair && !isEmpty(pair->decimalEffectiveDigit)) {
        const int digits = leadingInt(pair->decimalEffectiveDigit);
        // Only one of the two is rewritten. With 3 digits, an order price "1.5" and a trigger
        // price "1.4" become "1.500" and "1.4". An order price that is no number still counts as
        // present, so the trigger price is left alone then too.
        if (!isEmpty(detail.orderPrice))
            reformat(detail.orderPrice, digits);
        else
            reformat(detail.triggerPrice, digits);
        // These three do not depend on each other or on the choice above; an absent one stays
        // absent.
        reformat(detail.execPrice, digits);
        reformat(detail.adjPrice, digits);
        reformat(detail.activatePrice, digits);
    }
    return detail;
}

pushfigures::Refused PushOrderDetail::refusedFigure() const
{
    using Figure = pushfigures::Figure<PushOrderDetail>;
    // Quantities are checked here although they are never reformatted. A field outside this table,
    // such as slippage, does not cause a refusal. The text beside each member is the name reported
    // with it.
    static const Figure figures[] = {{&PushOrderDetail::orderQty, "orderQty"},
                                     {&PushOrderDetail::orderPrice, "orderPrice"},
                                     {&PushOrderDetail::triggerPrice, "triggerPrice"},
                                     {&PushOrderDetail::execPrice, "execPrice"},
                                     {&PushOrderDetail::execQty, "execQty"},
                                     {&PushOrderDetail::adjPrice, "adjPrice"},
                                     {&PushOrderDetail::activatePrice, "activatePrice"}};
    return pushfigures::firstRefused(*this, figures);
}

// Copies the fields as they stand now, so the prices carry the pair's digits where they were
// rewritten, and a field without value stays without one. No figure is checked here;
// usableRecords() does that when the execution is read, so a record obtained another way needs
// refusedFigure() first.
OrderSearchDtos PushOrderDetail::getOrderSearchDtos() const
{
    OrderSearchDtos row;
    row.orderId = orderId;
    row.version = versionId;
    row.orderSubId = orderSubId;
    row.orderReceivedDate = orderReceivedDate;
    row.executeDate = executeDate;
    row.symbolCode = symbolCode;
    row.orderQty = orderQty;
    row.orderType = orderType;
    row.orderPrice = orderPrice;
    row.orderDiv = orderDiv;
    row.triggerPrice = triggerPrice;
    row.buySellType = buySellType;
    row.openClose = openClose;
    row.orderStatus = orderStatus;
    row.slippage = slippage;
    row.pipSpread = pipSpread;
    row.orderExpireType = orderExpireType;
    row.orderExpireDate = orderExpireDate;
    row.orderExpireTime = orderExpireTime;
    row.adjPrice = adjPrice;
    row.activatePrice = activatePrice;
    row.activateDateTime = activateDateTime;
    row.execPrice = execPrice;
    row.execQty = execQty;
    row.positionId = positionId;
    row.orderCancelDateTime = orderCancelDateTime;
    row.straddle = straddle;
    row.correctableFlag = correctableFlag;
    row.cancelableFlag = cancelableFlag;
    row.closeSeq = closeSeq;
    row.closeOption = closeOption;
    row.acceptSpread = acceptSpread;
    row.triggerSymbolCode = triggerSymbolCode;
    row.triggerMonitorRate = triggerMonitorRate;
    row.repeatInterval = repeatInterval;
    row.repeatEndDate = repeatEndDate;
    return row;
}
