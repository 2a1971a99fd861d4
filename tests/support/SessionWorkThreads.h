#pragma once
// A test's own threads that send the session's requests do so as the
// session's work (platform/SessionWork.h), as the client's own work does:
// the service client refuses a request from anywhere else. The test waits
// for them (joins the thread, waits for the future) before its session ends.
#include <thread>
#include <utility>

#include "platform/SessionWork.h"

namespace testsupport {

// fn wrapped to run as the session's work on whatever thread calls it
// (std::async, a thread of the test's own).
template <class F>
auto asSessionWork(F fn)
{
    return [fn = std::move(fn)]() mutable {
        const platform::SessionWork::Scope work;
        return fn();
    };
}

// A thread that runs fn as the session's work.
template <class F>
std::thread sessionThread(F fn)
{
    return std::thread(asSessionWork(std::move(fn)));
}

} // namespace testsupport
