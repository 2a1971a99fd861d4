#pragma once
// A request whose reply was lost (a time-out, a transport failure or an
// unreadable reply: the envelope holds no result) may or may not have been
// carried out, and is never sent again. The window tells the user at once
// that the outcome is not known, in its turn (showBoxInTurn: after the box
// in which the service client reports the failure, so that the two never
// run together), and everything a deal changes is read again
// (SessionServices::reloadOrdersAndPositions) off the GUI thread: the word
// never waits for a service that may not answer, and the lists show what
// the service holds once it has.
//
// A window whose request runs on a worker of its own hands the reply over
// first and re-reads on that worker after; this is the same for a window
// that learns of the lost reply on the GUI thread.
#include <functional>

class QObject;

namespace lostreply {

// GUI thread: `tell` (it opens the window's word) in turn, dropped when
// context has gone by then; the re-reading on the process's re-read queue
// (the session's work: a session's end waits for it), started at once.
void tellThenReread(const QObject *context, std::function<void()> tell);

} // namespace lostreply
