#include "platform/SessionWork.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace platform {

namespace {

// The calling thread's member tasks and scopes; of the scopes, how many.
thread_local int t_running = 0;
thread_local int t_scopes = 0;

std::mutex g_membersMutex;
// Every member while something holds it; never destroyed (a pool may be a
// static that goes at exit).
std::vector<std::weak_ptr<SessionWork::Member>> *g_members = nullptr;

// The threads inside a scope (each counted once, by its outermost scope).
std::mutex g_scopesMutex;
std::condition_variable g_scopeClosed;
int g_threadsInScopes = 0;

// Those that live, but those whose task the caller runs: copied under the
// lock, waited for without it.
std::vector<std::shared_ptr<SessionWork::Member>> otherMembers()
{
    std::vector<std::shared_ptr<SessionWork::Member>> members;
    std::lock_guard lock(g_membersMutex);
    if (g_members)
        for (const std::weak_ptr<SessionWork::Member> &m : *g_members)
            if (std::shared_ptr<SessionWork::Member> member = m.lock(); member && !member->isCurrent())
                members.push_back(std::move(member));
    return members;
}

// No thread but the caller's is inside a scope.
bool otherScopesClosed()
{
    return g_threadsInScopes <= (t_scopes > 0 ? 1 : 0);
}

void waitForOtherScopes()
{
    std::unique_lock lock(g_scopesMutex);
    // A thread inside a scope may wait for the GUI thread before it ends.
    waitServingMainThread(lock, g_scopeClosed, otherScopesClosed);
}

} // namespace

void SessionWork::join(const std::shared_ptr<Member> &member)
{
    std::lock_guard lock(g_membersMutex);
    if (!g_members)
        g_members = new std::vector<std::weak_ptr<Member>>;
    std::erase_if(*g_members, [](const std::weak_ptr<Member> &m) { return m.expired(); });
    g_members->push_back(member);
}

SessionWork::MemberTask::MemberTask()
{
    ++t_running;
}

SessionWork::MemberTask::~MemberTask()
{
    --t_running;
}

SessionWork::Scope::Scope()
{
    if (t_scopes++ > 0)
        return;
    std::lock_guard lock(g_scopesMutex);
    ++g_threadsInScopes;
}

SessionWork::Scope::~Scope()
{
    if (--t_scopes > 0)
        return;
    std::lock_guard lock(g_scopesMutex);
    --g_threadsInScopes;
    g_scopeClosed.notify_all();
}

SessionWork::SynchronousDialog::SynchronousDialog()
{
    CVN_ASSERT(isMainThread(), {});
}

bool SessionWork::isRunningHere()
{
    return t_running > 0 || t_scopes > 0;
}

void SessionWork::end()
{
    // A task may queue more on its own queue or on another (a request's
    // queue hands the re-reading on), or start a pool's task: until a pass
    // finds them all idle.
    for (;;) {
        const std::vector<std::shared_ptr<Member>> members = otherMembers();
        for (const std::shared_ptr<Member> &member : members)
            member->cutShort();
        for (const std::shared_ptr<Member> &member : members)
            member->runDry();
        waitForOtherScopes();
        const std::vector<std::shared_ptr<Member>> after = otherMembers();
        if (std::all_of(after.cbegin(), after.cend(), [](const auto &member) { return member->idle(); }))
            return;
    }
}

} // namespace platform
