/*
 * Tells the user something through a box shown in turn, then hands a reload of orders and
 * positions to a named serial queue as session work.
 */
#include "mainwindow/api/LostReply.h"

#include <QString>

#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "ui/kit/BoxStacking.h"

namespace lostreply {

void tellThenReread(const QObject *context, std::function<void()> tell)
{
    // Off the main thread it returns here, with neither box nor reload.
    CVN_ASSERT(platform::isMainThread(), return );
    showBoxInTurn(context, std::move(tell));
    platform::SerialQueue::named(QStringLiteral("Corvane.LostReply.Reread"), platform::SerialQueue::Tasks::SessionWork)
        .async([] { sessionServices().reloadOrdersAndPositions(); });
}

} // namespace lostreply
