// The order window's shell: opening and restoring, the registry and the
// menu tag, the first load, showing and closing, attached and detached,
// the floating level, the key window, the title bar of buttons, tooltips,
// colours and the gear menu.
#include "orders/window/OrderWinCtrl.h"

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
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "ui/kit/ExecutionWait.h"
#include "orders/window/OrderPageHost.h"
#include "orders/window/OrderSubmission.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/common/OrderWindowColors.h"
#include "orders/common/OrderWindowAlerts.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "push/cache/CommonUtils.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/design/DesignSettingData.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/ActionAvailability.h"

namespace {

// The window is stacked by hand from these heights: title bar 24, header, tab strip, page, footer
// 70 and a bottom margin of 6.
constexpr int kWindowWidth = 380;
constexpr int kFooterHeight = 70;
constexpr int kTitleButtonWidth = 24;
constexpr int kTitleButtonHeight = 20;
constexpr int kTabarHeight = 24;
constexpr int kBottomMargin = 6;
constexpr int kPipInfoHeight = 22;
// The pip line stands in the first row of its page, right of the pair's
// pop-up (the pages that show it have nothing else there).
constexpr int kPipInfoLeft = 136;

// The menu tags not in use, the next one first.
QStringList &freeTags()
{
    // One list for all order windows, begun as a copy of the full set, so normalOrderTags itself
    // stays unchanged.
    static QStringList tags = OrderWinCtrl::normalOrderTags();
    return tags;
}

// A control of the window, named as the window's outlet.
template <class T, class Parent>
T *outlet(Parent *parent, const char *name)
{
    // The parent owns the control, so nothing here is deleted by hand.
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

// The limit is checked before anything is built, and registerWindow can still refuse afterwards;
// both refusals show the same alert and answer null. The parameter must be in place before
// registering, since the menu title takes its currency pair from it. contentChanged has no effect.
OrderWinCtrl *OrderWinCtrl::showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                          bool contentChanged)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    Q_UNUSED(contentChanged)
    registerOrderDialogFactory();
    const auto limitAlert = [target] {
        AlertDlgCtrl box(localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_WINDOW_TITLE")),
                         localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_MESSAGE")));
        box.showAlertWindowWithTarget(target);
    };
    if (getNumberOfOpenWindows() >= WindowRegistry::limitOf(WindowClass::Order)) {
        limitAlert();
        return nullptr;
    }
    auto *w = new OrderWinCtrl();
    // A null parameter becomes a default one, so the later steps have an object to read.
    w->m_openOrderParam = param ? param : std::make_shared<OpenOrderParam>();
    if (!w->registerWindow()) {
        // The window was never shown or closed, so Qt::WA_DeleteOnClose would not free it. Its
        // destructor does the closing work itself.
        delete w;
        limitAlert();
        return nullptr;
    }
    w->setWindowLevel(kLevelAttached);
    w->loadWindow();
    w->showWindow(target);
    return w;
}

// Answers a window that is registered but neither loaded nor shown: the first showWindow loads it
// and places it from the saved record. A refusal is only logged, without the alert that
// showOpenOrder gives, and null is answered.
OrderWinCtrl *OrderWinCtrl::showOpenOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting, QObject *target)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    Q_UNUSED(target)
    if (!setting)
        return nullptr;
    auto *w = new OrderWinCtrl();
    w->m_memory.setOrderParameSetting(setting);
    w->m_openOrderParam = std::make_shared<OpenOrderParam>(OpenOrderParam::initWithParamSetting(*setting));
    if (!w->registerWindow()) {
        writeLog(QStringLiteral("[OrderWinCtrl]"), QStringLiteral("no room to reopen a saved order window"), false);
        delete w;
        return nullptr;
    }
    return w;
}

void OrderWinCtrl::registerOrderDialogFactory()
{
    // The factory answers the window's push adapter, not the window. A record of another type, or
    // a window that could not be registered, gives an empty pointer.
    OrderDialogsSetting::registerFactory(OrderDialogKind::NewOrder, [](const platform::ObjectPtr &record) {
        auto setting = std::dynamic_pointer_cast<OrderParamSetting>(record);
        OrderWinCtrl *w = setting ? showOpenOrderWithSetting(setting, nullptr) : nullptr;
        return w ? OrderWindowPtr(w->pushAdapter()) : OrderWindowPtr();
    });
}

bool OrderWinCtrl::dropCurrencyPair(const QString &currencyPair)
{
    CVN_ASSERT(platform::isMainThread(), return false);
    BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl();
    CurrencyPairAndLotNumberViewCtrl *pairView = page ? page->currencyPairAndLotNumberViewCtrl() : nullptr;
    QComboBox *popup = pairView ? pairView->popupCurrencyPair() : nullptr;
    // findText matches the whole text and its case by default, so a pair the pop-up does not list
    // gives -1 and the page keeps its present pair.
    const int index = popup ? popup->findText(currencyPair) : -1;
    if (index < 0)
        return false;
    popup->setCurrentIndex(index);
    // Setting the index in code does not emit the combo box's activated signal, so the selection
    // is passed on by hand.
    pairView->doSelectionPopupCurrencyPair(popup, false);
    return true;
}

