/*
 * Lists the orders a user is about to cancel in a read-only table and, on OK, sends one delete
 * request and waits for its answer. The rows given to setDataList are cleaned and sorted once; the
 * table, the ids sent and the rows handed to the delegate come from that stored list. doOK then
 * takes one of three ways: accepted and closed, no reply and closed, or refused and shown again.
 * Cancel, logout and the first two ways end in closeEvent, where the window is detached from its
 * notifications.
 */
#include "positions/orderlist/OrderCancelConfirmDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/LostReply.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/NotificationCenter.h"
#include "positions/common/ListCellDelegate.h"
#include "positions/orderlist/OrderTableColumns.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "core/Notifications.h"
#include "platform/SessionWork.h"

namespace {

constexpr int kTitleBarHeight = 24;
constexpr QSize kTitleButton(22, 20);

} // namespace

// The order of this list is also the order on screen, since buildViews moves the table's columns
// to match it. Each name must also be in ordertable::identifiers(): buildViews looks up its index
// there, and an unknown name would give -1.
const QStringList &OrderCancelConfirmDlg::columnIdentifiers()
{
    static const QStringList ids{
        QStringLiteral("orderId"),    QStringLiteral("orderStatus"),     QStringLiteral("symbolCode"),
        QStringLiteral("orderSubId"), QStringLiteral("buySellType"),     QStringLiteral("orderDiv"),
        QStringLiteral("orderType"),  QStringLiteral("orderPrice"),      QStringLiteral("adjPrice"),
        QStringLiteral("orderQty"),   QStringLiteral("orderExpireType"), QStringLiteral("orderReceivedDate")};
    return ids;
}

OrderCancelConfirmDlg::OrderCancelConfirmDlg()
    : AttachableWindow(QStringLiteral("OrderCancelConfirmDlg"))
{
    // close() therefore also ends the object's life, so code that runs after close() has to work
    // from local copies, as doOK does.
    setAttribute(Qt::WA_DeleteOnClose);
    // The views come first: setLanguageText and changeToolTip use the label and buttons without a
    // null check.
    buildViews();
    setLanguageText();
    platform::NotificationCenter &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification,
                       [this](const platform::Notification &) { changeToolTip(); });
    center.addObserver(this, NOTIFICATION_LOGOUT, [this](const platform::Notification &) { orderCancelWillClose(); });
    center.addObserver(this, NOTIFICATION_CHANGE_DESIGN_SETTING,
                       [this](const platform::Notification &) { changeDesignSetting(); });
}

OrderCancelConfirmDlg::~OrderCancelConfirmDlg()
{
    // closeEvent has already done this for a window that was closed. Here it covers one destroyed
    // without a close event, whose callbacks would otherwise keep a dead pointer.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OrderCancelConfirmDlg::buildViews()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorDataBases::colorTheme().value_or(QColor(Qt::white)));
    setPalette(p);
    setAutoFillBackground(true);

    m_tabar = new QWidget(this);
    m_tabar->setFixedHeight(kTitleBarHeight);
    buildTitleBarButtons(m_tabar, kTitleButton);
    if (gearButton())
        gearButton()->hide();

    m_labelTitle = new QLabel(this);
    m_labelTitle->setTextFormat(Qt::PlainText);
    m_labelTitle->setWordWrap(true);

    m_model = ordertable::newModel(this);
    m_contentTable = new QTableView(this);
    m_contentTable->setModel(m_model);
    m_contentTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_contentTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_contentTable->verticalHeader()->hide();
    m_contentTable->verticalHeader()->setDefaultSectionSize(fixedRowHeight());
    m_contentTable->setShowGrid(false);
    m_contentTable->setItemDelegate(new ListCellDelegate(m_contentTable));
    const QStringList &all = ordertable::identifiers();
    // The model carries the full set of order columns, and c is the model's own column index.
    // Columns this dialog does not list are hidden, not removed, so the indexes stay those of
    // ordertable.
    for (int c = 0; c < all.size(); ++c) {
        m_contentTable->setColumnHidden(c, !columnIdentifiers().contains(all.at(c)));
        m_contentTable->setColumnWidth(c, int(ordertable::defaultWidth(all.at(c))));
    }
    // moveSection works on visual positions, which shift with each move, so the current one is
    // looked up every time. With columns A, B, C and the wanted order C, A: C goes from 2 to 0,
    // giving C, A, B; A is then found at 1 and stays. Filling from the left leaves the places
    // already set untouched.
    for (const QString &id : columnIdentifiers())
        m_contentTable->horizontalHeader()->moveSection(
            m_contentTable->horizontalHeader()->visualIndex(int(all.indexOf(id))),
            int(columnIdentifiers().indexOf(id)));
    applyCustomHeaderCells(m_contentTable);
    setupTableHeader(m_contentTable);
    QPalette tp = m_contentTable->palette();
    tp.setColor(QPalette::Base, ColorDataBases::colorTableBackground().value_or(QColor(Qt::white)));
    m_contentTable->setPalette(tp);

    m_buttonOK = new QPushButton(this);
    m_buttonOK->setObjectName(QStringLiteral("buttonOK"));
    m_buttonOK->setDefault(true);
    m_buttonCancel = new QPushButton(this);
    m_buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    connect(m_buttonOK, &QPushButton::clicked, this, &OrderCancelConfirmDlg::doOK);
    connect(m_buttonCancel, &QPushButton::clicked, this, &OrderCancelConfirmDlg::doCancel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_buttonCancel);
    buttons->addWidget(m_buttonOK);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 12);
    layout->addWidget(m_tabar);
    layout->addWidget(m_labelTitle);
    layout->addWidget(m_contentTable, 1);
    layout->addLayout(buttons);
    resize(860, 260);
    initTitleBar(false);
    const auto foreground = OrderSettings::getOrderSettings()->foregroundSetting();
    // Without a stored foreground setting the window stays at the normal level.
    setWindowLevel(foreground && foreground->orderScreen ? kLevelTop : kLevelNormal);
}

