#pragma once
// The news area's requests that run on a thread of their own (the ticker's
// headlines, the news list's refresh, the article window's article): a
// worker each, of a stoppable pool (platform/StoppableWorkers.h) that the
// session's end cuts short and waits for before the service client goes.
// The work hands its result to the GUI thread itself, guarded by its window.
#include <QString>
#include <functional>

namespace newsworkers {

// Runs the work on a worker whose thread is named `threadName`. Any thread.
void start(const QString &threadName, std::function<void()> work);

} // namespace newsworkers