bool OrderWinCtrl::registerWindow()
{
    // Without a pair the title ends after the colon; choiceCurrencyPair later rewrites the entry
    // in the same format.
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
    // Entries whose adapter does not lead to an OrderWinCtrl are left out. The list holds
    // QPointers because a window may be deleted while a caller still keeps the list, so test each
    // one before use.
    for (const auto &entry : WindowRegistry::shared().snapshot()->windows<OpenWindow>(WindowClass::Order))
        if (auto *adapter = dynamic_cast<PushReceiverAdapter *>(entry.get()))
            if (auto *w = qobject_cast<OrderWinCtrl *>(adapter->widget()))
                out.append(w);
    return out;
}

bool OrderWinCtrl::isDisplaying()
{
    // A window that is open but hidden, as during an order, does not count.
    for (const auto &w : getListOfOrderListWindowController())
        if (w && w->isVisible())
            return true;
    return false;
}

std::optional<QDateTime> OrderWinCtrl::getDateFromString(const QString &text)
{
    return getDateFromString(text, QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
}

std::optional<QDateTime> OrderWinCtrl::getDateFromString(const QString &text, const QString &format)
{
    // The fixed locale keeps the reading of month and day names independent of the user's
    // language. Text that does not fit the format, or a month of 13, gives no value.
    const QDateTime d = QLocale(QStringLiteral("en_US")).toDateTime(text, format);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// ---------------------------------------------------------------- the window

OrderWinCtrl::OrderWinCtrl(const QString &windowNibName)
    : OrderWinCtrl(windowNibName, [](OrderWinCtrl &window) { return std::make_unique<OrderPageHost>(window); })
{
}

// The maker lets another kind of window bring its own page host. It runs inside the constructor,
// before loadWindow has made any control, so the host must not touch m_ui yet.
OrderWinCtrl::OrderWinCtrl(const QString &windowNibName, const PageHostMaker &makePageHost)
    : AttachableWindow(windowNibName)
{
    // Closing also deletes the window, so code that keeps a pointer to it across events needs a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    m_pageHost = makePageHost(*this);
    m_submission = std::make_unique<OrderSubmission>(*this);
}

OrderWinCtrl::~OrderWinCtrl()
{
    // A window deleted without having been closed does its closing work here. It must come before
    // the resets below, since it uses both the page host and the submission.
    if (!m_closed)
        windowWillClose();
    // The flash views are child widgets and outlive this destructor body: QWidget deletes them
    // later, when the delegate part of the window is already gone.
    if (m_ui.leftFlashView)
        m_ui.leftFlashView->setDelegate(nullptr);
    if (m_ui.rightFlashView)
        m_ui.rightFlashView->setDelegate(nullptr);
    // The order call under way ends first, then the pages and the held
    // sub-views go, before the controls they sit in.
    m_submission.reset();
    m_pageHost.reset();
}

void OrderWinCtrl::loadWindow()
{
    if (m_loaded)
        return;
    // Set before windowDidLoad so that a nested call returns at once, and because changeToolTip,
    // which runs during the load, does nothing while the flag is false.
    m_loaded = true;
    windowDidLoad();
}

void OrderWinCtrl::buildControls()
{
    // With CustomizeWindowHint the window gets just the title and the close button named here, and
    // no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    m_ui.tabar = outlet<QWidget>(this, "tabar");
    // Made before the title buttons, its siblings, so it lies below them and gets the clicks that
    // miss them.
    m_ui.viewRightClick = new ViewHandlerRightClick(m_ui.tabar);
    m_ui.tabarBackGroundImgView = new QLabel(m_ui.viewRightClick);
    m_ui.tabarBackGroundImgView->setScaledContents(true);
    buildTitleBarButtons(m_ui.tabar, QSize(kTitleButtonWidth, kTitleButtonHeight));
    m_ui.activatePriceVisibleBtn = outlet<QPushButton>(m_ui.tabar, "activatePriceVisibleBtn");
    m_ui.activatePriceVisibleBtn->setFixedSize(kTitleButtonWidth, kTitleButtonHeight);
    m_ui.activatePriceVisibleBtn->setFlat(true);
    m_ui.activatePriceVisibleBtn->setFocusPolicy(Qt::NoFocus);
    m_ui.gearMenu = new QMenu(this);
    m_ui.gearMenuItem1 = m_ui.gearMenu->addAction(QString());
    m_ui.mniCommentChartList = m_ui.gearMenu->addAction(QString());

    m_ui.statisticViewContainer = outlet<QWidget>(this, "statisticViewContainer");
    m_ui.orderTypeContainerView = new OrderTypeTabStrip(this);
    m_ui.containerView = outlet<CustomContainerView>(this, "containerView");
    m_ui.footerView = outlet<CustomContainerView>(this, "footerView");
    m_ui.lblPipInfo = outlet<QLabel>(this, "lblPipInfo");
    m_ui.lblPipInfo->setTextFormat(Qt::PlainText);
    m_ui.lblPipInfo->hide();

    m_ui.bgOrderType2 = new QLabel(m_ui.footerView);
    m_ui.bgOrderType3 = new QLabel(m_ui.footerView);
    m_ui.bgOrderType4 = new QLabel(m_ui.footerView);
    m_ui.remainOrder = outlet<QCheckBox>(m_ui.footerView, "remainOrder");
    m_ui.lblRemainOrder = new QLabel(m_ui.footerView);
    m_ui.confirmScreen = outlet<QCheckBox>(m_ui.footerView, "confirmScreen");
    m_ui.lblConfirmScreen = new QLabel(m_ui.footerView);
    m_ui.btnOrder = new CustomClickButton(QString(), m_ui.footerView);
    m_ui.btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_ui.btnOrder->setDefault(true);
    m_ui.cancel = outlet<QPushButton>(m_ui.footerView, "cancel");

    // The flash areas serve the streaming page; the other pages leave them hidden.
    m_ui.leftFlashView = outlet<TrackingView>(this, "leftFlashView");
    m_ui.rightFlashView = outlet<TrackingView>(this, "rightFlashView");
    for (TrackingView *v : {m_ui.leftFlashView, m_ui.rightFlashView}) {
        v->hide();
        // Four labels per area, appended to the list of their side; the colour setters then paint
        // a whole side at once.
        for (int i = 0; i < 4; ++i) {
            auto *l = new QLabel(v);
            l->setTextFormat(Qt::PlainText);
            (v == m_ui.leftFlashView ? m_ui.bidFrameLabels : m_ui.askFrameLabels).append(l);
        }
    }

    connect(m_ui.activatePriceVisibleBtn, &QPushButton::clicked, this, &OrderWinCtrl::clickActivatePriceVisibleBtn);
    connect(m_ui.gearMenuItem1, &QAction::triggered, this, &OrderWinCtrl::clickGearMenuItem1);
    connect(m_ui.mniCommentChartList, &QAction::triggered, this, &OrderWinCtrl::actShowCommentChartList);
    enableWhileAvailable(m_ui.gearMenu, m_ui.gearMenuItem1, [] { return settingsRequests().canOpenOrderSettings(); });
    enableWhileAvailable(m_ui.gearMenu, m_ui.mniCommentChartList,
                         [] { return chartRequests().canShowCommentChartList(); });
    connect(m_ui.btnOrder, &QPushButton::clicked, this, [this] { orderButtonClicked(); });
    // The close button and the Escape key share this slot, so both are ignored while an order is
    // under way.
    connect(m_ui.cancel, &QPushButton::clicked, this, &OrderWinCtrl::makeRightViewFlash);
    // The boxes keep the focus; the confirmation box also retitles Order.
    connect(m_ui.remainOrder, &QCheckBox::clicked, this, [this] { m_ui.remainOrder->setFocus(); });
    // clicked is not emitted by setChecked, so this does not run when code changes the box;
    // loadOrderOperatorSetting therefore calls updateOrderButton itself.
    connect(m_ui.confirmScreen, &QCheckBox::clicked, this, [this] {
        updateOrderButton();
        m_ui.confirmScreen->setFocus();
    });
    layOutFooter();
}

// First positions at the standard width: the close button starts at 380 - 10 - 90 = 280 and Order
// at 280 - 8 - 120 = 152. resizeWindowsLayoutWithHeightContainerView repeats the same sums for the
// page's real width.
void OrderWinCtrl::layOutFooter()
{
    const int w = kWindowWidth;
    m_ui.footerView->setFixedSize(w, kFooterHeight);
    m_ui.bgOrderType2->setGeometry(1, 1, w - 2, 28);
    // An empty rectangle keeps these two bands from showing, although they are still painted with
    // the first one.
    m_ui.bgOrderType3->setGeometry(0, 0, 0, 0);
    m_ui.bgOrderType4->setGeometry(0, 0, 0, 0);
    m_ui.remainOrder->setGeometry(10, 6, 18, 18);
    m_ui.lblRemainOrder->setGeometry(30, 6, 160, 18);
    m_ui.confirmScreen->setGeometry(196, 6, 18, 18);
    m_ui.lblConfirmScreen->setGeometry(216, 6, w - 222, 18);
    m_ui.cancel->setGeometry(w - 10 - 90, 36, 90, 26);
    m_ui.btnOrder->setGeometry(m_ui.cancel->x() - 8 - 120, 36, 120, 26);
}

// Runs once, from loadWindow, and the order of its steps matters. The controls come first, then
// the header, whose height the window layout reads back, then the pages, and only then the
// settings, because these depend on which page is on show.
void OrderWinCtrl::windowDidLoad()
{
    buildControls();
    m_ui.viewRightClick->setDelegate(this);
    // A copy taken at load: this window goes on with these values even if the shared settings
    // object changes later.
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());

    m_statisticViewController = new StatisticViewController(m_ui.statisticViewContainer);
    m_statisticViewController->setStatisticDelegate(this);
    QWidget *header = m_statisticViewController->view();
    // The header lays itself out: its height is what its rows ask for.
    const int headerHeight = std::max(header->height(), header->sizeHint().height());
    // The height fixed here is what resizeWindowsLayoutWithHeightContainerView later reads back as
    // the header's height.
    m_ui.statisticViewContainer->setFixedSize(kWindowWidth, headerHeight);
    header->setGeometry(0, 0, kWindowWidth, headerHeight);
    header->show();

    m_ui.orderTypeContainerView->setDelegate(this);
    m_ui.orderTypeContainerView->setFixedWidth(kWindowWidth);
    m_ui.orderTypeContainerView->refreshEnabledTabs();

    buildDataBlock();
    buildUIFirstLoad();

    auto &center = platform::NotificationCenter::defaultCenter();
    // A notification that arrives on another thread is queued to the window's own thread by
    // invokeMethod. The pointer is therefore tested twice: when the notification comes, and again
    // when the queued call runs, as the window may have been deleted in between. windowWillClose
    // removes both observers.
    QPointer<OrderWinCtrl> self(this);
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification, [self](const platform::Notification &) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] {
                if (self)
                    self->changeToolTip();
            });
    });
    center.addObserver(this, NOTIFICATION_CHANGE_DESIGN_SETTING, [self](const platform::Notification &) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] {
                if (self)
                    self->applyDesignSetting();
            });
    });

    loadOrderOperatorSetting();
    // Only a window reopened from a saved record has one; a newly opened window keeps what its
    // parameter gave.
    if (m_memory.orderParameSetting())
        m_memory.loadOrderParamFromSetting();
    m_ui.leftFlashView->setDelegate(this);
    m_ui.rightFlashView->setDelegate(this);
    initTabar();

    setButtonImage(gearButton(), QStringLiteral("gear"), QStringLiteral("gear_click"));
    gearButton()->setMenu(m_ui.gearMenu);
    ApplicationFont::setTitleWithAppFont(m_ui.gearMenuItem1, localizedString(QStringLiteral("MenuOrderSetting")));
    m_ui.gearMenuItem1->setToolTip(QString());
    ApplicationFont::setTitleWithAppFont(m_ui.mniCommentChartList,
                                         localizedString(QStringLiteral("CMW_COMMENT_ALERT_LIST_MENU")));
    ApplicationFont::applyAppFont(this);
    changeToolTip();
}

