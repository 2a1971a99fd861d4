#pragma once
// The change panel of a pending OCO order (order type 1): the OCO page
// showing the order's two legs (sub ids "11" and "12"). The pair, both
// sides, the cross order and both conditions stay as loaded; the lot, each
// leg's rate or trail width and the expiry may change. Both legs go out
// with the order's id; the second takes the first leg's lot. GUI thread.
#include "orders/change/BaseChangeOrderViewCtrl.h"
#include "orders/pages/OcoOrderTypeViewCtrl.h"

class OcoChangeOrderViewCtrl : public OcoOrderTypeViewCtrl, public BaseChangeOrderViewCtrl
{
    Q_OBJECT
public:
    explicit OcoChangeOrderViewCtrl(QWidget *parent = nullptr);
    ~OcoChangeOrderViewCtrl() override;

    BaseOrderTypeViewCtrl *page() override { return this; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void disableComponents() override;
    bool checkContentIsModified() override;
    void saveInputMultiOrderDto() override;
    bool isHaveInputOrderDtoSecond() const override { return true; }

private:
    // A leg's rate (by rate) or trail width from the leg.
    void loadLegValue(int condition, OrderRateViewCtrl *rate, RateTrailOpenOrderVC *trail,
                      const InputMultiOrderDto &leg);
};
