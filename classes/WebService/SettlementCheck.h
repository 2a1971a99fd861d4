#pragma once
// Whether a settlement has closed the positions it was sent for, as the
// service answers now: the one rule of every close-and-reverse (the position
// list's one-click reverse, the quick-order windows' reverse), whose reverse
// order goes out only when the answer is Settled.
//
// A settlement the service has accepted but not yet dealt binds the
// position's lots: the position is still in the answer, with no lot left to
// settle. That is not settled. Settled means the positions are gone from the
// answer (a position settled in part may keep the lots the settlement left
// it); an answer that cannot be read, is refused or is only one page of
// several settles nothing.
//
//     const SettlementState state =
//         readSettlementState(service, SettlementScope::position(positionId));
//     if (state == SettlementState::Settled)
//         sendTheReverseOrder();
//     else
//         tellTheUserNothingWasReversed();
//
// settlementStateOf is the rule on an answer; readSettlementState asks the
// service (a blocking request: a worker or a window's queue, never the GUI
// thread).
#include <QList>
#include <QString>

struct NSCustomResult;
struct PositionSearchDtos;
struct TableResultConditionDto;
class WebService;

// The positions a settlement closes.
struct SettlementScope
{
    // One position by its id, and the lots it may still hold once the
    // settlement is dealt (0: the whole position goes).
    QString positionId;
    qint64 lotsLeft = 0;
    // Without an id: every position of the pair's side ("1" buy, "2" sell).
    QString symbolCode;
    QString side;

    static SettlementScope position(const QString &positionId, qint64 lotsLeft = 0);
    static SettlementScope pairSide(const QString &symbolCode, const QString &side);
};

enum class SettlementState {
    Settled,   // the positions are gone
    StillOpen, // a position of the scope still holds more lots than the settlement leaves
    Unknown,   // no usable answer
};

SettlementState settlementStateOf(const NSCustomResult &envelope, const TableResultConditionDto &page,
                                  const QList<PositionSearchDtos> &positions, const SettlementScope &scope);

// Reads the positions of the scope (the position by its id, else every open
// position) and answers the rule. Blocks until the reply.
SettlementState readSettlementState(WebService &service, const SettlementScope &scope);
