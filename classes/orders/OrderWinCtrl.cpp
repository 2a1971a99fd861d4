// The order window's shell: opening and restoring, the registry and the
// menu tag, the first load, showing and closing, attached and detached,
// the floating level, the key window, the title bar of buttons, tooltips,
// colours and the gear menu.
#include "orders/OrderWinCtrl.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include "WebService/MarketConditionLookup.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "orders/ActivatePriceOpenOrderVC.h"
#include "orders/CurrencyPairAndLotNumberViewCtrl.h"
#include "ui/kit/ExecutionWait.h"
#include "orders/OrderLegs.h"
#include "orders/OrderRateView2Ctrl.h"
#include "orders/OrderRateViewCtrl.h"
#include "orders/OrderTypePages.h"
#include "orders/OrderTypeTabStrip.h"
#include "orders/OrderWindowColors.h"
#include "orders/OrderWindowAlerts.h"
#include "orders/RateTrailOpenOrderVC.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/design/DesignSettingData.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"

namespace {

// Shared by the header, the tab strip and layOutFooter(), so changing it moves the footer's
// right-aligned buttons as well.
constexpr int kWindowWidth = 380;
constexpr int kFooterHeight = 70;
constexpr int kTitleButtonWidth = 24;
constexpr int kTitleButtonHeight = 20;

// The menu tags not in use, the next one first.
QStringList &freeTags()
{
    // One mutable list for the whole process, filled on first use with a copy of
    // normalOrderTags(). registerWindow() passes this very list on, while
    // listOfAvailableNormalOrderTag() hands out a copy that callers may change without effect
    // here.
    static QStringList tags = OrderWinCtrl::normalOrderTags();
    return tags;
}

// A control of the window, named as the window's outlet.
template <class T, class Parent>
T *outlet(Parent *parent, const char *name)
{
    // The Qt parent owns the control and deletes it, so the window keeps plain pointers.
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

const QStringList &OrderWinCtrl::normalOrderTags()
{
    static const QStringList tags{QStringLiteral("5900"), QStringLiteral("5901"), QStringLiteral("5902")};
    return tags;
}

QStringList OrderWinCtrl::listOfAvailableNormalOrderTag()
{
    return freeTags();
}

// ---------------------------------------------------------------- opening

OrderWinCtrl *OrderWinCtrl::showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target)
{
    return showOpenOrder(param, target, false);
}

// Opens a new order window, or shows the limit alert and returns null. The steps depend on their
// order: the parameters must be set before registration, which builds the menu title from the
// pair, and before loading, which fills the first leg from them. contentChanged has no effect.
OrderWinCtrl *OrderWinCtrl::showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                          bool contentChanged)
{
    Q_UNUSED(contentChanged)
    registerOrderDialogFactory();
    const auto limitAlert = [target] {
        AlertDlgCtrl box(localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_WINDOW_TITLE")),
                         localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_MESSAGE")));
        box.showAlertWindowWithTarget(target);
    };
    // Checked before construction so that a full registry costs no window. Registration below can
    // still refuse, and that path shows the same alert.
    if (getNumberOfOpenWindows() >= WindowRegistry::limitOf(WindowClass::Order)) {
        limitAlert();
        return nullptr;
    }
    auto *w = new OrderWinCtrl();
    // A null parameter becomes a default one. A given one is shared with the caller, not copied,
    // so later changes by either side are seen by both.
    w->m_openOrderParam = param ? param : std::make_shared<OpenOrderParam>();
    if (!w->registerWindow()) {
        // The controls are not built yet at this point, which is why the destructor and
        // windowWillClose() test the flash views before using them.
        delete w;
        limitAlert();
        return nullptr;
    }
    w->setWindowLevel(kLevelAttached);
    w->loadWindow();
    w->showWindow(target);
    return w;
}

// Recreates a window from its saved record. It comes back registered but neither loaded nor shown:
// showWindow() does both later. When there is no room it writes a log line instead of an alert and
// returns null; a null record also gives null.
OrderWinCtrl *OrderWinCtrl::showOpenOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting,
                                                     QObject *target)
{
    Q_UNUSED(target)
    if (!setting)
        return nullptr;
    auto *w = new OrderWinCtrl();
    // Must be in place before the window loads, because windowDidLoad() and
    // loadOrderOperatorSetting() choose between the saved record and the general settings by
    // testing it.
    w->m_orderParameSetting = setting;
    w->m_openOrderParam = std::make_shared<OpenOrderParam>(OpenOrderParam::initWithParamSetting(*setting));
    if (!w->registerWindow()) {
        writeLog(QStringLiteral("[OrderWinCtrl]"), QStringLiteral("no room to reopen a saved order window"), false);
        delete w;
        return nullptr;
    }
    return w;
}

