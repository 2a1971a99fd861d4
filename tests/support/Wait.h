#pragma once
// Waiting in a test for something another thread or the event loop brings
// about. The GUI thread serves its events meanwhile (queued calls, timers,
// sockets, hand-offs from worker threads), so the work it waits for goes on.
// A test never sleeps for a fixed time to let something happen: it waits for
// the condition, and the time-out only bounds how long a fault can hang it.
#include <functional>

#include <gtest/gtest.h>

class QWidget;

namespace testsupport {

// Waits until condition() holds, at most timeoutMs. Use it in an assertion,
// ASSERT_TRUE(waitFor([&] { return ...; })): on failure the message names the
// condition's code and says how long it was waited for.
[[nodiscard]] ::testing::AssertionResult waitFor(const std::function<bool()> &condition, int timeoutMs = 10000);

// Serves the posted layout requests and events until no widget of top's
// tree moves or resizes in a pass (nested layouts settle one level a pass),
// so a picture or a fit check sees the layout as a person would.
[[nodiscard]] ::testing::AssertionResult settleLayouts(QWidget *top);

} // namespace testsupport