void OrderWinCtrl::buildDataBlock()
{
    // A window made without an order parameter starts from a default one.
    m_pageHost->buildDataBlock(m_openOrderParam ? *m_openOrderParam : OpenOrderParam(), QString());
}

void OrderWinCtrl::buildUIFirstLoad()
{
    orderwindow::paintBackground(this, ColorDataBases::colorTheme());
    setWindowTitle(localizedString(QStringLiteral("ORD_Screen_title")));
    for (QLabel *band : {m_ui.bgOrderType2, m_ui.bgOrderType3, m_ui.bgOrderType4})
        orderwindow::paintBackground(band, ColorDataBases::darkColorTheme());
    for (QWidget *w : {static_cast<QWidget *>(m_ui.lblPipInfo), static_cast<QWidget *>(m_ui.lblRemainOrder),
                       static_cast<QWidget *>(m_ui.lblConfirmScreen)})
        orderwindow::paintText(w, ColorDataBases::colorString());
    orderwindow::paintButton(m_ui.cancel, ColorDataBases::darkColorTheme(), ColorDataBases::colorString());
    m_ui.lblRemainOrder->setText(localizedString(QStringLiteral("ORD_Remain_order_dialog")));
    m_ui.lblConfirmScreen->setText(localizedString(QStringLiteral("ORD_Display_confirm_screen")));
    m_ui.cancel->setText(localizedString(QStringLiteral("button_close")));
    // The Order button's text depends on the confirmation box, so it is not set among the fixed
    // texts above.
    updateOrderButton();
}