// Tells the dialog settings how to turn a saved new-order record back into a window. A record of
// another type fails the cast and yields an empty pointer, as does a window that finds no room.
void OrderWinCtrl::registerOrderDialogFactory()
{
    OrderDialogsSetting::registerFactory(OrderDialogKind::NewOrder, [](const platform::ObjectPtr &record) {
        auto setting = std::dynamic_pointer_cast<OrderParamSetting>(record);
        OrderWinCtrl *w = setting ? showOpenOrderWithSetting(setting, nullptr) : nullptr;
        return w ? OrderWindowPtr(w->pushAdapter()) : OrderWindowPtr();
    });
}

// Selects the given pair in the current page as if the user had picked it. Returns false, changing
// nothing, when there is no page, pair view or popup, or when the popup does not list that exact
// text (findText() is case-sensitive by default).
bool OrderWinCtrl::dropCurrencyPair(const QString &currencyPair)
{
    BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl();
    CurrencyPairAndLotNumberViewCtrl *pairView = page ? page->currencyPairAndLotNumberViewCtrl() : nullptr;
    QComboBox *popup = pairView ? pairView->popupCurrencyPair() : nullptr;
    const int index = popup ? popup->findText(currencyPair) : -1;
    if (index < 0)
        return false;
    // Setting the index from code does not emit activated(), which Qt keeps for the user's own
    // choice, so the pair view's selection handler is called directly afterwards.
    popup->setCurrentIndex(index);
    pairView->doSelectionPopupCurrencyPair(popup, false);
    return true;
}

namespace {

// The order windows' answer of the order family.
class OrderWindowsAnswer final : public OrderRequests
{
public:
    void showOpenOrder(const OpenOrderParam &param, QWidget *target) override
    {
        // The copy gives the window parameters of its own, since the caller's reference may end
        // before the window does.
        OrderWinCtrl::showOpenOrder(std::make_shared<OpenOrderParam>(param), target);
    }
    void oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side, const QString &orderQuantity,
                                     const OptionalText &rate, QWidget *parentWindow, int method) override
    {
        OrderWinCtrl::oneClickOrderWithSymbolCode(symbolCode, side, orderQuantity, rate, parentWindow, method);
    }
    void oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side, const QString &orderQuantity,
                                          const OptionalText &rate, QWidget *parentWindow, QObject *inViewCtrl,
                                          int method) override
    {
        OrderWinCtrl::oneClickDotenOrderWithSymbolCode(symbolCode, side, orderQuantity, rate, parentWindow, inViewCtrl,
                                                       method);
    }
    bool isOneClickOrderInFlight() override { return OrderWinCtrl::isOneClickOrderInFlight(); }
};

} // namespace

// Registering the factory here as well lets saved windows be reopened before showOpenOrder() has
// run for the first time. The answer object holds no state and lives until the program ends.
OrderRequests &OrderWinCtrl::orderRequestsAnswer()
{
    registerOrderDialogFactory();
    static OrderWindowsAnswer answer;
    return answer;
}

// Enters the window in the registry under a tag from the free list, with the localized label, a
// colon and the pair as title. False means that the window was not accepted, and both openers then
// delete it.
bool OrderWinCtrl::registerWindow()
{
    const QString pair = m_openOrderParam ? textOrEmpty(m_openOrderParam->currencyPair) : QString();
    return AttachableWindow::registerWindow(
        WindowClass::Order, freeTags(),
        platform::format(QStringLiteral("%@: %@"), localizedString(QStringLiteral("Rate_NormalOrder")), pair));
}

// ---------------------------------------------------------------- the open windows

int OrderWinCtrl::getNumberOfOpenWindows()
{
    return WindowRegistry::shared().snapshot()->count(WindowClass::Order);
}

QList<QPointer<OrderWinCtrl>> OrderWinCtrl::getListOfOrderListWindowController()
{
    // The registry's entries of the class, in the order of opening; each is
    // the window's push adapter.
    QList<QPointer<OrderWinCtrl>> out;
    // Entries that are not push adapters, or whose widget is not an order window, are skipped. The
    // guarded pointers turn null if a window is deleted while a caller still holds the list, so
    // callers test them before use.
    for (const auto &entry : WindowRegistry::shared().snapshot()->windows<OpenWindow>(WindowClass::Order))
        if (auto *adapter = dynamic_cast<PushReceiverAdapter *>(entry.get()))
            if (auto *w = qobject_cast<OrderWinCtrl *>(adapter->widget()))
                out.append(w);
    return out;
}

