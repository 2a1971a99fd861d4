#pragma once
// The change panel of a pending normal order (order type 0): the normal
// page (its sections by condition, its checks, its leg and its
// confirmation rows) showing the order's one leg, sub id "1". The lot, the
// rate or trail width, the expiry and the activation rate (until the order
// was activated) may change; the pair, side, cross order, condition and
// activation box stay as loaded. The order has no second or third leg.
// GUI thread.
#include "orders/pages/NormalOrderTypeViewCtrl.h"
#include "orders/change/OpeningChangeOrderViewCtrl.h"

class NormalChangeOrderViewCtrl : public NormalOrderTypeViewCtrl, public OpeningChangeOrderViewCtrl
{
    Q_OBJECT
public:
    explicit NormalChangeOrderViewCtrl(QWidget *parent = nullptr);
    ~NormalChangeOrderViewCtrl() override;

    OpeningOrderTypeViewCtrl *openingPage() override { return this; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void disableComponents() override;
    bool checkContentIsModified() override;
};
