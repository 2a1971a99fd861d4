#pragma once
// Hand-off to the GUI (main) thread.
#include <functional>

namespace platform {

// True when called on the thread that owns the application object.
bool isMainThread();

// Queues fn on the main thread and returns at once.
void runOnMain(std::function<void()> fn);

// Runs fn on the main thread and waits until it has run. Runs inline when
// already on the main thread, so it never deadlocks.
void runOnMainAndWait(std::function<void()> fn);

// Queues fn on the main thread after delayMs milliseconds.
void runOnMainAfter(int delayMs, std::function<void()> fn);

// Runs, on the main thread, the work other threads are waiting for in
// runOnMainAndWait. Called by the main thread while it waits for another
// thread itself (a queue's sync or drain), so that neither waits for the
// other for ever. Answers whether anything ran; does nothing off the main thread.
bool runPendingMainThreadWork();

} // namespace platform