// Being registered is not enough: a restored window is in the registry before it is shown. Qt also
// counts minimized and covered windows as visible.
bool OrderWinCtrl::isDisplaying()
{
    for (const auto &w : getListOfOrderListWindowController())
        if (w && w->isVisible())
            return true;
    return false;
}

void OrderWinCtrl::refreshUIOfOpenWindows()
{
    for (const auto &w : getListOfOrderListWindowController())
        if (w)
            w->refreshUI();
}

std::optional<QDateTime> OrderWinCtrl::getDateFromString(const QString &text)
{
    return getDateFromString(text, QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
}

std::optional<QDateTime> OrderWinCtrl::getDateFromString(const QString &text, const QString &format)
{
    // The fixed locale keeps day and month names in a format independent of the user's language.
    // Text that does not fit the format, the empty text included, gives no value.
    const QDateTime d = QLocale(QStringLiteral("en_US")).toDateTime(text, format);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// ---------------------------------------------------------------- the window

OrderWinCtrl::OrderWinCtrl(const QString &windowNibName)
    : AttachableWindow(windowNibName)
{
    // Closing deletes the object, so a pointer kept beyond that must be a QPointer, as in
    // getListOfOrderListWindowController().
    setAttribute(Qt::WA_DeleteOnClose);
    m_executionWait = new ExecutionWait(this);
    m_inputOrderDtoFirst = orderlegs::emptyLeg();
    m_inputOrderDtoSecond = orderlegs::emptyLeg();
    m_inputOrderDtoThird = orderlegs::emptyLeg();
}

// Deleting the window without a close event, as after a failed registration, still has to run the
// closing steps; m_closed keeps them from running twice.
OrderWinCtrl::~OrderWinCtrl()
{
    if (!m_closed)
        windowWillClose();
    // The flash views are child widgets, destroyed by the QWidget base after this class's part is
    // gone. Without clearing the delegate they could report to a half-destroyed window.
    if (m_leftFlashView)
        m_leftFlashView->setDelegate(nullptr);
    if (m_rightFlashView)
        m_rightFlashView->setDelegate(nullptr);
    // The pages and the held sub-views go before the controls they sit in.
    m_currentOrderTypeViewCtrl = nullptr;
    m_currentOrderRateViewCtrl.reset();
    for (auto &page : m_pages)
        page.reset();
}

// Builds the window once; later calls do nothing, so both showOpenOrder() and showWindow() may
// call it.
void OrderWinCtrl::loadWindow()
{
    if (m_loaded)
        return;
    // Set before windowDidLoad() runs, because that ends with changeToolTip(), which returns at
    // once while the flag is false.
    m_loaded = true;
    windowDidLoad();
}

// Creates the controls and connects them, leaving texts, colours and most images to
// windowDidLoad() and buildUIFirstLoad(). Creation order matters in the title bar, since Qt stacks
// later siblings above earlier ones.
void OrderWinCtrl::buildControls()
{
    // With CustomizeWindowHint Qt drops its default title-bar hints, so just the title and the
    // close button are requested. Changing flags hides a visible widget, so this belongs before
    // the first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    m_tabar = outlet<QWidget>(this, "tabar");
    m_viewRightClick = new ViewHandlerRightClick(m_tabar);
    m_tabarBackGroundImgView = new QLabel(m_viewRightClick);
    m_tabarBackGroundImgView->setScaledContents(true);
    // Created after the right-click view so that the buttons lie above it and receive their own
    // clicks.
    buildTitleBarButtons(m_tabar, QSize(kTitleButtonWidth, kTitleButtonHeight));
    m_activatePriceVisibleBtn = outlet<QPushButton>(m_tabar, "activatePriceVisibleBtn");
    m_activatePriceVisibleBtn->setFixedSize(kTitleButtonWidth, kTitleButtonHeight);
    m_activatePriceVisibleBtn->setFlat(true);
    // Without this a click on the button would take the keyboard focus from the input field being
    // edited.
    m_activatePriceVisibleBtn->setFocusPolicy(Qt::NoFocus);
    m_gearMenu = new QMenu(this);
    m_gearMenuItem1 = m_gearMenu->addAction(QString());
    m_mniCommentChartList = m_gearMenu->addAction(QString());

    m_statisticViewContainer = outlet<QWidget>(this, "statisticViewContainer");
    m_orderTypeContainerView = new OrderTypeTabStrip(this);
    m_containerView = outlet<CustomContainerView>(this, "containerView");
    m_footerView = outlet<CustomContainerView>(this, "footerView");
    m_lblPipInfo = outlet<QLabel>(this, "lblPipInfo");
    m_lblPipInfo->setTextFormat(Qt::PlainText);
    m_lblPipInfo->hide();

    m_bgOrderType2 = new QLabel(m_footerView);
    m_bgOrderType3 = new QLabel(m_footerView);
    m_bgOrderType4 = new QLabel(m_footerView);
    m_remainOrder = outlet<QCheckBox>(m_footerView, "remainOrder");
    m_lblRemainOrder = new QLabel(m_footerView);
    m_confirmScreen = outlet<QCheckBox>(m_footerView, "confirmScreen");
    m_lblConfirmScreen = new QLabel(m_footerView);
    m_btnOrder = new CustomClickButton(QString(), m_footerView);
    m_btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_btnOrder->setDefault(true);
    m_cancel = outlet<QPushButton>(m_footerView, "cancel");

    // The flash areas serve the streaming page; the other pages leave them hidden.
    m_leftFlashView = outlet<TrackingView>(this, "leftFlashView");
    m_rightFlashView = outlet<TrackingView>(this, "rightFlashView");
    for (TrackingView *v : {m_leftFlashView, m_rightFlashView}) {
        v->hide();
        // Four labels per side, collected in a list so that the text colour of a whole side can be
        // changed in one loop.
        for (int i = 0; i < 4; ++i) {
            auto *l = new QLabel(v);
            l->setTextFormat(Qt::PlainText);
            (v == m_leftFlashView ? m_bidFrameLabels : m_askFrameLabels).append(l);
        }
    }

    connect(m_activatePriceVisibleBtn, &QPushButton::clicked, this, &OrderWinCtrl::clickActivatePriceVisibleBtn);
    connect(m_gearMenuItem1, &QAction::triggered, this, &OrderWinCtrl::clickGearMenuItem1);
    connect(m_mniCommentChartList, &QAction::triggered, this, &OrderWinCtrl::actShowCommentChartList);
    // The order and close buttons go through the flash methods; Escape takes the same path as the
    // close button in keyPressEvent().
    connect(m_btnOrder, &QPushButton::clicked, this, &OrderWinCtrl::makeLeftViewFlash);
    connect(m_cancel, &QPushButton::clicked, this, &OrderWinCtrl::makeRightViewFlash);
    // clicked() is not emitted by setChecked(), so loading the stored states into the boxes does
    // not run these handlers. With toggled() it would.
    connect(m_remainOrder, &QCheckBox::clicked, this, &OrderWinCtrl::clickRemainOrder);
    connect(m_confirmScreen, &QCheckBox::clicked, this, &OrderWinCtrl::clickConfirmOrder);
    layOutFooter();
}

// Places the footer's controls by fixed coordinates. With a width of 380 the close button starts
// at 380 - 10 - 90 = 280 and the order button at 280 - 8 - 120 = 152. Both end at 36 + 26 = 62,
// leaving 8 of the 70 pixels below.
void OrderWinCtrl::layOutFooter()
{
    const int w = kWindowWidth;
    m_footerView->setFixedSize(w, kFooterHeight);
    m_bgOrderType2->setGeometry(1, 1, w - 2, 28);
    m_bgOrderType3->setGeometry(0, 0, 0, 0);
    m_bgOrderType4->setGeometry(0, 0, 0, 0);
    m_remainOrder->setGeometry(10, 6, 18, 18);
    m_lblRemainOrder->setGeometry(30, 6, 160, 18);
    m_confirmScreen->setGeometry(196, 6, 18, 18);
    m_lblConfirmScreen->setGeometry(216, 6, w - 222, 18);
    m_cancel->setGeometry(w - 10 - 90, 36, 90, 26);
    // Reads the close button's position, so that one must be placed first.
    m_btnOrder->setGeometry(m_cancel->x() - 8 - 120, 36, 120, 26);
}

// Runs once from loadWindow(), after the parameters and any saved record are set. Controls come
// first, then the settings copy, then the data and the page, and last the states, images and
// tooltips that depend on them.
void OrderWinCtrl::windowDidLoad()
{
    buildControls();
    m_viewRightClick->setDelegate(this);
    // This window's copy of the order settings, taken at load. buildDataBlock(),
    // loadOrderOperatorSetting() and initTabar() dereference it, so it must exist before they run.
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());

    m_statisticViewController = new StatisticViewController(m_statisticViewContainer);
    m_statisticViewController->setStatisticDelegate(this);
    QWidget *header = m_statisticViewController->view();
    // The header lays itself out: its height is what its rows ask for.
    const int headerHeight = std::max(header->height(), header->sizeHint().height());
    m_statisticViewContainer->setFixedSize(kWindowWidth, headerHeight);
    header->setGeometry(0, 0, kWindowWidth, headerHeight);
    header->show();

    m_orderTypeContainerView->setDelegate(this);
    m_orderTypeContainerView->setFixedWidth(kWindowWidth);
    m_orderTypeContainerView->refreshEnabledTabs();

    // Comes before loadOrderOperatorSetting(), which asks the current page for its type. The empty
    // price text matters just for the streaming page.
    buildDataBlock(QString());
    buildUIFirstLoad();

    auto &center = platform::NotificationCenter::defaultCenter();
    // The block may run on another thread than the window's. invokeMethod() then queues the work
    // to the window's thread, and the pointer is tested again there because the window may have
    // gone in the meantime. windowWillClose() removes both observers.
    QPointer<OrderWinCtrl> self(this);
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification, [self](const platform::Notification &) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] { if (self) self->changeToolTip(); });
    });
    center.addObserver(this, NOTIFICATION_CHANGE_DESIGN_SETTING, [self](const platform::Notification &) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] { if (self) self->applyDesignSetting(); });
    });

    loadOrderOperatorSetting();
    if (m_orderParameSetting)
        loadOrderParamFromSetting();
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // False when the settings hold no operation group.
    m_dealMsg = operation && operation->dealAcceptance;
    m_executionValue1 = m_openOrderParam ? m_openOrderParam->orderCondition : 0;
    m_leftFlashView->setDelegate(this);
    m_rightFlashView->setDelegate(this);
    initTabar();

    setButtonImage(gearButton(), QStringLiteral("gear"), QStringLiteral("gear_click"));
    // The same menu also opens from a right click on the title bar, see rightClickOnView().
    gearButton()->setMenu(m_gearMenu);
    ApplicationFont::setTitleWithAppFont(m_gearMenuItem1, localizedString(QStringLiteral("MenuOrderSetting")));
    m_gearMenuItem1->setToolTip(QString());
    ApplicationFont::setTitleWithAppFont(m_mniCommentChartList,
                                         localizedString(QStringLiteral("CMW_COMMENT_ALERT_LIST_MENU")));
    // Needs the controls to exist already, so it follows the building steps.
    ApplicationFont::applyAppFont(this);
    changeToolTip();
}

