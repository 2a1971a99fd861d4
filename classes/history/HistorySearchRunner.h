#pragma once
// The workers of the history searches: each search, load and summary read
// runs on a worker of its own (a pool that never makes one wait for
// another), inside a cancel scope of the caller's stop token, so that a
// search superseded by a newer one or a screen that closes cuts its request
// short (platform/Cancellation.h). The work hands its result to the GUI
// thread itself, guarded by its screen.
//
// The pool is a stoppable one (platform/StoppableWorkers.h): the session's
// end cuts the searches short and waits for them before the service client
// goes.
#include <functional>
#include <stop_token>

namespace historysearch {

void start(std::stop_token token, std::function<void()> work);
// Waits until every search that runs has ended (tests, benchmarks).
void waitForIdle();
// Searches running now.
int activeCount();

} // namespace historysearch
