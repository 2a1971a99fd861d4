#pragma once
// Told by the month calendar of a chosen day and of every move to another month.
#include <QDateTime>

class CalendarView;

class CalendarDelegate
{
public:
    virtual ~CalendarDelegate() = default;
    // A selectable day was clicked; the day at 00:00 local time.
    virtual void calendar(CalendarView *view, const QDateTime &didSelectDate) = 0;
    // An arrow moved the calendar; the new first day of the shown month. Sent
    // before the grid is refilled, so that marks and limits can change first.
    virtual void finishChangeMonthOrYear(const QDateTime &monthShowing) { (void)monthShowing; }
};
