#pragma once
// The rate list (screen type 3): a table with one row per shown currency
// pair, live bid and ask, unit, open, the row's lot, high and low with their
// times, change, New York close and time.
//
// Rows. Each row is a RateListModel (rates/RateListModel.h) in a keyed table
// model over the pair codes. A pushed rate gives its pair a new row, which
// takes the old row's place in dataList; the old row moves to oldDataList at
// the same index, and the bid, ask and change cells compare the two while the
// new row flashes. The row it pushes out of oldDataList is made again in
// place as the next new row when nothing else holds it (a row handed out, to
// the model, a menu, a drag or a caller, never changes under its holder). A
// full rebuild (refreshUI, after a pair list or column change) makes every
// row anew. The lists change only on the GUI thread (the push adapter hands
// the rates over there) and between paints, so painting never sees a
// half-made list; a copy of a list taken earlier keeps its rows.
//
// Flashes. One RateFlashClock for the table: a row's 12 frames come 0.0625 s
// apart and each redraws that row only.
//
// Columns (the row field names are the column identifiers): the model has
// all eleven columns in a fixed order; the column binding (ui/kit/
// ColumnBinding.h) shows, orders and sizes the ones of the lot mode in force
// and keeps them as the user drags and sizes them. Each lot mode keeps its
// own shown and hidden column lists; the corner button's menu switches the
// mode, opens the column chooser, the pair chooser and the order methods. A
// new column is as wide as its title and the widest text it shows. The
// rate list never sorts.
//
// The screen base (NSBaseViewController) gives it the rest: the frame's gear
// and paint buttons with their menus (the screen-type table's row), the set-up
// at the first show, the saved setting (RateListSettingInfo: columns, mode,
// order method and pairs, written by writeSetting), the observers and the
// close path.
//
// Clicks. A click on a bid or ask starts an order by the order method
// (rates/RateOrderMethod.h): bid sells, ask buys. A right click on a price
// opens the menu of order kinds and the price alert.
//
// Dragging a row (a press outside the price and lot cells, then a drag)
// moves the pair inside the list, or drops it on a chart or an order window
// (rates/RatePairDrag.h).
//
// GUI thread.
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <array>
#include <memory>
#include <vector>

#include "core/settings/OrderListTableSettingModel.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "rates/MainViewRateList.h"
#include "rates/RateListCellColours.h"
#include "rates/RateListColumns.h"
#include "rates/RateListRowDrag.h"
#include "ui/kit/RateFlashClock.h"
#include "rates/RateListModel.h"
#include "rates/RatePanelConfirmDialog.h"
#include "rates/TableCustom.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"
#include "ui/kit/ColumnLayout.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/kit/KeyedTableModel.h"
#include "ui/dialogs/MyCurrencyPairSettingDlgCtr.h"
#include "ui/widgets/TextStepperViewDelegate.h"

class AlertDlgCtrl;
class ColumnBinding;
class CustomTextFieldCell;
class QAction;
class QFrame;
class QMenu;
class QPushButton;
class RateListTableModel;
class TextStepperViewForOrderSetting;
class ValidateIntFrom0To999999999;

