#pragma once
// The change panel of a pending time-specified order (order type 5): the
// time-specified page showing the order's first leg (a market, limit or
// stop order at a date, hour and minute) and the settlement legs it has:
// one (sub id "10": a limit, a stop-loss, a bid/ask stop-loss or a trailing
// stop) or two (sub ids "14" and "15": a limit and a stop-loss or trailing
// stop). The pair, side, cross order, condition and which settlement legs
// there are stay as loaded; the lot, the rate of a limit or stop, the
// moment and the distances of the legs the order has may change. The
// settlement legs go out with the order's id and the first leg's lot and
// open/close code. GUI thread.
#include "orders/change/BaseChangeOrderViewCtrl.h"
#include "orders/pages/TimedOrderTypeViewCtrl.h"

class TimeSpecifyChangeOrderViewCtrl : public TimeSpecifyOrderTypeViewCtrl, public BaseChangeOrderViewCtrl
{
    Q_OBJECT
public:
    explicit TimeSpecifyChangeOrderViewCtrl(QWidget *parent = nullptr);
    ~TimeSpecifyChangeOrderViewCtrl() override;

    BaseOrderTypeViewCtrl *page() override { return this; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void disableComponents() override;
    bool checkContentIsModified() override;
    void saveInputMultiOrderDto() override;
};
