#include "mainwindow/WindowRequests.h"
#include "platform/Installed.h"

namespace {
WindowRequests g_nothing;
platform::Installed<WindowRequests> g_requests(&g_nothing);
} // namespace

WindowRequests *windowRequests()
{
    return g_requests.get();
}

void setWindowRequests(WindowRequests *requests)
{
    g_requests.set(requests);
}
