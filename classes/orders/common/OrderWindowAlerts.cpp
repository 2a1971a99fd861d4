/*
 * Shows the allowable-spread warning without blocking the caller and stores the user's wish not to
 * see it again. A function set for tests takes the place of the box. One shared answer object
 * serves the boxes as delegate.
 */
#include "orders/common/OrderWindowAlerts.h"

#include <QWidget>
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"

namespace {

// A function-local static, so it exists by the first use, whichever caller comes first.
std::function<void(QWidget *)> &testAlert()
{
    static std::function<void(QWidget *)> alert;
    return alert;
}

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
        // The change is made on a copy and handed back through the setter; without stored settings
        // it starts from the defaults.
        auto changed =
            current ? std::make_shared<OrderOperationSettings>(*current) : OrderOperationSettings::initWithDefault();
        changed->notDisplayAllowableSpreadAlert = true;
        settings->setOrderOperation(changed);
    }
};

} // namespace

void orderwindow::showAllowableSpreadAlert(QWidget *window)
{
    if (testAlert()) {
        testAlert()(window);
        return;
    }
    // Static because the function returns while the box is still open, and the box calls its
    // delegate later.
    static SpreadAlertAnswer answer;
    auto *box =
        new AlertCbDlgCtrl(localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_TITLE")),
                           localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE")));
    box->setLcAlertCbTitle(localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_DONT_SHOW_AGAIN_MESSAGE")));
    box->setDelegate(&answer);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->showLessModelAlertWindow(window);
}

void orderwindow::setAllowableSpreadAlertForTesting(std::function<void(QWidget *)> alert)
{
    testAlert() = std::move(alert);
}
