#pragma once
// The fast paths of the push dispatch and the rate chain's rows, each with
// a plain path that gives the same: the rate rows' pool (RateRowPool: a row
// that came back, holding the fields it had; plain: a new row each time)
// and the dispatch's memo of the codes listed for the charts' next tick
// (PushManager: a code seen in this round needs neither the lock nor the
// set; plain: each rate takes the lock and asks the set). Switched off,
// every fast path declines and the plain paths serve; tests run both over
// the same inputs and compare (RateRowPathsTest, PushManagerTest), so that a
// change that breaks a fast path fails a test. Any thread; tests switch it
// while nothing else runs.
#include <atomic>

namespace pushfastpaths {

// (One load where a rate asks: inline.)
inline std::atomic<bool> g_enabled{true};

// On unless switched off.
inline bool enabled()
{
    return g_enabled.load(std::memory_order_relaxed);
}
inline void setEnabled(bool on)
{
    g_enabled.store(on, std::memory_order_relaxed);
}

} // namespace pushfastpaths
