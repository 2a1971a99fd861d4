#pragma once
// The new-order window: the rate header, the strip of order-type tabs and
// the page of the chosen type, the keep-open and confirmation boxes, Order
// and Close. It opens from the rate screens, charts, the main window and
// the menu with opening parameters, or at start from the record saved at
// the last exit; at most 3 are open at a time, each with its tag (5900 to
// 5902) in the window-management menu.
//
// The road of an order: Order -> the page checks its input and fills the
// three request legs -> the confirmation dialog (when ticked) -> the service
// call on the window's serial queue "Order.PlaceOrder" -> the result on the
// GUI thread: the service's refusal, the acceptance, or (a market order with
// deal acceptance on) the wait for its execution over the push stream and
// the dealt price. While an order is under way the window is busy: a second
// Order and the close button are ignored, and it is hidden unless the
// keep-open box is ticked. A window never stays busy: every outcome ends it.
// An order request is never sent twice; one that got no reply makes the
// lists read the orders and positions again, and the window says nothing
// of its fate (the service client has reported the failure).
//
// The one-click and close-and-reverse orders of the rate screens and the
// position list are class operations: they open no window, go one at a time
// through the class-level queue "OneClickOrder.PlaceOrder" and report over
// the calling screen's window.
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
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/DateTimeData.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/OpenOrderParam.h"
#include "core/OrderDialogsSetting.h"
#include "core/WindowRegistry.h"
#include "core/settings/OrderParamSetting.h"
#include "mainwindow/api/AttachableWindow.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/ScreenRequests.h"
#include "orders/BaseOrderTypeViewCtrl.h"
#include "orders/OrderConfirmDlg.h"
#include "orders/StatisticViewController.h"
#include "platform/SerialQueue.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/widgets/OrderTypeViewDelegate.h"
#include "ui/kit/PushReceiverAdapter.h"
#include "ui/widgets/TrackingView.h"
#include "ui/widgets/ViewHandlerRightClick.h"

class ActivatePriceOpenOrderVC;
class CustomClickButton;
class CustomContainerView;
class ExecutionWait;
class LeftMouseContextMenuButton;
class OrderRateView2Ctrl;
class OrderRateViewCtrl;
class OrderSettings;
class OrderTypeTabStrip;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class RateTrailOpenOrderVC;

// What the time-specified and streaming pages answer as their order goes
// out (the other pages need neither). A page implements it beside its base.
class OrderTypePageSending
{
public:
    virtual ~OrderTypePageSending() = default;
    // The time-specified page: true when the chosen time may be ordered;
    // otherwise false with the text the window shows.
    virtual bool isTimeSpecified(QString &errorText)
    {
        (void)errorText;
        return true;
    }
    // The page's order goes out as a composite order.
    virtual bool isCompositeOrder() { return false; }
};