void OrderWinCtrl::loadOrderOperatorSetting()
{
    // A saved record wins over the user's settings. With neither, the memory keeps the choices it
    // already has.
    if (const std::shared_ptr<OrderParamSetting> &record = m_memory.orderParameSetting())
        m_memory.setChoices(record->checkRemainDialog, record->checkRemainDialogStreaming, record->checkShowConfirm);
    else if (const auto op = m_localOrderSettings->orderOperation())
        m_memory.setChoices(op->orderDlg, op->orderDlgStreaming, op->confirmScreen);
    const BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl();
    const bool streaming = page && page->orderType() == OrderTypePages::kStreaming;
    // The streaming page shows the box unticked, but the remembered state is left alone: a
    // remembered tick shows again when adjustFooterForPage leaves that page.
    m_ui.confirmScreen->setChecked(streaming ? false : m_memory.confirmScreenState());
    updateOrderButton();
    m_memory.loadRemainDialog();
}

void OrderWinCtrl::initTabar()
{
    const auto foreground = m_localOrderSettings->foregroundSetting();
    // A missing foreground setting counts as off.
    initTitleBar(foreground && foreground->orderScreen);
}

// ---------------------------------------------------------------- showing

void OrderWinCtrl::showWindow(QObject *sender)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Does nothing for a window from showOpenOrder, which is already loaded; a window reopened
    // from a record is loaded here.
    loadWindow();
    applyDesignSetting();
    changeToolTip();
    std::optional<SavedPlacement> saved;
    // With a saved record the window returns to its former frame, level and attached or detached
    // state; otherwise no placement is handed over.
    if (const std::shared_ptr<OrderParamSetting> &record = m_memory.orderParameSetting())
        saved = SavedPlacement{record->windowFrame, record->windowLevel, record->isSDI};
    showOverOpener(sender, saved);
    m_ui.containerView->refreshLayer();
    m_ui.footerView->refreshLayer();
    // The page was stacked before the window showed, when its controls did
    // not yet tell their sizes in the application's font and style: once
    // they do, it is stacked again, so that no text is cut.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The page is asked for again because another may be on show by the time the queued
            // call runs. With the window as its context, the call is dropped if the window is
            // deleted first.
            if (BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl())
                page->updateLayout();
        },
        Qt::QueuedConnection);
}

