/*
 * Exercises the shared notification centre: delivery order, the values a handler receives, both
 * forms of removal, and observers that vanish or change in the middle of a delivery. Handlers
 * write into locals they capture by reference, and each test reads those right after the post, so
 * posting must run the handlers before it returns. No test leaves a live registration behind, as
 * its handler would refer to locals that are gone.
 */
#include <gtest/gtest.h>
#include "platform/NotificationCenter.h"

#include <QObject>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Each test uses its own notification names: the centre is process-wide.
NotificationCenter &center()
{
    return NotificationCenter::defaultCenter();
}

} // namespace

TEST(NotificationCenter, DeliversInOrderOfAdditionWithTheNotificationsValues)
{
    const QString name = QStringLiteral("test.order");
    QObject a, b, c;
    std::vector<QString> calls;
    Notification received;
    // b is added before a although it is declared after it, so the expected "b", "a", "b2" can
    // only come from the order of addition. b's second registration keeps its own place and is not
    // merged with the first.
    center().addObserver(&b, name, [&](const Notification &n) {
        calls.push_back(QStringLiteral("b"));
        received = n;
    });
    center().addObserver(&a, name, [&](const Notification &) { calls.push_back(QStringLiteral("a")); });
    center().addObserver(&c, QStringLiteral("test.other"), [&](const Notification &) { calls.push_back(QStringLiteral("c")); });
    center().addObserver(&b, name, [&](const Notification &) { calls.push_back(QStringLiteral("b2")); });

    center().postNotificationName(name, QVariant(7), QVariantMap{{QStringLiteral("pair"), QStringLiteral("USDJPY")}});
    EXPECT_EQ(calls, (std::vector<QString>{"b", "a", "b2"}));
    EXPECT_EQ(received.name, name);
    EXPECT_EQ(received.object.toInt(), 7);
    EXPECT_EQ(received.userInfo.value(QStringLiteral("pair")).toString(), QStringLiteral("USDJPY"));

    // Removal by observer and name drops both of b's registrations at once, "b" and "b2".
    center().removeObserver(&b, name);
    calls.clear();
    center().postNotificationName(name);
    center().postNotificationName(QStringLiteral("test.other"));
    EXPECT_EQ(calls, (std::vector<QString>{"a", "c"}));

    center().removeObserver(&a);
    center().removeObserver(&c);
    calls.clear();
    center().postNotificationName(name);
    center().postNotificationName(QStringLiteral("test.other"));
    EXPECT_TRUE(calls.empty());
}

TEST(NotificationCenter, DestroyedObserverIsNeverCalled)
{
    const QString name = QStringLiteral("test.destroyed");
    int calls = 0;
    auto observer = std::make_unique<QObject>();
    center().addObserver(observer.get(), name, [&](const Notification &) { ++calls; });
    center().postNotificationName(name);
    EXPECT_EQ(calls, 1);
    observer.reset();
    center().postNotificationName(name);
    EXPECT_EQ(calls, 1);

    // Destroyed by an earlier handler of the same delivery.
    auto victim = std::make_unique<QObject>();
    // The killer is added first and so runs first: the victim is gone when the delivery reaches
    // its entry, and calls stays at 1.
    QObject killer;
    center().addObserver(&killer, name, [&](const Notification &) { victim.reset(); });
    center().addObserver(victim.get(), name, [&](const Notification &) { ++calls; });
    center().postNotificationName(name);
    EXPECT_EQ(calls, 1);
    center().removeObserver(&killer);
}

TEST(NotificationCenter, HandlersMayChangeTheObserversDuringDelivery)
{
    const QString name = QStringLiteral("test.reentrant");
    QObject self, later, added;
    std::vector<QString> calls;
    // The handler keeps using its captures after removing itself, so the running function has to
    // outlive its registration.
    center().addObserver(&self, name, [&](const Notification &) {
        calls.push_back(QStringLiteral("self"));
        center().removeObserver(&self);          // itself
        center().removeObserver(&later, name);   // one still to come in this delivery
        center().addObserver(&added, name, [&](const Notification &) { calls.push_back(QStringLiteral("added")); });
        // Runs within the outer delivery. The removal of later named only the outer name, so its
        // inner registration still answers, which gives "self", "inner".
        center().postNotificationName(QStringLiteral("test.reentrant.inner"));
    });
    center().addObserver(&later, name, [&](const Notification &) { calls.push_back(QStringLiteral("later")); });
    center().addObserver(&later, QStringLiteral("test.reentrant.inner"),
                         [&](const Notification &) { calls.push_back(QStringLiteral("inner")); });

    center().postNotificationName(name);
    EXPECT_EQ(calls, (std::vector<QString>{"self", "inner"})); // the new observer waits for the next post
    calls.clear();
    center().postNotificationName(name);
    EXPECT_EQ(calls, (std::vector<QString>{"added"}));
    center().removeObserver(&added);
    center().removeObserver(&later);
}
