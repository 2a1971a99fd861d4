#include "orders/OrderTypePages.h"

#include "orders/NormalOrderTypeViewCtrl.h"

namespace OrderTypePages {

std::unique_ptr<BaseOrderTypeViewCtrl> makeOrderTypeViewCtrl(int tag)
{
    switch (tag) {
    case kNormal:
        return std::make_unique<NormalOrderTypeViewCtrl>();
    default:
        // The OCO, IFD, IFO, streaming and time-specified pages come later.
        return nullptr;
    }
}

bool hasOrderTypeViewCtrl(int tag)
{
    return tag == kNormal;
}

} // namespace OrderTypePages
