/*
 * Keeps one stop token per thread; a scope swaps its own in and puts the outer one back.
 */
#include "platform/Cancellation.h"

#include <utility>

namespace platform {

namespace {
thread_local std::stop_token t_current;
}

std::stop_token currentStopToken()
{
    return t_current;
}

CancelScope::CancelScope(std::stop_token token) : m_outer(std::exchange(t_current, std::move(token))) {}

CancelScope::~CancelScope()
{
    t_current = std::move(m_outer);
}

} // namespace platform
