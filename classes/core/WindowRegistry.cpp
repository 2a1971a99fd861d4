/*
 * Keeps the open windows as an unchanging list behind a shared pointer. Each change takes the
 * mutex, builds a new Snapshot, swaps the pointer and raises m_changes; queries copy the pointer
 * under the same mutex and then search without it. Opening goes through add(), which applies the
 * duplicate check, the class limit and the serial number. LimitWaiver acts on add() through a
 * thread-local value read on the opening thread.
 */
#include "core/WindowRegistry.h"

#include <algorithm>
#include <utility>

bool WindowRegistry::Entry::is(const void *p) const
{
    if (!p)
        return false;
    if (object.get() == p)
        return true;
    // With several base classes a facet can lie at another address than the object, so interface
    // pointers need their own comparison.
    return std::any_of(facets.cbegin(), facets.cend(), [p](const auto &f) { return f.second == p; });
}

bool WindowRegistry::Snapshot::contains(const void *object) const
{
    return find(object) != nullptr;
}

const WindowRegistry::Entry *WindowRegistry::Snapshot::find(const void *object) const
{
    for (const Entry &e : m_entries)
        if (e.is(object))
            return &e;
    return nullptr;
}

int WindowRegistry::Snapshot::count(WindowClass windowClass) const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [windowClass](const Entry &e) { return e.windowClass == windowClass; }));
}

bool WindowRegistry::Snapshot::isScreenOf(const Entry &e, int kind, bool selectedTabOnly) const
{
    return e.windowClass == WindowClass::Screen && e.screenKind == kind && (!selectedTabOnly || e.tab == m_selectedTab);
}

bool WindowRegistry::Snapshot::hasScreen(int kind, bool selectedTabOnly) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&](const Entry &e) { return isScreenOf(e, kind, selectedTabOnly); });
}

WindowRegistry::WindowRegistry() : m_snapshot(std::make_shared<const Snapshot>())
{
}

WindowRegistry::~WindowRegistry() = default;

WindowRegistry &WindowRegistry::shared()
{
    static WindowRegistry registry;
    return registry;
}

int WindowRegistry::limitOf(WindowClass windowClass)
{
    switch (windowClass) {
    case WindowClass::Order:
    case WindowClass::RepeatDesignatedOrder:
    case WindowClass::ChangeOrder:
    case WindowClass::ChangeRepeatDesignatedOrder:
    case WindowClass::QuickOrder:
        return 3;
    case WindowClass::CloseOrder:
    case WindowClass::ChangeCloseOrder:
    case WindowClass::PackageCloseOrder:
    case WindowClass::AllCloseOrder:
    case WindowClass::MultiCloseOrder:
    case WindowClass::SwapPointTransfer:
    case WindowClass::PackageOrder:
    case WindowClass::MainWindow:
    case WindowClass::OneClickDeal:
    case WindowClass::PackageOrderRunner:
        return 1;
    case WindowClass::OtherWindow:
    case WindowClass::Screen:
        return 0;
    }
    return 0;
}

namespace {
// The class whose limit the opening thread waives, -1 for none.
thread_local int t_waivedClass = -1;
} // namespace

// Only one class is waived per thread at a time: a nested waiver replaces the outer one until its
// destructor puts m_previous back.
WindowRegistry::LimitWaiver::LimitWaiver(WindowClass windowClass)
    : m_previous(std::exchange(t_waivedClass, int(windowClass)))
{
}

WindowRegistry::LimitWaiver::~LimitWaiver()
{
    t_waivedClass = m_previous;
}

bool WindowRegistry::LimitWaiver::isWaived(WindowClass windowClass)
{
    return t_waivedClass == int(windowClass);
}

// Takes no account of a LimitWaiver and answers for one moment only; add() counts again under the
// lock.
bool WindowRegistry::canOpen(WindowClass windowClass) const
{
    const int limit = limitOf(windowClass);
    return limit == 0 || snapshot()->count(windowClass) < limit;
}

WindowRegistry::SnapshotPtr WindowRegistry::snapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_snapshot;
}

