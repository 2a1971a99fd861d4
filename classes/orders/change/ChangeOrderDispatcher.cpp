#include "orders/change/ChangeOrderDispatcher.h"

#include <QWidget>
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "mainwindow/api/SettlementRequests.h"
#include "orders/change/ChangeOrderPageHost.h"
#include "orders/change/ChangeOrderWinCtrl.h"
#include "orders/change/ChangeRepeatDesignatedOrderWinCtrl.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "push/cache/CommonUtils.h"
#include "ui/dialogs/AlertDlgCtrl.h"

namespace changeorder {

namespace {

bool isVisible(const QWidget *window)
{
    return window && window->isVisible();
}

// A change window of the kind is on screen.
bool isShowing(Kind kind)
{
    switch (kind) {
    case Kind::Settlement:
        return isVisible(settlementRequests().changeCloseOrderDialog());
    case Kind::Other:
        return ChangeOrderWinCtrl::isDisplaying();
    case Kind::Repeat:
        return ChangeRepeatDesignatedOrderWinCtrl::isDisplaying();
    }
    return false;
}

void alertOver(QWidget *target, const char *titleKey, const char *messageKey)
{
    AlertDlgCtrl box(localizedString(QString::fromLatin1(titleKey)), localizedString(QString::fromLatin1(messageKey)));
    box.showAlertWindowWithTarget(target ? target : shellRequests().window());
}

void refuse(QWidget *target)
{
    alertOver(target, "ORDER_ISSHOWING_WINDOW_TITLE", "ORDER_ISSHOWING_MESSAGE");
}

void openSettlementChange(const OrderSearchDtos &row, Rows rows, QWidget *target, bool contentChanged)
{
    if (!rows.isEmpty() && rows.first()) {
        auto first = std::make_shared<OrderSearchDtos>(*rows.first());
        first->orderQty = row.orderQty;
        rows.first() = first;
    }
    CloseOrderParam param;
    param.dataList = rows;
    // A position that is no longer listed: a record of nothing.
    const DataProvider::PositionRow position = CommonUtils::positionWithPositionId(textOrEmpty(row.positionId));
    param.posItem = position ? position : std::make_shared<const PositionSearchDtos>();
    settlementRequests().showCloseOrderWindownWithParam(param, target, contentChanged);
}

} // namespace

Rows gatherRows(const OrderSearchDtos &row)
{
    Rows rows;
    for (const DataProvider::OrderRow &cached : CommonUtils::ordersWithOrderId(textOrEmpty(row.orderId)))
        if (cached)
            rows.append(cached);
    for (std::shared_ptr<const OrderSearchDtos> &cached : rows)
        if (cached->orderSubId == row.orderSubId) {
            cached = std::make_shared<const OrderSearchDtos>(row);
            break;
        }
    return rows;
}

Kind kindOf(const OrderSearchDtos &row, const Rows &rows)
{
    int kind = leadingInt(row.orderDiv);
    for (const std::shared_ptr<const OrderSearchDtos> &r : rows)
        if (leadingInt(r->orderDiv) == 1)
            kind = 1;
    if (kind == 2 || kind == 3)
        return Kind::Settlement;
    // A repeat order by its opening leg: its settlement legs do not repeat.
    const ChangeOrderPageHost::OrderRow opening = ChangeOrderPageHost::openingRowOf(rows);
    if (opening && opening->repeatInterval == OptionalText(QStringLiteral("1")))
        return Kind::Repeat;
    return Kind::Other;
}

bool hasWindowFor(Kind kind)
{
    switch (kind) {
    case Kind::Settlement:
    case Kind::Repeat:
    case Kind::Other:
        return true;
    }
    return false;
}

} // namespace changeorder

void openChangeOrderDialog(const OrderSearchDtos &row, QWidget *target, bool contentChanged)
{
    using namespace changeorder;
    CVN_ASSERT(platform::isMainThread(), return );
    const Rows rows = gatherRows(row);
    // The lists show an order until their next refresh: one dealt,
    // cancelled or expired since has nothing left to change.
    if (rows.isEmpty()) {
        alertOver(target, "ORD_Change_Screen_title", "ORD_Change_Order_Gone");
        return;
    }
    const Kind kind = kindOf(row, rows);
    // The Change controls are enabled only for a kind whose window exists.
    CVN_ASSERT(hasWindowFor(kind), return );
    if (kind == Kind::Settlement) {
        if (isShowing(Kind::Other) || isShowing(Kind::Repeat)) {
            refuse(target);
            return;
        }
        openSettlementChange(row, rows, target, contentChanged);
        return;
    }
    if (isShowing(Kind::Settlement)) {
        refuse(target);
        return;
    }
    auto param = std::make_shared<OpenOrderParam>();
    param->dataList = rows;
    param->isChangeOrder = true;
    // A repeat order and any other may be changed side by side.
    if (kind == Kind::Repeat)
        ChangeRepeatDesignatedOrderWinCtrl::showOpenOrder(param, target, contentChanged);
    else
        ChangeOrderWinCtrl::showOpenOrder(param, target, contentChanged);
}

void openChangeOrderDialogForOrder(const OrderSearchDtos &row, QWidget *target)
{
    openChangeOrderDialog(row, target, false);
}

bool canOpenChangeOrderDialog(const OrderSearchDtos &row)
{
    using namespace changeorder;
    const Rows rows = gatherRows(row);
    const Kind kind = kindOf(row, rows);
    // An order no change panel shows (a streaming leg, a kind unknown here) is not offered.
    return hasWindowFor(kind) && (kind == Kind::Settlement || ChangeOrderWinCtrl::canChange(rows));
}
