#include "history/HistorySearchRunner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "platform/Cancellation.h"

namespace historysearch {

namespace {

QThreadPool *pool()
{
    static QPointer<QThreadPool> instance;
    if (!instance) {
        instance = new QThreadPool(QCoreApplication::instance());
        instance->setObjectName(QStringLiteral("Corvane.HistorySearch"));
        // A worker each: a search never waits for one that is still running.
        instance->setMaxThreadCount(32);
        instance->setExpiryTimeout(10000);
    }
    return instance;
}

} // namespace

void start(std::stop_token token, std::function<void()> work)
{
    pool()->start([token = std::move(token), work = std::move(work)] {
        platform::CancelScope scope(token);
        work();
    });
}

void waitForIdle()
{
    pool()->waitForDone();
}

int activeCount()
{
    return pool()->activeThreadCount();
}

} // namespace historysearch
