#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "app/CVNApplication.h"
#include "chart/ChartModel.h"
#include "chart/TrendlineData.h"
#include "core/AppState.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/UserSetting.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWinNotices.h"
#include "mainwindow/ScreenTypes.h"
#include "mainwindow/WindowRequests.h"
#include "session/LoginInitialDataLoading.h"
#include "ui/WindowOrderedModal.h"

namespace {

AppSession::Options withAreas(AppSession::Options options)
{
    options.installWindowAreas = [](WebService *service) { installChartModel(service); };
    options.setInitialToolTipDelay = [](int milliseconds) {
        if (auto *app = qobject_cast<CVNApplication *>(QCoreApplication::instance()))
            app->setInitialToolTipDelay(milliseconds);
    };
    options.resetWindowAreaStores = [](bool isDefaultSetting) {
        if (isDefaultSetting)
            TrendlineData::sweepout();
        else
            TrendlineData::reset();
    };
    return options;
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
    }
    void startMainWindow(LoginWinCtrl *loginWindow) override
    {
        m_owner->ensureMainWindow()->startMainWindow(loginWindow);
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
    : AppSession(withAreas(std::move(options))), m_mainWindowPart(std::make_unique<MainWindowPart>(this))
{
    registerScreenTypes();
    setMainWindowHandOver(m_mainWindowPart.get());
}

AppDelegate::~AppDelegate()
{
    if (m_mainWinCtr) {
        setWindowRequests(nullptr);
        setMainWinCtr(nullptr);
        OrderDialogsSetting::setMainWindowProvider(nullptr);
        WindowOrderedModal::setMainWindowProvider(nullptr);
        m_mainWinCtr.reset();
    }
    setMainWindowHandOver(nullptr);
}

void AppDelegate::registerScreenTypes()
{
    // Every screen type shows its placeholder until its area registers the
    // screen here (ScreenTypes::registerScreenFactory).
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
    // The alerts' sound and pair lookups; the price alerts' list comes with
    // the chart's alert dialogs (getDataAlert stays unset until then).
    MainWinAlerts::Dependencies alerts;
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
    m_mainWinCtr->setDelegate(this);
    setMainWinCtr(m_mainWinCtr.get());
    setWindowRequests(m_mainWinCtr.get());
    OrderDialogsSetting::setMainWindowProvider([this]() -> QObject * { return m_mainWinCtr.get(); });
    WindowOrderedModal::setMainWindowProvider([this]() -> QWidget * { return m_mainWinCtr.get(); });
    return m_mainWinCtr.get();
}

void AppDelegate::saveWindowAreaSettings()
{
    if (TrendlineData *trendLines = TrendlineData::getInstance())
        trendLines->save();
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
