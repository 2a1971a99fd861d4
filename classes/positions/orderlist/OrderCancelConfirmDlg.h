#pragma once
// The confirmation of an order cancellation: the legs of the orders the user
// asked to cancel (every leg of each order, from the order lists or the
// chart), with OK and Cancel. OK cancels every order of the list, each order
// id once, in one request to the trading service, synchronously (the dialog
// is hidden meanwhile); a success closes the dialog, reports it (when the
// deal-acceptance setting is on) and tells the delegate; a refusal shows
// the service's message (decoded) and brings the dialog back for another
// try. A cancellation whose reply is lost is never sent again: the dialog
// closes, a box over the opener's window says at once that the outcome is
// not known (in turn, after the service client's own box), and the orders
// and positions are read again from the service off the GUI thread
// (lostreply::tellThenReread); the list shows what the service holds once
// it has answered.
//
// A floating window of the opener's window (attached at level 3, or
// detached through the title bar's switcher, kept in front or not), closed
// by a logout.
//
// GUI thread.
#include <QList>
#include "mainwindow/api/AttachableWindow.h"
#include "positions/orderlist/OrderModel.h"
#include "ui/kit/KeyedTableModel.h"

class AlertDlgCtrl;
class QLabel;
class QTableView;

// Told once the orders of the list are cancelled.
class OrderCancelDelegate
{
public:
    virtual ~OrderCancelDelegate() = default;
    virtual void doDeleting(const QList<OrderModel::Ptr> &rows) = 0;
};

class OrderCancelConfirmDlg : public AttachableWindow
{
    Q_OBJECT
public:
    // The columns the dialog shows, in order.
    static const QStringList &columnIdentifiers();

    OrderCancelConfirmDlg();
    ~OrderCancelConfirmDlg() override;

    // The rows to cancel (before showWindow); shown sorted by order id (as
    // text), then by order method (as a number).
    void setDataList(const QList<OrderModel::Ptr> &rows);
    const QList<OrderModel::Ptr> &dataList() const { return m_dataList; }
    // Not owned: a delegate that goes before the dialog sets none first.
    void setOrderCancelDelegate(OrderCancelDelegate *delegate) { m_orderCancelDelegate = delegate; }
    OrderCancelDelegate *orderCancelDelegate() const { return m_orderCancelDelegate; }

    // Over the window of the sender (a widget, its window; else the main
    // window), attached, in front and active.
    void showWindow(QObject *sender) override;
    // Not kept by the order-dialog memory (it is never registered).
    qint32 dialogType() const override { return -1; }
    platform::ObjectPtr orderParamSettingForSave() override { return nullptr; }
    // The ids the request sends: each order id of the list once, in order.
    QStringList orderIdsToCancel() const;

    void doOK();
    void doCancel();

    QPushButton *buttonOK() const { return m_buttonOK; }
    QPushButton *buttonCancel() const { return m_buttonCancel; }
    QTableView *contentTable() const { return m_contentTable; }
    QLabel *labelTitle() const { return m_labelTitle; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void titleBarButtonsMoved() override;
    void changeToolTip() override;

private:
    void buildViews();
    void setLanguageText();
    void changeDesignSetting();
    void orderCancelWillClose();
    // After a lost reply: the box over the window, in turn; the lists read again.
    static void tellLostReply(QWidget *parent);

    QList<OrderModel::Ptr> m_dataList;
    OrderCancelDelegate *m_orderCancelDelegate = nullptr;
    KeyedTableModel<OrderModel> *m_model = nullptr;
    QWidget *m_tabar = nullptr;
    QLabel *m_labelTitle = nullptr;
    QTableView *m_contentTable = nullptr;
    QPushButton *m_buttonOK = nullptr;
    QPushButton *m_buttonCancel = nullptr;
    bool m_closed = false;
};
