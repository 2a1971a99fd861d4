/*
 * Sorts the present state of a position into one of four outcomes by comparing freshly read rows
 * with the record shown earlier, and gives each outcome a text key. readPositionAgain makes the
 * blocking query and turns a failed one into an empty optional; heldOf then compares without
 * calling the service.
 */
#include "settlement/single/SettlementRecheck.h"

#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace settlementrecheck {

Held heldOf(const PositionSearchDtos &shown, const std::optional<QList<PositionSearchDtos>> &found)
{
    // A failed read must arrive as no list at all: an empty list reaches the last return and
    // counts as Settled.
    if (!found)
        return Held::Unread;
    const QString id = textOrEmpty(shown.positionId);
    for (const PositionSearchDtos &p : *found) {
        if (textOrEmpty(p.positionId) != id)
            continue;
        // Held lots are tested first: 5 shown and 3 found is Settled, even if the exit-possible
        // lots fell too. With 5 still held but exit-possible down from 5 to 2, the next test gives
        // Ordered.
        if (leadingInt64(p.positionQty) < leadingInt64(shown.positionQty))
            return Held::Settled;
        if (leadingInt64(p.exitPossibleQty) < leadingInt64(shown.exitPossibleQty))
            return Held::Ordered;
        return Held::Open;
    }
    return Held::Settled;
}

Held readPositionAgain(const PositionSearchDtos &shown)
{
    CVN_ASSERT(!platform::isMainThread(), return Held::Unread);
    WebService *service = sessionServices().service();
    const QString id = textOrEmpty(shown.positionId);
    if (!service || id.isEmpty())
        return Held::Unread;
    PositionSearchConditionDto condition;
    TableResultConditionDto page;
    OptionalText lossCutFlag;
    NSCustomResult errorMsg;
    const QList<PositionSearchDtos> found = service->getPositionInformationByCondition(
        condition, QString(), QString(), QString(), QString(), page, lossCutFlag, errorMsg, {id});
    // The error object decides, since an empty list alone could mean either a closed position or a
    // failed query.
    return heldOf(shown, errorMsg.isOK() ? std::optional(found) : std::nullopt);
}

QString messageKey(Held held)
{
    switch (held) {
    case Held::Open:
        return QStringLiteral("CLO_NO_REPLY_POSITION_OPEN");
    case Held::Ordered:
        return QStringLiteral("CLO_NO_REPLY_POSITION_ORDERED");
    case Held::Settled:
        return QStringLiteral("CLO_NO_REPLY_POSITION_SETTLED");
    case Held::Unread:
        break;
    }
    return QStringLiteral("CLO_NO_REPLY_POSITION_UNREAD");
}

} // namespace settlementrecheck