void OrderWinCtrl::refreshUI()
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_statisticViewController)
        m_statisticViewController->refreshUI(m_isBusyToOrder);
}

// ---------------------------------------------------------------- the title bar

void OrderWinCtrl::updateActivatePriceVisibleBtn()
{
    // Placed from the gear button's position, one point to its left: with the gear at x = 300 and
    // a width of 24 this gives 275. The gear must therefore have its final place before this runs.
    m_ui.activatePriceVisibleBtn->move(gearButton()->x() - m_ui.activatePriceVisibleBtn->width() - 1,
                                       m_ui.activatePriceVisibleBtn->y());
    // The lit image is the same whether or not the window is key; only the unlit one has a dimmed
    // form for a window that is not key.
    if (m_isActivatePriceVisible)
        setButtonImage(m_ui.activatePriceVisibleBtn, QStringLiteral("trigger_on"), QStringLiteral("trigger_on_click"));
    else
        setButtonImage(m_ui.activatePriceVisibleBtn,
                       isBecomeKey() ? QStringLiteral("trigger") : QStringLiteral("trigger_deactive"),
                       QStringLiteral("trigger_click"));
    // Qt ignores setChecked on a button that is not checkable, so this comes first. The click
    // itself also toggles a checkable button, and setChecked then brings it back in line with
    // m_isActivatePriceVisible.
    m_ui.activatePriceVisibleBtn->setCheckable(true);
    m_ui.activatePriceVisibleBtn->setChecked(m_isActivatePriceVisible);
    // The page's check runs on each call, so also when refreshTitleBarImages redraws the bar and
    // the flag has not changed.
    if (BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl())
        page->checkValidActivatePriceView();
}

void OrderWinCtrl::clickActivatePriceVisibleBtn()
{
    // The flag changes first because the button is drawn from it, and the gear's frame is updated
    // before the button that is placed beside it.
    m_isActivatePriceVisible = !m_isActivatePriceVisible;
    updateGearButtonFrame();
    updateActivatePriceVisibleBtn();
}

void OrderWinCtrl::refreshTitleBarImages()
{
    m_ui.tabarBackGroundImgView->setPixmap(titleBarBackground());
    orderwindow::paintBackground(m_ui.tabar,
                                 isBecomeKey() ? ColorDataBases::darkColorTheme() : ColorDataBases::colorTheme());
    refreshTitleBarButtonImages();
    updateActivatePriceVisibleBtn();
}

// ---------------------------------------------------------------- tooltips, colours, menu

void OrderWinCtrl::changeToolTip()
{
    // Before the load there are no controls to put a tooltip on.
    if (!m_loaded)
        return;
    m_ui.activatePriceVisibleBtn->setToolTip(QString());
    // The base goes first, so the texts set below are the ones that stay on the buttons both of
    // them handle.
    AttachableWindow::changeToolTip();
    // With tooltips turned off, tip answers an empty string, which clears a tooltip set earlier.
    const bool show = TooltipSetting::isShowTooltip();
    const auto tip = [show](const char *key) { return show ? localizedString(QString::fromLatin1(key)) : QString(); };
    m_ui.btnOrder->setToolTip(m_ui.confirmScreen->isChecked() ? tip("Order_Button_In_Confirm_State_Tooltip")
                                                              : tip("Open_Order_Button_OK_Tooltip"));
    gearButton()->setToolTip(tip("Gear_Tooltip"));
    m_ui.cancel->setToolTip(tip("Close_Button_Tooltip"));
    if (m_ui.mniCommentChartList)
        m_ui.mniCommentChartList->setToolTip(tip("CMW_COMMENT_ALERT_LIST_TOOLTIP"));
}

