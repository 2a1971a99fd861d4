#pragma once
// The change panel of a pending IFO order (order type 3): the IFO page
// showing the order's IF leg (sub id "13": the opening leg, as on the
// normal change panel) and its two settlement legs, the limit (sub id
// "14") and the stop or trailing stop (sub id "15"). The stop leg keeps its
// condition and both legs the mode they were given in (by rate or by pips
// from the IF rate); their rates, pip distances and the trail width may
// change. All three legs go out with the order's id; the settlement legs
// take the IF leg's lot. GUI thread.
#include "orders/pages/IfOcoOrderTypeViewCtrl.h"
#include "orders/change/OpeningChangeOrderViewCtrl.h"

class IfOcoChangeOrderViewCtrl : public IfOcoOrderTypeViewCtrl, public OpeningChangeOrderViewCtrl
{
    Q_OBJECT
public:
    explicit IfOcoChangeOrderViewCtrl(QWidget *parent = nullptr);
    ~IfOcoChangeOrderViewCtrl() override;

    OpeningOrderTypeViewCtrl *openingPage() override { return this; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void disableComponents() override;
    bool checkContentIsModified() override;
    void saveInputMultiOrderDto() override;
    bool isHaveInputOrderDtoSecond() const override { return true; }
    bool isHaveInputOrderDtoThird() const override { return true; }
};
