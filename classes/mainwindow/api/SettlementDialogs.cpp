/*
 * Opens the settlement dialogs so that a visible one is not doubled, and works out the page on
 * which the single-position and package dialogs start. A request first checks the kept pointers: a
 * visible dialog makes it return, warn or come forward. Otherwise the area's virtual maker builds
 * the dialog, with a start taken from the close type and the order settings where the kind needs
 * one. Only a dialog that was really made replaces the kept pointer and the position id, or pair
 * and side, which tell a repeated request from a different one.
 */
#include "mainwindow/api/SettlementDialogs.h"
#include <QWidget>
#include "WebService/dto/PositionSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/dialogs/WarningSmallBox.h"
#include "ui/kit/ModalWindow.h"

// Each missing part of the settings leaves its defaults: without order settings all values are
// zero and confirmScreen is false.
SettlementDialogs::InitialValues SettlementDialogs::initialValues()
{
    InitialValues out;
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    if (!settings)
        return out;
    if (const std::shared_ptr<OrderInitialSettings> initial = settings->orderInitial()) {
        out.closeMethod = initial->closeMethod;
        out.closeExeType = initial->closeExeType;
        out.expiration = initial->expiration;
    }
    if (const std::shared_ptr<OrderOperationSettings> operation = settings->orderOperation())
        out.confirmScreen = operation->confirmScreen;
    return out;
}

SettlementDialogs::CloseOrderStart SettlementDialogs::closeOrderStart(int closeType, const InitialValues &initial)
{
    CloseOrderStart out;
    out.timeLimitValue = initial.expiration;
    out.isCheck = initial.confirmScreen;
    const int e = initial.closeExeType;
    // The settings' order type wins when it is not 0. With 0 it follows from the execution type:
    // 11 gives 3, 100 gives 2, and 1 gives 0.
    const qint64 d = initial.closeMethod != 0 ? initial.closeMethod
                     : (e == 10 || e == 11 || e == 12) ? 3
                     : e == 100                       ? 2
                                                      : 0;
    // {order type, execution condition, trigger mode}; -1: the defaults.
    static const qint64 table[13][3] = {
        {-1, -1, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 9, 0}, {2, -1, 0}, {3, 10, 0},
        {3, 11, 0},  {3, 12, 0}, {1, -1, 0}, {0, 2, 1}, {0, 3, 1}, {0, 9, 1},
    };
    // A close type outside 0 to 12 is treated as 0, so the table is not read past its end.
    const int row = closeType >= 0 && closeType <= 12 ? closeType : 0;
    out.isTriggerMode = table[row][2] != 0;
    // The two -1 entries are replaced separately. Close type 5 gives order type 2 but keeps the
    // settings' execution type, while close type 10 gives type 0, condition 2 and trigger mode on.
    out.orderTypeValue = table[row][0] < 0 ? d : table[row][0];
    out.excutionConditionValue = table[row][1] < 0 ? e : table[row][1];
    return out;
}

// Differs from closeOrderStart in its table: close type 6 gives order type 0 with condition 10
// here, but type 3 with condition 10 there. Trigger mode stays false.
SettlementDialogs::CloseOrderStart SettlementDialogs::packageCloseOrderStart(int closeType, const InitialValues &initial)
{
    CloseOrderStart out;
    out.timeLimitValue = initial.expiration;
    out.isCheck = initial.confirmScreen;
    out.orderTypeValue = initial.closeMethod;
    out.excutionConditionValue = initial.closeExeType;
    // Close type 0 takes the settings' pair as it is, except that method 0 with execution type 100
    // starts on order type 2.
    if (closeType == 0) {
        if (initial.closeMethod == 0 && initial.closeExeType == 100)
            out.orderTypeValue = 2;
        return out;
    }
    // An unknown close type keeps the settings' values set above and must not index the table.
    if (closeType < 0 || closeType > 12)
        return out;
    static const qint64 table[13][2] = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 9}, {2, -1}, {0, 10}, {0, 11}, {0, 12}, {1, -1}, {0, 14}, {0, 15}, {0, 16},
    };
    out.orderTypeValue = table[closeType][0];
    // Only rows 5 and 9 hold -1, and they keep the settings' execution type.
    if (table[closeType][1] >= 0)
        out.excutionConditionValue = table[closeType][1];
    return out;
}