void OrderWinCtrl::applyDesignSetting()
{
    if (m_statisticViewController)
        m_statisticViewController->applyDesignSetting();
}

void OrderWinCtrl::setBidFrameTextColor(const QColor &color)
{
    for (QLabel *l : m_ui.bidFrameLabels)
        orderwindow::paintText(l, color);
}

void OrderWinCtrl::setAskFrameTextColor(const QColor &color)
{
    for (QLabel *l : m_ui.askFrameLabels)
        orderwindow::paintText(l, color);
}

void OrderWinCtrl::setDefaultBidFrameTextColor()
{
    // When the design setting has no general text colour, the labels keep the colour they have.
    if (const auto c = DesignSettingData::getDesignSettingData()->streamming_generalTextColor())
        setBidFrameTextColor(*c);
}

void OrderWinCtrl::setDefaultAskFrameTextColor()
{
    if (const auto c = DesignSettingData::getDesignSettingData()->streamming_generalTextColor())
        setAskFrameTextColor(*c);
}

void OrderWinCtrl::flashViewFinishedAnimating(TrackingView *view)
{
    // Once a flash has ended, the labels of that side go back to the general colour; the other
    // side may still be flashing and is left alone.
    if (view == m_ui.leftFlashView)
        setDefaultBidFrameTextColor();
    else if (view == m_ui.rightFlashView)
        setDefaultAskFrameTextColor();
}

void OrderWinCtrl::rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event)
{
    if (view != m_ui.viewRightClick || !event)
        return;
    // The same menu as the gear button's, opened at the pointer; popup returns at once and does
    // not wait for a choice.
    m_ui.gearMenu->popup(event->globalPosition().toPoint());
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
    if (BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl())
        page->refreshStreaming(isBid, isIncrease, newNumberString, needFlash);
}

void OrderWinCtrl::resetStreming()
{
    // On a page of another type the cast gives null and nothing happens.
    if (auto *streaming = dynamic_cast<StreamingOrderTypeViewCtrl *>(currentOrderTypeViewCtrl()))
        streaming->resetStreaming();
}

// ---------------------------------------------------------------- closing

void OrderWinCtrl::keyPressEvent(QKeyEvent *e)
{
    // Only a plain Escape closes; with a modifier the key goes to the base class. Keypad keys
    // carry a modifier of their own in Qt and so do not match either.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        makeRightViewFlash(); // what the close button does
        return;
    }
    AttachableWindow::keyPressEvent(e);
}

// Only a close that comes from the window system is refused while busy. A close() called by the
// program is not spontaneous and goes through even then, so code that must respect a running order
// has to check the busy flag itself, as makeRightViewFlash does.
void OrderWinCtrl::closeEvent(QCloseEvent *e)
{
    // The title bar's close button, like the window's own, waits for the order.
    if (m_isBusyToOrder && e->spontaneous()) {
        e->ignore();
        return;
    }
    // The parts are shut down before the base handles the event. When the window is then deleted,
    // the destructor finds m_closed set and does not repeat this.
    windowWillClose();
    AttachableWindow::closeEvent(e);
}

void OrderWinCtrl::windowWillClose()
{
    // Both closeEvent and the destructor come here. The flag is set before the work, so a close
    // triggered by one of the steps below returns at once.
    if (m_closed)
        return;
    m_closed = true;
    m_pageHost->windowWillClose();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Ends a wait for an execution, so that it does not go on for a closed window.
    m_submission->executionWait().stopWaitting();
    // The flash views are missing when the window was never loaded, as after a refused
    // registration. Both are made together, so testing the left one is enough.
    if (m_ui.leftFlashView) {
        m_ui.leftFlashView->stopFlash();
        m_ui.rightFlashView->stopFlash();
    }
    closeAttachable();
}

// ---------------------------------------------------------------- pages

void OrderWinCtrl::selectOrderTypeByTag(int tag)
{
    m_pageHost->selectOrderTypeByTag(tag);
}

BaseOrderTypeViewCtrl *OrderWinCtrl::currentOrderTypeViewCtrl() const
{
    // The host can be null: the destructor resets it, and unique_ptr clears its pointer before
    // deleting the object, so a call made while the pages are going gets null. Callers have to
    // test the result.
    return m_pageHost ? m_pageHost->currentOrderTypeViewCtrl() : nullptr;
}

