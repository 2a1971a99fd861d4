/*
 * Makes the settlement windows: one position, several positions, a package of one pair and side,
 * and settle-all. The makers share one path: check the thread, create the dialog, claim its place
 * in the registry, hand over the data, then show it. A refused registration deletes the dialog and
 * returns null. The three bulk makers first ask refusedWhileSending, so a hidden window still
 * waiting for its reply is not doubled. Registration with the order-dialog memory lets a saved
 * settle-all window be rebuilt through the same registry step.
 */
#include "settlement/answer/SettlementWindows.h"

#include "WebService/dto/PositionSearchDtos.h"
#include "core/OrderDialogsSetting.h"
#include "core/settings/OrderParamSetting.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "settlement/bulk/AllCloseOrderDlgCtrl.h"
#include "settlement/change/ChangeCloseOrderDlgCtrl.h"
#include "settlement/single/CloseOrderDlgCtrl.h"
#include "settlement/bulk/CloseOrderFromPostionGatherDlg.h"
#include "settlement/bulk/PackageCloseOrderDlg.h"
#include "settlement/common/SettlementRequest.h"
#include "settlement/common/SettlementUi.h"
#include "core/LocalizedText.h"
#include "ui/kit/PushReceiverAdapter.h"

SettlementWindows &SettlementWindows::settlementRequestsAnswer()
{
    static SettlementWindows answer;
    // Again at each installation: the order-dialog memory may have been reset.
    answer.registerOrderDialogs();
    return answer;
}

bool SettlementWindows::refusedWhileSending(QWidget *kept, QWidget *window)
{
    // A null or foreign widget casts to null and refuses nothing. The box appears only for a
    // window that is busy, hidden and not closed; a visible busy one passes here and is left to
    // the registry.
    const auto *frame = qobject_cast<const SettlementWindowFrame *>(kept);
    if (!frame || !frame->isBusy() || frame->isVisible() || frame->isClosed())
        return false;
    showWarningSmallBox(localizedString(QStringLiteral("CLO_SETTLEMENT_UNDER_WAY")),
                        localizedString(QStringLiteral("ORDER_ISSHOWING_WINDOW_TITLE")), window);
    return true;
}

// Installs two callbacks: the factory turns a saved record into a window, and the handler receives
// that window to keep it as the settle-all instance.
void SettlementWindows::registerOrderDialogs()
{
    // The settle-all window saved at the last exit comes back at the next
    // start, held as the family's one instance.
    OrderDialogsSetting::registerFactory(OrderDialogKind::AllCloseOrder, [](const platform::ObjectPtr &record) {
        // A null record or one of another type fails the cast and gives an empty pointer, so no
        // window is made.
        auto setting = std::dynamic_pointer_cast<OrderParamSetting>(record);
        if (!setting)
            return OrderWindowPtr();
        auto *dialog = new AllCloseOrderDlgCtrl(setting);
        if (!dialog->registerInRegistry()) {
            delete dialog;
            return OrderWindowPtr();
        }
        // The memory deals in OrderWindowPtr, so it gets the dialog's adapter; the handler below
        // unwraps it to reach the widget again.
        return OrderWindowPtr(dialog->pushAdapter());
    });
    OrderDialogsSetting::setAllCloseOrderDlgHandler([this](const OrderWindowPtr &window) {
        if (auto *adapter = dynamic_cast<PushReceiverAdapter *>(window.get()))
            setAllCloseOrerDlgCtrl(adapter->widget());
    });
}

// Needs a position and returns null without one. Unlike the bulk makers it does not ask
// refusedWhileSending, so a second window is stopped by the registry alone and without a message.
QWidget *SettlementWindows::makeCloseOrder(const PositionRow &position, const CloseOrderStart &start, QWidget *window)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (!position)
        return nullptr;
    auto *dialog = new CloseOrderDlgCtrl();
    // The registry keeps one of the class; a second one is not shown.
    if (!dialog->registerInRegistry()) {
        delete dialog;
        return nullptr;
    }
    dialog->setPosItem(position);
    dialog->setOrderTypeValue(start.orderTypeValue);
    dialog->setExcutionConditionValue(start.excutionConditionValue);
    dialog->setTimeLimitValue(start.timeLimitValue);
    dialog->setTriggerMode(start.isTriggerMode);
    dialog->setIsCheck(start.isCheck);
    dialog->showWindow(window);
    return dialog;
}

QWidget *SettlementWindows::makeCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    // Asked before a new dialog exists, so a refusal leaves nothing to delete.
    if (refusedWhileSending(closeOrderFromPosDlg(), sender))
        return nullptr;
    auto *dialog = new CloseOrderFromPostionGatherDlg();
    if (!dialog->registerInRegistry()) {
        delete dialog;
        return nullptr;
    }
    dialog->setArrPosDtos(positions);
    dialog->show(sender, parentFrm);
    return dialog;
}

QWidget *SettlementWindows::makePackageCloseOrder(const QString &symbolCode, const QString &side,
                                                  const PositionList &positions, const RateRow &rate,
                                                  const CloseOrderStart &start, QWidget *window,
                                                  bool callFromPositionList)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (refusedWhileSending(packCloseOrderDlg(), window))
        return nullptr;
    auto *dialog = new PackageCloseOrderDlg();
    if (!dialog->registerInRegistry()) {
        delete dialog;
        return nullptr;
    }
    PackageCloseOrderDlg::Opening opening;
    opening.symbolCode = symbolCode;
    opening.side = side;
    opening.posItem = positions.value(0);
    if (!opening.posItem) {
        auto row = std::make_shared<PositionSearchDtos>();
        row->symbolCode = symbolCode;
        row->side = side;
        opening.posItem = row;
    }
    // Absent and empty differ here: a call from the position list passes its list even when empty,
    // while other calls leave posArray unset.
    opening.posArray = callFromPositionList ? std::optional<PositionList>(positions) : std::nullopt;
    opening.rateItem = rate;
    opening.pip = settlementui::decimalsOfCode(symbolCode);
    // The package has the normal page for the time-specified method.
    opening.orderTypeValue = start.orderTypeValue >= 0 && start.orderTypeValue <= 2 ? start.orderTypeValue : 0;
    opening.excutionConditionValue = start.excutionConditionValue;
    opening.timeLimitValue = start.timeLimitValue;
    opening.isCheck = start.isCheck;
    // The order matters: updateSymbolCodeAndSide works on the opening just handed over, and both
    // come before the window is shown.
    dialog->setOpening(opening);
    dialog->updateSymbolCodeAndSide();
    dialog->showWindow(window);
    return dialog;
}

QWidget *SettlementWindows::makeAllCloseOrder(QWidget *parent)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (refusedWhileSending(allCloseOrerDlgCtrl(), parent))
        return nullptr;
    // Created without a saved setting, so the window takes its defaults from the order settings
    // and is centred on its parent window, not put back at a stored place.
    auto *dialog = new AllCloseOrderDlgCtrl();
    if (!dialog->registerInRegistry()) {
        delete dialog;
        return nullptr;
    }
    dialog->showWindow(parent);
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
