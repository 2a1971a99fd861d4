#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <atomic>
#include <functional>

#include "app/CVNApplication.h"
#include "chart/ChartModel.h"
#include "chart/TrendlineData.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/UserSetting.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/ScreenTypes.h"
#include "mainwindow/WindowRequests.h"
#include "orders/OrderWinCtrl.h"
#include "orders/OrderWindowServices.h"
#include "push/PushManager.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatePanelViewCtr.h"
#include "ui/WindowOrderedModal.h"

namespace {

// What the order windows use of the session: its service client and the
// push calculation whose lock guards the order and position lists. The main
// window and the menu answer the rest through the window requests as they
// come.
class SessionOrderWindowServices : public OrderWindowServices
{
public:
    WebService *service() override { return m_service.load(std::memory_order_acquire); }
    Calculation *calculation() override
    {
        AppSession *session = m_session.load(std::memory_order_acquire);
        PushManager *push = session ? session->pushManager() : nullptr;
        return push ? &push->calculator() : nullptr;
    }
    void setService(WebService *service) { m_service.store(service, std::memory_order_release); }
    void setSession(AppSession *session) { m_session.store(session, std::memory_order_release); }

private:
    std::atomic<WebService *> m_service{nullptr};
    std::atomic<AppSession *> m_session{nullptr};
};

// One per process, as the delegate: it outlives the delegate's own members,
// since the session takes the areas back from its destructor.
SessionOrderWindowServices &orderServices()
{
    static SessionOrderWindowServices services;
    return services;
}

// The order windows: their services and their answers of the window
// requests while the service client lives.
void installOrderWindows(WebService *service)
{
    // A drop on another area's window goes to the answer held before ours.
    static std::function<bool(QWidget *, const QString &)> dropOfOtherAreas;
    static bool installed = false;
    orderServices().setService(service);
    WindowRequests::AreaAnswers answers = WindowRequests::areaAnswers();
    if (!installed)
        dropOfOtherAreas = answers.dropCurrencyPair;
    answers.dropCurrencyPair = dropOfOtherAreas;
    if (service) {
        setOrderWindowServices(&orderServices());
        OrderWinCtrl::addWindowRequestAnswers(answers);
        // The order windows a pair dragged out of a rate screen may land on.
        answers.pairDropWindows = [] {
            QList<QWidget *> windows;
            for (const QPointer<OrderWinCtrl> &window : OrderWinCtrl::getListOfOrderListWindowController())
                if (window)
                    windows.append(window.data());
            return windows;
        };
    } else {
        setOrderWindowServices(nullptr);
        answers.showOpenOrder = nullptr;
        answers.oneClickOrderWithSymbolCode = nullptr;
        answers.oneClickDotenOrderWithSymbolCode = nullptr;
        answers.isOneClickOrderInFlight = nullptr;
        answers.pairDropWindows = nullptr;
    }
    installed = service != nullptr;
    WindowRequests::setAreaAnswers(std::move(answers));
}

AppSession::Options withAreas(AppSession::Options options)
{
    options.installWindowAreas = [](WebService *service) {
        installChartModel(service);
        installOrderWindows(service);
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
        if (MainWinCtr *window = m_owner->mainWinCtr())
            window->performLogOut();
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
    orderServices().setSession(this);
    registerScreenTypes();
    setMainWindowHandOver(m_mainWindowPart.get());
}

AppDelegate::~AppDelegate()
{
    orderServices().setSession(nullptr);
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
    ScreenTypes::registerScreenFactory(RateListViewCtr::kScreenType, [] { return new RateListViewCtr(); });
    ScreenTypes::registerScreenFactory(RatePanelViewCtr::kScreenType, [] { return new RatePanelViewCtr(); });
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
