#pragma once
// The rate panel, screen type 4: a scrolling grid of cells, one per pair of
// the panel's own pair list, each with the pair, big BID and ASK price
// buttons, the spread and, by the display mode, a lot field and a
// high/low/change line. A click on a price orders by the panel's order
// method; its menus choose the pairs, the animation, the order method and
// the display mode, and open the comment and alert list and the order and
// design settings.
//
// Settings: the pair list, the display mode and the animation method are the
// panel's own (RatePanelViewCtrSetting, saved with the layout); the order
// method is shared by every rate panel through the order settings'
// ratePanelSetting: choosing one in a panel writes it there and makes every
// rate panel of every tab take it. The lot of a pair is shared with the
// rate lists through the order settings' per-pair table.
//
// Rates: the push layer hands the panel's adapter every rate of the pairs;
// the adapter calls onRateUpdated on the GUI thread with the newest row of
// each pair that moved (one call per pair and tick). A rate makes a new
// model for its pair (models are never refilled) and updates the one cell
// that shows it, when that cell is visible. The model list is replaced
// whole, or one element replaced, on the GUI thread only.
//
// Flashes: every price button ticks on the container's one flash clock, so
// the panel has one pending tick at a time.
//
// GUI thread.
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <memory>

#include "mainwindow/api/NSBaseViewController.h"
#include "rates/MyCellView.h"
#include "rates/RatePanelConfirmDialog.h"
#include "rates/RatePanelViewCtrSetting.h"
#include "ui/kit/KeyLoopDelegate.h"
#include "ui/dialogs/MyCurrencyPairSettingDlgCtr.h"
#include "ui/widgets/TextStepperViewDelegate.h"

class QAction;
class QMenu;
class QScrollArea;
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelFlippedView.h"
struct PriceAndQuotationDtos;
struct RatePanelViewCellModel;