void OrderWinCtrl::selectAtOrderTypeView(CustomOrderTypeView *orderTypeView)
{
    m_pageHost->selectAtOrderTypeView(orderTypeView);
}

void OrderWinCtrl::resizeWindowsLayoutWithHeightContainerView(int height)
{
    Q_UNUSED(height) // the page on show gives the height
    BaseOrderTypeViewCtrl *current = currentOrderTypeViewCtrl();
    // Everything below is measured from the page on show. With a header of 60 and a page of 200,
    // the header starts at 24, the tabs at 84, the page at 112 and the footer at 312, and the
    // window ends up 312 + 70 + 6 = 388 high.
    QWidget *page = current ? current->view() : nullptr;
    const int pageHeight = page ? page->height() : 0;
    // 380 is the least width; a wider page widens all the bands with it.
    int width = kWindowWidth;
    if (page)
        width = std::max(width, page->width());

    int y = 0;
    m_ui.tabar->setGeometry(0, y, width, kTabarHeight);
    m_ui.viewRightClick->setGeometry(0, 0, width, kTabarHeight);
    m_ui.tabarBackGroundImgView->setGeometry(0, 0, width, kTabarHeight);
    // The base's buttons and the activation-rate button to the left of them
    // (the images are not touched here: a page may lay the window out again).
    layOutTitleBarButtons(width, 2);
    m_ui.activatePriceVisibleBtn->move(gearButton()->x() - m_ui.activatePriceVisibleBtn->width() - 1, 2);
    y += kTabarHeight;

    // Read before the size is fixed again, so that only the width changes and the height found at
    // load is kept.
    const int headerHeight = m_ui.statisticViewContainer->height();
    m_ui.statisticViewContainer->setFixedSize(width, headerHeight);
    m_ui.statisticViewContainer->move(0, y);
    if (m_statisticViewController)
        m_statisticViewController->view()->setGeometry(0, 0, width, headerHeight);
    y += headerHeight;
    m_ui.orderTypeContainerView->setGeometry(0, y, width, OrderTypeTabStrip::kTabHeight);
    y += OrderTypeTabStrip::kTabHeight;
    // The pip line of the pages with settlement legs: in the first row of
    // the page, so that the page starts right under its tab as the others.
    const bool pipLine = current && !current->isHiddenLblInfoOnTop();
    // The pip line takes no height of its own: y does not advance for it, and it overlaps the top
    // of the page. At the standard width it is 380 - 136 - 8 = 236 wide.
    m_ui.lblPipInfo->setVisible(pipLine);
    if (pipLine) {
        m_ui.lblPipInfo->setGeometry(kPipInfoLeft, y + 4, width - kPipInfoLeft - 8, kPipInfoHeight - 4);
        m_ui.lblPipInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_ui.containerView->setGeometry(0, y, width, pageHeight);
    y += pageHeight;
    m_ui.footerView->setGeometry(0, y, width, kFooterHeight);
    // setGeometry cannot go beyond the fixed size that layOutFooter set, so the fixed width has to
    // change too when a page is wider.
    m_ui.footerView->setFixedWidth(width);
    // The line shares its place with the page's container and has to lie above it to be seen.
    if (pipLine)
        m_ui.lblPipInfo->raise();
    m_ui.bgOrderType2->setGeometry(1, 1, width - 2, 28);
    // The close button moves first, because Order is placed from its left edge.
    m_ui.cancel->move(width - 10 - m_ui.cancel->width(), m_ui.cancel->y());
    m_ui.btnOrder->move(m_ui.cancel->x() - 8 - m_ui.btnOrder->width(), m_ui.btnOrder->y());
    y += kFooterHeight;
    // resize() keeps the top-left corner: the window grows or shrinks downward.
    setFixedSize(width, y + kBottomMargin);
    // Drawn last, when the tabs and the container have their final frames.
    m_pageHost->drawLineBorderContainerView();
    update();
}

// Carries a new pair to each part that shows or follows it: the menu entry, the window's own
// field, the push adapter and the header. The adapter and the header are skipped while they do not
// exist.
void OrderWinCtrl::choiceCurrencyPair(const QString &title)
{
    retitleMenuEntry(
        platform::format(QStringLiteral("%@: %@"), localizedString(QStringLiteral("Rate_NormalOrder")), title));
    m_currencyPair = title;
    if (pushAdapter()) {
        // A title without a known symbol code gives the adapter an empty code together with the
        // title.
        const QString code = marketConditionLookup()->searchSymbolCodeFromText(title).value_or(QString());
        pushAdapter()->setCurrencyPair(code, title);
    }
    if (m_statisticViewController) {
        m_statisticViewController->setCurrencyPair(title);
        m_statisticViewController->labelCurrencyPair()->setText(title);
        // The header is filled at once from the rate information found for the new pair, without
        // waiting for the next rate to arrive.
        m_statisticViewController->presentModifiedValues(CommonUtils::findRateInformationFromSymbolText(title), false,
                                                         false, false);
        m_statisticViewController->resetIcons();
    }
}

// ---------------------------------------------------------------- the memory

platform::ObjectPtr OrderWinCtrl::orderParamSettingForSave()
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    // Called for its effect on the memory's record and not for a result, so it has to run before
    // the record is handed out.
    m_memory.getOrderParamSetting();
    return m_memory.orderParameSetting();
}