void OrderCancelConfirmDlg::setLanguageText()
{
    setWindowTitle(localizedString(QStringLiteral("ORDER_CANCEL_CONFIRM_WINDOW_TITLE")));
    m_labelTitle->setText(localizedString(QStringLiteral("ORDER_CANCEL_CONFIRM_DELETING_MESSAGE")));
    QPalette lp = m_labelTitle->palette();
    lp.setColor(QPalette::WindowText, ColorDataBases::colorString().value_or(QColor(Qt::black)));
    m_labelTitle->setPalette(lp);
    m_buttonOK->setText(localizedString(QStringLiteral("ORDER_CANCEL_CONFIRM_DELETING_OK")));
    m_buttonCancel->setText(localizedString(QStringLiteral("ORDER_CANCEL_CONFIRM_DELETING_CANCEL")));
    changeToolTip();
}

void OrderCancelConfirmDlg::changeToolTip()
{
    AttachableWindow::changeToolTip();
    const bool on = TooltipSetting::isShowTooltip();
    // An empty text removes the tooltip, so this one method serves both switching tooltips on and
    // off and a new language.
    m_buttonOK->setToolTip(on ? localizedString(QStringLiteral("ORDER_DELETING_CONFIRM_BUTTON")) : QString());
    m_buttonCancel->setToolTip(on ? localizedString(QStringLiteral("ORDER_cancelTip")) : QString());
}

void OrderCancelConfirmDlg::changeDesignSetting()
{
    m_contentTable->viewport()->update();
}

void OrderCancelConfirmDlg::titleBarButtonsMoved()
{
    layOutTitleBarButtons(m_tabar->width(), 2);
}

void OrderCancelConfirmDlg::resizeEvent(QResizeEvent *event)
{
    AttachableWindow::resizeEvent(event);
    titleBarButtonsMoved();
}

// Null rows are dropped here, which lets orderIdsToCancel read each row unchecked. Ids compare as
// text, so "10" comes before "9"; rows with the same id follow orderSubIdCompare, and full ties
// keep the caller's order. Ids 9, 10, 10 with sub keys 1, 2, 1 become 10/1, 10/2, 9/1.
void OrderCancelConfirmDlg::setDataList(const QList<OrderModel::Ptr> &rows)
{
    QList<OrderModel::Ptr> sorted;
    for (const OrderModel::Ptr &row : rows)
        if (row)
            sorted.append(row);
    std::stable_sort(sorted.begin(), sorted.end(), [](const OrderModel::Ptr &a, const OrderModel::Ptr &b) {
        const int byId = QString::compare(a->orderId, b->orderId);
        return byId != 0 ? byId < 0 : a->orderSubIdCompare < b->orderSubIdCompare;
    });
    m_dataList = sorted;
    m_model->setRows(m_dataList);
}

