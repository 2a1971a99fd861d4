#pragma once
// Holds the calendar window of one date field and its calendar (Sunday
// first, small style, 150 x 170). A pick is kept and closes the window; the
// field applies the kept pick once when the window has closed.
#include <QDateTime>
#include <QObject>
#include <memory>
#include <optional>
#include "ui/calendar/CalendarDelegate.h"

class CalendarView;
class PopupDatePickerWindow;

class PopupDatePickerWindowController : public QObject, public CalendarDelegate
{
    Q_OBJECT
public:
    // The calendar window is a window of its own, owned here; it shows the
    // month of date.
    explicit PopupDatePickerWindowController(const QDateTime &date);
    ~PopupDatePickerWindowController() override;

    PopupDatePickerWindow *window() const { return m_window.get(); }
    CalendarView *calendarView() const { return m_calendarView; }

    void setMinimumDate(const std::optional<QDateTime> &date);
    void setMaximumDate(const std::optional<QDateTime> &date);
    void setToday(const QDateTime &date);
    void setInitDate(const QDateTime &date);
    // Only when the month differs from the shown one: show it and refill.
    void setMonthShowing(const QDateTime &date);
    void updateCalendar();
    void setSundayAndSaturdayAreDisableDays(bool value);
    void setSundayIsDisableDay(bool value);
    void setSaturdayIsDisableDay(bool value);

    // The last day picked (kept after the window closed).
    const std::optional<QDateTime> &selectedDate() const { return m_selectedDate; }
    // The pick not yet applied, handed over once.
    std::optional<QDateTime> takePendingPick();

    void calendar(CalendarView *view, const QDateTime &didSelectDate) override;

private:
    std::unique_ptr<PopupDatePickerWindow> m_window;
    CalendarView *m_calendarView = nullptr;
    std::optional<QDateTime> m_selectedDate;
    bool m_pickPending = false;
};
