// The rule of a close-and-reverse on the service's answer: settled means
// the positions are gone, not that no lot is left to settle.
#include <gtest/gtest.h>

#include "WebService/NSCustomResult.h"
#include "WebService/SettlementCheck.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/TableResultConditionDto.h"

namespace {

// Builds position rows and answer envelopes by hand and checks which state settlementStateOf
// derives from them for a given scope. A null quantity or result leaves that field unset, which is
// how the table expresses a value that did not come. The single test pairs each answer with a
// scope (one position, one position with lots allowed to stay, or one side of a pair) and expects
// Settled, StillOpen or Unknown.
PositionSearchDtos row(const char *id, const char *code, const char *side, const char *qty, const char *exitPossible)
{
    PositionSearchDtos p;
    p.positionId = QString::fromLatin1(id);
    p.symbolCode = QString::fromLatin1(code);
    p.side = QString::fromLatin1(side);
    if (qty)
        p.positionQty = QString::fromLatin1(qty);
    p.exitPossibleQty = QString::fromLatin1(exitPossible);
    return p;
}

NSCustomResult envelope(const char *result)
{
    NSCustomResult e;
    if (result)
        e.result = QString::fromLatin1(result);
    return e;
}

} // namespace

TEST(SettlementCheck, SettledMeansTheScopesPositionsAreGone)
{
    const SettlementScope one = SettlementScope::position(QStringLiteral("7"));
    // The 2 is the number of lots that may remain: a row for position 7 with quantity 2 counts as
    // settled, one with 3 is still open.
    const SettlementScope part = SettlementScope::position(QStringLiteral("7"), 2);
    // Matches on both code and side. Of rows 9 (code 1, side 1), 10 (code 1, side 2) and 11 (code
    // 2, side 2), only row 10 keeps this scope open.
    const SettlementScope sells = SettlementScope::pairSide(QStringLiteral("1"), QStringLiteral("2"));
    TableResultConditionDto onePage;
    onePage.totalPageCount = QStringLiteral("1");
    // An empty list from one page of two proves nothing, as the position may be on the other page,
    // so the state is Unknown. With a total of one page the same empty answer would count.
    TableResultConditionDto twoPages;
    twoPages.totalPageCount = QStringLiteral("2");
    struct Case
    {
        const char *name;
        const char *result;
        TableResultConditionDto page;
        QList<PositionSearchDtos> answer;
        SettlementScope scope;
        SettlementState expected;
    };
    // The last column of a row, the quantity still possible to exit, does not decide: 0 there with
    // a quantity of 1 is still open.
    const QList<Case> cases = {
        {"gone", "OK", onePage, {}, one, SettlementState::Settled},
        {"only other positions", "OK", {}, {row("8", "1", "1", "3", "3")}, one, SettlementState::Settled},
        // The settlement accepted, not dealt: nothing left to settle, still open.
        {"accepted, not dealt", "OK", {}, {row("7", "1", "1", "1", "0")}, one, SettlementState::StillOpen},
        {"still open", "OK", {}, {row("7", "1", "1", "3", "3")}, one, SettlementState::StillOpen},
        {"no quantity to read", "OK", {}, {row("7", "1", "1", nullptr, "0")}, one, SettlementState::StillOpen},
        // Other settlement orders held two of its lots: those two may stay.
        {"settled in part", "OK", {}, {row("7", "1", "1", "2", "0")}, part, SettlementState::Settled},
        {"more than the part left", "OK", {}, {row("7", "1", "1", "3", "1")}, part, SettlementState::StillOpen},
        {"the side of a pair gone", "OK", {}, {row("9", "1", "1", "2", "2")}, sells, SettlementState::Settled},
        {"the side of a pair open",
         "OK",
         {},
         {row("9", "1", "1", "2", "2"), row("10", "1", "2", "1", "0")},
         sells,
         SettlementState::StillOpen},
        {"the same side of another pair", "OK", {}, {row("11", "2", "2", "1", "1")}, sells, SettlementState::Settled},
        {"refused", "WCDA_COMMON_0001", {}, {}, one, SettlementState::Unknown},
        {"no reply", nullptr, {}, {}, one, SettlementState::Unknown},
        {"one page of two", "OK", twoPages, {}, sells, SettlementState::Unknown},
        {"no scope", "OK", {}, {}, SettlementScope(), SettlementState::Unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settlementStateOf(envelope(c.result), c.page, c.answer, c.scope), c.expected);
    }
}