class OrderWinCtrl : public AttachableWindow,
                     public PairDropTarget,
                     public BaseOrderTypeViewCtrlDelegate,
                     public OrderTypeViewDelegate,
                     public StatisticViewDelegate,
                     public OrderConfirmDelegate,
                     public FlashViewDelegate,
                     public ViewHandlerRightClickDelegate
{
    Q_OBJECT
public:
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
    // The order windows' answer of the order family (opening a window, the
    // one-click and close-and-reverse orders, the in-flight query); asking
    // for it lets saved windows reopen at start. The application delegate
    // installs it while the service client exists.
    static OrderRequests &orderRequestsAnswer();

    // ---- The open windows (class operations) ----
    static int getNumberOfOpenWindows();
    static QList<QPointer<OrderWinCtrl>> getListOfOrderListWindowController();
    // Some open window is visible.
    static bool isDisplaying();
    // refreshUI on every open window.
    static void refreshUIOfOpenWindows();
    // Dates read with "yyyy.MM.dd.HH.mm.ss" (or the given format), locale
    // "en_US"; nothing when the text does not match.
    static std::optional<QDateTime> getDateFromString(const QString &text);
    static std::optional<QDateTime> getDateFromString(const QString &text, const QString &format);
    // The free menu tags, the next one first.
    static QStringList listOfAvailableNormalOrderTag();

    // ---- One-click and close-and-reverse orders (class operations) ----
    // A market order of the pair (side "1" buy, "2" sell) by one click on a
    // rate screen, with the settlement orders of the method attached at the
    // pair's pip settings: 3 none, 4 limit, 5 stop, 6 trail, 7 limit and
    // stop, 8 limit and trail. Ignored while another one-click order is in
    // flight; the rate is not used. The outcome shows over the parent window.
    static void oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                            const QString &orderQuantity, const OptionalText &rate,
                                            QWidget *parentWindow, int method);
    // The opening order of a close-and-reverse (method 3333) after the
    // position list has closed the position. The view controller is told
    // when the order has finished, whatever its outcome: its invokable
    // "doAfterHaveResultOpen" is called on the GUI thread.
    static void oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                 const QString &orderQuantity, const OptionalText &rate,
                                                 QWidget *parentWindow, QObject *inViewCtrl, int method);
    // True when the text is present and not empty; otherwise the trail error
    // box over the window.
    static bool isValidClosePipTrail(const OptionalText &trail, QWidget *parentwin);
    // Results on the GUI thread.
    static void staticProcessAfterOrder(const NSCustomResult &errorMsg, const OptionalText &orderId,
                                        QWidget *parentWindow);
    static void staticProcessAfterOrderDoten(const NSCustomResult &errorMsg, const OptionalText &orderId,
                                             QWidget *parentWindow, QObject *inViewCtrl);
    // The class-level execution wait.
    static bool staticProcessGetPriceFromOrderId(const QString &orderId);
    static void staticStartWaittingShowPriceDlg(const QString &orderId);
    static void staticStopWaittingShowPriceDlg();
    static void staticTimeoutWaittingShowPriceDlg();
    // The records of an order push while a one-click order is in flight (GUI thread).
    static void staticShowDealtMessage(const QList<PushOrderDetail> &records);
    // A one-click order is being sent or awaited. Any thread.
    static bool isOneClickOrderInFlight();
    // The position list's own one-click flag (its one-click settlement):
    // executions reach the class-level wait while it is set. Any thread.
    static void setOneClickCloseInProgress(bool inProgress);
    // The class-level queue and wait (tests and diagnostics look at them).
    static platform::SerialQueue &oneClickOrderQueue();
    static const ExecutionWait &oneClickExecutionWait();

    // ---- The window ----
    explicit OrderWinCtrl(const QString &windowNibName = QStringLiteral("OrderWinCtrl"));
    ~OrderWinCtrl() override;

    // Builds the window on first call (windowDidLoad).
    void loadWindow();
    bool isWindowLoaded() const override { return m_loaded; }
    void windowDidLoad();
    void loadOrderOperatorSetting();
    void buildDataBlock(const QString &priceText);
    void buildUIFirstLoad();
    void initTabar();
    // Shows the window over the opener (its window, or the main window).
    void showWindow(QObject *sender) override;
    void refreshUI() override;

    // ---- The title bar (the base's buttons and the trigger button) ----
    void updateActivatePriceVisibleBtn();
    void clickActivatePriceVisibleBtn();
    void changeToolTip() override;
    void applyDesignSetting();
    void setBidFrameTextColor(const QColor &color);
    void setAskFrameTextColor(const QColor &color);
    void setDefaultBidFrameTextColor();
    void setDefaultAskFrameTextColor();
    void clickGearMenuItem1();
    void actShowCommentChartList();

    // ---- Pages ----
    // Makes the page of a type; null leaves the type to the built pages.
    // Tests give the windows pages of their own.
    using PageFactory = std::function<std::unique_ptr<BaseOrderTypeViewCtrl>(int tag)>;
    static void setPageFactoryForTesting(PageFactory factory);
    void selectOrderTypeByTag(int tag);
    void selectAtOrderTypeView(CustomOrderTypeView *orderTypeView) override;
    void resizeWindowsLayoutWithHeightContainerView(int height);
    BaseOrderTypeViewCtrl *currentOrderTypeViewCtrl() const { return m_currentOrderTypeViewCtrl; }
    // The page of the type once made, else null.
    BaseOrderTypeViewCtrl *orderTypeViewCtrlWithTag(int tag) const;

    // ---- Submission ----
    void makeLeftViewFlash();
    void getInfoOrdConfirmDlg();
    void orderProcessing() override;
    void clickBackOrderConfirm() override;
    // What one order sends, taken on the GUI thread when it is queued.
    struct OrderRequest
    {
        int orderType = 0;  // the page's
        bool composite = false;
        InputMultiOrderDto first;
        InputMultiOrderDto second;
        InputMultiOrderDto third;
    };
    OrderRequest orderRequest() const;
    // Runs on the queue: the service call; fills the envelope and answers the
    // order id (nothing without one).
    static OptionalText doExecuteOrder(const OrderRequest &request, NSCustomResult &errorMsg);
    static InputOrderDto convertInputMultiOrderDto(const InputMultiOrderDto &dto);
    void processAfterOrder(const NSCustomResult &errorMsg, const OptionalText &orderId);
    void orderConfirmResultMsg(int code, const QString &contentMsg);
    void makeRightViewFlash();
    void clickRemainOrder();
    void clickConfirmOrder();
    void updateOrderButton();
    void updateRate(const std::shared_ptr<const PriceAndQuotationDtos> &rate);

    // ---- Execution wait ----
    bool processGetPriceFromOrderId(const QString &orderId);
    void showDealOnMainThread(int resultType, const QString &msg);
    ExecutionWait &executionWait() const { return *m_executionWait; }

    // ---- Memory ----
    // A fresh record of the window's state, kept as orderParameSetting.
    void getOrderParamSetting();
    void loadOrderParamFromSetting();
    void saveAllRemainDialog();
    void loadRemainDialog();
    const std::shared_ptr<OrderParamSetting> &orderParameSetting() const { return m_orderParameSetting; }

    // ---- Fields ----
    const std::shared_ptr<OpenOrderParam> &openOrderParam() const { return m_openOrderParam; }
    bool remainDialog() const { return m_remainDialog; }
    bool remainDialogStreaming() const { return m_remainDialogStreaming; }
    bool confirmScreenState() const { return m_confirmScreenState; }
    bool dealMsg() const { return m_dealMsg; }
    int executionValue1() const { return m_executionValue1; }
    const OptionalText &currencyPair() const { return m_currencyPair; }
    std::shared_ptr<const PriceAndQuotationDtos> currentRate() const { return m_currentRate; }
    StatisticViewController *statisticViewController() const { return m_statisticViewController; }
    OrderConfirmDlg *orderConfirmDlg() const { return m_orderConfirmDlg.get(); }
    AlertDlgCtrl *alertCtrl() const { return m_alertCtrl; }
    platform::SerialQueue &placeOrderQueue() { return m_placeOrderQueue; }

    // ---- Controls ----
    QWidget *tabar() const { return m_tabar; }
    QLabel *tabarBackGroundImgView() const { return m_tabarBackGroundImgView; }
    QPushButton *activatePriceVisibleBtn() const { return m_activatePriceVisibleBtn; }
    QMenu *gearMenu() const { return m_gearMenu; }
    QAction *gearMenuItem1() const { return m_gearMenuItem1; }
    QAction *mniCommentChartList() const { return m_mniCommentChartList; }
    ViewHandlerRightClick *viewRightClick() const { return m_viewRightClick; }
    QWidget *statisticViewContainer() const { return m_statisticViewContainer; }
    OrderTypeTabStrip *orderTypeContainerView() const { return m_orderTypeContainerView; }
    CustomContainerView *containerView() const { return m_containerView; }
    CustomContainerView *footerView() const { return m_footerView; }
    CustomClickButton *btnOrder() const { return m_btnOrder; }
    QPushButton *cancel() const { return m_cancel; }
    QCheckBox *remainOrder() const { return m_remainOrder; }
    QCheckBox *confirmScreen() const { return m_confirmScreen; }
    QLabel *lblRemainOrder() const { return m_lblRemainOrder; }
    QLabel *lblConfirmScreen() const { return m_lblConfirmScreen; }
    QLabel *lblPipInfo() const { return m_lblPipInfo; }
    TrackingView *leftFlashView() const { return m_leftFlashView; }
    TrackingView *rightFlashView() const { return m_rightFlashView; }

    // ---- OrderWindowRestorable ----
    qint32 dialogType() const override { return OrderDialogKind::NewOrder; }
    platform::ObjectPtr orderParamSettingForSave() override;

    // ---- PushReceiverHooks (GUI thread, brought by the adapter) ----
    void onRateUpdated(const push::RateRow &rate) override;
    void showDealtMessage(const push::OrderDetails &details) override;

    // ---- StatisticViewDelegate ----
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) override;
    void resetStreming() override;

    // ---- FlashViewDelegate, ViewHandlerRightClickDelegate ----
    // A flash area's click orders (the page's price click reaches the same).
    void mouseLeftClick() override;
    using FlashViewDelegate::mouseLeftClick;
    void flashViewFinishedAnimating(TrackingView *view) override;
    void rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event) override;

    // ---- BaseOrderTypeViewCtrlDelegate ----
    void resizeLayoutAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl) override;
    void updateNextKeyViewListAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, const QList<QWidget *> &views) override;
    void choiceSellBuyAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radioSellBuy) override;
    void choiceCurrencyPairAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, QComboBox *popupCurrencyPair) override;
    void choiceCrossOrderAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radioCrossOrder) override;
    void choiceExecutionConditionAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radio) override;
    void choiceRadioSellBuy2AtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radio) override;
    void validateAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, std::unique_ptr<AlertDlgCtrl> alert) override;
    void loadHourAndMinute() override;
    void makeFirstResponderWithObject(QWidget *object) override;
    std::unique_ptr<OrderRateViewCtrl> getCurrentOrderRateCtrl() override;
    bool isAvaiableCurrentOrderRateCtrl() override;
    OrderRateView2Ctrl *getCurrentOrderRateDONE() override;
    OrderRateView2Ctrl *getCurrentOrderRateOCO1() override;
    OrderRateView2Ctrl *getCurrentOrderRateOCO2() override;
    ActivatePriceOpenOrderVC *getCurrentActivatePriceOpenOrderVC() override;
    RateTrailOpenOrderVC *getCurrentRateTrailOpenOrderVC() override;
    RateTrailOpenOrderVC *getCurrentRateTrail2OpenOrderVC() override;
    void updateLblPipInfo(const QString &text) override;
    std::shared_ptr<OpenOrderParam> getOpenOrderParam() override { return m_openOrderParam; }
    std::shared_ptr<OrderSettings> localOrderSettings() override { return m_localOrderSettings; }
    std::shared_ptr<const PriceAndQuotationDtos> pDto() override { return m_pDto; }
    void setPDto(const std::shared_ptr<const PriceAndQuotationDtos> &dto) override { m_pDto = dto; }
    InputMultiOrderDto &inputOrderDtoFirst() override { return m_inputOrderDtoFirst; }
    InputMultiOrderDto &inputOrderDtoSecond() override { return m_inputOrderDtoSecond; }
    InputMultiOrderDto &inputOrderDtoThird() override { return m_inputOrderDtoThird; }
    std::optional<DateTimeData> &dateTimeData() override { return m_dateTimeData; }
    std::shared_ptr<OrderParamSetting> lstCompositData() override { return m_lstCompositData; }
    void setLstCompositData(const std::shared_ptr<OrderParamSetting> &composite) override { m_lstCompositData = composite; }
    bool isBusyToOrder() override { return m_isBusyToOrder; }
    void setIsBusyToOrder(bool busy) override;
    bool isChoiceNewCurrencyPairFromStreaming() override { return m_isChoiceNewCurrencyPairFromStreaming; }
    void setIsChoiceNewCurrencyPairFromStreaming(bool chosen) override { m_isChoiceNewCurrencyPairFromStreaming = chosen; }
    OptionalText currencyPairIsSelected() override { return m_currencyPairIsSelected; }
    void setCurrencyPairIsSelected(const QString &pairText) override { m_currencyPairIsSelected = pairText; }
    bool isSelectCPairWhenMarketOrTrail() override { return m_isSelectCPairWhenMarketOrTrail; }
    void setIsSelectCPairWhenMarketOrTrail(bool selected) override { m_isSelectCPairWhenMarketOrTrail = selected; }
    bool isActivatePriceVisible() override { return m_isActivatePriceVisible; }

