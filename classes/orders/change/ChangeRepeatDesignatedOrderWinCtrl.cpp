// The change window of a repeat order: its class's windows, its page host of
// one change panel, and the frame of a repeat order.
#include "orders/change/ChangeRepeatDesignatedOrderWinCtrl.h"

#include <QLabel>
#include <QPushButton>

#include "WebService/dto/OrderSearchDtos.h"
#include "core/LocalizedText.h"
#include "orders/change/ChangeOrderPageHost.h"
#include "orders/change/ChangeRepeatDesignatedTimedViewCtrl.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/repeat/RepeatDesignatedOrderWinCtrl.h"

namespace {

// The change window's one panel, whatever the order's rows name; the first
// leg keeps the order's repeat interval and end date.
class ChangeRepeatDesignatedOrderPageHost final : public ChangeOrderPageHost
{
public:
    using ChangeOrderPageHost::ChangeOrderPageHost;

protected:
    // The panel fills its end date picker from first.repeatEndDate and later compares the picker
    // with the leg's end date, so the date has to be on the leg before the panel loads.
    void copyOpeningRowExtras(InputMultiOrderDto &first, const OrderSearchDtos &row) override
    {
        first.repeatInterval = row.repeatInterval;
        first.repeatEndDate = row.repeatEndDate;
    }
    // Builds the panel for the one tag this host knows and returns null for the rest. hasPage
    // accepts that same tag and fallbackPage returns it, so the three have to change together: a
    // tag accepted by hasPage but not built here would give a null page.
    std::unique_ptr<BaseOrderTypeViewCtrl> makePage(int tag) override
    {
        if (tag != OrderTypePages::kTimeSpecify)
            return nullptr;
        return std::make_unique<ChangeRepeatDesignatedSpecifyViewCtrl>();
    }
    bool hasPage(int tag) const override { return tag == OrderTypePages::kTimeSpecify; }
    int fallbackPage() const override { return OrderTypePages::kTimeSpecify; }
};

} // namespace

ChangeRepeatDesignatedOrderWinCtrl *ChangeRepeatDesignatedOrderWinCtrl::showOpenOrder(
    const std::shared_ptr<OpenOrderParam> &param, QObject *target, bool contentChanged)
{
    // The static_cast is unchecked. It relies on the windows kept under this WindowClass value
    // being of this type, which holds as long as the factory passed here creates no other class. A
    // null result passes through the cast unchanged.
    return static_cast<ChangeRepeatDesignatedOrderWinCtrl *>(
        openChangeWindow(param, target, contentChanged, WindowClass::ChangeRepeatDesignatedOrder,
                         [] { return new ChangeRepeatDesignatedOrderWinCtrl(); }));
}

bool ChangeRepeatDesignatedOrderWinCtrl::isDisplaying()
{
    return isDisplayingOfClass(WindowClass::ChangeRepeatDesignatedOrder);
}

QList<QPointer<ChangeRepeatDesignatedOrderWinCtrl>> ChangeRepeatDesignatedOrderWinCtrl::
    getListOfOrderListWindowController()
{
    QList<QPointer<ChangeRepeatDesignatedOrderWinCtrl>> out;
    // A window already destroyed leaves a null QPointer, on which qobject_cast gives null, so it
    // is skipped along with windows of another type. The returned entries are QPointers too and
    // can turn null later, so test each before use.
    for (const QPointer<ChangeOrderWinCtrl> &w : windowsOfClass(WindowClass::ChangeRepeatDesignatedOrder))
        if (auto *repeat = qobject_cast<ChangeRepeatDesignatedOrderWinCtrl *>(w.data()))
            out.append(repeat);
    return out;
}

// The base receives a factory, not a finished host: the host is built from the window reference
// passed to the lambda. The lambda captures nothing of this object, whose own part is not yet
// constructed while the base constructor runs.
ChangeRepeatDesignatedOrderWinCtrl::ChangeRepeatDesignatedOrderWinCtrl()
    : ChangeOrderWinCtrl(
        [](OrderWinCtrl &window) { return std::make_unique<ChangeRepeatDesignatedOrderPageHost>(window); })
{
    setObjectName(QStringLiteral("ChangeRepeatDesignatedOrderWinCtrl"));
}

ChangeRepeatDesignatedOrderWinCtrl::~ChangeRepeatDesignatedOrderWinCtrl() = default;

ChangeRepeatDesignatedSpecifyViewCtrl *ChangeRepeatDesignatedOrderWinCtrl::changeRepeatDesignatedSpecifyViewCtrl() const
{
    return qobject_cast<ChangeRepeatDesignatedSpecifyViewCtrl *>(currentOrderTypeViewCtrl());
}

void ChangeRepeatDesignatedOrderWinCtrl::windowDidLoad()
{
    // The base loads first, so that the single tab and its repeat label are applied on top of what
    // it sets up.
    ChangeOrderWinCtrl::windowDidLoad();
    OrderTypeTabStrip *tabs = controls().orderTypeContainerView;
    tabs->showOnlyTab(OrderTypePages::kTimeSpecify);
    tabs->labelTimeOrderType()->setText(localizedString(QStringLiteral("NW_repeatTimeDesignated")));
}

void ChangeRepeatDesignatedOrderWinCtrl::buildUIFirstLoad()
{
    ChangeOrderWinCtrl::buildUIFirstLoad();
    setWindowTitle(localizedString(QStringLiteral("Repeat_ORD_Change_Screen_title")));
    // The null check keeps a repeated call from making a second notice link; the title is simply
    // set again.
    if (!m_lblNotice)
        m_lblNotice = RepeatDesignatedOrderWinCtrl::makeNoticeLink(*this);
}

void ChangeRepeatDesignatedOrderWinCtrl::actNotice()
{
    RepeatDesignatedOrderWinCtrl::showNotice(this);
}
