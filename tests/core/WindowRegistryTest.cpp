// The registry of open windows: the limits of each class, entries found
// through their interfaces, snapshots that later changes leave alone, the
// screens by kind and tab, and what the menu asks.
#include "core/OrderDialogsSetting.h"
#include "core/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QStringList>
#include <array>
#include <atomic>
#include <thread>

namespace {

// Two interfaces at different offsets of one object, as a window's adapter
// has them.
class Feed
{
public:
    virtual ~Feed() = default;
    virtual QString pair() const = 0;
};

class FakeWindow : public Feed, public OpenWindow
{
public:
    explicit FakeWindow(QString title, QStringList *fronts = nullptr) : m_title(std::move(title)), m_fronts(fronts) {}
    QString pair() const override { return m_title; }
    QString windowTitle() const override { return m_title; }
    void bringToFront() override
    {
        if (m_fronts)
            m_fronts->append(m_title);
    }

private:
    QString m_title;
    QStringList *m_fronts;
};

std::shared_ptr<FakeWindow> window(const QString &title, QStringList *fronts = nullptr)
{
    return std::make_shared<FakeWindow>(title, fronts);
}

QStringList titles(const QList<std::shared_ptr<OpenWindow>> &windows)
{
    QStringList out;
    for (const auto &w : windows)
        out.append(w->windowTitle());
    return out;
}

} // namespace

TEST(WindowRegistry, EachClassTakesAsManyWindowsAsItsLimitAndAClosedOneMakesRoom)
{
    struct Case
    {
        WindowClass windowClass;
        int limit; // 0: none
    };
    const Case cases[] = {
        {WindowClass::Order, 3},
        {WindowClass::RepeatDesignatedOrder, 3},
        {WindowClass::ChangeOrder, 3},
        {WindowClass::ChangeRepeatDesignatedOrder, 3},
        {WindowClass::QuickOrder, 3},
        {WindowClass::CloseOrder, 1},
        {WindowClass::ChangeCloseOrder, 1},
        {WindowClass::PackageCloseOrder, 1},
        {WindowClass::AllCloseOrder, 1},
        {WindowClass::MultiCloseOrder, 1},
        {WindowClass::SwapPointTransfer, 1},
        {WindowClass::PackageOrder, 1},
        {WindowClass::MainWindow, 1},
        {WindowClass::OtherWindow, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.windowClass));
        WindowRegistry registry;
        EXPECT_EQ(WindowRegistry::limitOf(c.windowClass), c.limit);
        // A window of another class takes none of this class's room.
        ASSERT_TRUE(registry.open<OpenWindow>(WindowClass::OtherWindow, window(QStringLiteral("other"))));
        const int tries = c.limit > 0 ? c.limit : 10;
        QList<std::shared_ptr<FakeWindow>> open;
        for (int i = 0; i < tries; ++i) {
            open.append(window(QString::number(i)));
            EXPECT_TRUE(registry.open<OpenWindow>(c.windowClass, open.last()));
        }
        if (c.limit == 0)
            continue;
        auto extra = window(QStringLiteral("extra"));
        EXPECT_FALSE(registry.canOpen(c.windowClass));
        EXPECT_FALSE(registry.open<OpenWindow>(c.windowClass, extra));
        EXPECT_EQ(registry.snapshot()->count(c.windowClass), c.limit);
        EXPECT_FALSE(registry.snapshot()->contains(extra.get()));
        // Closed through an interface of its own, not the object's address.
        EXPECT_TRUE(registry.close(static_cast<OpenWindow *>(open.first().get())));
        EXPECT_TRUE(registry.canOpen(c.windowClass));
        EXPECT_TRUE(registry.open<OpenWindow>(c.windowClass, extra));
    }
}

TEST(WindowRegistry, AWindowIsOpenOnceAndFoundOnlyThroughTheInterfacesItWasOpenedWith)
{
    WindowRegistry registry;
    auto a = window(QStringLiteral("USD/JPY"));
    auto b = window(QStringLiteral("EUR/USD"));
    ASSERT_TRUE((registry.open<Feed, OpenWindow>(WindowClass::Order, a)));
    ASSERT_TRUE(registry.open<OpenWindow>(WindowClass::Order, b));
    EXPECT_FALSE(registry.open<Feed>(WindowClass::ChangeOrder, a)); // already open

    const auto snapshot = registry.snapshot();
    const auto feeds = snapshot->windows<Feed>(WindowClass::Order);
    ASSERT_EQ(feeds.size(), 1);
    EXPECT_EQ(feeds.first()->pair(), u"USD/JPY");
    EXPECT_EQ(feeds.first().get(), static_cast<Feed *>(a.get()));
    EXPECT_EQ(titles(snapshot->windows<OpenWindow>(WindowClass::Order)), (QStringList{"USD/JPY", "EUR/USD"}));
    EXPECT_TRUE(snapshot->windows<OpenWindow>(WindowClass::ChangeOrder).isEmpty());
    EXPECT_TRUE(snapshot->contains(static_cast<Feed *>(a.get())));

    // A single receiver replaced by a new one.
    auto main1 = window(QStringLiteral("main 1"));
    auto main2 = window(QStringLiteral("main 2"));
    EXPECT_TRUE(registry.replace<OpenWindow>(WindowClass::MainWindow, main1));
    EXPECT_TRUE(registry.replace<OpenWindow>(WindowClass::MainWindow, main2));
    EXPECT_EQ(titles(registry.find(WindowClass::MainWindow)), QStringList{"main 2"});
}

