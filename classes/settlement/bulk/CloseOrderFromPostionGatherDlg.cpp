/*
 * Lets the user settle several chosen positions in one request, each with its own lot. The first
 * show builds the controls and turns the chosen positions into rows; from then on stepper changes
 * and position updates meet in valueChange(), which reckons the expected results again and refills
 * the table. The order button goes through validate(), the confirmation when ticked, and
 * closeOrder(), which checks the lots once more against the live positions before sending. The row
 * list is the shared state of all these steps, and each row's lot lives in its stepper, so rows
 * and table lines have to stay in step.
 */
#include "settlement/bulk/CloseOrderFromPostionGatherDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "push/cache/DataProvider.h"
#include "settlement/bulk/CloseOrderFromPostionGatherConfirmDlg.h"
#include "settlement/common/SettlementUi.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/TextStepperView.h"

namespace {

constexpr int kMargin = 10;
constexpr int kFooterHeight = 72;

} // namespace

// No controls exist yet after construction; m_content stays null until the first showWindow(), and
// methods that may run earlier test it.
CloseOrderFromPostionGatherDlg::CloseOrderFromPostionGatherDlg()
    : SettlementWindowFrame(WindowClass::MultiCloseOrder, QStringLiteral("CloseOrderFromPostionGatherDlg"))
{
}

CloseOrderFromPostionGatherDlg::~CloseOrderFromPostionGatherDlg() = default;

// ---------------------------------------------------------------- building

void CloseOrderFromPostionGatherDlg::buildViews()
{
    buildTitleStrip();
    const gathertable::Content content = gathertable::buildContent(this, gathertable::Kind::Window);
    m_content = content.view;
    m_orderDataTable = content.table;
    const int w = m_content->width() + 2 * kMargin;
    m_content->move(kMargin, kTabarHeight + 6);
    int y = m_content->geometry().bottom() + 4;
    m_cbRemainOrder = new QCheckBox(this);
    m_cbRemainOrder->setObjectName(QStringLiteral("cbRemainOrder"));
    m_cbRemainOrder->setGeometry(kMargin, y, w / 2 - kMargin, 24);
    m_cbDisplayConfirm = new QCheckBox(this);
    m_cbDisplayConfirm->setObjectName(QStringLiteral("cbDisplayConfirm"));
    m_cbDisplayConfirm->setGeometry(w / 2, y, w / 2 - kMargin, 24);
    y += 32;
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setGeometry(w - kMargin - 110, y, 110, 28);
    m_btnOrder = new QPushButton(this);
    m_btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_btnOrder->setDefault(true);
    // Placed leftwards from the cancel button, so that one needs its geometry first. With w = 700,
    // cancel starts at 580 and this button spans 422 to 572.
    m_btnOrder->setGeometry(m_btnCancel->x() - 8 - 150, y, 150, 28);
    // The buttons start 36 below the content's bottom and are 28 high, so they end at 64 of the
    // footer's 72. Moving or adding a control below the content means adjusting kFooterHeight.
    setFixedSize(w, m_content->geometry().bottom() + kFooterHeight);
    layOutTitleStrip(w);

    setWindowTitle(text("CO_Win_Title"));
    m_cbRemainOrder->setText(text("CO_cbRemainLot"));
    // The positions' other orders stay unless the user unticks it.
    m_cbRemainOrder->setChecked(true);
    m_cbDisplayConfirm->setText(text("CO_cbDisplayConfirm"));
    // Without order operation settings the box starts unticked and orders go out without the
    // confirmation.
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    m_cbDisplayConfirm->setChecked(operation && operation->confirmScreen);
    m_btnCancel->setText(text("CO_btnCancel"));
    settlementui::paintBackground(this, ColorDataBases::colorTheme());
    for (QWidget *w2 : {static_cast<QWidget *>(m_cbRemainOrder), static_cast<QWidget *>(m_cbDisplayConfirm)})
        settlementui::paintText(w2, ColorDataBases::colorString());
    for (QPushButton *b : {m_btnOrder, m_btnCancel})
        settlementui::paintButton(b);
    connect(m_btnOrder, &QPushButton::clicked, this, &CloseOrderFromPostionGatherDlg::pushBtnOrder);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { close(); });
    // clicked comes only from the user and not from setChecked(), so the button's first text needs
    // the direct call below.
    connect(m_cbDisplayConfirm, &QCheckBox::clicked, this, &CloseOrderFromPostionGatherDlg::updateOrderButton);
    updateOrderButton();
    observeSettings();
}

