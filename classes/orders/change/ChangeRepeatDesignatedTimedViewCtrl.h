#pragma once
// The change panel of a pending repeat order: the repeat-order panel
// showing the order's first leg (its pair, side, cross order, size,
// condition, time of day, start and end dates) and the settlement legs it
// has (one, sub id "10", or two, "14" and "15"). What a change may alter:
// the start and end dates, the hour and minute, the rate of a limit or stop
// order, and the distances of the settlement legs the order has; the pair,
// side, cross order, size, condition and which settlement legs there are
// stay as loaded (locked by disableComponents).
//
// Nothing changed (each value compared with the order as loaded, as the
// value it is; an end date on an order loaded without one is a change)
// sends nothing. The legs go out with the first leg's size and
// open/close code on the settlement legs, the repeat interval "1" and the
// end date. Its checks word a missing start date, hour or minute as the
// change windows do ("ERR_BLANK_DATE_INPUT", "ERR_BLANK_TIME_INPUT"). It
// has no pip line above it and writes no settlement or date-time memory of
// its own; its dialog memory is written (kind 1) and never read. GUI thread.
#include "orders/change/BaseChangeOrderViewCtrl.h"
#include "orders/repeat/RepeatDesignatedTimedViewCtrl.h"

class ChangeRepeatDesignatedSpecifyViewCtrl : public RepeatDesignatedSpecifyViewCtrl, public BaseChangeOrderViewCtrl
{
    Q_OBJECT
public:
    explicit ChangeRepeatDesignatedSpecifyViewCtrl(QWidget *parent = nullptr);
    ~ChangeRepeatDesignatedSpecifyViewCtrl() override;

    BaseOrderTypeViewCtrl *page() override { return this; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void disableComponents() override;
    bool checkContentIsModified() override;
    void saveInputMultiOrderDto() override;
    void saveOrderParamSetting() override;
    void loadOrderParamSetting() override {}
    bool isHiddenLblInfoOnTop() override { return true; }

protected:
    void awakeFromNib() override;
    QString blankStartDateKey() const override { return QStringLiteral("ERR_BLANK_DATE_INPUT"); }
    QString blankTimeKey() const override { return QStringLiteral("ERR_BLANK_TIME_INPUT"); }
};
