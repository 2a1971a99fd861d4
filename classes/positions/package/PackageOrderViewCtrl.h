#pragma once
// The package order table, the content of the package order window: fifteen
// rows of a currency pair each, with its live bid, ask and spread, a lot, a
// cross flag and a side; ticks, the header check box (select all), the
// column chooser, drag and drop of rows, a button per row that empties it,
// Delete all, Change in package (one cross flag, side and lot for every row
// with a pair), the confirm-before-sending box, OK and Cancel.
//
// OK checks the ticked rows (one at least; lots from 1 to the pair's
// maximum), shows the confirmation when the box is on, and hands the rows
// to the package runner (ExecutePackageOrder), which the window's closing
// does not stop. The table's state goes back to the window as a
// PackageOrderLocalSetting; a saved one is read back with its rows checked
// first (pairs the service still offers, each in one row; lots the lot input
// can hold), and what had to be set right is told once the window shows.
//
// The table is two tables side by side that scroll together: the left one
// holds the tick column (under the header check box) and the rows' buttons,
// the content table the pair's columns (the pair, lot, cross and side cells
// are edited through the views over them). Pushed rates come from the
// window's push adapter; a row whose bid or ask moved flashes.
//
// GUI thread.
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include "WebService/dto/MarketConditionDtos.h"
#include "positions/package/ChangeInPackageWinCtrl.h"
#include "positions/package/PackageOrderConfirmWinCtrl.h"
#include "positions/package/PackageOrderData.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"
#include "ui/kit/RateFlashClock.h"
#include "ui/widgets/ButtonViewDelegate.h"
#include "ui/widgets/TextStepperViewDelegate.h"

class ColumnBinding;
class ListCellDelegate;
class PackageOrderLocalSetting;
class PackageOrderTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class TableCustomForRightClick;
class TextStepperViewForOrderSetting;

// What the table asks of the window that hosts it.
class PackageOrderViewCtrlDelegate
{
public:
    virtual ~PackageOrderViewCtrlDelegate() = default;
    // Cancel: the window closes.
    virtual void didClosePackageOrderViewCtrl() = 0;
    // A package run starts: the window leaves the open windows and closes.
    virtual void closeForPackageRun() = 0;
    virtual QRectF getPackageOrderWinCtrlFrame() const = 0;
    virtual bool getIsSDI() const = 0;
    virtual int getWindowLevel() const = 0;
};

