#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMutex>
#include <QResizeEvent>
#include <QScreen>
#include <atomic>
#include <functional>

#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/UserInfoDto.h"
#include "account/AccountWindows.h"
#include "app/CVNApplication.h"
#include "chartmodel/model/ChartModel.h"
#include "chart/screen/ChartRequestsAnswer.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chart/screen/ChartViewCtr.h"
#include "chartmodel/drawn/TrendlineData.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "core/ServerTime.h"
#include "history/HistoryWindows.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "core/AppState.h"
#include "core/Log.h"
#include "core/OrderDialogsSetting.h"
#include "core/ScreenKind.h"
#include "core/SettingInfo.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/UserSetting.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinDialogs.h"
#include "mainwindow/MainWinNotices.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/HistoryRequests.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "menu/MainMenuCtr.h"
#include "news/NewsDetailWinCtrl.h"
#include "news/NewsWindows.h"
#include "orders/window/OrderWinCtrl.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "platform/Sound.h"
#include "positions/answer/PositionScreens.h"
#include "push/dispatch/PushManager.h"
#include "quickorder/QuickOrderWinCtrl.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatePanelViewCtr.h"
#include "settlement/answer/SettlementWindows.h"
#include "session/LoginInitialDataLoading.h"
#include "settings/SettingsWindows.h"
#include "settings/SoundSettingDlg.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/sound/SoundEffectBackend.h"
#include "ui/kit/WheelFocusRule.h"
#include "ui/kit/WindowOrderedModal.h"

