/*
 * Answers a search for the swap points of one trading day with a row for each pair of the demo
 * account. The handler refuses a day that is not a valid date, gives an empty list for a future
 * one, and otherwise computes the points with swapFigure, so nothing is stored and the same pair
 * and day give the same points again.
 */
#include "SwapHandlers.h"

#include "DemoAccount.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>

using namespace simutil;

namespace {

// A repeatable figure of the pair and day: -40 to 40 (some exactly 0).
int swapFigure(int sequence, const QDate &day, int salt)
{
    const qint64 mix = (qint64(sequence) * 7919 + day.toJulianDay() * 31 + salt * 131) % 81;
    return int(mix) - 40;
}

} // namespace

void SwapHandlers::install(ServiceRouter &router)
{
    ServiceRouter *r = &router;
    router.add(QStringLiteral("securitiesLiquidationLogService/searchSwap"), [r](const ServiceCall &c) {
        const QString dayText = text(c.body, "tradeDate");
        const QDate day = QDate::fromString(dayText, QStringLiteral("yyyy.MM.dd"));
        if (!day.isValid())
            return ServiceReply::fail({QStringLiteral("WCDA_SWAP_0001"), QStringLiteral("取引日が正しくありません。")});
        QJsonArray rows;
        // No swap points for a day to come.
        if (day <= serverNow().date()) {
            for (const PairSpec &p : r->account().rates().pairs()) {
                // Wednesday (3 in Qt's week) counts for three days. With a figure of 5, sell is 15
                // and buy is -15 - 3 = -18; on another day they are 5 and -6.
                const int days = day.dayOfWeek() == 3 ? 3 : 1;
                const int sell = swapFigure(p.sequence, day, 1) * days;
                const int buy = -sell - days;
                rows.append(QJsonObject{{QStringLiteral("symbolCode"), p.code},
                                        {QStringLiteral("dayCount"), QString::number(days)},
                                        {QStringLiteral("swapSell"), QString::number(sell)},
                                        {QStringLiteral("swapBuy"), QString::number(buy)},
                                        {QStringLiteral("liquidationPrice"), QString::number(p.start, 'f', p.digits)}});
            }
        }
        return ServiceReply::ok({{QStringLiteral("securListSearchResultDtosCnt"), num(rows.size())},
                                 {QStringLiteral("securListSearchResultDtos"), rows}});
    });
}
