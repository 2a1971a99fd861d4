// The time-out of an exchange is a precise timer: a coarse one of 30 s
// keeps whole seconds only and fires up to half a second early, and a reply
// that comes in time is then lost.
#include <QAbstractEventDispatcher>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>

#include "WebService/SharedUrlSession.h"
#include "support/Wait.h"

TEST(SharedUrlSession, AnExchangesTimeOutIsAPreciseTimerThatFiresOnceForItsReply)
{
    QObject reply;
    int fired = 0;
    QTimer *timer = SharedUrlSession::startTimeOut(&reply, 30000, [&fired] { ++fired; });
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->parent(), &reply) << "it goes with its reply";
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 30000);
    // As it runs: a type set once the timer has started would not count.
    const QList<QAbstractEventDispatcher::TimerInfo> running =
        QAbstractEventDispatcher::instance()->registeredTimers(timer);
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running.at(0).timerType, Qt::PreciseTimer);
    EXPECT_EQ(running.at(0).interval, 30000);

    QObject shortReply;
    int shortFired = 0;
    SharedUrlSession::startTimeOut(&shortReply, 1, [&shortFired] { ++shortFired; });
    EXPECT_TRUE(testsupport::waitFor([&] { return shortFired > 0; }));
    EXPECT_EQ(shortFired, 1);
    EXPECT_EQ(fired, 0);
}
