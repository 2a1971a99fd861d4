#pragma once
// Where the screens, windows and dialogs that take pushed data register, so
// that the push dispatch can find them: the main window's screens by kind and
// tab, the class-level lists of the order and quick-order windows, and the
// single dialogs. Receivers are held weakly: a receiver that has been
// destroyed is skipped, and one that has unregistered (closed) is no longer
// handed out. Every getter returns a snapshot, so the GUI thread may register
// and unregister while a push queue walks an earlier list.
//
// Any thread; one lock inside.
#include <QList>
#include <QString>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>
#include "push/PushReceivers.h"

template <class R>
struct ScreenKindOf;
template <>
struct ScreenKindOf<OrderListPushReceiver> { static constexpr ScreenKind value = ScreenKind::OrderList; };
template <>
struct ScreenKindOf<PositionAndOrderListPushReceiver> { static constexpr ScreenKind value = ScreenKind::PositionAndOrderList; };
template <>
struct ScreenKindOf<ChartPushReceiver> { static constexpr ScreenKind value = ScreenKind::Chart; };
template <>
struct ScreenKindOf<RateListPushReceiver> { static constexpr ScreenKind value = ScreenKind::RateList; };
template <>
struct ScreenKindOf<RatePanelPushReceiver> { static constexpr ScreenKind value = ScreenKind::RatePanel; };
template <>
struct ScreenKindOf<MarginStatusPushReceiver> { static constexpr ScreenKind value = ScreenKind::MarginStatus; };
template <>
struct ScreenKindOf<PositionSummaryPushReceiver> { static constexpr ScreenKind value = ScreenKind::PositionSummary; };
template <>
struct ScreenKindOf<DealingAutoPushReceiver> { static constexpr ScreenKind value = ScreenKind::DealingAuto; };

class PushReceiverRegistry
{
public:
    // The class-level lists of order windows.
    enum class OrderWindowList { Order, RepeatDesignated, Change, ChangeRepeatDesignated };

    PushReceiverRegistry() = default;
    PushReceiverRegistry(const PushReceiverRegistry &) = delete;
    PushReceiverRegistry &operator=(const PushReceiverRegistry &) = delete;

    // The process-wide registry.
    static PushReceiverRegistry &shared();

    // ---- Screens of the main window ----

    // A screen of tab `tab` (0 the first tab) starts taking pushed data.
    template <class R>
    void addScreen(int tab, const std::shared_ptr<R> &screen)
    {
        addScreenEntry(ScreenKindOf<R>::value, tab, screen, static_cast<void *>(screen.get()));
    }
    template <class R>
    void removeScreen(const R *screen)
    {
        removeScreenEntry(ScreenKindOf<R>::value, static_cast<const void *>(screen));
    }
    // The selected tab (the main window tells it whenever it changes).
    void setSelectedTab(int tab);
    int selectedTab() const;

    // The open screens of the kind, on every tab or on the selected one, in
    // registration order.
    template <class R>
    QList<std::shared_ptr<R>> screens() const
    {
        return typed<R>(screenEntries(ScreenKindOf<R>::value, false));
    }
    template <class R>
    QList<std::shared_ptr<R>> screensInSelectedTab() const
    {
        return typed<R>(screenEntries(ScreenKindOf<R>::value, true));
    }
    // Some tab, or the selected tab, holds an open screen of the kind.
    bool checkExistScreen(ScreenKind kind) const;
    bool checkExistInCurrentScreen(ScreenKind kind) const;
    // A chart of the selected tab shows the pair (other kinds: false).
    bool checkScreenIsMatchCurrency(ScreenKind kind, const QString &symbolCode) const;

    // ---- Windows ----

    void addOrderWindow(OrderWindowList list, const std::shared_ptr<OrderWindowPushReceiver> &window);
    void removeOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window);
    QList<std::weak_ptr<OrderWindowPushReceiver>> orderWindows(OrderWindowList list) const;
    bool containsOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window) const;

    void addQuickOrderWindow(const std::shared_ptr<QuickOrderPushReceiver> &window);
    void removeQuickOrderWindow(const QuickOrderPushReceiver *window);
    QList<std::weak_ptr<QuickOrderPushReceiver>> quickOrderWindows() const;
    bool containsQuickOrderWindow(const QuickOrderPushReceiver *window) const;

    // ---- Single receivers (the main window, the dialogs, the package order
    // view and runner, the one-click path): one of each type at a time ----

    template <class R>
    void setReceiver(const std::shared_ptr<R> &receiver)
    {
        setSingle(std::type_index(typeid(R)), receiver, static_cast<void *>(receiver.get()));
    }
    // Clears the slot when it holds that receiver (or, given none, whatever it holds).
    template <class R>
    void clearReceiver(const R *receiver = nullptr)
    {
        clearSingle(std::type_index(typeid(R)), static_cast<const void *>(receiver));
    }
    template <class R>
    std::shared_ptr<R> receiver() const
    {
        Entry e = single(std::type_index(typeid(R)));
        std::shared_ptr<void> alive = e.alive.lock();
        if (!alive)
            return nullptr;
        return std::shared_ptr<R>(alive, static_cast<R *>(e.receiver));
    }

    // Drops every registration.
    void clear();

private:
    struct Entry
    {
        std::weak_ptr<void> alive;
        void *receiver = nullptr;
    };
    struct ScreenEntry
    {
        ScreenKind kind;
        int tab;
        Entry entry;
    };

    void addScreenEntry(ScreenKind kind, int tab, std::weak_ptr<void> alive, void *receiver);
    void removeScreenEntry(ScreenKind kind, const void *receiver);
    std::vector<Entry> screenEntries(ScreenKind kind, bool selectedTabOnly) const;
    void setSingle(std::type_index type, std::weak_ptr<void> alive, void *receiver);
    void clearSingle(std::type_index type, const void *receiver);
    Entry single(std::type_index type) const;

    template <class R>
    static QList<std::shared_ptr<R>> typed(const std::vector<Entry> &entries)
    {
        QList<std::shared_ptr<R>> out;
        for (const Entry &e : entries)
            if (std::shared_ptr<void> alive = e.alive.lock())
                out.append(std::shared_ptr<R>(alive, static_cast<R *>(e.receiver)));
        return out;
    }

    // The raw pointer names the window without locking it, so that no
    // receiver is ever destroyed while the registry's lock is held.
    template <class R>
    struct WindowEntry
    {
        std::weak_ptr<R> window;
        const R *raw = nullptr;
    };

    mutable std::mutex m_mutex;
    std::vector<ScreenEntry> m_screens;
    int m_selectedTab = 0;
    QList<WindowEntry<OrderWindowPushReceiver>> m_orderWindows[4];
    QList<WindowEntry<QuickOrderPushReceiver>> m_quickOrderWindows;
    std::vector<std::pair<std::type_index, Entry>> m_singles;
};
