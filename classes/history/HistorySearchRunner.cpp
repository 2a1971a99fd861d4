#include "history/HistorySearchRunner.h"

#include "platform/StoppableWorkers.h"

namespace historysearch {

namespace {

platform::StoppableWorkers &workers()
{
    // A worker each: a search never waits for one that is still running.
    static platform::StoppableWorkers instance(QStringLiteral("Corvane.HistorySearch"), 32);
    return instance;
}

} // namespace

void start(std::stop_token token, std::function<void()> work)
{
    workers().start(std::move(work), QString(), std::move(token));
}

void waitForIdle()
{
    workers().waitForIdle();
}

int activeCount()
{
    return workers().activeCount();
}

} // namespace historysearch
