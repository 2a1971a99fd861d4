#pragma once
// The one registry of open windows: the order, repeat-order, change and
// change-repeat order windows, the quick-order windows, the settlement
// dialogs and the other windows of which only one may be open, the screens
// of the main window, and the few receivers of pushed data that are not
// windows of their own (the main window, the one-click path, the package
// order runner).
//
// The push layer finds the windows it feeds here, the menu lists them and
// brings one to the front, and the order-dialog memory saves the ones that
// come back at the next start. Each entry is reached through the interfaces
// it was opened with (its facets), so this layer knows no window and no
// push interface: the push layer asks for OrderWindowPushReceiver, the menu
// for OpenWindow, the settings for OrderWindowRestorable.
//
// The limits of each class (3 windows of each order-window class, 3
// quick-order windows of every layout together, one of each settlement kind
// and single dialog) are kept here and nowhere else: open() refuses a window
// beyond them, except while a LimitWaiver of the class lives on the opening
// thread (the windows of the last session reopened at start).
//
// Threads: open, close and the tab changes come from the GUI thread (tests:
// any thread); readers on any thread take a snapshot, an immutable list that
// later changes never touch, with a short lock and a pointer copy. The
// registry holds what it is given until it is closed; nothing it holds is
// ever destroyed while its lock is held.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <mutex>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <vector>

enum class WindowClass : int {
    Order,                       // new-order windows
    RepeatDesignatedOrder,       // repeat-order windows
    ChangeOrder,                 // change-order windows
    ChangeRepeatDesignatedOrder, // change windows of repeat orders
    QuickOrder,                  // quick-order windows of every layout
    CloseOrder,                  // the settlement dialog of one position
    ChangeCloseOrder,            // the dialog that changes a settlement order
    PackageCloseOrder,           // the package settlement dialog
    AllCloseOrder,               // the settle-all dialog
    MultiCloseOrder,             // the dialog that settles several positions
    SwapPointTransfer,           // the swap-point transfer window
    PackageOrder,                // the package-order window
    OtherWindow,                 // a window of none of the classes above
    Screen,                      // a screen of the main window (kind and tab)
    MainWindow,                  // the main window's own receiver
    OneClickDeal,                // the one-click order and settlement path
    PackageOrderRunner,          // the runner that waits for package deals
};

// What the menu asks of an open window. GUI thread.
class OpenWindow
{
public:
    virtual ~OpenWindow() = default;
    // The title of the window's entry in the window-management menu.
    virtual QString windowTitle() const = 0;
    // The tag of that entry (the order windows' 5900 to 5902); 0: none.
    virtual int windowMenuTag() const { return 0; }
    // Shows the window, raised above the others and active.
    virtual void bringToFront() = 0;
};

// What a window tells the menu about its entry when the entry is not simply
// its window title (the order windows: a tag and "New Order: USD/JPY").
// The window implements it; its registry entry answers OpenWindow with it.
class WindowMenuEntry
{
public:
    virtual ~WindowMenuEntry() = default;
    virtual int windowMenuTag() const = 0;
    virtual QString windowMenuTitle() const = 0;
};

class WindowRegistry
{
public:
    // One open window (or screen, or receiver).
    struct Entry
    {
        WindowClass windowClass = WindowClass::OtherWindow;
        int screenKind = -1; // screens only
        int tab = -1;        // screens only
        quint64 serial = 0;  // the order of opening
        // Keeps the registered object alive while it is open.
        std::shared_ptr<void> object;
        // The interfaces it is reached through, with the address of each.
        std::vector<std::pair<std::type_index, void *>> facets;

        template <class R>
        R *facet() const
        {
            for (const auto &f : facets)
                if (f.first == std::type_index(typeid(R)))
                    return static_cast<R *>(f.second);
            return nullptr;
        }
        // The facet, sharing the entry's ownership; null without it.
        template <class R>
        std::shared_ptr<R> as() const
        {
            R *r = facet<R>();
            return r ? std::shared_ptr<R>(object, r) : nullptr;
        }
        // The object itself or one of its facets.
        bool is(const void *p) const;
    };

    // The registry at one moment. Never changes.
    class Snapshot
    {
    public:
        Snapshot() = default;
        Snapshot(std::vector<Entry> entries, int selectedTab)
            : m_entries(std::move(entries)), m_selectedTab(selectedTab)
        {
        }
        const std::vector<Entry> &entries() const { return m_entries; }
        int selectedTab() const { return m_selectedTab; }

        bool contains(const void *object) const;
        const Entry *find(const void *object) const;
        int count(WindowClass windowClass) const;
        // Some tab (or the selected tab) holds a screen of the kind.
        bool hasScreen(int kind, bool selectedTabOnly) const;

