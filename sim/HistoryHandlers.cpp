/*
 * Registers the four history searches on the router: orders, the changes of one order, dealings
 * and cash flows. Three of them take the same path: filter the archive rows and then the account's
 * live rows, put the history newest first, cut one page and wrap it with count and paging data.
 * The order-change search looks up a single order id instead. All four share one cache of
 * archives, filled when a user first needs it. Order and dealing rows carry a helper time field
 * for sorting or filtering, which is taken out before the reply.
 */
#include "HistoryHandlers.h"

#include "DemoAccount.h"
#include "HistoryArchive.h"
#include "PagedList.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <memory>

using namespace simutil;

namespace {

// True when `value` (a dotted date-time) lies within [from, to]; empty bounds are open.
bool inRange(const QString &value, const QString &from, const QString &to)
{
    // The values become plain digit strings, so comparing text compares times. The upper bound is
    // filled with 235959 instead of 000000, so a bound without a time covers its whole last day.
    const QString v = digits14(value, QStringLiteral("000000"));
    const QString f = digits14(from, QStringLiteral("000000"));
    const QString t = digits14(to, QStringLiteral("235959"));
    // A row without a time fails as soon as either bound is set. An order that was never dealt
    // therefore drops out of a search by execution time, but passes when both bounds are empty.
    if ((!f.isEmpty() || !t.isEmpty()) && v.isEmpty())
        return false;
    return (f.isEmpty() || v >= f) && (t.isEmpty() || v <= t);
}

// An empty condition or "-1" means no restriction; anything else has to be equal as text.
bool matches(const QString &value, const QString &wanted)
{
    return wanted.isEmpty() || wanted == u"-1" || value == wanted;
}

// The count is that of the rows passed in. The callers pass one page, so it is the page's size and
// not the number of all matches.
QJsonObject listReply(const char *rowsKey, const char *countKey, const QJsonArray &rows, const QJsonObject &paging)
{
    return {{QString::fromLatin1(countKey), num(rows.size())},
            {QString::fromLatin1(rowsKey), rows},
            {QStringLiteral("pagingResultDto"), paging}};
}

// The sort names the client sends for its columns, by the row field they
// sort; a name not listed sorts by the field of that name.
using SortNames = QHash<QString, QString>;

// The values have to be keys of the order rows. doneDateTime is not one that DemoAccount or the
// archive writes: the order search adds it before paging and removes it afterwards.
const SortNames &orderSortNames()
{
    static const SortNames names = {
        {QStringLiteral("orderDateTime"), QStringLiteral("orderReceivedDate")},
        {QStringLiteral("orderMethod"), QStringLiteral("orderSubId")},
        {QStringLiteral("side"), QStringLiteral("buySellType")},
        {QStringLiteral("orderDivision"), QStringLiteral("orderDiv")},
        {QStringLiteral("crossOrderDivision"), QStringLiteral("straddle")},
        {QStringLiteral("orderQry"), QStringLiteral("orderQty")},
        {QStringLiteral("ExecQry"), QStringLiteral("execQty")},
        {QStringLiteral("price"), QStringLiteral("orderPrice")},
        {QStringLiteral("execCancelDateTime"), QStringLiteral("doneDateTime")},
        {QStringLiteral("timeInForce"), QStringLiteral("orderExpireType")},
        {QStringLiteral("startTime"), QStringLiteral("orderExpireDate")},
        {QStringLiteral("slippagePrice"), QStringLiteral("slippage")},
        {QStringLiteral("activateSymbolCode"), QStringLiteral("activateSymbolCode")},
        {QStringLiteral("activateTargetRate"), QStringLiteral("activateTargetRate")},
    };
    return names;
}

// A dealing row holds an opening and a settlement side by side, so the names split here:
// entryPrice sorts by newExecRate, while execPrice sorts by settleExecRate.
const SortNames &contractSortNames()
{
    static const SortNames names = {
        {QStringLiteral("settleExecDateTime"), QStringLiteral("settleExecDate")},
        {QStringLiteral("ciOrderId"), QStringLiteral("orderId")},
        {QStringLiteral("crossOrderDivision"), QStringLiteral("straddle")},
        {QStringLiteral("orderMethod"), QStringLiteral("orderSubId")},
        {QStringLiteral("execDivision"), QStringLiteral("settleType")},
        {QStringLiteral("specifiedRate"), QStringLiteral("rate")},
        {QStringLiteral("execQry"), QStringLiteral("execQty")},
        {QStringLiteral("entryExecDateTime"), QStringLiteral("newExecDate")},
        {QStringLiteral("entryPrice"), QStringLiteral("newExecRate")},
        {QStringLiteral("execPrice"), QStringLiteral("settleExecRate")},
        {QStringLiteral("pipsProfitLoss"), QStringLiteral("pipProfitLoss")},
        {QStringLiteral("liquidatYenPrice"), QStringLiteral("yenConvertRate")},
        {QStringLiteral("fixedProfitLoss"), QStringLiteral("totalProfitLoss")},
    };
    return names;
}

const SortNames &cashFlowSortNames()
{
    static const SortNames names = {
        {QStringLiteral("cashFlowCompletionDateTime"), QStringLiteral("valueDate")},
    };
    return names;
}

// One page of the rows (newest first), sorted by the field the request's
// sort name names; the reply's paging block repeats the name as sent.
QJsonArray page(const QList<QJsonObject> &rows, const QJsonObject &paging, const SortNames &names,
                QJsonObject *pagingResult)
{
    // Works on a copy so that only PagedList sees the row field. A request sorted by "orderQry" is
    // paged by "orderQty", and the reply says "orderQry" again.
    QJsonObject byField = paging;
    const QString sortname = text(paging, "sortname");
    if (!sortname.isEmpty())
        byField.insert(QStringLiteral("sortname"), names.value(sortname, sortname));
    const QJsonArray out = PagedList::page(rows, byField, pagingResult);
    // Has to follow the paging call, which fills the same object; otherwise the reply could name
    // the internal field. pagingResult must not be null.
    pagingResult->insert(QStringLiteral("sortname"), sortname);
    return out;
}

// Newest first by the date-time field (rows of one time keep their order).
void newestFirst(QList<QJsonObject> &rows, const char *field)
{
    std::stable_sort(rows.begin(), rows.end(), [field](const QJsonObject &a, const QJsonObject &b) {
        return digits14(text(a, field), QStringLiteral("000000")) > digits14(text(b, field), QStringLiteral("000000"));
    });
}

// The archives of the users, made at their first search.
class Archives
{
public:
    // Keeps only a reference, so the account has to outlive the handlers that share this object.
    explicit Archives(DemoAccount &account)
        : m_account(account)
    {
    }
    // The reference points into the hash, and a later insert for another user can move its
    // entries, so use it within the current call and do not store it.
    const HistoryArchive &of(const SimUser &user)
    {
        // The time is taken once, at the user's first search, so later searches and further pages
        // see the same rows instead of an archive that moves with the clock. Users without history
        // get an empty archive, cached in the same way.
        auto it = m_archives.find(user.userId);
        if (it == m_archives.end())
            it = m_archives.insert(user.userId,
                                   HistoryArchive::make(user.userId, m_account.rates(), m_account.seed(), serverNow()));
        return it.value();
    }

private:
    DemoAccount &m_account;
    QHash<QString, HistoryArchive> m_archives;
};

} // namespace

