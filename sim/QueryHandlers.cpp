/*
 * Registers the operations that read the account's figures and positions, and the one that locks
 * positions. Each handler works on the router's account through a captured reference, so the
 * account must outlive the registered routes. All are added with the router's default flag, which
 * makes dispatch() refuse a call without a session, so they use c.user without a null check. The
 * position search filters the user's positions, turns them into rows and pages these last.
 */
#include "QueryHandlers.h"

#include "DemoAccount.h"
#include "PagedList.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>

#include <algorithm>

using namespace simutil;

namespace {

// An empty wanted value sets no condition and accepts everything; otherwise the comparison is
// exact, case included.
bool matches(const QString &value, const QString &wanted)
{
    return wanted.isEmpty() || value == wanted;
}

// The count is the size of the array handed in, which for the position search is the page
// PagedList returned and not the full list of matches.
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

    router.add(QStringLiteral("positionSearchService/getPositionInfomationByCondition"), [&account](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("positionSearchConditionDto")).toObject();
        QStringList ids;
        // Blank ids are dropped: ["", "12"] searches for "12" alone, and a list of nothing but
        // blanks sets no id condition.
        for (const QJsonValue &v : cond.value(QStringLiteral("positionIds")).toArray())
            if (!text(v).isEmpty())
                ids.append(text(v));
        QList<QJsonObject> rows;
        for (const SimPosition &p : std::as_const(c.user->positions)) {
            if (!matches(p.symbolCode, text(cond, "symbolCode")) || !matches(p.side, text(cond, "side")))
                continue;
            // The conditions are joined by "and": a listed id is still left out when its symbol or
            // side differs.
            if (!ids.isEmpty() && !ids.contains(p.positionId))
                continue;
            rows.append(account.positionRow(*c.user, p));
        }
        QJsonObject paging;
        // This call also fills paging through the pointer, so it must come before listReply() uses
        // it.
        const QJsonArray page = PagedList::page(rows, cond.value(QStringLiteral("tableResultConditionDto")).toObject(), &paging);
        QJsonObject out = listReply("positiontSearchDtos", "positiontSearchDtosCnt", page, paging);
        // Echoes the conditions as they were applied, with the blank ids already gone.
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
