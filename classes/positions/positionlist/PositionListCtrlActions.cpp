// The position table's bar, right-click menu and double click: which
// controls the selection enables, the settlement windows they open through
// the settlement family with a close type, lock and unlock, the swap-point
// transfer, and the one-click columns shown or hidden by the order settings.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include "WebService/WebService.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/AccountRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/SettlementRequests.h"
#include "positions/common/ListTableView.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "push/cache/DataProvider.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "platform/SessionWork.h"

namespace {

std::shared_ptr<const OrderOperationSettings> operation()
{
    return OrderSettings::getOrderSettings()->orderOperation();
}

} // namespace

// ---------------------------------------------------------------- enabling

void PositionListCtrl::setButtonAndMenuState()
{
    const Rows selected = selectedRows();
    const int n = int(selected.size());
    m_controls.table->checkboxAll()->setChecked(n > 0);
    const bool any = n > 0;
    // Several selected open the settle-several window, where there is one;
    // the package settlement, settle-all and swap-point windows likewise.
    const SettlementRequests &settlement = settlementRequests();
    const bool several = n >= 2 && settlement.canShowCloseOrderFromPosition();
    const bool canPackage = settlement.canShowPackageCloseOrderDlg();
    m_controls.closeOrderButton->setEnabled(n == 1 || several);
    m_controls.closeOrderPopUpButton->setEnabled(n == 1 || several);
    const QList<QAction *> closes = m_controls.closeOrderMenu->actions();
    for (int i = 0; i < closes.size(); ++i)
        closes.at(i)->setEnabled(n == 1 || (several && i == 0));
    // Package settlement: every selected position of the first one's pair and side.
    bool samePairAndSide = any && canPackage;
    for (const PositionListModel::Ptr &row : selected)
        if (row->symbolCode != selected.first()->symbolCode || row->side != selected.first()->side) {
            samePairAndSide = false;
            break;
        }
    m_controls.packageCloseOrderButton->setEnabled(samePairAndSide);
    m_controls.packageCloseOrderPopUpButton->setEnabled(samePairAndSide);
    if (n == 1)
        for (QAction *a : m_controls.packageCloseOrderMenu->actions())
            a->setEnabled(canPackage);
    m_controls.positionLockButton->setEnabled(any);
    m_controls.positionLockPopupBtn->setEnabled(any);
    for (QAction *a : m_controls.positionLockMenu->actions())
        a->setEnabled(any);
    m_controls.swapPointTransferButton->setEnabled(any && accountRequests().canShowSwapPointTransferDlg());
    m_controls.allCloseOrderButton->setEnabled(settlement.canShowAllCloseOrderDlg());
    const QList<QAction *> items = m_controls.mainMenu->actions();
    for (int i = 0; i < items.size(); ++i) {
        const bool last = i == items.size() - 1;
        if (n == 1)
            items.at(i)->setEnabled(!last || canPackage);
        else if (n >= 2)
            items.at(i)->setEnabled((i == 0 && several) || (last && samePairAndSide));
        else
            items.at(i)->setEnabled(false);
    }
}

// ---------------------------------------------------------------- settlement windows

void PositionListCtrl::showCloseOrder()
{
    const Rows selected = selectedRows();
    if (selected.size() == 1)
        showCloseOrderWithType(0);
    else if (!selected.isEmpty())
        settlementRequests().showCloseOrderFromPosition(recordsOf(selected), dialogParent(), 1);
}

void PositionListCtrl::closeOrderPopUpButton(int closeType)
{
    const Rows selected = selectedRows();
    if (selected.size() == 1)
        showCloseOrderWithType(closeType);
    else if (!selected.isEmpty())
        settlementRequests().showCloseOrderFromPosition(recordsOf(selected), dialogParent(), 1);
}

void PositionListCtrl::mainMenuItem(int closeType)
{
    if (closeType == 1) {
        closeOrderPopUpButton(1);
        return;
    }
    showCloseOrderWithType(closeType);
}

void PositionListCtrl::showCloseOrderWithType(int closeType)
{
    const Rows selected = selectedRows();
    if (selected.isEmpty())
        return;
    settlementRequests().openCloseOrderWithType(closeType, recordOf(selected.first()), dialogParent());
}

void PositionListCtrl::doubleClickTableView(int row)
{
    const Rows selected = selectedRows();
    if (selected.size() == 1) {
        showCloseOrderWithType(0);
        return;
    }
    // With none or several selected, the row double-clicked (outside the
    // rows nothing opens).
    if (const PositionListModel::Ptr clicked = row >= 0 ? rowAt(row) : nullptr)
        settlementRequests().openCloseOrderWithType(0, recordOf(clicked), dialogParent());
}

void PositionListCtrl::packageCloseOrderPopUpButton(int closeType)
{
    showPackageCloseOrderWithType(closeType);
}

void PositionListCtrl::showPackageCloseOrderWithType(int closeType)
{
    const Rows ticked = selectedRows();
    if (ticked.isEmpty())
        return;
    const QString symbolCode = ticked.last()->symbolCode;
    const QString side = ticked.last()->side;
    SettlementRequests::RateRow rate;
    for (const auto &row : dataProvider()->getDeepArrRateListForUpdatingUI())
        if (row && textOrEmpty(row->symbolCode) == ticked.first()->symbolCode) {
            rate = row;
            break;
        }
    settlementRequests().showPackageCloseOrderDlg(symbolCode, side, recordsOf(ticked), rate, closeType, dialogParent(),
                                                  true);
}