class RatePanelViewCtr : public NSBaseViewController,
                         public MyCurrencyPairSettingDlgDelegate,
                         public RatePanelConfirmDialogDelegate,
                         public TextStepperViewDelegate,
                         public KeyLoopDelegate,
                         public MyCellViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::RatePanel);
    // The menu tags.
    enum MenuTag : int {
        CurrencyPairItem = 100,
        BackgroundAnimateItem = 101,
        IconAnimateItem = 102,
        OrderNormalItem = 103,
        OrderStreamingItem = 104,
        OrderOneclickItem = 105,
        DisplaySimpleItem = 106,
        DisplayLotItem = 107,
        OrderOCLimitItem = 108,
        OrderOCStoplossItem = 109,
        OrderOCTrailItem = 110,
        OrderOCLimitStoplossItem = 111,
        OrderOCLimitTrailItem = 112,
        DisplayHighLowChangeItem = 113,
        DisplayLotHighLowChangeItem = 114,
        QuickOrderItem = 115,
    };
    // The gap between two cells.
    static constexpr int kCellGap = 5;
    // The panel's edge around the cells' scroll view, which lies inside it:
    // a cell cut by the panel's side ends at the edge instead of passing
    // under it (and under the grips of the frame over the screen's outer
    // points), so a flash of its prices redraws the prices alone, not the
    // window beneath the edge. The first cell sits kCellInset points into
    // the scroll view.
    static constexpr int kEdgeWidth = 2;
    static constexpr int kCellInset = 2;

    struct PanelInformation
    {
        int gridColumns = 1;
        int gridRows = 1;
        int cellWidth = 0;
        int cellHeight = 0;
        QRectF contentFrame;
        int spareWidth = 0;
        int spareHeight = 0;
    };

    explicit RatePanelViewCtr(QWidget *parent = nullptr);
    ~RatePanelViewCtr() override;

    // The set-up (the screen base runs it once, on the first appearance or
    // the first viewWillAppear), after the frame has given the screen its
    // setting and itself.
    void awakeFromNib() override;

    // ---- Hooks of the screen base ----
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void viewWillClose() override;
    void saveLocalSetting() override;
    bool isSavedAfterClose() const override { return true; }
    void refreshUI() override { initData(); }
    void onRateUpdated(const push::RateRow &rate) override;
    // A tick's rates: the flashes they start over arm the panel's clock once.
    void onRatesUpdated(const QList<push::RateRow> &rates) override;
    void updateScreenLayout() override;
    // One row of cells at their least size (the panel scrolls to the
    // others), with the grid's inset and a horizontal scroller.
    int heightForOneRow() const override;
    void viewBecomeKey() override;
    void viewResignKey() override;

    // ---- Settings and menus ----
    void loadSettings();
    void fixLoadLocalSetting();
    void setTitles();
    void setToolTips();
    void applyDesignSetting();
    void setWindowTitle();
    // The title the frame was last given (null: none given).
    QString windowTitle() const { return m_windowTitle; }
    void setCellMinSize(const QSizeF &size);
    QSizeF cellMinSize() const { return m_cellMinSize; }
    void updateOrderSetting(qint16 orderMethod);
    void changeOrderMethod(qint16 orderMethod, bool updateOrderSetting);
    void clickedOnItem(int tag);
    void changeAnimationMethod();
    void changeDisplayMode();
    void setStateSubMenuInDisplayModeWith(int tag);
    const std::shared_ptr<RatePanelViewCtrSetting> &setting() const { return m_setting; }
    QAction *menuItem(int tag) const;
    void actShowCommentChartListDlg();

    // ---- The cell models ----
    void initData();
    static std::shared_ptr<RatePanelViewCellModel> initFromServiceWithRateData(
        const PriceAndQuotationDtos &rate, const MarketCondition &pair,
        const std::shared_ptr<const RatePanelViewCellModel> &oldData);
    static std::shared_ptr<RatePanelViewCellModel> getCellFromSymbolCode(
        const QString &symbolText, const QList<std::shared_ptr<RatePanelViewCellModel>> &list);
    std::shared_ptr<MarketCondition> getCurrencyPairInformationFromSymbolCode(const QString &symbolCode) const;
    static bool myCurrencyPairSettingContainsSymbolText(const QString &symbolText);
    // A pushed rate reaches the cell of its pair while the cell is on
    // screen; a cell out of sight (scrolled away, the panel hidden) shows
    // the pair's newest prices when it comes into view.
    void updateRateOnMeanThead(const push::RateRow &rate);
    bool isCellOnScreen(const MyCellView *cell) const;
    void showCurrentRatesOfShownCells();
    // A copy of the model list (under its lock).
    QList<std::shared_ptr<RatePanelViewCellModel>> listOfCells() const;

    // ---- Answers ----
    void finishSetVisibleCurrPairs(const PairRecords &visible, const PairRecords &invisible) override;
    void buttonPressed(int buttonTag, qint16 orderMethod) override;
    void valueChange(const QString &currencyPairText, const QString &value) override;
    void nextTab(QWidget *sender) override;
    void backTab(QWidget *sender) override;
    void becomeFocus(QWidget *sender) override;

    // ---- The grid ----
    static QSize getGridSizeWithWidth(int width, int height, int numberOfItems, const QSizeF &minItemSize);
    PanelInformation getPanelInformationWidthNumberOfCells(int numberOfCells);
    void saveCurrentLocation();
    void doSizing();
    void onSizeChanged();
    void windowResized() { onSizeChanged(); }
    RatePanelFlippedView *container() const { return m_container; }
    QScrollArea *scrollView() const { return m_scrollView; }
    QList<MyCellView *> cellViews() const;
    RatePanelColorTextField *currentLot() const { return m_currentLot; }

    // ---- Dragging of cells ----
    // A press off a cell's controls starts a drag: the cell moves in the
    // grid, in front of the others, and a copy of it floats above the
    // windows. At the release the cell takes the place of the cell under the
    // pointer when the drop is inside the panel (the order from before the
    // drag comes back otherwise), the panel's pair list follows the new
    // order (saved with the screen's setting, nothing written at the drop),
    // the cells snap to the grid, and a drop outside the panel gives the pair
    // to the chart or window under the pointer.
    void didCell(MyCellView *cell, const QPointF &startDraggingAtPoint) override;
    void onCellDraggingAtPoint(const QPointF &point) override;
    void didCellStopDraggingAtPoint(const QPointF &point) override;
    MyCellView *cellDragging() const override { return m_cellDragging; }
    // The dragged cell's index among the grid's cells when the drag began;
    // -1 when none.
    int cellDraggingId() const { return m_cellDraggingId; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    QRect cellRect(const PanelInformation &info, int index) const;
    void placeContainer(const PanelInformation &info);
    // Each cell to its grid place (index order); a cell that moves or
    // changes size lays itself out again.
    void placeCellsOnGrid(const PanelInformation &info, const QList<MyCellView *> &cells);
    // The cells' order becomes the order of the models and of the pair list.
    void takeOrderOfCells();
    void applyCheck(int tag, bool checked);

    QScrollArea *m_scrollView = nullptr;
    QWidget *m_edge = nullptr;
    RatePanelFlippedView *m_container = nullptr;
    QAction *m_mniCommentChartList = nullptr;
    QAction *m_mniAnimateMethod = nullptr;
    QAction *m_mniOrderMethod = nullptr;
    QAction *m_mniDisplayMode = nullptr;
    QHash<int, QAction *> m_items;
    QHash<int, QAction *> m_dictOrderMenuItem;
    QHash<int, qint16> m_dictOrderTag;

    QList<std::shared_ptr<RatePanelViewCellModel>> m_listOfCells;
    std::shared_ptr<RatePanelViewCtrSetting> m_setting;
    QSizeF m_cellMinSize;
    QPoint m_currentScrollLoc;
    QPointer<MyCellView> m_cellDragging;
    int m_cellDraggingId = -1;
    QPointer<RatePanelColorTextField> m_currentLot;
    QString m_windowTitle;
};
