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
// A repeat order is placed at market: the condition shows as the fixed text
// "ORD_Execution_Market_indicate" and the condition cells are not shown (a
// leg that names another condition is shown at market).
//
// Checks, in order, each with its message: the size (0 or less, above the
// pair's maximum), the start date, the end date, the hour, the minute (each
// there), the start date before the end date, the settlement distances
// there. The time rule (the page's, on the start date) is the window's to
// ask as the order is queued. GUI thread.
#include "orders/TimedOrderTypeViewCtrl.h"

class QLabel;

class RepeatDesignatedSpecifyViewCtrl : public TimeSpecifyOrderTypeViewCtrl
{
    Q_OBJECT
public:
    explicit RepeatDesignatedSpecifyViewCtrl(QWidget *parent = nullptr);
    ~RepeatDesignatedSpecifyViewCtrl() override;

    // ---- Controls ----
    QLabel *lblExecutionMarket() const { return m_lblExecutionMarket; }
    QLabel *lblStartDate() const { return m_lblStartDate; }
    QLabel *lblEndDate() const { return m_lblEndDate; }
    PopupDatePicker *startDatePicker() const { return timePicker(); }
    PopupDatePicker *endDatePicker() const { return m_endDatePicker; }

    // ---- Template operations ----
    void saveInputMultiOrderDto() override;
    void loadInputMultiOrderDto() override;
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

private:
    QLabel *m_lblExecutionMarket = nullptr;
    QLabel *m_lblStartDate = nullptr;
    QLabel *m_lblEndDate = nullptr;
    PopupDatePicker *m_endDatePicker = nullptr;
};
