#include "settlement/common/SettlementRequest.h"

#include <QPointer>

#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/StoppableWorkers.h"

namespace settlementrequest {

namespace {

platform::StoppableWorkers &workers()
{
    // A worker each: one window's request never waits for another's.
    static platform::StoppableWorkers instance(QStringLiteral("Corvane.Settlement.Request"), 8);
    return instance;
}

} // namespace

bool isLostReply(const NSCustomResult &result)
{
    return !result.result;
}

void send(const QObject *guard, std::function<Reply()> work, std::function<void(const Reply &)> done)
{
    CVN_ASSERT(platform::isMainThread(), return );
    QPointer<const QObject> alive(guard);
    workers().start([alive, work = std::move(work), done = std::move(done)] {
        const Reply reply = work();
        // Taken back: nobody is left to tell.
        if (platform::StoppableWorkers::stopRequested())
            return;
        platform::runOnMain([alive, done, reply] {
            if (alive)
                done(reply);
        });
        // Whether it went through is unknown: the lists read what the
        // service holds (the request itself is never sent again), while
        // the window tells the user so.
        if (isLostReply(reply.result))
            sessionServices().reloadOrdersAndPositions();
    });
}

void waitForIdle()
{
    // The workers never wait for the GUI thread: what they hand over waits
    // there for this thread.
    workers().waitForIdle();
}

int activeCount()
{
    return workers().activeCount();
}

} // namespace settlementrequest