// Fills the first leg from the opening parameters and the settings copy, empties the other two and
// selects the page. priceText is used for the streaming page alone.
void OrderWinCtrl::buildDataBlock(const QString &priceText)
{
    m_inputOrderDtoFirst = orderlegs::emptyLeg();
    m_inputOrderDtoSecond = orderlegs::emptyLeg();
    m_inputOrderDtoThird = orderlegs::emptyLeg();
    const OpenOrderParam p = m_openOrderParam ? *m_openOrderParam : OpenOrderParam();
    InputMultiOrderDto &first = m_inputOrderDtoFirst;
    first.orderType = platform::format(QStringLiteral("%ld"), qint64(p.orderCondition));
    // A pair the lookup does not know leaves the code empty instead of stopping the window from
    // opening.
    first.symbolCode = marketConditionLookup()->searchSymbolCodeFromText(textOrEmpty(p.currencyPair)).value_or(QString());
    // The sign decides where the quantity comes from. A missing or non-numeric lot counts as 0,
    // and for 0 or more the given text is kept as it is, so a missing one stays empty. A negative
    // lot asks for the symbol's own default, filled in further down.
    const qint64 lot = p.orderLotNumber ? p.orderLotNumber->toLongLong() : 0;
    if (lot >= 0)
        first.orderQty = textOrEmpty(p.orderLotNumber);
    // This form, limited to "1" and "2", survives for the streaming page alone. Other pages get
    // the raw number below: a side of 0 ends as "1" when streaming and as "0" elsewhere.
    first.side = p.orderBuySell == 2 ? QStringLiteral("2") : QStringLiteral("1");

    int page = p.orderType;
    // A caller may leave the type at 0 and name the page through the condition: type 0 with
    // condition 11 opens the time-specified page, and with 100 the streaming one. A type other
    // than 0 is kept whatever the condition.
    if (page == 0) {
        if (p.orderCondition == 10 || p.orderCondition == 11 || p.orderCondition == 12)
            page = OrderTypePages::kTimeSpecify;
        else if (p.orderCondition == 100)
            page = OrderTypePages::kStreaming;
    }
    // Needs the symbol code set above. When the settings have no row for it, the quantity stays
    // empty.
    if (lot < 0) {
        if (auto row = m_localOrderSettings->getSettingsWithCurrencyCode(first.symbolCode))
            first.orderQty = platform::format(QStringLiteral("%ld"), qint64(row->lotNum.valueNum));
    }
    if (page != OrderTypePages::kStreaming)
        first.side = platform::format(QStringLiteral("%ld"), qint64(p.orderBuySell));
    const auto initial = m_localOrderSettings->orderInitial();
    // The if-done and if-OCO pages have a cross-order default of their own. Without initial
    // settings the value is 0, which gives straddle "0" and openClose "2"; a value of 1 gives "1"
    // in both.
    const qint32 cross = initial ? (page == OrderTypePages::kIfDone || page == OrderTypePages::kIfOco
                                        ? initial->ifDoneOCOCrossOrder
                                        : initial->crossOrder)
                                 : 0;
    first.straddle = platform::format(QStringLiteral("%ld"), qint64(cross));
    first.openClose = cross == 1 ? QStringLiteral("1") : QStringLiteral("2");
    first.orderExpireType = platform::format(QStringLiteral("%ld"), qint64(initial ? initial->expiration : 0));
    // A rate of 0 or less means none was given. Otherwise 1.25 becomes "1.250000", stored as the
    // price for a limit (condition 2) or as the trigger price for a stop (condition 3); under
    // other conditions the rate is not used.
    if (p.rateIndicate > 0) {
        const QString rate = platform::format(QStringLiteral("%f"), p.rateIndicate);
        if (p.orderCondition == 2)
            first.price = rate;
        else if (p.orderCondition == 3)
            first.triggerPrice = rate;
    }
    switch (page) {
    case OrderTypePages::kNormal:
    case OrderTypePages::kTimeSpecify: first.orderSubId = QStringLiteral("1"); break;
    case OrderTypePages::kOco: first.orderSubId = QStringLiteral("11"); break;
    case OrderTypePages::kIfDone: first.orderSubId = QStringLiteral("4"); break;
    case OrderTypePages::kIfOco: first.orderSubId = QStringLiteral("13"); break;
    case OrderTypePages::kStreaming:
        first.orderSubId = QStringLiteral("2");
        // Keeps the condition the window was opened with before the next line replaces it. Opened
        // with condition 100, the window remembers "100" while the leg carries "2". The price set
        // from the indicated rate, if there was one, is overwritten as well.
        m_executionConditionBeforeMoveToTimeTabOrStreamingTab = first.orderType;
        first.orderType = QStringLiteral("2");
        first.price = priceText;
        break;
    default: break;
    }
    // Comes last so that the first leg is complete when the page is selected.
    selectOrderTypeByTag(page);
}