protected:
    void refreshTitleBar() override { refreshTitleBarImages(); }
    void titleBarButtonsMoved() override { updateActivatePriceVisibleBtn(); }
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    struct Opening;
    // Registration steps shared by opening and restoring (the base's, with
    // the order windows' tags and title). False when the registry is full.
    bool registerWindow();
    void windowWillClose();
    void retitleMenuEntryForPair(const QString &pairText);
    void refreshTitleBarImages();
    void buildControls();
    void layOutFooter();
    // ---- page switch steps ----
    void deselectAllOrderTypeView();
    void drawLineBorderContainerView();
    void updateDtoFromTab(int oldTag, int newTag);
    void oldOrderDisappear();
    void newOrderWillLoadData();
    void newOrderDidLoadData();
    void loadActivatePriceVCFromSetting();
    // ---- submission steps ----
    // Ends the busy state and refreshes the header with the latest rate.
    void endBusy();
    // The order waits for its execution (market by page and condition).
    bool isMarketOrderOfPage() const;
    void finishQuietly();
    // The result of the order in its box: a success (dealt or accepted) with
    // the information icon, a refusal with the warning icon.
    void showResultBox(const QString &text, bool success);
    // The order of the page goes out as a composite order.
    bool sendsCompositeOrder() const;

    bool m_loaded = false;
    bool m_closed = false;

    // ---- state ----
    std::shared_ptr<OpenOrderParam> m_openOrderParam;
    std::shared_ptr<OrderParamSetting> m_orderParameSetting;
    std::shared_ptr<OrderSettings> m_localOrderSettings;
    bool m_isActivatePriceVisible = false;
    bool m_remainDialog = false;
    bool m_remainDialogStreaming = false;
    bool m_confirmScreenState = false;
    bool m_dealMsg = false;
    int m_executionValue1 = 0;
    OptionalText m_currencyPair;
    std::shared_ptr<const PriceAndQuotationDtos> m_currentRate;
    std::shared_ptr<const PriceAndQuotationDtos> m_pDto;
    InputMultiOrderDto m_inputOrderDtoFirst;
    InputMultiOrderDto m_inputOrderDtoSecond;
    InputMultiOrderDto m_inputOrderDtoThird;
    std::optional<DateTimeData> m_dateTimeData;
    std::shared_ptr<OrderParamSetting> m_lstCompositData;
    bool m_isBusyToOrder = false;
    bool m_isChoiceNewCurrencyPairFromStreaming = false;
    OptionalText m_currencyPairIsSelected;
    bool m_isSelectCPairWhenMarketOrTrail = false;

    // ---- pages and the values carried between them ----
    std::unique_ptr<BaseOrderTypeViewCtrl> m_pages[6];
    BaseOrderTypeViewCtrl *m_currentOrderTypeViewCtrl = nullptr;
    OptionalText m_executionConditionBeforeMoveToTimeTabOrStreamingTab;
    OptionalText m_dtoSideExceptStreaming;
    OptionalText m_currentExpireType;
    OptionalText m_currentHour;
    OptionalText m_currentMinute;
    std::unique_ptr<OrderRateViewCtrl> m_currentOrderRateViewCtrl;
    QPointer<ActivatePriceOpenOrderVC> m_currentActivatePriceOpenOrderVC;
    QPointer<RateTrailOpenOrderVC> m_currentRateTrailOpenOrderVC;
    QPointer<RateTrailOpenOrderVC> m_currentRateTrail2OpenOrderVC;
    QPointer<OrderRateView2Ctrl> m_currentOrderRateDone;
    QPointer<OrderRateView2Ctrl> m_currentOrderRateOCO1;
    QPointer<OrderRateView2Ctrl> m_currentOrderRateOCO2;

    // ---- submission ----
    std::unique_ptr<OrderConfirmDlg> m_orderConfirmDlg;
    QPointer<AlertDlgCtrl> m_alertCtrl;
    ExecutionWait *m_executionWait = nullptr;

    // ---- controls ----
    QWidget *m_tabar = nullptr;
    QLabel *m_tabarBackGroundImgView = nullptr;
    QPushButton *m_activatePriceVisibleBtn = nullptr;
    QMenu *m_gearMenu = nullptr;
    QAction *m_gearMenuItem1 = nullptr;
    QPointer<QAction> m_mniCommentChartList;
    ViewHandlerRightClick *m_viewRightClick = nullptr;
    QWidget *m_statisticViewContainer = nullptr;
    StatisticViewController *m_statisticViewController = nullptr;
    OrderTypeTabStrip *m_orderTypeContainerView = nullptr;
    CustomContainerView *m_containerView = nullptr;
    CustomContainerView *m_footerView = nullptr;
    CustomClickButton *m_btnOrder = nullptr;
    QPushButton *m_cancel = nullptr;
    QCheckBox *m_remainOrder = nullptr;
    QCheckBox *m_confirmScreen = nullptr;
    QLabel *m_lblRemainOrder = nullptr;
    QLabel *m_lblConfirmScreen = nullptr;
    QLabel *m_lblPipInfo = nullptr;
    QLabel *m_bgOrderType2 = nullptr;
    QLabel *m_bgOrderType3 = nullptr;
    QLabel *m_bgOrderType4 = nullptr;
    TrackingView *m_leftFlashView = nullptr;
    TrackingView *m_rightFlashView = nullptr;
    QList<QLabel *> m_bidFrameLabels;
    QList<QLabel *> m_askFrameLabels;

    // The queue last: its destructor waits for a running order call, which
    // hands its result to the window only while the window is there.
    platform::SerialQueue m_placeOrderQueue{QStringLiteral("Order.PlaceOrder")};
};
