#pragma once
// A settlement request whose reply was lost (a time-out or a transport
// failure: the envelope holds no result) may or may not have gone through.
// It is never sent again: the customer's orders and positions are read
// from the service once more, on the serial queue
// "Corvane.Settlement.Reread" (never the GUI thread), so the lists and the
// windows show what the service holds. Any thread.
#include "WebService/NSCustomResult.h"

namespace settlementui {

// The envelope of a request that got no reply.
bool isLostReply(const NSCustomResult &result);
void rereadAfterLostReply();

} // namespace settlementui
