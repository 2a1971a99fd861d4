#pragma once
// The session's work: what may send the session's service requests, or read
// what the session holds (the data cache, the calculation) as such work does
// once its reply is in, and what the session's end therefore waits for
// before it takes those away (end). It is
//   - the tasks of the queues made for it (SerialQueue and OperationQueue,
//     named or not, made with Tasks::SessionWork);
//   - the tasks of every StoppableWorkers pool;
//   - what runs inside a SessionWork::Scope on a thread of its own: the
//     login and the initial load with its notice poll (which the session's
//     end stops first), a test's own worker;
//   - the few dialogs that send their request on the GUI thread and wait
//     for it there (SynchronousDialog).
// The service client sends a request only from the session's work
// (isRunningHere); one sent from anywhere else is refused, loudly: a failed
// CVN_ASSERT, fatal in the tests and the sanitizer builds, logged in the
// product.
#include <memory>

namespace platform {

class SessionWork
{
public:
    // A queue or a pool of the session's work, as its end sees it.
    class Member
    {
    public:
        virtual ~Member() = default;
        // Asks the tasks that run to stop (a pool's); a queue's run on.
        virtual void cutShort() {}
        // Waits until what it holds has run; from one of its own tasks, at
        // once. On the GUI thread it serves main-thread work meanwhile.
        virtual void runDry() = 0;
        // Nothing waits or runs.
        virtual bool idle() = 0;
        // The calling thread runs one of its tasks.
        virtual bool isCurrent() const = 0;
    };

    // The end waits for the member from now on, while something holds it.
    // Any thread.
    static void join(const std::shared_ptr<Member> &member);

    // Around each task of a member, on the thread that runs it: the calling
    // thread runs the session's work (the member itself is waited for).
    class MemberTask
    {
    public:
        MemberTask();
        ~MemberTask();
        MemberTask(const MemberTask &) = delete;
        MemberTask &operator=(const MemberTask &) = delete;
    };

    // While a scope stands, the calling thread runs the session's work and
    // the end waits for it to close (on the thread that calls the end, it
    // does not). Made and destroyed on one thread; scopes nest.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    // A dialog's request that the design sends on the GUI thread and waits
    // for there (a change, a settlement, a cancel confirmed in its window).
    // The session's end runs on the GUI thread after the event loop, so it
    // never overlaps one. GUI thread only.
    class SynchronousDialog : public Scope
    {
    public:
        SynchronousDialog();
    };

    // The calling thread runs the session's work.
    static bool isRunningHere();

    // The session's end, once its requests have ended (so that what runs
    // ends promptly): the pools' tasks are asked to stop, then it waits
    // until every member has run what it holds, and what their tasks queued
    // meanwhile on one another, and every scope on another thread has
    // closed. The members are copied under the registry's lock and waited
    // for without it: a pool or a queue may be made or end meanwhile on any
    // thread. From a member's task, that member is not waited for. Any
    // thread; on the GUI thread it serves main-thread work meanwhile.
    // Members take work on afterwards (a pool's later tasks run under a new
    // stop token).
    static void end();
};

} // namespace platform
