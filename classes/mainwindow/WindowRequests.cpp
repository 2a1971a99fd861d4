#include "mainwindow/WindowRequests.h"
#include <atomic>

namespace {
WindowRequests g_nothing;
std::atomic<WindowRequests *> g_requests{nullptr};
} // namespace

WindowRequests *windowRequests()
{
    WindowRequests *requests = g_requests.load(std::memory_order_acquire);
    return requests ? requests : &g_nothing;
}

void setWindowRequests(WindowRequests *requests)
{
    g_requests.store(requests, std::memory_order_release);
}
