/*
 * Answers the push layer's questions about open screens and windows by translating its kinds and
 * lists into the window registry's classes. Queries look in a snapshot, while changes go to the
 * live registry behind m_windows, which is either owned here or passed in and only pointed to.
 * Window lists are handed out as weak pointers, so holding one keeps no window alive; chart lists
 * hold their charts strongly.
 */
#include "push/receivers/PushReceiverRegistry.h"

namespace {

template <class R>
QList<std::weak_ptr<R>> weakList(const QList<std::shared_ptr<R>> &strong)
{
    QList<std::weak_ptr<R>> out;
    out.reserve(strong.size());
    for (const auto &s : strong)
        out.append(s);
    return out;
}

// Open in the class, as that very receiver.
template <class R>
bool heldIn(const WindowRegistry::Snapshot &snapshot, WindowClass windowClass, const R *receiver)
{
    // Finding the address is not enough: the entry must also be of the asked class and yield this
    // same pointer as its R. A window open as ChangeOrder is therefore not held in Order.
    const WindowRegistry::Entry *entry = snapshot.find(receiver);
    return entry && entry->windowClass == windowClass && entry->facet<R>() == receiver;
}

} // namespace

WindowClass PushReceiverRegistry::windowClassOf(OrderWindowList list)
{
    switch (list) {
    case OrderWindowList::Order:
        return WindowClass::Order;
    case OrderWindowList::RepeatDesignated:
        return WindowClass::RepeatDesignatedOrder;
    case OrderWindowList::Change:
        return WindowClass::ChangeOrder;
    case OrderWindowList::ChangeRepeatDesignated:
        return WindowClass::ChangeRepeatDesignatedOrder;
    }
    // Reached only by a value outside the enumerators, which then counts as Order.
    return WindowClass::Order;
}

// m_windows takes its pointer from m_own, so m_own must stay declared before it in the class.
PushReceiverRegistry::PushReceiverRegistry() : m_own(std::make_unique<WindowRegistry>()), m_windows(m_own.get())
{
}

// m_own stays null: the given registry is not owned and must outlive this view.
PushReceiverRegistry::PushReceiverRegistry(WindowRegistry &windows) : m_windows(&windows)
{
}

PushReceiverRegistry::~PushReceiverRegistry() = default;

PushReceiverRegistry &PushReceiverRegistry::shared()
{
    // Built once, on the first call, even if several threads arrive together.
    static PushReceiverRegistry registry(WindowRegistry::shared());
    return registry;
}

void PushReceiverRegistry::setSelectedTab(int tab)
{
    m_windows->setSelectedTab(tab);
}

int PushReceiverRegistry::selectedTab() const
{
    return snapshot()->selectedTab();
}

bool PushReceiverRegistry::checkExistScreen(ScreenKind kind) const
{
    return snapshot()->hasScreen(int(kind), false);
}

bool PushReceiverRegistry::checkExistInCurrentScreen(ScreenKind kind) const
{
    return snapshot()->hasScreen(int(kind), true);
}

bool PushReceiverRegistry::checkScreenIsMatchCurrency(ScreenKind kind, const QString &symbolCode) const
{
    // The temporary snapshot pointer lives until the full expression ends, so the reference passed
    // on stays valid throughout the search.
    return checkScreenIsMatchCurrency(*snapshot(), kind, symbolCode);
}

bool PushReceiverRegistry::checkScreenIsMatchCurrency(const WindowRegistry::Snapshot &snapshot, ScreenKind kind,
                                                      const QString &symbolCode)
{
    // Other kinds give false even while such a screen is open.
    if (kind != ScreenKind::Chart)
        return false;
    // Every tab is asked: a chart in a tab that is not selected follows its
    // pair too.
    return snapshot.anyScreen<ChartPushReceiver>(
        int(kind), false, [&](const ChartPushReceiver &chart) { return chart.checkScreenIsMatchCurrency(symbolCode); });
}

QList<std::shared_ptr<ChartPushReceiver>> PushReceiverRegistry::chartsShowing(const QString &symbolCode) const
{
    QList<std::shared_ptr<ChartPushReceiver>> out;
    // The loop runs over this call's own list, so matching pointers can be moved out of it; their
    // order is kept.
    for (auto &chart : screens<ChartPushReceiver>())
        if (chart->checkScreenIsMatchCurrency(symbolCode))
            out.append(std::move(chart));
    return out;
}

bool PushReceiverRegistry::addOrderWindow(OrderWindowList list, const std::shared_ptr<OrderWindowPushReceiver> &window)
{
    return m_windows->open<OrderWindowPushReceiver>(windowClassOf(list), window);
}

void PushReceiverRegistry::removeOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window)
{
    // Without the class check, a removal naming the wrong list would close a window held in
    // another one.
    if (heldIn(*snapshot(), windowClassOf(list), window))
        m_windows->close(window);
}

QList<std::weak_ptr<OrderWindowPushReceiver>> PushReceiverRegistry::orderWindows(OrderWindowList list) const
{
    return weakList(snapshot()->windows<OrderWindowPushReceiver>(windowClassOf(list)));
}

bool PushReceiverRegistry::containsOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window) const
{
    return heldIn(*snapshot(), windowClassOf(list), window);
}

bool PushReceiverRegistry::addQuickOrderWindow(const std::shared_ptr<QuickOrderPushReceiver> &window)
{
    return m_windows->open<QuickOrderPushReceiver>(WindowClass::QuickOrder, window);
}

void PushReceiverRegistry::removeQuickOrderWindow(const QuickOrderPushReceiver *window)
{
    if (heldIn(*snapshot(), WindowClass::QuickOrder, window))
        m_windows->close(window);
}

QList<std::weak_ptr<QuickOrderPushReceiver>> PushReceiverRegistry::quickOrderWindows() const
{
    return weakList(snapshot()->windows<QuickOrderPushReceiver>(WindowClass::QuickOrder));
}

bool PushReceiverRegistry::containsQuickOrderWindow(const QuickOrderPushReceiver *window) const
{
    return heldIn(*snapshot(), WindowClass::QuickOrder, window);
}

void PushReceiverRegistry::clear()
{
    // Empties the underlying registry itself, so a view of a passed-in registry also drops what
    // was opened there by other routes.
    m_windows->clear();
}