void OrderWinCtrl::buildUIFirstLoad()
{
    orderwindow::paintBackground(this, ColorDataBases::colorTheme());
    setWindowTitle(localizedString(QStringLiteral("ORD_Screen_title")));
    for (QLabel *band : {m_bgOrderType2, m_bgOrderType3, m_bgOrderType4})
        orderwindow::paintBackground(band, ColorDataBases::darkColorTheme());
    for (QWidget *w : {static_cast<QWidget *>(m_lblPipInfo), static_cast<QWidget *>(m_lblRemainOrder),
                       static_cast<QWidget *>(m_lblConfirmScreen)})
        orderwindow::paintText(w, ColorDataBases::colorString());
    orderwindow::paintButton(m_cancel, ColorDataBases::darkColorTheme(), ColorDataBases::colorString());
    m_lblRemainOrder->setText(localizedString(QStringLiteral("ORD_Remain_order_dialog")));
    m_lblConfirmScreen->setText(localizedString(QStringLiteral("ORD_Display_confirm_screen")));
    m_cancel->setText(localizedString(QStringLiteral("button_close")));
    updateOrderButton();
}

void OrderWinCtrl::loadOrderOperatorSetting()
{
    // A saved record takes precedence over the general settings. If neither is there, the three
    // states keep the values they had.
    if (m_orderParameSetting) {
        m_remainDialog = m_orderParameSetting->checkRemainDialog;
        m_remainDialogStreaming = m_orderParameSetting->checkRemainDialogStreaming;
        m_confirmScreenState = m_orderParameSetting->checkShowConfirm;
    } else if (const auto op = m_localOrderSettings->orderOperation()) {
        m_remainDialog = op->orderDlg;
        m_remainDialogStreaming = op->orderDlgStreaming;
        m_confirmScreenState = op->confirmScreen;
    }
    // There may be no current page, since makeOrderTypeViewCtrl() gives null for tags other than
    // kNormal; that counts as not streaming.
    const bool streaming = m_currentOrderTypeViewCtrl
        && m_currentOrderTypeViewCtrl->orderType() == OrderTypePages::kStreaming;
    // On the streaming page the box is shown unchecked, but m_confirmScreenState keeps the stored
    // choice. The order button is refreshed after this, once the box has its new state.
    m_confirmScreen->setChecked(streaming ? false : m_confirmScreenState);
    updateOrderButton();
    loadRemainDialog();
}

