/*
 * Two helpers shared by the change pages: one blanks the first leg before it is refilled, the
 * other joins a pending order's date and time texts.
 */
#include "settlement/change/ChangeCloseOrderBaseViewCtrl.h"

#include "WebService/dto/InputOrderDto.h"
#include "core/NumberText.h"
#include "settlement/common/SettlementUi.h"

void ChangeCloseOrderBaseViewCtrl::resetChangeFirstLeg(InputCloseOrderDto &first)
{
    for (OptionalText *field :
         {&first.orderSubId, &first.orderQty, &first.orderType, &first.slippagePrice, &first.orderExpireType,
          &first.orderExpireDate, &first.orderExpireTime, &first.price, &first.triggerPrice, &first.adjPrice})
        *field = QString();
}

std::optional<QDateTime> ChangeCloseOrderBaseViewCtrl::pendingDate(const OptionalText &date, const OptionalText &hour,
                                                                   const OptionalText &minute)
{
    std::optional<QDateTime> day = settlementui::dateFromText(date);
    if (!day)
        return std::nullopt;
    const int h = leadingInt(hour);
    const int m = leadingInt(minute);
    // Hour 24 or minute 60 gives nothing, so an invalid QTime never reaches setTime.
    if (h < 0 || h > 23 || m < 0 || m > 59)
        return std::nullopt;
    day->setTime(QTime(h, m, 0));
    return day;
}
