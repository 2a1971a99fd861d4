#pragma once
// The repeat-order panel of the repeat-order window (order type 5): a
// market order the service places at the hour and minute chosen, every day
// from the start date until the end date, with settlement orders attached
// or not (the settlement box, always shown: its switch only takes its
// inputs into the keyboard loop). It is the time-specified page with a
// second date: the start date stands in the page's date, the moment's hour
// and minute are the repeat's time of day.
//
// The legs: the first is the repeat order itself, type "10" whatever the
// condition, repeat interval "1" (every day), the start date in its expiry
// date and the end date in repeatEndDate ("yyyy.MM.dd"), the time "h.m";
// with settlement orders it goes as an IFD pair ("4", "10") or an IFO triple
// ("13", "14", "15"), the settlement legs on the other side.
//
// The condition is the time-specified page's: market (10), limit (11) or
// stop (12), the rate section shown for a limit or a stop. The first leg
// keeps its type "10" and carries a limit's rate in its price, a stop's in
// its trigger price; a leg loaded names its condition by its type (11, 12)
// or by the rate it carries (conditionOfLeg).
//
// Checks, in order, each with its message: the size (0 or less, above the
// pair's maximum), the rate of a limit or stop, the start date, the end
// date, the hour, the minute (each there), the start date before the end
// date, the settlement distances there. The time rule (the page's, on the
// start date) is the window's to ask as the order is queued. GUI thread.
#include "orders/pages/TimedOrderTypeViewCtrl.h"

class QLabel;

class RepeatDesignatedSpecifyViewCtrl : public TimeSpecifyOrderTypeViewCtrl
{
    Q_OBJECT
public:
    explicit RepeatDesignatedSpecifyViewCtrl(QWidget *parent = nullptr);
    ~RepeatDesignatedSpecifyViewCtrl() override;

    // The condition a first leg stands for: the type it names when that is
    // a limit (11) or a stop (12), else a limit when it carries a price, a
    // stop when it carries a trigger price, else market (10).
    static int conditionOfLeg(const InputMultiOrderDto &first);

    // ---- Controls ----
    QLabel *lblStartDate() const { return m_lblStartDate; }
    QLabel *lblEndDate() const { return m_lblEndDate; }
    PopupDatePicker *startDatePicker() const { return timePicker(); }
    PopupDatePicker *endDatePicker() const { return m_endDatePicker; }

    // ---- Template operations ----
    void saveInputMultiOrderDto() override;
    bool isValidateInputMultiOrderDto() override;
    OrderConfirmDlgRows returnOrderConfirmDlg() override;
    void saveOrderParamSetting() override;
    void loadOrderParamSetting() override;
    void updateNextKeyView() override;
    void changeToolTip() override;

protected:
    void awakeFromNib() override;
    // The moment's section in three rows: start date, end date, time of day.
    void layOutExpirationContainerView() override;
    // The keys of the checks' messages that a change words otherwise: a
    // missing start date, a missing hour or minute.
    virtual QString blankStartDateKey() const { return QStringLiteral("ERR_BLANK_DATE_TIME_INPUT"); }
    virtual QString blankTimeKey() const { return QStringLiteral("ERR_BLANK_DATE_TIME_INPUT"); }
    int loadedCondition(const InputMultiOrderDto &first) const override { return conditionOfLeg(first); }

private:
    QLabel *m_lblStartDate = nullptr;
    QLabel *m_lblEndDate = nullptr;
    PopupDatePicker *m_endDatePicker = nullptr;
};