void OrderWinCtrl::initTabar()
{
    const auto foreground = m_localOrderSettings->foregroundSetting();
    initTitleBar(foreground && foreground->orderScreen);
}

// ---------------------------------------------------------------- showing

void OrderWinCtrl::showWindow(QObject *sender)
{
    // Does nothing for a window from showOpenOrder(), already loaded there, but builds one
    // restored from a saved record.
    loadWindow();
    applyDesignSetting();
    changeToolTip();
    // Stays empty for a newly opened window; a restored one hands over its saved frame, level and
    // attachment state.
    std::optional<SavedPlacement> saved;
    if (m_orderParameSetting)
        saved = SavedPlacement{m_orderParameSetting->windowFrame, m_orderParameSetting->windowLevel,
                               m_orderParameSetting->isSDI};
    showOverOpener(sender, saved);
    m_containerView->refreshLayer();
    m_footerView->refreshLayer();
}

void OrderWinCtrl::refreshUI()
{
    if (m_statisticViewController)
        m_statisticViewController->refreshUI(m_isBusyToOrder);
}

// ---------------------------------------------------------------- the title bar

void OrderWinCtrl::updateActivatePriceVisibleBtn()
{
    // Sits one pixel left of the gear button, so the gear must have its final place first: with
    // the gear at 350 and a width of 24 this gives 325.
    m_activatePriceVisibleBtn->move(gearButton()->x() - m_activatePriceVisibleBtn->width() - 1,
                                    m_activatePriceVisibleBtn->y());
    // The switched-on image is the same whether or not this is the key window; the switched-off
    // one has a separate inactive form.
    if (m_isActivatePriceVisible)
        setButtonImage(m_activatePriceVisibleBtn, QStringLiteral("trigger_on"), QStringLiteral("trigger_on_click"));
    else
        setButtonImage(m_activatePriceVisibleBtn,
                       isBecomeKey() ? QStringLiteral("trigger") : QStringLiteral("trigger_deactive"),
                       QStringLiteral("trigger_click"));
    // Qt ignores setChecked() on a button that is not checkable. A click on a checkable button
    // also toggles it by itself, so the member is written back to keep the two in step.
    m_activatePriceVisibleBtn->setCheckable(true);
    m_activatePriceVisibleBtn->setChecked(m_isActivatePriceVisible);
    // Lets the page show or hide its activation-rate section by the new state. This also happens
    // when the title bar's images are refreshed, so the page's check must bear repeated calls.
    if (m_currentOrderTypeViewCtrl)
        m_currentOrderTypeViewCtrl->checkValidActivatePriceView();
}