// Several rows can share an order id, and the request must name each order once. Rows with ids 10,
// 10, 9 give 10, 9; an empty list gives no ids.
QStringList OrderCancelConfirmDlg::orderIdsToCancel() const
{
    QStringList ids;
    for (const OrderModel::Ptr &row : m_dataList)
        if (!ids.contains(row->orderId))
            ids.append(row->orderId);
    return ids;
}

void OrderCancelConfirmDlg::showWindow(QObject *sender)
{
    showOverOpener(sender, std::nullopt);
    titleBarButtonsMoved();
}

void OrderCancelConfirmDlg::doOK()
{
    if (isChildOfParent())
        attachToParent(false);
    hide();
    NSCustomResult errorMsg;
    bool done = false;
    WebService *service = sessionServices().service();
    // The cancel is sent here and waited for, the window hidden meanwhile.
    const platform::SessionWork::SynchronousDialog request;
    // With no service nothing is sent and done stays false. The code then passes the no-reply
    // branch, which requires a service, and brings the dialog back.
    if (service)
        done = service->executeOrderDelete(orderIdsToCancel(), errorMsg,
                                           methodTag(QStringLiteral("OrderCancelConfirmDlg"), QStringLiteral("doOK:")));
    // The service client keeps this operation's message as it came.
    errorMsg = NSCustomResult::withMessageDecoded(errorMsg);
    if (done) {
        // Rows, delegate and parent are copied before close(), so the steps after it read nothing
        // from the closing dialog.
        const QList<OrderModel::Ptr> rows = m_dataList;
        OrderCancelDelegate *delegate = m_orderCancelDelegate;
        QWidget *parent = customParentWindow();
        close();
        const auto operation = OrderSettings::getOrderSettings()->orderOperation();
        if (operation && operation->dealAcceptance) {
            AlertDlgCtrl box(localizedString(QStringLiteral("ORDER_DELETE_WARNING_WINDOW_TITLE")),
                             localizedString(QStringLiteral("ORDER_DELETE_WARNING_MESSAGE")));
            box.setImageIcon(AlertDlgCtrl::informationIcon());
            box.showAlertWindow(parent);
        }
        // The delegate hears of the cancellation whether or not the acceptance box is switched on,
        // and gets every row, not just the distinct ids.
        if (delegate)
            delegate->doDeleting(rows);
        return;
    }
    if (service && !errorMsg.result) {
        // No reply (the service client has told the user): whether the
        // orders were cancelled is not known, so the cancellation is never
        // sent again. The dialog goes; a box says so, and the lists read
        // again what the service holds.
        tellLostReply(customParentWindow());
        close();
        return;
    }
    // Refused: the service's message, then the dialog again for another try
    // or Cancel.
    if (!textOrEmpty(errorMsg.message).isEmpty()) {
        AlertDlgCtrl box(localizedString(QStringLiteral("ORDER_DELETE_WARNING_WINDOW_TITLE")), errorMsg.message);
        box.showAlertWindow(customParentWindow());
    }
    // The stored rows are unchanged by a refusal, so another OK sends the same ids.
    if (!isSDI())
        reshow();
    show();
    raise();
    activateWindow();
}

void OrderCancelConfirmDlg::tellLostReply(QWidget *parent)
{
    // The dialog goes: the box needs only the opener's window (else the
    // main window's).
    QPointer<QWidget> over(parent);
    // The application is passed instead of this dialog, and the lambda captures only the guarded
    // pointer, so it can run after the dialog is gone. The parent is checked when the box is
    // shown: if destroyed by then, the pointer reads null and the main window is used.
    lostreply::tellThenReread(qApp, [over] {
        AlertDlgCtrl box(localizedString(QStringLiteral("ORDER_DELETE_WARNING_WINDOW_TITLE")),
                         localizedString(QStringLiteral("ORDER_DELETE_No_Reply")));
        box.showAlertWindow(over ? over.data() : shellRequests().window());
    });
}

void OrderCancelConfirmDlg::doCancel()
{
    close();
}

void OrderCancelConfirmDlg::orderCancelWillClose()
{
    close();
}

void OrderCancelConfirmDlg::closeEvent(QCloseEvent *event)
{
    // The teardown runs once; a repeated close event only reaches the base class. Observers are
    // removed now, not left to the destructor, because deletion follows later and a logout or
    // design notification in between would still call into the closed window.
    if (!m_closed) {
        m_closed = true;
        platform::NotificationCenter::defaultCenter().removeObserver(this);
        closeAttachable();
    }
    AttachableWindow::closeEvent(event);
}