namespace {

// What the window areas use of the session: its service client and the
// push calculation whose lock guards the order and position lists.
class AppSessionServices : public SessionServices
{
public:
    WebService *service() override { return m_service.load(std::memory_order_acquire); }
    Calculation *calculation() override
    {
        AppSession *session = m_session.load(std::memory_order_acquire);
        return session ? session->calculation() : nullptr;
    }
    PushManager *pushManager() override
    {
        AppSession *session = m_session.load(std::memory_order_acquire);
        return session ? session->pushManager() : nullptr;
    }
    void setService(WebService *service) { m_service.store(service, std::memory_order_release); }
    void setSession(AppSession *session) { m_session.store(session, std::memory_order_release); }

private:
    std::atomic<WebService *> m_service{nullptr};
    std::atomic<AppSession *> m_session{nullptr};
};

// One per process, as the delegate: it outlives the delegate's own members,
// since the session takes the areas back from its destructor.
AppSessionServices &appSessionServices()
{
    static AppSessionServices services;
    return services;
}

// The session services, the order windows' answer of the order family and
// the settlement windows' answer of the settlement family,
// while the service client lives.
void installOrderWindows(WebService *service)
{
    appSessionServices().setService(service);
    setSessionServices(service ? &appSessionServices() : nullptr);
    setOrderRequests(service ? &OrderWinCtrl::orderRequestsAnswer() : nullptr);
    // The settlement windows' answer of the settlement family.
    setSettlementRequests(service ? &SettlementWindows::settlementRequestsAnswer() : nullptr);
}

// The quick-order windows' answer of the quick-order family, while the
// service client lives (asking for it lets the saved windows reopen).
void installQuickOrderWindows(WebService *service)
{
    setQuickOrderRequests(service ? &QuickOrderWinCtrl::quickOrderRequestsAnswer() : nullptr);
}

AppSession::Options withAreas(AppSession::Options options)
{
    options.installWindowAreas = [](WebService *service) {
        installChartModel(service);
        installOrderWindows(service);
        // The order and position screens' answer of the positions family.
        setPositionRequests(service ? &positionscreens::positionRequestsAnswer() : nullptr);
        installQuickOrderWindows(service);
        // The history screens' search, while the service client lives.
        setHistoryRequests(service ? &HistoryWindows::historyRequestsAnswer() : nullptr);
        // The chart area's answer of the chart family (the indicator settings window).
        setChartRequests(service ? &chartRequestsAnswer() : nullptr);
        // The news area: the notices window of the notice button.
        setNewsRequests(service ? &NewsWindows::newsRequestsAnswer() : nullptr);
        // The account area's windows; taken back, its state is reset.
        if (!service)
            AccountWindows::accountRequestsAnswer().takeBack();
        setAccountRequests(service ? &AccountWindows::accountRequestsAnswer() : nullptr);
        // The lists' "as of" times: the signed-in user's clock offset.
        setServerTimeOffsetSource(service ? std::function<double()>([service] {
            const std::optional<UserInfoDto> user = service->mUserInfo();
            return user ? user->deltaClientServerTime : 0.0;
        })
                                          : std::function<double()>());
    };
    options.setInitialToolTipDelay = [](int milliseconds) {
        if (auto *app = qobject_cast<CVNApplication *>(QCoreApplication::instance()))
            app->setInitialToolTipDelay(milliseconds);
    };
    options.resetWindowAreaStores = [](bool isDefaultSetting) {
        if (isDefaultSetting)
            TrendlineData::sweepout();
        else
            TrendlineData::reset();
        // The chart templates: an empty list (its defaults come back with the
        // first chart), or the stored one read again at its next use.
        if (isDefaultSetting)
            ChartTemplateStore::setDataTemplates({});
        else
            ChartTemplateStore::saveTemplatesToFile(false);
        // The news article window's remembered frame.
        if (isDefaultSetting)
            NewsDetailsSetting::reset();
        else
            NewsDetailsSetting::loadSetting();
    };
    return options;
}

// The menu bar across the top of the main window, above its bars, as high
// as its menus need.
void placeMenuBar(QMenuBar *bar, MainWinCtr *window, int width)
{
    const int height = bar->sizeHint().height();
    bar->setGeometry(0, 0, width, height);
    bar->raise();
    window->bars().setMenuBarHeight(height);
}

// Keeps the menu bar in its place as the main window is resized.
class MenuBarPlacement : public QObject
{
public:
    MenuBarPlacement(QMenuBar *bar, MainWinCtr *window)
        : QObject(bar)
        , m_bar(bar)
        , m_window(window)
    {
        window->installEventFilter(this);
        placeMenuBar(bar, window, window->width());
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            placeMenuBar(m_bar, m_window, static_cast<QResizeEvent *>(event)->size().width());
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar *m_bar;
    MainWinCtr *m_window;
};

} // namespace

namespace {

MainWinAlerts::PriceAlertList priceAlertsOf(const QList<ChartAlertData::Watched> &watched)
{
    MainWinAlerts::PriceAlertList list;
    for (const ChartAlertData::Watched &w : watched)
        list.append({w.code, w.bid, w.ask, w.alertVal, w.isValid});
    return list;
}

QList<ChartAlertData::Watched> watchedOf(const MainWinAlerts::PriceAlertList &alerts)
{
    QList<ChartAlertData::Watched> list;
    for (const MainWinAlerts::PriceAlert &a : alerts)
        list.append({a.code, a.bid, a.ask, a.alertVal, a.isValid});
    return list;
}

void wirePriceAlerts(MainWinAlerts::Dependencies &alerts)
{
    // The check (push-processing queue) works on a snapshot; what it
    // disarmed reaches the shared records under the list's lock, and the
    // open lists and charts learn of it on the GUI thread.
    struct Snapshot
    {
        QMutex mutex;
        QList<ChartAlertData::Watched> taken;
    };
    auto last = std::make_shared<Snapshot>();
    alerts.getDataAlert = [last] {
        QList<ChartAlertData::Watched> taken = ChartAlertData::snapshotForCheck();
        QMutexLocker lock(&last->mutex);
        last->taken = taken;
        return priceAlertsOf(taken);
    };
    alerts.setDataAlertWithoutRefresh = [last](const MainWinAlerts::PriceAlertList &after) {
        QList<ChartAlertData::Watched> before;
        {
            QMutexLocker lock(&last->mutex);
            before = last->taken;
        }
        if (ChartAlertData::disarmFired(before, watchedOf(after)))
            platform::runOnMain(
                [] { platform::NotificationCenter::defaultCenter().postNotificationName(kAlertFiredNotification); });
    };
}

void installChartLists(bool isDefaultSetting)
{
    // The saved lists (brought into range), or the empty lists of a default
    // user setting; each set posts its notification once.
    SettingInfo *store = SettingInfo::existingSettingInfo();
    const bool saved = store && !isDefaultSetting;
    ChartAlertData::setDataAlert(ChartAlertData::fromStored(saved ? store->getAlertData() : std::nullopt));
    ChartCommentData::setDataComments(ChartCommentData::fromStored(saved ? store->getCommentData() : std::nullopt));
}

} // namespace

// The session's view of the main window: made when the load hands over.
class AppDelegate::MainWindowPart final : public MainWindowHandOver
{
public:
    explicit MainWindowPart(AppDelegate *owner) : m_owner(owner) {}

