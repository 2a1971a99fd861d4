#pragma once
// What the service holds of a position after a settlement request that got
// no reply: the service may have dealt it or not, so the position is read
// again and compared with the record the window showed. The settlement is
// offered again only while the position is open as it was, with no lots
// under a settlement order; it is never sent again on its own.
#include <QList>
#include <QString>
#include <optional>

struct PositionSearchDtos;

namespace settlementrecheck {

enum class Held {
    Open,    // as the window showed it: the settlement was not placed
    Ordered, // lots of it now wait under a settlement order
    Settled, // gone, or fewer lots: the settlement was dealt
    Unread,  // the position could not be read: nothing is known
};

// The state from the rows the position query gave (nothing when it failed).
Held heldOf(const PositionSearchDtos &shown, const std::optional<QList<PositionSearchDtos>> &found);

// Reads the position from the service (blocks; never on the GUI thread).
Held readPositionAgain(const PositionSearchDtos &shown);

// The key of the text that tells the user what the service holds.
QString messageKey(Held held);

} // namespace settlementrecheck
