/*
 * Records which screens, windows and dialogs take pushed data, and answers the dispatch with
 * snapshots taken under one mutex. Entries pair a weak pointer, which tells whether the receiver
 * still lives, with a raw address, which identifies it. Dead entries are skipped on lookup and
 * swept out when something is removed from the same list. The mutex is not recursive, so public
 * methods that build on screenEntries() or single() must not hold it when they call them.
 */
#include "push/PushReceiverRegistry.h"

#include <algorithm>

namespace {

template <class List, class R>
void removeFrom(List &list, const R *window)
{
    // Also sweeps out dead entries, whichever window was asked for.
    list.removeIf([window](const auto &e) { return e.raw == window || e.window.expired(); });
}

template <class List, class R>
bool listContains(const List &list, const R *window)
{
    for (const auto &e : list)
        if (e.raw == window && !e.window.expired())
            return true;
    return false;
}

template <class List>
auto liveWindows(const List &list)
{
    QList<std::remove_cvref_t<decltype(list.first().window)>> out;
    for (const auto &e : list)
        if (!e.window.expired())
            out.append(e.window);
    return out;
}

} // namespace

PushReceiverRegistry &PushReceiverRegistry::shared()
{
    static PushReceiverRegistry registry;
    return registry;
}

void PushReceiverRegistry::addScreenEntry(ScreenKind kind, int tab, std::weak_ptr<void> alive, void *receiver)
{
    if (!receiver)
        return;
    std::lock_guard lock(m_mutex);
    // A live screen registered again keeps its first entry, tab included: added on tab 0 and then
    // on tab 2, it stays on tab 0 until it is removed and added anew.
    for (const ScreenEntry &e : m_screens)
        if (e.kind == kind && e.entry.receiver == receiver && !e.entry.alive.expired())
            return;
    m_screens.push_back(ScreenEntry{kind, tab, Entry{std::move(alive), receiver}});
}

void PushReceiverRegistry::removeScreenEntry(ScreenKind kind, const void *receiver)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_screens, [&](const ScreenEntry &e) {
        return (e.kind == kind && e.entry.receiver == receiver) || e.entry.alive.expired();
    });
}

void PushReceiverRegistry::setSelectedTab(int tab)
{
    std::lock_guard lock(m_mutex);
    m_selectedTab = tab;
}

int PushReceiverRegistry::selectedTab() const
{
    std::lock_guard lock(m_mutex);
    return m_selectedTab;
}

std::vector<PushReceiverRegistry::Entry> PushReceiverRegistry::screenEntries(ScreenKind kind, bool selectedTabOnly) const
{
    std::vector<Entry> out;
    std::lock_guard lock(m_mutex);
    // The selected tab and the screens are read under the same lock, so the result matches one
    // selection. A screen may still die after this test, which is why typed() locks each weak
    // pointer again and drops those that fail.
    for (const ScreenEntry &e : m_screens)
        if (e.kind == kind && (!selectedTabOnly || e.tab == m_selectedTab) && !e.entry.alive.expired())
            out.push_back(e.entry);
    return out;
}

bool PushReceiverRegistry::checkExistScreen(ScreenKind kind) const
{
    return !screenEntries(kind, false).empty();
}

bool PushReceiverRegistry::checkExistInCurrentScreen(ScreenKind kind) const
{
    return !screenEntries(kind, true).empty();
}

bool PushReceiverRegistry::checkScreenIsMatchCurrency(ScreenKind kind, const QString &symbolCode) const
{
    if (kind != ScreenKind::Chart)
        return false;
    // The list holds strong pointers, so the charts stay alive through the loop, and the mutex is
    // already released, so a chart may call the registry from its check.
    for (const auto &chart : screensInSelectedTab<ChartPushReceiver>())
        if (chart->checkScreenIsMatchCurrency(symbolCode))
            return true;
    return false;
}

void PushReceiverRegistry::addOrderWindow(OrderWindowList list, const std::shared_ptr<OrderWindowPushReceiver> &window)
{
    if (!window)
        return;
    std::lock_guard lock(m_mutex);
    // The enumerator is the array index: m_orderWindows has four lists for the four values, and a
    // new value needs a larger array.
    auto &windows = m_orderWindows[int(list)];
    if (!listContains(windows, window.get()))
        windows.append({window, window.get()});
}

void PushReceiverRegistry::removeOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window)
{
    std::lock_guard lock(m_mutex);
    removeFrom(m_orderWindows[int(list)], window);
}

QList<std::weak_ptr<OrderWindowPushReceiver>> PushReceiverRegistry::orderWindows(OrderWindowList list) const
{
    std::lock_guard lock(m_mutex);
    return liveWindows(m_orderWindows[int(list)]);
}

bool PushReceiverRegistry::containsOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window) const
{
    std::lock_guard lock(m_mutex);
    return listContains(m_orderWindows[int(list)], window);
}

void PushReceiverRegistry::addQuickOrderWindow(const std::shared_ptr<QuickOrderPushReceiver> &window)
{
    if (!window)
        return;
    std::lock_guard lock(m_mutex);
    if (!listContains(m_quickOrderWindows, window.get()))
        m_quickOrderWindows.append({window, window.get()});
}

void PushReceiverRegistry::removeQuickOrderWindow(const QuickOrderPushReceiver *window)
{
    std::lock_guard lock(m_mutex);
    removeFrom(m_quickOrderWindows, window);
}

QList<std::weak_ptr<QuickOrderPushReceiver>> PushReceiverRegistry::quickOrderWindows() const
{
    std::lock_guard lock(m_mutex);
    return liveWindows(m_quickOrderWindows);
}

bool PushReceiverRegistry::containsQuickOrderWindow(const QuickOrderPushReceiver *window) const
{
    std::lock_guard lock(m_mutex);
    return listContains(m_quickOrderWindows, window);
}

void PushReceiverRegistry::setSingle(std::type_index type, std::weak_ptr<void> alive, void *receiver)
{
    std::lock_guard lock(m_mutex);
    for (auto &slot : m_singles) {
        if (slot.first == type) {
            // The newest receiver of a type takes over the slot; the earlier one is not told.
            slot.second = Entry{std::move(alive), receiver};
            return;
        }
    }
    m_singles.emplace_back(type, Entry{std::move(alive), receiver});
}

void PushReceiverRegistry::clearSingle(std::type_index type, const void *receiver)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_singles, [&](const std::pair<std::type_index, Entry> &slot) {
        // Comparing the receiver lets a dialog that closes late clear only its own registration:
        // if a newer one has taken the slot, nothing is erased.
        return slot.first == type && (!receiver || slot.second.receiver == receiver);
    });
}

PushReceiverRegistry::Entry PushReceiverRegistry::single(std::type_index type) const
{
    std::lock_guard lock(m_mutex);
    for (const auto &slot : m_singles)
        if (slot.first == type)
            return slot.second;
    // An empty Entry has an expired weak pointer, so receiver() returns null for a type that was
    // never set, just as for a destroyed receiver.
    return {};
}

void PushReceiverRegistry::clear()
{
    std::lock_guard lock(m_mutex);
    m_screens.clear();
    for (auto &list : m_orderWindows)
        list.clear();
    m_quickOrderWindows.clear();
    m_singles.clear();
    // The selection goes back to the first tab too, so screens added afterwards on another tab are
    // not found as current until setSelectedTab() is called.
    m_selectedTab = 0;
}