class RateListViewCtr : public NSBaseViewController,
                        public MyCurrencyPairSettingDlgDelegate,
                        public DisplayCurrencyPairChangeDlgCtrDelegate3,
                        public RatePanelConfirmDialogDelegate,
                        public MainViewRateListDelegate,
                        public TextStepperViewDelegate,
                        public RateListFlashDelegate,
                        public TableCustomDelegate
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::RateList);
    using Row = RateListModel::Ptr;
    using RowModel = KeyedTableModel<RateListModel>;

    // The column identifiers, in the model's order.
    static const QStringList &columnIdentifiers();
    // Width a column gets when a mode switch finds no width of its own.
    static constexpr double kFitColumnWidth = 68.3;

    explicit RateListViewCtr(QWidget *parent = nullptr);
    ~RateListViewCtr() override;

    // ---- Screen hooks ----
    void onRatesUpdated(const QList<push::RateRow> &rates) override;
    void onRateUpdated(const push::RateRow &rate) override;
    void refreshUI() override;
    void updateScreenLayout() override;
    // The list's titles and one row.
    int heightForOneRow() const override;
    void viewBecomeKey() override;
    void viewResignKey() override;
    void viewWillClose() override;
    void viewDidChangedToSDI() override;
    bool isSavedAfterClose() const override { return true; }

    // ---- Rows ----
    const QList<Row> &dataList() const { return m_dataList; }
    const QList<Row> &oldDataList() const { return m_oldDataList; }
    const PairRecords &dataDisplay() const { return m_dataDisplay; }
    void initData();
    void refreshUIInThread();
    void reloadTableDataOnMainThread();
    void getLotFromOrderSetting();
    // RateListFlashDelegate
    void refreshRowWithModel(const RateListModel &row) override;
    RateFlashClock &flashClock() override { return m_flashClock; }

    // ---- Table ----
    // The screen's views, made at the set-up (all null before).
    struct Controls
    {
        MainViewRateList *rootView = nullptr;
        QWidget *contentView = nullptr;
        TableCustom *idTableView = nullptr;
        TableCustom *idTableDragView = nullptr; // the dragged row's table
        QFrame *dragView = nullptr;
        QPushButton *tableSettingButton = nullptr;
        QMenu *screenMenu = nullptr; // the corner button's
        QAction *itemShowCurrPair = nullptr;
        QMenu *subItemShowOrderType = nullptr;
        QMenu *subIemLotMode = nullptr;
        QAction *mnItemShowLot = nullptr;
        QAction *mnItemHideLot = nullptr;
        QAction *mnItemSelectColumns = nullptr;
        QAction *mnItemCommentChartList = nullptr;
    };
    const Controls &controls() const { return m_controls; }
    TableCustom *idTableView() const { return m_controls.idTableView; }
    RowModel *rowModel() const;
    // The look of one cell (the table's willDisplayCell).
    void willDisplayCell(TableCustom *table, CustomTextFieldCell *cell, int column, int row, QColor &background,
                         QColor &text, bool &bordered) const;
    // The lot stepper of the row at that index (null outside the rows).
    TextStepperViewForOrderSetting *stepperAt(int row) const;
    void mainViewResize() override;
    void changeFontSize();
    void changeDesignSetting();

    // ---- Lot entry ----
    void valueChange(const QString &currencyPairText, const QString &value) override;

    // ---- Order methods ----
    static qint16 getOrderMethodFromOrderSetting();
    void fixLoadLocalSetting();
    static void updateOrderSetting(qint16 code);
    qint16 getOrderMethodFromMenu() const;
    void setMenuState(qint16 code);
    void setWindowTitle(qint16 code);
    void setStateMenuAndTitle(qint16 code, bool updateOrderSetting);
    void setStateMenuAndTitle();
    // The action of the nine order-method items.
    void itemClick(QAction *item);
    void buttonPressed(int buttonTag, qint16 orderMethod) override;
    // The table's click target: a click on a bid or ask price.
    void openOrderScreen(const QMouseEvent &event);
    void quickOrder();
    void openOrder(const OpenOrderParam &param);

    // ---- Context menu ----
    // The menu the right click opened (null while none is open). Tests
    // choose its items.
    QMenu *showContextMenu(const QMouseEvent &event);
    void buildNormalOrder(int condition);
    void addAlert();
    Row lastModelRightClick() const { return m_lastModelRightClick; }

    // ---- Pair chooser ----
    void showCurrencyPairPicker();
    void finishSetVisibleCurrPairs(const PairRecords &visible, const PairRecords &invisible) override;

    // ---- Columns and the lot mode (the columns') ----
    RateListColumns &columns() { return m_listColumns; }
    const RateListColumns &columns() const { return m_listColumns; }
    // The column chooser (the corner menu's item).
    void selectColumnsShow();
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override;
    void setTitle();
    void loadSetting();

    // ---- Dragging rows (the row drag's) ----
    RateListRowDrag &rowDrag() { return m_rowDrag; }
    void onMouseDownInRow(int row, const QPoint &windowPoint) override { m_rowDrag.onMouseDownInRow(row, windowPoint); }
    void onMouseDragged(const QMouseEvent &event) override { m_rowDrag.onMouseDragged(event); }
    void onMouseUpInRow(int row, const QPoint &windowPoint) override { m_rowDrag.onMouseUpInRow(row, windowPoint); }

    // ---- Menus ----
    QAction *orderMethodItem(qint16 code) const { return m_dictMIOrder.value(code); }
    void setToolTips();

protected:
    // The set-up: columns, lot mode, order method and pairs from the saved
    // setting (or the defaults), the first rows (run once by the screen base).
    void awakeFromNib() override;
    void writeSetting() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void buildMenus();
    void whenLoadWindowsDefault();
    void setStringForToolTipsAndTitle();
    void setRows(QList<Row> rows, QList<Row> oldRows);
    TextStepperViewForOrderSetting *newStepper(const QString &currencyPairText, const QString &lot);
    void placeSteppers();
    int rowIndexOf(const QString &symbolCode) const;
    RateOrderMethod::PriceClick priceClickAt(int row, int column) const;
    bool advanceFlash(const QString &symbolCode);
    // The columns a flash colours: the bid, the ask and the change.
    static const QList<int> &flashingColumns();
    QWidget *parentWindowForDialogs() const;

    // Rows: the shown ones, the ones they replaced, the shown pairs.
    QList<Row> m_dataList;
    QList<Row> m_oldDataList;
    PairRecords m_dataDisplay;
    bool m_hasDataDisplay = false;
    // The steppers of the lot column, by pair code (the table hosts them).
    QHash<QString, QPointer<TextStepperViewForOrderSetting>> m_steppers;
    // While a delivery starts its rows' flashes: the rows whose flashing
    // cells are to be redrawn at its end (by index), instead of one by one.
    bool m_collectFlashRedraws = false;
    std::vector<char> m_flashRowsToRedraw;

    RateListTableModel *m_model = nullptr;
    CustomTextFieldCell *m_cell = nullptr;
    CustomTextFieldCell *m_dragCell = nullptr;
    RateFlashClock m_flashClock;

    Controls m_controls;
    QMap<qint16, QAction *> m_dictMIOrder;
    QPointer<QMenu> m_contextMenu;

    RateListCellColours m_colours;
    Row m_lastModelRightClick;
    bool m_isKeyView = false;
    ValidateIntFrom0To999999999 *m_intFrom0To999999999Formatter = nullptr;
    QPointer<AlertDlgCtrl> m_alertCtrl;

    // Context-menu texts.
    QStringList m_contextTitles;
    QStringList m_contextToolTips;

    RateListColumns m_listColumns{*this};
    RateListRowDrag m_rowDrag{*this};
};
