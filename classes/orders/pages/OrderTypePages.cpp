/*
 * Turns an order type tag into a newly made page that the caller owns, and tells whether a tag has
 * such a page without making one; the two answers have to agree for each tag.
 */
#include "orders/pages/OrderTypePages.h"

#include "orders/pages/IfDoneOrderTypeViewCtrl.h"
#include "orders/pages/IfOcoOrderTypeViewCtrl.h"
#include "orders/pages/NormalOrderTypeViewCtrl.h"
#include "orders/pages/OcoOrderTypeViewCtrl.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "orders/pages/TimedOrderTypeViewCtrl.h"

namespace OrderTypePages {

std::unique_ptr<BaseOrderTypeViewCtrl> makeOrderTypeViewCtrl(int tag)
{
    switch (tag) {
    case kNormal:
        return std::make_unique<NormalOrderTypeViewCtrl>();
    case kOco:
        return std::make_unique<OcoOrderTypeViewCtrl>();
    case kIfDone:
        return std::make_unique<IfDoneOrderTypeViewCtrl>();
    case kIfOco:
        return std::make_unique<IfOcoOrderTypeViewCtrl>();
    case kStreaming:
        return std::make_unique<StreamingOrderTypeViewCtrl>();
    case kTimeSpecify:
        return std::make_unique<TimeSpecifyOrderTypeViewCtrl>();
    default:
        return nullptr;
    }
}

bool hasOrderTypeViewCtrl(int tag)
{
    // A plain range check, so the tags must stay contiguous: a new type needs a case in the switch
    // above and a wider bound here.
    return tag >= kNormal && tag <= kTimeSpecify;
}

} // namespace OrderTypePages
