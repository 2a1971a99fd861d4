#pragma once
// The position table of the positions-and-orders screen (the upper half):
// one row per open position with its settlement orders summarised (limit,
// stop, trail and trigger prices), a loss-cut mark and the lock state, and
// in the left table each row's one-click close and close-and-reverse
// buttons. Above the table the bar: settle and package settle with their
// close-type pull-downs, lock and unlock, swap-point transfer, CSV export,
// the pair and side filters, settle all, and the button that shows or
// hides the one-click columns.
//
// Rows. Each row is an immutable PositionListModel made from the data
// cache's position snapshot and its settlement orders; the list is built
// again every second from the tick's snapshot (refreshWith) and after order
// changes (refreshUI), and the rows of changed positions are made anew after
// a position push (updateListInScreen). A new list replaces the old one in
// the model on the GUI thread, where alone the rows are read, so no row is
// ever refilled while it is drawn. The selection (the ticks) stays on its
// positions by id.
//
// A tick of the same positions in the same places and the same orders,
// shown in the default order or sorted by a column no rate changes, makes
// only the rows in view anew (and those whose other fields changed); the
// others keep their rows, marked out of date in the model, and are made
// from their newest record when something reads them (a paint after a
// scroll, rowAt, a sort, the CSV, a pushed position). Such a tick costs
// the rows in view, not the positions held. Sorted by a column a rate
// changes (sortsByFigures), such a tick keeps each new record's key of that
// column (m_keptFigures, read with the record), marks the rows out of date
// but those whose pair or side changed, and tells the figures of every row
// changed in one range: the sort proxy reads each row's key once (a row out
// of date gives the kept one, readSortKey) and sorts once; then the rows in
// view in the new order are made and told.
//
// Actions. The settle commands open the settlement windows through the
// settlement family (settlementRequests()) with a close type, 0 to 12; lock
// and unlock, the one-click settlement and the close-and-reverse call the
// trading service synchronously. The opening order of a close-and-reverse
// goes through the order family (orderRequests()).
//
// One click. One one-click action runs at a time in the whole program (the
// process-wide busy flag, which the push layer reads through the order
// family). A close-and-reverse opens its reverse position only once its
// settlement is known to be done: dealt (pushed in time), or, when no
// execution came within 3.0 s, read back from the service as gone. While
// the position is still open, or its state cannot be read, no reverse
// order is sent and the user is told that the settlement is not confirmed.
//
// GUI thread.
#include <QFileDevice>
#include <QPointer>
#include <memory>
#include <optional>
#include "core/settings/OrderListSettingInfo.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "positions/positionlist/ButtonViewOneClickDotenOrder.h"
#include "positions/common/DealWait.h"
#include "positions/positionlist/PositionListModel.h"
#include "positions/common/PositionListSelectionChangeDelegate.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"
#include "ui/kit/KeyedTableModel.h"
#include "ui/widgets/ButtonViewDelegate.h"

class AlertDlgCtrl;
class ListTableView;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class WrappingBar;
struct OrderSearchDtos;
struct PositionSearchDtos;

