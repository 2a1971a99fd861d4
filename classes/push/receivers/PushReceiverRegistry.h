#pragma once
// The push layer's typed view of the window registry (core/WindowRegistry.h):
// the main window's screens by kind and tab, the order and quick-order
// windows, and the single dialogs and receivers, each found through the
// receiver interface of its kind (PushReceivers.h). It keeps no list of its
// own: every entry is the window registry's, so a window opened there (by its
// push adapter, see ui/PushReceiverAdapter.h) is found here, and the limits
// of each class are the registry's.
//
// Every getter reads one snapshot of the registry, so the GUI thread may open
// and close windows while a push queue walks an earlier list. An entry that
// has been closed is no longer handed out.
//
// Any thread.
#include <QList>
#include <QString>
#include <memory>
#include "core/WindowRegistry.h"
#include "push/receivers/PushReceivers.h"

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

// The registry class of the single receivers: one of each at a time.
template <class R>
struct WindowClassOf;
template <>
struct WindowClassOf<CloseOrderPushReceiver> { static constexpr WindowClass value = WindowClass::CloseOrder; };
template <>
struct WindowClassOf<ChangeCloseOrderPushReceiver> { static constexpr WindowClass value = WindowClass::ChangeCloseOrder; };
template <>
struct WindowClassOf<PackageCloseOrderPushReceiver> { static constexpr WindowClass value = WindowClass::PackageCloseOrder; };
template <>
struct WindowClassOf<AllCloseOrderPushReceiver> { static constexpr WindowClass value = WindowClass::AllCloseOrder; };
template <>
struct WindowClassOf<MultiCloseOrderPushReceiver> { static constexpr WindowClass value = WindowClass::MultiCloseOrder; };
template <>
struct WindowClassOf<SwapPointTransferPushReceiver> { static constexpr WindowClass value = WindowClass::SwapPointTransfer; };
template <>
struct WindowClassOf<PackageOrderPushReceiver> { static constexpr WindowClass value = WindowClass::PackageOrder; };
template <>
struct WindowClassOf<PackageOrderDealPushReceiver> { static constexpr WindowClass value = WindowClass::PackageOrderRunner; };
template <>
struct WindowClassOf<MainWindowPushReceiver> { static constexpr WindowClass value = WindowClass::MainWindow; };
template <>
struct WindowClassOf<OneClickDealPushReceiver> { static constexpr WindowClass value = WindowClass::OneClickDeal; };

class PushReceiverRegistry
{
public:
    // The class-level lists of order windows.
    enum class OrderWindowList { Order, RepeatDesignated, Change, ChangeRepeatDesignated };
    static WindowClass windowClassOf(OrderWindowList list);

    // A view of a window registry of its own (tests).
    PushReceiverRegistry();
    // A view of that registry.
    explicit PushReceiverRegistry(WindowRegistry &windows);
    ~PushReceiverRegistry();
    PushReceiverRegistry(const PushReceiverRegistry &) = delete;
    PushReceiverRegistry &operator=(const PushReceiverRegistry &) = delete;

    // The view of the process-wide window registry.
    static PushReceiverRegistry &shared();
    WindowRegistry &windows() const { return *m_windows; }
    WindowRegistry::SnapshotPtr snapshot() const { return m_windows->snapshot(); }

    // ---- Screens of the main window ----

    // A screen of tab `tab` (0 the first tab) starts taking pushed data.
    template <class R>
    bool addScreen(int tab, const std::shared_ptr<R> &screen)
    {
        return m_windows->openScreen<R>(int(ScreenKindOf<R>::value), tab, screen);
    }
    template <class R>
    void removeScreen(const R *screen)
    {
        m_windows->close(screen);
    }
    // The selected tab (the main window tells it whenever it changes).
    void setSelectedTab(int tab);
    int selectedTab() const;

    // The open screens of the kind, on every tab or on the selected one, in
    // registration order.
    template <class R>
    QList<std::shared_ptr<R>> screens() const
    {
        return snapshot()->screens<R>(int(ScreenKindOf<R>::value), false);
    }
    template <class R>
    QList<std::shared_ptr<R>> screensInSelectedTab() const
    {
        return snapshot()->screens<R>(int(ScreenKindOf<R>::value), true);
    }
    // Some tab, or the selected tab, holds an open screen of the kind.
    bool checkExistScreen(ScreenKind kind) const;
    bool checkExistInCurrentScreen(ScreenKind kind) const;
    // A chart of some tab shows the pair (other kinds: false). Every tab is
    // asked, so a chart in a tab that is not selected never misses the rates
    // of its pair.
    bool checkScreenIsMatchCurrency(ScreenKind kind, const QString &symbolCode) const;
    // The charts of every tab that show the pair, in registration order.
    QList<std::shared_ptr<ChartPushReceiver>> chartsShowing(const QString &symbolCode) const;
    // The same in a snapshot of the registry.
    static bool checkScreenIsMatchCurrency(const WindowRegistry::Snapshot &snapshot, ScreenKind kind,
                                           const QString &symbolCode);

    // ---- Windows ----

    // False when the class already holds as many windows as it may.
    bool addOrderWindow(OrderWindowList list, const std::shared_ptr<OrderWindowPushReceiver> &window);
    void removeOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window);
    QList<std::weak_ptr<OrderWindowPushReceiver>> orderWindows(OrderWindowList list) const;
    bool containsOrderWindow(OrderWindowList list, const OrderWindowPushReceiver *window) const;

    bool addQuickOrderWindow(const std::shared_ptr<QuickOrderPushReceiver> &window);
    void removeQuickOrderWindow(const QuickOrderPushReceiver *window);
    QList<std::weak_ptr<QuickOrderPushReceiver>> quickOrderWindows() const;
    bool containsQuickOrderWindow(const QuickOrderPushReceiver *window) const;

    // ---- Single receivers (the main window, the dialogs, the package order
    // view and runner, the one-click path): one of each type at a time ----

    // Takes the place of the one held before.
    template <class R>
    void setReceiver(const std::shared_ptr<R> &receiver)
    {
        if (receiver)
            m_windows->replace<R>(WindowClassOf<R>::value, receiver);
        else
            m_windows->closeClass(WindowClassOf<R>::value);
    }
    // Clears the slot when it holds that receiver (or, given none, whatever it holds).
    template <class R>
    void clearReceiver(const R *receiver = nullptr)
    {
        if (!receiver)
            m_windows->closeClass(WindowClassOf<R>::value);
        else if (receiver == this->receiver<R>().get())
            m_windows->close(receiver);
    }
    template <class R>
    std::shared_ptr<R> receiver() const
    {
        return snapshot()->first<R>(WindowClassOf<R>::value);
    }

    // Drops every registration.
    void clear();

private:
    std::unique_ptr<WindowRegistry> m_own;
    WindowRegistry *m_windows;
};
