// The repeat-order window: opening and restoring, the class's windows, its
// page host of one panel, the frame of a repeat order and its notice.
#include "orders/repeat/RepeatDesignatedOrderWinCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/TextHelpers.h"
#include "orders/window/OrderPageHost.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/common/OrderWindowColors.h"
#include "orders/repeat/RepeatDesignatedTimedViewCtrl.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomContainerView.h"

namespace {

// The new repeat-order window's one panel, for every order type it is
// opened with.
class RepeatDesignatedOrderPageHost final : public OrderPageHost
{
public:
    using OrderPageHost::OrderPageHost;

protected:
    // Any tag but the time-specified one gets a null page. hasPage and fallbackPage name the same
    // tag, so the three have to change together.
    std::unique_ptr<BaseOrderTypeViewCtrl> makePage(int tag) override
    {
        if (tag != OrderTypePages::kTimeSpecify)
            return nullptr;
        return std::make_unique<RepeatDesignatedSpecifyViewCtrl>();
    }
    bool hasPage(int tag) const override { return tag == OrderTypePages::kTimeSpecify; }
    int fallbackPage() const override { return OrderTypePages::kTimeSpecify; }
};

// Serves both refusals in showOpenOrder: the count taken before a window is built and the
// registration that fails afterwards.
void limitAlert(QObject *target)
{
    AlertDlgCtrl box(localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_WINDOW_TITLE")),
                     localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_MESSAGE")));
    box.showAlertWindowWithTarget(target);
}

// The window's background by firm, where the firm has one of its own.
std::optional<QColor> firmBackground()
{
    // An empty result tells buildUIFirstLoad to leave the background as the base class made it.
    // The firms are asked in turn and the first match decides.
    const bool blue = isBlueTheme();
    if (isMainBrokerBuild())
        return blue ? QColor(52, 95, 130) : QColor(239, 239, 239);
    // The second firm's dark background is for the blue theme only: under
    // the white theme's dark texts it would not read.
    if (isSecondBrokerBuild())
        return blue ? std::optional<QColor>(QColor(38, 38, 38)) : std::nullopt;
    if (isThirdBrokerBuild())
        return blue ? QColor(91, 92, 96) : QColor(247, 247, 247);
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------- opening

RepeatDesignatedOrderWinCtrl *RepeatDesignatedOrderWinCtrl::showOpenOrder(const std::shared_ptr<OpenOrderParam> &param,
                                                                          QObject *target, bool contentChanged)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    Q_UNUSED(contentChanged)
    registerOrderDialogFactory();
    // Also when the last session brought back more than the limit.
    if (getNumberOfOpenWindows() >= WindowRegistry::limitOf(WindowClass::RepeatDesignatedOrder)) {
        limitAlert(target);
        return nullptr;
    }
    // Built after the count has passed, so an ordinary refusal creates no window at all.
    auto *w = new RepeatDesignatedOrderWinCtrl();
    // Null parameters become a default OpenOrderParam, so the window holds a parameter object in
    // either case.
    w->setOpenOrderParam(param ? param : std::make_shared<OpenOrderParam>());
    // Registration can still refuse after the count above. The window is neither loaded nor shown
    // at this point, so it can be deleted directly, and the customer sees the same box.
    if (!w->registerRepeatWindow()) {
        delete w;
        limitAlert(target);
        return nullptr;
    }
    w->setWindowLevel(kLevelAttached);
    w->loadWindow();
    w->showWindow(target);
    return w;
}

RepeatDesignatedOrderWinCtrl *RepeatDesignatedOrderWinCtrl::showOpenOrderWithSetting(
    const std::shared_ptr<OrderParamSetting> &setting, QObject *target)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    // The target plays no part because a restored window is not shown here.
    Q_UNUSED(target)
    if (!setting)
        return nullptr;
    auto *w = new RepeatDesignatedOrderWinCtrl();
    w->setOrderParameSetting(setting);
    w->setOpenOrderParam(std::make_shared<OpenOrderParam>(OpenOrderParam::initWithParamSetting(*setting)));
    // Every window of the last session comes back, beyond the limit too.
    const WindowRegistry::LimitWaiver restoring(WindowClass::RepeatDesignatedOrder);
    // The waiver above is a local object and has to be alive during this call. With registration
    // moved out of its scope, the limit would apply to saved windows again.
    if (!w->registerRepeatWindow()) {
        // A failed restore goes to the log without a box, since no customer action is waiting for
        // an answer.
        writeLog(QStringLiteral("[RepeatDesignatedOrderWinCtrl]"), QStringLiteral("a saved window was not reopened"),
                 false);
        delete w;
        return nullptr;
    }
    // Unlike showOpenOrder, this returns the window registered but neither loaded nor shown.
    return w;
}

void RepeatDesignatedOrderWinCtrl::registerOrderDialogFactory()
{
    OrderDialogsSetting::registerFactory(OrderDialogKind::RepeatOrder, [](const platform::ObjectPtr &record) {
        // A null record or one of another type gives a null setting. That, like a window that
        // could not be registered, ends as an empty OrderWindowPtr.
        auto setting = std::dynamic_pointer_cast<OrderParamSetting>(record);
        RepeatDesignatedOrderWinCtrl *w = setting ? showOpenOrderWithSetting(setting, nullptr) : nullptr;
        // The order-dialog memory receives the window's push adapter, not the widget itself.
        return w ? OrderWindowPtr(w->pushAdapter()) : OrderWindowPtr();
    });
}

bool RepeatDesignatedOrderWinCtrl::registerRepeatWindow()
{
    // One list shared by the windows of this class, static so that it outlives the call.
    static QStringList noMenuTags;
    return AttachableWindow::registerWindow(WindowClass::RepeatDesignatedOrder, noMenuTags,
                                            localizedString(QStringLiteral("RTD_ORD_Screen_title")));
}

int RepeatDesignatedOrderWinCtrl::getNumberOfOpenWindows()
{
    // Counts registered windows, shown or not, so a restored window takes up a place before it
    // appears on screen.
    return WindowRegistry::shared().snapshot()->count(WindowClass::RepeatDesignatedOrder);
}

QList<QPointer<RepeatDesignatedOrderWinCtrl>> RepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController()
{
    // Registry entries are adapters, so the widget is reached through each one. Entries that fail
    // either cast are left out. The QPointers turn null when a window is destroyed, so test each
    // before use.
    QList<QPointer<RepeatDesignatedOrderWinCtrl>> out;
    for (const auto &entry :
         WindowRegistry::shared().snapshot()->windows<OpenWindow>(WindowClass::RepeatDesignatedOrder))
        if (auto *adapter = dynamic_cast<PushReceiverAdapter *>(entry.get()))
            if (auto *w = qobject_cast<RepeatDesignatedOrderWinCtrl *>(adapter->widget()))
                out.append(w);
    return out;
}

// ---------------------------------------------------------------- the window

RepeatDesignatedOrderWinCtrl::RepeatDesignatedOrderWinCtrl()
    : OrderWinCtrl(QStringLiteral("RepeatDesignatedOrderWinCtrl"),
                   [](OrderWinCtrl &window) { return std::make_unique<RepeatDesignatedOrderPageHost>(window); })
{
}

RepeatDesignatedOrderWinCtrl::~RepeatDesignatedOrderWinCtrl() = default;

RepeatDesignatedSpecifyViewCtrl *RepeatDesignatedOrderWinCtrl::repeatDesignatedSpecifyViewCtrl() const
{
    // Null as well when the current page is of another class.
    return qobject_cast<RepeatDesignatedSpecifyViewCtrl *>(currentOrderTypeViewCtrl());
}

void RepeatDesignatedOrderWinCtrl::windowDidLoad()
{
    // The base goes first because the lines below change controls that it has prepared.
    OrderWinCtrl::windowDidLoad();
    const Controls &ui = controls();
    ui.orderTypeContainerView->showOnlyTab(OrderTypePages::kTimeSpecify);
    ui.orderTypeContainerView->labelTimeOrderType()->setText(
        localizedString(QStringLiteral("NW_repeatTimeDesignated")));
    // No keep-open box: the window stays open after every order.
    ui.remainOrder->hide();
    ui.lblRemainOrder->hide();
    // Hiding the box does not set the flag, so it is set here; with the box hidden the customer
    // cannot clear it.
    setIsRemainOrder(true);
}

void RepeatDesignatedOrderWinCtrl::buildUIFirstLoad()
{
    // Has to come before makeNoticeLink, which measures the footer's Order button.
    OrderWinCtrl::buildUIFirstLoad();
    setWindowTitle(localizedString(QStringLiteral("RTD_ORD_Screen_title")));
    if (const std::optional<QColor> background = firmBackground())
        orderwindow::paintBackground(this, background);
    // The test keeps a repeated call from laying a second link over the first.
    if (!m_lblNotice)
        m_lblNotice = makeNoticeLink(*this);
}

QPushButton *RepeatDesignatedOrderWinCtrl::makeNoticeLink(OrderWinCtrl &window)
{
    const Controls &ui = window.controls();
    // The footer is the link's parent and deletes it, so the window's pointer does not own it.
    auto *link = new QPushButton(localizedString(QStringLiteral("ORD_Display_notice")), ui.footerView);
    link->setObjectName(QStringLiteral("lblNotice"));
    link->setFlat(true);
    link->setFocusPolicy(Qt::NoFocus);
    link->setCursor(Qt::PointingHandCursor);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    orderwindow::paintText(link, ColorDataBases::colorString());
    // Left of the Order button, its text against the right edge.
    const int width = std::max(0, ui.btnOrder->x() - 8 - 10);
    // The place is taken once from the button's present geometry, so the button must already be in
    // position.
    link->setGeometry(10, ui.btnOrder->y(), width, ui.btnOrder->height());
    link->setStyleSheet(QStringLiteral("text-align: right; border: none; background: transparent;"));
    // The window is the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(link, &QPushButton::clicked, &window, [w = &window] { showNotice(w); });
    // Qt keeps a child hidden when it is added to a parent already on screen, hence the explicit
    // show.
    link->show();
    return link;
}

void RepeatDesignatedOrderWinCtrl::showNotice(QWidget *window)
{
    AlertDlgCtrl box(localizedString(QStringLiteral("ORD_STG_OPERATION_REPEAT_TIME_DESIGNATED_TITLE")),
                     localizedString(QStringLiteral("ORD_STG_OPERATION_REPEAT_TIME_DESIGNATED_DIALOG_SHORT_MESSAGE")));
    box.showAlertWindow(window);
}

void RepeatDesignatedOrderWinCtrl::actNotice()
{
    showNotice(this);
}

QString RepeatDesignatedOrderWinCtrl::orderAcceptedMessage() const
{
    // The two texts are joined in this order with a line break between them.
    return platform::format(QStringLiteral("%@%@%@"),
                            localizedString(QStringLiteral("ORD_Confirm_message_not_normal_1")), QStringLiteral("\n"),
                            localizedString(QStringLiteral("ORD_Confirm_message_not_normal_2")));
}