// Null counts as not visible, so a destroyed dialog, whose QPointer has become null, lets a new
// one open. A hidden one does too.
bool SettlementDialogs::isVisible(QWidget *window)
{
    return window && window->isVisible();
}

void SettlementDialogs::bringToFront(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void SettlementDialogs::warnShowing(QWidget *window)
{
    showWarningSmallBox(localizedString(QStringLiteral("PLS_CLICK_POSITIONLIST_2")),
                        localizedString(QStringLiteral("ORDER_ISSHOWING_WINDOW_TITLE")), window);
}

void SettlementDialogs::showCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The single-position dialog excludes this one and the user is told. A second request for this
    // same dialog ends silently.
    if (isVisible(m_closeOrderDialog)) {
        warnShowing(sender);
        return;
    }
    if (isVisible(m_closeOrderFromPosDlg))
        return;
    if (QWidget *dialog = makeCloseOrderFromPosition(positions, sender, parentFrm)) {
        m_closeOrderFromPosDlg = dialog;
        bringToFront(dialog);
    }
}

void SettlementDialogs::openCloseOrderWithType(int closeType, const PositionRow &positionItem, QWidget *window)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The other half of the mutual exclusion, checked before the position, so the warning comes
    // even when the row is null.
    if (isVisible(m_closeOrderFromPosDlg)) {
        warnShowing(window);
        return;
    }
    if (!positionItem)
        return;
    const QString positionId = positionItem->positionId.value_or(QString());
    if (isVisible(m_closeOrderDialog)) {
        // The same position again: the open dialog is that one.
        if (positionId != m_closeOrderPositionId)
            warnShowing(window);
        return;
    }
    if (QWidget *dialog = makeCloseOrder(positionItem, closeOrderStart(closeType, initialValues()), window)) {
        m_closeOrderDialog = dialog;
        // Kept together with the pointer, since the next request compares its own id with this one
        // while the dialog is visible.
        m_closeOrderPositionId = positionId;
        bringToFront(dialog);
    }
}

void SettlementDialogs::showPackageCloseOrderDlg(const QString &symbolCode, const QString &side,
                                              const PositionList &posItem, const RateRow &rateItem, int showWith,
                                              QWidget *window, bool callFromPositionList)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (isVisible(m_packCloseOrderDlg)) {
        // Both pair and side must match. The open dialog then comes forward and the positions and
        // rate of the new request are not handed to it.
        if (symbolCode == m_packSymbolCode && side == m_packSide)
            bringToFront(m_packCloseOrderDlg);
        else
            warnShowing(window);
        return;
    }
    if (QWidget *dialog =
            makePackageCloseOrder(symbolCode, side, posItem, rateItem,
                                  packageCloseOrderStart(showWith, initialValues()), window, callFromPositionList)) {
        m_packCloseOrderDlg = dialog;
        m_packSymbolCode = symbolCode;
        m_packSide = side;
        bringToFront(dialog);
    }
}

void SettlementDialogs::showAllCloseOrderDlg(QWidget *window)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (isVisible(m_allCloseOrerDlgCtrl))
        return;
    if (QWidget *dialog = makeAllCloseOrder(window)) {
        m_allCloseOrerDlgCtrl = dialog;
        // Placed before it is brought to the front, so that it comes forward at its final
        // position.
        if (window)
            centerWindowOnWindow(dialog, window);
        bringToFront(dialog);
    }
}

void SettlementDialogs::showWarningSmallBox(const QString &text, const QString &title, QWidget *window)
{
    WarningSmallBox box(text, title, QStringLiteral("OK"));
    // Without a calling window the box is centred and modal over the main window.
    QWidget *over = window ? window : shellRequests().window();
    centerWindowOnWindow(&box, over);
    showModalWindowAboveParent(&box, over);
}
