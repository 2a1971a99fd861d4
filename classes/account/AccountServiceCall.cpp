#include "account/AccountServiceCall.h"

#include "core/PullErrorTable.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/StoppableWorkers.h"
#include "ui/kit/ListWindowUtils.h"

namespace accountservice {

namespace {

platform::StoppableWorkers &workers()
{
    // A worker each: a request never waits for one that is still running.
    static platform::StoppableWorkers instance(QStringLiteral("Corvane.AccountService"), 16);
    return instance;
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

WebService *sessionService()
{
    return sessionServices().service();
}

void start(const QString &queueName, std::function<void()> task)
{
    workers().start(std::move(task), queueName);
}

void waitForIdle()
{
    // Results handed to the GUI thread meanwhile wait there for this
    // thread; the workers themselves never wait for it.
    workers().waitForIdle();
}

int activeCount()
{
    return workers().activeCount();
}

} // namespace accountservice
