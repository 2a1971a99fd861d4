#pragma once
// The service calls of the account windows. Each request runs on a worker
// of its own (a pool of the application object with a thread a request, so
// none waits for another; the worker takes the name of the request's queue,
// "Corvane.RealtimePayment" and the others) and hands what it answers to the
// GUI thread, where it is dropped when its window has gone by then. The
// GUI thread never waits for the service here.
//
// A request is never sent twice by this road: a reply that is lost comes
// back as an empty envelope (outcomeOf: NoReply), and the window reads the
// state again from the service where it has any to show.
//
//     accountservice::call<Reply>(this, QStringLiteral("Corvane.RealtimePayment"),
//         [amount](WebService &service) { ... return reply; },
//         [this](const Reply &reply) { showReply(reply); });
//
// The worker's part runs inside a cancel scope of the area's stop token:
// stopAll (the area taken back at the end of the session) cuts the calls
// that run short and waits until none runs.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "WebService/NSCustomResult.h"
#include "platform/MainThread.h"

class WebService;

namespace accountservice {

// How an account window takes the result envelope of a call.
enum class Outcome {
    Success, // "OK"
    NoReply, // no result: the request machinery has told the user
    Handled, // a code the application reports itself (the session ends)
    Refused, // any other code: the window shows the service's message
};
Outcome outcomeOf(const NSCustomResult &result);

// Runs the task on a worker named `queueName` (inside the area's cancel scope).
void start(const QString &queueName, std::function<void()> task);

// The session's service client (null without a session).
WebService *sessionService();

// Runs work with the session's service client on a worker and then done
// with its answer on the GUI thread while guard lives. Without a service
// client, work does not run and done gets Reply{}.
template <class Reply>
void call(const QObject *guard, const QString &queueName, std::function<Reply(WebService &)> work,
          std::function<void(const Reply &)> done)
{
    QPointer<const QObject> alive(guard);
    start(queueName, [alive, work = std::move(work), done = std::move(done)] {
        WebService *service = sessionService();
        Reply reply = service ? work(*service) : Reply{};
        platform::runOnMain([alive, done, reply = std::move(reply)] {
            if (alive)
                done(reply);
        });
    });
}

// Waits until no call runs (tests).
void waitForIdle();
int activeCount();

} // namespace accountservice
