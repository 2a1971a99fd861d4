/*
 * Gives the order windows one process-wide services object: the installed implementation, or a
 * base instance that forwards window questions to the window requests. Callers fetch it through
 * orderWindowServices() at each use, so an installation takes effect without telling them. The
 * base's spread alert also closes a loop through the order settings: ticking its box stores the
 * flag that the order window tests before it asks for the alert again.
 */
#include "orders/OrderWindowServices.h"

#include <QPointer>
#include <QWidget>
#include <atomic>
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/WindowRequests.h"
#include "push/DataProvider.h"
#include "push/OrdersAndPositionsSearch.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"

namespace {

OrderWindowServices g_base;
std::atomic<OrderWindowServices *> g_installed{nullptr};

// Ticking "do not show again" and OK turns the alert off in the order settings.
class SpreadAlertAnswer : public AlertCbDelegate
{
public:
    void actOkClickedWithCbChecked(bool ticked) override
    {
        if (!ticked)
            return;
        const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
        const std::shared_ptr<OrderOperationSettings> current = settings->orderOperation();
        // Changes a copy and then stores it, so code still holding the current shared settings
        // does not see them change underneath it.
        auto changed = current ? std::make_shared<OrderOperationSettings>(*current)
                               : OrderOperationSettings::initWithDefault();
        changed->notDisplayAllowableSpreadAlert = true;
        settings->setOrderOperation(changed);
    }
};

} // namespace

void OrderWindowServices::showAllowableSpreadAlert(QWidget *window)
{
    // Static because the box is shown without blocking: it outlives this call and still needs its
    // delegate when the user answers.
    static SpreadAlertAnswer answer;
    auto *box = new AlertCbDlgCtrl(localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_TITLE")),
                                   localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE")));
    box->setLcAlertCbTitle(localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_DONT_SHOW_AGAIN_MESSAGE")));
    box->setDelegate(&answer);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->showLessModelAlertWindow(window);
}

QWidget *OrderWindowServices::mainWindow()
{
    return windowRequests()->window();
}

void OrderWindowServices::showCommentChartListDlg()
{
    windowRequests()->showCommentChartListDlg();
}

void OrderWindowServices::reloadOrdersAndPositions()
{
    // The base has no service client, so on its own this does nothing; an implementation that
    // overrides service() gets the reload without overriding this method.
    if (WebService *s = service())
        OrdersAndPositionsSearch::reload(*s, *dataProvider(), calculation());
}

OrderWindowServices *orderWindowServices()
{
    OrderWindowServices *s = g_installed.load(std::memory_order_acquire);
    return s ? s : &g_base;
}

// The release store pairs with the acquire load above, so another thread that sees the pointer
// also sees the object fully built. The object must outlive its installation.
void setOrderWindowServices(OrderWindowServices *services)
{
    g_installed.store(services, std::memory_order_release);
}
