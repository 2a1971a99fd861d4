#pragma once
// The change panel of a pending IFD order (order type 2): the IFD page
// showing the order's IF leg (sub id "4": the opening leg, as on the normal
// change panel) and its DONE leg (sub id "10"), the settlement of the
// position the IF leg opens. The DONE leg keeps its condition and the mode
// it was given in (by rate or by pips from the IF rate); its rate, pip
// distance or trail width may change. Both legs go out with the order's id;
// the DONE leg takes the IF leg's lot. GUI thread.
#include "orders/pages/IfDoneOrderTypeViewCtrl.h"
#include "orders/change/OpeningChangeOrderViewCtrl.h"

class IfDoneChangeOrderViewCtrl : public IfDoneOrderTypeViewCtrl, public OpeningChangeOrderViewCtrl
{
    Q_OBJECT
public:
    explicit IfDoneChangeOrderViewCtrl(QWidget *parent = nullptr);
    ~IfDoneChangeOrderViewCtrl() override;

    OpeningOrderTypeViewCtrl *openingPage() override { return this; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void disableComponents() override;
    bool checkContentIsModified() override;
    void saveInputMultiOrderDto() override;
    bool isHaveInputOrderDtoSecond() const override { return true; }
};
