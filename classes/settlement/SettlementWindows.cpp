/*
 * Makes the settlement window for one position and passes requests for the change-settlement
 * window on to ChangeCloseOrderDlgCtrl. The entry points that deal with windows assert the GUI
 * thread and give up when called from another.
 */
#include "settlement/SettlementWindows.h"

#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "settlement/ChangeCloseOrderDlgCtrl.h"
#include "settlement/CloseOrderDlgCtrl.h"

// The function-local static is built at the first call, and later calls return the same object.
SettlementWindows &SettlementWindows::settlementRequestsAnswer()
{
    static SettlementWindows answer;
    return answer;
}

QWidget *SettlementWindows::makeCloseOrder(const PositionRow &position, const CloseOrderStart &start, QWidget *window)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (!position)
        return nullptr;
    auto *dialog = new CloseOrderDlgCtrl();
    // The registry keeps one of the class; a second one is not shown.
    if (!dialog->registerInRegistry()) {
        // The dialog was created without a parent, so a refused one must be deleted here.
        delete dialog;
        return nullptr;
    }
    // The position and opening choices go in before showWindow is called, so the window has them
    // when it opens.
    dialog->setPosItem(position);
    dialog->setOrderTypeValue(start.orderTypeValue);
    dialog->setExcutionConditionValue(start.excutionConditionValue);
    dialog->setTimeLimitValue(start.timeLimitValue);
    dialog->setTriggerMode(start.isTriggerMode);
    dialog->setIsCheck(start.isCheck);
    dialog->showWindow(window);
    return dialog;
}

void SettlementWindows::showCloseOrderWindownWithParam(const CloseOrderParam &param, QWidget *target,
                                                       bool contentIsModified)
{
    CVN_ASSERT(platform::isMainThread(), return );
    ChangeCloseOrderDlgCtrl::showCloseOrderWindownWithParam(param, target, contentIsModified);
}

QWidget *SettlementWindows::changeCloseOrderDialog()
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    return ChangeCloseOrderDlgCtrl::getChangeCloseOrder();
}
