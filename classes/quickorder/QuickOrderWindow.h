#pragma once
// What the standard and the horizontal quick-order window share: the
// window over the main window (an attachable window: attached, detached,
// kept in front), the registry entry with its menu tag (6200 to 6202) and
// Window-menu entry, the order machine (QuickOrderCore) and its window side
// (boxes, panes), the controls both layouts carry (pair chooser and link,
// the six inputs, the rate panes, the position summary, the settle-all and
// reverse buttons, the gear menu), the proportional scale, the design and
// theme colours, tooltips and the order-dialog record. The pair, the rate
// panes, the position summary and the inputs are its collaborators
// (pairChooser(), ratePanes(), positionSummary(), inputs()), each owning
// its part; the window keeps what its delegates' protocols, the menu and
// the push adapter call by name.
//
// A layout builds its own containers and places the shared controls in
// them by design rectangles (QuickOrderDesign): the rectangles are those of
// scale 1.0, recomputed whenever a row or an area is shown or hidden, and
// every control takes its rectangle times the window's scale, the texts of
// the scaled-text list their font size times the scale.
//
// GUI thread. The push layer reaches the window through its push adapter,
// which brings rates (coalesced), position refreshes and executions to the
// GUI thread in order.
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <optional>
#include "core/settings/OrderParamSetting.h"
#include "mainwindow/api/AttachableWindow.h"
#include "mainwindow/api/ScreenRequests.h"
#include "quickorder/CurrencyPairViewCtrl.h"
#include "quickorder/CustomButtonLoop.h"
#include "quickorder/QuickOrderCore.h"
#include "quickorder/QuickOrderInputRules.h"
#include "quickorder/QuickOrderInputs.h"
#include "quickorder/QuickOrderPairChooser.h"
#include "quickorder/QuickOrderPositionSummary.h"
#include "quickorder/QuickOrderRatePanes.h"
#include "ui/widgets/TrackingView.h"
#include "ui/widgets/ViewHandlerRightClick.h"

class MyBevelView;
class OrderSettings;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RadioMatrix;

// The design rectangles of a window's controls at scale 1.0 (each in its
// parent's coordinates) and the base size of the scaled texts, in pixels of
// scale 1.0 (a layout point is a pixel).
class QuickOrderDesign
{
public:
    // Places the control (again): its rectangle, and its font's point size
    // when it is of the scaled-text list (0: the font stays the layout's);
    // with fitText the font is made smaller where the text would not fit
    // (a button's title, a label's text).
    void place(QWidget *widget, const QRectF &rect, double fontPoints = 0, bool fitText = false);
    QRectF rectOf(const QWidget *widget) const;
    bool contains(const QWidget *widget) const { return m_index.contains(widget); }
    // Every placed control at the scale, bold or not.
    void apply(double scale, bool bold) const;
    // The scaled-text list, in placing order.
    QList<QWidget *> scaledTexts() const;
    double fontPointsOf(const QWidget *widget) const;

private:
    struct Item
    {
        QPointer<QWidget> widget;
        QRectF rect;
        double fontPoints = 0;
        bool fitText = false;
    };
    QList<Item> m_items;
    QHash<const QWidget *, int> m_index;
};

