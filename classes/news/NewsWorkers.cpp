#include "news/NewsWorkers.h"

#include "platform/StoppableWorkers.h"

namespace newsworkers {

void start(const QString &threadName, std::function<void()> work)
{
    // A worker each: the ticker, the list and an article never wait for
    // one another.
    static platform::StoppableWorkers workers(QStringLiteral("Corvane.News"), 16);
    workers.start(std::move(work), threadName);
}

} // namespace newsworkers
