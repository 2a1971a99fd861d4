#include "settlement/SettlementRequest.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <stop_token>

#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/Cancellation.h"
#include "platform/MainThread.h"

namespace settlementrequest {

namespace {

const QString kQueueName = QStringLiteral("Corvane.Settlement.Request");

QMutex g_stopMutex;
std::stop_source g_stop;

QThreadPool *pool()
{
    static QPointer<QThreadPool> instance;
    if (!instance) {
        instance = new QThreadPool(QCoreApplication::instance());
        instance->setObjectName(kQueueName);
        // A worker each: one window's request never waits for another's.
        instance->setMaxThreadCount(8);
        instance->setExpiryTimeout(10000);
    }
    return instance;
}

std::stop_token currentToken()
{
    QMutexLocker lock(&g_stopMutex);
    return g_stop.get_token();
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
    pool()->start([token = currentToken(), alive, work = std::move(work), done = std::move(done)] {
        QThread::currentThread()->setObjectName(kQueueName);
        const platform::CancelScope scope(token);
        const Reply reply = work();
        // Taken back: nobody is left to tell.
        if (token.stop_requested())
            return;
        // Whether it went through is unknown: the lists read what the
        // service holds (the request itself is never sent again).
        if (isLostReply(reply.result))
            sessionServices().reloadOrdersAndPositions();
        if (token.stop_requested())
            return;
        platform::runOnMain([alive, done, reply] {
            if (alive)
                done(reply);
        });
    });
}

void stopAll()
{
    {
        QMutexLocker lock(&g_stopMutex);
        g_stop.request_stop();
    }
    waitForIdle();
    QMutexLocker lock(&g_stopMutex);
    g_stop = std::stop_source();
}

void waitForIdle()
{
    // The workers never wait for the GUI thread: what they hand over waits
    // there for this thread.
    pool()->waitForDone();
}

int activeCount()
{
    return pool()->activeThreadCount();
}

} // namespace settlementrequest
