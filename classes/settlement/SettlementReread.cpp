/*
 * Recognises a reply without a result and queues a fresh read of orders and positions, so the
 * caller does not wait.
 */
#include "settlement/SettlementReread.h"

#include "mainwindow/api/SessionServices.h"
#include "platform/SerialQueue.h"

namespace settlementui {

bool isLostReply(const NSCustomResult &result)
{
    return !result.result;
}

void rereadAfterLostReply()
{
    platform::SerialQueue::named(QStringLiteral("Corvane.Settlement.Reread")).async([] {
        sessionServices().reloadOrdersAndPositions();
    });
}

} // namespace settlementui