class PackageOrderViewCtrl : public QWidget,
                             public PackageOrderFlashDelegate,
                             public ButtonViewDelegate,
                             public TextStepperViewDelegate,
                             public DisplayCurrencyPairChangeDlgCtrDelegate3,
                             public ChangeInPackageWinCtrlDelegate,
                             public PackageOrderConfirmWinCtrlDelegate
{
    Q_OBJECT
public:
    // The fixed columns of the content table (the chooser keeps them shown).
    static const QStringList &fixedColumns();
    // The content table's columns in their first order.
    static const QStringList &contentColumns();

    // With the window's saved setting, or none.
    explicit PackageOrderViewCtrl(const std::shared_ptr<PackageOrderLocalSetting> &setting, QWidget *parent = nullptr);
    ~PackageOrderViewCtrl() override;

    void setDelegateClose(PackageOrderViewCtrlDelegate *delegate) { m_delegateClose = delegate; }

    // ---- The window's side ----
    // The state as a setting (the window's frame, mode and level from the
    // window, the rest from the table); the same record each time.
    std::shared_ptr<PackageOrderLocalSetting> getLocalSetting();
    void viewResize();
    void onRateUpdated(const push::RateRow &rate);
    // What restoring the saved setting had to set right, one line each.
    const QStringList &restoreNotes() const { return m_restoreNotes; }

    // ---- What the user does ----
    void selectAll(bool checked);
    void clickDeleteAllPackageOrderBtn();
    void clickChangeInPackageBtn();
    void clickConfirmButton();
    void changeColumnsButton();
    void clickOkBtn();
    void clickCancelBtn();
    void choosePair(int row, int item);
    void tick(int row, bool checked);
    // Hands the rows to the package runner and closes the window.
    void startExecuteWithOrders(const QList<PackageOrderData::Ptr> &rows);

    // The check of the ticked rows before they are sent: the message of the
    // first fault in table order, none when they may go. The server's pair
    // list gives each pair's largest lot; a pair it lacks cannot be ordered.
    static OptionalText checkRowsToSend(const QList<PackageOrderData::Ptr> &ticked,
                                        const QList<std::shared_ptr<const MarketConditionDtos>> &serverPairs);

    // ---- Delegates ----
    void refreshRowWithModel(const PackageOrderData &row) override;
    RateFlashClock &flashClock() override { return m_flashClock; }
    void onButtonClick(int rowNumber) override { Q_UNUSED(rowNumber) }
    void clickButtonView(ButtonView *view) override;
    void clickStepperAtViewCtrl(QWidget *stepperView, const QString &value) override;
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override;
    void changeInPackageWithObject(const ChangeInPackgeObj &change) override;
    void clickPackageOrderWithData(const QList<PackageOrderData::Ptr> &rows) override;

    // ---- Notifications ----
    void changeToolTip();
    void changeDesignSetting();
    void doUpdateCurrencyPairPopup();

    // ---- Parts ----
    PackageOrderTableModel *model() const { return m_model; }
    TableCustomForRightClick *contentTable() const { return m_contentTable; }
    QTableView *checkBoxTable() const { return m_checkBoxTable; }
    ColumnBinding *columns() const { return m_columns; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    QLabel *lblOnTop() const { return m_lblOnTop; }
    QPushButton *changeColumnButton() const { return m_changeColumnButton; }
    QPushButton *deleteAllPackageOrderBtn() const { return m_deleteAllPackageOrderBtn; }
    QPushButton *changeInPackageBtn() const { return m_changeInPackageBtn; }
    QCheckBox *confirmScreenCb() const { return m_confirmScreenCb; }
    QPushButton *okBtn() const { return m_okBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    const QStringList &currencyPairList() const { return m_currencyPairList; }
    // The views over the cells of a row (null where the row has none).
    QComboBox *pairPopup(int row) const;
    QComboBox *straddlePopup(int row) const;
    QComboBox *sidePopup(int row) const;
    TextStepperViewForOrderSetting *lotInput(int row) const;
    ButtonView *rowButton(int row) const;
    ChangeInPackageWinCtrl *changeInPackageWinCtrl();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void buildTables();
    void prepareTable(QTableView *table);
    void setToLanguage();
    void loadLocalSetting();
    // The saved rows as they may be offered (see above); notes what was set right.
    QList<PackageOrderData::Ptr> checkedSavedRows(
        const std::optional<QList<std::shared_ptr<PackageOrderDataForSetting>>> &saved, bool noteFaults);
    void restoreColumns();
    // The header check box, the views over the cells, both tables.
    void rowsChanged();
    void syncCellViews();
    // The views over one row's cells (made, given the row's values, or
    // taken away where the row has no value).
    void syncPairPopup(int r, const PackageOrderData &row);
    void syncCodePopup(int r, int column, const OptionalText &value);
    void syncLotInput(int r, const PackageOrderData &row);
    void syncRowButton(int r, const PackageOrderData &row);
    void placeCellView(QTableView *table, int row, int column, QWidget *view);
    void updateOkButton();
    void placeSelectAll();
    void showBox(const QString &message);
    void observe(const QString &name, void (PackageOrderViewCtrl::*handler)());

    PackageOrderViewCtrlDelegate *m_delegateClose = nullptr;
    std::shared_ptr<PackageOrderLocalSetting> m_orderParameSetting;
    std::shared_ptr<ChangeInPackgeObj> m_changeObj;
    PackageOrderTableModel *m_model = nullptr;
    ListCellDelegate *m_cellDelegate = nullptr;
    TableCustomForRightClick *m_contentTable = nullptr;
    QTableView *m_checkBoxTable = nullptr;
    ColumnBinding *m_columns = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QLabel *m_lblOnTop = nullptr;
    QPushButton *m_changeColumnButton = nullptr;
    QPushButton *m_deleteAllPackageOrderBtn = nullptr;
    QPushButton *m_changeInPackageBtn = nullptr;
    QCheckBox *m_confirmScreenCb = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QStringList m_currencyPairList;
    QStringList m_arrStraddleItems;
    QStringList m_arrSideItems;
    QStringList m_restoreNotes;
    QPointer<ChangeInPackageWinCtrl> m_changeInPackageWinCtrl;
    // The rows the confirmation's Order handed back (taken after its run).
    std::optional<QList<PackageOrderData::Ptr>> m_confirmedRows;
    bool m_syncing = false;
    // The row a press in the content table may drag, and where it was.
    int m_dragFrom = -1;
    QPoint m_dragPress;
    RateFlashClock m_flashClock;
};