// The caller must hold m_mutex, since m_snapshot is read and replaced here. The selected tab is
// carried over.
WindowRegistry::SnapshotPtr WindowRegistry::publish(std::vector<Entry> entries)
{
    auto next = std::make_shared<const Snapshot>(std::move(entries), m_snapshot->selectedTab());
    SnapshotPtr old = std::exchange(m_snapshot, std::move(next));
    m_changes.fetch_add(1, std::memory_order_release);
    return old;
}

bool WindowRegistry::add(Entry entry, bool replacing)
{
    if (!entry.object)
        return false;
    SnapshotPtr old; // released after the lock
    std::lock_guard lock(m_mutex);
    // Runs over the whole list before the class is filtered, so replacing an entry by its own
    // object is refused and the entry stays.
    for (const Entry &e : m_snapshot->entries())
        if (e.is(entry.object.get()))
            return false;
    std::vector<Entry> entries;
    entries.reserve(m_snapshot->entries().size() + 1);
    for (const Entry &e : m_snapshot->entries())
        if (!replacing || e.windowClass != entry.windowClass)
            entries.push_back(e);
    // Counted after the filter: replacing the one open MainWindow leaves 0 held against a limit of
    // 1 and passes, while a fourth Order window meets 3 >= 3 and is refused.
    const int limit = limitOf(entry.windowClass);
    if (limit > 0 && !LimitWaiver::isWaived(entry.windowClass)) {
        const auto held = std::count_if(entries.cbegin(), entries.cend(),
                                        [&](const Entry &e) { return e.windowClass == entry.windowClass; });
        if (held >= limit)
            return false;
    }
    entry.serial = m_nextSerial++;
    entries.push_back(std::move(entry));
    old = publish(std::move(entries));
    return true;
}

bool WindowRegistry::close(const void *object)
{
    if (!object)
        return false;
    // Declared before the lock and so destroyed after it: a window whose last reference goes here
    // can call the registry from its destructor without deadlock.
    SnapshotPtr old;
    std::lock_guard lock(m_mutex);
    std::vector<Entry> entries = m_snapshot->entries();
    // This erase destroys no window, because m_snapshot still shares each object until publish()
    // swaps it out.
    const auto removed = std::erase_if(entries, [object](const Entry &e) { return e.is(object); });
    if (removed == 0)
        return false;
    old = publish(std::move(entries));
    return true;
}

void WindowRegistry::closeClass(WindowClass windowClass)
{
    SnapshotPtr old;
    std::lock_guard lock(m_mutex);
    std::vector<Entry> entries = m_snapshot->entries();
    if (std::erase_if(entries, [windowClass](const Entry &e) { return e.windowClass == windowClass; }) > 0)
        old = publish(std::move(entries));
}

void WindowRegistry::clear()
{
    SnapshotPtr old;
    std::lock_guard lock(m_mutex);
    // A default Snapshot also sets the selected tab back to 0, and the counter rises even if the
    // list was already empty.
    old = std::exchange(m_snapshot, std::make_shared<const Snapshot>());
    m_changes.fetch_add(1, std::memory_order_release);
}

void WindowRegistry::setSelectedTab(int tab)
{
    SnapshotPtr old;
    std::lock_guard lock(m_mutex);
    if (m_snapshot->selectedTab() == tab)
        return;
    old = std::exchange(m_snapshot, std::make_shared<const Snapshot>(m_snapshot->entries(), tab));
    m_changes.fetch_add(1, std::memory_order_release);
}

QList<std::shared_ptr<OpenWindow>> WindowRegistry::openWindows() const
{
    return snapshot()->all<OpenWindow>();
}

QList<std::shared_ptr<OpenWindow>> WindowRegistry::find(WindowClass windowClass) const
{
    return snapshot()->windows<OpenWindow>(windowClass);
}

bool WindowRegistry::bringToFront(const void *object) const
{
    // Holding the snapshot keeps the entry and its window alive during the call, even if another
    // thread closes it meanwhile.
    const SnapshotPtr now = snapshot();
    const Entry *entry = now->find(object);
    OpenWindow *window = entry ? entry->facet<OpenWindow>() : nullptr;
    if (!window)
        return false;
    window->bringToFront();
    return true;
}