TEST(WindowRegistry, ASnapshotKeepsWhatItHeldAndAClosedWindowGoesWithTheLastSnapshot)
{
    WindowRegistry registry;
    auto held = window(QStringLiteral("held"));
    std::weak_ptr<FakeWindow> gone = held;
    registry.open<OpenWindow>(WindowClass::QuickOrder, held);
    held.reset(); // the registry holds it while it is open

    WindowRegistry::SnapshotPtr before = registry.snapshot();
    ASSERT_FALSE(gone.expired());
    registry.close(gone.lock().get());
    EXPECT_EQ(before->count(WindowClass::QuickOrder), 1);
    EXPECT_EQ(registry.snapshot()->count(WindowClass::QuickOrder), 0);
    EXPECT_FALSE(gone.expired());
    before.reset();
    EXPECT_TRUE(gone.expired());
}

TEST(WindowRegistry, AWindowThatGoesWhenClosedMayCallTheRegistryFromItsDestructor)
{
    // Nothing the registry holds is destroyed while its lock is held: a
    // window whose destructor asks the registry does not deadlock.
    WindowRegistry registry;
    bool asked = false;
    struct Caller : OpenWindow
    {
        Caller(WindowRegistry &r, bool &a) : registry(r), asked(a) {}
        ~Caller() override { asked = registry.canOpen(WindowClass::CloseOrder); }
        QString windowTitle() const override { return {}; }
        void bringToFront() override {}
        WindowRegistry &registry;
        bool &asked;
    };
    for (int round = 0; round < 3; ++round) {
        asked = false;
        auto caller = std::make_shared<Caller>(registry, asked);
        const void *id = caller.get();
        registry.open<OpenWindow>(WindowClass::CloseOrder, caller);
        caller.reset();
        if (round == 0)
            registry.close(id);
        else if (round == 1)
            registry.closeClass(WindowClass::CloseOrder);
        else
            registry.clear();
        EXPECT_TRUE(asked) << round;
    }
}

TEST(WindowRegistry, ScreensAreFoundByKindOnEveryTabOrOnTheSelectedOne)
{
    WindowRegistry registry;
    auto chartTab0 = window(QStringLiteral("chart 0"));
    auto chartTab1 = window(QStringLiteral("chart 1"));
    auto listTab1 = window(QStringLiteral("list 1"));
    registry.openScreen<OpenWindow>(2, 0, chartTab0);
    registry.openScreen<OpenWindow>(2, 1, chartTab1);
    registry.openScreen<OpenWindow>(3, 1, listTab1);

    registry.setSelectedTab(1);
    const auto tab1 = registry.snapshot();
    registry.setSelectedTab(0);
    const auto tab0 = registry.snapshot();
    EXPECT_EQ(titles(tab0->screens<OpenWindow>(2, false)), (QStringList{"chart 0", "chart 1"}));
    EXPECT_EQ(titles(tab0->screens<OpenWindow>(2, true)), QStringList{"chart 0"});
    EXPECT_EQ(titles(tab1->screens<OpenWindow>(2, true)), QStringList{"chart 1"});
    EXPECT_TRUE(tab0->hasScreen(3, false));
    EXPECT_FALSE(tab0->hasScreen(3, true));
    EXPECT_TRUE(tab1->hasScreen(3, true));
    EXPECT_FALSE(tab0->hasScreen(4, false));
    // Screens are no windows of a class.
    EXPECT_TRUE(registry.find(WindowClass::OtherWindow).isEmpty());
}

TEST(WindowRegistry, TheMenuListsFindsAndBringsWindowsToTheFront)
{
    WindowRegistry registry;
    QStringList fronts;
    auto order = window(QStringLiteral("order"), &fronts);
    auto quick = window(QStringLiteral("quick"), &fronts);
    auto close = window(QStringLiteral("close"), &fronts);
    auto hidden = std::make_shared<int>(0); // a receiver the menu cannot show
    registry.open<OpenWindow>(WindowClass::Order, order);
    registry.open<OpenWindow>(WindowClass::QuickOrder, quick);
    registry.replace(WindowClass::OneClickDeal, hidden);
    registry.open<OpenWindow>(WindowClass::CloseOrder, close);

    EXPECT_EQ(titles(registry.openWindows()), (QStringList{"order", "quick", "close"}));
    EXPECT_EQ(titles(registry.find(WindowClass::QuickOrder)), QStringList{"quick"});
    EXPECT_TRUE(registry.bringToFront(quick.get()));
    EXPECT_FALSE(registry.bringToFront(hidden.get()));
    registry.close(quick.get());
    EXPECT_FALSE(registry.bringToFront(quick.get()));
    EXPECT_EQ(fronts, QStringList{"quick"});
}