class QuickOrderWindow : public AttachableWindow,
                         public QuickOrderView,
                         public FlashViewDelegate,
                         public ViewHandlerRightClickDelegate,
                         public CurrencyPairViewDelegate,
                         public CustomButtonLoopDelegate,
                         public PairDropTarget
{
    Q_OBJECT
public:
    ~QuickOrderWindow() override;

    const QuickOrderPolicy &policy() const { return m_policy; }
    QuickOrderCore &core() const { return *m_core; }

    // ---- Opening ----
    void setInitialCurrencyPair(const QString &pair, bool isInitialLot, int initialLot);
    void setOrderParameSetting(const std::shared_ptr<OrderParamSetting> &setting) { m_orderParameSetting = setting; }
    const std::shared_ptr<OrderParamSetting> &orderParameSetting() const { return m_orderParameSetting; }
    // The registry entry, a free tag and the menu entry titled by the pair
    // (or the layout's name); false when 3 quick-order windows are open.
    bool registerQuickOrderWindow(bool titleByPair);
    // Builds the window once (windowDidLoad).
    void loadWindow();
    bool isWindowLoaded() const override { return m_loaded; }
    // Shows the window: over the sender's window, attached and active (a new
    // window), or in its saved frame, level and mode (a restored one).
    void showWindow(QObject *sender) override;
    // The window's close path (its close box, btnCancel, the menu).
    void windowWillClose();

    // The window has gone through its close path.
    bool isClosed() const { return m_closed; }

    // ---- Collaborators ----
    // The pair, its list and pop-over, the link group.
    QuickOrderPairChooser &pairChooser() { return m_pairChooser; }
    // The rate panes and the spread.
    QuickOrderRatePanes &ratePanes() { return m_ratePanes; }
    QuickOrderPositionSummary &positionSummary() { return m_positionSummary; }
    // The six inputs tied to the order machine.
    QuickOrderInputs &inputs() { return m_inputs; }

    // ---- The pair ----
    QString currencyPair() const { return m_core->currencyPair(); }
    // The Window-menu entry titled by the pair.
    void updateCurrencyPairMenu(const QString &pair);
    void actSelectCurrencyPair(const QString &currencyPair) override
    {
        m_pairChooser.actSelectCurrencyPair(currencyPair);
    }
    void actSetFirstResponder(QPushButton *button) override;
    void selectNewItemWithTitle(const QString &item) override { m_pairChooser.actSelectCurrencyPair(item); }
    bool dropCurrencyPair(const QString &currencyPair) override { return m_pairChooser.dropCurrencyPair(currencyPair); }
    // The gear menu's alert item: a new alert at the current BID.
    void addAlert();

    // ---- Settings ----
    // The link controls show only with the link setting.
    void applyOrderOperationSettings();
    virtual void updateLotNumberFromSetting() {}

    // ---- Scale and text style ----
    double windowScale() const { return m_windowScale; }
    // The layout at the scale (fonts of the scaled-text list, menu titles).
    void resizeLayoutWithScale(double scale);
    void setBoldTextStyle(bool bold);
    bool isBoldTextStyle() const;
    // The window's size at scale 1.0 as the layout stands.
    virtual QSizeF designSize() const = 0;
    // The design rectangles are computed again (after a row or an area was
    // shown or hidden) and the window is laid out at its scale.
    void relayOut();

    // ---- Appearance ----
    void applyDesignSetting();
    void changeToolTip() override;
    // The info label of the layout.
    virtual void updateInfoLabel() = 0;

    // ---- Memory ----
    // A new record of the window's state, kept as orderParameSetting.
    virtual void getOrderParamSetting();
    virtual void loadOrderParamFromSetting();
    qint32 dialogType() const override { return m_policy.dialogType; }
    platform::ObjectPtr orderParamSettingForSave() override;

    // ---- Controls (tests, the gallery) ----
    // The controls both layouts carry, named as their outlets.
    struct Controls
    {
        // Title bar and menus.
        QWidget *tabar = nullptr;
        QLabel *tabarBackGroundImgView = nullptr;
        ViewHandlerRightClick *viewRightClick = nullptr;
        QLabel *lblInfo = nullptr;
        QMenu *gearMenu = nullptr;
        QAction *gearMenuItem1 = nullptr;
        QAction *mniAddAlert = nullptr;
        QAction *mniCommentChartList = nullptr;
        QMenu *menuFont = nullptr;
        QAction *menuFontNormal = nullptr;
        QAction *menuFontBold = nullptr;
        QMenu *menuAggregationTarget = nullptr;
        QAction *menuAggregationTargetAllPosition = nullptr;
        QAction *menuAggregationTargetPositionWithoutLock = nullptr;
        QWidget *bodyView = nullptr;

        // Pair and inputs.
        QLabel *lblCurrencyPair = nullptr;
        CustomButtonLoop *btnCurrencyPair = nullptr;
        QPushButton *btnCurrencyPairLink = nullptr;
        QComboBox *pubCurrencyPairLink = nullptr;
        QLabel *lblCrossOrder = nullptr;
        RadioMatrix *radioCrossOrder = nullptr;
        QLabel *lblLotNumber = nullptr;
        QLineEdit *txtLotNumber = nullptr;
        QPushButton *stpLotUp = nullptr;
        QPushButton *stpLotDown = nullptr;
        QLabel *labelLot1000 = nullptr;
        QLabel *lblAllowedSlip = nullptr;
        QLineEdit *txtAllowedSlip = nullptr;
        QPushButton *stpAllowedSlipUp = nullptr;
        QPushButton *stpAllowedSlipDown = nullptr;
        QLabel *lblAllowableSpread = nullptr;
        QLineEdit *txtAllowableSpread = nullptr;
        QPushButton *stpAllowableSpreadUp = nullptr;
        QPushButton *stpAllowableSpreadDown = nullptr;
        QCheckBox *cbCloseLimit = nullptr;
        QCheckBox *cbCloseStoplossTrail = nullptr;
        RadioMatrix *radioStoplossTrail = nullptr;
        QLabel *lblBidAskStopLossExecCond = nullptr;
        QLabel *lblCloseLimitMargin = nullptr;
        QLineEdit *txtCloseLimitMargin = nullptr;
        QPushButton *stpCloseLimitUp = nullptr;
        QPushButton *stpCloseLimitDown = nullptr;
        QLineEdit *txtCloseStoplossMargin = nullptr;
        QPushButton *stpCloseStoplossUp = nullptr;
        QPushButton *stpCloseStoplossDown = nullptr;
        QLineEdit *txtCloseTrailMargin = nullptr;
        QPushButton *stpCloseTrailUp = nullptr;
        QPushButton *stpCloseTrailDown = nullptr;

        // Rate panes.
        TrackingView *leftFlashView = nullptr;
        TrackingView *rightFlashView = nullptr;
        QLabel *labelBIDFrameTitle = nullptr;
        QLabel *labelBIDLeftNumberText = nullptr;
        QLabel *labelBIDMidleNumberText = nullptr;
        QLabel *labelBIDRightNumberText = nullptr;
        QLabel *labelASKFrameTitle = nullptr;
        QLabel *labelASKLeftNumberText = nullptr;
        QLabel *labelASKMidleNumberText = nullptr;
        QLabel *labelASKRightNumberText = nullptr;
        QLabel *tfSpreadBg = nullptr;
        QLabel *lbSpread = nullptr;
        QLabel *spreadValue = nullptr;

        // Position summary: cells (bevelled backgrounds) and their labels.
        QList<MyBevelView *> headerCells;
        QList<MyBevelView *> valueCells;
        MyBevelView *bgSellRemainLot = nullptr;
        MyBevelView *bgBuyRemainLot = nullptr;
        QLabel *lblBlank = nullptr;
        QLabel *lblSellPosition = nullptr;
        QLabel *lblBuyPosition = nullptr;
        QLabel *lblRemainLot = nullptr;
        QLabel *lblAverageRate = nullptr;
        QLabel *lblPipProfitLoss = nullptr;
        QLabel *lblEvaluateProfitLoss = nullptr;
        QLabel *lblTotal = nullptr;
        QLabel *lblSellRemainLot = nullptr;
        QLabel *lblBuyRemainLot = nullptr;
        QLabel *lblSellAverageRate = nullptr;
        QLabel *lblBuyAverageRate = nullptr;
        QLabel *lblSellPipProfitLoss = nullptr;
        QLabel *lblBuyPipProfitLoss = nullptr;
        QLabel *lblSellEvaluateProfitLoss = nullptr;
        QLabel *lblBuyEvaluateProfitLoss = nullptr;
        QLabel *lblTotalValue = nullptr;

        // Settle-all and reverse.
        QPushButton *btnSellDoten = nullptr;
        QPushButton *btnBuyDoten = nullptr;
        QPushButton *btnSellAllCloseOrder = nullptr;
        QPushButton *btnAllCloseByCurrency = nullptr;
        QPushButton *btnBuyAllCloseOrder = nullptr;
        QPushButton *btnCancel = nullptr;
    };
    const Controls &controls() const { return m_ui; }

    // ---- QuickOrderView ----
    void showOrderError(const QString &message) override;
    void showOrderResult(const QString &message, bool success) override;
    void showAlert(const QString &title, const QString &message, bool success = false) override;
    bool confirm(const QString &title, const QString &message) override;
    void showAllowableSpreadAlert() override;
    void animateAfterOrder(bool bidPane) override { m_ratePanes.animateAfterOrder(bidPane); }
    void cancelPaneFlashes() override { m_ratePanes.cancelPaneFlashes(); }
    void bringToFront() override;
    bool isWindowVisible() const override { return isVisible(); }
    void showRate(const push::RateRow &rate) override;

    // ---- PushReceiverHooks (GUI thread, brought by the adapter) ----
    void onRateUpdated(const push::RateRow &rate) override;
    void showDealtMessage(const push::OrderDetails &details) override;
    void refreshSummary(const std::optional<push::SummaryRowList> &summary) override;

    // ---- FlashViewDelegate, ViewHandlerRightClickDelegate ----
    void mouseLeftClick(TrackingView *view) override;
    using FlashViewDelegate::mouseLeftClick;
    void flashViewFinishedAnimating(TrackingView *view) override { m_ratePanes.flashViewFinishedAnimating(view); }
    void rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event) override;

    // Tests: boxes are answered by the function (title, message) instead of
    // running modally; a confirmation is then answered OK when it says true.
    using BoxAnswer = std::function<bool(const QString &title, const QString &message)>;
    static void setBoxAnswerForTesting(BoxAnswer answer);
    // An alert over the target's window, modal (the limit alert).
    static void showAlertOver(QObject *target, const QString &title, const QString &message);