void OrderWinCtrl::clickActivatePriceVisibleBtn()
{
    m_isActivatePriceVisible = !m_isActivatePriceVisible;
    // Must precede the next call, which takes its position from the gear button.
    updateGearButtonFrame();
    updateActivatePriceVisibleBtn();
}

void OrderWinCtrl::refreshTitleBarImages()
{
    const QPixmap background =
        themedImageNamed(isBecomeKey() ? QStringLiteral("title_bg") : QStringLiteral("title_bg_deactive"));
    m_tabarBackGroundImgView->setPixmap(background);
    orderwindow::paintBackground(m_tabar,
                                 isBecomeKey() ? ColorDataBases::darkColorTheme() : ColorDataBases::colorTheme());
    refreshTitleBarButtonImages();
    updateActivatePriceVisibleBtn();
}

// ---------------------------------------------------------------- tooltips, colours, menu

void OrderWinCtrl::changeToolTip()
{
    // The controls used below do not exist before loading.
    if (!m_loaded)
        return;
    m_activatePriceVisibleBtn->setToolTip(QString());
    AttachableWindow::changeToolTip();
    const bool show = TooltipSetting::isShowTooltip();
    // An empty text removes a tooltip in Qt, so switching tooltips off clears the ones set
    // earlier.
    const auto tip = [show](const char *key) { return show ? localizedString(QString::fromLatin1(key)) : QString(); };
    // The tip depends on the confirm box, so it goes stale unless this method runs again after the
    // box changes.
    m_btnOrder->setToolTip(m_confirmScreen->isChecked() ? tip("Order_Button_In_Confirm_State_Tooltip")
                                                        : tip("Open_Order_Button_OK_Tooltip"));
    gearButton()->setToolTip(tip("Gear_Tooltip"));
    m_cancel->setToolTip(tip("Close_Button_Tooltip"));
    if (m_mniCommentChartList)
        m_mniCommentChartList->setToolTip(tip("CMW_COMMENT_ALERT_LIST_TOOLTIP"));
}

