/*
 * Builds the confirmation window from prepared rows, runs it modally and reports which way it was
 * left. The rows are collected first; the first request for the window lays them out, adds the
 * buttons and starts listening for tooltip changes. Order, Back and the window's own close control
 * all end in windowWillClose, which stops the listening and ends the modal run if it is still
 * going. The cancel flag and the closing flag carry the outcome between these steps.
 */
#include "orders/confirm/OrderConfirmDlg.h"

#include <QPushButton>
#include <QThread>
#include <cmath>
#include "core/LocalizedText.h"
#include "orders/confirm/OrderConfirmRows.h"
#include "orders/confirm/OrderConfirmItemView.h"
#include "orders/common/OrderWindowColors.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/kit/DynamicWindow.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"

namespace {

// The dialog's window: closing it in any way ends the modal run and tells the dialog.
class ConfirmWindow : public DynamicWindow
{
public:
    explicit ConfirmWindow(std::function<void()> willClose)
        : m_willClose(std::move(willClose))
    {
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        if (m_willClose)
            m_willClose();
        DynamicWindow::closeEvent(e);
    }
    // Escape makes a QDialog call reject, which by itself would skip closeEvent; going through
    // close keeps one way out.
    void reject() override { close(); }

private:
    std::function<void()> m_willClose;
};

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 26;

} // namespace

OrderConfirmDlg::OrderConfirmDlg(const QString &windowNibName)
{
    setObjectName(windowNibName);
}

// Turns listed rows into widgets that have no parent yet. A leftView outside the list, such as the
// default -1 or 6 for a list of 6 rows, gives one column and the right rows are not built.
std::unique_ptr<OrderConfirmDlg> OrderConfirmDlg::withRows(const OrderConfirmDlgRows &rows)
{
    auto dlg = std::make_unique<OrderConfirmDlg>();
    const auto rowOf = [](const OrderConfirmItem &item) -> QWidget * {
        auto *row = new OrderConfirmItemView();
        if (item.image.isNull())
            row->setDataOrderConfirmItemView(item.label, item.value);
        else
            row->setDataOrderConfirmItemView(item.label, QPixmap::fromImage(item.image));
        // The data is set above because view() loads the row and applies what it holds at that
        // moment.
        return row->view();
    };
    for (const OrderConfirmItem &item : rows.viewList)
        dlg->viewList().append(rowOf(item));
    if (rows.leftView >= 0 && rows.leftView < dlg->viewList().size() && !rows.rightViews.isEmpty()) {
        dlg->setLeftView(dlg->viewList().at(rows.leftView));
        for (const OrderConfirmItem &item : rows.rightViews)
            dlg->rightViews().append(rowOf(item));
    }
    return dlg;
}

// This body runs before m_window is destroyed, so rows owned by the window are still alive when
// their parent is looked at.
OrderConfirmDlg::~OrderConfirmDlg()
{
    if (m_window) {
        platform::NotificationCenter::defaultCenter().removeObserver(m_window.get());
        m_closing = true; // no callbacks into a dialog that goes
    }
    // Rows that never reached the window are the dialog's; the others go with it.
    for (const QList<QWidget *> *rows : {&m_viewList, &m_rightViews})
        for (QWidget *row : *rows)
            if (row && !row->parentWidget())
                delete row;
}

DynamicWindow *OrderConfirmDlg::dynamicWindow()
{
    if (!m_window)
        awakeFromNib();
    return m_window.get();
}