void HistoryHandlers::install(ServiceRouter &router)
{
    DemoAccount &account = router.account();
    // Each handler holds a copy of the pointer, which keeps the cache alive after install()
    // returns and lets an archive made by one search serve the others.
    auto archives = std::make_shared<Archives>(account);

    router.add(
        QStringLiteral("orderSearchService/getOrderInfomationByCondition"), [&account, archives](const ServiceCall &c) {
            // A missing condition object becomes an empty one, which leaves all filters open.
            const QJsonObject cond = c.body.value(QStringLiteral("orderSearchConditionDto")).toObject();
            const QString status = text(cond, "orderStatus");
            // "1" asks for the open orders: working or waiting, changed or not.
            static const QStringList open = {"3", "9", "23", "24", "25", "26"};
            // Status "1" selects the whole open group, an empty status or "0" accepts every order,
            // and any other code has to match exactly. All remaining conditions must hold
            // together, including both time ranges.
            const auto wanted = [&](const QJsonObject &o) {
                const QString s = text(o, "orderStatus");
                if (status == u"1" ? !open.contains(s) : !(status.isEmpty() || status == u"0" || s == status))
                    return false;
                if (!matches(text(o, "symbolCode"), text(cond, "symbolCode"))
                    || !matches(text(o, "buySellType"), text(cond, "side"))
                    || !matches(text(o, "orderDiv"), text(cond, "orderDiv"))
                    || !matches(text(o, "orderSubId"), text(cond, "orderSubId")))
                    return false;
                return inRange(text(o, "orderReceivedDate"), text(cond, "orderReceivedDateTimeFrom"),
                               text(cond, "orderReceivedDateTimeTo"))
                    && inRange(text(o, "executeDate"), text(cond, "execDateTimeFrom"), text(cond, "execDateTimeTo"));
            };
            QList<QJsonObject> rows;
            // The archive is older than the account's orders: oldest first, then reversed.
            if (status != u"1")
                for (const QJsonObject &o : archives->of(*c.user).orders)
                    if (wanted(o))
                        rows.append(o);
            // Live orders are turned into the same row form as the archive, so one filter serves
            // both.
            for (const SimOrder &order : std::as_const(c.user->orders)) {
                const QJsonObject o = account.orderRow(order);
                if (wanted(o))
                    rows.append(o);
            }
            // The reversal matters for orders received at the same time: the stable sort keeps
            // their order, so without it the earlier stored one would come first. A search for
            // open orders skips both steps and keeps the account's order.
            if (status != u"1") {
                std::reverse(rows.begin(), rows.end()); // history: newest first
                newestFirst(rows, "orderReceivedDate");
            }
            // The time a row was dealt or cancelled, for the sort by it.
            for (QJsonObject &o : rows) {
                // Dealt rows have executeDate and the others fall back to the cancel time, so one
                // column can sort both. This has to happen before page(), which sorts by the
                // field.
                const QString done = text(o, "executeDate");
                o.insert(QStringLiteral("doneDateTime"), done.isEmpty() ? text(o, "orderCancelDateTime") : done);
            }
            QJsonObject paging;
            QJsonArray out =
                page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(), orderSortNames(), &paging);
            // toObject() returns a copy, so the row has to be written back after the helper field
            // is removed.
            for (qsizetype i = 0; i < out.size(); ++i) {
                QJsonObject o = out[i].toObject();
                o.remove(QStringLiteral("doneDateTime"));
                out[i] = o;
            }
            return ServiceReply::ok(listReply("orderSearchDtos", "orderSearchDtosCnt", out, paging));
        });

    router.add(QStringLiteral("orderSearchDetailService/getOrderDetailByCondition"), [archives](const ServiceCall &c) {
        const QString orderId = text(c.body, "orderId");
        // The live account comes first, and the archive is asked only if it has no snapshots for
        // the id. An id known to neither gives an empty list and still an ok reply.
        QList<QJsonObject> rows = c.user->orderHistory.value(orderId);
        if (rows.isEmpty())
            rows = archives->of(*c.user).orderChanges.value(orderId);
        QJsonObject paging;
        // Calls PagedList directly, so a sort name in this request is not translated and has to be
        // a row field already.
        const QJsonArray out =
            PagedList::page(rows, c.body.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        return ServiceReply::ok(listReply("orderSearchDtos", "orderSearchDtosCnt", out, paging));
    });

    router.add(
        QStringLiteral("contractSearchService/getContractInfomationByCondition"), [archives](const ServiceCall &c) {
            const QJsonObject cond = c.body.value(QStringLiteral("contractSearchConditionDto")).toObject();
            QList<QJsonObject> rows;
            // These sums grow inside take, before paging, so they cover every matching row while
            // the reply lists one page.
            qint64 qty = 0, pl = 0, swap = 0, settle = 0;
            double pips = 0;
            const auto take = [&](const QJsonObject &r) {
                if (!matches(text(r, "symbolCode"), text(cond, "symbolCode"))
                    || !matches(text(r, "settleType"), text(cond, "settleType"))
                    || !matches(text(r, "side"), text(cond, "side")))
                    return;
                if (!inRange(text(r, "execDateTime"), text(cond, "execDateTimeFrom"), text(cond, "execDateTimeTo")))
                    return;
                // Both sources are oldest first and the archive is read before the live rows, so
                // prepending turns the list round. The sort below then only has to mix the two by
                // time and leaves rows of equal time with the later one first.
                rows.prepend(r); // newest first
                // An opening and its settlement each add their quantity, so a settled position of
                // 3 lots counts as 6 unless settleType narrows the search.
                qty += toInt(text(r, "execQty"));
                pl += toInt(text(r, "totalProfitLoss"));
                swap += toInt(text(r, "swapProfitLoss"));
                settle += toInt(text(r, "settleProfitLoss"));
                pips += toDouble(text(r, "pipProfitLoss"));
            };
            for (const QJsonObject &r : archives->of(*c.user).contracts)
                take(r);
            for (const QJsonObject &r : std::as_const(c.user->contracts))
                take(r);
            newestFirst(rows, "execDateTime");
            // execDateTime has done its work in the range filter and the sort by now, and is not
            // part of the reply's rows.
            for (QJsonObject &r : rows)
                r.remove(QStringLiteral("execDateTime"));
            QJsonObject paging;
            const QJsonArray out = page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(),
                                        contractSortNames(), &paging);
            QJsonObject reply = listReply("contractSearchDtos", "contractSearchDtosCnt", out, paging);
            reply.insert(QStringLiteral("totalExecQty"), num(qty));
            reply.insert(QStringLiteral("totalProfitLoss"), num(pl));
            reply.insert(QStringLiteral("totalPipProfitLoss"), fixed(pips, 1));
            reply.insert(QStringLiteral("totalSwapProfitLoss"), num(swap));
            reply.insert(QStringLiteral("totalSettleProfitLoss"), num(settle));
            return ServiceReply::ok(reply);
        });

    router.add(QStringLiteral("cashFlowHistorySearchService/searchCashFlowHistory"), [archives](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("cashFlowSearchConditionDto")).toObject();
        QList<QJsonObject> rows;
        qint64 found = 0, deposit = 0;
        // Adds to the sums only after all filters have passed. A cancelled withdrawal from the
        // archive is still listed, but adds 0 to both sums because its foundAmount and
        // depositAmount are 0.
        const auto take = [&](const QJsonObject &r) {
            if (!inRange(text(r, "cashFlowAcceptDateTime"), text(cond, "cashFlowAcceptDateFrom"),
                         text(cond, "cashFlowAcceptDateTo")))
                return;
            if (!matches(text(r, "cashFlowDivision"), text(cond, "cashFlowDivision"))
                || !matches(text(r, "cashFlowType"), text(cond, "cashFlowType"))
                || !matches(text(r, "cashFlowStatus"), text(cond, "cashFlowStatus")))
                return;
            rows.prepend(r);
            found += toInt(text(r, "foundAmount"));
            deposit += toInt(text(r, "depositAmount"));
        };
        for (const QJsonObject &r : archives->of(*c.user).cashFlows)
            take(r);
        for (const QJsonObject &r : std::as_const(c.user->cashFlows))
            take(r);
        newestFirst(rows, "cashFlowAcceptDateTime");
        QJsonObject paging;
        const QJsonArray out =
            page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(), cashFlowSortNames(), &paging);
        // The count is again the page's size, while the three totals cover all matching rows.
        return ServiceReply::ok({{QStringLiteral("cashFlowHistoryDtosCnt"), num(out.size())},
                                 {QStringLiteral("cashFlowHistoryDtos"), out},
                                 {QStringLiteral("pagingResultDto"), paging},
                                 {QStringLiteral("totalFoundAmount"), num(found)},
                                 {QStringLiteral("totalDepositAmount"), num(deposit)},
                                 {QStringLiteral("totalNetAmount"), num(found - deposit)}});
    });
}