protected:
    explicit QuickOrderWindow(const QuickOrderPolicy &policy);

    // ---- What a layout adds ----
    // Makes the layout's containers and puts the shared controls in them.
    virtual void buildLayout() = 0;
    // Places every control (design rectangles at scale 1.0).
    virtual void layOutDesign() = 0;
    // The layout's own load steps (optional rows, areas), after the shared ones.
    virtual void buildUIFirstLoad() = 0;
    virtual void buildDataFirstLoad();
    // The layout's part of showing (the close-order panel, the areas).
    virtual void prepareToShow(bool restored) = 0;
    // The base height the scale is measured by (the horizontal window).
    virtual double scaleBaseHeight() const { return QuickOrderPolicy::kHorizontalBaseHeight; }
    // The focus loop of the shown controls.
    virtual void setFocusOrderWinCtr() = 0;
    // The first pair (the opening pair, else the first of the list).
    QString firstPair() const;

    // Shared controls the layouts place (made with quickorder/QuickOrderMakers.h).
    void place(QWidget *w, double x, double y, double width, double height, double fontPoints = 0,
               bool fitText = false);
    // The window's menu texts at 12 x scale points.
    void retitleMenus();
    // The title bar: its background and buttons for the key state.
    void refreshTitleBar() override;
    void titleBarButtonsMoved() override;
    virtual void updateGearPaintButtonFrame();
    // The window's size for the scale (the design size times the scale, rounded).
    QSize sizeForScale(double scale) const;
    void resizeToScale(double scale);

    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Escape does not close the window (it closes by its close box, its
    // close button and its menu entry only).
    void keyPressEvent(QKeyEvent *e) override;
    // A wheel turned over the window (where no control takes it) steps the
    // input being edited, wherever the pointer is.
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void addWindowMenuEntry(int tag, const QString &title) override;
    void retitleWindowMenuEntry(int tag, const QString &title) override;
    void removeWindowMenuEntry(int tag) override;

    // The shared state of the layouts.
    const QuickOrderPolicy &m_policy;
    QuickOrderCore *m_core = nullptr;
    QuickOrderDesign m_design;
    std::shared_ptr<OrderParamSetting> m_orderParameSetting;
    std::shared_ptr<OrderSettings> m_localOrderSettings;
    QString m_initialCurrencyPair;
    bool m_isInitialLot = false;
    int m_initialLot = 0;
    bool m_loaded = false;
    bool m_closed = false;
    double m_windowScale = 1.0;
    QSize m_prevWindowSize;
    bool m_aspectLocked = false;
    bool m_resizing = false;
    bool m_showBidAskStopLoss = false;

    // The controls (made by buildCommonControls; the layouts place them).
    Controls m_ui;

private:
    void buildCommonControls();
    void buildGearMenu();
    void observeNotifications();
    void windowDidLoad();

    QuickOrderPairChooser m_pairChooser{*this};
    QuickOrderRatePanes m_ratePanes{*this};
    QuickOrderPositionSummary m_positionSummary{*this};
    QuickOrderInputs m_inputs{*this};
};