class PositionListCtrl : public NSBaseViewController,
                         public ButtonViewDelegate,
                         public ButtonViewOneClickDotenOrderDelegate,
                         public DisplayCurrencyPairChangeDlgCtrDelegate3
{
    Q_OBJECT
public:
    using Rows = QList<PositionListModel::Ptr>;
    using Model = KeyedTableModel<PositionListModel>;
    using OrderRecords = QList<std::shared_ptr<const OrderSearchDtos>>;
    using PositionRecords = QList<std::shared_ptr<const PositionSearchDtos>>;

    // The width of each one-click column.
    static constexpr int kButtonColumnWidth = 60;
    static inline const QString kButtonColumn = QStringLiteral("buttonColumn");
    static inline const QString kButtonColumnOneClickDotenOrder = QStringLiteral("buttonColumnOneClickDotenOrder");

    // The content table's columns, in the model's order (the three left
    // columns after them).
    static const QStringList &contentColumns();
    // The rows of the positions with their settlement orders (orders sorted
    // by id as numbers; each settlement column lists its prices joined by
    // "/"; a trigger order not yet activated marked).
    static Rows buildRows(const PositionRecords &positions, const OrderRecords &orders);

    // A one-click action of some position table is under way.
    static bool positionListOneClickBusy();

    explicit PositionListCtrl(QWidget *parent = nullptr);
    ~PositionListCtrl() override;

    // ---- The host's (PositionAndOrderListCtr) ----
    void setOrderSettingInfo(const std::shared_ptr<OrderListSettingInfo> &setting) { m_orderSettingInfo = setting; }
    void setDelegate(PositionListSelectionChangeDelegate *delegate) { m_delegate = delegate; }
    std::shared_ptr<OrderListSettingInfo> getLocalSetting();
    using NSBaseViewController::updateListInScreen;
    void refreshUI() override;
    // The same from given snapshots (tests, the bench).
    void refreshWith(const PositionRecords &positions, const OrderRecords &orders);
    // Every tick makes every row anew, none left out of date (the
    // benchmark's reference: the tick as it was).
    void setEveryRowAtTick(bool every) { m_everyRowAtTick = every; }
    void updateListInScreen(const push::PositionList &positions) override;
    void updateScreenLayout() override;
    void showDealtMessage(const push::OrderDetails &details) override;
    // The bar (at the list's width), the table's titles and one row.
    int heightForOneRow() const override;
    QImage getCaptureImage() const;
    QRectF captureRect() const;

    // ---- Rows ----
    // The rows shown, in the table's order.
    Rows dataList() const;
    // Every row of the last build, before the filters, in snapshot order
    // (each of the newest record).
    const Rows &dataListOrigin() const;
    Rows selectedRows() const;
    // The screen's views, made at the set-up (all null before).
    struct Controls
    {
        ListTableView *table = nullptr;
        QWidget *topView = nullptr;
        WrappingBar *barLayout = nullptr;
        QPushButton *closeOrderButton = nullptr;
        QPushButton *closeOrderPopUpButton = nullptr;
        QMenu *closeOrderMenu = nullptr;
        QPushButton *packageCloseOrderButton = nullptr;
        QPushButton *packageCloseOrderPopUpButton = nullptr;
        QMenu *packageCloseOrderMenu = nullptr;
        QPushButton *positionLockButton = nullptr;
        QPushButton *positionLockPopupBtn = nullptr;
        QMenu *positionLockMenu = nullptr;
        QPushButton *swapPointTransferButton = nullptr;
        QPushButton *csvOutPutButton = nullptr;
        QComboBox *currencyPairPopUpButton = nullptr; // the pair filter
        QComboBox *sellBuyPopUpButton = nullptr;      // the side filter
        QPushButton *allCloseOrderButton = nullptr;
        QPushButton *hidedButton = nullptr;
        QMenu *mainMenu = nullptr; // the right-click menu
        QMenu *subMenu = nullptr;
    };
    const Controls &controls() const { return m_controls; }
    ListTableView *listTable() const { return m_controls.table; }
    Model *model() const { return m_model; }

    // ---- Filters ----
    void filterChanged();

    // ---- Actions ----
    void showCloseOrder();
    void showCloseOrderWithType(int closeType);
    void showPackageCloseOrderWithType(int closeType);
    // The settle pull-down's item of a close type (1 to 12).
    void closeOrderPopUpButton(int closeType);
    void packageCloseOrderPopUpButton(int closeType);
    // The right-click menu: close type 1 to 12.
    void mainMenuItem(int closeType);
    void allCloseOrderButton();
    void SwapPointTransferButton();
    // Lock ("1") or unlock ("2", after the confirmation).
    void positionLockPopupButton(int tag);
    void excuteLockUnlockPosition(const QString &status);
    void hidedButton();
    void doubleClickTableView(int row);
    void setButtonAndMenuState();
    void setVisibleButtonOneClick();
    void setVisibleButtonPositionLock();
    void onChangeSetting();

    // ---- CSV ----
    void csvOutPutButton();
    // The file's lines (header first) of every row of dataListOrigin.
    QList<QStringList> csvRows() const;
    // Writes them; false with the path and the reason in *error.
    bool exportCsv(const QString &path, unsigned long encoding, QString *error,
                   QFileDevice::FileError *code = nullptr) const;

    // ---- One click ----
    void onButtonClick(int rowNumber) override;
    void onButtonOneClickDotenOrderClick(int rowNumber) override;
    // The reverse order has finished (the order window tells it).
    Q_INVOKABLE void doAfterHaveResultOpen();
    bool isHideOneClickColumn() const { return m_isHideOneClickColumn; }
    DealWait *dealWait() const { return m_dealWait; }
    const std::optional<QString> &orderIDNeedOpenAfterClose() const { return m_orderIDNeedOpenAfterClose; }

    // ---- Column setting ----
    void changeColumnsButton();
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override;
    void changeFontSize();
    void changeDesignSetting();
    void changeToolTip();

signals:
    // The bar took another number of rows (its width, font or controls
    // changed): the room a row needs changed with it.
    void barHeightChanged();

protected:
    void awakeFromNib() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void buildBar();
    // Tells barHeightChanged when the bar's height at the list's width is
    // not the one last told.
    void noteBarHeight();
    void addValueToComboBox();
    void setToLanguage();
    void loadSetting();
    void addItemCurrencyPair();
    void applyRows(Rows rows);
    // The tick in place told at the top; false (nothing done) when the
    // tick is not of that kind.
    bool refreshRowsInView(const PositionRecords &positions, const OrderRecords &orders);
    // The model's rows the content table shows now (none while hidden).
    std::vector<char> rowsInView() const;
    // The table is sorted by a column whose cells a rate changes.
    bool sortsByFigures() const;
    // The row of the last tick's record at a place marked out of date.
    PositionListModel::Ptr makeOutOfDateRow(int place);
    // The sort key of a model column of the row at a place, read without
    // making a row out of date (its figures from its newest record, its id
    // from the row); false where only the row made anew can tell.
    bool readSortKey(int place, int column, SortKeyValue &out) const;
    void bindRowButtons(QWidget *view, int row);
    void setVisibleButtonColumnOneClickClose();
    void setVisibleButtonColumnOneClickDotenOrder();
    QWidget *dialogParent() const;
    std::shared_ptr<const PositionSearchDtos> recordOf(const PositionListModel::Ptr &row) const;
    PositionListModel::Ptr rowAt(int row) const;
    QList<std::shared_ptr<const PositionSearchDtos>> recordsOf(const Rows &rows) const;
    void showWarningBoxWithoutCond(const QString &message, const QString &titleKey);
    // The box of a deal note (shown only with deal acceptance on).
    void showWarningBox(const DealWait::Note &note);

    // One click.
    // The settlement of the row at market, sent synchronously: true once
    // accepted (its order ids); a refusal's message, or after a lost reply
    // the word of lostReplyKey, in a box.
    bool execExitOrder(const PositionListModel::Ptr &row, const QString &selector, QStringList *orderIds,
                       const QString &lostReplyKey);
    void showDealOnMainThread(const DealWait::Note &note);
    void doAfterOneClickClose(const DealWait::Note &note);
    void doAfterOneClickDotenOrder(const DealWait::Note &note);
    // The position read again: the reverse order once it is gone, else the
    // box that nothing was reversed.
    void confirmSettlementBeforeReverse(const DealWait::Note &note);
    void placeReverseOrder(const DealWait::Note &note);
    // The row of a one-click button, the list's one-click under way from
    // now on; none (nothing begun) while a one-click is under way (here or
    // in another list) or for a row that is gone or locked.
    PositionListModel::Ptr beginOneClick(int rowNumber);
    void endOneClick();
    static void setPositionListOneClickBusy(bool busy);

    Model *m_model = nullptr;
    Controls m_controls;
    Rows m_dataListOrigin;
    std::shared_ptr<OrderListSettingInfo> m_orderSettingInfo;
    PositionListSelectionChangeDelegate *m_delegate = nullptr;
    bool m_isHideOneClickColumn = true;
    // The rows of the last build, at the places of the records they were
    // made from (m_builtFrom), with the orders they were made from
    // (m_builtOrders): a position whose record and orders did not change
    // keeps its row, and a tick that changes nothing touches no row.
    struct Built
    {
        PositionListModel::Ptr row;
        QList<const OrderSearchDtos *> orders;
    };
    // While rows are out of date (see the top) the rows, the model's
    // places and the records' places are the same: the model's row at a
    // place is m_built's and m_dataListOrigin's there, and its newest
    // record m_builtFrom's.
    std::vector<Built> m_built;
    bool m_everyRowAtTick = false;
    PositionRecords m_builtFrom;
    // Where the id, pair and side texts of each of m_builtFrom's records
    // keep their characters (those records hold them while they are kept).
    struct BuiltKey
    {
        const void *id = nullptr;
        const void *pair = nullptr;
        const void *side = nullptr;
        static BuiltKey of(const PositionSearchDtos &record);
    };
    std::vector<BuiltKey> m_builtKeys;
    OrderRecords m_builtOrders;
    // The sort keys of the content columns, by model column.
    std::vector<PositionListModel::SortKeyOf> m_sortKeys;
    // The sort keys of the figure column the table is sorted by
    // (m_keptFigureColumn; -1: none kept), of each of m_builtFrom's records.
    int m_keptFigureColumn = -1;
    std::vector<double> m_keptFigures;
    // The model columns from the first to the last a rate changes.
    int m_firstFigureColumn = -1;
    int m_lastFigureColumn = -1;

    QPointer<AlertDlgCtrl> m_warningBox;

    // One click.
    DealWait *m_dealWait = nullptr;
    bool m_ownsOneClick = false;
    int m_toldBarHeight = -1;
    std::optional<QString> m_orderIDNeedOpenAfterClose;
    PositionListModel::Ptr m_positionNeedOpenAfterClose;
};
