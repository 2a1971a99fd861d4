#pragma once
// The change side the normal, IFD and IFO change panels share: their first
// leg is an opening order (OpeningOrderTypeViewCtrl) at a limit, a stop, a
// trailing stop or a bid/ask stop-loss, a limit or stop possibly waiting
// for an activation rate. Loaded, it shows the pair and lot, the activation
// rate (when the order carries one above 0), its condition (an activation
// type 14 or 15 as its limit or stop), its trail width or its rate (by
// rate) and its expiry; locked, the pair, side, cross order, condition and
// activation box stay as loaded (the activation rate too once the order was
// activated); compared, the lot, the activation rate (type 14 or 15), the
// rate or trail width by the condition and the expiry. GUI thread.
#include "orders/change/BaseChangeOrderViewCtrl.h"

class OpeningOrderTypeViewCtrl;

class OpeningChangeOrderViewCtrl : public BaseChangeOrderViewCtrl
{
public:
    BaseOrderTypeViewCtrl *page() final;
    // The panel as its opening page.
    virtual OpeningOrderTypeViewCtrl *openingPage() = 0;

protected:
    // The first leg into the controls.
    void loadOpeningLeg();
    // What of the first leg a change may not alter, locked.
    void lockOpeningLeg();
    // The first leg's inputs differ from the leg as loaded.
    bool openingLegDiffers();
};
