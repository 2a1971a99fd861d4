// The position summary's settle actions: the controls the selected pair
// enables, the settlement windows they open through the settlement family,
// the automatic settlement dialog, the one-click column and its settlement
// of a pair (both sides in one request, synchronously), with the wait for
// its pushed execution.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include "WebService/WebService.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/PullErrorTable.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/LostReply.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/SettlementRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "positions/autosettle/AmountGivenWinCtrl.h"
#include "positions/common/ListTableView.h"
#include "positions/summary/PositionGatherWinCtr.h"
#include "push/cache/DataProvider.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ChildWindows.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "platform/SessionWork.h"

namespace {

// Each row is one way to close, with the title key first, then the sell tooltip key and the buy
// tooltip key. Row order is part of the contract: row i is close type i + 1, so row 2 becomes type
// 3, menu tags 13 and 33, and the closeType 3 handed to the settlement window. Moving a row
// changes what a menu entry opens. addMenu and changeToolTip loop to a literal 12, so a new row
// needs both loops and the tag ranges in menuSelectedItem changed too.
const char *const kCloseTypeKeys[12][3] = {
    {"PLS_Common_MarketClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_Market",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_Market"},
    {"PLS_Common_LitmitClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_Limit",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_Limit"},
    {"PLS_Common_StopLossLose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_StopLoss",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_StopLoss"},
    {"PLS_Common_TrialClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_Trail",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_Trail"},
    {"PLS_Common_StreammingClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_Streamming",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_Streamming"},
    {"PLS_Common_TimeSpecifiedMarketClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_TimeSpecifiedMarket",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_TimeSpecifiedMarket"},
    {"PLS_Common_TimeSpecifiedLimitClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_TimeSpecifiedLimit",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_TimeSpecifiedLimit"},
    {"PLS_Common_TimeSpecifiedStopLossClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_TimeSpecifiedStopLoss",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_TimeSpecifiedStopLoss"},
    {"PLS_Common_OCOClose", "PSU_ToolTips_Package_Sell_Close_Order_Menu_OCO",
     "PSU_ToolTips_Package_Buy_Close_Order_Menu_OCO"},
    {"PLS_Common_Litmit_Trigger_Close", "PLS_Common_Litmit_Trigger_Close_Tooltip",
     "PLS_Common_Litmit_Trigger_Close_Tooltip"},
    {"PLS_Common_StopLoss_Trigger_Close", "PLS_Common_StopLoss_Trigger_Close_Tooltip",
     "PLS_Common_StopLoss_Trigger_Close_Tooltip"},
    {"PLS_Common_Trial_Trigger_Close", "PLS_Common_Trial_Trigger_Close_Tooltip",
     "PLS_Common_Trial_Trigger_Close_Tooltip"},
};

} // namespace

// ---------------------------------------------------------------- menus

void PositionGatherWinCtr::addMenu()
{
    // Fills the menus in a fixed order that other methods rely on: disableButton, setButtonState
    // and changeToolTip find actions by their position, not by name or tag.
    const QFont font = UiSettings::appFontWithSize(12);
    // The tag is captured by value in the connected lambda, since that lambda runs long after
    // addMenu has returned. The font is captured by reference, which holds because item is used
    // only inside this call.
    const auto item = [this, &font](QMenu *menu, const QString &title, int tag) {
        QAction *a = menu->addAction(title);
        a->setData(tag);
        a->setFont(font);
        connect(a, &QAction::triggered, this, [this, tag] { menuSelectedItem(tag); });
        return a;
    };
    // Sell entries get tags 11 to 22 and buy entries 31 to 42. The gap between the ranges lets
    // menuSelectedItem tell the side from the tag alone.
    for (int type = 1; type <= 12; ++type) {
        const QString title = localizedString(QLatin1String(kCloseTypeKeys[type - 1][0]));
        item(m_subMenu1, title, 10 + type);
        item(m_subMenu2, title, 30 + type);
        // The pull-downs hold copies of the sub-menus' items.
        item(m_sellPullDown, title, 10 + type);
        item(m_buyPullDown, title, 30 + type);
    }
    // After this the main menu holds the settle entry at 0, the separator at 1, the sell sub-menu
    // at 2 and the buy sub-menu at 3. An entry inserted before these shifts the indexes used for
    // enabling and tooltips.
    item(m_mainMenu, localizedString(QStringLiteral("PSU_Market_Close_Order")), 1);
    m_mainMenu->addSeparator();
    QAction *sell = m_mainMenu->addMenu(m_subMenu1);
    QAction *buy = m_mainMenu->addMenu(m_subMenu2);
    sell->setText(localizedString(QStringLiteral("PSU_Package_Sell_Close_Order")));
    buy->setText(localizedString(QStringLiteral("PSU_Package_Buy_Close_Order")));
    sell->setFont(font);
    buy->setFont(font);
}

// Turns a tag back into a side and a close type: 13 gives type 3 with side "2" (sell), 33 gives
// type 3 with side "1" (buy). Tags outside the three cases do nothing.
void PositionGatherWinCtr::menuSelectedItem(int tag)
{
    if (tag == 1)
        showCloseOrderFromPos();
    else if (tag >= 11 && tag <= 22)
        showPackageCloseOrderWithType(tag - 10, QStringLiteral("2"));
    else if (tag >= 31 && tag <= 42)
        showPackageCloseOrderWithType(tag - 30, QStringLiteral("1"));
}

// ---------------------------------------------------------------- enabling

void PositionGatherWinCtr::disableButton()
{
    // The state without a usable selection: whatever needs a pair is switched off.
    for (QPushButton *b : {m_closeOrderButton, m_packageSellCloseOrderButton, m_packageSellCloseOrderPopUpButton,
                           m_packageBuyCloseOrderButton, m_packageBuyCloseOrderPopUpButton})
        b->setEnabled(false);
    // Index 1 is the separator and is left out. QList::value gives null past the end, so a menu
    // that has not been filled is passed over.
    const QList<QAction *> items = m_mainMenu->actions();
    for (int i : {0, 2, 3})
        if (QAction *a = items.value(i))
            a->setEnabled(false);
    // Settling everything needs no selected pair, so this button follows the settlement family's
    // answer even here.
    m_allCloseOrderButton->setEnabled(settlementRequests().canShowAllCloseOrderDlg());
}

// Derives the enabled state of the buttons and menu entries from the first selected row, and
// remembers that row's pair in m_symbolCode for showPackageCloseOrderWithType. It has to run after
// a selection change, or a package window would open for the pair chosen before.
void PositionGatherWinCtr::setButtonState()
{
    const QList<int> selected = m_table->selectedRows();
    if (selected.isEmpty()) {
        disableButton();
        return;
    }
    // The selection counts rows as the table shows them, while the model has its own order, so the
    // row number goes through sourceRow first. A row that no longer exists is treated like no
    // selection.
    const auto row = m_model->rowAt(m_table->sourceRow(selected.first()));
    if (!row) {
        disableButton();
        return;
    }
    m_symbolCode = textOrEmpty(row->symbolCode);
    // The settle-several and package settlement windows, where they exist.
    const SettlementRequests &settlement = settlementRequests();
    const bool several = settlement.canShowCloseOrderFromPosition();
    const bool canPackage = settlement.canShowPackageCloseOrderDlg();
    m_closeOrderButton->setEnabled(several);
    if (QAction *a = m_mainMenu->actions().value(0))
        a->setEnabled(several);
    m_allCloseOrderButton->setEnabled(settlement.canShowAllCloseOrderDlg());
    // A side can be settled as a package only when it has a quantity left to close. With
    // buyExitPossibleQty "3" and sellExitPossibleQty "0", the buy button, its pull-down and menu
    // entry 3 are enabled and the sell ones are not.
    const bool buy = canPackage && leadingInt64(row->buyExitPossibleQty) > 0;
    const bool sell = canPackage && leadingInt64(row->sellExitPossibleQty) > 0;
    m_packageBuyCloseOrderButton->setEnabled(buy);
    m_packageBuyCloseOrderPopUpButton->setEnabled(buy);
    m_packageSellCloseOrderButton->setEnabled(sell);
    m_packageSellCloseOrderPopUpButton->setEnabled(sell);
    const QList<QAction *> items = m_mainMenu->actions();
    if (QAction *a = items.value(2))
        a->setEnabled(sell);
    if (QAction *a = items.value(3))
        a->setEnabled(buy);
}

// ---------------------------------------------------------------- settlement windows

void PositionGatherWinCtr::showCloseOrderFromPos()
{
    // The pair is read from the selection at the time of the call, not from m_symbolCode.
    const QString pair = selectedSymbolCode();
    if (pair.isEmpty())
        return;
    // One position of the pair stands for all of them.
    SettlementRequests::PositionList positions;
    // The list may hold null entries, hence the test of p before its code is compared.
    for (const auto &p : dataProvider()->getSoftArrPositionListForUpdatingUI())
        if (p && textOrEmpty(p->symbolCode) == pair) {
            positions.append(p);
            break;
        }
    // The summary row and the position list are separate data, so a selected pair may have no
    // position here; then no window opens.
    if (positions.isEmpty())
        return;
    settlementRequests().showCloseOrderFromPosition(positions, dialogParent(), 0);
}

// The clicked row is ignored and the selection decides. With several rows selected nothing opens,
// because showCloseOrderFromPos works on one pair.
void PositionGatherWinCtr::doubleClickTableView(int row)
{
    Q_UNUSED(row)
    if (m_table->selectedRows().size() == 1 && settlementRequests().canShowCloseOrderFromPosition())
        showCloseOrderFromPos();
}

// closeType runs from 1 to 12 in the order of kCloseTypeKeys, and side is "1" for buy or "2" for
// sell. The pair is the one setButtonState stored last; without one there is nothing to open.
void PositionGatherWinCtr::showPackageCloseOrderWithType(int closeType, const QString &side)
{
    if (m_symbolCode.isEmpty())
        return;
    // The window is given a position made up on the spot, with just the side and the pair filled
    // in. It stands for the whole side and is not a row of the position list, so its other fields
    // carry no data.
    auto position = std::make_shared<PositionSearchDtos>();
    position->side = side;
    position->symbolCode = m_symbolCode;
    // Stays null when the pair has no rate row, and is passed on like that.
    SettlementRequests::RateRow rate;
    for (const auto &r : dataProvider()->getDeepArrRateListForUpdatingUI())
        if (r && textOrEmpty(r->symbolCode) == m_symbolCode) {
            rate = r;
            break;
        }
    settlementRequests().showPackageCloseOrderDlg(m_symbolCode, side, {position}, rate, closeType, dialogParent(),
                                                  false);
}

void PositionGatherWinCtr::allCloseOrderButton()
{
    settlementRequests().showAllCloseOrderDlg(dialogParent());
}

// The dialog is a single shared instance. While it is open a second click returns here, so the
// dialog is not centred again under the user's hands.
void PositionGatherWinCtr::amountSpecifiedButtonClick()
{
    if (AmountSpecifiedWinCtrl::isOpening())
        return;
    AmountSpecifiedWinCtrl *dialog = AmountSpecifiedWinCtrl::getInstance();
    QWidget *parent = dialogParent();
    centerWindowOnWindow(dialog, parent);
    dialog->showOver(parent);
}

// ---------------------------------------------------------------- one-click column

void PositionGatherWinCtr::hideButtonTable()
{
    // Brings the toggle button in line with the one-click order setting; missing settings count as
    // off. Both branches act just on a change, so repeated calls from updateScreenLayout leave the
    // button alone.
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    const bool on = op && op->oneClick;
    // isHidden reads the button's own flag. isVisible would also be false while the parent window
    // is not shown, and the test would then give the wrong answer.
    if (on && m_hidedButton->isHidden()) {
        m_hidedButton->setText(localizedString(QStringLiteral("PSU_hideOneClick")));
        m_hidedButton->show();
    } else if (!on && !m_hidedButton->isHidden()) {
        // With the setting off the column must go as well. hidedButton is a toggle, so it is
        // called only while the column is showing; otherwise it would bring the column back.
        m_hidedButton->hide();
        if (!m_table->isLeftColumnHidden(kButtonColumn))
            hidedButton();
    }
    changeToolTip();
}

void PositionGatherWinCtr::hidedButton()
{
    // Taken before the change: a column hidden on entry is to be shown, and the other way round.
    const bool showing = m_table->isLeftColumnHidden(kButtonColumn);
    m_hidedButton->setText(
        localizedString(showing ? QStringLiteral("PSU_showOneClick") : QStringLiteral("PSU_hideOneClick")));
    m_table->setLeftColumnHidden(kButtonColumn, !showing);
    // Rebinding comes after the column has changed, so the row views are bound to the new layout.
    // changeToolTip follows for the same reason, as it asks the table whether the column is
    // hidden.
    m_table->rebindRowViews();
    changeToolTip();
}

// A layout change can arrive before the window is loaded; hideButtonTable needs the button and the
// table, so the call is dropped until then.
void PositionGatherWinCtr::updateScreenLayout()
{
    if (isLoaded())
        hideButtonTable();
}

// ---------------------------------------------------------------- one-click settlement

void PositionGatherWinCtr::onButtonClick(int rowNumber)
{
    // rowNumber is the row as displayed and is mapped to the model before use; without that a
    // sorted table would settle another pair. A missing row or an unset code sends nothing.
    const auto row = m_model->rowAt(m_table->sourceRow(rowNumber));
    if (row && row->symbolCode)
        execExitOrder(*row->symbolCode);
}

void PositionGatherWinCtr::execExitOrder(const QString &symbolCode)
{
    // Checked before beginRequest, so that leaving here does not start a wait that nothing ends.
    WebService *service = sessionServices().service();
    if (!service)
        return;
    // The wait begins before the request goes out. Both ways on from here end it: replyArrived on
    // success, requestFailed otherwise. A new return added below must keep to that.
    m_dealWait->beginRequest();
    NSCustomResult errorMsg;
    // The pair's settlement is sent here and waited for.
    const platform::SessionWork::SynchronousDialog request;
    const std::optional<QStringList> ids = service->executeAllSettlement(
        symbolCode, QString(), errorMsg,
        methodTag(QStringLiteral("PositionGatherWinCtr"), QStringLiteral("execExitOrder:")));
    if (errorMsg.isOK()) {
        // The ids of the reply tell the wait which orders to look for. A success without ids is
        // passed as an empty list.
        m_dealWait->replyArrived(ids.value_or(QStringList()));
        return;
    }
    m_dealWait->requestFailed();
    // An unset result means that no reply came, which is different from a refusal by the server.
    // The case has to be split off before the result is looked up as a server error below.
    if (!errorMsg.result) {
        // No reply (the service client has told the user): whether the
        // positions were settled is not known, and nothing is sent again.
        lostreply::tellThenReread(
            this, [this] { showAlertBox(localizedString(QStringLiteral("CLO_NO_REPLY_LISTS_READ_AGAIN"))); });
        return;
    }
    // Errors that the shared table already handles get no second box, and an error without a
    // message shows none, as the box would be blank.
    if (!isHandledServerError(errorMsg.result) && !textOrEmpty(errorMsg.message).isEmpty())
        showAlertBox(textOrEmpty(errorMsg.message));
}

void PositionGatherWinCtr::showAlertBox(const QString &message)
{
    // One box at a time: m_warningBox is shared with showWarningBox, so a new message closes the
    // visible one first.
    if (m_warningBox && m_warningBox->isVisible())
        m_warningBox->close();
    auto *box = new AlertDlgCtrl(localizedString(QStringLiteral("PSU_alertTitle")), message);
    // The box deletes itself when closed, so nothing here frees it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_warningBox = box;
    box->showAlertWindow(dialogParent());
}

void PositionGatherWinCtr::showDealtMessage(const push::OrderDetails &details)
{
    // The wait and its boxes belong to the main thread. On another thread the assertion leaves the
    // method and the note is dropped.
    CVN_ASSERT(platform::isMainThread(), return );
    m_dealWait->showDealtMessage(details);
}

void PositionGatherWinCtr::showDealOnMainThread(const DealWait::Note &note)
{
    showWarningBox(note);
}

void PositionGatherWinCtr::showWarningBox(const DealWait::Note &note)
{
    showDealNoteBox(note, m_warningBox, dialogParent());
}

// ---------------------------------------------------------------- tooltips

void PositionGatherWinCtr::changeToolTip()
{
    // Rewrites the tooltips in one pass. With tooltips switched off each text is empty, which
    // clears those set earlier, so the method must be called again when the setting changes.
    const bool on = TooltipSetting::isShowTooltip();
    const auto text = [on](const char *key) { return on ? localizedString(QLatin1String(key)) : QString(); };
    const QList<QAction *> sells = m_subMenu1->actions();
    const QList<QAction *> buys = m_subMenu2->actions();
    const QList<QAction *> sellPulls = m_sellPullDown->actions();
    const QList<QAction *> buyPulls = m_buyPullDown->actions();
    // Entry i of the sub-menus and pull-downs matches row i of kCloseTypeKeys because addMenu
    // filled them in that order.
    for (int i = 0; i < 12; ++i) {
        for (QAction *a : {sells.value(i), sellPulls.value(i)})
            if (a)
                a->setToolTip(text(kCloseTypeKeys[i][1]));
        for (QAction *a : {buys.value(i), buyPulls.value(i)})
            if (a)
                a->setToolTip(text(kCloseTypeKeys[i][2]));
    }
    // Indexes 0, 2 and 3 are the settle entry and the two sub-menus; 1 is the separator.
    const QList<QAction *> items = m_mainMenu->actions();
    if (QAction *a = items.value(0))
        a->setToolTip(text("PSU_ToolTips_Menu_MarketCloseOrder"));
    if (QAction *a = items.value(2))
        a->setToolTip(text("PSU_ToolTips_Menu_PackageSellCloseOrder"));
    if (QAction *a = items.value(3))
        a->setToolTip(text("PSU_ToolTips_Menu_PackageBuyCloseOrder"));
    m_closeOrderButton->setToolTip(text("PSU_ToolTips_closeOder"));
    m_packageSellCloseOrderButton->setToolTip(text("PSU_ToolTips_Package_Sell_Close_Order"));
    m_packageSellCloseOrderPopUpButton->setToolTip(text("PSU_ToolTips_Package_Sell_Close_Order_PopUp"));
    m_packageBuyCloseOrderButton->setToolTip(text("PSU_ToolTips_Package_Buy_Close_Order"));
    m_packageBuyCloseOrderPopUpButton->setToolTip(text("PSU_ToolTips_Package_Buy_Close_Order_PopUp"));
    m_allCloseOrderButton->setToolTip(text("PSU_ToolTips_All_Close_Order"));
    m_amountSpecifiedButton->setToolTip(text("Amount_specified_all_settlement_Tooltip"));
    // This text depends on the column as well as on the setting, which is why hidedButton calls
    // this method after each toggle.
    m_hidedButton->setToolTip(
        text(m_table->isLeftColumnHidden(kButtonColumn) ? "PSU_ToolTips_startClick" : "PSU_ToolTips_endClick"));
    m_table->setTooltips(QString(), text("PSU_ToolTips_Table_Setting"));
    m_gearMenuItem1->setToolTip(text("PSU_Print_Menu_Tooltip"));
}
