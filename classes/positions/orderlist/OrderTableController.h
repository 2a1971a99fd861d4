#pragma once
// The part the two order tables share (the order list screen,
// OrderListViewCtr, and the order table of the positions-and-orders screen,
// OrderListCtrl): the table with its check-box column and column chooser,
// the cancel button with its pull-down (cancel the selected orders, cancel
// all shown), the change button, the right-click menu, the column setting
// with its version-up steps, the tooltips, fonts and colours. Each table
// says which rows it shows and how its rules differ.
//
// Rows are OrderModel rows (immutable); the model keeps them by their key
// (order id and method), so a selection survives a refresh while its row is
// still listed. The table's order is the proxy's: `dataList` is the shown
// rows in that order.
//
// GUI thread.
#include <QPointer>
#include <memory>
#include "core/settings/OrderListSettingInfo.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "positions/orderlist/OrderCancelConfirmDlg.h"
#include "positions/orderlist/OrderTableColumns.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"

class ListTableView;
class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;

class OrderTableController : public NSBaseViewController,
                             public OrderCancelDelegate,
                             public DisplayCurrencyPairChangeDlgCtrDelegate3
{
    Q_OBJECT
public:
    using Rows = ordertable::Rows;

    ~OrderTableController() override;

    // ---- Rows ----
    // The rows shown, in the table's order.
    Rows dataList() const;
    // The rows behind them: every open order leg of the last snapshot.
    const Rows &dataListOrigin() const { return m_dataListOrigin; }
    // The selected rows in the table's order.
    Rows selectedRows() const;
    ListTableView *listTable() const { return m_table; }
    // The bar, the list's titles and one row, and the room under the list.
    int heightForOneRow() const override;

    // ---- The column setting ----
    // The saved setting, given before the first show (null: none).
    void setOrderSettingInfo1(const std::shared_ptr<OrderListSettingInfo> &setting) { m_orderSettingInfo1 = setting; }
    // The live layout written into the setting (made when there is none).
    std::shared_ptr<OrderListSettingInfo> saveLocalSettingInfo();

    // ---- Commands ----
    void deleteItemsSelected();
    void deleteAllTable();
    void changeOrder();
    void doubleClickTableView(int row);
    // Opens the column chooser over the screen's window.
    void btn_openTableChange();
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override;
    // OrderCancelDelegate: the cancelled orders leave with the next refresh.
    void doDeleting(const QList<OrderModel::Ptr> &rows) override { Q_UNUSED(rows); }

    // ---- Look ----
    void changeFontSize();
    void changeDesignSetting();
    void changeToolTip();
    // The print capture of the table.
    QImage getCaptureImage() const;

    // ---- Controls (tests) ----
    QPushButton *btn_cancelOrder() const { return m_btnCancelOrder; }
    QPushButton *btn_changeOrder() const { return m_btnChangeOrder; }
    QPushButton *cbox_cancelOrder() const { return m_cboxCancelOrder; }
    // Pull-down item 0 (cancel the selected) and 2 (cancel all).
    QAction *cancelItem(int index) const;
    QAction *rightclick_item1() const { return m_rightclickItem1; }
    QAction *rightclick_item2() const { return m_rightclickItem2; }
    QMenu *myMenu() const { return m_myMenu; }

protected:
    // The cancel slot is the class-level reference of the subclass's kind.
    OrderTableController(const QString &nibName, int screenType, QPointer<OrderCancelConfirmDlg> *cancelSlot,
                         QWidget *parent);

    // Builds the bar (the subclass adds its own controls to barLayout first
    // or after) and the table; called by the subclass's constructor.
    void buildViews();
    QHBoxLayout *barLayout() const { return m_barLayout; }
    QWidget *topView() const { return m_topView; }

    // ---- What the tables do differently ----
    // The fresh layout (no setting): shown and hidden columns.
    virtual QStringList defaultShownColumns() const = 0;
    virtual QStringList defaultHiddenColumns() const = 0;
    // A setting saved before these columns: added shown or hidden, and the
    // columns withdrawn.
    virtual QList<std::pair<QString, bool>> versionUpColumns() const = 0;
    virtual QStringList withdrawnColumns() const { return {}; }
    // The rows one cancel of the selected rows takes.
    virtual Rows legsToCancel(const Rows &selected) const = 0;
    // Whether the row's order may be changed from this table (its
    // correctable flag aside).
    virtual bool canChange(const OrderModel &row) const = 0;
    // The row whose record the change window gets for a selected or clicked row.
    virtual OrderModel::Ptr rowForChange(const OrderModel::Ptr &row) const { return row; }
    // A change window exists for the row's order kind (the order family's
    // dispatcher says).
    static bool hasChangeWindow(const OrderModel &row);
    // The button and menu states for the selection.
    virtual void updateButtons() = 0;
    // The class-level cancel dialog of the table's kind.
    QPointer<OrderCancelConfirmDlg> &classCancelDialog() const { return *m_cancelSlot; }
    // The window the column chooser and the dialogs are over.
    virtual QWidget *parentWindowForDialogs() const;

    // The set-up of the table (from the subclass's awakeFromNib): the setting
    // loaded, observers, texts.
    void loadSetting();
    void setUpObservers();
    // Shows the rows (the model keeps the selected rows selected).
    void showRows(const Rows &rows);
    // Makes the rows of the records, reusing the rows of records that did
    // not change since the last refresh.
    Rows rowsOfRecords(const QList<std::shared_ptr<const OrderSearchDtos>> &records);
    // Nothing selected, header box off; the buttons follow.
    void deselectAllWhenFilter();
    void setCancelItemsEnabled(bool selectedItem, bool allItem);
    void setChangeEnabled(bool enabled);
    void setCancelEnabled(bool enabled);
    bool hasSelectedRowNotCancelable() const;

    Rows m_dataListOrigin;
    ordertable::Model *m_model = nullptr;

private:
    void openCancelDialog(const Rows &rows);

    QPointer<OrderCancelConfirmDlg> *m_cancelSlot;
    std::shared_ptr<OrderListSettingInfo> m_orderSettingInfo1;
    ListTableView *m_table = nullptr;
    QWidget *m_topView = nullptr;
    QHBoxLayout *m_barLayout = nullptr;
    QPushButton *m_btnCancelOrder = nullptr;
    QPushButton *m_cboxCancelOrder = nullptr;
    QMenu *m_cancelMenu = nullptr;
    QAction *m_cancelItem0 = nullptr;
    QAction *m_cancelItem2 = nullptr;
    QPushButton *m_btnChangeOrder = nullptr;
    QMenu *m_myMenu = nullptr;
    QAction *m_rightclickItem1 = nullptr;
    QAction *m_rightclickItem2 = nullptr;
    QHash<const OrderSearchDtos *, OrderModel::Ptr> m_rowOfRecord;
};
