#include "QueryHandlers.h"

#include "DemoAccount.h"
#include "PagedList.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>

#include <algorithm>

using namespace simutil;

namespace {

// True when `value` (a dotted date-time) lies within [from, to]; empty bounds are open.
bool inRange(const QString &value, const QString &from, const QString &to)
{
    const QString v = digits14(value, QStringLiteral("000000"));
    const QString f = digits14(from, QStringLiteral("000000"));
    const QString t = digits14(to, QStringLiteral("235959"));
    if ((!f.isEmpty() || !t.isEmpty()) && v.isEmpty())
        return false;
    return (f.isEmpty() || v >= f) && (t.isEmpty() || v <= t);
}

bool matches(const QString &value, const QString &wanted)
{
    return wanted.isEmpty() || value == wanted;
}

QJsonObject listReply(const char *rowsKey, const char *countKey, const QJsonArray &rows, const QJsonObject &paging)
{
    return {{QString::fromLatin1(countKey), num(rows.size())},
            {QString::fromLatin1(rowsKey), rows},
            {QStringLiteral("pagingResultDto"), paging}};
}

} // namespace

void QueryHandlers::install(ServiceRouter &router)
{
    DemoAccount &account = router.account();

    router.add(QStringLiteral("accountReferenceService/getAccountInfo"), [&account](const ServiceCall &c) {
        return ServiceReply::ok({{QStringLiteral("accountMarginInfoDto"), account.accountMargin(*c.user)}});
    });

    router.add(QStringLiteral("orderSearchService/getOrderInfomationByCondition"), [&account](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("orderSearchConditionDto")).toObject();
        const QString status = text(cond, "orderStatus");
        QList<QJsonObject> rows;
        for (const SimOrder &o : std::as_const(c.user->orders)) {
            // "1" asks for the open orders: working or waiting, changed or not.
            static const QStringList open = {"3", "9", "23", "24", "25", "26"};
            if (status == u"1" ? !open.contains(o.status) : !(status.isEmpty() || status == u"0" || o.status == status))
                continue;
            if (!matches(o.symbolCode, text(cond, "symbolCode")) || !matches(o.side, text(cond, "side"))
                || !matches(o.orderDiv, text(cond, "orderDiv")) || !matches(o.orderSubId, text(cond, "orderSubId")))
                continue;
            if (!inRange(o.received, text(cond, "orderReceivedDateTimeFrom"), text(cond, "orderReceivedDateTimeTo")))
                continue;
            if (!inRange(o.executeDate, text(cond, "execDateTimeFrom"), text(cond, "execDateTimeTo")))
                continue;
            rows.append(account.orderRow(o));
        }
        if (status != u"1")
            std::reverse(rows.begin(), rows.end()); // history: newest first
        QJsonObject paging;
        const QJsonArray page = PagedList::page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        return ServiceReply::ok(listReply("orderSearchDtos", "orderSearchDtosCnt", page, paging));
    });

    router.add(QStringLiteral("orderSearchDetailService/getOrderDetailByCondition"), [](const ServiceCall &c) {
        const QList<QJsonObject> rows = c.user->orderHistory.value(text(c.body, "orderId"));
        QJsonObject paging;
        const QJsonArray page = PagedList::page(rows, c.body.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        return ServiceReply::ok(listReply("orderSearchDtos", "orderSearchDtosCnt", page, paging));
    });

    router.add(QStringLiteral("contractSearchService/getContractInfomationByCondition"), [](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("contractSearchConditionDto")).toObject();
        QList<QJsonObject> rows;
        qint64 qty = 0, pl = 0, swap = 0, settle = 0;
        double pips = 0;
        for (const QJsonObject &r : std::as_const(c.user->contracts)) {
            if (!matches(text(r, "symbolCode"), text(cond, "symbolCode")) || !matches(text(r, "settleType"), text(cond, "settleType"))
                || !matches(text(r, "side"), text(cond, "side")))
                continue;
            if (!inRange(text(r, "execDateTime"), text(cond, "execDateTimeFrom"), text(cond, "execDateTimeTo")))
                continue;
            QJsonObject row = r;
            row.remove(QStringLiteral("execDateTime"));
            rows.prepend(row); // newest first
            qty += toInt(text(r, "execQty"));
            pl += toInt(text(r, "totalProfitLoss"));
            swap += toInt(text(r, "swapProfitLoss"));
            settle += toInt(text(r, "settleProfitLoss"));
            pips += toDouble(text(r, "pipProfitLoss"));
        }
        QJsonObject paging;
        const QJsonArray page = PagedList::page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        QJsonObject out = listReply("contractSearchDtos", "contractSearchDtosCnt", page, paging);
        out.insert(QStringLiteral("totalExecQty"), num(qty));
        out.insert(QStringLiteral("totalProfitLoss"), num(pl));
        out.insert(QStringLiteral("totalPipProfitLoss"), fixed(pips, 1));
        out.insert(QStringLiteral("totalSwapProfitLoss"), num(swap));
        out.insert(QStringLiteral("totalSettleProfitLoss"), num(settle));
        return ServiceReply::ok(out);
    });

    router.add(QStringLiteral("positionSearchService/getPositionInfomationByCondition"), [&account](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("positionSearchConditionDto")).toObject();
        QStringList ids;
        for (const QJsonValue &v : cond.value(QStringLiteral("positionIds")).toArray())
            if (!text(v).isEmpty())
                ids.append(text(v));
        QList<QJsonObject> rows;
        for (const SimPosition &p : std::as_const(c.user->positions)) {
            if (!matches(p.symbolCode, text(cond, "symbolCode")) || !matches(p.side, text(cond, "side")))
                continue;
            if (!ids.isEmpty() && !ids.contains(p.positionId))
                continue;
            rows.append(account.positionRow(*c.user, p));
        }
        QJsonObject paging;
        const QJsonArray page = PagedList::page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        QJsonObject out = listReply("positiontSearchDtos", "positiontSearchDtosCnt", page, paging);
        out.insert(QStringLiteral("positionSearchConditionDto"),
                   QJsonObject{{QStringLiteral("positionIds"), textList(ids)},
                               {QStringLiteral("symbolCode"), text(cond, "symbolCode")},
                               {QStringLiteral("side"), text(cond, "side")}});
        out.insert(QStringLiteral("losscutOTCFlag"), QStringLiteral("0"));
        return ServiceReply::ok(out);
    });

    router.add(QStringLiteral("positionSearchService/getPositionSummary"), [&account](const ServiceCall &c) {
        return ServiceReply::ok(
            {{QStringLiteral("positiontSummaryDto"), account.positionSummary(*c.user, text(c.body, "symbolCode"))}});
    });

    router.add(QStringLiteral("positionLockService/update"), [&account](const ServiceCall &c) {
        SimError e;
        if (!account.lockPositions(*c.user, c.body.value(QStringLiteral("positionLockDtos")).toArray(), &e))
            return ServiceReply::fail(e);
        return ServiceReply::ok();
    });
}