void OrderWinCtrl::applyDesignSetting()
{
    if (m_statisticViewController)
        m_statisticViewController->applyDesignSetting();
}

void OrderWinCtrl::setBidFrameTextColor(const QColor &color)
{
    for (QLabel *l : m_bidFrameLabels)
        orderwindow::paintText(l, color);
}

void OrderWinCtrl::setAskFrameTextColor(const QColor &color)
{
    for (QLabel *l : m_askFrameLabels)
        orderwindow::paintText(l, color);
}

void OrderWinCtrl::setDefaultBidFrameTextColor()
{
    // When the design settings hold no colour, the labels keep the one they have.
    if (const auto c = DesignSettingData::getDesignSettingData()->streamming_generalTextColor())
        setBidFrameTextColor(*c);
}

void OrderWinCtrl::setDefaultAskFrameTextColor()
{
    if (const auto c = DesignSettingData::getDesignSettingData()->streamming_generalTextColor())
        setAskFrameTextColor(*c);
}

// Puts the finished side's labels back to the general text colour; the other side may still be
// flashing and is left alone.
void OrderWinCtrl::flashViewFinishedAnimating(TrackingView *view)
{
    if (view == m_leftFlashView)
        setDefaultBidFrameTextColor();
    else if (view == m_rightFlashView)
        setDefaultAskFrameTextColor();
}

void OrderWinCtrl::rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event)
{
    if (view != m_viewRightClick || !event)
        return;
    m_gearMenu->popup(event->globalPosition().toPoint());
}

void OrderWinCtrl::clickGearMenuItem1()
{
    settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(0);
}

void OrderWinCtrl::actShowCommentChartList()
{
    chartRequests().showCommentChartListDlg();
}

void OrderWinCtrl::refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash)
{
    if (m_currentOrderTypeViewCtrl)
        m_currentOrderTypeViewCtrl->refreshStreaming(isBid, isIncrease, newNumberString, needFlash);
}

void OrderWinCtrl::resetStreming()
{
    // Only the streaming page flashes its prices; it stops them itself.
}

// ---------------------------------------------------------------- closing

void OrderWinCtrl::keyPressEvent(QKeyEvent *e)
{
    // Just the plain key closes; Escape with a modifier goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        makeRightViewFlash(); // what the close button does
        return;
    }
    AttachableWindow::keyPressEvent(e);
}

void OrderWinCtrl::closeEvent(QCloseEvent *e)
{
    // The title bar's close button, like the window's own, waits for the order.
    if (m_isBusyToOrder && e->spontaneous()) {
        // spontaneous() is true for events from the window system, so the user cannot close the
        // window while an order is running, whereas a close() from the program still goes through.
        e->ignore();
        return;
    }
    windowWillClose();
    AttachableWindow::closeEvent(e);
}

// Reached from closeEvent() and from the destructor, whichever comes first. It detaches the window
// from whatever could still call it, while the pages themselves stay alive until the destructor.
void OrderWinCtrl::windowWillClose()
{
    if (m_closed)
        return;
    // Set before the clean-up so that a call coming back in during these steps returns at once.
    m_closed = true;
    for (auto &page : m_pages)
        if (page && page->currencyPairAndLotNumberViewCtrl())
            page->currencyPairAndLotNumberViewCtrl()->setDelegate(nullptr);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    m_executionWait->stopWaitting();
    // Empty if the window was never loaded. Both views are created together in buildControls(), so
    // testing one covers the other.
    if (m_leftFlashView) {
        m_leftFlashView->stopFlash();
        m_rightFlashView->stopFlash();
    }
    closeAttachable();
}
