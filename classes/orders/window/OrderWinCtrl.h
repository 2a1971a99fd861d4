#pragma once
// The new-order window: the rate header, the strip of order-type tabs and
// the page of the chosen type, the keep-open and confirmation boxes, Order
// and Close. It opens from the rate screens, charts, the main window and
// the menu with opening parameters, or at start from the record saved at
// the last exit; at most 3 are open at a time, each with its tag (5900 to
// 5902) in the window-management menu.
//
// The window is its view and the delegates of its parts (the tabs, the
// rate header, the confirmation dialog, the flash areas); the work is done
// by collaborators it owns:
//   - the page host (OrderPageHost): the order-type pages, what carries
//     from one page to the next, the three request legs, the window's side
//     of the page protocol;
//   - the submission (OrderSubmission): the road of an order from the Order
//     click to its outcome on the window's serial queue "Order.PlaceOrder",
//     and the wait for a market order's execution;
//   - the memory (OrderWindowMemory): the record saved at exit and
//     restored at start, the keep-open and confirmation choices.
// The one-click and close-and-reverse orders open no window: they are
// OneClickOrders'.
//
// The window is an attachable window (mainwindow/api/AttachableWindow.h):
// attached (kept above the main window, as its child window) or detached (a
// window of its own, normal or kept on top), with the base's title bar
// buttons, placement, registration and close path. The main window comes
// through the shell family; without one an attached window stands alone.
// The window answers the order family (orderRequestsAnswer) and takes a pair
// dropped on it (PairDropTarget).
//
// GUI thread, except where an operation says otherwise. The push layer
// reaches the window through its push adapter, which brings every call to
// the GUI thread.
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/OpenOrderParam.h"
#include "core/OrderDialogsSetting.h"
#include "core/settings/OrderParamSetting.h"
#include "mainwindow/api/AttachableWindow.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/ScreenRequests.h"
#include "orders/confirm/OrderConfirmDlg.h"
#include "orders/window/OrderWindowMemory.h"
#include "orders/inputs/StatisticViewController.h"
#include "ui/widgets/OrderTypeViewDelegate.h"
#include "ui/widgets/TrackingView.h"
#include "ui/widgets/ViewHandlerRightClick.h"

class BaseOrderTypeViewCtrl;
class CustomClickButton;
class CustomContainerView;
class OrderPageHost;
class OrderSettings;
class OrderSubmission;
class OrderTypeTabStrip;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
struct PriceAndQuotationDtos;

