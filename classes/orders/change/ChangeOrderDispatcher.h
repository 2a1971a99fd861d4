#pragma once
// The one way into the change of a pending order: given one row of the order
// (one leg, as a list or a chart shows it), the dispatcher gathers every row
// of the order from the data cache, puts the given row in the place of its
// cached twin, decides the order's kind and hands the rows to the window
// that changes orders of that kind:
//   - a settlement order (every row settles: orderDiv 2 or 3) to the
//     change-settlement window, with the position it settles and its first
//     row carrying the given row's quantity;
//   - a repeat order (its opening row's repeatInterval "1", wherever that
//     row stands among the order's rows) to the repeat-order change window;
//   - any other order to the change-order window.
// An order the cache no longer holds (dealt, cancelled or expired since the
// list showed it) opens nothing: the box "ORD_Change_Order_Gone" over the
// target's window says so. A change window of a conflicting kind on screen
// refuses the request with the box "ORDER_ISSHOWING_MESSAGE" over the
// target's window: the change-settlement window excludes the other two, and
// they exclude it.
//
// The dispatcher keeps no state: each call reads the cache anew and leaves
// its rows unchanged. GUI thread.
#include <QList>
#include <memory>

class QWidget;
struct OrderSearchDtos;

namespace changeorder {

using Rows = QList<std::shared_ptr<const OrderSearchDtos>>;

enum class Kind { Settlement, Repeat, Other };

// The order's rows in the order of the cache's order list, the given row in
// the place of the first cached row with its orderSubId (when none has it,
// the cached rows alone).
Rows gatherRows(const OrderSearchDtos &row);
// The kind of the order of the row: settlement when the row's orderDiv is 2
// or 3 and no row of the order opens a position (orderDiv 1); else repeat
// when the opening row's repeatInterval is "1"
// (ChangeOrderPageHost::openingRowOf); else other.
Kind kindOf(const OrderSearchDtos &row, const Rows &rows);

// Which kinds have their change window (all three); the Change controls of
// the lists and the chart follow it.
bool hasWindowFor(Kind kind);

} // namespace changeorder

// The change window of the order of the row, over the target (a list screen
// or a chart screen: the parent of the window and the anchor of a refusal).
// contentChanged: the row carries a change the user made already (an order
// icon dragged to a new price), so the window counts the order as changed.
void openChangeOrderDialog(const OrderSearchDtos &row, QWidget *target, bool contentChanged);
// The same, with nothing changed yet.
void openChangeOrderDialogForOrder(const OrderSearchDtos &row, QWidget *target);
// Whether a change window exists for the order of the row.
bool canOpenChangeOrderDialog(const OrderSearchDtos &row);
