/*
 * Takes a fresh snapshot of orders and positions from the service and puts it into the cache as
 * one unit. The order search runs first, and its outcome decides whether positions are asked for.
 * The reload step works on a finished snapshot, so a partial one stays out of the cache.
 */
#include "push/cache/OrdersAndPositionsSearch.h"

#include "WebService/WebService.h"
#include "platform/Lock.h"
#include "push/cache/PushCalculation.h"

#include <optional>

OrdersAndPositionsSearch OrdersAndPositionsSearch::search(WebService &service, NSCustomResult &errorMsg)
{
    OrdersAndPositionsSearch out;
    const QString empty = QString();
    OrderSearchConditionDto condition;
    condition.orderReceivedDateTimeFrom = empty;
    condition.orderReceivedDateTimeTo = empty;
    condition.execDateTimeFrom = empty;
    condition.execDateTimeTo = empty;
    condition.symbolCode = empty;
    condition.orderDiv = empty;
    condition.side = empty;
    condition.orderSubId = empty;
    condition.orderStatus = QStringLiteral("1");
    condition.tableResultCondtionDto.pageRowSize = empty;
    condition.tableResultCondtionDto.pageIndex = empty;
    condition.tableResultCondtionDto.sortname = empty;
    condition.tableResultCondtionDto.sortorder = empty;
    TableResultConditionDto orderPage;
    const std::optional<QList<OrderSearchDtos>> orders =
        service.getOrderInformationByCondition(condition, orderPage, errorMsg, std::nullopt);
    // Kept before the position search, which takes the same errorMsg and would otherwise hide how
    // the order search ended.
    const bool ordersOK = errorMsg.isOK();
    // Only an envelope that carries a result and is not OK stops here. Without a result the
    // position search still runs, but complete stays false.
    if (errorMsg.result && !ordersOK)
        return out;
    if (orders) {
        for (const OrderSearchDtos &row : *orders)
            out.orders.append(std::make_shared<OrderSearchDtos>(row));
    }
    PositionSearchConditionDto positionCondition;
    positionCondition.symbolCode = empty;
    positionCondition.side = empty;
    TableResultConditionDto positionPage;
    OptionalText losscutOTCFlag;
    const QList<PositionSearchDtos> positions = service.getPositionInformationByCondition(
        positionCondition, empty, empty, empty, empty, positionPage, losscutOTCFlag, errorMsg, QStringList());
    for (const PositionSearchDtos &row : positions)
        out.positions.append(std::make_shared<PositionSearchDtos>(row));
    out.complete = ordersOK && errorMsg.isOK();
    return out;
}

bool OrdersAndPositionsSearch::reload(WebService &service, DataProvider &cache, PushCalculation *calculation)
{
    NSCustomResult errorMsg;
    const OrdersAndPositionsSearch found = search(service, errorMsg);
    if (!found.complete)
        return false;
    // Taken after both searches, so the calculation is not held up while the service answers. The
    // optional keeps the lock until return, covering both stores; with a null calculation nothing
    // is locked.
    std::optional<platform::Locker> locked;
    if (calculation)
        locked.emplace(calculation->calculationLock());
    cache.setSoftArrPositionListForCalculating(found.positions);
    cache.setSoftArrOrderListForCalculating(found.orders);
    return true;
}