class OrderWinCtrl : public AttachableWindow,
                     public PairDropTarget,
                     public OrderTypeViewDelegate,
                     public StatisticViewDelegate,
                     public OrderConfirmDelegate,
                     public FlashViewDelegate,
                     public ViewHandlerRightClickDelegate
{
    Q_OBJECT
public:
    // The window's controls, named as its outlets (made by the first load).
    struct Controls
    {
        QWidget *tabar = nullptr;
        QLabel *tabarBackGroundImgView = nullptr;
        QPushButton *activatePriceVisibleBtn = nullptr;
        QMenu *gearMenu = nullptr;
        QAction *gearMenuItem1 = nullptr;
        QPointer<QAction> mniCommentChartList;
        ViewHandlerRightClick *viewRightClick = nullptr;
        QWidget *statisticViewContainer = nullptr;
        OrderTypeTabStrip *orderTypeContainerView = nullptr;
        CustomContainerView *containerView = nullptr;
        CustomContainerView *footerView = nullptr;
        CustomClickButton *btnOrder = nullptr;
        QPushButton *cancel = nullptr;
        QCheckBox *remainOrder = nullptr;
        QCheckBox *confirmScreen = nullptr;
        QLabel *lblRemainOrder = nullptr;
        QLabel *lblConfirmScreen = nullptr;
        QLabel *lblPipInfo = nullptr;
        QLabel *bgOrderType2 = nullptr;
        QLabel *bgOrderType3 = nullptr;
        QLabel *bgOrderType4 = nullptr;
        TrackingView *leftFlashView = nullptr;
        TrackingView *rightFlashView = nullptr;
        QList<QLabel *> bidFrameLabels;
        QList<QLabel *> askFrameLabels;
    };

    // The tags of the window-management menu, in the order they are first given.
    static const QStringList &normalOrderTags();

    // ---- Opening (class operations) ----
    // A new window with the parameters, shown over the opener (a widget or
    // nothing); with 3 open, the limit alert over the opener instead.
    static OrderWinCtrl *showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target);
    static OrderWinCtrl *showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                       bool contentChanged);
    // A window saved at the last exit, registered but not shown (the
    // order-dialog memory shows it once the main window is up). The limit is
    // not checked; null only when the registry refuses it.
    static OrderWinCtrl *showOpenOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting, QObject *target);
    // Lets the order-dialog memory re-create the windows of kind 0 at start.
    static void registerOrderDialogFactory();
    // A pair dragged out of a rate screen and dropped on the window: the
    // page on show takes it as if chosen in its pair pop-up. False when its
    // pop-up does not offer the pair.
    bool dropCurrencyPair(const QString &currencyPair) override;
    // The order windows' answer of the order family (opening a window, a
    // repeat-order window, the one-click and close-and-reverse orders, the
    // in-flight query, the change windows); asking for it lets saved windows
    // (new-order and repeat-order) reopen at start. The application delegate
    // installs it while the service client exists. It reaches every order
    // window, so it is defined above them, in answer/OrderRequestsAnswer.cpp.
    static OrderRequests &orderRequestsAnswer();

    // ---- The open windows (class operations) ----
    static int getNumberOfOpenWindows();
    static QList<QPointer<OrderWinCtrl>> getListOfOrderListWindowController();
    // Some open window is visible.
    static bool isDisplaying();
    // Dates read with "yyyy.MM.dd.HH.mm.ss" (or the given format), locale
    // "en_US"; nothing when the text does not match.
    static std::optional<QDateTime> getDateFromString(const QString &text);
    static std::optional<QDateTime> getDateFromString(const QString &text, const QString &format);
    // The free menu tags, the next one first.
    static QStringList listOfAvailableNormalOrderTag();

    // ---- The window ----
    explicit OrderWinCtrl(const QString &windowNibName = QStringLiteral("OrderWinCtrl"));
    ~OrderWinCtrl() override;

    // Builds the window on first call (windowDidLoad).
    void loadWindow();
    bool isWindowLoaded() const override { return m_loaded; }
    virtual void windowDidLoad();
    void loadOrderOperatorSetting();
    virtual void buildUIFirstLoad();
    void initTabar();
    // Shows the window over the opener (its window, or the main window).
    void showWindow(QObject *sender) override;
    void refreshUI() override;
    const Controls &controls() const { return m_ui; }
    // The window's parts.
    OrderPageHost &pageHost() const { return *m_pageHost; }
    OrderSubmission &submission() const { return *m_submission; }
    OrderWindowMemory &memory() { return m_memory; }

    // ---- The title bar (the base's buttons and the trigger button) ----
    void updateActivatePriceVisibleBtn();
    virtual void clickActivatePriceVisibleBtn();
    void changeToolTip() override;
    void applyDesignSetting();
    void setBidFrameTextColor(const QColor &color);
    void setAskFrameTextColor(const QColor &color);
    void setDefaultBidFrameTextColor();
    void setDefaultAskFrameTextColor();
    void clickGearMenuItem1();
    void actShowCommentChartList();

    // ---- Pages (the page host's) ----
    void selectOrderTypeByTag(int tag);
    BaseOrderTypeViewCtrl *currentOrderTypeViewCtrl() const;
    // Lays the window out for the page on show (the height is not read).
    void resizeWindowsLayoutWithHeightContainerView(int height);
    // The pair chosen on the page on show: the window's menu entry, its push
    // adapter's pair and the rate header follow it.
    void choiceCurrencyPair(const QString &pairText);

    // ---- The footer ----
    // The Order button (a flash area's and the streaming page's price click
    // too): the order's road (the submission's).
    virtual void orderButtonClicked();
    // The Order button's title (and its tooltip) for the confirmation box.
    void updateOrderButton();
    // The close button: ignored while an order is under way.
    void makeRightViewFlash();
    // The confirmation box and the Order button for the page kind: off and
    // disabled on the streaming page, as they were on the others.
    void adjustFooterForPage(int oldTag, int newTag);
    // A pushed rate (or the latest, after an order): the header refreshes
    // when it is of the pair on show.
    void updateRate(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    // What the result box says of an order the service accepted and that
    // is not waited for (no execution awaited, or none to await).
    virtual QString orderAcceptedMessage() const;
    // Hidden while an order is under way (out of the parent first); back in
    // front afterwards, shown again over the parent when asked.
    void orderOut();
    void bringToFront(bool reshowFirst);

    // ---- Fields ----
    const std::shared_ptr<OpenOrderParam> &openOrderParam() const { return m_openOrderParam; }
    const std::shared_ptr<OrderSettings> &localOrderSettings() const { return m_localOrderSettings; }
    bool isBusyToOrder() const { return m_isBusyToOrder; }
    void setIsBusyToOrder(bool busy) { m_isBusyToOrder = busy; }
    bool isActivatePriceVisible() const { return m_isActivatePriceVisible; }
    void setIsActivatePriceVisible(bool visible) { m_isActivatePriceVisible = visible; }
    // Where the window stands, for the record (the base's).
    using AttachableWindow::placementToSave;
    std::shared_ptr<const PriceAndQuotationDtos> currentRate() const { return m_currentRate; }
    StatisticViewController *statisticViewController() const { return m_statisticViewController; }

    // ---- OrderWindowRestorable ----
    qint32 dialogType() const override { return OrderDialogKind::NewOrder; }
    platform::ObjectPtr orderParamSettingForSave() override;

    // ---- PushReceiverHooks (GUI thread, brought by the adapter) ----
    void onRateUpdated(const push::RateRow &rate) override;
    void showDealtMessage(const push::OrderDetails &details) override;

    // ---- The parts' delegates ----
    void selectAtOrderTypeView(CustomOrderTypeView *orderTypeView) override;
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) override;
    void resetStreming() override;
    void orderProcessing() override;
    void clickBackOrderConfirm() override;
    // A flash area's click orders (the page's price click reaches the same).
    void mouseLeftClick() override;
    using FlashViewDelegate::mouseLeftClick;
    void flashViewFinishedAnimating(TrackingView *view) override;
    void rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event) override;

