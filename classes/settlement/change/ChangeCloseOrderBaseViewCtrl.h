#pragma once
// What the change-settlement window asks of its page beyond the settlement
// page's template operations (CloseOrderBaseViewCtrl, which every change
// page derives through the settlement page it is a near copy of): whether
// the user changed the pending order, and whether its activation price may
// be changed. A change page shows the pending order's values
// (matchValues), records what it showed first, and compares with that; it
// reads the shared order settings and shows no expected profit or loss.
//
// The pending order's time texts are hour and minute joined by "."; a text
// without "." is never read past its end (the page shows no minute, and a
// change test on it counts as changed). GUI thread.
#include <QDateTime>
#include <optional>
#include "platform/Types.h"

class CloseOrderBaseViewCtrl;
struct InputCloseOrderDto;

class ChangeCloseOrderBaseViewCtrl
{
public:
    virtual ~ChangeCloseOrderBaseViewCtrl() = default;

    // The page as the window drives it.
    virtual CloseOrderBaseViewCtrl *page() = 0;
    // true when the user changed a value of the pending order.
    virtual bool checkContentIsModified() { return false; }
    // The order carries an activation date and time: its activation price
    // stays as it is (sent to a new normal page before its set-up).
    virtual void setDisableTrigger(bool disable) { (void)disable; }

    // Empties the first leg as a change page does: every field but the
    // accepted spread and the activation price, its pair and its side.
    static void resetChangeFirstLeg(InputCloseOrderDto &first);
    // The pending order's date ("yyyy.MM.dd") with the time of day (hour and
    // minute texts; no time: midnight) read in the en_US calendar; nothing
    // when the date does not read.
    static std::optional<QDateTime> pendingDate(const OptionalText &date, const OptionalText &hour,
                                                const OptionalText &minute);
};
