#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <atomic>
#include <functional>

#include "app/CVNApplication.h"
#include "chart/ChartModel.h"
#include "mainwindow/WindowRequests.h"
#include "orders/OrderWinCtrl.h"
#include "orders/OrderWindowServices.h"
#include "push/PushManager.h"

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
    } else {
        setOrderWindowServices(nullptr);
        answers.showOpenOrder = nullptr;
        answers.oneClickOrderWithSymbolCode = nullptr;
        answers.oneClickDotenOrderWithSymbolCode = nullptr;
        answers.isOneClickOrderInFlight = nullptr;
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
    return options;
}

} // namespace

AppDelegate::AppDelegate()
    : AppDelegate(Options{})
{
}

AppDelegate::AppDelegate(Options options)
    : AppSession(withAreas(std::move(options)))
{
    orderServices().setSession(this);
}

AppDelegate::~AppDelegate()
{
    orderServices().setSession(nullptr);
}
