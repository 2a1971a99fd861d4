/*
 * Decides from a position list whether a settlement went through, treating the absence of matching
 * rows as the proof. Since an empty list therefore reads as success, answers that failed or may be
 * incomplete are turned away before any row is looked at. The reading function only makes the
 * request and hands its outputs to that rule.
 */
#include "WebService/SettlementCheck.h"

#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "core/NumberText.h"

SettlementScope SettlementScope::position(const QString &positionId, qint64 lotsLeft)
{
    SettlementScope s;
    s.positionId = positionId;
    s.lotsLeft = std::max<qint64>(0, lotsLeft);
    return s;
}

SettlementScope SettlementScope::pairSide(const QString &symbolCode, const QString &side)
{
    SettlementScope s;
    s.symbolCode = symbolCode;
    s.side = side;
    return s;
}

namespace {

bool inScope(const PositionSearchDtos &p, const SettlementScope &scope)
{
    // An id outranks the other fields: pair and side are compared only when the scope has none.
    if (!scope.positionId.isEmpty())
        return textOrEmpty(p.positionId) == scope.positionId;
    return textOrEmpty(p.symbolCode) == scope.symbolCode && textOrEmpty(p.side) == scope.side;
}

} // namespace

SettlementState settlementStateOf(const NSCustomResult &envelope, const TableResultConditionDto &page,
                                  const QList<PositionSearchDtos> &positions, const SettlementScope &scope)
{
    if (!envelope.isOK())
        return SettlementState::Unknown;
    // A half-filled scope could match no row, and the loop would then report Settled for positions
    // nobody looked for.
    if (scope.positionId.isEmpty() && (scope.symbolCode.isEmpty() || scope.side.isEmpty()))
        return SettlementState::Unknown;
    // A position of the scope could stand on a page not read.
    if (leadingInt64(page.totalPageCount) > 1)
        return SettlementState::Unknown;
    for (const PositionSearchDtos &p : positions) {
        if (!inScope(p, scope))
            continue;
        // Its lots, whether or not a pending settlement binds them; a row
        // without a readable quantity is open.
        const QString quantity = textOrEmpty(p.positionQty).trimmed();
        // With lotsLeft 3, a row of "3" passes as the expected remainder, while "4" is still open.
        if (quantity.isEmpty() || leadingInt64(quantity) > scope.lotsLeft)
            return SettlementState::StillOpen;
    }
    return SettlementState::Settled;
}

SettlementState readSettlementState(WebService &service, const SettlementScope &scope)
{
    PositionSearchConditionDto condition;
    TableResultConditionDto page;
    OptionalText lossCutFlag;
    NSCustomResult errorMsg;
    // Without an id the list stays empty, and inScope picks out the pair's side from the rows
    // returned.
    const QStringList ids = scope.positionId.isEmpty() ? QStringList() : QStringList{scope.positionId};
    const QList<PositionSearchDtos> found = service.getPositionInformationByCondition(
        condition, QString(), QString(), QString(), QString(), page, lossCutFlag, errorMsg, ids);
    return settlementStateOf(errorMsg, page, found, scope);
}
