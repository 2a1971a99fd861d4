#pragma once
// The confirmation of a package order: the ticked rows (pair, lot, cross
// flag, side) in table order, with Order and Cancel. Order hands the same
// rows to the delegate and closes; Cancel and the close box only close;
// closing by any means ends the modal run. A new window for each
// confirmation; it talks to no service.
//
// GUI thread.
#include <QList>
#include "positions/package/PackageOrderData.h"
#include "ui/kit/WindowOrderedModal.h"

template <class Row>
class KeyedTableModel;
class QPushButton;
class QTableView;

class PackageOrderConfirmWinCtrlDelegate
{
public:
    virtual ~PackageOrderConfirmWinCtrlDelegate() = default;
    virtual void clickPackageOrderWithData(const QList<PackageOrderData::Ptr> &rows) { (void)rows; }
};

class PackageOrderConfirmWinCtrl : public WindowOrderedModal
{
    Q_OBJECT
public:
    // "symbolText", "lot", "straddle", "side".
    static const QStringList &columnIdentifiers();

    explicit PackageOrderConfirmWinCtrl(QWidget *parent = nullptr);
    ~PackageOrderConfirmWinCtrl() override;

    PackageOrderConfirmWinCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(PackageOrderConfirmWinCtrlDelegate *delegate) { m_delegate = delegate; }
    const QList<PackageOrderData::Ptr> &orderData() const { return m_orderData; }
    void setOrderData(const QList<PackageOrderData::Ptr> &rows);

    void clickPackageOrderBtn();
    void clickCancelOrderBtn();

    QTableView *tableView() const { return m_tableView; }
    QPushButton *packageOrderBtn() const { return m_packageOrderBtn; }
    QPushButton *cancelOrderBtn() const { return m_cancelOrderBtn; }

private:
    PackageOrderConfirmWinCtrlDelegate *m_delegate = nullptr;
    QList<PackageOrderData::Ptr> m_orderData;
    KeyedTableModel<PackageOrderData> *m_model = nullptr;
    QTableView *m_tableView = nullptr;
    QPushButton *m_packageOrderBtn = nullptr;
    QPushButton *m_cancelOrderBtn = nullptr;
};