TEST(WindowRegistry, ReadersOnOtherThreadsUseWhatTheyReadWhileWindowsOpenAndClose)
{
    // The windows are closed and dropped while readers use the lists they
    // read; the sanitizer builds show a reader touching a window that has
    // gone. After each change the writer waits until every reader has read
    // the lists twice (once wholly after the change), so the readers meet
    // every change however slowly the machine runs them.
    WindowRegistry registry;
    constexpr int kReaders = 3;
    constexpr int kRounds = 600;
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<long> seen{0};
    std::array<std::atomic<long>, kReaders> passes{};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        readers.emplace_back([&, r] {
            while (!stop) {
                const auto snapshot = registry.snapshot();
                if (snapshot->count(WindowClass::Order) > 3)
                    ++wrong;
                for (const auto &w : snapshot->windows<Feed>(WindowClass::Order)) {
                    if (!w->pair().startsWith(u'a'))
                        ++wrong;
                    ++seen;
                }
                ++passes[r];
            }
        });
    }
    // False when a reader hangs (its deadline only bounds that).
    const auto readAgain = [&] {
        std::array<long, kReaders> before;
        for (int r = 0; r < kReaders; ++r)
            before[r] = passes[r].load();
        const QDeadlineTimer hang(10000);
        for (int r = 0; r < kReaders; ++r)
            while (passes[r].load() < before[r] + 2) {
                if (hang.hasExpired())
                    return false;
                std::this_thread::yield();
            }
        return true;
    };
    bool reading = true;
    for (int i = 0; i < kRounds && reading; ++i) {
        registry.open<Feed>(WindowClass::Order, window(QStringLiteral("a%1").arg(i)));
        reading = readAgain();
        if (reading && i % 3 == 2) {
            for (const auto &w : registry.snapshot()->windows<Feed>(WindowClass::Order))
                registry.close(w.get());
            reading = readAgain();
        }
    }
    stop = true;
    for (auto &t : readers)
        t.join();
    ASSERT_TRUE(reading) << "a reader stopped reading";
    // Each reader read the one, two and three windows of every third round.
    EXPECT_GE(seen.load(), long(kRounds / 3) * (1 + 2 + 3) * kReaders);
    EXPECT_EQ(wrong.load(), 0);
}

// The order-dialog memory lists what the registry holds: a window opened
// there with its restorable interface is saved like one added by the memory.
TEST(WindowRegistry, TheOrderDialogMemoryListsTheWindowsOpenedInTheRegistry)
{
    class Restorable : public OrderWindowRestorable
    {
    public:
        explicit Restorable(qint32 kind) : m_kind(kind) {}
        qint32 dialogType() const override { return m_kind; }
        platform::ObjectPtr orderParamSettingForSave() override { return nullptr; }
        void showWindow(QObject *) override {}

    private:
        qint32 m_kind;
    };
    OrderDialogsSetting::resetForTesting();
    auto opened = std::make_shared<Restorable>(OrderDialogKind::NewOrder);
    ASSERT_TRUE(WindowRegistry::shared().open<OrderWindowRestorable>(WindowClass::Order, opened));
    EXPECT_TRUE(OrderDialogsSetting::addOrderDialog(opened)); // no second entry
    auto added = std::make_shared<Restorable>(OrderDialogKind::QuickOrderLarge);
    EXPECT_TRUE(OrderDialogsSetting::addOrderDialog(added));
    const auto listed = OrderDialogsSetting::getListOfOrderDialog();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.at(0).get(), opened.get());
    EXPECT_EQ(listed.at(1).get(), added.get());
    EXPECT_EQ(WindowRegistry::shared().snapshot()->count(WindowClass::QuickOrder), 1);

    // The memory's adds meet the same limits: a fourth new-order window has no room.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(OrderDialogsSetting::addOrderDialog(std::make_shared<Restorable>(OrderDialogKind::NewOrder)));
    EXPECT_FALSE(OrderDialogsSetting::addOrderDialog(std::make_shared<Restorable>(OrderDialogKind::NewOrder)));
    OrderDialogsSetting::removeOrderDialog(opened.get());
    EXPECT_FALSE(WindowRegistry::shared().snapshot()->contains(opened.get()));
    OrderDialogsSetting::resetForTesting();
}