// Rows, left view and object name have to be set by now, as the widths and the right column are
// worked out here once.
void OrderConfirmDlg::awakeFromNib()
{
    m_window = std::make_unique<ConfirmWindow>([this] { windowWillClose(); });
    DynamicWindow &w = *m_window;
    w.setObjectName(objectName());
    w.setViewList(m_viewList);
    w.setTopPading(kTopPading);
    w.setLeftPading(kLeftPading);
    w.setBottomPading(kBottomPading);
    const double firstWidth = m_viewList.isEmpty() ? 0 : m_viewList.first()->width();
    // One margin on each side: a first row 300 wide gives 300 + 2 * 10 = 320.
    w.setWindowWidth(firstWidth + 2 * kLeftPading);
    if (!m_viewList.isEmpty())
        w.refreshViews(m_viewList.first());
    if (!m_rightViews.isEmpty() && m_leftView) {
        // Two columns need a third margin between them: 300 + 300 + 3 * 10 = 630.
        w.setWindowWidth(firstWidth + m_leftView->width() + 3 * kLeftPading);
        w.putViews(m_rightViews, m_leftView, true);
    }

    orderwindow::paintBackground(&w, ColorDataBases::colorTheme());
    w.setWindowTitle(localizedString(QStringLiteral("ORD_Confirm_order_title")));
    m_btnBack = new QPushButton(localizedString(QStringLiteral("ORD_Back")), &w);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnOrder = new QPushButton(localizedString(QStringLiteral("ORD_Order")), &w);
    m_btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_btnOrder->setDefault(true);
    // The buttons sit in the bottom margin, Order at the right.
    const int y = w.height() - int(kBottomPading) + (int(kBottomPading) - kButtonHeight) / 2;
    // Placed after the rows, since the position is taken from the window's size. The 45 high
    // margin leaves (45 - 26) / 2 = 9 above the button and 10 below; in a window 320 wide Order
    // starts at 220 and Back at 122.
    m_btnOrder->setGeometry(w.width() - int(kLeftPading) - kButtonWidth, y, kButtonWidth, kButtonHeight);
    m_btnBack->setGeometry(m_btnOrder->x() - 8 - kButtonWidth, y, kButtonWidth, kButtonHeight);
    w.setFixedSize(w.size());
    connect(m_btnOrder, &QPushButton::clicked, this, &OrderConfirmDlg::clickOrderButton);
    connect(m_btnBack, &QPushButton::clicked, this, &OrderConfirmDlg::clickBackButton);

    QPointer<OrderConfirmDlg> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        m_window.get(), TooltipSetting::kChangeTooltipNotification, [self](const platform::Notification &) {
            if (!self)
                return;
            // On the dialog's own thread the tooltips change at once; from another thread the call
            // is queued, because widgets may be touched only on the GUI thread.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        self->setToolTipOrdConfirmDlg();
                },
                QThread::currentThread() == self->thread() ? Qt::DirectConnection : Qt::QueuedConnection);
        });
    setToolTipOrdConfirmDlg();
    m_isCancelClick = true;
}

void OrderConfirmDlg::setToolTipOrdConfirmDlg()
{
    // Before loading there are no buttons; both are made together, so testing one is enough.
    if (!m_btnOrder)
        return;
    const bool show = TooltipSetting::isShowTooltip();
    m_btnOrder->setToolTip(show ? localizedString(QStringLiteral("ORDER_crossOrderTip")) : QString());
    m_btnBack->setToolTip(show ? localizedString(QStringLiteral("ORDER_backTip")) : QString());
}

void OrderConfirmDlg::reLocateWindow(const QRect &rect, QWidget *child)
{
    DynamicWindow *w = dynamicWindow();
    // The frame's size counts the title bar and borders, so the window is centred as seen. For a
    // rectangle at x 100, 800 wide, a frame of 320 goes to 100 + 480 / 2 = 340.
    const QSize size = w->frameGeometry().size();
    w->move(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2);
    if (child) {
        child->show();
        child->raise();
        child->activateWindow();
    }
}

void OrderConfirmDlg::showModalWindowWithParentWindow(QWidget *parent)
{
    DynamicWindow *w = dynamicWindow();
    // Cleared so that closing this run is handled even if the window was closed before.
    m_closing = false;
    showModalWindowAboveParent(w, parent);
}

void OrderConfirmDlg::clickOrderButton()
{
    // Set before the window closes, so whoever reads isCancelClick after the modal run finds the
    // order confirmed.
    m_isCancelClick = false;
    // Kept in a local because closing runs other code before the delegate is called.
    OrderConfirmDelegate *delegate = m_delegate;
    if (m_window) {
        // done hides the window with Accepted; the close after it finds the window hidden, so
        // windowWillClose does not put Rejected in its place.
        m_window->done(QDialog::Accepted);
        m_window->close();
    }
    if (delegate)
        delegate->orderProcessing();
}

// The delegate hears of Back while the window is still open. The cancel flag is left alone, so the
// run counts as cancelled.
void OrderConfirmDlg::clickBackButton()
{
    if (m_delegate && m_delegate->respondsToClickBackOrderConfirm())
        m_delegate->clickBackOrderConfirm();
    if (m_window)
        m_window->close();
}

void OrderConfirmDlg::windowWillClose()
{
    if (m_closing)
        return;
    // Set before done, so that a further close arriving during it returns at the check above.
    m_closing = true;
    if (m_window) {
        platform::NotificationCenter::defaultCenter().removeObserver(m_window.get(),
                                                                     TooltipSetting::kChangeTooltipNotification);
        if (m_window->isVisible())
            m_window->done(QDialog::Rejected);
    }
}