        // The open entries of the class that offer R, in opening order.
        template <class R>
        QList<std::shared_ptr<R>> windows(WindowClass windowClass) const
        {
            QList<std::shared_ptr<R>> out;
            for (const Entry &e : m_entries)
                if (e.windowClass == windowClass)
                    if (auto r = e.as<R>())
                        out.append(std::move(r));
            return out;
        }
        template <class R>
        std::shared_ptr<R> first(WindowClass windowClass) const
        {
            for (const Entry &e : m_entries)
                if (e.windowClass == windowClass)
                    if (auto r = e.as<R>())
                        return r;
            return nullptr;
        }
        // Every open entry that offers R, in opening order.
        template <class R>
        QList<std::shared_ptr<R>> all() const
        {
            QList<std::shared_ptr<R>> out;
            for (const Entry &e : m_entries)
                if (auto r = e.as<R>())
                    out.append(std::move(r));
            return out;
        }
        // The screens of the kind that offer R, on every tab or the selected one.
        template <class R>
        QList<std::shared_ptr<R>> screens(int kind, bool selectedTabOnly) const
        {
            QList<std::shared_ptr<R>> out;
            for (const Entry &e : m_entries)
                if (isScreenOf(e, kind, selectedTabOnly))
                    if (auto r = e.as<R>())
                        out.append(std::move(r));
            return out;
        }

        // Whether a screen of the kind that offers R passes the test (without
        // listing them).
        template <class R, class Test>
        bool anyScreen(int kind, bool selectedTabOnly, Test test) const
        {
            for (const Entry &e : m_entries)
                if (isScreenOf(e, kind, selectedTabOnly))
                    if (const R *r = e.facet<R>(); r && test(*r))
                        return true;
            return false;
        }

    private:
        bool isScreenOf(const Entry &e, int kind, bool selectedTabOnly) const;

        std::vector<Entry> m_entries;
        int m_selectedTab = 0;
    };
    using SnapshotPtr = std::shared_ptr<const Snapshot>;

    WindowRegistry();
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    // The process-wide registry.
    static WindowRegistry &shared();

    // How many windows of the class may be open at once; 0: no limit here
    // (screens: the tabs keep their own limits).
    static int limitOf(WindowClass windowClass);
    // While it lives, windows of the class opened on this thread are not
    // held back by the class's limit (they still count toward it, so a
    // window the user opens afterwards is refused while the class is full).
    class LimitWaiver
    {
    public:
        explicit LimitWaiver(WindowClass windowClass);
        ~LimitWaiver();
        LimitWaiver(const LimitWaiver &) = delete;
        LimitWaiver &operator=(const LimitWaiver &) = delete;
        static bool isWaived(WindowClass windowClass);

    private:
        int m_previous;
    };
    // The class still takes a window.
    bool canOpen(WindowClass windowClass) const;

    // Opens an entry reached through the listed interfaces (and its own
    // type). False, and nothing registered, when the class is full or the
    // object is already open.
    template <class... Facets, class T>
    bool open(WindowClass windowClass, const std::shared_ptr<T> &object)
    {
        return add(makeEntry<Facets...>(windowClass, -1, -1, object), false);
    }
    // A screen of the kind on tab `tab` (0 the first).
    template <class... Facets, class T>
    bool openScreen(int kind, int tab, const std::shared_ptr<T> &object)
    {
        return add(makeEntry<Facets...>(WindowClass::Screen, kind, tab, object), false);
    }
    // Closes whatever holds the class, then opens the object (the receivers
    // that are not windows, and the single dialogs replaced by a new one).
    template <class... Facets, class T>
    bool replace(WindowClass windowClass, const std::shared_ptr<T> &object)
    {
        return add(makeEntry<Facets...>(windowClass, -1, -1, object), true);
    }

    // Closes the entry of the object (given as itself or any of its facets).
    // False when it was not open.
    bool close(const void *object);
    // Closes every entry of the class.
    void closeClass(WindowClass windowClass);
    // Drops every entry.
    void clear();

    // The selected tab of the main window (it tells whenever it changes).
    void setSelectedTab(int tab);

    SnapshotPtr snapshot() const;
    // How many times the registry has changed; a snapshot taken after
    // reading it is at least that new. Any thread, without the lock.
    quint64 changeCount() const { return m_changes.load(std::memory_order_acquire); }

    // ---- What the menu needs (GUI thread) ----
    // The open windows that the menu can show, in opening order.
    QList<std::shared_ptr<OpenWindow>> openWindows() const;
    // The open windows of the class.
    QList<std::shared_ptr<OpenWindow>> find(WindowClass windowClass) const;
    // Brings the entry of the object to the front; false when it is not open
    // or cannot be shown.
    bool bringToFront(const void *object) const;

private:
    template <class... Facets, class T>
    static Entry makeEntry(WindowClass windowClass, int kind, int tab, const std::shared_ptr<T> &object)
    {
        Entry e;
        e.windowClass = windowClass;
        e.screenKind = kind;
        e.tab = tab;
        e.object = std::const_pointer_cast<std::remove_const_t<T>>(object);
        if (!object)
            return e;
        T *self = const_cast<T *>(object.get());
        e.facets.emplace_back(std::type_index(typeid(T)), static_cast<void *>(self));
        (e.facets.emplace_back(std::type_index(typeid(Facets)), static_cast<void *>(static_cast<Facets *>(self))), ...);
        return e;
    }
    bool add(Entry entry, bool replacing);
    // Publishes the new list; the old snapshot is handed back, to be released
    // after the lock.
    SnapshotPtr publish(std::vector<Entry> entries);

    mutable std::mutex m_mutex;
    SnapshotPtr m_snapshot;
    std::atomic<quint64> m_changes{0};
    quint64 m_nextSerial = 1;
};