// ---------------------------------------------------------------- the footer

void OrderWinCtrl::adjustFooterForPage(int oldTag, int newTag)
{
    // Back from the streaming page: the confirmation box as it was.
    if (oldTag == OrderTypePages::kStreaming) {
        // Also matters when both tags are the streaming page: the remembered tick is put back
        // first and then saved again below. Without this step the forced untick would be saved as
        // the user's choice.
        m_ui.confirmScreen->setEnabled(true);
        m_ui.confirmScreen->setChecked(m_memory.confirmScreenState());
        orderwindow::paintText(m_ui.lblConfirmScreen, ColorDataBases::colorString());
    }
    // The streaming page orders by a click on a price, without confirmation.
    if (newTag == OrderTypePages::kStreaming) {
        // The state is saved before the box is cleared. A ticked box on the normal page is
        // remembered as ticked, shows unticked and disabled here, and comes back ticked on
        // leaving.
        m_memory.setConfirmScreenState(m_ui.confirmScreen->isChecked());
        m_ui.confirmScreen->setChecked(false);
        m_ui.confirmScreen->setEnabled(false);
        orderwindow::paintText(m_ui.lblConfirmScreen, ColorDataBases::colorStringDisable());
        // On this page the Order button is out of use; a click on a price reaches the same order
        // path through mouseLeftClick.
        m_ui.btnOrder->setEnabled(false);
    } else {
        m_ui.btnOrder->setEnabled(true);
    }
}

void OrderWinCtrl::orderButtonClicked()
{
    m_submission->makeLeftViewFlash();
}

void OrderWinCtrl::makeRightViewFlash()
{
    // The window must stay until the order under way has ended and the busy flag is cleared.
    if (m_isBusyToOrder)
        return;
    close();
}

void OrderWinCtrl::updateOrderButton()
{
    // The button does not exist until buildControls has run.
    if (!m_ui.btnOrder)
        return;
    orderwindow::paintButton(m_ui.btnOrder, ColorDataBases::darkColorTheme(), ColorDataBases::colorString());
    m_ui.btnOrder->setText(localizedString(m_ui.confirmScreen->isChecked()
                                               ? QStringLiteral("Order_Button_In_Confirm_State")
                                               : QStringLiteral("ORD_Order")));
    // The tooltip follows the confirmation box just as the text does, so both change together.
    changeToolTip();
}

void OrderWinCtrl::updateRate(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    if (!rate)
        return;
    // Kept before the checks below, so the latest rate is stored even when there is no page or
    // header to show it.
    m_currentRate = rate;
    BaseOrderTypeViewCtrl *page = currentOrderTypeViewCtrl();
    CurrencyPairAndLotNumberViewCtrl *pair = page ? page->currencyPairAndLotNumberViewCtrl() : nullptr;
    if (!pair || !pair->popupCurrencyPair() || !m_statisticViewController)
        return;
    // The header is redrawn only when the rate belongs to the pair chosen on the page; the busy
    // flag goes along with it.
    if (textOrEmpty(rate->currpairText) == pair->popupCurrencyPair()->currentText())
        m_statisticViewController->refreshUI(m_isBusyToOrder);
}

QString OrderWinCtrl::orderAcceptedMessage() const
{
    return ExecutionWait::acceptedMessage();
}

void OrderWinCtrl::orderOut()
{
    // An attached window is released from its parent before it is hidden. This only hides: the
    // window, its page and its submission live on, and bringToFront can show it again.
    if (isChildOfParent())
        attachToParent(false);
    hide();
}

void OrderWinCtrl::bringToFront(bool reshowFirst)
{
    // A detached window is not shown anew through the base, even when asked; it is only shown,
    // raised and activated below.
    if (reshowFirst && !isSDI())
        reshow();
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- the parts' delegates

void OrderWinCtrl::orderProcessing()
{
    m_submission->orderProcessing();
}

void OrderWinCtrl::clickBackOrderConfirm()
{
    m_submission->clickBackOrderConfirm();
}

void OrderWinCtrl::mouseLeftClick()
{
    // A click on a flash area takes the same way as the Order button, so the submission's handling
    // of a second order applies to it as well.
    orderButtonClicked();
}

void OrderWinCtrl::onRateUpdated(const push::RateRow &rate)
{
    CVN_ASSERT(platform::isMainThread(), return );
    updateRate(rate);
}

void OrderWinCtrl::showDealtMessage(const push::OrderDetails &details)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Only handed on, because the wait for an execution belongs to the submission.
    m_submission->showDealtMessage(details);
}
