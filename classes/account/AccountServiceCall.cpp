#include "account/AccountServiceCall.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <stop_token>

#include "core/PullErrorTable.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Cancellation.h"
#include "ui/kit/ListWindowUtils.h"

namespace accountservice {

namespace {

QMutex g_stopMutex;
std::stop_source g_stop;

QThreadPool *pool()
{
    static QPointer<QThreadPool> instance;
    if (!instance) {
        instance = new QThreadPool(QCoreApplication::instance());
        instance->setObjectName(QStringLiteral("Corvane.AccountService"));
        // A worker each: a request never waits for one that is still running.
        instance->setMaxThreadCount(16);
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

Outcome outcomeOf(const NSCustomResult &result)
{
    if (!result.result || result.result->isEmpty())
        return Outcome::NoReply;
    if (result.isOK())
        return Outcome::Success;
    if (isHandledServerError(result.result))
        return Outcome::Handled;
    return Outcome::Refused;
}

NSCustomResult withMessageDecoded(NSCustomResult result)
{
    if (const OptionalText decoded = decodeServerMessage(result.message))
        result.message = decoded;
    return result;
}

WebService *sessionService()
{
    return sessionServices().service();
}

void start(const QString &queueName, std::function<void()> task)
{
    pool()->start([token = currentToken(), queueName, task = std::move(task)] {
        QThread::currentThread()->setObjectName(queueName);
        platform::CancelScope scope(token);
        task();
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
    // Results handed to the GUI thread meanwhile wait there for this
    // thread; the workers themselves never wait for it.
    pool()->waitForDone();
}

int activeCount()
{
    return pool()->activeThreadCount();
}

} // namespace accountservice