// Makes rows only for positions that are still live, in the order of m_arrPosDtos. A chosen
// position that has gone since gets no row, and null entries on either side are skipped.
void CloseOrderFromPostionGatherDlg::loadRows()
{
    m_dataList.clear();
    const push::PositionList live = dataProvider()->getSoftArrPositionListForUpdatingUI();
    for (const PositionRow &wanted : std::as_const(m_arrPosDtos)) {
        if (!wanted)
            continue;
        for (const PositionRow &p : live) {
            // With m_parentFrm other than 0 an entry stands for that single position. With 0 it
            // stands for its pair, so one entry brings in all live positions with the same
            // symbolCode.
            const bool match =
                m_parentFrm != 0 ? p && p->positionId == wanted->positionId : p && p->symbolCode == wanted->symbolCode;
            if (!match)
                continue;
            CloseOrderFromPositionGatherModel row = CloseOrderFromPositionGatherModel::fromPosition(*p);
            // Runs when the user changes the lot. The row appended next is a copy, but its
            // QPointer leads to the same stepper.
            row.closeLot->setTargetClick(this, [this] { valueChange(); });
            m_dataList.append(row);
        }
    }
}

// ---------------------------------------------------------------- showing

void CloseOrderFromPostionGatherDlg::show(QObject *sender, int parentFrm)
{
    // Set before showWindow(), because the first show loads the rows and loadRows() chooses its
    // matching rule by it.
    m_parentFrm = parentFrm;
    showWindow(sender);
}

void CloseOrderFromPostionGatherDlg::showWindow(QObject *sender)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Done once only. Showing the window again keeps its rows and the lots typed so far.
    // reloadTable() must follow loadRows(), as it gives the new steppers to the table.
    if (!m_content) {
        buildViews();
        loadRows();
        reloadTable();
    }
    setShowing(true);
    initTabar();
    changeToolTip();
    showOverOpener(sender, std::nullopt);
    if (QWidget *parent = customParentWindow())
        centerWindowOnWindow(this, parent);
}

// ---------------------------------------------------------------- rows

void CloseOrderFromPostionGatherDlg::reloadTable()
{
    gathertable::fillTable(m_orderDataTable, gathertable::Kind::Window, m_dataList);
    // With no row left there is nothing to order. Each refill passes here, so the button follows
    // the row count.
    m_btnOrder->setEnabled(!m_dataList.isEmpty());
}

// Reckons all rows and not just the one changed, as it also ends refreshGUI(), where any of them
// may have new figures.
void CloseOrderFromPostionGatherDlg::valueChange()
{
    for (CloseOrderFromPositionGatherModel &row : m_dataList)
        row.recomputeExpectedProfitLoss();
    reloadTable();
}

// Brings the rows in line with the given positions, or with the cached ones when none are given.
// It only updates and removes; a position opened meanwhile does not get a row.
void CloseOrderFromPostionGatherDlg::refreshGUI(const std::optional<push::PositionList> &positions)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!m_content)
        return;
    const push::PositionList live = positions ? *positions : dataProvider()->getSoftArrPositionListForUpdatingUI();
    QHash<QString, PositionRow> byId;
    for (const PositionRow &p : live)
        if (p)
            byId.insert(textOrEmpty(p->positionId), p);
    // Runs from the last row to the first, so that removing one does not shift those still to be
    // visited. List and table lose the same index together; otherwise the later refill would meet
    // steppers in the wrong lines.
    for (int r = int(m_dataList.size()) - 1; r >= 0; --r) {
        CloseOrderFromPositionGatherModel &row = m_dataList[r];
        const PositionRow p = byId.value(textOrEmpty(row.positionId));
        if (!p) {
            // Settled elsewhere: the row goes with its stepper.
            m_dataList.removeAt(r);
            m_orderDataTable->removeRow(r);
            continue;
        }
        row.refreshFrom(*p);
        // The lot never stays above what may be settled now.
        if (row.closeLot)
            row.closeLot->limitToLot(leadingInt64(row.remainLot));
    }
    // Comes after the loop, because the expected results depend on the new figures and on lots
    // that may just have been lowered. It also refills the table.
    valueChange();
}

// ---------------------------------------------------------------- the order road

int CloseOrderFromPostionGatherDlg::validate() const
{
    for (const CloseOrderFromPositionGatherModel &row : m_dataList) {
        const qint64 lot = row.closeLotNum();
        if (leadingInt64(row.remainLot) < lot)
            return 2;
        if (lot == 0)
            return 1;
    }
    return 0;
}