void PositionListCtrl::allCloseOrderButton()
{
    settlementRequests().showAllCloseOrderDlg(dialogParent());
}

void PositionListCtrl::SwapPointTransferButton()
{
    const Rows selected = selectedRows();
    if (selected.isEmpty())
        return;
    accountRequests().showSwapPointTransferDlg(recordsOf(selected), selected.last()->symbolCode, selected.last()->side,
                                               dialogParent(), 1);
}

// ---------------------------------------------------------------- lock and unlock

void PositionListCtrl::positionLockPopupButton(int tag)
{
    if (tag == 2) {
        ConfirmDlgCtrl confirm(localizedString(QStringLiteral("PLS_Position_Unlock_confirm_title")),
                               localizedString(QStringLiteral("PLS_Position_Unlock_confirm_message")),
                               localizedString(QStringLiteral("PLS_Position_Unlock_Yes")),
                               localizedString(QStringLiteral("PLS_Position_Unlock_No")), std::nullopt, std::nullopt,
                               0);
        confirm.setFirstFocusControl(ConfirmDlgCtrl::FocusOk);
        confirm.showConfirmWindow(dialogParent());
        if (confirm.buttonResult() != ConfirmDlgCtrl::AnsweredOk)
            return;
        excuteLockUnlockPosition(QStringLiteral("2"));
        return;
    }
    excuteLockUnlockPosition(QString::number(tag));
}

void PositionListCtrl::excuteLockUnlockPosition(const QString &status)
{
    const Rows selected = selectedRows();
    WebService *service = sessionServices().service();
    if (selected.isEmpty() || !service)
        return;
    QList<PositionSearchDtos> positions;
    for (const PositionListModel::Ptr &row : selected)
        if (row->record)
            positions.append(*row->record);
    NSCustomResult errorMsg;
    {
        // The lock is sent here and waited for.
        const platform::SessionWork::SynchronousDialog request;
        service->positionLockService(positions, status, errorMsg, std::nullopt);
    }
    if (!errorMsg.result)
        return; // no reply: the service client has told the user
    const QString message = errorMsg.isOK()
        ? localizedString(status == u"1" ? QStringLiteral("PLS_Position_lock_success")
                                         : QStringLiteral("PLS_Position_unlock_success"))
        : textOrEmpty(errorMsg.message);
    showWarningBoxWithoutCond(message, QString());
}

void PositionListCtrl::showWarningBoxWithoutCond(const QString &message, const QString &titleKey)
{
    if (m_warningBox && m_warningBox->isVisible())
        m_warningBox->close();
    auto *box =
        new AlertDlgCtrl(titleKey.isEmpty() ? QString() : localizedString(titleKey), message, QStringLiteral("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_warningBox = box;
    box->showAlertWindow(dialogParent());
}

// ---------------------------------------------------------------- one-click columns and lock controls

void PositionListCtrl::setVisibleButtonPositionLock()
{
    const auto op = operation();
    const bool on = op && op->positionLock;
    m_controls.positionLockButton->setVisible(on);
    m_controls.positionLockPopupBtn->setVisible(on);
}

void PositionListCtrl::onChangeSetting()
{
    const auto op = operation();
    m_controls.swapPointTransferButton->setVisible(op && op->swapPointTransfer);
    noteBarHeight();
}

void PositionListCtrl::setVisibleButtonOneClick()
{
    const auto op = operation();
    const bool close = op && op->oneClick;
    const bool doten = op && op->oneClickDotenOrder;
    if (!close && !doten) {
        m_isHideOneClickColumn = true;
        m_controls.hidedButton->hide();
    } else if (m_controls.hidedButton->isHidden()) {
        m_controls.hidedButton->setText(localizedString(m_isHideOneClickColumn ? QStringLiteral("PSU_hideOneClick")
                                                                               : QStringLiteral("PSU_showOneClick")));
        m_controls.hidedButton->show();
    }
    setVisibleButtonColumnOneClickClose();
    setVisibleButtonColumnOneClickDotenOrder();
    changeToolTip();
    noteBarHeight();
}

void PositionListCtrl::hidedButton()
{
    m_isHideOneClickColumn = !m_isHideOneClickColumn;
    m_controls.hidedButton->setText(localizedString(m_isHideOneClickColumn ? QStringLiteral("PSU_hideOneClick")
                                                                           : QStringLiteral("PSU_showOneClick")));
    setVisibleButtonColumnOneClickClose();
    setVisibleButtonColumnOneClickDotenOrder();
    changeToolTip();
    noteBarHeight();
}

void PositionListCtrl::setVisibleButtonColumnOneClickClose()
{
    const auto op = operation();
    const bool wanted = !m_isHideOneClickColumn && op && op->oneClick;
    m_controls.table->setLeftColumnHidden(kButtonColumn, !wanted);
    m_controls.table->rebindRowViews();
}

void PositionListCtrl::setVisibleButtonColumnOneClickDotenOrder()
{
    const auto op = operation();
    const bool wanted = !m_isHideOneClickColumn && op && op->oneClickDotenOrder;
    m_controls.table->setLeftColumnHidden(kButtonColumnOneClickDotenOrder, !wanted);
    m_controls.table->rebindRowViews();
}

void PositionListCtrl::updateScreenLayout()
{
    if (!isLoaded())
        return;
    setVisibleButtonOneClick();
    setVisibleButtonPositionLock();
    // The swap transfer button too: the frames are fitted to the bar as
    // these leave it.
    onChangeSetting();
}