    void startInitMainWin(const std::shared_ptr<MainWinSetting> &layout, const std::shared_ptr<MenuSetting> &menu,
                          bool isDefaultSetting) override
    {
        m_owner->ensureMainWindow()->startInitMainWin(layout, menu, isDefaultSetting);
        m_owner->ensureMainMenu(menu, isDefaultSetting);
        installChartLists(isDefaultSetting);
    }
    void startMainWindow(LoginWinCtrl *loginWindow) override
    {
        m_owner->ensureMainWindow()->startMainWindow(loginWindow);
        // The background track plays on when it was playing at the last save.
        SoundSettingDlg::playSoundWhenLoadMainWin();
    }
    void getDataNotify() override
    {
        // On the poll thread: the main window's part runs where it must.
        if (MainWinCtr *window = m_owner->mainWinCtr())
            window->getDataNotify();
    }
    void performLogOut() override
    {
        if (MainWinCtr *window = m_owner->mainWinCtr()) {
            // A poll still waiting for the service shows nothing any more.
            window->notices()->stopPolling();
            window->performLogOut();
        }
    }

private:
    AppDelegate *m_owner;
};

AppDelegate::AppDelegate()
    : AppDelegate(Options{})
{
}

AppDelegate::AppDelegate(Options options)
    : AppSession(withAreas(std::move(options))),
      m_mainWindowPart(std::make_unique<MainWindowPart>(this)),
      m_soundBackend(std::make_unique<SoundEffectBackend>()),
      m_wheelFocusRule(std::make_unique<WheelFocusRule>())
{
    platform::setSoundBackend(m_soundBackend.get());
    // The settings windows answer the settings family; the deal and alert
    // sounds pause the sound settings' background track while they play.
    setSettingsRequests(&SettingsWindows::settingsRequestsAnswer());
    if (AppState *state = appState())
        state->setSoundPreview(&SoundSettingDlg::soundPreview());
    registerScreenTypes();
    setMainWindowHandOver(m_mainWindowPart.get());
    appSessionServices().setSession(this);
}

AppDelegate::~AppDelegate()
{
    // Whichever way the program ends, nothing of the push session may reach
    // a window that is being destroyed: it ends before the first one goes.
    endSession();
    if (m_mainMenuCtr) {
        setMenuRequests(nullptr);
        m_mainMenuCtr.reset();
    }
    if (m_mainWinCtr) {
        setShellRequests(nullptr);
        setScreenRequests(nullptr);
        setMainWinCtr(nullptr);
        OrderDialogsSetting::setMainWindowProvider(nullptr);
        WindowOrderedModal::setMainWindowProvider(nullptr);
        m_mainWinCtr.reset();
    }
    setMainWindowHandOver(nullptr);
    appSessionServices().setSession(nullptr);
    if (AppState *state = appState())
        state->setSoundPreview(nullptr);
    setSettingsRequests(nullptr);
    if (platform::soundBackend() == m_soundBackend.get())
        platform::setSoundBackend(nullptr);
}

void AppDelegate::registerScreenTypes()
{
    // Every screen type shows its placeholder until its area registers the
    // screen here (ScreenTypes::registerScreenFactory).
    ScreenTypes::registerScreenFactory(RateListViewCtr::kScreenType, [] { return new RateListViewCtr(); });
    ScreenTypes::registerScreenFactory(RatePanelViewCtr::kScreenType, [] { return new RatePanelViewCtr(); });
    // The order list (0), positions and orders (1), margin status (5) and
    // position summary (9).
    positionscreens::registerScreenTypes();
    // The history screens: types 6, 7, 8 and 14.
    HistoryWindows::registerScreenTypes();
    // The chart screen (type 2) and the settings it starts from (a template).
    ScreenTypes::registerScreenFactory(ChartViewCtr::kScreenType, [] { return new ChartViewCtr(); });
    ScreenTypes::setChartSettingsApplier([](NSBaseViewController *chart, const platform::ObjectPtr &settings) {
        if (auto *screen = qobject_cast<ChartViewCtr *>(chart))
            screen->setSettings(std::dynamic_pointer_cast<ChartSettings>(settings));
    });
    // The news, swap-point list and trading-conditions screens.
    NewsWindows::registerScreenTypes();
    // Every kind has its screen: a kind left out here would open as a
    // placeholder.
    for (ScreenKind kind : kScreenKinds) {
        if (ScreenTypes::hasRegisteredFactory(int(kind)))
            continue;
        writeLog(QStringLiteral("[AppDelegate]"),
                 QStringLiteral("screen type %1 has no factory: it opens as a placeholder").arg(int(kind)), true);
        CVN_ASSERT(ScreenTypes::hasRegisteredFactory(int(kind)), (void)0);
    }
}

MainWinCtr *AppDelegate::ensureMainWindow()
{
    if (m_mainWinCtr)
        return m_mainWinCtr.get();
    MainWinSetting::setMainScreenSizeProvider([]() -> std::optional<QSizeF> {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return QSizeF(screen->availableSize());
        return std::nullopt;
    });
    MainWinCtr::Dependencies deps;
    deps.service = service();
    deps.dataProvider = dataProvider();
    m_mainWinCtr = std::make_unique<MainWinCtr>(deps);
    // The alerts' sound, pair lookups and the shared alert list.
    MainWinAlerts::Dependencies alerts;
    wirePriceAlerts(alerts);
    alerts.playAlertSound = [this] {
        if (AppState *state = appState())
            state->playAlertSound();
    };
    WebService *web = service();
    alerts.symbolText = [web](const QString &code) {
        return web ? web->searchSymbolTextFromCode(code).value_or(QString()) : QString();
    };
    alerts.decimalDigits = [web](const QString &code) {
        const WebService::PairRow pair = web ? web->searchMarketConditionFromCode(code) : nullptr;
        return pair && pair->decimalEffectiveDigit ? pair->decimalEffectiveDigit->toInt() : 0;
    };
    // The repeat-order command opens its window after the notice.
    alerts.openRepeatDesignatedOrder = [window = m_mainWinCtr.get()] {
        window->answers().openRepeatDesignatedOrderClick();
    };
    m_mainWinCtr->alerts()->setDependencies(std::move(alerts));
    // The notice poll compares with, and replaces, the lists the load holds.
    if (LoginInitialDataLoading *load = loginInitialDataLoading()) {
        InitialDataLoader *loader = &load->loader();
        m_mainWinCtr->notices()->setHeldLists(
            [loader] { return std::make_pair(loader->notificationList(), loader->notificationListCustomer()); },
            [loader](const MainWinNotices::NoticeList &company, const MainWinNotices::NoticeList &customer) {
                loader->setNotificationLists(company, customer);
            });
    }
    installNewsArea();
    m_mainWinCtr->setDelegate(this);
    setMainWinCtr(m_mainWinCtr.get());
    // The main window's answers answer the shell and screen families (the
    // toolbar's new-order buttons open the order windows through the order
    // family).
    setShellRequests(&m_mainWinCtr->answers());
    setScreenRequests(&m_mainWinCtr->answers());
    OrderDialogsSetting::setMainWindowProvider([this]() -> QObject * { return m_mainWinCtr.get(); });
    WindowOrderedModal::setMainWindowProvider([this]() -> QWidget * { return m_mainWinCtr.get(); });
    return m_mainWinCtr.get();
}

void AppDelegate::ensureMainMenu(const std::shared_ptr<MenuSetting> &menuSetting, bool isDefaultSetting)
{
    MainWinCtr *window = ensureMainWindow();
    if (!m_mainMenuCtr) {
        auto *bar = new QMenuBar(window);
        new MenuBarPlacement(bar, window);
        m_mainMenuCtr = MainMenuCtr::initMenu(bar);
        MainMenuCtr *menu = m_mainMenuCtr.get();

        // Quitting from the menu is quitting by the main window's close
        // button (the shell family): the confirmation, or the quit setting's
        // choice; the confirmation's answer ends the application through the
        // main window (MainWinCtr::quitApplication).
        setMenuRequests(menu);
        // The sound settings' item opens the settings area's dialog.
        menu->setCommandHandler(5116, [] { SettingsWindows::settingsRequestsAnswer().openSoundSettingScreen(); });
        menuCommandsFollowFamilies();
        // The account windows of the menu.
        for (qint64 tag : AccountWindows::menuTags())
            menu->setCommandHandler(tag, [tag] { AccountWindows::accountRequestsAnswer().openMenuCommand(tag); });
        // The web pages of the menu, fixed and one-time.
        for (const QList<qint64> *tags : {&WebPages::oneTimeUrlTags(), &WebPages::fixedPageTags()})
            for (qint64 tag : *tags)
                menu->setCommandHandler(tag, [tag] {
                    if (WebPages *pages = NewsWindows::newsRequestsAnswer().webPages())
                        pages->openPageOfTag(tag);
                });
    }
    m_mainMenuCtr->setDelegate(&window->answers());
    m_mainMenuCtr->setIsDefaultSetting(isDefaultSetting);
    m_mainMenuCtr->updateSetting(menuSetting ? menuSetting : MenuSetting::initWithDefault());
    // The bar is as high as its menus now: the tab view below it takes its
    // final height before the layout places screens on fractions of it.
    if (QMenuBar *bar = m_mainMenuCtr->menuBar())
        placeMenuBar(bar, window, window->width());
}

void AppDelegate::installNewsArea()
{
    MainWinCtr *window = m_mainWinCtr.get();
    NewsWindows &news = NewsWindows::newsRequestsAnswer();
    // The notices window shows the lists the load holds (the poll replaces
    // them) and reloads after each poll.
    NotificationCtrl::Dependencies notices;
    if (LoginInitialDataLoading *load = loginInitialDataLoading()) {
        InitialDataLoader *loader = &load->loader();
        notices.notificationList = [loader] {
            return loader->notificationList().value_or(NotificationCtrl::NoticeList());
        };
        notices.notificationListCustomer = [loader] {
            return loader->notificationListCustomer().value_or(NotificationCtrl::NoticeList());
        };
    }
    WebService *web = service();
    notices.customerName = [web] {
        const auto user = web ? web->mUserInfo() : std::nullopt;
        return user ? textOrEmpty(user->customerName) : QString();
    };
    news.setNoticeDependencies(std::move(notices));
    window->notices()->setReloadNotices([] { NewsWindows::newsRequestsAnswer().reloadNotices(); });
    // The menu's one-time pages run on the main window's one-time queue.
    WebPages::Dependencies pages;
    pages.getOneTimeServiceWithBlock = [window](std::function<void()> task) {
        window->dialogs()->getOneTimeServiceWithBlock(std::move(task));
    };
    pages.showServiceErrorAlert = [window](const QString &message) {
        window->dialogs()->showServiceErrorAlert(message);
    };
    news.setWebPageDependencies(std::move(pages));
    // The ticker in the main window's strip.
    news.installNewsMarquee(window->newsMarquee());
}

void AppDelegate::menuCommandsFollowFamilies()
{
    if (!m_mainMenuCtr || !m_mainWinCtr)
        return;
    MainMenuCtr *menu = m_mainMenuCtr.get();
    // Standard 6121, horizontal 6122, large 6123.
    for (const auto &[tag, layout] : {std::pair{6121, 1}, std::pair{6122, 2}, std::pair{6123, 3}})
        menu->setMainWindowCommandAvailable(tag, quickOrderRequests().canOpenQuickOrder(layout));
    menu->setMainWindowCommandAvailable(711, positionRequests().canOpenPackageOrder());
    menu->setMainWindowCommandAvailable(712, orderRequests().canShowRepeatDesignatedOrder());
    m_mainWinCtr->bars().followFamilies();
    menu->setMainWindowCommandAvailable(5441, chartRequests().canUseTemplates());
    menu->setMainWindowCommandAvailable(5442, chartRequests().canUseTemplates());
    menu->setMainWindowCommandAvailable(5770, historyRequests().canOpenHistorySearch());
    // The order settings item and the quit item follow the settings and
    // shell families.
    menu->refreshCommandStates();
}

void AppDelegate::serverSavedSettingChanged()
{
    if (m_mainMenuCtr)
        m_mainMenuCtr->commands().serverSavedSettingChanged();
}

void AppDelegate::saveWindowAreaSettings()
{
    ChartAlertData::save();
    ChartCommentData::save();
    if (TrendlineData *trendLines = TrendlineData::getInstance())
        trendLines->save();
    // The floating palette's tool state.
    SettingTrendLineToolBarView::saveSettingForTrendLineTool();
    // The template list without its last-chart entry.
    ChartTemplateStore::saveTemplatesToFile(true);
    NewsDetailsSetting::saveSetting();
}

void AppDelegate::saveSetting()
{
    SettingInfo *store = SettingInfo::existingSettingInfo();
    if (!store || !m_mainWinCtr)
        return;
    std::shared_ptr<UserSetting> user = store->userSetting();
    if (!user)
        user = UserSetting::initWithDefault();
    if (m_mainWinCtr->mainSetting())
        user->mainWinSetting = m_mainWinCtr->mainSetting()->copyValues();
    if (const std::shared_ptr<MenuSetting> menu = m_mainWinCtr->menuSetting())
        user->menuSetting = menu->copyValues();
    if (const std::shared_ptr<SoundSetting> sound = SoundSetting::getSoundSetting())
        user->soundSetting = std::make_shared<SoundSetting>(*sound);
    store->setUserSetting(user);
    if (store->dataWasBackup())
        store->backupUserSettingWithUserId(QString());
    else
        store->saveUserSettingWithUserId(QString());
    store->saveSettingsToFile();
}