// The box says that other orders remain, so the request value is its reverse: unticked gives "1",
// ticked gives "0". Before the box exists the answer is "0" too.
QString CloseOrderFromPostionGatherDlg::cancelOtherOrder() const
{
    return m_cbRemainOrder && !m_cbRemainOrder->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void CloseOrderFromPostionGatherDlg::pushBtnOrder()
{
    // Keeps a second press from starting another order while the confirmation stands or a request
    // is under way.
    if (isBusy() || isClosed())
        return;
    const int code = validate();
    if (code != 0) {
        AlertDlgCtrl box(localizedString(QStringLiteral("CM_DLG_WD_Error_Title")),
                         text(code == 2 ? "ERR_LOT_NUMBER_ORVER_MAX" : "CLO_ERR_LOT_NUMBER_IS_0"));
        box.showAlertWindow(this);
        return;
    }
    if (m_cbDisplayConfirm->isChecked()) {
        // Busy only for as long as the confirmation stands. It is lifted before the answer is
        // looked at, so going back leaves the window usable with its lots unchanged.
        setBusy(true);
        CloseOrderFromPostionGatherConfirmDlg confirm(m_dataList, this);
        centerWindowOnWindow(&confirm, this);
        showModalWindowAboveParent(&confirm, this);
        setBusy(false);
        if (!confirm.isWindowClose())
            return;
    }
    closeOrder();
}

// Builds one exit order per row that still has a lot to settle and sends them together. The list
// is built afresh on each call, so nothing of an earlier attempt is sent again.
void CloseOrderFromPostionGatherDlg::closeOrder()
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_exitOrderArr.clear();
    QHash<QString, qint64> live;
    for (const PositionRow &p : dataProvider()->getSoftArrPositionListForUpdatingUI())
        if (p)
            live.insert(textOrEmpty(p->positionId), leadingInt64(p->exitPossibleQty));
    for (const CloseOrderFromPositionGatherModel &row : std::as_const(m_dataList)) {
        // Cut to what the position may settle now (the confirmation may
        // have stood while the positions changed).
        qint64 lot = row.closeLotNum();
        const QString id = textOrEmpty(row.positionId);
        // With 10 typed and 6 still free, 6 are sent; with 0 free the row is left out by the next
        // test and the other rows still go.
        if (live.contains(id))
            lot = qMin(lot, live.value(id));
        if (lot <= 0)
            continue;
        // The first of the two orders carries the lot, the pair and the position's own side; the
        // second is passed with its default values.
        InputCloseOrderDto first = InputCloseOrderDto::initWithDefaultValue();
        first.orderSubId = QStringLiteral("1");
        first.orderQty = QString::number(lot);
        first.orderType = QStringLiteral("1");
        first.symbolCode = row.symbolCode;
        first.posSide = row.side;
        m_exitOrderArr.append(ExitOrderDtos::initWithData(id, first, InputCloseOrderDto::initWithDefaultValue()));
    }
    if (m_exitOrderArr.isEmpty()) {
        // Every lot is bound by settlement orders now: nothing is sent, and
        // the rows show what is left.
        refreshGUI(std::nullopt);
        showWarningBox(text("CO_ERR_NOTHING_LEFT_TO_SETTLE"), QStringLiteral("CM_DLG_WD_Error_Title"));
        return;
    }
    // The sending part works on its own copies of the orders and the cancel choice and does not
    // capture the window. Only the second part, which takes the reply, touches members.
    sendRequest(
        [items = m_exitOrderArr, cancel = cancelOtherOrder()]() mutable {
            settlementrequest::Reply reply;
            settlementui::executePositionExitOrder(items, cancel, QStringLiteral("CloseOrderFromPostionGatherDlg"),
                                                   reply.result);
            return reply;
        },
        [this](const settlementrequest::Reply &reply) {
            m_errorMessage = reply.result;
            showRequestOutcome(m_errorMessage, text("RESULT_ORDER_SUCCESSFUL"),
                               QStringLiteral("ORDER_RESULT_BOX_TITLE"), QStringLiteral("ORDER_RESULT_BOX_TITLE"));
        });
}

// ---------------------------------------------------------------- looks

void CloseOrderFromPostionGatherDlg::updateOrderButton()
{
    // Text and tooltip both depend on the confirmation box, so they are changed together here.
    settlementui::paintText(m_btnOrder, ColorDataBases::colorString());
    m_btnOrder->setText(m_cbDisplayConfirm->isChecked() ? text("Order_Button_In_Confirm_State") : text("CO_btnOrder"));
    changeToolTip();
}

// The refill fetches the theme's colours again. A design change before the first show has no table
// to repaint.
void CloseOrderFromPostionGatherDlg::applyDesignSetting()
{
    if (m_content)
        reloadTable();
}

// May be called before the first show, when the controls are still null. It is also called by
// updateOrderButton(), since the order button's tip depends on whether a confirmation will follow.
void CloseOrderFromPostionGatherDlg::changeToolTip()
{
    if (!m_content)
        return;
    SettlementWindowFrame::changeToolTip();
    using settlementui::tooltip;
    m_cbRemainOrder->setToolTip(tooltip("CO_Tooltip_cbRemainLot"));
    m_cbDisplayConfirm->setToolTip(tooltip("CO_Tooltip_cbDisplayConfirm"));
    m_btnOrder->setToolTip(m_cbDisplayConfirm->isChecked() ? tooltip("Order_Button_In_Confirm_State_Tooltip")
                                                           : tooltip("CO_Tooltip_btnOrder"));
    m_btnCancel->setToolTip(tooltip("CO_Tooltip_btnCancel"));
}