protected:
    // A window of the order-window family with a page host of its own (the
    // change windows: theirs answers the change panels).
    using PageHostMaker = std::function<std::unique_ptr<OrderPageHost>(OrderWinCtrl &window)>;
    OrderWinCtrl(const QString &windowNibName, const PageHostMaker &makePageHost);

    // The three legs and the page from the opening parameters (windowDidLoad).
    virtual void buildDataBlock();
    void setOpenOrderParam(const std::shared_ptr<OpenOrderParam> &param) { m_openOrderParam = param; }
    // The record a window reopened from the last session's memory loads from.
    void setOrderParameSetting(const std::shared_ptr<OrderParamSetting> &setting)
    {
        m_memory.setOrderParameSetting(setting);
    }
    // The window stays open after every order, whatever the keep-open box
    // held (the box ticked and the choice remembered as ticked).
    void setIsRemainOrder(bool remain) { m_memory.setIsRemainOrder(remain); }

    void refreshTitleBar() override { refreshTitleBarImages(); }
    void titleBarButtonsMoved() override { updateActivatePriceVisibleBtn(); }
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Registration steps shared by opening and restoring (the base's, with
    // the order windows' tags and title). False when the registry is full.
    bool registerWindow();
    void windowWillClose();
    void refreshTitleBarImages();
    void buildControls();
    void layOutFooter();

    bool m_loaded = false;
    bool m_closed = false;

    std::shared_ptr<OpenOrderParam> m_openOrderParam;
    std::shared_ptr<OrderSettings> m_localOrderSettings;
    bool m_isActivatePriceVisible = false;
    bool m_isBusyToOrder = false;
    OptionalText m_currencyPair;
    std::shared_ptr<const PriceAndQuotationDtos> m_currentRate;

    Controls m_ui;
    StatisticViewController *m_statisticViewController = nullptr;

    OrderWindowMemory m_memory{*this};
    std::unique_ptr<OrderPageHost> m_pageHost;
    // Last: its destructor waits for an order call under way, whose result
    // reaches the window only while the submission is there.
    std::unique_ptr<OrderSubmission> m_submission;
};
