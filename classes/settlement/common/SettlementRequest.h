#pragma once
// The requests of the bulk settlement windows, off the GUI thread: each runs
// on a worker of its own ("Corvane.Settlement.Request", a pool with a thread
// a request, so that none waits for another window's) and hands its reply
// to the GUI thread, where it is dropped when its window has gone by then.
// The GUI thread never waits for the service here.
//
// A request whose reply was lost (a time-out or a transport failure: the
// envelope holds no result) may or may not have been carried out. It is
// never sent again: the reply is handed over at once (the window says that
// the outcome is unknown), then the customer's orders and positions are
// read from the service once more on the same worker, and the lists show
// what the service holds once it has answered.
//
// The workers run inside a cancel scope of the area's stop token: stopAll
// (the area taken back at the end of the session) cuts the requests that
// wait short and waits until none runs; a request cut so hands nothing over.
#include <QObject>
#include <QStringList>
#include <functional>

#include "WebService/NSCustomResult.h"

namespace settlementrequest {

struct Reply
{
    NSCustomResult result;
    // The ids of the orders the service placed (the package settlement's).
    QStringList orderIds;
};

// The envelope of a request that got no reply.
bool isLostReply(const NSCustomResult &result);

// Runs work on a worker, then done with its reply on the GUI thread while
// guard lives. GUI thread.
void send(const QObject *guard, std::function<Reply()> work, std::function<void(const Reply &)> done);

// Waits until no request runs (tests).
void waitForIdle();
int activeCount();

} // namespace settlementrequest
